// What help lists for a command, in declaration order.
//
// Subcommands: the visible ones, then the engine's `help` on a command that
// has subcommands. Options: the command's options, flags and counts, then
// `-h/--help` and, where the command declares a version, `-V/--version`.
// Hidden commands, hidden arguments and hidden aliases are never listed. Help, suggestions and the
// generated shell completions and manual page all take their names from here, so whatever is
// offered anywhere is what help shows.

#ifndef VESK_ARGPARSE_DECLARING_LISTING_H_
#define VESK_ARGPARSE_DECLARING_LISTING_H_

#include <vector>

#include "argparse/declaring/builtins.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"

namespace vesk::argparse {

// Calls `visit` with each listed subcommand of `cmd`, in order, without
// gathering them first.
template <class Visit>
void visit_listed_subcommands(const Command& cmd, Visit&& visit) {
  if (cmd.subcommands().empty()) return;
  for (const Command* sub : cmd.subcommands()) {
    if (!sub->is_hidden()) visit(*sub);
  }
  visit(builtins::kHelpSubcommand);
}

std::vector<const Command*> listed_subcommands(const Command& cmd);

// The command's positional arguments, but hidden ones.
std::vector<const Arg*> listed_positionals(const Command& cmd);

std::vector<const Arg*> listed_options(const Command& cmd);

// True for the engine's own `help` subcommand, which carries no arguments of
// its own but the names of the subcommands whose help to print.
bool is_help_subcommand(const Command& cmd);

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_DECLARING_LISTING_H_
