/*
 * Compares a text with a golden file, or rewrites that file when the environment asks for it.
 * expect_golden checks updating() first, then either writes and returns, or reads the whole file
 * and calls first_difference only on a mismatch.
 */
#include "golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace vesk::testing {

namespace {

bool updating() {
  // Unset, empty and "0" mean off; anything else, even "false", turns updating on.
  const char* value = std::getenv("VESK_UPDATE_GOLDEN");
  return value != nullptr && value[0] != '\0' && std::string_view(value) != "0";
}

// The 1-based number of the first line where `a` and `b` differ, and that
// line of each.
std::string first_difference(std::string_view a, std::string_view b) {
  std::size_t line = 1;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) {
    if (a[i] == '\n') {
      ++line;
      start = i + 1;
    }
    ++i;
  }
  const auto line_of = [&](std::string_view text) {
    if (start >= text.size()) return std::string("(end of text)");
    // On a last line without a break, find gives npos and substr clamps the count.
    return std::string(text.substr(start, text.find('\n', start) - start));
  };
  std::ostringstream out;
  out << "line " << line << "\n  expected: " << line_of(b) << "\n  produced: " << line_of(a);
  return out.str();
}

}  // namespace

void expect_golden(const std::filesystem::path& path, std::string_view actual) {
  if (updating()) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(actual.data(), static_cast<std::streamsize>(actual.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << path;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in.good()) << "cannot read " << path
                         << " (VESK_UPDATE_GOLDEN=1 writes it from what the test produces)";
  const std::string expected((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (expected == actual) return;
  ADD_FAILURE() << path.filename().string() << " differs from what the test produced, at "
                << first_difference(actual, expected)
                << "\n(after a deliberate change, VESK_UPDATE_GOLDEN=1 rewrites it for review)";
}

}  // namespace vesk::testing
