/*
 * Attaches the table of live subcommands to a given command.
 */
#include "vesk/cli/live.h"

#include "cli/live.h"

namespace vesk::cli {

// The argument is const and stays as it was; the caller has to use the returned command.
argparse::Command add_live_subcommands(const argparse::Command& live) {
  return live.subcommands(grammar::kLiveSubcommands);
}

}  // namespace vesk::cli
