// Shell completion, decided by the matcher. Internal to the engine and the
// programs built on it.
//
// complete() matches the words before the cursor with the matcher's own walk
// (match_to_cursor, cursor_match.h), which stops where they end instead of
// checking what is missing, and offers what the matcher would take at the
// cursor from there:
// - the value an option waits for (after `--name`, `-n`, or inside
//   `--name=...`): file names for a path, `true` and `false` for a
//   true/false value, nothing for text and numbers;
// - options, for a word that starts with `-` (a lone `-` included) before
//   any `--`: the command's options that were not given yet (none may be
//   given twice), and `-h`/`--help` (and `-V`/`--version`) always;
// - otherwise the visible subcommands with `help`, where a subcommand may
//   still follow, and the values of the positional that the word would fill;
// - after `help`, the visible subcommands of the command named so far.
// A hidden command or an alias is offered only when typed in full. Nothing
// is offered where the words before the cursor are refused, or after a
// request for help or the version. Every candidate starts with the word at
// the cursor; each comes with the first sentence of its help.

#ifndef VESK_ARGPARSE_COMPLETING_COMPLETION_H_
#define VESK_ARGPARSE_COMPLETING_COMPLETION_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/argv.h"
#include "vesk/argparse/command.h"

namespace vesk::argparse {

// What the shell adds to the candidates from its own machinery.
enum class CompletionDirective : unsigned char {
  kNone,   // nothing: the candidates are all
  kFiles,  // the names of files and directories that complete the value
};

struct CompletionCandidate {
  std::string word;              // the whole word, `--name=` included where it was typed
  std::string_view description;  // the first sentence of its help, or empty
  friend bool operator==(const CompletionCandidate&, const CompletionCandidate&) = default;
};

struct Completion {
  std::vector<CompletionCandidate> candidates;
  CompletionDirective directive = CompletionDirective::kNone;
  // The part of the word at the cursor before the value being completed
  // (`--name=`, `-n`), empty when the value is a word of its own. File names
  // complete the rest of the word and go after it.
  std::string value_prefix;
};

// What the matcher accepts as the word at the cursor, of which `cursor` is
// the part typed so far. `before` holds the program's name, then the words
// before the cursor.
Completion complete(const Command& root, ArgvView before, std::string_view cursor);

// The first sentence of `text`, for the one-line descriptions shown next to
// candidates: up to and including the first full stop followed by a space,
// or the whole text when it has none. A parenthetical remark that holds such
// a full stop is left out whole, with all that follows it, so that the
// description never ends inside an open parenthesis: "Do it (see A. B) now. X"
// gives "Do it".
std::string_view first_sentence(std::string_view text);

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_COMPLETING_COMPLETION_H_
