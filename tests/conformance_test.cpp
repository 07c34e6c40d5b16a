// Every conformance vector through parse_command_line, with the outcome that
// its line of expected.txt gives.

#include <gtest/gtest.h>

#include <string>

#include "conformance_vectors.h"
#include "vesk/argparse/error.h"
#include "vesk/cli/parse.h"
#include "vesk/cli/render.h"

namespace {

using argparse::ErrorKind;

// The outcome of one vector, in the words of expected.txt.
std::string outcome_of(const argparse::Result<vesk::cli::Cli>& result, std::string& rendering) {
  if (result) {
    if (result->command) rendering = vesk::cli::to_debug_string(*result->command);
    return "accepted";
  }
  switch (result.error().kind()) {
    case ErrorKind::kDisplayHelp:
      return "help";
    case ErrorKind::kDisplayVersion:
      return "version";
    default:
      return "refused";
  }
}

TEST(Conformance, EveryVectorHasItsOutcome) {
  const auto cases = vesk::testing::load_conformance(VESK_CONFORMANCE_DIR);
  ASSERT_EQ(cases.size(), 3000u);
  std::size_t checked = 0;
  for (const auto& c : cases) {
    if (c.outcome == "open") continue;
    ++checked;
    const auto result = vesk::cli::parse_command_line(std::span<const std::string>(c.args));
    std::string rendering;
    const std::string got = outcome_of(result, rendering);
    std::string detail;
    if (!result) detail = " (" + result.error().debug_string() + ")";
    EXPECT_EQ(got, c.outcome) << "line " << c.line << ": " << c.vector_text << detail;
    if (got == "accepted" && c.has_rendering) {
      EXPECT_EQ(rendering, c.rendering) << "line " << c.line << ": " << c.vector_text;
    }
    if (got == "version" && c.outcome == "version") {
      EXPECT_EQ(result.error().message(), "vesk 1.10.7") << "line " << c.line;
    }
  }
  EXPECT_GT(checked, 2900u);
}

}  // namespace
