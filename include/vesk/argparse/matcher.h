// Matching an argument vector against a command tree. Stable.
//
// Words are read left to right, element 0 (the program name) skipped:
// - `--` makes every later word positional; a lone `-` is an ordinary value.
// - `--name` and `--name=value` are long options and flags; `-x` short ones.
//   An option takes the rest of its word after `=` or, for a short name, the
//   rest of the word (`-mVALUE`, `-m=VALUE`), else the next word whatever it
//   begins with. Short flags may be clustered (`-ab`).
// - Any other word names a subcommand where the command has subcommands, and
//   otherwise fills the next positional. A list positional, once it has its
//   first value, takes every later word.
// - `-h`/`--help` end matching with the help of the command reached;
//   `-V`/`--version` likewise with its version, where it declares one; so do
//   `help` and `help <command>...` on a command with subcommands.
// At the end of each command, absent arguments take their defaults, flags
// that were not given hold false, and required arguments are checked.
//
// The first fault ends matching with a `ParseError`, which refers to the
// tree (error.h). Nothing is printed. Values refer into `argv`, which must
// outlive the result; the result's storage comes from `resource`, which must
// outlive it too.

#ifndef VESK_ARGPARSE_MATCHER_H_
#define VESK_ARGPARSE_MATCHER_H_

#include "vesk/argparse/detail/cxx20.h"

#include <memory_resource>

#include "vesk/argparse/argv.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/error.h"
#include "vesk/argparse/matches.h"
#include "vesk/argparse/result.h"

namespace vesk::argparse {

Result<ArgMatches> match(const Command& root, ArgvView argv,
                         std::pmr::memory_resource* resource = std::pmr::get_default_resource());

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_MATCHER_H_
