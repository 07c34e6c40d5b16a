// Each command family as a table: vector (without the program name) and the
// record it must yield, as its rendering, or the kind of error that refuses
// it. Defaults, option placement, `=` forms, bounds, lists, aliases, hidden
// commands and the refusals of missing, repeated and extra words.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outcome_row.h"
#include "vesk/argparse/error.h"

namespace vesk::cli {
namespace {

using vesk::argparse::ErrorKind;

// The rows of one family, checked as every outcome table is.
void expect_rows(const std::vector<testing::Row>& rows) { testing::expect_outcomes(rows); }

// The word reached a numeric argument but does not convert or does not fit. An empty value counts
// as well: `--timeout=` hands over no digits and is refused with this kind, not with kNoValue.
constexpr auto kInvalidValue = ErrorKind::kInvalidValue;
// Covers more than misspelled options. A surplus positional gets it, as in `list x`, and so does
// the beginning of a real option: `--session` is not completed to `--session-id`.
constexpr auto kUnknown = ErrorKind::kUnknownArgument;
// Expected only where a required positional is absent. Optional positionals render as None
// instead, and a trailing list may stay empty: `live context-save selfid` yields `summary: []`.
constexpr auto kMissing = ErrorKind::kMissingRequiredArgument;
// Applies to flags and to options with a value, so a later occurrence never overrides an earlier
// one. Spellings of one option count together: `--timeout 1 --timeout=2` and `-m a --message b`
// are both refused.
constexpr auto kTwice = ErrorKind::kArgumentGivenTwice;
// Expected when the option is the last word of the vector. If a word follows, it is taken as the
// value even when it looks like an option, as the `--reply-to --deferred` row shows.
constexpr auto kNoValue = ErrorKind::kNoValueGiven;
// A flag has no `=` form, whatever text follows the sign: `--online=false` is refused and does not
// switch the flag off, just as `--deferred=true` does not switch it on.
constexpr auto kFlagValue = ErrorKind::kFlagGivenValue;

// Help and version come back as error kinds, so they share the table with real refusals.
// `--version` and `-V` count only before the subcommand: `-V setup` reports the version without
// complaining that setup lacks its id, while `setup x -V` is an unknown argument, and `live` does
// not accept `--version` either. Subcommand names must match exactly, in case and in length, so
// neither `Setup` nor `set` stands for `setup`.
TEST(Commands, Root) {
  // The empty vector stands for a run with no words after the program name. It has its own kind,
  // distinct from the kDisplayHelp of an explicit `--help` or `help live start`.
  expect_rows({
      {{}, ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand},
      {{"foobar"}, ErrorKind::kInvalidSubcommand},
      {{"Setup", "x"}, ErrorKind::kInvalidSubcommand},
      {{"set", "x"}, ErrorKind::kInvalidSubcommand},
      {{"--version"}, ErrorKind::kDisplayVersion},
      {{"-V", "setup"}, ErrorKind::kDisplayVersion},
      {{"setup", "x", "--version"}, kUnknown},
      {{"setup", "x", "-V"}, kUnknown},
      {{"live", "--version"}, kUnknown},
      {{"--help"}, ErrorKind::kDisplayHelp},
      {{"help", "live", "start"}, ErrorKind::kDisplayHelp},
      {{"--bogus"}, kUnknown},
  });
}

// The aliases leave no trace in the record: `deliver` renders as Send and `ask` as Ring, so a row
// for an alias must name the main command's record. Positionals fill in order, and the first one
// without a place is refused: in `setup a b c`, a is the id, b the mode, and c is unknown.
TEST(Commands, Messaging) {
  // The end of a Poll record in which none of these four fields was given, closing brace included,
  // so it has to come last in a rendering. Adjacent raw literals are merged before the `+`
  // applies, which makes each sum a literal plus this string. Rows that set one of the four fields
  // write the end out in full.
  const std::string poll_defaults =
      "timeout: 500, session_id: None, pulse_interval: None, once: false }";
  // Timeout is checked on both sides of its upper bound: 18446744073709551615, which is 2^64 - 1,
  // is kept, and the next number is refused. A leading plus is allowed, so `+600` renders as 600.
  // Since an option takes the next word whatever it looks like, `--timeout -1` fails as a bad
  // number and not as an unknown option, and `--reply-to --deferred` leaves the deferred flag
  // false. After `--`, words are positionals: `stop -- --all` stops the id "--all" and leaves the
  // flag unset.
  expect_rows({
      {{"setup", "testid"}, R"(Setup { id: "testid", mode: "listen" })"},
      {{"setup", "testid", "wait"}, R"(Setup { id: "testid", mode: "wait" })"},
      {{"setup"}, kMissing},
      {{"setup", "a", "b", "c"}, kUnknown},
      {{"poll", "myid"},
       R"(Poll { id: "myid", mode: "listen", setup: false, live: false, )"
       R"(psyche: false, )" +
           poll_defaults},
      // Options and flags before, between and after the positionals.
      {{"poll", "--setup", "myid", "--live", "wait", "--psyche"},
       R"(Poll { id: "myid", mode: "wait", setup: true, live: true, psyche: true, )" +
           poll_defaults},
      {{"poll", "myid", "--timeout=600"},
       R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, )"
       R"(timeout: 600, session_id: None, pulse_interval: None, once: false })"},
      {{"poll", "myid", "--timeout", "+600", "--pulse-interval=120", "--once",
        "--session-id=abc-123-uuid"},
       R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, )"
       R"(timeout: 600, session_id: Some("abc-123-uuid"), pulse_interval: Some(120), once: true })"},
      {{"poll", "myid", "--timeout", "18446744073709551615"},
       R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, )"
       R"(timeout: 18446744073709551615, session_id: None, pulse_interval: None, once: false })"},
      {{"poll", "myid", "--timeout", "18446744073709551616"}, kInvalidValue},
      {{"poll", "myid", "--timeout", "-1"}, kInvalidValue},
      {{"poll", "myid", "--timeout="}, kInvalidValue},
      {{"poll", "myid", "--pulse-interval", "abc"}, kInvalidValue},
      {{"poll", "myid", "--timeout"}, kNoValue},
      {{"poll", "myid", "--timeout", "1", "--timeout=2"}, kTwice},
      {{"poll", "myid", "--once", "--once"}, kTwice},
      {{"poll", "myid", "--sesion-id", "x"}, kUnknown},
      {{"poll", "myid", "--session"}, kUnknown},
      {{"send", "target"},
       R"(Send { target: "target", from: None, reply_to: None, deferred: false })"},
      {{"send", "target", "--reply-to", "myid"},
       R"(Send { target: "target", from: None, reply_to: Some("myid"), deferred: false })"},
      {{"send", "target", "--reply-to", "--deferred"},
       R"(Send { target: "target", from: None, reply_to: Some("--deferred"), deferred: false })"},
      {{"send", "--deferred", "target", "from"},
       R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: true })"},
      {{"deliver", "target", "from"},
       R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: false })"},
      {{"send"}, kMissing},
      {{"send", "target", "from", "extra"}, kUnknown},
      {{"send", "target", "--deferred=true"}, kFlagValue},
      {{"Send", "target"}, ErrorKind::kInvalidSubcommand},
      {{"ring", "target"}, R"(Ring { target: "target", from: None })"},
      {{"ask", "target", "from"}, R"(Ring { target: "target", from: Some("from") })"},
      {{"ring"}, kMissing},
      {{"list"}, "List { online: false }"},
      {{"list", "--online"}, "List { online: true }"},
      {{"list", "--online=false"}, kFlagValue},
      {{"list", "x"}, kUnknown},
      {{"whoami"}, "Whoami"},
      {{"whoami", "x"}, kUnknown},
      {{"stop"}, "Stop { id: None, all: false }"},
      {{"stop", "myid", "--all"}, R"(Stop { id: Some("myid"), all: true })"},
      {{"stop", "--", "--all"}, R"(Stop { id: Some("--all"), all: false })"},
      {{"stop", "--all", "--all"}, kTwice},
      {{"reply", "sender", "myid"}, R"(Reply { sender: "sender", my_id: Some("myid") })"},
      {{"reply", "s"}, R"(Reply { sender: "s", my_id: None })"},
      {{"reply"}, kMissing},
  });
}

