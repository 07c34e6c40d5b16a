/*
 * Hands out the root command by reference, without a copy, and looks up top-level names by a
 * linear scan of the command table.
 */
#include "vesk/cli/root.h"

#include "cli/grammar.h"
#include "vesk/argparse/check.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/name.h"

namespace vesk::cli {

const argparse::Command& build_root_command() { return grammar::kCommand<Cli>; }

bool is_top_level_command(std::string_view name) {
  for (const argparse::Command* command : grammar::kTopLevelCommands) {
    if (argparse::same_name(command->name(), name)) return true;
  }
  return false;
}

}  // namespace vesk::cli
