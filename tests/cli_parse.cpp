// cli_parse: the named parse cases of the vesk grammar.
//
// Each case parses one fixed argument vector (its row of case_vectors.h) and
// checks the record that comes out (or, for reject_unknown_subcommand, that
// the vector is refused). The harness pieces are in cli_parse.h; the program
// that registers and runs the cases is cli_parse_main.cpp.

#include "cli_parse.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vesk::testing::cli_parse {

// --- Top-level commands.

CLI_CASE(parse_setup) {
  // The result is kept in a named local so that anything the bindings below refer to inside it
  // lives until the end of the case.
  const auto result = parse_args(args);
  // A structured binding takes the fields by position and must name them all. A field added to the
  // record therefore stops the case from compiling until it is named here, and the names carry no
  // check of their own.
  const auto& [id, mode] = expect_command<cmd::Setup>(result, "expected Setup, got ");
  check_eq(id, "testid");
  // This case expects "listen" and the next one "wait", so a mode stuck at either value fails one
  // of the two.
  check_eq(mode, "listen");
}

CLI_CASE(parse_setup_with_mode) {
  const auto result = parse_args(args);
  const auto& [id, mode] = expect_command<cmd::Setup>(result, "expected Setup, got ");
  check_eq(id, "testid");
  check_eq(mode, "wait");
}

CLI_CASE(parse_poll_minimal) {
  const auto result = parse_args(args);
  // Nine names are needed because Poll has nine fields. The last three are bound to complete the
  // list and are not checked here.
  const auto& [id, mode, setup, live, psyche, timeout, session_id, pulse_interval, once] =
      expect_command<cmd::Poll>(result, "expected Poll, got ");
  check_eq(id, "myid");
  check_eq(mode, "listen");
  CHECK_THAT(!setup);
  CHECK_THAT(!live);
  CHECK_THAT(!psyche);
  // 500 is the value when no timeout is given: render_test.cpp shows the same number for a poll
  // line with just an id, a mode and three flags.
  check_eq(timeout, 500);
}

CLI_CASE(parse_poll_all_flags) {
  const auto result = parse_args(args);
  const auto& [id, mode, setup, live, psyche, timeout, session_id, pulse_interval, once] =
      expect_command<cmd::Poll>(result, "expected Poll, got ");
  check_eq(id, "myid");
  check_eq(mode, "listen");
  // The three flags are expected true here and false in parse_poll_minimal, so a flag that never
  // changes fails one of the two cases.
  CHECK_THAT(setup);
  CHECK_THAT(live);
  CHECK_THAT(psyche);
  check_eq(timeout, 500);
}

CLI_CASE(parse_poll_session_id) {
  const auto result = parse_args(args);
  const auto& [id, mode, setup, live, psyche, timeout, session_id, pulse_interval, once] =
      expect_command<cmd::Poll>(result, "expected Poll, got ");
  check_eq(id, "myid");
  // An optional field is compared with some(...) when a value was given and with none when it was
  // not, so a missing value cannot pass for an empty one.
  check_eq(session_id, some("abc-123-uuid"));
}

CLI_CASE(parse_doctor) {
  const auto result = parse_args(args);
  const auto& [fix] = expect_command<cmd::Doctor>(result, "expected Doctor, got ");
  CHECK_THAT(!fix);
}

CLI_CASE(parse_doctor_fix) {
  const auto result = parse_args(args);
  const auto& [fix] = expect_command<cmd::Doctor>(result, "expected Doctor, got ");
  CHECK_THAT(fix);
}

CLI_CASE(parse_send) {
  const auto result = parse_args(args);
  const auto& [target, from, reply_to, deferred] =
      expect_command<cmd::Send>(result, "expected Send, got ");
  check_eq(target, "target");
  check_eq(from, some("from"));
  check_eq(reply_to, none);
  CHECK_THAT(!deferred);
}

