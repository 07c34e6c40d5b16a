// A command tree whose names hold the characters that shells treat apart:
// the program's `-`, a `:` (a word break of bash, the separator of zsh's
// `name:description`) and an `&` (a word break of bash, a control operator
// of every shell) in subcommands, long names and possible values. The
// completion tests run the engine on it, and the generated shims with
// my-tool (odd_names_tool.cpp) answering them.

#ifndef VESK_TESTS_COMPLETION_ODD_NAMES_TREE_H_
#define VESK_TESTS_COMPLETION_ODD_NAMES_TREE_H_

#include "vesk/argparse/arg.h"
#include "vesk/argparse/check.h"
#include "vesk/argparse/command.h"

namespace vesk::testing::odd_names {

using argparse::Arg;
using argparse::Command;
using argparse::PossibleValue;

inline constexpr PossibleValue kPairs[] = {{"k:v", "A key and its value"}, {"p&q", "Both of two"}};
inline constexpr Arg kToolArgs[] = {
    Arg::option("pair")
        .long_name("key:value")
        .possible_values(kPairs)
        .help("Sets a pair. Then more"),
    Arg::flag("both").long_name("x&y").help("Takes both"),
};
inline constexpr Command kAmpersand = Command("x&y").about("Has an ampersand");
// A subcommand and file names at once: bash quotes all that it inserts.
inline constexpr Arg kColonArgs[] = {Arg::positional("file").type(argparse::ValueType::kPath)};
inline constexpr const Command* kColonSubs[] = {&kAmpersand};
inline constexpr Command kColon =
    Command("a:b").about("Has a colon").args(kColonArgs).subcommands(kColonSubs);
inline constexpr const Command* kToolSubs[] = {&kColon, &kAmpersand};
inline constexpr Command kTool =
    Command("my-tool").version("1.0").args(kToolArgs).subcommands(kToolSubs);
static_assert(argparse::check(kTool) == argparse::Fault::kNone);

}  // namespace vesk::testing::odd_names

#endif  // VESK_TESTS_COMPLETION_ODD_NAMES_TREE_H_
