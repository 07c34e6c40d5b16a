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

// Hands small argument lists and commands to the check and compares the one fault it returns.
// Lists of arguments go through check_args, which puts them in a command without version, groups
// or subcommands, so that the fault can come only from the arguments; samples that need more of a
// command go to check directly. The closing asserts ask verdict which command and argument are
// blamed. As one fault comes back for a whole tree, a sample that breaks two rules also fixes
// which of them is reported.
constexpr Fault check_args(std::span<const Arg> args) {
  return detail::check_tree(Command("x").args(args)).fault;
}

// Arguments: ids, long and short names, reserved spellings.
constexpr Arg kSameId[] = {Arg::positional("id"), Arg::flag("id").long_name("other")};
// The ids differ; the name derived from the id all meets the one set by hand on every. The list
// serves again below, as the broken child of a tree and as the sample for verdict.
constexpr Arg kSameLong[] = {Arg::flag("all"), Arg::option("every").long_name("all")};
// A derived long name writes the underscores of the id as hyphens: dry_run becomes dry-run, which
// x already asks for.
constexpr Arg kSameDerivedLong[] = {Arg::flag("dry_run"), Arg::option("x").long_name("dry-run")};
constexpr Arg kSameShort[] = {Arg::flag("all").short_name('a'), Arg::option("at").short_name('a')};
// No long_name call is needed to clash, since the id alone yields --help.
constexpr Arg kHelpLong[] = {Arg::flag("help")};
constexpr Arg kHelpShort[] = {Arg::option("host").short_name('h')};
constexpr Arg kVersionLong[] = {Arg::flag("version")};
constexpr Arg kVersionShort[] = {Arg::flag("verbose").short_name('V')};
// A positional has no long name, so one with the id of a builtin is fine.
constexpr Arg kPositionalNamedHelp[] = {Arg::positional("help")};
// A short name is not derived from the id. If it were, any would take -a and clash with all.
constexpr Arg kDistinctShorts[] = {Arg::flag("all").short_name('a'), Arg::flag("any")};

// Only the ids clash here: the positional has no long name and the flag is given another one.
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

// Positionals: a list only last, required before optional; a list option
// (given again) is no positional and may stand anywhere.
constexpr Arg kListOption[] = {Arg::option("names").list(), Arg::positional("rest").list()};
// A list takes all the words that follow, so nothing would be left for tail.
constexpr Arg kListThenPositional[] = {Arg::positional("words").list(), Arg::positional("tail")};
// A positional is optional unless marked required. With a single word given, it would be unclear
// whether a was left out or b forgotten.
constexpr Arg kRequiredAfterOptional[] = {Arg::positional("a"), Arg::positional("b").required()};
// Breaks two rules, as the list is not last and a required positional follows one that may be
// empty. The misplaced list is the fault reported.
constexpr Arg kRequiredAfterList[] = {Arg::positional("a").list(), Arg::positional("b").required()};
// A default makes a optional without any further mark, so b may not be required after it.
constexpr Arg kRequiredAfterDefault[] = {Arg::positional("a").default_value("x"),
                                         Arg::positional("b").required()};
// Options between positionals do not count, and a list may follow them.
constexpr Arg kWellOrdered[] = {Arg::positional("a").required(), Arg::option("o"),
                                Arg::positional("b"), Arg::flag("f"),
                                Arg::positional("rest").list()};

static_assert(check_args(kListOption) == Fault::kNone);
static_assert(check_args(kListThenPositional) == Fault::kListNotLast);
static_assert(check_args(kRequiredAfterOptional) == Fault::kRequiredAfterOptional);
static_assert(check_args(kRequiredAfterList) == Fault::kListNotLast);
static_assert(check_args(kRequiredAfterDefault) == Fault::kRequiredAfterOptional);
static_assert(check_args(kWellOrdered) == Fault::kNone);

// Defaults read as their value type.
constexpr Arg kBadU64[] = {Arg::option("n").type(ValueType::kU64).default_value("-1")};
// One more than the largest 32-bit value, 4294967295, which is accepted as a default below.
constexpr Arg kTooBigU32[] = {Arg::option("n").type(ValueType::kU32).default_value("4294967296")};
// The byte C3 opens a two-byte UTF-8 sequence and the second byte is absent, so this is not valid
// text. An option without a type call holds text.
constexpr Arg kBadText[] = {Arg::option("t").default_value("\xC3")};
constexpr Arg kBadBool[] = {Arg::option("b").type(ValueType::kBool).default_value("yes")};
// Values just inside the rules: a leading plus is read, 4294967295 still fits 32 bits, and C3 A9
// is a whole UTF-8 sequence. FF can never occur in UTF-8, so the last default shows that a path
// need not be valid text.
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
// The alias of one command meets the name of another, so names and aliases are compared as one
// set.
constexpr Command kAliasedAlpha = Command("gamma").alias("alpha");
// The clash is inside one command, which is why the list made from it below needs no sibling.
constexpr Command kSameAliasTwice = Command("delta").alias("d").alias("d");
constexpr Command kAliasIsOwnName = Command("eps").alias("eps");
constexpr Command kHelpCommand = Command("help");
constexpr Command kAliasedHelp = Command("zeta").alias("help");
// Sound as a command by name; its fault lies in its arguments.
constexpr Command kBrokenChild = Command("eta").args(kSameLong);

