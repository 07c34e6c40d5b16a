// The root declaration, which holds the top-level commands in index order.
//
// It lives in a unit of its own, apart from build_root_command (root.cpp):
// where the initialiser is in view, the compiler rebuilds the root field by
// field into zeroed storage on every call (a `rep stos` with a slow start);
// from here it is a plain copy of a few hundred bytes of constant data.

#include "cli/grammar.h"
#include "vesk/argparse/check.h"
#include "vesk/argparse/command.h"
#include "vesk/cli/root.h"

namespace vesk::cli::grammar {

using argparse::ArgGroup;
using argparse::Command;

constexpr Command kRoot = Command(kProgramName)
                              .group(ArgGroup("Cli"))
                              .subcommands(kTopLevelCommands, kTopLevelTable.lookup())
                              .about("Carrier vesk messaging for Claude Code")
                              .version(kVersion)
                              .arg_required_else_help();

// Every command below the root was checked when it was declared; this adds
// what only the whole tree shows: the names of the top-level commands.
static_assert(argparse::check(kRoot) == argparse::Fault::kNone);

}  // namespace vesk::cli::grammar
