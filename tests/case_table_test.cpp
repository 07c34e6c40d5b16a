// White-box checks of the cli_parse case table: every descriptor's span must
// point at its case's name in tests/cli_parse.cpp, and the table must hold
// each case once.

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