CLI_CASE(parse_send_without_from) {
  const auto result = parse_args(args);
  const auto& [target, from, reply_to, deferred] =
      expect_command<cmd::Send>(result, "expected Send, got ");
  check_eq(target, "target");
  // A missing sender leaves the field at none; it is neither an error nor an empty string.
  check_eq(from, none);
  check_eq(reply_to, none);
  CHECK_THAT(!deferred);
}

CLI_CASE(parse_send_with_reply_to) {
  const auto result = parse_args(args);
  const auto& [target, from, reply_to, deferred] =
      expect_command<cmd::Send>(result, "expected Send with --reply-to, got ");
  check_eq(target, "target");
  // Checking from as well as reply_to shows that the option's value landed in its own field and
  // did not fill the optional sender.
  check_eq(from, none);
  check_eq(reply_to, some("myid"));
  CHECK_THAT(!deferred);
}

CLI_CASE(parse_send_deferred) {
  const auto result = parse_args(args);
  const auto& [target, from, reply_to, deferred] =
      expect_command<cmd::Send>(result, "expected Send with --deferred, got ");
  check_eq(target, "target");
  check_eq(from, some("from"));
  check_eq(reply_to, none);
  CHECK_THAT(deferred);
}

CLI_CASE(parse_deliver_alias) {
  const auto result = parse_args(args);
  // The alias leaves no trace in the record: the type is cmd::Send and the expected fields are
  // those of parse_send.
  const auto& [target, from, reply_to, deferred] =
      expect_command<cmd::Send>(result, "expected Send (via deliver alias), got ");
  check_eq(target, "target");
  check_eq(from, some("from"));
  check_eq(reply_to, none);
  CHECK_THAT(!deferred);
}

CLI_CASE(parse_ring) {
  const auto result = parse_args(args);
  const auto& [target, from] = expect_command<cmd::Ring>(result, "expected Ring, got ");
  check_eq(target, "target");
  check_eq(from, some("from"));
}

CLI_CASE(parse_ring_without_from) {
  const auto result = parse_args(args);
  const auto& [target, from] = expect_command<cmd::Ring>(result, "expected Ring, got ");
  check_eq(target, "target");
  check_eq(from, none);
}

CLI_CASE(parse_ask_alias) {
  const auto result = parse_args(args);
  // As with deliver, the alias yields the record of the command it stands for, here cmd::Ring.
  const auto& [target, from] =
      expect_command<cmd::Ring>(result, "expected Ring (via ask alias), got ");
  check_eq(target, "target");
  check_eq(from, some("from"));
}

CLI_CASE(parse_reply_deprecated) {
  const auto result = parse_args(args);
  // The deprecated command still has a record type of its own; it is not turned into a Send.
  const auto& [sender, my_id] =
      expect_command<cmd::Reply>(result, "expected Reply (deprecated), got ");
  check_eq(sender, "sender");
  check_eq(my_id, some("myid"));
}

CLI_CASE(parse_list) {
  const auto result = parse_args(args);
  const Commands& command = require_command(result);
  // Comparing whole variants checks two things at once: that List is the alternative held, and
  // that its online field is false.
  CHECK_THAT(command == Commands(cmd::List{.online = false}));
}

CLI_CASE(parse_stop_id) {
  const auto result = parse_args(args);
  const auto& [id, all] = expect_command<cmd::Stop>(result, "expected Stop, got ");
  // The two stop cases mirror each other: an id with all false here, no id with all true in the
  // next.
  check_eq(id, some("myid"));
  CHECK_THAT(!all);
}

CLI_CASE(parse_stop_all) {
  const auto result = parse_args(args);
  const auto& [id, all] = expect_command<cmd::Stop>(result, "expected Stop, got ");
  check_eq(id, none);
  CHECK_THAT(all);
}

CLI_CASE(parse_cleanup_session) {
  const auto result = parse_args(args);
  const auto& [session_id] =
      expect_command<cmd::CleanupSession>(result, "expected CleanupSession, got ");
  check_eq(session_id, none);
}

