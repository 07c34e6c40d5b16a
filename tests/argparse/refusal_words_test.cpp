// The word each refusal quotes, in every form the word can take: a value
// after `=` of a long or a short name, attached to a short name, or a word
// of its own; on a grammar of the test's own whose names hold `-`, `&` and
// `:`. With the word: the message, the tip, and the valid values that the
// context lists (the subcommands, for a word that names none).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/check.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/error.h"
#include "vesk/argparse/matcher.h"
#include "vesk/argparse/output.h"

namespace vesk::argparse {
namespace {

constexpr PossibleValue kModes[] = {{"fast"}, {"slow"}};
constexpr Arg kToolArgs[] = {
    Arg::flag("all").short_name('a'),
    Arg::option("num").short_name('n').type(ValueType::kU32),
    Arg::option("text").short_name('t'),
    Arg::option("mode").short_name('m').possible_values(kModes),
    Arg::flag("both").long_name("x&y"),
    Arg::option("pair").long_name("key:value"),
};
constexpr Command kBuild = Command("build").about("Builds");
constexpr Command kColon = Command("a:b").about("Has a colon");
constexpr Command kAmpersand = Command("x&y").about("Has an ampersand");
constexpr Command kSecret = Command("secret").hidden();
constexpr const Command* kToolSubs[] = {&kBuild, &kColon, &kAmpersand, &kSecret};
constexpr Command kTool = Command("my-tool").version("1.0").args(kToolArgs).subcommands(kToolSubs);
static_assert(check(kTool) == Fault::kNone);

const std::string kNum = "'--num <NUM>': expected an unsigned 32-bit integer (0 to 4294967295)";
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(RefusalWords, EachFormOfEachRefusal) {
  struct Case {
    std::vector<std::string> words;  // after the program's name
    ErrorKind kind;
    std::string quoted;  // the word the context names
    std::string message;
    std::string tip = {};
  };
  const Case cases[] = {
      // A flag given a value: the value alone, after the first `=`.
      {{"--all=v"},
       ErrorKind::kFlagGivenValue,
       "v",
       "unexpected value 'v' for '--all' found; the flag takes no value"},
      {{"-a=v"},
       ErrorKind::kFlagGivenValue,
       "v",
       "unexpected value 'v' for '--all' found; the flag takes no value"},
      {{"--all==v"},
       ErrorKind::kFlagGivenValue,
       "=v",
       "unexpected value '=v' for '--all' found; the flag takes no value"},
      {{"-a==v"},
       ErrorKind::kFlagGivenValue,
       "=v",
       "unexpected value '=v' for '--all' found; the flag takes no value"},
      {{"-a="},
       ErrorKind::kFlagGivenValue,
       "",
       "unexpected value '' for '--all' found; the flag takes no value"},
      {{"--x&y=v"},
       ErrorKind::kFlagGivenValue,
       "v",
       "unexpected value 'v' for '--x&y' found; the flag takes no value"},
      {{"--help=v"},
       ErrorKind::kFlagGivenValue,
       "v",
       "unexpected value 'v' for '--help' found; the flag takes no value"},
      {{"--version=v"},
       ErrorKind::kFlagGivenValue,
       "v",
       "unexpected value 'v' for '--version' found; the flag takes no value"},
      // After a flag's letter, a letter is another flag; a word of its own
      // is a word of the command.
      {{"-av"}, ErrorKind::kUnknownArgument, "-v", "unexpected argument '-v' found"},
      {{"--all", "v"}, ErrorKind::kInvalidSubcommand, "v", "unrecognized subcommand 'v'"},

      // A value that does not read as its type: the value alone.
      {{"--num=x"}, ErrorKind::kInvalidValue, "x", "invalid value 'x' for " + kNum},
      {{"-n=x"}, ErrorKind::kInvalidValue, "x", "invalid value 'x' for " + kNum},
      {{"-nx"}, ErrorKind::kInvalidValue, "x", "invalid value 'x' for " + kNum},
      {{"--num", "x"}, ErrorKind::kInvalidValue, "x", "invalid value 'x' for " + kNum},
      {{"-n", "x"}, ErrorKind::kInvalidValue, "x", "invalid value 'x' for " + kNum},
      {{"-anx"}, ErrorKind::kInvalidValue, "x", "invalid value 'x' for " + kNum},
      {{"-an=x"}, ErrorKind::kInvalidValue, "x", "invalid value 'x' for " + kNum},
      {{"--num==1"}, ErrorKind::kInvalidValue, "=1", "invalid value '=1' for " + kNum},
      {{"-n==1"}, ErrorKind::kInvalidValue, "=1", "invalid value '=1' for " + kNum},
      {{"-n="}, ErrorKind::kInvalidValue, "", "invalid value '' for " + kNum},
      {{"--num", "-1"}, ErrorKind::kInvalidValue, "-1", "invalid value '-1' for " + kNum},
      {{"--num=\x1f"}, ErrorKind::kInvalidValue, "\x1f", "invalid value '\\u{1f}' for " + kNum},
      {{"-mfsat"},
       ErrorKind::kInvalidValue,
       "fsat",
       "invalid value 'fsat' for '--mode <MODE>': expected one of 'fast' or 'slow'",
       "a similar value exists: 'fast'"},
      {{"--mode=fsat"},
       ErrorKind::kInvalidValue,
       "fsat",
       "invalid value 'fsat' for '--mode <MODE>': expected one of 'fast' or 'slow'",
       "a similar value exists: 'fast'"},

      // Text that is not UTF-8: the value alone.
      {{"--text=\xFF"},
       ErrorKind::kInvalidUtf8,
       kReplacement,
       "invalid UTF-8 was detected in '" + kReplacement + "' for '--text <TEXT>'"},
      {{"-t=\xFF"},
       ErrorKind::kInvalidUtf8,
       kReplacement,
       "invalid UTF-8 was detected in '" + kReplacement + "' for '--text <TEXT>'"},
      {{"-t\xFF"},
       ErrorKind::kInvalidUtf8,
       kReplacement,
       "invalid UTF-8 was detected in '" + kReplacement + "' for '--text <TEXT>'"},
      {{"--text", "\xFF"},
       ErrorKind::kInvalidUtf8,
       kReplacement,
       "invalid UTF-8 was detected in '" + kReplacement + "' for '--text <TEXT>'"},
      {{"--key:value=\xFF"},
       ErrorKind::kInvalidUtf8,
       kReplacement,
       "invalid UTF-8 was detected in '" + kReplacement + "' for '--key:value <PAIR>'"},
      // ...and in a name, the whole word.
      {{"--te\xFF=x"},
       ErrorKind::kInvalidUtf8,
       "--te" + kReplacement + "=x",
       "invalid UTF-8 was detected in '--te" + kReplacement + "=x'"},
      {{"-a\xFF"},
       ErrorKind::kInvalidUtf8,
       "-a" + kReplacement,
       "invalid UTF-8 was detected in '-a" + kReplacement + "'"},

      // A word that names no argument: the whole word, or the unknown
      // letter of a cluster whose letters before it are flags.
      {{"--bogus=v"},
       ErrorKind::kUnknownArgument,
       "--bogus=v",
       "unexpected argument '--bogus=v' found"},
      {{"--bogus", "v"},
       ErrorKind::kUnknownArgument,
       "--bogus",
       "unexpected argument '--bogus' found"},
      {{"-z=v"}, ErrorKind::kUnknownArgument, "-z=v", "unexpected argument '-z=v' found"},
      {{"-zv"}, ErrorKind::kUnknownArgument, "-zv", "unexpected argument '-zv' found"},
      {{"-az"}, ErrorKind::kUnknownArgument, "-z", "unexpected argument '-z' found"},
      {{"-az=v"}, ErrorKind::kUnknownArgument, "-z", "unexpected argument '-z' found"},
      {{"--al=v"},
       ErrorKind::kUnknownArgument,
       "--al=v",
       "unexpected argument '--al=v' found",
       "a similar argument exists: '--all'"},
      {{"--key:valu=x"},
       ErrorKind::kUnknownArgument,
       "--key:valu=x",
       "unexpected argument '--key:valu=x' found",
       "a similar argument exists: '--key:value'"},
      {{"-A"},
       ErrorKind::kUnknownArgument,
       "-A",
       "unexpected argument '-A' found",
       "a similar argument exists: '-a'"},

      // A word that names no subcommand.
      {{"buidl"},
       ErrorKind::kInvalidSubcommand,
       "buidl",
       "unrecognized subcommand 'buidl'",
       "a similar subcommand exists: 'build'"},
      {{"a:c"},
       ErrorKind::kInvalidSubcommand,
       "a:c",
       "unrecognized subcommand 'a:c'",
       "a similar subcommand exists: 'a:b'"},

      // Words given to `help` name commands: no option is offered for them.
      {{"help", "build", "--al"},
       ErrorKind::kUnknownArgument,
       "--al",
       "unexpected argument '--al' found"},
      {{"help", "build", "-A"},
       ErrorKind::kUnknownArgument,
       "-A",
       "unexpected argument '-A' found"},
      {{"help", "buidl"},
       ErrorKind::kInvalidSubcommand,
       "buidl",
       "unrecognized subcommand 'buidl'",
       "a similar subcommand exists: 'build'"},

      // No word: the argument alone is named.
      {{"--num"},
       ErrorKind::kNoValueGiven,
       "",
       "a value is required for '--num <NUM>' but none was supplied"},
      {{"-a", "--all"},
       ErrorKind::kArgumentGivenTwice,
       "",
       "the argument '--all' cannot be used more than once"},
  };
  // Only a word that names no subcommand has the subcommands as the valid
  // values, the hidden one left out.
  const std::vector<std::string> subcommands = {"build", "a:b", "x&y", "help"};
  for (const Case& c : cases) {
    std::vector<std::string> line = {"my-tool"};
    line.insert(line.end(), c.words.begin(), c.words.end());
    SCOPED_TRACE(::testing::PrintToString(line));
    const auto result = match(kTool, std::span<const std::string>(line));
    ASSERT_FALSE(result.has_value());
    const ParseError& error = result.error();
    const ErrorContext context = error_context(error);
    EXPECT_EQ(error.kind(), c.kind) << debug_string(error);
    EXPECT_EQ(context.invalid_value, c.quoted);
    EXPECT_EQ(error_message(error), c.message);
    EXPECT_EQ(context.tip, c.tip);
    EXPECT_EQ(context.valid_values,
              c.kind == ErrorKind::kInvalidSubcommand ? subcommands : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace vesk::argparse
