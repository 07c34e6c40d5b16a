// Live agents: start, stop, list and revive them; save, download and clear
// their psyche; the Spine supervisor; communal updates, pulses, signoff and
// forks; the picker spec. The `live` entry itself comes last, with its
// subcommands in the order of `LiveCommands`. One block per command: its
// record, its variant name and command, then one line per field. Internal to
// the grammar library.

#ifndef VESK_CLI_LIVE_AGENTS_H_
#define VESK_CLI_LIVE_AGENTS_H_

#include "cli/declaration.h"
#include "vesk/cli/records.h"

namespace vesk::cli::live {

// clang-format off

constexpr auto declaration(argparse::Of<Start>) {
  using namespace grammar::words;
  // This block writes no type, default or required mark for either field, so the members of Start
  // are where to look for them. As an option, period is given by name, as in `start a --period
  // 60`.
  return record<Start>(
    "Start", Command("start").about("Start a live agent"),
    positional("id", &Start::id),
    option("period", &Start::period));
}

// A separate overload from the one for the Stop of the messaging commands: that one is declared in
// the commands namespace, this one in live.
constexpr auto declaration(argparse::Of<Stop>) {
  using namespace grammar::words;
  // Nothing here ties id to all, so whoever handles the record has to settle both `stop` with
  // neither and `stop a --all` with both.
  return record<Stop>(
    "Stop", Command("stop").about("Stop a live agent or all live agents"),
    positional("id", &Stop::id),
    flag("all", &Stop::all));
}

constexpr auto declaration(argparse::Of<List>) {
  using namespace grammar::words;
  return record<List>(
    "List", Command("list").about("List live agents"));
}

constexpr auto declaration(argparse::Of<Commune>) {
  using namespace grammar::words;
  // The message body is not a field, because it is read from stdin; the record carries only the
  // id.
  return record<Commune>(
    "Commune", Command("commune").about("Send a communal update (reads message body from stdin)"),
    positional("self_id", &Commune::self_id));
}

constexpr auto declaration(argparse::Of<PulseWait>) {
  using namespace grammar::words;
  // The wait is positional, so it is written as `pulse-wait 30` with no option name.
  return record<PulseWait>(
    "PulseWait", Command("pulse-wait").about("Wait for a pulse"),
    positional("seconds", &PulseWait::seconds));
}

constexpr auto declaration(argparse::Of<ListPsyches>) {
  using namespace grammar::words;
  return record<ListPsyches>(
    "ListPsyches", Command("list-psyches").about("List psyche processes"));
}

constexpr auto declaration(argparse::Of<ContextSave>) {
  using namespace grammar::words;
  // The summary is a single value: `context-save a "two words"` fills it with both words, while
  // without the quotes the shell would pass a third argument that no field here takes.
  return record<ContextSave>(
    "ContextSave", Command("context-save").about("Save context for a live agent"),
    positional("self_id", &ContextSave::self_id),
    positional("summary", &ContextSave::summary));
}

constexpr auto declaration(argparse::Of<PsycheDownload>) {
  using namespace grammar::words;
  // Identifies the agent by self_id, as do ContextSave and ClearPsyche, where Start, Stop and
  // Revive call their argument id.
  return record<PsycheDownload>(
    "PsycheDownload", Command("psyche-download").about("Download psyche state"),
    positional("self_id", &PsycheDownload::self_id));
}

constexpr auto declaration(argparse::Of<ClearPsyche>) {
  using namespace grammar::words;
  return record<ClearPsyche>(
    "ClearPsyche", Command("clear-psyche").about("Clear psyche state"),
    positional("self_id", &ClearPsyche::self_id));
}

constexpr auto declaration(argparse::Of<Revive>) {
  using namespace grammar::words;
  // Same fields in the same order as Start, so `revive a --period 60` reads like `start a --period
  // 60`. A change to how a period is given belongs in both, and in Fork.
  return record<Revive>(
    "Revive", Command("revive").about("Revive a live agent"),
    positional("id", &Revive::id),
    option("period", &Revive::period));
}

constexpr auto declaration(argparse::Of<BootSpine>) {
  using namespace grammar::words;
  return record<BootSpine>(
    "BootSpine", Command("boot-spine").about("Start the Spine supervisor"),
    positional("id", &BootSpine::id));
}

constexpr auto declaration(argparse::Of<Signoff>) {
  using namespace grammar::words;
  // has_psyche is a positional and not a flag, so its value is written out after the id; its bare
  // presence cannot be the signal. The message can be given as `-m`, the one short name in this
  // header, and another short name added to this command must differ from it.
  return record<Signoff>(
    "Signoff", Command("signoff").about("Graceful signoff with INIT_SIGNOFF"),
    positional("id", &Signoff::id),
    positional("has_psyche", &Signoff::has_psyche),
    option("message", &Signoff::message)
        .short_name('m')
        .help("Optional final commune message bundled with signoff"));
}

constexpr auto declaration(argparse::Of<AmendSignoff>) {
  using namespace grammar::words;
  // Here the message is the second positional, unlike in Signoff, where it is an option; a caller
  // that switches between the two commands has to change the form as well.
  return record<AmendSignoff>(
    "AmendSignoff", Command("amend-signoff")
        .about("Amend Psyche context after signoff with additional notes"),
    positional("self_id", &AmendSignoff::self_id),
    positional("message", &AmendSignoff::message));
}

// The curly braces are literal text.
constexpr auto declaration(argparse::Of<Fork>) {
  using namespace grammar::words;
  return record<Fork>(
    "Fork", Command("fork").about(
        "Fork an existing live agent's psyche state to a new ID and start it. Copies "
        "{src}.md and {src}-memformat.xml from psyche_dir, then runs `live start "
        "<new_id>`. Both ids are validated against id_validate regex"),
    positional("src", &Fork::src)
        .help("Source agent ID \u2014 must have an existing context file in psyches/tracked/"),
    positional("new_id", &Fork::new_id)
        .help("New agent ID \u2014 must not already have an veskery perch"),
    option("period", &Fork::period));
}

constexpr auto declaration(argparse::Of<PickSpec>) {
  using namespace grammar::words;
  // The about and help texts name the output kinds that callers see, so they have to change
  // together with the code that emits the spec.
  return record<PickSpec>(
    "PickSpec", Command("pick-spec")
        .about("Build an AskUserQuestion-ready JSON spec for /qvr:live no-arg picker. Without "
        "--resolve, emits an `auto`/`pick`/`prompt-new` spec based on project-local repo "
        "history. With --resolve <name>, emits a `resolve` spec describing cross-repo "
        "collision state for that name"),
    option("resolve", &PickSpec::resolve)
        .help("Resolve a user-typed agent name against project + veskery state. When set, "
              "output kind is \"resolve\" instead of auto/pick/prompt-new"));
}

// clang-format on

}  // namespace vesk::cli::live

namespace vesk::cli::commands {

// `live` itself, whose subcommands are the records of `LiveCommands`, in its
// order; a subcommand is required.
// clang-format off
constexpr auto declaration(argparse::Of<Live>) {
  using namespace grammar::words;
  // The single field is itself a variant, which gives the second level of the command line: for
  // `live stop a`, this record's command member holds the Stop record, whose id is a.
  // arg_required_else_help answers a bare `live` with the help text.
  return record<Live>(
    "Live", Command("live")
        .arg_required_else_help()
        .about("Live agent subcommands"),
    subcommand("command", &Live::command));
}
// clang-format on

}  // namespace vesk::cli::commands

#endif  // VESK_CLI_LIVE_AGENTS_H_
