// The compile-time check of command declarations: a small malformed sample
// for every fault it names, and well-formed samples near each rule's edge.
// Everything here is decided by static_assert: the file compiles only while
// the check gives each sample its fault.

#include "vesk/argparse/check.h"

#include <span>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {
namespace {

constexpr Fault check_args(std::span<const Arg> args) {
  return check_detail::check_tree(Command("x").args(args));
}

// Arguments: ids, long and short names, reserved spellings.
constexpr Arg kSameId[] = {Arg::positional("id"), Arg::flag("id").long_name("other")};
constexpr Arg kSameLong[] = {Arg::flag("all"), Arg::option("every").long_name("all")};
constexpr Arg kSameDerivedLong[] = {Arg::flag("dry_run"), Arg::option("x").long_name("dry-run")};
constexpr Arg kSameShort[] = {Arg::flag("all").short_name('a'), Arg::option("at").short_name('a')};
constexpr Arg kHelpLong[] = {Arg::flag("help")};
constexpr Arg kHelpShort[] = {Arg::option("host").short_name('h')};
constexpr Arg kVersionLong[] = {Arg::flag("version")};
constexpr Arg kVersionShort[] = {Arg::flag("verbose").short_name('V')};
// A positional has no long name, so one with the id of a builtin is fine.
constexpr Arg kPositionalNamedHelp[] = {Arg::positional("help")};
constexpr Arg kDistinctShorts[] = {Arg::flag("all").short_name('a'), Arg::flag("any")};

static_assert(check_args(kSameId) == Fault::kDuplicateId);
static_assert(check_args(kSameLong) == Fault::kDuplicateLongName);
static_assert(check_args(kSameDerivedLong) == Fault::kDuplicateLongName);
static_assert(check_args(kSameShort) == Fault::kDuplicateShortName);
static_assert(check_args(kHelpLong) == Fault::kReservedName);
static_assert(check_args(kHelpShort) == Fault::kReservedName);
static_assert(check_args(kPositionalNamedHelp) == Fault::kNone);
static_assert(check_args(kDistinctShorts) == Fault::kNone);
// -V and --version are taken only where a version is declared.
static_assert(check_args(kVersionLong) == Fault::kNone);
static_assert(check_args(kVersionShort) == Fault::kNone);
static_assert(check(Command("x").version("1").args(kVersionLong)) == Fault::kReservedName);
static_assert(check(Command("x").version("1").args(kVersionShort)) == Fault::kReservedName);

// Positionals: a list only last and only positional, required before optional.
constexpr Arg kListOption[] = {Arg::option("names").list()};
constexpr Arg kListThenPositional[] = {Arg::positional("words").list(), Arg::positional("tail")};
constexpr Arg kRequiredAfterOptional[] = {Arg::positional("a"), Arg::positional("b").required()};
constexpr Arg kRequiredAfterList[] = {Arg::positional("a").list(), Arg::positional("b").required()};
constexpr Arg kRequiredAfterDefault[] = {Arg::positional("a").default_value("x"),
                                         Arg::positional("b").required()};
// Options between positionals do not count, and a list may follow them.
constexpr Arg kWellOrdered[] = {Arg::positional("a").required(), Arg::option("o"),
                                Arg::positional("b"), Arg::flag("f"),
                                Arg::positional("rest").list()};

static_assert(check_args(kListOption) == Fault::kListNotPositional);
static_assert(check_args(kListThenPositional) == Fault::kListNotLast);
static_assert(check_args(kRequiredAfterOptional) == Fault::kRequiredAfterOptional);
static_assert(check_args(kRequiredAfterList) == Fault::kListNotLast);
static_assert(check_args(kRequiredAfterDefault) == Fault::kRequiredAfterOptional);
static_assert(check_args(kWellOrdered) == Fault::kNone);

// Defaults read as their value type.
constexpr Arg kBadU64[] = {Arg::option("n").type(ValueType::kU64).default_value("-1")};
constexpr Arg kTooBigU32[] = {Arg::option("n").type(ValueType::kU32).default_value("4294967296")};
constexpr Arg kBadText[] = {Arg::option("t").default_value("\xC3")};
constexpr Arg kBadBool[] = {Arg::option("b").type(ValueType::kBool).default_value("yes")};
constexpr Arg kGoodDefaults[] = {
    Arg::option("n").type(ValueType::kU64).default_value("+500"),
    Arg::option("m").type(ValueType::kU32).default_value("4294967295"),
    Arg::option("t").default_value("caf\xC3\xA9"),
    Arg::option("p").type(ValueType::kPath).default_value("\xFF"),
};

static_assert(check_args(kBadU64) == Fault::kBadDefault);
static_assert(check_args(kTooBigU32) == Fault::kBadDefault);
static_assert(check_args(kBadText) == Fault::kBadDefault);
static_assert(check_args(kBadBool) == Fault::kBadDefault);
static_assert(check_args(kGoodDefaults) == Fault::kNone);

// Subcommands: names and aliases unique among siblings, none `help`.
constexpr Command kAlpha = Command("alpha").alias("a");
constexpr Command kBeta = Command("beta");
constexpr Command kAlphaAgain = Command("alpha");
constexpr Command kAliasedAlpha = Command("gamma").alias("alpha");
constexpr Command kSameAliasTwice = Command("delta").alias("d").alias("d");
constexpr Command kAliasIsOwnName = Command("eps").alias("eps");
constexpr Command kHelpCommand = Command("help");
constexpr Command kAliasedHelp = Command("zeta").alias("help");
constexpr Command kBrokenChild = Command("eta").args(kSameLong);

constexpr const Command* kSiblings[] = {&kAlpha, &kBeta};
constexpr const Command* kSameName[] = {&kAlpha, &kBeta, &kAlphaAgain};
constexpr const Command* kAliasClash[] = {&kAlpha, &kAliasedAlpha};
constexpr const Command* kRepeatedAlias[] = {&kSameAliasTwice};
constexpr const Command* kOwnName[] = {&kAliasIsOwnName};
constexpr const Command* kNamedHelp[] = {&kAlpha, &kHelpCommand};
constexpr const Command* kAliasHelp[] = {&kAliasedHelp};
constexpr const Command* kDeepFault[] = {&kAlpha, &kBrokenChild};

static_assert(check(Command("x").subcommands(kSiblings)) == Fault::kNone);
static_assert(check(Command("x").subcommands(kSameName)) == Fault::kDuplicateCommandName);
static_assert(check(Command("x").subcommands(kAliasClash)) == Fault::kDuplicateCommandName);
static_assert(check(Command("x").subcommands(kRepeatedAlias)) == Fault::kDuplicateCommandName);
static_assert(check(Command("x").subcommands(kOwnName)) == Fault::kDuplicateCommandName);
static_assert(check(Command("x").subcommands(kNamedHelp)) == Fault::kCommandShadowsHelp);
static_assert(check(Command("x").subcommands(kAliasHelp)) == Fault::kCommandShadowsHelp);
// A fault anywhere below is a fault of the tree.
static_assert(check(Command("x").subcommands(kDeepFault)) == Fault::kDuplicateLongName);

}  // namespace
}  // namespace vesk::argparse
