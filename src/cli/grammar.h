// The `vesk` grammar: the declarations of every command, by family
// (messaging.h, session.h, hooks.h, live_agents.h), and the root, which
// holds the top-level commands in index order, the order of `Commands`.
// Internal to the grammar library.

#ifndef VESK_CLI_GRAMMAR_H_
#define VESK_CLI_GRAMMAR_H_

#include <span>

#include "cli/declaration.h"
#include "cli/hooks.h"
#include "cli/live_agents.h"
#include "cli/messaging.h"
#include "cli/session.h"
#include "vesk/argparse/binding.h"
#include "vesk/argparse/command.h"
#include "vesk/cli/records.h"
#include "vesk/cli/root.h"
#include "vesk/cli/version.h"

namespace vesk::cli {

// clang-format off
constexpr auto declaration(argparse::Of<Cli>) {
  using namespace grammar::words;
  return record<Cli>(
    "Cli", Command(kProgramName)
        .about("Carrier vesk messaging for Claude Code")
        .version(kVersion)
        .arg_required_else_help(),
    subcommand("command", &Cli::command));
}
// clang-format on

}  // namespace vesk::cli

namespace vesk::cli::grammar {

// The finished command of record R.
template <class R>
inline constexpr const argparse::Command& kCommand = argparse::kCommandOf<R>;

// The top-level commands in index order.
inline constexpr std::span<const argparse::Command* const> kTopLevelCommands =
    kCommand<Cli>.subcommands();

}  // namespace vesk::cli::grammar

#endif  // VESK_CLI_GRAMMAR_H_
