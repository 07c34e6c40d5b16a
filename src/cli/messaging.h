// Messaging: register a perch, poll, send, ring, list, identify and stop.
// One block per command: its record, its variant name and command, then one
// line per field. Internal to the grammar library.

#ifndef VESK_CLI_MESSAGING_H_
#define VESK_CLI_MESSAGING_H_

#include "cli/declaration.h"
#include "vesk/argparse/command.h"
#include "vesk/cli/records.h"

namespace vesk::cli::grammar {

// clang-format off
namespace c = commands;

template <>
inline constexpr auto kDeclaration<c::Setup> = declare<c::Setup>(
    "Setup", Command("setup").about("Register a perch (listener inbox)"),
    positional("id", &c::Setup::id),
    positional("mode", &c::Setup::mode).default_value("listen"));

template <>
inline constexpr auto kDeclaration<c::Poll> = declare<c::Poll>(
    "Poll", Command("poll").about("Poll for incoming messages"),
    positional("id", &c::Poll::id),
    positional("mode", &c::Poll::mode).default_value("listen"),
    flag("setup", &c::Poll::setup),
    flag("live", &c::Poll::live),
    flag("psyche", &c::Poll::psyche),
    option("timeout", &c::Poll::timeout)
        .default_value("500")
        .help("TCP accept timeout in milliseconds (default: 500)"),
    option("session_id", &c::Poll::session_id)
        .help("Use this session ID instead of generating one (accepts Claude Code UUID)"),
    option("pulse_interval", &c::Poll::pulse_interval)
        .help("Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many seconds "
              "with no message"),
    flag("once", &c::Poll::once)
        .help("Exit after delivering one event (legacy one-shot mode for Bash fallback callers). "
              "Default behavior is stream mode (long-running, one <EVENT> line per delivery)"));

template <>
inline constexpr auto kDeclaration<c::Send> = declare<c::Send>(
    "Send", Command("send")
        .about("Send a message to a target perch (fire-and-forget)")
        .alias("deliver"),
    positional("target", &c::Send::target),
    positional("from", &c::Send::from),
    option("reply_to", &c::Send::reply_to)
        .help("Reply to a sender (formerly standalone reply command)"),
    flag("deferred", &c::Send::deferred)
        .help("Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence"));

template <>
inline constexpr auto kDeclaration<c::Ring> = declare<c::Ring>(
    "Ring", Command("ring").about("Send a message and wait for reply (alias: ask)").alias("ask"),
    positional("target", &c::Ring::target),
    positional("from", &c::Ring::from));

template <>
inline constexpr auto kDeclaration<c::List> = declare<c::List>(
    "List", Command("list").about("List active perches"),
    flag("online", &c::List::online).help("Show only online perches"));

template <>
inline constexpr auto kDeclaration<c::Whoami> = declare<c::Whoami>(
    "Whoami", Command("whoami").about("Identify which active perch belongs to this session"));

template <>
inline constexpr auto kDeclaration<c::Stop> = declare<c::Stop>(
    "Stop", Command("stop").about("Stop a perch or all perches"),
    positional("id", &c::Stop::id),
    flag("all", &c::Stop::all));

template <>
inline constexpr auto kDeclaration<c::Reply> = declare<c::Reply>(
    "Reply", Command("reply").about("Deprecated: use `send --reply-to` instead").hidden(),
    positional("sender", &c::Reply::sender),
    positional("my_id", &c::Reply::my_id));
// clang-format on

}  // namespace vesk::cli::grammar

#endif  // VESK_CLI_MESSAGING_H_
