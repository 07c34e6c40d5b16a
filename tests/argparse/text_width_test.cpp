// Measuring text in display columns and the cells a cut keeps together.
// The widths of single code points are checked against the Unicode Character
// Database in tests/cli/unicode_test.cpp.

#include "argparse/writing/text_width.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "byte_strings.h"

namespace vesk::argparse {
namespace {

constexpr std::string_view kNihongo = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";  // 日本語
constexpr std::string_view kSmile = "\xF0\x9F\x99\x82";                        // U+1F642
constexpr std::string_view kAcute = "\xCC\x81";                                // U+0301
constexpr std::string_view kZwj = "\xE2\x80\x8D";                              // U+200D
constexpr std::string_view kHeart = "\xE2\x9D\xA4";                            // U+2764
constexpr std::string_view kEmojiStyle = "\xEF\xB8\x8F";                       // U+FE0F

using testing::joined;

TEST(TextWidth, ColumnsOfText) {
  struct Case {
    std::string text;
    std::size_t width;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"n\xC3\xA9", 2},
      {std::string(kNihongo), 6},
      {joined({"e", kAcute, kAcute}), 1},
      {joined({kSmile, kZwj, kSmile}), 4},
      {joined({kHeart, kEmojiStyle}), 2},
      {"a\xE2\x80\x8B"
       "b",
       2},  // U+200B ZERO WIDTH SPACE
      // A byte that starts no sequence takes one column, as its U+FFFD.
      {"\xFF", 1},
      {"\xE6\x97", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(display_width(c.text), c.width) << c.text;
  // Nothing past the end of the view is read, a continuation byte included.
  EXPECT_EQ(display_width(std::string_view("\xC3\xA9\x80", 2)), 1u);
  EXPECT_EQ(display_width(std::string_view("e\xCC\x81", 2)), 2u);
}

// A cell is a character with the characters of no columns after it.
TEST(TextWidth, CellsKeepMarksWithTheirCharacter) {
  struct Case {
    std::string text;
    std::size_t length;
    std::size_t width;
  };
  const Case cases[] = {
      {"ab", 1, 1},
      {joined({"e", kAcute, "x"}), 3, 1},
      {joined({kNihongo, "x"}), 3, 2},
      {joined({kAcute, kAcute, "x"}), 4, 0},
      {joined({"a", kZwj, kZwj, "b"}), 7, 1},
      {joined({kSmile, kZwj, kSmile}), 7, 2},
      {joined({kHeart, kEmojiStyle}), 3, 1},
      {"\xFF\xCC\x81", 3, 1},
  };
  for (const Case& c : cases) {
    const Cell cell = first_cell(c.text);
    EXPECT_EQ(cell.length, c.length) << c.text;
    EXPECT_EQ(cell.width, c.width) << c.text;
  }
  EXPECT_EQ(first_cell(std::string_view("e\xCC\x81", 2)).length, 1u);
}

}  // namespace
}  // namespace vesk::argparse
