// Hook handlers and internal loops: hidden commands that the host's hooks and
// other vesk processes invoke. The loops take their arguments positionally,
// in the order in which the spawning process passes them. One block per
// command: its record, its variant name and command, then one line per
// field. Internal to the grammar library.

#ifndef VESK_CLI_HOOKS_H_
#define VESK_CLI_HOOKS_H_

#include "cli/declaration.h"
#include "vesk/argparse/command.h"
#include "vesk/cli/records.h"

namespace vesk::cli::grammar {

// clang-format off
namespace c = commands;

template <>
inline constexpr auto kDeclaration<c::HookSubagentStart> = declare<c::HookSubagentStart>(
    "HookSubagentStart", Command("hook-subagent-start")
        .about("Hidden: SubagentStart hook handler (reads stdin JSON)")
        .hidden());

template <>
inline constexpr auto kDeclaration<c::HookSubagentStop> = declare<c::HookSubagentStop>(
    "HookSubagentStop", Command("hook-subagent-stop")
        .about("Hidden: SubagentStop hook handler (reads stdin JSON)")
        .hidden());

template <>
inline constexpr auto kDeclaration<c::PsycheWrapper> = declare<c::PsycheWrapper>(
    "PsycheWrapper", Command("_psyche-wrapper")
        .about("Hidden: Psyche wrapper loop (spawned by live start)")
        .hidden(),
    positional("self_id", &c::PsycheWrapper::self_id),
    positional("period", &c::PsycheWrapper::period),
    positional("gen", &c::PsycheWrapper::gen),
    positional("session_name", &c::PsycheWrapper::session_name));

template <>
inline constexpr auto kDeclaration<c::SpineWrapper> = declare<c::SpineWrapper>(
    "SpineWrapper", Command("_spine-wrapper")
        .about("Hidden: Spine wrapper loop (spawned by boot-spine)")
        .hidden(),
    positional("spine_id", &c::SpineWrapper::spine_id),
    positional("touch_id", &c::SpineWrapper::touch_id));

template <>
inline constexpr auto kDeclaration<c::TouchWrapper> = declare<c::TouchWrapper>(
    "TouchWrapper", Command("_touch-wrapper")
        .about("Hidden: Touch health-check loop (spawned by Spine wrapper)")
        .hidden(),
    positional("spine_id", &c::TouchWrapper::spine_id),
    positional("touch_id", &c::TouchWrapper::touch_id));

template <>
inline constexpr auto kDeclaration<c::HookCheck> = declare<c::HookCheck>(
    "HookCheck", Command("hook-check")
        .about("Hidden: PreToolUse hook handler (reads stdin JSON)")
        .hidden());

template <>
inline constexpr auto kDeclaration<c::HookIdle> = declare<c::HookIdle>(
    "HookIdle", Command("hook-idle")
        .about("Hidden: Notification|idle_prompt hook handler (reads stdin JSON)")
        .hidden());

template <>
inline constexpr auto kDeclaration<c::HookPrompt> = declare<c::HookPrompt>(
    "HookPrompt", Command("hook-prompt")
        .about("Hidden: UserPromptSubmit hook handler (reads stdin JSON)")
        .hidden());

template <>
inline constexpr auto kDeclaration<c::EchoCommune> = declare<c::EchoCommune>(
    "EchoCommune", Command("_echo-commune")
        .about("Hidden: Echo commune handler (spawned by wrapper sentinel or Phase 29 trigger "
        "paths)")
        .hidden(),
    flag("force", &c::EchoCommune::force)
        .help("Phase 29 D12: bypass cadence + sentinel gates (wrapper-side check). PRESERVES the "
              "`VESK_ECHO_COMMUNE` recursion guard and the `--no-session-persistence` invariant "
              "unconditionally. Defaults to false so the existing Stop-hook and cadence callers "
              "stay backward compatible"),
    flag("forward_to_self", &c::EchoCommune::forward_to_self)
        .help("Phase 29 D8: when true, the subprocess dual-dispatches the `<EVENT "
              "type=\"echo_commune\" ...>` envelope to Self's inbox in addition to the "
              "existing Psyche-bundle delivery. Defaults to false so cadence + Stop-hook fires "
              "stay Psyche-only"),
    positional("session_uuid", &c::EchoCommune::session_uuid),
    positional("self_id", &c::EchoCommune::self_id),
    positional("psyche_id", &c::EchoCommune::psyche_id));
// clang-format on

}  // namespace vesk::cli::grammar

#endif  // VESK_CLI_HOOKS_H_
