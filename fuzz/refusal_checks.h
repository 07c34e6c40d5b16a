// What the parse fuzzers check of every refusal, whatever the grammar, and
// how they report a broken property.
//
// A refusal (or a help or version request) must hold:
// - it has a kind of its own and a message;
// - the offending word it shows is part of a word of the vector (an
//   unknown letter of a cluster, shown as `-x`, a letter of one); its debug
//   string is one line of valid UTF-8;
// - it renders, plain and styled, as valid UTF-8 in which a person's words
//   are escaped and bounded: the plain text holds no control character but
//   line feeds, the styled text none but line feeds and the escape sequences
//   of its styles, and no word longer than spelling.h's kLongestShownWord
//   appears whole (not checked where help is shown, whose text is the
//   grammar's own);
// - laid out for the width the caller picks (kMinWidth or more), no line
//   is wider than that width in display columns (but the version line,
//   which is written whole).
// A broken property aborts with a description on standard error, which the
// fuzzer reports as a crash with the input that caused it.

#ifndef VESK_FUZZ_REFUSAL_CHECKS_H_
#define VESK_FUZZ_REFUSAL_CHECKS_H_

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "argparse/writing/spelling.h"
#include "argparse/writing/text_width.h"
#include "vesk/argparse/error.h"
#include "vesk/argparse/output.h"
#include "vesk/argparse/value.h"

namespace vesk::fuzz {

[[noreturn]] inline void broken(std::string_view property, std::string_view detail) {
  std::fprintf(stderr, "broken property: %.*s\n%.*s\n", static_cast<int>(property.size()),
               property.data(), static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// Whether `text` holds a C0 control character or DEL.
inline bool has_control(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

// Whether the text, valid UTF-8, holds a control character (C0, DEL or
// C1) other than a line feed, or, when `styles` is set, other than a line
// feed and the escape that starts a style (`ESC [ digits and ; m`).
inline bool has_unescaped_control(std::string_view text, bool styles) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') continue;
    if (byte == 0x1B && styles && i + 1 < text.size() && text[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < text.size() && (text[end] == ';' || (text[end] >= '0' && text[end] <= '9'))) {
        ++end;
      }
      if (end < text.size() && text[end] == 'm') {
        i = end;
        continue;
      }
      return true;
    }
    if (byte < 0x20 || byte == 0x7F) return true;
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      return true;
    }
  }
  return false;
}

// Checks what must hold of `error`, the outcome of parsing `words` (the
// program name first), laid out for `width` columns.
inline void check_refused(const argparse::ParseError& error,
                          std::span<const std::string_view> words, std::size_t width) {
  const std::string debug = debug_string(error);
  if (to_string(error.kind()) == "Unknown") broken("a refusal has a kind of its own", debug);
  if (error_message(error).empty()) broken("a refusal has a message", debug);
  // The offending word, as the refusal shows it, is (part of) a word that
  // was given: never a neighbour's, never garbled. An unknown letter of a
  // cluster of short flags (`-vex`) shows as an option of its own (`-e`).
  if (std::string shown = error_context(error).invalid_value; !shown.empty()) {
    if (const char letter = error.facts().letter;
        letter != '\0' && shown == std::string{'-', letter}) {
      shown.erase(0, 1);
    }
    bool found = false;
    for (std::size_t i = 1; i < words.size() && !found; ++i) {
      found = argparse::to_utf8_lossy(words[i]).find(shown) != std::string::npos;
    }
    if (!found) broken("a refusal shows a word of the vector", debug);
  }
  if (has_control(debug) || !argparse::is_valid_utf8(debug)) {
    broken("a debug string is one line of valid UTF-8", debug);
  }
  // Wide enough that no line is wrapped: a word is either whole or not.
  constexpr std::size_t kUnwrapped = std::size_t{1} << 20;
  for (const bool styled : {false, true}) {
    const std::string shown = argparse::render_error(error, {.width = 80, .styled = styled});
    if (!argparse::is_valid_utf8(shown)) {
      broken("the text shown for a refusal is valid UTF-8", shown);
    }
    if (has_unescaped_control(shown, styled)) {
      broken("the text shown for a refusal escapes every control character", shown);
    }
  }
  // The version line is written whole, `NAME VERSION`, for the scripts that
  // read it: it is not laid out.
  const std::string laid_out = error.kind() == argparse::ErrorKind::kDisplayVersion
                                   ? std::string()
                                   : argparse::render_error(error, {.width = width});
  for (std::size_t begin = 0; begin < laid_out.size();) {
    const std::size_t end = laid_out.find('\n', begin);
    const std::string_view line = std::string_view(laid_out).substr(begin, end - begin);
    if (argparse::display_width(line) > width) {
      broken("no line of a refusal is wider than its width",
             std::to_string(width) + " columns:\n" + laid_out);
    }
    begin = end == std::string::npos ? laid_out.size() : end + 1;
  }
  if (error.shows_help()) return;
  const std::string unwrapped = argparse::render_error(error, {.width = kUnwrapped});
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string word = argparse::to_utf8_lossy(words[i]);
    if (argparse::display_width(word) > argparse::kLongestShownWord &&
        unwrapped.find(word) != std::string::npos) {
      broken("the text shown for a refusal shows no long word whole", unwrapped);
    }
  }
}

}  // namespace vesk::fuzz

#endif  // VESK_FUZZ_REFUSAL_CHECKS_H_
