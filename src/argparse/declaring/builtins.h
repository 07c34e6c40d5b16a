// The arguments and the subcommand that every command gets from the engine:
// `-h`/`--help` everywhere, `-V`/`--version` where a version is declared, and
// `help` on commands with subcommands. Internal to the engine.

#ifndef VESK_ARGPARSE_DECLARING_BUILTINS_H_
#define VESK_ARGPARSE_DECLARING_BUILTINS_H_

#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"

namespace vesk::argparse::builtins {

inline constexpr Arg kHelpFlag =
    Arg::flag(reserved::kHelp).short_name(reserved::kHelpShort).help("Print help");
inline constexpr Arg kVersionFlag =
    Arg::flag(reserved::kVersion).short_name(reserved::kVersionShort).help("Print version");

inline constexpr Arg kHelpSubcommandArgs[] = {
    Arg::positional("command").list().help("The subcommand whose help to print"),
};
inline constexpr Command kHelpSubcommand =
    Command(reserved::kHelp)
        .about("Print this message or the help of the given subcommand(s)")
        .args(kHelpSubcommandArgs);

}  // namespace vesk::argparse::builtins

#endif  // VESK_ARGPARSE_DECLARING_BUILTINS_H_
