// What can mend a refused line, decided once, when the matcher refuses it:
// a subcommand or an option named like the word, the subcommand one level
// down that has it, or a way to pass it as a value. A tip that could not
// work is never given. Internal to the engine.

#ifndef VESK_ARGPARSE_REFUSING_TIP_H_
#define VESK_ARGPARSE_REFUSING_TIP_H_

#include <span>
#include <string_view>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/error.h"

namespace vesk::argparse {

// For a word that no argument of the last of `path` (the root first) takes.
Tip unknown_argument_tip(std::span<const Command* const> path, const detail::RefusalFacts& facts);

// For a word that names no subcommand of `cmd`.
Tip invalid_subcommand_tip(const Command& cmd, const detail::RefusalFacts& facts);

// For a word that is not a value of `arg`: a possible value like it.
Tip invalid_value_tip(const Arg& arg, std::string_view word);

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_REFUSING_TIP_H_
