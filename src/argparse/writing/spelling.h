// How commands, arguments and a person's own words are spelled wherever they
// are read: help, usage lines, error messages, debug renderings, shell
// completions and the manual page all take their spellings from here, so
// they never disagree. Internal to the engine and its generators.
//
// A command is named by its path from the root, the names joined by spaces
// (`tool remote add`). An option or flag is typed as `-m` or `--message` and
// an option shows its value as `<MESSAGE>`; a positional shows as `<ID>` when
// required and `[MODE]` when not, with `...` after a list. A word that a
// person typed is shown as valid UTF-8 with its control characters escaped,
// and shortened in the middle when it is very wide.

#ifndef VESK_ARGPARSE_WRITING_SPELLING_H_
#define VESK_ARGPARSE_WRITING_SPELLING_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"

namespace vesk::argparse {

// The names of the commands of `path` joined by spaces: `tool remote add`.
std::string command_path(std::span<const Command* const> path);

// `-m`, or empty when the argument has no short name.
std::string short_spelling(const Arg& arg);

// `--message`, or empty when the argument has no long name.
std::string long_spelling(const Arg& arg);

// The short and the long spelling of an option or flag, whichever it has, in
// that order.
std::vector<std::string> option_spellings(const Arg& arg);

// What stands for the argument's value: `<MESSAGE>` for an option, `<ID>`,
// `[MODE]` or `[MESSAGE]...` for a positional, nothing for a flag.
std::string value_label(const Arg& arg);

// How messages name an argument: `--period <PERIOD>`, `--all`, `-m <M>` for
// an argument with a short name only, or the positional's label.
std::string describe_arg(const Arg& arg);

// Words wider than this many columns (text_width.h) are shown shortened.
inline constexpr std::size_t kLongestShownWord = 64;

// How a text is escaped: its control characters (C0, DEL and C1, so escape
// sequences too) as `\n`, `\t`, `\r` or `\u{1b}`; inside double quotes also
// `"` and `\` as `\"` and `\\`. The text must be valid UTF-8.
enum class Quoting : bool { kNone, kDouble };
void append_escaped(std::string& out, std::string_view text, Quoting quoting = Quoting::kNone);

// A word as messages show it: invalid UTF-8 replaced by U+FFFD, control
// characters escaped, and a word wider than kLongestShownWord columns cut to
// its start and end around `…`, between characters and never before a
// combining mark, so that what is left is at most that wide (control
// characters measured before they are escaped).
std::string shown_word(std::string_view word);

// `'word'`, the word as shown_word shows it.
std::string quoted_word(std::string_view word);

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_WRITING_SPELLING_H_
