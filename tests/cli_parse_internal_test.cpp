// White-box checks of cli_parse: every descriptor's span covers its case's
// name just after "CLI_CASE(" on the case's line, the table holds each case
// once, and a failing case fails with the message of the step that failed.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "cli_parse.h"

namespace vesk::testing::cli_parse {
namespace {

TEST(CaseTable, SpansCoverTheCaseNames) {
  std::set<std::size_t> lines;
  for (const TestDescriptor* d : kCaseTable) {
    // Names the case in the output of a failed check below, since the loop runs the same checks on
    // each descriptor.
    SCOPED_TRACE(std::string(d->name));
    EXPECT_EQ(d->start_line, d->end_line);
    EXPECT_EQ(d->start_column, kNameColumn);
    // The end column is exclusive: parse_setup starts at column 10, after the nine characters of
    // the macro's opening, and ends at 10 + 11 = 21.
    EXPECT_EQ(d->end_column - d->start_column, d->name.size());
    // The line comes from __LINE__ in CLI_CASE, so two cases written on one line would share it
    // and the insert would fail.
    EXPECT_TRUE(lines.insert(d->start_line).second) << "two cases on line " << d->start_line;
  }
}

TEST(CaseTable, HoldsEveryCaseOnceWithItsAttributes) {
  std::set<std::string_view> names;
  for (const TestDescriptor* d : kCaseTable) {
    EXPECT_TRUE(names.insert(d->name).second) << d->name;
    EXPECT_EQ(d->source_file, "tests/cli_parse.cpp");
    EXPECT_FALSE(d->ignored);
    EXPECT_FALSE(d->ignore_reason.has_value());
    EXPECT_EQ(d->should_fail.mode, ExpectedFailure::Mode::kNone);
    EXPECT_FALSE(d->compile_only);
    EXPECT_FALSE(d->no_run);
    EXPECT_EQ(d->kind, CaseKind::kIntegration);
  }
  // A literal count, so adding or removing a row of kCaseVectors needs a change here too.
  EXPECT_EQ(names.size(), 43u);
}

// Bodies that fail on purpose, to show each failure message of a case.
void wrong_variant_body() {
  const auto result = parse_args({"vesk", "send", "target", "from"});
  expect_command<cmd::Ring>(result, "expected Ring, got ");
}
void wrong_live_variant_body() {
  const auto result = parse_args({"vesk", "live", "revive", "waffle"});
  expect_live<live::Start>(result, "expected Live Start, got ");
}
void refused_body() {
  const auto result = parse_args({"vesk", "send"});
  // require_command fails before the variant is looked at, so this prefix never reaches the
  // message.
  expect_command<cmd::Send>(result, "expected Send, got ");
}
void flag_body() {
  const auto result = parse_args({"vesk", "live", "stop", "myid", "--all"});
  const auto& [id, all] = expect_live<live::Stop>(result, "expected Live Stop, got ");
  check_eq(id, some("myid"));
  // The macro puts the condition's source text in the message, so renaming this binding changes
  // the expected "!all".
  CHECK_THAT(!all);
  // Reached only if the check above did not end the body; its text would then replace the expected
  // message.
  fail("not reached");
}
void equality_body() {
  const auto result = parse_args({"vesk", "live", "start", "waffle"});
  const auto& [id, period] = expect_live<live::Start>(result, "expected Live Start, got ");
  check_eq(period, some(600));
}
void list_equality_body() {
  const auto result = parse_args({"vesk", "live", "context-save", "s", "a"});
  const auto& [self_id, summary] = expect_live<live::ContextSave>(result, "");
  // The braced list compiles because check_eq deduces its type from the first argument alone.
  check_eq(summary, {"a", "b"});
}

TEST(CaseShape, FailureMessages) {
  // An empty outcome equals no string, so a body that returned normally would fail these
  // comparisons too.
  EXPECT_EQ(run_case<&wrong_variant_body>(),
            "expected Ring, got Send { target: \"target\", from: Some(\"from\"), reply_to: None, "
            "deferred: false }");
  EXPECT_EQ(run_case<&wrong_live_variant_body>(),
            "expected Live Start, got Live { command: Revive { id: \"waffle\", period: None } }");
  EXPECT_EQ(run_case<&flag_body>(), "assertion failed: !all");
  EXPECT_EQ(run_case<&equality_body>(), "values differ\n  left: None\n right: Some(600)");
  EXPECT_EQ(run_case<&list_equality_body>(),
            "values differ\n  left: [\"a\"]\n right: [\"a\", \"b\"]");
  const CaseOutcome refused = run_case<&refused_body>();
  ASSERT_TRUE(refused.has_value());
  // Only the start is compared, leaving the rest of the parser's error text free to change.
  EXPECT_TRUE(
      refused->starts_with("expected the command line to parse, but it was refused: "
                           "ParseError { kind: MissingRequiredArgument"))
      << *refused;
  for (const TestDescriptor* d : kCaseTable) {
    if (d->name == "parse_setup") {
      // Goes through the descriptor's own entry, which passes the body its row's vector.
      EXPECT_EQ(d->entry(), std::nullopt);
    }
  }
}

}  // namespace
}  // namespace vesk::testing::cli_parse
