// The `live` group: the 15 subcommands that manage live agents.
//
// The root attaches them to its `live` command; a program that takes the
// command line needs only `build_root_command` (root.h). The subcommands are
// constant data defined with the grammar, in declaration order.

#ifndef VESK_CLI_LIVE_H_
#define VESK_CLI_LIVE_H_

#include "vesk/argparse/command.h"

namespace vesk::cli {

// `live` with its 15 subcommands attached in declaration order. Precondition:
// `live` has no subcommands yet. Changes no setting of `live` itself.
argparse::Command add_live_subcommands(const argparse::Command& live);

}  // namespace vesk::cli

#endif  // VESK_CLI_LIVE_H_
