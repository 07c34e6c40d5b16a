// The `live` group: the 15 subcommands that manage live agents.
//
// The root attaches them to its `live` command; a program that takes the
// command line needs only `build_root_command` (root.h). The subcommands are
// constant data defined with the grammar, in declaration order.

#ifndef VESK_CLI_LIVE_H_
#define VESK_CLI_LIVE_H_

#include <span>

#include "vesk/argparse/command.h"

namespace vesk::cli {

namespace grammar {
// The live subcommands in declaration order (defined in live.cpp).
extern const argparse::Command* const kLiveSubcommands[15];
}  // namespace grammar

// `live` with its 15 subcommands attached in declaration order. Precondition:
// `live` has no subcommands yet. Changes no setting of `live` itself.
constexpr argparse::Command add_live_subcommands(const argparse::Command& live) {
  return live.subcommands(grammar::kLiveSubcommands);
}

}  // namespace vesk::cli

#endif  // VESK_CLI_LIVE_H_
