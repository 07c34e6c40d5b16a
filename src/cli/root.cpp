#include "vesk/cli/root.h"

#include "cli/grammar.h"
#include "vesk/argparse/check.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/name.h"

namespace vesk::cli {

namespace {

using argparse::ArgGroup;
using argparse::Command;

// The root, which holds the top-level commands in index order.
constexpr Command kRoot =
    Command(kProgramName)
        .group(ArgGroup("Cli"))
        .subcommands(grammar::kTopLevelCommands, grammar::kTopLevelTable.lookup())
        .about("Carrier vesk messaging for Claude Code")
        .version(kVersion)
        .arg_required_else_help();

// Every command below the root was checked when it was declared; this adds
// what only the whole tree shows: the names of the top-level commands.
static_assert(argparse::check(kRoot) == argparse::Fault::kNone);

}  // namespace

const argparse::Command& build_root_command() { return kRoot; }

bool is_top_level_command(std::string_view name) {
  for (const argparse::Command* command : grammar::kTopLevelCommands) {
    if (argparse::same_name(command->name(), name)) return true;
  }
  return false;
}

}  // namespace vesk::cli
