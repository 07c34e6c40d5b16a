// The root of the `vesk` grammar, its name and its version. Stable.
//
// `build_root_command` yields the whole command tree: the root `vesk` with
// its top-level commands in the order of `Commands`, `live` with its
// subcommands in the order of `LiveCommands` (records.h). The tree is
// constant data with static storage: handing it out allocates and copies
// nothing, nothing in it can change, and everything that points into it
// (a match result, a parse error) may live as long as the program.

#ifndef VESK_CLI_ROOT_H_
#define VESK_CLI_ROOT_H_

#include "vesk/argparse/detail/cxx20.h"

#include <string_view>

#include "vesk/argparse/command.h"
#include "vesk/cli/version.h"

namespace vesk::cli {

// kVersion, in version.h, is generated from the version of the CMake project.
inline constexpr std::string_view kProgramName = "vesk";

const argparse::Command& build_root_command();

// True exactly for the names of the top-level commands, one per alternative
// of `Commands` (not for the aliases `deliver` and `ask`, nor for the
// parser's `help`).
bool is_top_level_command(std::string_view name);

}  // namespace vesk::cli

#endif  // VESK_CLI_ROOT_H_