// The new-alarm rows pin down where its trailing message begins. Until the first message word,
// options are still recognised: in `selfid 600 --message-file summary text` the option takes
// "summary", and only "text" is left for the message. An unknown option cannot open the list, so
// `selfid 600 --all` is refused, yet after the word "x" the same `--all` is kept as text, along
// with `-h` and `--`.
TEST(Commands, SessionAndMaintenance) {
  // has_psyche is an optional piece of text and not a flag: stash and signoff keep the word as
  // given, "has_psyche" or "yes", inside Some. For doctor, `-- --fix` turns the flag into a
  // positional, and as doctor takes none, the result is kUnknown and not `fix: true`.
  expect_rows({
      {{"cleanup-session"}, "CleanupSession { session_id: None }"},
      {{"cleanup-session", "sess123"}, R"(CleanupSession { session_id: Some("sess123") })"},
      {{"gsd-setup"}, "GsdSetup"},
      {{"gsd-setup", "x"}, kUnknown},
      {{"reboot"}, "Reboot { id: None }"},
      {{"reboot", "myid"}, R"(Reboot { id: Some("myid") })"},
      {{"stash", "myid"}, R"(Stash { id: "myid", has_psyche: None })"},
      {{"stash", "myid", "has_psyche"}, R"(Stash { id: "myid", has_psyche: Some("has_psyche") })"},
      {{"stash"}, kMissing},
      {{"signoff", "myid", "yes"}, R"(Signoff { id: "myid", has_psyche: Some("yes") })"},
      {{"signoff"}, kMissing},
      {{"session-resume"}, "SessionResume"},
      {{"session-resume", "x"}, kUnknown},
      {{"plugin-session-start"}, "PluginSessionStart"},
      {{"new-alarm", "selfid", "600"},
       R"(NewAlarm { self_id: "selfid", time_spec: "600", message_file: None, message: [] })"},
      {{"new-alarm", "selfid", "600", "extra", "work"},
       R"(NewAlarm { self_id: "selfid", time_spec: "600", message_file: None, )"
       R"(message: ["extra", "work"] })"},
      {{"new-alarm", "selfid", "600", "--message-file", "summary", "text"},
       R"(NewAlarm { self_id: "selfid", time_spec: "600", message_file: Some("summary"), )"
       R"(message: ["text"] })"},
      // Once the list has its first word, everything after it belongs to it.
      {{"new-alarm", "selfid", "600", "text", "--message-file", "summary"},
       R"(NewAlarm { self_id: "selfid", time_spec: "600", message_file: None, )"
       R"(message: ["text", "--message-file", "summary"] })"},
      {{"new-alarm", "--message-file=m.md", "selfid", "600", "x", "--all", "-h", "--"},
       R"(NewAlarm { self_id: "selfid", time_spec: "600", message_file: Some("m.md"), )"
       R"(message: ["x", "--all", "-h", "--"] })"},
      {{"new-alarm", "selfid"}, kMissing},
      {{"new-alarm", "selfid", "600", "--all"}, kUnknown},
      {{"new-alarm", "selfid", "600", "--message-file"}, kNoValue},
      {{"list-working"}, "ListWorking { self_id: None }"},
      {{"list-working", "me"}, R"(ListWorking { self_id: Some("me") })"},
      {{"doctor"}, "Doctor { fix: false }"},
      {{"doctor", "--fix"}, "Doctor { fix: true }"},
      {{"doctor", "--fix", "--fix"}, kTwice},
      {{"doctor", "--fix=yes"}, kFlagValue},
      {{"doctor", "--", "--fix"}, kUnknown},
  });
}

