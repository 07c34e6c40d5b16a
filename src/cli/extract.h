// Turning a match result into the typed records, by the binding of each
// record to its declaration (vesk/argparse/binding.h).
//
// Each extraction reads values out of the match result it is given and
// returns a fresh record or a parse error. The errors carry a kind and a
// message only:
// - no subcommand where one is to be built: missing subcommand,
//   "a subcommand is required but one was not provided";
// - a matched subcommand that is none of the variant's own commands:
//   invalid subcommand, "the subcommand '{name}' wasn't recognized".
// Internal to the grammar library: parse_command_line runs the binding's
// parse, which extracts the same way.

#ifndef VESK_CLI_EXTRACT_H_
#define VESK_CLI_EXTRACT_H_

#include "vesk/argparse/matches.h"
#include "vesk/argparse/result.h"
#include "vesk/cli/records.h"

namespace vesk::cli {

// The `Cli` of the root's match result, whose command is absent when the
// root matched no top-level command.
argparse::Result<Cli> extract_cli(const argparse::ArgMatches& root);

// The top-level command matched under `root`.
argparse::Result<Commands> extract_commands(const argparse::ArgMatches& root);

// The live subcommand matched under `live`.
argparse::Result<LiveCommands> extract_live_commands(const argparse::ArgMatches& live);

}  // namespace vesk::cli

#endif  // VESK_CLI_EXTRACT_H_
