// The `vesk` grammar: the declarations of every command, by family
// (messaging.h, session.h, hooks.h, live_agents.h), and the top-level
// commands in index order, which is the order of `Commands`; the root that
// holds them is in root.cpp.
// Internal to the grammar library.

#ifndef VESK_CLI_GRAMMAR_H_
#define VESK_CLI_GRAMMAR_H_

#include "cli/declaration.h"
#include "cli/hooks.h"
#include "cli/live_agents.h"
#include "cli/messaging.h"
#include "cli/session.h"
#include "vesk/argparse/command.h"
#include "vesk/cli/records.h"

namespace vesk::cli::grammar {

// The top-level commands in index order, and the table they are looked up in.
inline constexpr const auto& kTopLevelCommands = kCommandsOf<Commands>;
inline constexpr auto kTopLevelTable =
    argparse::subcommand_table<argparse::subcommand_table_slots(kTopLevelCommands)>(
        kTopLevelCommands);

}  // namespace vesk::cli::grammar

#endif  // VESK_CLI_GRAMMAR_H_
