// Counting and cutting valid UTF-8 by code point. Internal to the engine.
//
// Texts are measured at one column per code point wherever they are laid
// out (help, usage, errors) or shortened (a person's long words), so both
// count in the same way, here.

#ifndef VESK_ARGPARSE_WRITING_TEXT_WIDTH_H_
#define VESK_ARGPARSE_WRITING_TEXT_WIDTH_H_

#include <cstddef>
#include <string_view>

namespace vesk::argparse::utf8 {

constexpr bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The number of code points of the valid UTF-8 `text`.
constexpr std::size_t code_points(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) n += is_continuation(c) ? 0 : 1;
  return n;
}

// The byte offset just past the first `n` code points of the valid UTF-8
// `text`, or its size when it has fewer.
constexpr std::size_t after_code_points(std::string_view text, std::size_t n) {
  std::size_t i = 0;
  while (i < text.size() && n > 0) {
    ++i;
    while (i < text.size() && is_continuation(text[i])) ++i;
    --n;
  }
  return i;
}

}  // namespace vesk::argparse::utf8

#endif  // VESK_ARGPARSE_WRITING_TEXT_WIDTH_H_
