// Messaging: register a perch, poll, send, ring, list, identify and stop.

#include "cli/grammar.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"

namespace vesk::cli::grammar {

using argparse::Arg;
using argparse::ArgGroup;
using argparse::Command;
using argparse::ValueType;

namespace {

// mode has a default in place of required(): `setup a` gives mode listen.
constexpr Arg kSetupArgs[] = {
    Arg::positional("id").required(),
    Arg::positional("mode").default_value("listen"),
};

// Defaults are written as text, as a user would type them, so 500 goes with the kU64 type set on
// the line above it. The help repeats the number by hand, and both must change together.
// session_id and pulse_interval have no default, so leaving them out stays distinguishable from
// giving a value.
constexpr Arg kPollArgs[] = {
    Arg::positional("id").required(),
    Arg::positional("mode").default_value("listen"),
    Arg::flag("setup"),
    Arg::flag("live"),
    Arg::flag("psyche"),
    Arg::option("timeout")
        .type(ValueType::kU64)
        .default_value("500")
        .help("TCP accept timeout in milliseconds (default: 500)"),
    Arg::option("session_id")
        .help("Use this session ID instead of generating one (accepts Claude Code UUID)"),
    Arg::option("pulse_interval")
        .type(ValueType::kU64)
        .help("Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many seconds "
              "with no message"),
    Arg::flag("once").help(
        "Exit after delivering one event (legacy one-shot mode for Bash fallback callers). "
        "Default behavior is stream mode (long-running, one <EVENT> line per delivery)"),
};

// The optional positional has to follow the required one: with `send a`, the lone value is the
// target and from stays absent.
constexpr Arg kSendArgs[] = {
    Arg::positional("target").required(),
    Arg::positional("from"),
    Arg::option("reply_to").help("Reply to a sender (formerly standalone reply command)"),
    Arg::flag("deferred")
        .help("Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence"),
};

// Same positionals as kSendArgs, so both commands address a perch in the same way, but without the
// reply and deferral options.
constexpr Arg kRingArgs[] = {
    Arg::positional("target").required(),
    Arg::positional("from"),
};

constexpr Arg kListArgs[] = {
    Arg::flag("online").help("Show only online perches"),
};

// Neither argument is required and nothing here excludes giving both, so the code behind the
// command has to handle `stop` alone as well as `stop a --all`.
constexpr Arg kStopArgs[] = {
    Arg::positional("id"),
    Arg::flag("all"),
};

// With one value given, it is the sender; my_id stays absent.
constexpr Arg kReplyArgs[] = {
    Arg::positional("sender").required(),
    Arg::positional("my_id"),
};

}  // namespace

// The group names no single argument, so a new entry in kSetupArgs needs no edit here.
constinit const Command kSetup = Command("setup")
                                     .about("Register a perch (listener inbox)")
                                     .group(ArgGroup("Setup").all_args())
                                     .args(kSetupArgs);

constinit const Command kPoll = Command("poll")
                                    .about("Poll for incoming messages")
                                    .group(ArgGroup("Poll").all_args())
                                    .args(kPollArgs);

// The alias lets `deliver a` reach this same command with the same arguments. It shares one set of
// names with the other top-level commands, so it must not equal any of theirs.
constinit const Command kSend = Command("send")
                                    .about("Send a message to a target perch (fire-and-forget)")
                                    .alias("deliver")
                                    .group(ArgGroup("Send").all_args())
                                    .args(kSendArgs);

// The about text spells out the alias by hand, so a change to one needs a change to the other.
constinit const Command kRing = Command("ring")
                                    .about("Send a message and wait for reply (alias: ask)")
                                    .alias("ask")
                                    .group(ArgGroup("Ring").all_args())
                                    .args(kRingArgs);

constinit const Command kList =
    Command("list").about("List active perches").group(ArgGroup("List").all_args()).args(kListArgs);

// Takes no arguments, and therefore has neither a group nor an argument array.
constinit const Command kWhoami =
    Command("whoami").about("Identify which active perch belongs to this session");

constinit const Command kStop = Command("stop")
                                    .about("Stop a perch or all perches")
                                    .group(ArgGroup("Stop").all_args())
                                    .args(kStopArgs);

// hidden() concerns the listing; the command and its arguments are still declared, so `reply` goes
// on being parsed. The option it points to is declared as reply_to in kSendArgs and typed with a
// dash.
constinit const Command kReply = Command("reply")
                                     .about("Deprecated: use `send --reply-to` instead")
                                     .hidden()
                                     .group(ArgGroup("Reply").all_args())
                                     .args(kReplyArgs);

}  // namespace vesk::cli::grammar
