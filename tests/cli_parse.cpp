// cli_parse: the named parse cases of the vesk grammar.
//
// Each case parses one fixed argument vector and checks the record that comes
// out (or, for reject_unknown_subcommand, that the vector is refused). A case
// fails by raising a CaseFailure, which ends it at once; the harness
// (GoogleTest) reports the verdict of every case and goes on. The cases are
// registered from kCaseTable, in ascending byte order of their names.
//
// Exit status: 0 when every selected case passed; 101 when one failed, when
// an option of the harness was refused, or when the report could not be
// written.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "vesk/argparse/argv.h"
#include "vesk/argparse/result.h"
#include "vesk/cli/parse.h"
#include "vesk/cli/records.h"
#include "vesk/cli/render.h"

namespace {

using vesk::cli::Cli;
using vesk::cli::Commands;
using vesk::cli::LiveCommands;
namespace cmd = vesk::cli::commands;
namespace live = vesk::cli::live;

// --- The case catalogue.

// What a case's entry returns: nothing on success, else the failure text.
using CaseOutcome = std::optional<std::string>;

enum class CaseKind { kUnit, kIntegration, kDocumentation, kUnknown };

struct ExpectedFailure {
  enum class Mode { kNone, kAny, kWithText } mode = Mode::kNone;
  std::string_view text;
};

struct TestDescriptor {
  std::string_view name;
  std::string_view source_file;
  std::size_t start_line;
  std::size_t start_column;
  std::size_t end_line;
  std::size_t end_column;
  bool ignored;
  std::optional<std::string_view> ignore_reason;
  ExpectedFailure should_fail;
  bool compile_only;
  bool no_run;
  CaseKind kind;
  CaseOutcome (*entry)();
};

// A case's failure: ends the case with its message.
struct CaseFailure {
  std::string message;
};

[[noreturn]] void fail(std::string message) { throw CaseFailure{std::move(message)}; }

template <void (*Body)()>
CaseOutcome run_case() {
  try {
    Body();
    return std::nullopt;
  } catch (const CaseFailure& failure) {
    return failure.message;
  }
}

// Where the case's name stands in its defining line: just after "CLI_CASE(".
constexpr std::size_t kNameColumn = sizeof("CLI_CASE(");

template <void (*Body)()>
constexpr TestDescriptor describe(std::string_view name, std::size_t line) {
  return TestDescriptor{
      .name = name,
      .source_file = "tests/cli_parse.cpp",
      .start_line = line,
      .start_column = kNameColumn,
      .end_line = line,
      .end_column = kNameColumn + name.size(),
      .ignored = false,
      .ignore_reason = std::nullopt,
      .should_fail = {},
      .compile_only = false,
      .no_run = false,
      .kind = CaseKind::kIntegration,
      .entry = &run_case<Body>,
  };
}

// Defines a case: its body, and its descriptor `<name>_case`.
#define CLI_CASE(name)                                                            \
  void name##_body();                                                             \
  constexpr TestDescriptor name##_case = describe<&name##_body>(#name, __LINE__); \
  void name##_body()

// --- The shared parse function and checks.

argparse::Result<Cli> parse_args(argparse::ArgvView args) {
  return vesk::cli::parse_command_line(args);
}

const Commands& require_command(const argparse::Result<Cli>& result) {
  if (!result) {
    fail("expected the command line to parse, but it was refused: " +
         result.error().debug_string());
  }
  if (!result->command) fail("expected a parsed command, but none was present");
  return *result->command;
}

// The command as variant R, or a failure with `prefix` and the rendering.
template <class R>
const R& expect_command(const argparse::Result<Cli>& result, std::string_view prefix) {
  const Commands& command = require_command(result);
  if (const R* record = std::get_if<R>(&command)) return *record;
  fail(std::string(prefix) + vesk::cli::to_debug_string(command));
}

// The command as `Live` holding variant R, or a failure as above.
template <class R>
const R& expect_live(const argparse::Result<Cli>& result, std::string_view prefix) {
  const Commands& command = require_command(result);
  if (const auto* live = std::get_if<cmd::Live>(&command)) {
    if (const R* record = std::get_if<R>(&live->command)) return *record;
  }
  fail(std::string(prefix) + vesk::cli::to_debug_string(command));
}

// Equality of a field with an expected value, reported with the record's
// value on the left.
template <class T>
void check_eq(const T& actual, const std::type_identity_t<T>& expected) {
  if (!(actual == expected)) {
    fail("values differ\n  left: " + vesk::cli::to_debug_string(actual) +
         "\n right: " + vesk::cli::to_debug_string(expected));
  }
}

std::optional<std::string> some(std::string_view text) { return std::string(text); }
std::optional<std::uint64_t> some(std::uint64_t number) { return number; }
constexpr std::nullopt_t none = std::nullopt;

// A truth check: fails with "assertion failed: " and the condition's text.
#define CHECK_THAT(condition)                                \
  do {                                                       \
    if (!(condition)) fail("assertion failed: " #condition); \
  } while (false)

// --- Top-level commands.

CLI_CASE(parse_setup) {
  const auto result = parse_args({"vesk", "setup", "testid"});
  const auto& [id, mode] = expect_command<cmd::Setup>(result, "expected Setup, got ");
  check_eq(id, "testid");
  check_eq(mode, "listen");
}

CLI_CASE(parse_setup_with_mode) {
  const auto result = parse_args({"vesk", "setup", "testid", "wait"});
  const auto& [id, mode] = expect_command<cmd::Setup>(result, "expected Setup, got ");
  check_eq(id, "testid");
  check_eq(mode, "wait");
}

CLI_CASE(parse_poll_minimal) {
  const auto result = parse_args({"vesk", "poll", "myid"});
  const auto& [id, mode, setup, live, psyche, timeout, session_id, pulse_interval, once] =
      expect_command<cmd::Poll>(result, "expected Poll, got ");
  check_eq(id, "myid");
  check_eq(mode, "listen");
  CHECK_THAT(!setup);
  CHECK_THAT(!live);
  CHECK_THAT(!psyche);
  check_eq(timeout, 500);
}

CLI_CASE(parse_poll_all_flags) {
  const auto result =
      parse_args({"vesk", "poll", "myid", "listen", "--setup", "--live", "--psyche"});
  const auto& [id, mode, setup, live, psyche, timeout, session_id, pulse_interval, once] =
      expect_command<cmd::Poll>(result, "expected Poll, got ");
  check_eq(id, "myid");
  check_eq(mode, "listen");
  CHECK_THAT(setup);
  CHECK_THAT(live);
  CHECK_THAT(psyche);
  check_eq(timeout, 500);
}

CLI_CASE(parse_poll_session_id) {
  const auto result = parse_args({"vesk", "poll", "myid", "--session-id", "abc-123-uuid"});
  const auto& [id, mode, setup, live, psyche, timeout, session_id, pulse_interval, once] =
      expect_command<cmd::Poll>(result, "expected Poll, got ");
  check_eq(id, "myid");
  check_eq(session_id, some("abc-123-uuid"));
}

CLI_CASE(parse_doctor) {
  const auto result = parse_args({"vesk", "doctor"});
  const auto& [fix] = expect_command<cmd::Doctor>(result, "expected Doctor, got ");
  CHECK_THAT(!fix);
}

CLI_CASE(parse_doctor_fix) {
  const auto result = parse_args({"vesk", "doctor", "--fix"});
  const auto& [fix] = expect_command<cmd::Doctor>(result, "expected Doctor, got ");
  CHECK_THAT(fix);
}

CLI_CASE(parse_send) {
  const auto result = parse_args({"vesk", "send", "target", "from"});
  const auto& [target, from, reply_to, deferred] =
      expect_command<cmd::Send>(result, "expected Send, got ");
  check_eq(target, "target");
  check_eq(from, some("from"));
  check_eq(reply_to, none);
  CHECK_THAT(!deferred);
}

CLI_CASE(parse_send_without_from) {
  const auto result = parse_args({"vesk", "send", "target"});
  const auto& [target, from, reply_to, deferred] =
      expect_command<cmd::Send>(result, "expected Send, got ");
  check_eq(target, "target");
  check_eq(from, none);
  check_eq(reply_to, none);
  CHECK_THAT(!deferred);
}

CLI_CASE(parse_send_with_reply_to) {
  const auto result = parse_args({"vesk", "send", "target", "--reply-to", "myid"});
  const auto& [target, from, reply_to, deferred] =
      expect_command<cmd::Send>(result, "expected Send with --reply-to, got ");
  check_eq(target, "target");
  check_eq(from, none);
  check_eq(reply_to, some("myid"));
  CHECK_THAT(!deferred);
}

CLI_CASE(parse_send_deferred) {
  const auto result = parse_args({"vesk", "send", "target", "from", "--deferred"});
  const auto& [target, from, reply_to, deferred] =
      expect_command<cmd::Send>(result, "expected Send with --deferred, got ");
  check_eq(target, "target");
  check_eq(from, some("from"));
  check_eq(reply_to, none);
  CHECK_THAT(deferred);
}

CLI_CASE(parse_deliver_alias) {
  const auto result = parse_args({"vesk", "deliver", "target", "from"});
  const auto& [target, from, reply_to, deferred] =
      expect_command<cmd::Send>(result, "expected Send (via deliver alias), got ");
  check_eq(target, "target");
  check_eq(from, some("from"));
  check_eq(reply_to, none);
  CHECK_THAT(!deferred);
}

CLI_CASE(parse_ring) {
  const auto result = parse_args({"vesk", "ring", "target", "from"});
  const auto& [target, from] = expect_command<cmd::Ring>(result, "expected Ring, got ");
  check_eq(target, "target");
  check_eq(from, some("from"));
}

CLI_CASE(parse_ring_without_from) {
  const auto result = parse_args({"vesk", "ring", "target"});
  const auto& [target, from] = expect_command<cmd::Ring>(result, "expected Ring, got ");
  check_eq(target, "target");
  check_eq(from, none);
}

CLI_CASE(parse_ask_alias) {
  const auto result = parse_args({"vesk", "ask", "target", "from"});
  const auto& [target, from] =
      expect_command<cmd::Ring>(result, "expected Ring (via ask alias), got ");
  check_eq(target, "target");
  check_eq(from, some("from"));
}

CLI_CASE(parse_reply_deprecated) {
  const auto result = parse_args({"vesk", "reply", "sender", "myid"});
  const auto& [sender, my_id] =
      expect_command<cmd::Reply>(result, "expected Reply (deprecated), got ");
  check_eq(sender, "sender");
  check_eq(my_id, some("myid"));
}

CLI_CASE(parse_list) {
  const auto result = parse_args({"vesk", "list"});
  const Commands& command = require_command(result);
  CHECK_THAT(command == Commands(cmd::List{.online = false}));
}

CLI_CASE(parse_stop_id) {
  const auto result = parse_args({"vesk", "stop", "myid"});
  const auto& [id, all] = expect_command<cmd::Stop>(result, "expected Stop, got ");
  check_eq(id, some("myid"));
  CHECK_THAT(!all);
}

CLI_CASE(parse_stop_all) {
  const auto result = parse_args({"vesk", "stop", "--all"});
  const auto& [id, all] = expect_command<cmd::Stop>(result, "expected Stop, got ");
  check_eq(id, none);
  CHECK_THAT(all);
}

CLI_CASE(parse_cleanup_session) {
  const auto result = parse_args({"vesk", "cleanup-session"});
  const auto& [session_id] =
      expect_command<cmd::CleanupSession>(result, "expected CleanupSession, got ");
  check_eq(session_id, none);
}

CLI_CASE(parse_cleanup_session_with_id) {
  const auto result = parse_args({"vesk", "cleanup-session", "sess123"});
  const auto& [session_id] =
      expect_command<cmd::CleanupSession>(result, "expected CleanupSession, got ");
  check_eq(session_id, some("sess123"));
}

CLI_CASE(parse_gsd_setup) {
  const auto result = parse_args({"vesk", "gsd-setup"});
  const Commands& command = require_command(result);
  CHECK_THAT(std::holds_alternative<cmd::GsdSetup>(command));
}

CLI_CASE(parse_reboot) {
  const auto result = parse_args({"vesk", "reboot", "myid"});
  const auto& [id] = expect_command<cmd::Reboot>(result, "expected Reboot, got ");
  check_eq(id, some("myid"));
}

CLI_CASE(parse_reboot_without_id) {
  const auto result = parse_args({"vesk", "reboot"});
  const auto& [id] = expect_command<cmd::Reboot>(result, "expected Reboot, got ");
  check_eq(id, none);
}

CLI_CASE(parse_stash) {
  const auto result = parse_args({"vesk", "stash", "myid"});
  const auto& [id, has_psyche] = expect_command<cmd::Stash>(result, "expected Stash, got ");
  check_eq(id, "myid");
  check_eq(has_psyche, none);
}

CLI_CASE(parse_stash_with_psyche) {
  const auto result = parse_args({"vesk", "stash", "myid", "has_psyche"});
  const auto& [id, has_psyche] = expect_command<cmd::Stash>(result, "expected Stash, got ");
  check_eq(id, "myid");
  check_eq(has_psyche, some("has_psyche"));
}

CLI_CASE(parse_session_resume) {
  const auto result = parse_args({"vesk", "session-resume"});
  const Commands& command = require_command(result);
  CHECK_THAT(std::holds_alternative<cmd::SessionResume>(command));
}

// --- Live commands.

CLI_CASE(parse_live_start) {
  const auto result = parse_args({"vesk", "live", "start", "waffle"});
  const auto& [id, period] = expect_live<live::Start>(result, "expected Live Start, got ");
  check_eq(id, "waffle");
  check_eq(period, none);
}

CLI_CASE(parse_live_start_period) {
  const auto result = parse_args({"vesk", "live", "start", "waffle", "--period", "600"});
  const auto& [id, period] = expect_live<live::Start>(result, "expected Live Start, got ");
  check_eq(id, "waffle");
  check_eq(period, some(600));
}

CLI_CASE(parse_live_stop) {
  const auto result = parse_args({"vesk", "live", "stop", "myid"});
  const auto& [id, all] = expect_live<live::Stop>(result, "expected Live Stop, got ");
  check_eq(id, some("myid"));
  CHECK_THAT(!all);
}

CLI_CASE(parse_live_stop_all) {
  const auto result = parse_args({"vesk", "live", "stop", "--all"});
  const auto& [id, all] = expect_live<live::Stop>(result, "expected Live Stop, got ");
  check_eq(id, none);
  CHECK_THAT(all);
}

CLI_CASE(parse_live_list) {
  const auto result = parse_args({"vesk", "live", "list"});
  expect_live<live::List>(result, "expected Live List, got ");
}

CLI_CASE(parse_live_commune) {
  const auto result = parse_args({"vesk", "live", "commune", "selfid"});
  const auto& [self_id] = expect_live<live::Commune>(result, "expected Live Commune, got ");
  check_eq(self_id, some("selfid"));
}

CLI_CASE(parse_live_commune_no_id) {
  const auto result = parse_args({"vesk", "live", "commune"});
  const auto& [self_id] = expect_live<live::Commune>(result, "expected Live Commune, got ");
  check_eq(self_id, none);
}

CLI_CASE(parse_live_amend_signoff) {
  const auto result =
      parse_args({"vesk", "live", "amend-signoff", "pelmin", "extra", "work", "done"});
  const auto& [self_id, message] =
      expect_live<live::AmendSignoff>(result, "expected Live AmendSignoff, got ");
  check_eq(self_id, "pelmin");
  check_eq(message, {"extra", "work", "done"});
}

CLI_CASE(parse_live_pulse_wait) {
  const auto result = parse_args({"vesk", "live", "pulse-wait", "120"});
  const auto& [seconds] = expect_live<live::PulseWait>(result, "expected Live PulseWait, got ");
  check_eq(seconds, 120);
}

CLI_CASE(parse_live_list_psyches) {
  const auto result = parse_args({"vesk", "live", "list-psyches"});
  expect_live<live::ListPsyches>(result, "expected Live ListPsyches, got ");
}

CLI_CASE(parse_live_context_save) {
  const auto result = parse_args({"vesk", "live", "context-save", "selfid", "summary", "text"});
  const auto& [self_id, summary] =
      expect_live<live::ContextSave>(result, "expected Live ContextSave, got ");
  check_eq(self_id, "selfid");
  check_eq(summary, {"summary", "text"});
}

CLI_CASE(parse_live_psyche_download) {
  const auto result = parse_args({"vesk", "live", "psyche-download", "selfid"});
  const auto& [self_id] =
      expect_live<live::PsycheDownload>(result, "expected Live PsycheDownload, got ");
  check_eq(self_id, some("selfid"));
}

CLI_CASE(parse_live_clear_psyche) {
  const auto result = parse_args({"vesk", "live", "clear-psyche", "selfid"});
  const auto& [self_id] = expect_live<live::ClearPsyche>(result, "expected Live ClearPsyche, got ");
  check_eq(self_id, some("selfid"));
}

CLI_CASE(parse_live_revive) {
  const auto result = parse_args({"vesk", "live", "revive", "myid"});
  const auto& [id, period] = expect_live<live::Revive>(result, "expected Live Revive, got ");
  check_eq(id, "myid");
  check_eq(period, none);
}

CLI_CASE(parse_live_revive_period) {
  const auto result = parse_args({"vesk", "live", "revive", "myid", "--period", "300"});
  const auto& [id, period] = expect_live<live::Revive>(result, "expected Live Revive, got ");
  check_eq(id, "myid");
  check_eq(period, some(300));
}

// --- Refusal.

CLI_CASE(reject_unknown_subcommand) {
  const auto result = parse_args({"vesk", "foobar"});
  if (result) fail("unknown subcommand 'foobar' should fail to parse");
}

// --- The case table, in ascending byte order of the names.

constexpr std::array<const TestDescriptor*, 43> kCaseTable = {
    &parse_ask_alias_case,
    &parse_cleanup_session_case,
    &parse_cleanup_session_with_id_case,
    &parse_deliver_alias_case,
    &parse_doctor_case,
    &parse_doctor_fix_case,
    &parse_gsd_setup_case,
    &parse_list_case,
    &parse_live_amend_signoff_case,
    &parse_live_clear_psyche_case,
    &parse_live_commune_case,
    &parse_live_commune_no_id_case,
    &parse_live_context_save_case,
    &parse_live_list_case,
    &parse_live_list_psyches_case,
    &parse_live_psyche_download_case,
    &parse_live_pulse_wait_case,
    &parse_live_revive_case,
    &parse_live_revive_period_case,
    &parse_live_start_case,
    &parse_live_start_period_case,
    &parse_live_stop_case,
    &parse_live_stop_all_case,
    &parse_poll_all_flags_case,
    &parse_poll_minimal_case,
    &parse_poll_session_id_case,
    &parse_reboot_case,
    &parse_reboot_without_id_case,
    &parse_reply_deprecated_case,
    &parse_ring_case,
    &parse_ring_without_from_case,
    &parse_send_case,
    &parse_send_deferred_case,
    &parse_send_with_reply_to_case,
    &parse_send_without_from_case,
    &parse_session_resume_case,
    &parse_setup_case,
    &parse_setup_with_mode_case,
    &parse_stash_case,
    &parse_stash_with_psyche_case,
    &parse_stop_all_case,
    &parse_stop_id_case,
    &reject_unknown_subcommand_case,
};

static_assert(std::is_sorted(kCaseTable.begin(), kCaseTable.end(),
                             [](const TestDescriptor* a, const TestDescriptor* b) {
                               return a->name < b->name;
                             }),
              "the case table must be in ascending byte order of the names");

// --- The harness.

class CaseTest : public ::testing::Test {
 public:
  explicit CaseTest(const TestDescriptor& descriptor) : descriptor_(descriptor) {}

  void TestBody() override {
    if (descriptor_.ignored) GTEST_SKIP() << descriptor_.ignore_reason.value_or("");
    const CaseOutcome outcome = descriptor_.entry();
    const std::string file(descriptor_.source_file);
    const int line = static_cast<int>(descriptor_.start_line);
    switch (descriptor_.should_fail.mode) {
      case ExpectedFailure::Mode::kNone:
        if (outcome) GTEST_FAIL_AT(file.c_str(), line) << *outcome;
        break;
      case ExpectedFailure::Mode::kAny:
        if (!outcome) GTEST_FAIL_AT(file.c_str(), line) << "the case passed but should fail";
        break;
      case ExpectedFailure::Mode::kWithText:
        if (!outcome || outcome->find(descriptor_.should_fail.text) == std::string::npos) {
          GTEST_FAIL_AT(file.c_str(), line) << "the case should fail with a message containing '"
                                            << descriptor_.should_fail.text << "'";
        }
        break;
    }
  }

 private:
  const TestDescriptor& descriptor_;
};

void register_cases() {
  for (const TestDescriptor* descriptor : kCaseTable) {
    if (descriptor->compile_only || descriptor->no_run) continue;
    const std::string name(descriptor->name);
    const std::string file(descriptor->source_file);
    ::testing::RegisterTest("cli_parse", name.c_str(), nullptr, nullptr, file.c_str(),
                            static_cast<int>(descriptor->start_line),
                            [descriptor]() -> ::testing::Test* {
                              // The harness takes ownership of the test.
                              return std::make_unique<CaseTest>(*descriptor).release();
                            });
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The harness takes its own options out of argv and leaves the rest; of
  // those, only a request for its help is not a refusal (it has printed it).
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h" || arg == "-?" || arg == "/?") {
      return std::fflush(stdout) == 0 ? 0 : 101;
    }
  }
  if (argc > 1) {
    std::fprintf(stderr, "cli_parse: unrecognized option '%s'\n", argv[1]);
    return 101;
  }
  register_cases();
  const int status = RUN_ALL_TESTS();
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) return 101;
  return status == 0 ? 0 : 101;
}