// The two numbers of `_psyche-wrapper` have different widths. Period goes up to
// 18446744073709551615 (2^64 - 1), but gen only up to 4294967295 (2^32 - 1), so 4294967296 is
// refused as gen although it would fit as period. Widening or narrowing either field changes which
// of these rows pass.
TEST(Commands, HooksAndInternalLoops) {
  // A bare `-1` in a positional's place is read as an option and gives kUnknown. With `--` before
  // it, the same word reaches gen and fails as a number, hence kInvalidValue. In the
  // `_echo-commune` rows the flags may stand before, between or after the three positionals: `u
  // --forward-to-self s --force p` still yields u, s and p in that order. The rendering puts both
  // flags first, wherever they were given.
  expect_rows({
      {{"hook-subagent-start"}, "HookSubagentStart"},
      {{"hook-subagent-stop"}, "HookSubagentStop"},
      {{"hook-check"}, "HookCheck"},
      {{"hook-idle"}, "HookIdle"},
      {{"hook-prompt"}, "HookPrompt"},
      {{"hook-check", "x"}, kUnknown},
      {{"hook-prompt", "--json"}, kUnknown},
      {{"_psyche-wrapper", "myid", "600", "120", "sess123"},
       R"(PsycheWrapper { self_id: "myid", period: 600, gen: 120, session_name: "sess123" })"},
      {{"_psyche-wrapper", "myid", "18446744073709551615", "4294967295", "s"},
       R"(PsycheWrapper { self_id: "myid", period: 18446744073709551615, gen: 4294967295, )"
       R"(session_name: "s" })"},
      {{"_psyche-wrapper", "myid", "600", "4294967296", "s"}, kInvalidValue},
      {{"_psyche-wrapper", "myid", "18446744073709551616", "1", "s"}, kInvalidValue},
      {{"_psyche-wrapper", "myid", "600", "--", "-1", "s"}, kInvalidValue},
      {{"_psyche-wrapper", "myid", "600", "-1", "s"}, kUnknown},
      {{"_psyche-wrapper", "myid", "600", "120"}, kMissing},
      {{"_spine-wrapper", "a", "b"}, R"(SpineWrapper { spine_id: "a", touch_id: "b" })"},
      {{"_spine-wrapper", "myid"}, kMissing},
      {{"_touch-wrapper", "a", "b"}, R"(TouchWrapper { spine_id: "a", touch_id: "b" })"},
      {{"_touch-wrapper", "a", "b", "c"}, kUnknown},
      {{"_echo-commune", "abc-123-uuid", "selfid", "myid"},
       R"(EchoCommune { force: false, forward_to_self: false, session_uuid: "abc-123-uuid", )"
       R"(self_id: "selfid", psyche_id: "myid" })"},
      {{"_echo-commune", "--force", "abc-123-uuid", "selfid", "myid", "--forward-to-self"},
       R"(EchoCommune { force: true, forward_to_self: true, session_uuid: "abc-123-uuid", )"
       R"(self_id: "selfid", psyche_id: "myid" })"},
      {{"_echo-commune", "u", "--forward-to-self", "s", "--force", "p"},
       R"(EchoCommune { force: true, forward_to_self: true, session_uuid: "u", )"
       R"(self_id: "s", psyche_id: "p" })"},
      {{"_echo-commune", "u", "s"}, kMissing},
  });
}

