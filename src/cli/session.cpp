// Session and maintenance: clean-up, set-up, reboot, the deprecated signoff
// and stash, resume, the plug-in's session start, alarms, working perches and
// the doctor.

#include "cli/grammar.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"

namespace vesk::cli::grammar {

using argparse::Arg;
using argparse::ArgGroup;
using argparse::Command;
using argparse::ValueType;

namespace {

// Not marked `required()`, unlike `id` in `kSignoffArgs`, so the command can be given without a
// session. The text is also the field's name in the record tables; change them together.
constexpr Arg kCleanupSessionArgs[] = {
    Arg::positional("session_id"),
};

constexpr Arg kRebootArgs[] = {
    Arg::positional("id"),
};

// `has_psyche` is an optional text, not a flag, in spite of its name.
constexpr Arg kSignoffArgs[] = {
    Arg::positional("id").required(),
    Arg::positional("has_psyche"),
};

// Positionals fill in array order: `stash a b` puts `a` in `id` and `b` in `has_psyche`. The
// required one has to come first, or a single word would land in the optional one.
constexpr Arg kStashArgs[] = {
    Arg::positional("id").required(),
    Arg::positional("has_psyche"),
};

// The list has to stay the last positional, as it takes the words that remain: `new-alarm a t wake
// up` gives `self_id` `a`, `time_spec` `t` and a `message` of `wake` and `up`. The option is given
// by name and takes no part in that order.
constexpr Arg kNewAlarmArgs[] = {
    Arg::positional("self_id").required(),
    Arg::positional("time_spec").required(),
    Arg::option("message_file")
        .type(ValueType::kPath)
        .help("Optional path to a file whose contents are used as the alarm body. Takes "
              "precedence over stdin when set. Positional message args still win over both "
              "(MSYS-safe transports, D-14)"),
    Arg::positional("message").list(),
};

constexpr Arg kListWorkingArgs[] = {
    Arg::positional("self_id"),
};

constexpr Arg kDoctorArgs[] = {
    Arg::flag("fix").help("Auto-fix issues (clean stale perches, registry entries)"),
};

}  // namespace

// `constinit` turns an initialiser that is not constant into a compile error, so the command is
// ready before dynamic initialisation in any unit begins. The group carries the variant name from
// the record tables, not the command name.
constinit const Command kCleanupSession = Command("cleanup-session")
                                              .about("Clean up a session")
                                              .group(ArgGroup("CleanupSession").all_args())
                                              .args(kCleanupSessionArgs);

// Takes no arguments, so there is neither an array nor a group.
constinit const Command kGsdSetup = Command("gsd-setup").about("Set up GSD workflow");

constinit const Command kReboot = Command("reboot")
                                      .about("Reboot an agent")
                                      .group(ArgGroup("Reboot").all_args())
                                      .args(kRebootArgs);

// `hidden()` is set in this file only on the two commands whose help text calls them deprecated;
// they are still declared in full, arguments included.
constinit const Command kSignoff = Command("signoff")
                                       .about("Deprecated: use `live signoff` instead")
                                       .hidden()
                                       .group(ArgGroup("Signoff").all_args())
                                       .args(kSignoffArgs);

constinit const Command kStash = Command("stash")
                                     .about("Deprecated: use signoff instead")
                                     .hidden()
                                     .group(ArgGroup("Stash").all_args())
                                     .args(kStashArgs);

constinit const Command kSessionResume = Command("session-resume").about("Resume a session");

constinit const Command kPluginSessionStart =
    Command("plugin-session-start")
        .about("Plugin SessionStart hook handler (env var injection + session-resume)");

// Adjacent literals join with nothing between them, so the space at the end of a piece is what
// separates the words.
constinit const Command kNewAlarm =
    Command("new-alarm")
        .about(
            "Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse "
            "subcommand; relocated under $VESK because the Self listener owns firing. See "
            "Phase 18.7)")
        .group(ArgGroup("NewAlarm").all_args())
        .args(kNewAlarmArgs);

constinit const Command kListWorking = Command("list-working")
                                           .about("List active working perches")
                                           .group(ArgGroup("ListWorking").all_args())
                                           .args(kListWorkingArgs);

constinit const Command kDoctor = Command("doctor")
                                      .about("Run diagnostic checks on vesk/qvr health")
                                      .group(ArgGroup("Doctor").all_args())
                                      .args(kDoctorArgs);

}  // namespace vesk::cli::grammar
