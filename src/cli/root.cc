#include "cli/root.h"

#include "argparse/command.h"
#include "cli/grammar.h"

namespace vesk::cli {

argparse::Command build_root_command() { return grammar::kRoot; }

bool is_top_level_command(std::string_view name) {
  // Length and first letter first: they tell most names apart without a
  // comparison of the whole text.
  for (const argparse::Command* command : grammar::kTopLevelCommands) {
    const std::string_view candidate = command->name();
    if (candidate.size() == name.size() && !name.empty() && candidate.front() == name.front() &&
        candidate == name) {
      return true;
    }
  }
  return false;
}

}  // namespace vesk::cli
