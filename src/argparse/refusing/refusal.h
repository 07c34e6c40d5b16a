// The engine's refusals and requests, one named constructor each: what the
// matcher found, stated as the facts of a ParseError (error.h). Internal to
// the engine.
//
// Each takes the path of commands from the root to the one concerned and
// records what the matcher saw, with the tip decided from it (tip.h) where a
// refusal can have one. Nothing is written here: the formatter writes every
// message, tip and usage from these facts when they are shown.

#ifndef VESK_ARGPARSE_REFUSING_REFUSAL_H_
#define VESK_ARGPARSE_REFUSING_REFUSAL_H_

#include <span>
#include <string_view>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/error.h"

namespace vesk::argparse::refusal {

using Path = std::span<const Command* const>;

// `-h`, `--help` or `help` (kDisplayHelp), or a command with nothing given
// that shows its help instead (kDisplayHelpOnMissingArgumentOrSubcommand),
// for the last command of `path`.
ParseError help_request(Path path, ErrorKind kind);

// `-V` or `--version` on `path.back()`.
ParseError version_request(Path path);

// What is known of a word that no argument of the command takes.
struct UnknownWord {
  std::string_view word;  // the word as given
  // The unknown ASCII letter of a cluster whose letters before it were short
  // flags (`z` of `-qz`); the error then names `-z` rather than the word.
  char letter = '\0';
  // The positional that the word would fill after a `--`, if one is open.
  const Arg* open_positional = nullptr;
  bool after_escape = false;  // the word came after `--`
  bool in_cluster = false;    // letters of the word before the fault were short flags
};
ParseError unknown_argument(Path path, const UnknownWord& unknown);

// A word that names no subcommand of `path.back()`. With `in_help`, the word
// was given to the `help` subcommand of `path.front()`, after the names of
// the rest of `path`.
ParseError invalid_subcommand(Path path, std::string_view word, bool in_help = false);

// A word given to the `help` subcommand after a command with no subcommands;
// `help_path` ends with that `help`.
ParseError help_extra_word(Path help_path, std::string_view word);

// A value that does not read as `arg`'s type, or is none of its possible
// values; `env` names the environment variable it came from, if any.
ParseError invalid_value(Path path, const Arg& arg, std::string_view word,
                         std::string_view env = {});

// Text that is not valid UTF-8: a value of `arg`, or an option's name when
// `arg` is null.
ParseError invalid_utf8(Path path, std::string_view word, const Arg* arg);

ParseError no_value_given(Path path, const Arg& arg);

ParseError given_twice(Path path, const Arg& arg);

// `value` joined with `=` to the flag `arg`, which takes none.
ParseError flag_with_value(Path path, const Arg& arg, std::string_view value);

ParseError missing_subcommand(Path path);

ParseError missing_arguments(Path path, std::span<const Arg* const> missing);

// `first` and `second`, which exclude each other, were both given.
ParseError conflict(Path path, const Arg& first, const Arg& second);

// `arg` was given without `needed`, which it requires.
ParseError requirement(Path path, const Arg& arg, const Arg& needed);

// None of `members` was given, and one is required.
ParseError missing_one_of(Path path, std::span<const Arg* const> members);

}  // namespace vesk::argparse::refusal

#endif  // VESK_ARGPARSE_REFUSING_REFUSAL_H_