CLI_CASE(parse_cleanup_session_with_id) {
  const auto result = parse_args(args);
  const auto& [session_id] =
      expect_command<cmd::CleanupSession>(result, "expected CleanupSession, got ");
  check_eq(session_id, some("sess123"));
}

CLI_CASE(parse_gsd_setup) {
  const auto result = parse_args(args);
  const Commands& command = require_command(result);
  // GsdSetup renders without fields, and a structured binding needs at least one name, so the
  // check is which alternative the variant holds.
  CHECK_THAT(std::holds_alternative<cmd::GsdSetup>(command));
}

CLI_CASE(parse_reboot) {
  const auto result = parse_args(args);
  const auto& [id] = expect_command<cmd::Reboot>(result, "expected Reboot, got ");
  check_eq(id, some("myid"));
}

CLI_CASE(parse_reboot_without_id) {
  const auto result = parse_args(args);
  const auto& [id] = expect_command<cmd::Reboot>(result, "expected Reboot, got ");
  check_eq(id, none);
}

CLI_CASE(parse_stash) {
  const auto result = parse_args(args);
  const auto& [id, has_psyche] = expect_command<cmd::Stash>(result, "expected Stash, got ");
  check_eq(id, "myid");
  check_eq(has_psyche, none);
}

CLI_CASE(parse_stash_with_psyche) {
  const auto result = parse_args(args);
  const auto& [id, has_psyche] = expect_command<cmd::Stash>(result, "expected Stash, got ");
  check_eq(id, "myid");
  // Despite its name, has_psyche is optional text and not a flag: the argument is kept as it was
  // written.
  check_eq(has_psyche, some("has_psyche"));
}

CLI_CASE(parse_session_resume) {
  const auto result = parse_args(args);
  const Commands& command = require_command(result);
  CHECK_THAT(std::holds_alternative<cmd::SessionResume>(command));
}

// --- Live commands.

CLI_CASE(parse_live_start) {
  const auto result = parse_args(args);
  // A live command is nested, rendered as Live { command: Start { ... } }, and expect_live hands
  // back the inner record, so the bindings name the fields of Start and not of Live.
  const auto& [id, period] = expect_live<live::Start>(result, "expected Live Start, got ");
  check_eq(id, "waffle");
  // An absent period stays none. The parser puts in no default number, so code that uses the
  // record must handle the missing value.
  check_eq(period, none);
}

CLI_CASE(parse_live_start_period) {
  const auto result = parse_args(args);
  const auto& [id, period] = expect_live<live::Start>(result, "expected Live Start, got ");
  check_eq(id, "waffle");
  // The period arrives as a number, not as text.
  check_eq(period, some(600));
}

CLI_CASE(parse_live_stop) {
  const auto result = parse_args(args);
  // live::Stop is a different type from the top-level cmd::Stop, although both have an optional id
  // and a flag.
  const auto& [id, all] = expect_live<live::Stop>(result, "expected Live Stop, got ");
  check_eq(id, some("myid"));
  CHECK_THAT(!all);
}

CLI_CASE(parse_live_stop_all) {
  const auto result = parse_args(args);
  const auto& [id, all] = expect_live<live::Stop>(result, "expected Live Stop, got ");
  check_eq(id, none);
  CHECK_THAT(all);
}

CLI_CASE(parse_live_list) {
  const auto result = parse_args(args);
  // The call is the whole check: it asks for a List inside Live, and there are no fields to look
  // at afterwards.
  expect_live<live::List>(result, "expected Live List, got ");
}

CLI_CASE(parse_live_commune) {
  const auto result = parse_args(args);
  const auto& [self_id] = expect_live<live::Commune>(result, "expected Live Commune, got ");
  check_eq(self_id, some("selfid"));
}

CLI_CASE(parse_live_commune_no_id) {
  const auto result = parse_args(args);
  const auto& [self_id] = expect_live<live::Commune>(result, "expected Live Commune, got ");
  check_eq(self_id, none);
}

