// Matching the words before a cursor, for completion. Internal to the
// engine.
//
// match_to_cursor runs the matcher's own walk (matcher.cpp) over the words
// typed before the cursor, without the checks made at the end of a
// command's words (more words may follow), and records where the words end:
// among a command's words, at an option that waits for its value, in a list
// that takes every word left, or after `help`.

#ifndef VESK_ARGPARSE_MATCHING_CURSOR_MATCH_H_
#define VESK_ARGPARSE_MATCHING_CURSOR_MATCH_H_

#include <cstddef>
#include <cstdint>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/argv.h"
#include "vesk/argparse/command.h"

namespace vesk::argparse {

// Where matching the words before the cursor stopped.
struct CursorState {
  enum class Place : unsigned char {
    kRefused,      // they were refused, or asked for help or the version
    kCommand,      // among the words of `command`
    kOptionValue,  // `value_of`, an option, waits for its value
    kList,         // `value_of`, a list positional, takes every word left
    kHelp,         // after `help`, which names `command` so far
  };
  Place place = Place::kRefused;
  const Command* command = nullptr;
  const Arg* value_of = nullptr;
  std::uint64_t given = 0;  // bit i: argument i of `command` was given
  // The positional that the next plain word would fill, or Command::npos.
  std::size_t positional = Command::npos;
  bool subcommand_allowed = false;  // a plain word may still name a subcommand
  bool escaped = false;             // after `--`: no more options
};

// Matches `before` (the program's name first) against `root` as match()
// does, without the checks made at the end of a command's words.
CursorState match_to_cursor(const Command& root, ArgvView before);

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_MATCHING_CURSOR_MATCH_H_
