#include "cli/root.h"

#include "argparse/command.h"
#include "cli/grammar.h"

namespace vesk::cli {

namespace {

using argparse::ArgGroup;
using argparse::Command;

// The index of the top-level commands, in declaration order.
constinit const Command* const kTopLevelCommands[] = {
    &grammar::kSetup,               // 1
    &grammar::kPoll,                // 2
    &grammar::kSend,                // 3
    &grammar::kRing,                // 4
    &grammar::kList,                // 5
    &grammar::kWhoami,              // 6
    &grammar::kStop,                // 7
    &grammar::kCleanupSession,      // 8
    &grammar::kGsdSetup,            // 9
    &grammar::kReboot,              // 10
    &grammar::kSignoff,             // 11
    &grammar::kStash,               // 12
    &grammar::kReply,               // 13
    &grammar::kSessionResume,       // 14
    &grammar::kPluginSessionStart,  // 15
    &grammar::kLive,                // 16
    &grammar::kNewAlarm,            // 17
    &grammar::kHookSubagentStart,   // 18
    &grammar::kHookSubagentStop,    // 19
    &grammar::kListWorking,         // 20
    &grammar::kPsycheWrapper,       // 21
    &grammar::kSpineWrapper,        // 22
    &grammar::kTouchWrapper,        // 23
    &grammar::kHookCheck,           // 24
    &grammar::kHookIdle,            // 25
    &grammar::kHookPrompt,          // 26
    &grammar::kDoctor,              // 27
    &grammar::kEchoCommune,         // 28
};

constinit const Command kRoot = Command(kProgramName)
                                    .group(ArgGroup("Cli"))
                                    .subcommands(kTopLevelCommands)
                                    .about("Carrier vesk messaging for Claude Code")
                                    .version(kVersion)
                                    .arg_required_else_help();

}  // namespace

Command build_root_command() { return kRoot; }

bool is_top_level_command(std::string_view name) {
  for (const Command* command : kTopLevelCommands) {
    if (command->name() == name) return true;
  }
  return false;
}

}  // namespace vesk::cli
