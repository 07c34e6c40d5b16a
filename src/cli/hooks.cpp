// Hook handlers and internal loops: hidden commands that the host's hooks and
// other vesk processes invoke. The loops take their arguments positionally,
// in the order in which the spawning process passes them.

#include "cli/grammar.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"

namespace vesk::cli::grammar {

using argparse::Arg;
using argparse::ArgGroup;
using argparse::Command;
using argparse::ValueType;

namespace {

// Array order is command-line order: `_psyche-wrapper a 60 2 s` gives self_id a, period 60, gen 2
// and session_name s. Moving an entry breaks whichever process spawns the loop with the old order.
constexpr Arg kPsycheWrapperArgs[] = {
    Arg::positional("self_id").required(),
    Arg::positional("period").type(ValueType::kU64).required(),
    Arg::positional("gen").type(ValueType::kU32).required(),
    Arg::positional("session_name").required(),
};

// Neither entry names a type, so position alone tells the two ids apart.
constexpr Arg kSpineWrapperArgs[] = {
    Arg::positional("spine_id").required(),
    Arg::positional("touch_id").required(),
};

// Same ids in the same order as kSpineWrapperArgs; a caller can pass the pair on unchanged as long
// as both arrays agree.
constexpr Arg kTouchWrapperArgs[] = {
    Arg::positional("spine_id").required(),
    Arg::positional("touch_id").required(),
};

// The two flags are given by name, so they take no part in the positional order: session_uuid,
// self_id, psyche_id. The help texts are adjacent literals that the compiler joins, so each piece
// needs its own space at the break.
constexpr Arg kEchoCommuneArgs[] = {
    Arg::flag("force").help(
        "Phase 29 D12: bypass cadence + sentinel gates (wrapper-side check). PRESERVES the "
        "`VESK_ECHO_COMMUNE` recursion guard and the `--no-session-persistence` invariant "
        "unconditionally. Defaults to false so the existing Stop-hook and cadence callers stay "
        "backward compatible"),
    Arg::flag("forward_to_self")
        .help("Phase 29 D8: when true, the subprocess dual-dispatches the `<EVENT "
              "type=\"echo_commune\" ...>` envelope to Self's inbox in addition to the "
              "existing Psyche-bundle delivery. Defaults to false so cadence + Stop-hook fires "
              "stay Psyche-only"),
    Arg::positional("session_uuid").required(),
    Arg::positional("self_id").required(),
    Arg::positional("psyche_id").required(),
};

}  // namespace

// Declares no arguments, as its input comes on stdin, and so has no argument group either.
// constinit makes the build fail if the initialiser stops being a constant expression, which keeps
// the command ready before any dynamic initialisation runs.
constinit const Command kHookSubagentStart =
    Command("hook-subagent-start")
        .about("Hidden: SubagentStart hook handler (reads stdin JSON)")
        .hidden();

constinit const Command kHookSubagentStop =
    Command("hook-subagent-stop")
        .about("Hidden: SubagentStop hook handler (reads stdin JSON)")
        .hidden();

// The group names no single argument, so a new entry in kPsycheWrapperArgs needs no edit here. In
// this file the spawned commands start with an underscore and the hook handlers with `hook-`.
constinit const Command kPsycheWrapper =
    Command("_psyche-wrapper")
        .about("Hidden: Psyche wrapper loop (spawned by live start)")
        .hidden()
        .group(ArgGroup("PsycheWrapper").all_args())
        .args(kPsycheWrapperArgs);

constinit const Command kSpineWrapper =
    Command("_spine-wrapper")
        .about("Hidden: Spine wrapper loop (spawned by boot-spine)")
        .hidden()
        .group(ArgGroup("SpineWrapper").all_args())
        .args(kSpineWrapperArgs);

// Takes the spine id first although the command is the touch loop.
constinit const Command kTouchWrapper =
    Command("_touch-wrapper")
        .about("Hidden: Touch health-check loop (spawned by Spine wrapper)")
        .hidden()
        .group(ArgGroup("TouchWrapper").all_args())
        .args(kTouchWrapperArgs);

constinit const Command kHookCheck =
    Command("hook-check").about("Hidden: PreToolUse hook handler (reads stdin JSON)").hidden();

constinit const Command kHookIdle =
    Command("hook-idle")
        .about("Hidden: Notification|idle_prompt hook handler (reads stdin JSON)")
        .hidden();

constinit const Command kHookPrompt =
    Command("hook-prompt")
        .about("Hidden: UserPromptSubmit hook handler (reads stdin JSON)")
        .hidden();

// The only command here that mixes flags with positionals; the rest take positionals alone or
// nothing.
constinit const Command kEchoCommune =
    Command("_echo-commune")
        .about(
            "Hidden: Echo commune handler (spawned by wrapper sentinel or Phase 29 trigger "
            "paths)")
        .hidden()
        .group(ArgGroup("EchoCommune").all_args())
        .args(kEchoCommuneArgs);

}  // namespace vesk::cli::grammar
