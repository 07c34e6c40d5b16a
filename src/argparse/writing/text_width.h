// Measuring UTF-8 text in the columns a terminal gives it, and cutting it
// between characters. Internal to the engine.
//
// Every text is measured here wherever it is laid out (help, usage, errors)
// or shortened (a person's long words), so all count in the same way. A
// character of East Asian Width W or F takes two columns; a combining mark
// (Mn, Me) and an invisible format character (Cf that is a default-ignorable
// code point) take none, save U+00AD SOFT HYPHEN and U+FE0F VARIATION
// SELECTOR-16, which take one; every other character takes one. The widths
// are looked up in display_width_table.h, generated from the Unicode
// Character Database (docs/unicode.md says why the rule is so). A byte that
// starts no valid UTF-8 sequence takes one column, as the U+FFFD it shows as.

#ifndef VESK_ARGPARSE_WRITING_TEXT_WIDTH_H_
#define VESK_ARGPARSE_WRITING_TEXT_WIDTH_H_

#include <cstddef>
#include <string_view>

#include "argparse/writing/display_width_table.h"
#include "vesk/argparse/detail/utf8_sequence.h"

namespace vesk::argparse {

// The columns of code point `cp`, at most U+10FFFF: 0, 1 or 2.
inline std::size_t char_width(char32_t cp) {
  using namespace display_width_table;
  const char32_t quad = cp >> 2;  // the byte holding cp's two bits
  const unsigned widths =
      kWidths[static_cast<std::size_t>(kBlocks[quad >> kBlockShift]) * kBlockSize +
              (quad & (kBlockSize - 1))];
  return (widths >> ((cp & 3U) * 2)) & 3U;
}

// A character with the characters of no columns that follow it (its
// combining marks): the least that a cut keeps together.
struct Cell {
  std::size_t length;  // in bytes
  std::size_t width;   // in columns
};

// The cell at the start of `text`, which must not be empty.
inline Cell first_cell(std::string_view text) {
  const auto next = [&](std::size_t i) -> Cell {
    if (static_cast<unsigned char>(text[i]) < 0x80) return {1, 1};
    const Decoded decoded = decode_sequence<Encoding::kUtf8>(text.substr(i));
    if (decoded.length == 0) return {1, 1};
    return {decoded.length, char_width(decoded.cp)};
  };
  Cell cell = next(0);
  while (cell.length < text.size()) {
    const Cell mark = next(cell.length);
    if (mark.width != 0) break;
    cell.length += mark.length;
  }
  return cell;
}

// The columns of `text`.
inline std::size_t display_width(std::string_view text) {
  std::size_t width = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++width;
      ++i;
      continue;
    }
    const Cell cell = first_cell(text.substr(i));
    width += cell.width;
    i += cell.length;
  }
  return width;
}

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_WRITING_TEXT_WIDTH_H_
