// The declarations of the `vesk` commands, one constant per command, defined
// by family: messaging.cpp, session.cpp, hooks.cpp and live.cpp. index.cpp puts the
// top-level ones together in index order under the root. Internal to the
// grammar library.

#ifndef VESK_CLI_GRAMMAR_H_
#define VESK_CLI_GRAMMAR_H_

#include <cstddef>

#include "vesk/argparse/command.h"

namespace vesk::cli::grammar {

// Messaging.
extern const argparse::Command kSetup;
extern const argparse::Command kPoll;
extern const argparse::Command kSend;
extern const argparse::Command kRing;
extern const argparse::Command kList;
extern const argparse::Command kWhoami;
extern const argparse::Command kStop;
extern const argparse::Command kReply;

// Session and maintenance.
extern const argparse::Command kCleanupSession;
extern const argparse::Command kGsdSetup;
extern const argparse::Command kReboot;
extern const argparse::Command kSignoff;
extern const argparse::Command kStash;
extern const argparse::Command kSessionResume;
extern const argparse::Command kPluginSessionStart;
extern const argparse::Command kNewAlarm;
extern const argparse::Command kListWorking;
extern const argparse::Command kDoctor;

// Hook handlers and internal loops.
extern const argparse::Command kHookSubagentStart;
extern const argparse::Command kHookSubagentStop;
extern const argparse::Command kPsycheWrapper;
extern const argparse::Command kSpineWrapper;
extern const argparse::Command kTouchWrapper;
extern const argparse::Command kHookCheck;
extern const argparse::Command kHookIdle;
extern const argparse::Command kHookPrompt;
extern const argparse::Command kEchoCommune;

// Live agents.
extern const argparse::Command kLive;

// The root `vesk` and its top-level commands in index order.
inline constexpr std::size_t kTopLevelCommandCount = 28;
extern const argparse::Command* const kTopLevelCommands[kTopLevelCommandCount];
extern const argparse::Command kRoot;

}  // namespace vesk::cli::grammar

#endif  // VESK_CLI_GRAMMAR_H_
