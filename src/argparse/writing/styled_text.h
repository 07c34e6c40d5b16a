// Text tagged with the role each part plays, and the writers that show it.
// Internal to the engine.
//
// The formatters (help_format.h, error_format.h) write help, usage and errors
// as a `StyledText`: the plain text, already laid out for a width, with runs
// of it tagged by role. A writer turns it into what an output takes: the
// plain text, text with ANSI styling for a terminal, or (in the manual page
// generator) roff fonts. What a role looks like is decided by the writer
// alone.

#ifndef VESK_ARGPARSE_WRITING_STYLED_TEXT_H_
#define VESK_ARGPARSE_WRITING_STYLED_TEXT_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::argparse {

enum class Role : unsigned char {
  kPlain,
  kHeading,      // `Usage:`, `Options:`
  kLiteral,      // what is typed as shown: command names, `--period`
  kPlaceholder,  // what stands for a value: `PERIOD` in `<PERIOD>`
  kInvalid,      // the person's word at fault
  kValid,        // the name suggested instead
  kErrorLabel,   // `error:`
  kTipLabel,     // `tip:`
};

class StyledText {
 public:
  struct Run {
    std::size_t begin;
    std::size_t end;
    Role role;
  };

  void append(std::string_view text, Role role = Role::kPlain);
  void append(const StyledText& other);
  void spaces(std::size_t n) { text_.append(n, ' '); }

  [[nodiscard]] const std::string& text() const { return text_; }
  // The runs of a role other than kPlain, in order; each append makes its own.
  [[nodiscard]] std::span<const Run> runs() const { return runs_; }

 private:
  std::string text_;
  std::vector<Run> runs_;
};

// A piece of text to lay out, in a role; a piece marked `whole` is broken
// across lines only when it is wider than a line.
struct Fragment {
  std::string text;
  Role role = Role::kPlain;
  bool whole = false;
};

// The texts of `fragments` one after the other.
std::string joined_text(std::span<const Fragment> fragments);

// Appends `fragments` to `out` word-wrapped at `width` columns (display
// columns, text_width.h; kMinWidth when `width` is less): the first line
// continues at column `at`, later lines start at column `indent`, which must
// leave at least two columns. Lines break at single spaces and not inside a
// whole fragment; further spaces of a run of them are kept with the next
// word. No line is wider than the width: a word wider than a line breaks at
// the spaces of its whole fragments, and then between characters where the
// line is full (never between a character and its combining marks).
// Returns the column where the text ends.
std::size_t flow(StyledText& out, std::span<const Fragment> fragments, std::size_t at,
                 std::size_t indent, std::size_t width);

// The text with ANSI escapes around each run, as a terminal shows it.
std::string to_ansi(const StyledText& text);

// The text for an output that is styled or not.
inline std::string written(const StyledText& text, bool styled) {
  return styled ? to_ansi(text) : text.text();
}

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_WRITING_STYLED_TEXT_H_
