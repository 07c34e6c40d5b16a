// White-box checks of cli_parse: every descriptor's span must point at its
// case's name in tests/cli_parse.cpp, the table must hold each case once, and
// a failing case must fail with the message of the step that failed.

#define main cli_parse_main
#include "cli_parse.cpp"
#undef main

#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> source_lines() {
  std::ifstream in(VESK_CLI_PARSE_SOURCE);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CaseTable, SpansPointAtTheCaseNames) {
  const auto lines = source_lines();
  ASSERT_FALSE(lines.empty()) << "cannot read " << VESK_CLI_PARSE_SOURCE;
  for (const TestDescriptor* d : kCaseTable) {
    SCOPED_TRACE(std::string(d->name));
    EXPECT_EQ(d->start_line, d->end_line);
    ASSERT_GE(d->start_line, 1u);
    ASSERT_LE(d->start_line, lines.size());
    const std::string& line = lines[d->start_line - 1];
    ASSERT_GE(d->end_column, d->start_column);
    ASSERT_LE(d->end_column - 1, line.size());
    EXPECT_EQ(line.substr(d->start_column - 1, d->end_column - d->start_column), d->name);
    // The name stands whole: nothing of an identifier follows it.
    const char after = line[d->end_column - 1];
    EXPECT_FALSE(std::isalnum(static_cast<unsigned char>(after)) || after == '_');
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
  EXPECT_EQ(names.size(), 43u);
}

}  // namespace

namespace {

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
  expect_command<cmd::Send>(result, "expected Send, got ");
}
void flag_body() {
  const auto result = parse_args({"vesk", "live", "stop", "myid", "--all"});
  const auto& [id, all] = expect_live<live::Stop>(result, "expected Live Stop, got ");
  check_eq(id, some("myid"));
  CHECK_THAT(!all);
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
  check_eq(summary, {"a", "b"});
}

TEST(CaseShape, FailureMessages) {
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
  EXPECT_TRUE(
      refused->starts_with("expected the command line to parse, but it was refused: "
                           "ParseError { kind: MissingRequiredArgument"))
      << *refused;
  EXPECT_EQ(run_case<&parse_setup_body>(), std::nullopt);
}

}  // namespace
