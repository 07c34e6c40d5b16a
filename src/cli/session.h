// Session and maintenance: clean-up, set-up, reboot, the deprecated signoff
// and stash, resume, the plug-in's session start, alarms, working perches and
// the doctor. One block per command: its record, its variant name and
// command, then one line per field. Internal to the grammar library.

#ifndef VESK_CLI_SESSION_H_
#define VESK_CLI_SESSION_H_

#include "cli/declaration.h"
#include "vesk/cli/records.h"

namespace vesk::cli::commands {

// clang-format off

constexpr auto declaration(argparse::Of<CleanupSession>) {
  using namespace grammar::words;
  // The tag's template argument puts this namespace among those searched by argument-dependent
  // lookup, so generic code can find the overload beside its record. The first text is the variant
  // name, which rendering prints; the one in `Command` is what the user types.
  return record<CleanupSession>(
    "CleanupSession", Command("cleanup-session").about("Clean up a session"),
    positional("session_id", &CleanupSession::session_id));
}

// The using-directive sits inside the function, which keeps short words such as `record` and
// `flag` out of `commands` itself.
constexpr auto declaration(argparse::Of<GsdSetup>) {
  using namespace grammar::words;
  // No bindings follow the command, so the record has no fields and renders as its name alone.
  return record<GsdSetup>(
    "GsdSetup", Command("gsd-setup").about("Set up GSD workflow"));
}

constexpr auto declaration(argparse::Of<Reboot>) {
  using namespace grammar::words;
  // Only the id and the member pointer are given, so `positional` can learn the value's type from
  // nothing but the member. Changing that member's type changes the argument too.
  return record<Reboot>(
    "Reboot", Command("reboot").about("Reboot an agent"),
    positional("id", &Reboot::id));
}

// `has_psyche` is an optional text, not a flag, in spite of its name.
constexpr auto declaration(argparse::Of<Signoff>) {
  using namespace grammar::words;
  return record<Signoff>(
    "Signoff", Command("signoff").about("Deprecated: use `live signoff` instead").hidden(),
    positional("id", &Signoff::id),
    positional("has_psyche", &Signoff::has_psyche));
}

constexpr auto declaration(argparse::Of<Stash>) {
  using namespace grammar::words;
  // Binding order is both the order of the positionals and the order of the rendered fields, so
  // swapping these lines changes what `stash a b` means.
  return record<Stash>(
    "Stash", Command("stash").about("Deprecated: use signoff instead").hidden(),
    positional("id", &Stash::id),
    positional("has_psyche", &Stash::has_psyche));
}

constexpr auto declaration(argparse::Of<SessionResume>) {
  using namespace grammar::words;
  return record<SessionResume>(
    "SessionResume", Command("session-resume").about("Resume a session"));
}

constexpr auto declaration(argparse::Of<PluginSessionStart>) {
  using namespace grammar::words;
  // `about` is chained inside the second argument and so describes the command; a `help` chained
  // on a binding describes that argument.
  return record<PluginSessionStart>(
    "PluginSessionStart", Command("plugin-session-start")
        .about("Plugin SessionStart hook handler (env var injection + session-resume)"));
}

constexpr auto declaration(argparse::Of<NewAlarm>) {
  using namespace grammar::words;
  // `message` comes after the other positionals because it collects the remaining words; placed
  // earlier, it would compete with `time_spec` for them. The `help` call closes before the comma
  // and belongs to `message_file` alone.
  return record<NewAlarm>(
    "NewAlarm", Command("new-alarm")
        .about("Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse "
        "subcommand; relocated under $VESK because the Self listener owns firing. See "
        "Phase 18.7)"),
    positional("self_id", &NewAlarm::self_id),
    positional("time_spec", &NewAlarm::time_spec),
    option("message_file", &NewAlarm::message_file)
        .help("Optional path to a file whose contents are used as the alarm body. Takes "
              "precedence over stdin when set. Positional message args still win over both "
              "(MSYS-safe transports, D-14)"),
    positional("message", &NewAlarm::message));
}

constexpr auto declaration(argparse::Of<ListWorking>) {
  using namespace grammar::words;
  return record<ListWorking>(
    "ListWorking", Command("list-working").about("List active working perches"),
    positional("self_id", &ListWorking::self_id));
}

constexpr auto declaration(argparse::Of<Doctor>) {
  using namespace grammar::words;
  // The flag's text, `fix`, is both the argument id and the label in rendered output, as in
  // `Doctor { fix: true }`.
  return record<Doctor>(
    "Doctor", Command("doctor").about("Run diagnostic checks on vesk/qvr health"),
    flag("fix", &Doctor::fix).help("Auto-fix issues (clean stale perches, registry entries)"));
}
// clang-format on

}  // namespace vesk::cli::commands

#endif  // VESK_CLI_SESSION_H_
