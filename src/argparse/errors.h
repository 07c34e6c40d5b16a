// The engine's errors, one named constructor per refusal or request, so that
// every text the engine shows is written here once. Internal to the engine.
//
// Each takes the path of commands from the root to the one concerned, and
// the error carries that command's usage and path of names. A person's own
// words appear in messages and tips as shown_word shows them (escaped and
// bounded in length) and whole, as lossy UTF-8, in the context's
// `invalid_value`. Where a tip can mend the input, the error has one; a tip
// that could not work is never given.

#ifndef VESK_ARGPARSE_ERRORS_H_
#define VESK_ARGPARSE_ERRORS_H_

#include <span>
#include <string_view>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/error.h"

namespace vesk::argparse::errors {

using Path = std::span<const Command* const>;

// `-h`, `--help` or `help` (kDisplayHelp), or a command with nothing given
// that shows its help instead (kDisplayHelpOnMissingArgumentOrSubcommand),
// for the last command of `path`.
ParseError help_request(Path path, ErrorKind kind, HelpText text);

// `-V` or `--version` on `path.back()`.
ParseError version_request(Path path);

// What is known of a word that no argument of the command takes.
struct UnknownWord {
  std::string_view word;   // the word as given
  std::string_view shown;  // the part at fault: `-z` of `-qz`, else the word
  // The positional that the word would fill after a `--`, if one is open.
  const Arg* open_positional = nullptr;
  bool after_escape = false;  // the word came after `--`
  bool in_cluster = false;    // letters before the fault were short flags
};
ParseError unknown_argument(Path path, const UnknownWord& unknown);

// A word that names no subcommand of `path.back()`. With `in_help`, the word
// was given to the `help` subcommand of `path.front()`, after the names of
// the rest of `path`.
ParseError invalid_subcommand(Path path, std::string_view word, bool in_help = false);

// A word given to the `help` subcommand after a command with no subcommands.
ParseError help_extra_word(Path help_path, std::string_view word);

ParseError invalid_value(Path path, const Arg& arg, std::string_view word);

// Text that is not valid UTF-8: a value of `arg`, or an option's name when
// `arg` is null.
ParseError invalid_utf8(Path path, std::string_view word, const Arg* arg);

ParseError no_value_given(Path path, const Arg& arg);

ParseError given_twice(Path path, const Arg& arg);

// `value` joined with `=` to the flag `arg`, which takes none.
ParseError flag_with_value(Path path, const Arg& arg, std::string_view value);

ParseError missing_subcommand(Path path);

ParseError missing_arguments(Path path, std::span<const Arg* const> missing);

}  // namespace vesk::argparse::errors

#endif  // VESK_ARGPARSE_ERRORS_H_
