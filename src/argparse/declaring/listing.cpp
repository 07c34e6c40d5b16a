/*
 * Gathers the subcommands, positionals and options that a command shows, as pointers to the
 * declarations themselves, so the lists stay valid only as long as those declarations do.
 */
#include "argparse/declaring/listing.h"

#include "argparse/declaring/builtins.h"

namespace vesk::argparse {

std::vector<const Command*> listed_subcommands(const Command& cmd) {
  std::vector<const Command*> list;
  list.reserve(cmd.subcommands().size() + 1);
  visit_listed_subcommands(cmd, [&](const Command& sub) { list.push_back(&sub); });
  return list;
}

std::vector<const Arg*> listed_positionals(const Command& cmd) {
  std::vector<const Arg*> list;
  for (const Arg& arg : cmd.args()) {
    if (arg.is_positional() && !arg.is_hidden()) list.push_back(&arg);
  }
  return list;
}

std::vector<const Arg*> listed_options(const Command& cmd) {
  std::vector<const Arg*> list;
  for (const Arg& arg : cmd.args()) {
    if (!arg.is_positional() && !arg.is_hidden()) list.push_back(&arg);
  }
  list.push_back(&builtins::kHelpFlag);
  if (!cmd.version().empty()) list.push_back(&builtins::kVersionFlag);
  return list;
}

// Compared by address, not by name: a program's own subcommand called `help` is not taken for the
// built-in one.
bool is_help_subcommand(const Command& cmd) { return &cmd == &builtins::kHelpSubcommand; }

}  // namespace vesk::argparse
