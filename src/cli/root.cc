#include "cli/root.h"

#include "argparse/command.h"
#include "cli/grammar.h"

namespace vesk::cli {

argparse::Command build_root_command() { return grammar::kRoot; }

bool is_top_level_command(std::string_view name) {
  for (const argparse::Command* command : grammar::kTopLevelCommands) {
    if (command->name() == name) return true;
  }
  return false;
}

}  // namespace vesk::cli
