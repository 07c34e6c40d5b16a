// Session and maintenance: clean-up, set-up, reboot, the deprecated signoff
// and stash, resume, the plug-in's session start, alarms, working perches and
// the doctor. One block per command: its record, its variant name and
// command, then one line per field. Internal to the grammar library.

#ifndef VESK_CLI_SESSION_H_
#define VESK_CLI_SESSION_H_

#include "cli/declaration.h"
#include "vesk/argparse/command.h"
#include "vesk/cli/records.h"

namespace vesk::cli::grammar {

// clang-format off
namespace c = commands;

template <>
inline constexpr auto kDeclaration<c::CleanupSession> = declare<c::CleanupSession>(
    "CleanupSession", Command("cleanup-session").about("Clean up a session"),
    positional("session_id", &c::CleanupSession::session_id));

template <>
inline constexpr auto kDeclaration<c::GsdSetup> = declare<c::GsdSetup>(
    "GsdSetup", Command("gsd-setup").about("Set up GSD workflow"));

template <>
inline constexpr auto kDeclaration<c::Reboot> = declare<c::Reboot>(
    "Reboot", Command("reboot").about("Reboot an agent"),
    positional("id", &c::Reboot::id));

// `has_psyche` is an optional text, not a flag, in spite of its name.
template <>
inline constexpr auto kDeclaration<c::Signoff> = declare<c::Signoff>(
    "Signoff", Command("signoff").about("Deprecated: use `live signoff` instead").hidden(),
    positional("id", &c::Signoff::id),
    positional("has_psyche", &c::Signoff::has_psyche));

template <>
inline constexpr auto kDeclaration<c::Stash> = declare<c::Stash>(
    "Stash", Command("stash").about("Deprecated: use signoff instead").hidden(),
    positional("id", &c::Stash::id),
    positional("has_psyche", &c::Stash::has_psyche));

template <>
inline constexpr auto kDeclaration<c::SessionResume> = declare<c::SessionResume>(
    "SessionResume", Command("session-resume").about("Resume a session"));

template <>
inline constexpr auto kDeclaration<c::PluginSessionStart> = declare<c::PluginSessionStart>(
    "PluginSessionStart", Command("plugin-session-start")
        .about("Plugin SessionStart hook handler (env var injection + session-resume)"));

template <>
inline constexpr auto kDeclaration<c::NewAlarm> = declare<c::NewAlarm>(
    "NewAlarm", Command("new-alarm")
        .about("Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse "
        "subcommand; relocated under $VESK because the Self listener owns firing. See "
        "Phase 18.7)"),
    positional("self_id", &c::NewAlarm::self_id),
    positional("time_spec", &c::NewAlarm::time_spec),
    option("message_file", &c::NewAlarm::message_file)
        .help("Optional path to a file whose contents are used as the alarm body. Takes "
              "precedence over stdin when set. Positional message args still win over both "
              "(MSYS-safe transports, D-14)"),
    positional("message", &c::NewAlarm::message));

template <>
inline constexpr auto kDeclaration<c::ListWorking> = declare<c::ListWorking>(
    "ListWorking", Command("list-working").about("List active working perches"),
    positional("self_id", &c::ListWorking::self_id));

template <>
inline constexpr auto kDeclaration<c::Doctor> = declare<c::Doctor>(
    "Doctor", Command("doctor").about("Run diagnostic checks on vesk/qvr health"),
    flag("fix", &c::Doctor::fix).help("Auto-fix issues (clean stale perches, registry entries)"));
// clang-format on

}  // namespace vesk::cli::grammar

#endif  // VESK_CLI_SESSION_H_