// The second level of commands follows the rules of the first: `live` alone asks for help with the
// same kind as an empty vector, and `Start` does not match `start`. A `--` directly after `live`
// stops the search for a subcommand, so `live -- list` ends as an unknown argument. Accepted
// vectors render as a record nested in `Live { command: ... }`.
TEST(Commands, Live) {
  // The message option of `live signoff` is accepted as `-m done`, `-mdone` and `--message done`,
  // all with the same result. There message is a single optional text, whereas in amend-signoff it
  // is a trailing list that keeps `--all` once "extra" has opened it. Zero is a valid pulse-wait,
  // so seconds has no positive minimum. pick-spec takes its name only through `--resolve`; as a
  // bare word it is refused.
  expect_rows({
      {{"live"}, ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand},
      {{"live", "foobar"}, ErrorKind::kInvalidSubcommand},
      {{"live", "Start", "x"}, ErrorKind::kInvalidSubcommand},
      {{"live", "--", "list"}, kUnknown},
      {{"live", "start", "waffle"}, R"(Live { command: Start { id: "waffle", period: None } })"},
      {{"live", "start", "waffle", "--period", "+600"},
       R"(Live { command: Start { id: "waffle", period: Some(600) } })"},
      {{"live", "start", "--period=600", "waffle"},
       R"(Live { command: Start { id: "waffle", period: Some(600) } })"},
      {{"live", "start", "waffle", "--period", "abc"}, kInvalidValue},
      {{"live", "start", "waffle", "--period", "18446744073709551616"}, kInvalidValue},
      {{"live", "start", "waffle", "--period", "-1"}, kInvalidValue},
      {{"live", "start", "waffle", "--period"}, kNoValue},
      {{"live", "start", "waffle", "--period", "1", "--period", "2"}, kTwice},
      {{"live", "start"}, kMissing},
      {{"live", "stop"}, "Live { command: Stop { id: None, all: false } }"},
      {{"live", "stop", "myid", "--all"},
       R"(Live { command: Stop { id: Some("myid"), all: true } })"},
      {{"live", "stop", "--all", "--all"}, kTwice},
      {{"live", "list"}, "Live { command: List }"},
      {{"live", "list", "extra"}, kUnknown},
      {{"live", "commune"}, "Live { command: Commune { self_id: None } }"},
      {{"live", "pulse-wait", "120"}, "Live { command: PulseWait { seconds: 120 } }"},
      {{"live", "pulse-wait", "0"}, "Live { command: PulseWait { seconds: 0 } }"},
      {{"live", "pulse-wait"}, kMissing},
      {{"live", "list-psyches"}, "Live { command: ListPsyches }"},
      {{"live", "context-save", "selfid"},
       R"(Live { command: ContextSave { self_id: "selfid", summary: [] } })"},
      {{"live", "context-save", "selfid", "summary", "text"},
       R"(Live { command: ContextSave { self_id: "selfid", summary: ["summary", "text"] } })"},
      {{"live", "context-save"}, kMissing},
      {{"live", "psyche-download"}, "Live { command: PsycheDownload { self_id: None } }"},
      {{"live", "clear-psyche", "x"}, R"(Live { command: ClearPsyche { self_id: Some("x") } })"},
      {{"live", "revive", "myid", "--period", "300"},
       R"(Live { command: Revive { id: "myid", period: Some(300) } })"},
      {{"live", "boot-spine", "b"}, R"(Live { command: BootSpine { id: "b" } })"},
      {{"live", "boot-spine"}, kMissing},
      {{"live", "signoff", "myid"},
       R"(Live { command: Signoff { id: "myid", has_psyche: None, message: None } })"},
      {{"live", "signoff", "myid", "selfid", "-m", "done"},
       R"(Live { command: Signoff { id: "myid", has_psyche: Some("selfid"), message: Some("done") } })"},
      {{"live", "signoff", "myid", "selfid", "--message", "done"},
       R"(Live { command: Signoff { id: "myid", has_psyche: Some("selfid"), message: Some("done") } })"},
      {{"live", "signoff", "-mdone", "myid"},
       R"(Live { command: Signoff { id: "myid", has_psyche: None, message: Some("done") } })"},
      {{"live", "signoff", "myid", "-m", "a", "--message", "b"}, kTwice},
      {{"live", "signoff", "myid", "-m"}, kNoValue},
      {{"live", "amend-signoff", "pelmin", "extra", "--all"},
       R"(Live { command: AmendSignoff { self_id: "pelmin", message: ["extra", "--all"] } })"},
      {{"live", "amend-signoff", "pelmin", "--all"}, kUnknown},
      {{"live", "fork", "a", "b"},
       R"(Live { command: Fork { src: "a", new_id: "b", period: None } })"},
      {{"live", "fork", "a", "b", "--period", "5"},
       R"(Live { command: Fork { src: "a", new_id: "b", period: Some(5) } })"},
      {{"live", "fork", "a"}, kMissing},
      {{"live", "pick-spec"}, "Live { command: PickSpec { resolve: None } }"},
      {{"live", "pick-spec", "--resolve", "name"},
       R"(Live { command: PickSpec { resolve: Some("name") } })"},
      {{"live", "pick-spec", "name"}, kUnknown},
  });
}

}  // namespace
}  // namespace vesk::cli