// Subcommands are listed by pointer. The commands are constants at namespace scope, so their
// addresses may be used in constant expressions.
constexpr const Command* kSiblings[] = {&kAlpha, &kBeta};
constexpr const Command* kSameName[] = {&kAlpha, &kBeta, &kAlphaAgain};
constexpr const Command* kAliasClash[] = {&kAlpha, &kAliasedAlpha};
constexpr const Command* kRepeatedAlias[] = {&kSameAliasTwice};
constexpr const Command* kOwnName[] = {&kAliasIsOwnName};
constexpr const Command* kNamedHelp[] = {&kAlpha, &kHelpCommand};
constexpr const Command* kAliasHelp[] = {&kAliasedHelp};
// The sound child stands first, so the check has to go on past it to find the fault.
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

// What the vocabulary allows but cannot mean.
constexpr Arg kRequiredWithDefault[] = {Arg::option("n").required().default_value("1")};
constexpr Arg kDefaultOnFlag[] = {Arg::flag("f").default_value("true")};
// Counts share the fault of flags: neither takes a value from the command line that a default
// could replace.
constexpr Arg kDefaultOnCount[] = {Arg::count("v").default_value("2")};
constexpr Arg kDefaultOnList[] = {Arg::positional("rest").list().default_value("x")};
constexpr Arg kNoName[] = {Arg::flag("f").long_name("")};
// An empty long name removes the derived one instead of falling back to the id. The short name is
// then enough to reach the flag, whereas kNoName leaves no spelling at all.
constexpr Arg kShortOnly[] = {Arg::flag("f").long_name("").short_name('f')};
constexpr Arg kTypeOnFlag[] = {Arg::flag("f").type(ValueType::kU64)};
constexpr Arg kTypeOnCount[] = {Arg::count("v").type(ValueType::kU32)};
constexpr Arg kShortOnPositional[] = {Arg::positional("p").short_name('p')};
constexpr Arg kListFlag[] = {Arg::flag("f").list()};
constexpr PossibleValue kColors[] = {{"red"}, {"blue"}};
// A fixed set of words is allowed on text only, even where the type could read some of them.
constexpr Arg kValuesOnNumber[] = {Arg::option("n").type(ValueType::kU64).possible_values(kColors)};
constexpr Arg kValuesOnFlag[] = {Arg::flag("f").possible_values(kColors)};
// x is good text, so reading the value is not enough: a default must also be one of the possible
// values.
constexpr Arg kDefaultNotPossible[] = {
    Arg::option("c").possible_values(kColors).default_value("x")};
constexpr Arg kGoodChoice[] = {Arg::option("c").possible_values(kColors).default_value("blue")};
constexpr Arg kEnvOnFlag[] = {Arg::flag("f").env("F")};
constexpr Arg kBareOnPositional[] = {Arg::positional("p").bare_value("x")};
// The bare value stands for a typed one, so it must read as the option's type; many is no number.
constexpr Arg kBadBare[] = {Arg::option("n").type(ValueType::kU32).bare_value("many")};
constexpr Arg kBareNotPossible[] = {Arg::option("c").possible_values(kColors).bare_value("x")};
constexpr Arg kGoodBare[] = {Arg::option("c").possible_values(kColors).bare_value("red")};
constexpr Arg kRequiresNothing[] = {Arg::flag("a").requires_arg("b")};
// The id a does exist here. Naming oneself is reported with the same fault as naming an argument
// that is not declared.
constexpr Arg kConflictsItself[] = {Arg::flag("a").conflicts_with("a")};
constexpr Arg kGoodRelations[] = {Arg::flag("a").requires_arg("b").conflicts_with("c"),
                                  Arg::flag("b"), Arg::flag("c")};
// Long names are declared without their dashes.
constexpr Arg kBadLong[] = {Arg::flag("a").long_name("-a")};
// In --name=value the first equals sign ends the name, so a name that contains one could never be
// matched.
constexpr Arg kEqualsInLong[] = {Arg::flag("a").long_name("a=b")};
// Aliases share one set with long names, the derived ones included, so an alias may not repeat the
// name of another argument.
constexpr Arg kAliasClashesName[] = {Arg::flag("all"), Arg::flag("any").alias("all")};
constexpr Arg kAliasIsHelp[] = {Arg::flag("show").alias("help")};
constexpr Arg kBadShort[] = {Arg::flag("a").short_name('-')};
// The five aliases differ from each other and from the flag's own name, so only their number is at
// fault.
constexpr Arg kTooManyAliases[] = {
    Arg::flag("a").alias("b").alias("c").alias("d").alias("e").alias("f")};
// A signed positional takes -1 as a number without a preceding --, and the flag claims the same
// word.
constexpr Arg kDigitBesideSigned[] = {Arg::flag("one").short_name('1'),
                                      Arg::positional("n").type(ValueType::kI64)};
