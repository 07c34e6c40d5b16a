// Matching an argument vector against a command tree. Stable.
//
// Words are read left to right, element 0 (the program name) skipped:
// - `--` makes every later word positional; a lone `-` is an ordinary value.
// - `--name` and `--name=value` are long options, flags and counts (a long
//   alias as well as the name); `-x` short ones. An option takes the rest of
//   its word after `=` or, for a short name, the rest of the word (`-mVALUE`,
//   `-m=VALUE`), else the next word whatever it begins with; an option that
//   may be given bare takes a value only after `=`. Short flags may be
//   clustered (`-ab`). An option, flag or count given twice is refused,
//   except a list option, which keeps each value, and a count, which counts.
// - Any other word names a subcommand where the command has subcommands, and
//   otherwise fills the next positional. A list positional, once it has its
//   first value, takes every later word.
// - `-h`/`--help` end matching with the help of the command reached;
//   `-V`/`--version` likewise with its version, where it declares one; so do
//   `help` and `help <command>...` on a command with subcommands.
// - A word that reads as a negative number fills the next positional where
//   that takes a signed number, rather than being taken for an option.
// At the end of each command, an argument not given takes the value of its
// environment variable (read through `env`, the process's own by default)
// or else its default, flags not given hold false and counts 0; then
// required arguments, arguments that require or conflict with others, and
// groups that constrain their members are checked.
//
// The first fault ends matching with a `ParseError`, which refers to the
// tree (error.h). Nothing is printed. Values refer into `argv`, which must
// outlive the result; the result's storage comes from `resource`, which must
// outlive it too.

#ifndef VESK_ARGPARSE_MATCHER_H_
#define VESK_ARGPARSE_MATCHER_H_

#include <memory_resource>
#include <optional>
#include <string_view>

#include "vesk/argparse/argv.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/error.h"
#include "vesk/argparse/matches.h"
#include "vesk/argparse/result.h"

namespace vesk::argparse {

// Where the value of an environment variable comes from: nothing when it is
// not set. The value must outlive the match result, as argv must.
using Environment = std::optional<std::string_view> (*)(std::string_view name);

// The process's own environment, read with std::getenv.
std::optional<std::string_view> process_environment(std::string_view name);

Result<ArgMatches> match(const Command& root, ArgvView argv,
                         std::pmr::memory_resource* resource = std::pmr::get_default_resource(),
                         Environment env = &process_environment);

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_MATCHER_H_
