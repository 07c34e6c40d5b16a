// Every conformance vector through parse_command_line, with the outcome that
// its line of expected.txt gives.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "conformance_vectors.h"
#include "outcome_row.h"
#include "vesk/argparse/error.h"
#include "vesk/cli/root.h"

namespace {

using vesk::argparse::ErrorKind;
using vesk::testing::Accepted;
using vesk::testing::Refused;
using vesk::testing::Row;

// A conformance vector as an outcome row; nothing for an open outcome.
std::optional<Row> row_of(const vesk::testing::ConformanceCase& c) {
  std::variant<Accepted, Refused> expected;
  if (c.outcome == "accepted") {
    // Without a rendering on the line, the row holds nullopt rather than an empty string.
    expected = Accepted{c.has_rendering ? std::optional(c.rendering) : std::nullopt};
  } else if (c.outcome == "help") {
    expected = Refused{ErrorKind::kDisplayHelp, {}};
  } else if (c.outcome == "version") {
    expected = Refused{ErrorKind::kDisplayVersion, std::string(vesk::cli::kProgramName) + " " +
                                                       std::string(vesk::cli::kVersion)};
  } else if (c.outcome == "refused") {
    // The outcome word alone gives no reason for the refusal, so the row names no error kind.
    expected = Refused{std::nullopt, {}};
  } else {
    // Any other word lands here as well, not just open, and its vector gets no row.
    return std::nullopt;
  }
  // The program name in element 0 is dropped, so args must not be empty; the caller asserts that
  // first. The label leads back to the line in vectors.txt.
  return Row("line " + std::to_string(c.line) + ": " + c.vector_text,
             std::vector<std::string>(c.args.begin() + 1, c.args.end()), std::move(expected));
}

TEST(Conformance, EveryVectorHasItsOutcome) {
  const auto cases = vesk::testing::load_conformance(VESK_CONFORMANCE_DIR);
  // An exact count makes a shortened vector file fail instead of quietly testing less.
  ASSERT_EQ(cases.size(), 3000u);
  std::vector<Row> rows;
  for (const auto& c : cases) {
    ASSERT_FALSE(c.args.empty()) << "line " << c.line;
    if (auto row = row_of(c)) rows.push_back(std::move(*row));
  }
  // Vectors without a row are skipped above; this bound lets at most 99 of the 3000 go that way.
  EXPECT_GT(rows.size(), 2900u);
  vesk::testing::expect_outcomes(rows);
}

}  // namespace
