// The index of the top-level commands and the root declaration that holds
// them.
//
// These constants live in a unit of their own, apart from
// build_root_command (root.cpp): where the initialiser is in view, the
// compiler rebuilds the root field by field into zeroed storage on every
// call (a `rep stos` with a slow start); from here it is a plain copy of a
// few hundred bytes of constant data.

#include "cli/grammar.h"
#include "vesk/argparse/command.h"
#include "vesk/cli/root.h"

namespace vesk::cli::grammar {

using argparse::ArgGroup;
using argparse::Command;

constinit const Command* const kTopLevelCommands[kTopLevelCommandCount] = {
    &kSetup,               // 1
    &kPoll,                // 2
    &kSend,                // 3
    &kRing,                // 4
    &kList,                // 5
    &kWhoami,              // 6
    &kStop,                // 7
    &kCleanupSession,      // 8
    &kGsdSetup,            // 9
    &kReboot,              // 10
    &kSignoff,             // 11
    &kStash,               // 12
    &kReply,               // 13
    &kSessionResume,       // 14
    &kPluginSessionStart,  // 15
    &kLive,                // 16
    &kNewAlarm,            // 17
    &kHookSubagentStart,   // 18
    &kHookSubagentStop,    // 19
    &kListWorking,         // 20
    &kPsycheWrapper,       // 21
    &kSpineWrapper,        // 22
    &kTouchWrapper,        // 23
    &kHookCheck,           // 24
    &kHookIdle,            // 25
    &kHookPrompt,          // 26
    &kDoctor,              // 27
    &kEchoCommune,         // 28
};

constinit const Command kRoot = Command(kProgramName)
                                    .group(ArgGroup("Cli"))
                                    .subcommands(kTopLevelCommands)
                                    .about("Carrier vesk messaging for Claude Code")
                                    .version(kVersion)
                                    .arg_required_else_help();

}  // namespace vesk::cli::grammar
