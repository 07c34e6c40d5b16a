/*
 * Runs the command line of a row through cli::parse_command_line and checks the result against
 * what the row expects. expect_outcome parses twice to see that equal input gives equal results,
 * then takes one of two paths: a refusal is checked by its kind and the word it names, an
 * acceptance by the debug rendering of its command.
 */
#include "outcome_row.h"

#include <gtest/gtest.h>

#include <string_view>

#include "vesk/argparse/output.h"
#include "vesk/argparse/result.h"
#include "vesk/argparse/value.h"
#include "vesk/cli/parse.h"
#include "vesk/cli/records.h"
#include "vesk/cli/render.h"

namespace vesk::testing {

namespace {

using vesk::argparse::ErrorKind;
using Outcome = vesk::argparse::Result<cli::Cli>;

// Huge rows are shown cut short.
std::string shown(std::string_view text) { return std::string(text.substr(0, 400)); }

// Valid UTF-8 without a control character, so without a line break.
bool is_one_line(std::string_view text) {
  for (const char c : text) {
    // Where char is signed, bytes of 0x80 and up would be negative and fail the test below as
    // control characters. Unsigned, they pass on to the UTF-8 check.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return vesk::argparse::is_valid_utf8(text);
}

bool names_word(const vesk::argparse::ParseError& error, std::string_view word) {
  const auto has = [&](const std::string& text) { return text.find(word) != std::string::npos; };
  return has(error_message(error)) || has(error_context(error).invalid_value) ||
         has(error_context(error).invalid_arg);
}

bool is_request(ErrorKind kind) {
  return kind == ErrorKind::kDisplayHelp || kind == ErrorKind::kDisplayVersion;
}

}  // namespace

void expect_outcome(const Row& row) {
  std::vector<std::string> args{"vesk"};
  args.insert(args.end(), row.words.begin(), row.words.end());
  SCOPED_TRACE(row.what + (row.what.empty() ? "" : ": ") + shown(cli::to_debug_string(row.words)));

  const Outcome result = cli::parse_command_line(std::span<const std::string>(args));
  const Outcome again = cli::parse_command_line(std::span<const std::string>(args));
  // Must hold before the comparison below, which reads the same side, value or error, of both
  // results.
  ASSERT_EQ(result.has_value(), again.has_value());
  if (result) {
    EXPECT_TRUE(result.value() == again.value());
  } else {
    EXPECT_TRUE(result.error() == again.error());
  }

  if (const auto* refused = std::get_if<Refused>(&row.expected)) {
    ASSERT_FALSE(result) << "accepted as "
                         << shown(result->command ? cli::to_debug_string(*result->command)
                                                  : "no command");
    const vesk::argparse::ParseError& error = result.error();
    const std::string debug = debug_string(error);
    if (refused->kind) {
      EXPECT_EQ(error.kind(), *refused->kind) << shown(debug);
    } else {
      // A row without a kind takes any error except a request for help or version.
      EXPECT_FALSE(is_request(error.kind())) << shown(debug);
    }
    EXPECT_TRUE(names_word(error, refused->names)) << shown(debug);
    EXPECT_EQ(debug.find('\n'), std::string::npos);
    return;
  }
  const auto& accepted = std::get<Accepted>(row.expected);
  ASSERT_TRUE(result) << shown(debug_string(result.error()));
  ASSERT_TRUE(result->command.has_value());
  const std::string rendering = cli::to_debug_string(*result->command);
  EXPECT_TRUE(is_one_line(rendering)) << shown(rendering);
  if (accepted.rendering) {
    // The texts shown on failure are cut at 400 bytes, so the sizes can reveal a difference that
    // lies beyond the cut.
    EXPECT_EQ(rendering.size(), accepted.rendering->size());
    EXPECT_TRUE(rendering == *accepted.rendering) << shown(rendering) << "\nexpected:\n"
                                                  << shown(*accepted.rendering);
  }
}

void expect_outcomes(std::span<const Row> rows) {
  // A failed ASSERT returns from expect_outcome only, so the rows after it still run.
  for (const Row& row : rows) expect_outcome(row);
}

}  // namespace vesk::testing
