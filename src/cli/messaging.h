// Messaging: register a perch, poll, send, ring, list, identify and stop.
// One block per command: its record, its variant name and command, then one
// line per field. Internal to the grammar library.

#ifndef VESK_CLI_MESSAGING_H_
#define VESK_CLI_MESSAGING_H_

#include "cli/declaration.h"
#include "vesk/cli/records.h"

namespace vesk::cli::commands {

// clang-format off

constexpr auto declaration(argparse::Of<Setup>) {
  using namespace grammar::words;
  // A missing mode becomes listen, so `setup a` fills both fields.
  return record<Setup>(
    "Setup", Command("setup").about("Register a perch (listener inbox)"),
    positional("id", &Setup::id),
    positional("mode", &Setup::mode).default_value("listen"));
}

constexpr auto declaration(argparse::Of<Poll>) {
  using namespace grammar::words;
  // The two positionals keep their order whatever flags stand around them: `poll a --once` gives
  // id a, mode listen and once set. The default for timeout is text, like a typed value, and its
  // help repeats the 500, so both change together. session_id and pulse_interval have no default,
  // which leaves their absence visible.
  return record<Poll>(
    "Poll", Command("poll").about("Poll for incoming messages"),
    positional("id", &Poll::id),
    positional("mode", &Poll::mode).default_value("listen"),
    flag("setup", &Poll::setup),
    flag("live", &Poll::live),
    flag("psyche", &Poll::psyche),
    option("timeout", &Poll::timeout)
        .default_value("500")
        .help("TCP accept timeout in milliseconds (default: 500)"),
    option("session_id", &Poll::session_id)
        .help("Use this session ID instead of generating one (accepts Claude Code UUID)"),
    option("pulse_interval", &Poll::pulse_interval)
        .help("Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many seconds "
              "with no message"),
    flag("once", &Poll::once)
        .help("Exit after delivering one event (legacy one-shot mode for Bash fallback callers). "
              "Default behavior is stream mode (long-running, one <EVENT> line per delivery)"));
}

constexpr auto declaration(argparse::Of<Send>) {
  using namespace grammar::words;
  // target comes before from, so a single value is always the target. Swapping the two lines would
  // turn the sender of `send a b` into the receiver.
  return record<Send>(
    "Send", Command("send")
        .about("Send a message to a target perch (fire-and-forget)")
        .alias("deliver"),
    positional("target", &Send::target),
    positional("from", &Send::from),
    option("reply_to", &Send::reply_to)
        .help("Reply to a sender (formerly standalone reply command)"),
    flag("deferred", &Send::deferred)
        .help("Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence"));
}

constexpr auto declaration(argparse::Of<Ring>) {
  using namespace grammar::words;
  // Keeps the same positional order as Send. The alias is also written out in the about text, so
  // the two have to agree.
  return record<Ring>(
    "Ring", Command("ring").about("Send a message and wait for reply (alias: ask)").alias("ask"),
    positional("target", &Ring::target),
    positional("from", &Ring::from));
}

constexpr auto declaration(argparse::Of<List>) {
  using namespace grammar::words;
  // help applies to the flag just declared, not to the command, whose own text is set with about.
  return record<List>(
    "List", Command("list").about("List active perches"),
    flag("online", &List::online).help("Show only online perches"));
}

constexpr auto declaration(argparse::Of<Whoami>) {
  using namespace grammar::words;
  // An empty record: that this variant was chosen is all the information it carries.
  return record<Whoami>(
    "Whoami", Command("whoami").about("Identify which active perch belongs to this session"));
}

constexpr auto declaration(argparse::Of<Stop>) {
  using namespace grammar::words;
  // `stop a` fills id and `stop --all` sets the flag; this block does not rule out neither or
  // both, so that choice is left to the code that receives the record.
  return record<Stop>(
    "Stop", Command("stop").about("Stop a perch or all perches"),
    positional("id", &Stop::id),
    flag("all", &Stop::all));
}

constexpr auto declaration(argparse::Of<Reply>) {
  using namespace grammar::words;
  // hidden() belongs to the command and not to its fields, which are bound like those of a visible
  // one. The sender comes first, then the replying side's own id.
  return record<Reply>(
    "Reply", Command("reply").about("Deprecated: use `send --reply-to` instead").hidden(),
    positional("sender", &Reply::sender),
    positional("my_id", &Reply::my_id));
}
// clang-format on

}  // namespace vesk::cli::commands

#endif  // VESK_CLI_MESSAGING_H_