CLI_CASE(parse_live_amend_signoff) {
  const auto result = parse_args(args);
  const auto& [self_id, message] =
      expect_live<live::AmendSignoff>(result, "expected Live AmendSignoff, got ");
  check_eq(self_id, "pelmin");
  // The words stay separate elements in the order given and are not joined into one string. A
  // braced list has no type of its own, so check_eq needs an overload whose parameter names the
  // list type.
  check_eq(message, {"extra", "work", "done"});
}

CLI_CASE(parse_live_pulse_wait) {
  const auto result = parse_args(args);
  const auto& [seconds] = expect_live<live::PulseWait>(result, "expected Live PulseWait, got ");
  // The seconds are compared without some, unlike the period of Start, because this field always
  // holds a number.
  check_eq(seconds, 120);
}

CLI_CASE(parse_live_list_psyches) {
  const auto result = parse_args(args);
  expect_live<live::ListPsyches>(result, "expected Live ListPsyches, got ");
}

CLI_CASE(parse_live_context_save) {
  const auto result = parse_args(args);
  const auto& [self_id, summary] =
      expect_live<live::ContextSave>(result, "expected Live ContextSave, got ");
  check_eq(self_id, "selfid");
  check_eq(summary, {"summary", "text"});
}

CLI_CASE(parse_live_psyche_download) {
  const auto result = parse_args(args);
  const auto& [self_id] =
      expect_live<live::PsycheDownload>(result, "expected Live PsycheDownload, got ");
  // The id is optional here and in ClearPsyche, whereas ContextSave and AmendSignoff hold it as
  // plain text.
  check_eq(self_id, some("selfid"));
}

CLI_CASE(parse_live_clear_psyche) {
  const auto result = parse_args(args);
  const auto& [self_id] = expect_live<live::ClearPsyche>(result, "expected Live ClearPsyche, got ");
  check_eq(self_id, some("selfid"));
}

CLI_CASE(parse_live_revive) {
  const auto result = parse_args(args);
  const auto& [id, period] = expect_live<live::Revive>(result, "expected Live Revive, got ");
  check_eq(id, "myid");
  check_eq(period, none);
}

CLI_CASE(parse_live_revive_period) {
  const auto result = parse_args(args);
  const auto& [id, period] = expect_live<live::Revive>(result, "expected Live Revive, got ");
  check_eq(id, "myid");
  // Revive takes a period of the same optional form as Start, so both of its states are covered
  // here too.
  check_eq(period, some(300));
}

// --- Refusal.

CLI_CASE(reject_unknown_subcommand) {
  const auto result = parse_args(args);
  // Success is the failure here, so the test is inverted. Which error the parser reports is not
  // examined.
  if (result) fail("unknown subcommand 'foobar' should fail to parse");
}

// --- The case table, in ascending byte order of the names.

namespace {

// Every row's case, sorted by name. A row without a case does not compile.
template <std::size_t... kRow>
consteval std::array<const TestDescriptor*, kCaseCount> sorted_cases(
    std::index_sequence<kRow...> /*rows*/) {
  // The pack expands to one descriptor address per row, in row order: Case<0>, Case<1> and so on.
  // Objects with static storage have constant addresses, which lets this run at compile time.
  std::array<const TestDescriptor*, kCaseCount> table = {&Case<kRow>::kDescriptor...};
  // Only the pointers are moved; the descriptors stay where they are. In the result
  // parse_ask_alias precedes parse_cleanup_session, although it is defined later above.
  std::sort(table.begin(), table.end(),
            [](const TestDescriptor* a, const TestDescriptor* b) { return a->name < b->name; });
  return table;
}

}  // namespace

// The sequence and the array share kCaseCount, so no slot is left null. A constexpr variable at
// namespace scope is local to its file unless an earlier declaration says extern, so use from
// another file depends on such a declaration in the header.
constexpr std::array<const TestDescriptor*, kCaseCount> kCaseTable =
    sorted_cases(std::make_index_sequence<kCaseCount>{});

}  // namespace vesk::testing::cli_parse
