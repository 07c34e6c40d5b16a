// Turning a match result into the typed records.
//
// Each extraction takes values out of the match result it is given (moving
// the subcommand out of its parent and removing each field's entry as it is
// taken) and returns a fresh record or a parse error. The errors carry a kind
// and a message only:
// - no subcommand where one is to be built: missing subcommand,
//   "a subcommand is required but one was not provided";
// - a subcommand name that no variant has: invalid subcommand,
//   "the subcommand '{name}' wasn't recognized";
// - a required field without a value: missing required argument,
//   "the following required argument was not provided: {id}".
// The first failing field ends extraction; nothing partial is returned.
// Internal to the grammar library: parse_command_line runs it.

#ifndef VESK_CLI_EXTRACT_H_
#define VESK_CLI_EXTRACT_H_

#include <optional>

#include "vesk/argparse/error.h"
#include "vesk/argparse/matches.h"
#include "vesk/argparse/result.h"
#include "vesk/cli/records.h"

namespace vesk::cli {

// A `Cli` whose command is absent when the root matched no top-level command.
argparse::Result<Cli> extract_cli(argparse::ArgMatches& root);

// The same extraction written straight into `out`, so that no record is
// built elsewhere and moved: nothing on success; on an error, `out` may hold
// part of a record and is to be discarded.
std::optional<argparse::ParseError> extract_cli_into(argparse::ArgMatches& root, Cli& out);

// The top-level command matched under `root`.
argparse::Result<Commands> extract_commands(argparse::ArgMatches& root);

// The live subcommand matched under `live`.
argparse::Result<LiveCommands> extract_live_commands(argparse::ArgMatches& live);

}  // namespace vesk::cli

#endif  // VESK_CLI_EXTRACT_H_
