// Hook handlers and internal loops: hidden commands that the host's hooks and
// other vesk processes invoke. The loops take their arguments positionally,
// in the order in which the spawning process passes them. One block per
// command: its record, its variant name and command, then one line per
// field. Internal to the grammar library.

#ifndef VESK_CLI_HOOKS_H_
#define VESK_CLI_HOOKS_H_

#include "cli/declaration.h"
#include "vesk/cli/records.h"

namespace vesk::cli::commands {

// clang-format off

constexpr auto declaration(argparse::Of<HookSubagentStart>) {
  using namespace grammar::words;
  // A record without fields passes just its variant name and its command; there is no member to
  // bind.
  return record<HookSubagentStart>(
    "HookSubagentStart", Command("hook-subagent-start")
        .about("Hidden: SubagentStart hook handler (reads stdin JSON)")
        .hidden());
}

// The Of tag exists to pick the overload: its template argument is what tells these declarations
// apart. The body never reads the parameter, which is why it has no name.
constexpr auto declaration(argparse::Of<HookSubagentStop>) {
  using namespace grammar::words;
  return record<HookSubagentStop>(
    "HookSubagentStop", Command("hook-subagent-stop")
        .about("Hidden: SubagentStop hook handler (reads stdin JSON)")
        .hidden());
}

// The using directive sits inside each function so that short words such as record, flag and
// positional stay out of the commands namespace.
constexpr auto declaration(argparse::Of<PsycheWrapper>) {
  using namespace grammar::words;
  // Field order is command-line order: `_psyche-wrapper a 60 2 s` gives self_id a, period 60, gen
  // 2 and session_name s. No value type is written here, so the record's members are the place to
  // look for them.
  return record<PsycheWrapper>(
    "PsycheWrapper", Command("_psyche-wrapper")
        .about("Hidden: Psyche wrapper loop (spawned by live start)")
        .hidden(),
    positional("self_id", &PsycheWrapper::self_id),
    positional("period", &PsycheWrapper::period),
    positional("gen", &PsycheWrapper::gen),
    positional("session_name", &PsycheWrapper::session_name));
}

constexpr auto declaration(argparse::Of<SpineWrapper>) {
  using namespace grammar::words;
  // Each line pairs an argument name with a member pointer. The compiler checks that the member
  // exists, but not that the string matches it, so a rename has to touch both.
  return record<SpineWrapper>(
    "SpineWrapper", Command("_spine-wrapper")
        .about("Hidden: Spine wrapper loop (spawned by boot-spine)")
        .hidden(),
    positional("spine_id", &SpineWrapper::spine_id),
    positional("touch_id", &SpineWrapper::touch_id));
}

constexpr auto declaration(argparse::Of<TouchWrapper>) {
  using namespace grammar::words;
  // Same two ids in the same order as SpineWrapper, with the spine first; the order is the only
  // thing that tells them apart on the command line.
  return record<TouchWrapper>(
    "TouchWrapper", Command("_touch-wrapper")
        .about("Hidden: Touch health-check loop (spawned by Spine wrapper)")
        .hidden(),
    positional("spine_id", &TouchWrapper::spine_id),
    positional("touch_id", &TouchWrapper::touch_id));
}

constexpr auto declaration(argparse::Of<HookCheck>) {
  using namespace grammar::words;
  // No fields: the hook's data comes on stdin, so a new input value belongs in the JSON reader and
  // not in this block.
  return record<HookCheck>(
    "HookCheck", Command("hook-check")
        .about("Hidden: PreToolUse hook handler (reads stdin JSON)")
        .hidden());
}

constexpr auto declaration(argparse::Of<HookIdle>) {
  using namespace grammar::words;
  return record<HookIdle>(
    "HookIdle", Command("hook-idle")
        .about("Hidden: Notification|idle_prompt hook handler (reads stdin JSON)")
        .hidden());
}

constexpr auto declaration(argparse::Of<HookPrompt>) {
  using namespace grammar::words;
  return record<HookPrompt>(
    "HookPrompt", Command("hook-prompt")
        .about("Hidden: UserPromptSubmit hook handler (reads stdin JSON)")
        .hidden());
}

constexpr auto declaration(argparse::Of<EchoCommune>) {
  using namespace grammar::words;
  // The flags are given by name and may be left out without shifting the three positionals. Those
  // must keep the order session_uuid, self_id, psyche_id. The help and about texts are joined from
  // adjacent literals, so a piece that ends in mid-sentence carries the trailing space.
  return record<EchoCommune>(
    "EchoCommune", Command("_echo-commune")
        .about("Hidden: Echo commune handler (spawned by wrapper sentinel or Phase 29 trigger "
        "paths)")
        .hidden(),
    flag("force", &EchoCommune::force)
        .help("Phase 29 D12: bypass cadence + sentinel gates (wrapper-side check). PRESERVES the "
              "`VESK_ECHO_COMMUNE` recursion guard and the `--no-session-persistence` invariant "
              "unconditionally. Defaults to false so the existing Stop-hook and cadence callers "
              "stay backward compatible"),
    flag("forward_to_self", &EchoCommune::forward_to_self)
        .help("Phase 29 D8: when true, the subprocess dual-dispatches the `<EVENT "
              "type=\"echo_commune\" ...>` envelope to Self's inbox in addition to the "
              "existing Psyche-bundle delivery. Defaults to false so cadence + Stop-hook fires "
              "stay Psyche-only"),
    positional("session_uuid", &EchoCommune::session_uuid),
    positional("self_id", &EchoCommune::self_id),
    positional("psyche_id", &EchoCommune::psyche_id));
}
// clang-format on

}  // namespace vesk::cli::commands

#endif  // VESK_CLI_HOOKS_H_
