// Live agents: start, stop, list and revive them; save, download and clear
// their psyche; the Spine supervisor; communal updates, pulses, signoff and
// forks; the picker spec. The `live` entry itself comes last, with its
// subcommands in the order of `LiveCommands`. One block per command: its
// record, its variant name and command, then one line per field. Internal to
// the grammar library.

#ifndef VESK_CLI_LIVE_AGENTS_H_
#define VESK_CLI_LIVE_AGENTS_H_

#include "cli/declaration.h"
#include "vesk/argparse/command.h"
#include "vesk/cli/records.h"

namespace vesk::cli::grammar {

// clang-format off
namespace l = live;

template <>
inline constexpr auto kDeclaration<l::Start> = declare<l::Start>(
    "Start", Command("start").about("Start a live agent"),
    positional("id", &l::Start::id),
    option("period", &l::Start::period));

template <>
inline constexpr auto kDeclaration<l::Stop> = declare<l::Stop>(
    "Stop", Command("stop").about("Stop a live agent or all live agents"),
    positional("id", &l::Stop::id),
    flag("all", &l::Stop::all));

template <>
inline constexpr auto kDeclaration<l::List> = declare<l::List>(
    "List", Command("list").about("List live agents"));

template <>
inline constexpr auto kDeclaration<l::Commune> = declare<l::Commune>(
    "Commune", Command("commune").about("Send a communal update (reads message body from stdin)"),
    positional("self_id", &l::Commune::self_id));

template <>
inline constexpr auto kDeclaration<l::PulseWait> = declare<l::PulseWait>(
    "PulseWait", Command("pulse-wait").about("Wait for a pulse"),
    positional("seconds", &l::PulseWait::seconds));

template <>
inline constexpr auto kDeclaration<l::ListPsyches> = declare<l::ListPsyches>(
    "ListPsyches", Command("list-psyches").about("List psyche processes"));

template <>
inline constexpr auto kDeclaration<l::ContextSave> = declare<l::ContextSave>(
    "ContextSave", Command("context-save").about("Save context for a live agent"),
    positional("self_id", &l::ContextSave::self_id),
    positional("summary", &l::ContextSave::summary));

template <>
inline constexpr auto kDeclaration<l::PsycheDownload> = declare<l::PsycheDownload>(
    "PsycheDownload", Command("psyche-download").about("Download psyche state"),
    positional("self_id", &l::PsycheDownload::self_id));

template <>
inline constexpr auto kDeclaration<l::ClearPsyche> = declare<l::ClearPsyche>(
    "ClearPsyche", Command("clear-psyche").about("Clear psyche state"),
    positional("self_id", &l::ClearPsyche::self_id));

template <>
inline constexpr auto kDeclaration<l::Revive> = declare<l::Revive>(
    "Revive", Command("revive").about("Revive a live agent"),
    positional("id", &l::Revive::id),
    option("period", &l::Revive::period));

template <>
inline constexpr auto kDeclaration<l::BootSpine> = declare<l::BootSpine>(
    "BootSpine", Command("boot-spine").about("Start the Spine supervisor"),
    positional("id", &l::BootSpine::id));

template <>
inline constexpr auto kDeclaration<l::Signoff> = declare<l::Signoff>(
    "Signoff", Command("signoff").about("Graceful signoff with INIT_SIGNOFF"),
    positional("id", &l::Signoff::id),
    positional("has_psyche", &l::Signoff::has_psyche),
    option("message", &l::Signoff::message)
        .short_name('m')
        .help("Optional final commune message bundled with signoff"));

template <>
inline constexpr auto kDeclaration<l::AmendSignoff> = declare<l::AmendSignoff>(
    "AmendSignoff", Command("amend-signoff")
        .about("Amend Psyche context after signoff with additional notes"),
    positional("self_id", &l::AmendSignoff::self_id),
    positional("message", &l::AmendSignoff::message));

// The curly braces are literal text.
template <>
inline constexpr auto kDeclaration<l::Fork> = declare<l::Fork>(
    "Fork", Command("fork").about(
        "Fork an existing live agent's psyche state to a new ID and start it. Copies "
        "{src}.md and {src}-memformat.xml from psyche_dir, then runs `live start "
        "<new_id>`. Both ids are validated against id_validate regex"),
    positional("src", &l::Fork::src)
        .help("Source agent ID \u2014 must have an existing context file in psyches/tracked/"),
    positional("new_id", &l::Fork::new_id)
        .help("New agent ID \u2014 must not already have an veskery perch"),
    option("period", &l::Fork::period));

template <>
inline constexpr auto kDeclaration<l::PickSpec> = declare<l::PickSpec>(
    "PickSpec", Command("pick-spec")
        .about("Build an AskUserQuestion-ready JSON spec for /qvr:live no-arg picker. Without "
        "--resolve, emits an `auto`/`pick`/`prompt-new` spec based on project-local repo "
        "history. With --resolve <name>, emits a `resolve` spec describing cross-repo "
        "collision state for that name"),
    option("resolve", &l::PickSpec::resolve)
        .help("Resolve a user-typed agent name against project + veskery state. When set, "
              "output kind is \"resolve\" instead of auto/pick/prompt-new"));

// The subcommands of `live`, in the order of `LiveCommands`, and the table
// they are looked up in.
inline constexpr const auto& kLiveSubcommands = kCommandsOf<LiveCommands>;
inline constexpr auto kLiveTable =
    argparse::subcommand_table<argparse::subcommand_table_slots(kLiveSubcommands)>(
        kLiveSubcommands);

template <>
inline constexpr auto kDeclaration<commands::Live> = declare<commands::Live>(
    "Live", Command("live")
        .subcommands(kLiveSubcommands, kLiveTable.lookup())
        .subcommand_required()
        .arg_required_else_help()
        .about("Live agent subcommands"),
    subcommand("command", &commands::Live::command));
// clang-format on

}  // namespace vesk::cli::grammar

#endif  // VESK_CLI_LIVE_AGENTS_H_
