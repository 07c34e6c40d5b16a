// Building styled, word-wrapped text for a terminal or a plain stream.
// Internal to the engine: help and the display of errors write through it.
//
// Text is measured at one column per code point. Styles are ANSI escape
// sequences, written only when the options ask for styling; a styled run is
// closed with a reset. Wrapping breaks at single spaces and never inside a
// run marked whole; further spaces in a run of them are kept as written.

#ifndef VESK_ARGPARSE_WRITER_H_
#define VESK_ARGPARSE_WRITER_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "vesk/argparse/help.h"

namespace vesk::argparse::text {

inline constexpr std::string_view kBold = "\x1b[1m";
inline constexpr std::string_view kBoldUnderline = "\x1b[1m\x1b[4m";
inline constexpr std::string_view kRedBold = "\x1b[1m\x1b[31m";
inline constexpr std::string_view kGreenBold = "\x1b[1m\x1b[32m";
inline constexpr std::string_view kYellow = "\x1b[33m";
inline constexpr std::string_view kGreen = "\x1b[32m";
inline constexpr std::string_view kReset = "\x1b[0m";

// Display width: one column per code point.
std::size_t columns(std::string_view text);

// A run of text in one style (none when empty). A run marked `whole` is
// never broken across lines.
struct Span {
  std::string_view text;
  std::string_view style{};
  bool whole = false;
};

class Writer {
 public:
  explicit Writer(const TextOptions& options) : options_(options) {}

  void styled(std::string_view text, std::string_view style);
  void plain(std::string_view text) { out_ += text; }
  void spaces(std::size_t n) { out_.append(n, ' '); }
  void heading(std::string_view text) { styled(text, kBoldUnderline); }

  // Writes `spans` word-wrapped at the width: the first line continues at
  // column `at`, later lines start at column `indent`.
  void flow(std::span<const Span> spans, std::size_t at, std::size_t indent);
  void wrapped(std::string_view text, std::size_t at, std::size_t indent) {
    const Span span{text};
    flow({&span, 1}, at, indent);
  }

  std::string take() && { return std::move(out_); }
  [[nodiscard]] const TextOptions& options() const { return options_; }

 private:
  const TextOptions& options_;
  std::string out_;
};

}  // namespace vesk::argparse::text

#endif  // VESK_ARGPARSE_WRITER_H_