// The positional holds text, so -1 can only be the flag and nothing is ambiguous.
constexpr Arg kDigitAlone[] = {Arg::flag("one").short_name('1'), Arg::positional("n")};

static_assert(check_args(kRequiredWithDefault) == Fault::kRequiredWithDefault);
static_assert(check_args(kDefaultOnFlag) == Fault::kDefaultOnFlag);
static_assert(check_args(kDefaultOnCount) == Fault::kDefaultOnFlag);
static_assert(check_args(kDefaultOnList) == Fault::kDefaultOnList);
static_assert(check_args(kNoName) == Fault::kNoName);
static_assert(check_args(kShortOnly) == Fault::kNone);
static_assert(check_args(kTypeOnFlag) == Fault::kTypeOnFlag);
static_assert(check_args(kTypeOnCount) == Fault::kTypeOnFlag);
static_assert(check_args(kShortOnPositional) == Fault::kShortNameOnPositional);
static_assert(check_args(kListFlag) == Fault::kListOnFlag);
static_assert(check_args(kValuesOnNumber) == Fault::kPossibleValuesNotText);
static_assert(check_args(kValuesOnFlag) == Fault::kPossibleValuesNotText);
static_assert(check_args(kDefaultNotPossible) == Fault::kBadDefault);
static_assert(check_args(kGoodChoice) == Fault::kNone);
static_assert(check_args(kEnvOnFlag) == Fault::kEnvOnFlag);
static_assert(check_args(kBareOnPositional) == Fault::kBareValueNotOption);
static_assert(check_args(kBadBare) == Fault::kBadBareValue);
static_assert(check_args(kBareNotPossible) == Fault::kBadBareValue);
static_assert(check_args(kGoodBare) == Fault::kNone);
static_assert(check_args(kRequiresNothing) == Fault::kUnknownArgumentNamed);
static_assert(check_args(kConflictsItself) == Fault::kUnknownArgumentNamed);
static_assert(check_args(kGoodRelations) == Fault::kNone);
static_assert(check_args(kBadLong) == Fault::kBadLongName);
static_assert(check_args(kEqualsInLong) == Fault::kBadLongName);
static_assert(check_args(kAliasClashesName) == Fault::kDuplicateLongName);
static_assert(check_args(kAliasIsHelp) == Fault::kReservedName);
static_assert(check_args(kBadShort) == Fault::kBadShortName);
static_assert(check_args(kTooManyAliases) == Fault::kTooManyAliases);
static_assert(check_args(kDigitBesideSigned) == Fault::kAmbiguousNegativeNumber);
static_assert(check_args(kDigitAlone) == Fault::kNone);

// Groups name arguments the command declares; limits hold.
constexpr std::string_view kKnownMembers[] = {"a", "b"};
// a is declared beside it in kTwoFlags and zz is not: one unknown member is enough for the fault.
constexpr std::string_view kUnknownMember[] = {"a", "zz"};
constexpr Arg kTwoFlags[] = {Arg::flag("a"), Arg::flag("b")};
static_assert(
    check(Command("x").group(ArgGroup("g").members(kKnownMembers).exclusive()).args(kTwoFlags)) ==
    Fault::kNone);
static_assert(check(Command("x").group(ArgGroup("g").members(kUnknownMember)).args(kTwoFlags)) ==
              Fault::kUnknownArgumentNamed);
// The groups have no members and distinct names, so nothing but their number can be refused.
static_assert(check(Command("x")
                        .group(ArgGroup("a"))
                        .group(ArgGroup("b"))
                        .group(ArgGroup("c"))
                        .group(ArgGroup("d"))
                        .group(ArgGroup("e"))) == Fault::kTooManyGroups);
// A command may have more aliases than an argument: eight are not tried here, but nine distinct
// ones are refused.
static_assert(check(Command("x")
                        .alias("a")
                        .alias("b")
                        .alias("c")
                        .alias("d")
                        .alias("e")
                        .alias("f")
                        .alias("g")
                        .alias("h")
                        .alias("i")) == Fault::kTooManyAliases);
constexpr Command kDashName = Command("-x");
constexpr const Command* kDashNamed[] = {&kDashName};
// The root's own name is fine; the fault is found in the name of its child.
static_assert(check(Command("x").subcommands(kDashNamed)) == Fault::kBadCommandName);

// The verdict names the command and the argument at fault.
constexpr Command kTool = Command("tool").args(kSameLong);
static_assert(verdict(kTool).command == "tool");
// Of the two arguments that share the name, the later one is blamed: all comes first and keeps it,
// and every then asks for it again.
static_assert(verdict(kTool).argument == "every");
// The text is compared word for word, so rewording the description means changing this line too.
static_assert(describe(verdict(kTool).fault) ==
              "two options, flags or counts share a long name or alias");
// Only a sound command can be shown here, since kWellFormed stops the build on a faulty one. Those
// cases are in declaration_refused.cpp.
static_assert(kWellFormed<kAlpha>);

}  // namespace
}  // namespace vesk::argparse
