// The error value itself: its kind's name, copies and moves that keep their
// own command chain, completion against another tree, and context facts
// built from errors that no matcher made.

#include "vesk/argparse/error.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/report.h"

namespace vesk::argparse {
namespace {

constexpr Arg kLeafArgs[] = {Arg::option("period").type(ValueType::kU64)};
constexpr Command kLeaf = Command("leaf").about("A leaf").args(kLeafArgs);
constexpr const Command* kSubs[] = {&kLeaf};
constexpr Command kApp = Command("app").subcommands(kSubs);
constexpr Command kOther = Command("other");

TEST(ParseError, KindNames) {
  struct Case {
    ErrorKind kind;
    std::string_view name;
  };
  const Case cases[] = {
      {ErrorKind::kDisplayHelp, "DisplayHelp"},
      {ErrorKind::kDisplayVersion, "DisplayVersion"},
      {ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand,
       "DisplayHelpOnMissingArgumentOrSubcommand"},
      {ErrorKind::kInvalidSubcommand, "InvalidSubcommand"},
      {ErrorKind::kUnknownArgument, "UnknownArgument"},
      {ErrorKind::kMissingRequiredArgument, "MissingRequiredArgument"},
      {ErrorKind::kMissingSubcommand, "MissingSubcommand"},
      {ErrorKind::kInvalidValue, "InvalidValue"},
      {ErrorKind::kNoValueGiven, "NoValueGiven"},
      {ErrorKind::kArgumentGivenTwice, "ArgumentGivenTwice"},
      {ErrorKind::kFlagGivenValue, "FlagGivenValue"},
      {ErrorKind::kInvalidUtf8, "InvalidUtf8"},
      // A value outside the enumeration, as a cast can make.
      {static_cast<ErrorKind>(200), "Unknown"},
  };
  for (const Case& c : cases) EXPECT_EQ(to_string(c.kind), c.name);
}

// Copied or moved, by construction or assignment, an error keeps its facts
// and a chain that starts at its own copy of the root: it outlives the error
// it came from.
TEST(ParseError, CopiesAndMovesKeepTheirOwnChain) {
  const Command* const path[] = {&kApp, &kLeaf};
  const auto made = [&] {
    return ParseError(ErrorKind::kInvalidValue, path, {.word = "x", .arguments = {&kLeafArgs[0]}});
  };
  const ErrorContext expected = made().context();
  ASSERT_EQ(expected.command_path, (std::vector<std::string>{"app", "leaf"}));

  std::optional<ParseError> source(made());
  ParseError copied = ParseError(ErrorKind::kDisplayHelp, "other");
  copied = *source;
  ParseError moved = ParseError(ErrorKind::kDisplayHelp, "other");
  moved = made();
  ParseError self = made();
  const ParseError& alias = self;
  self = alias;
  source.reset();
  for (const ParseError* e : {&copied, &moved, &self}) {
    EXPECT_EQ(e->kind(), ErrorKind::kInvalidValue);
    EXPECT_EQ(e->context(), expected);
    EXPECT_EQ(e->message(), made().message());
    ASSERT_EQ(e->commands().size(), 2u);
    // Its own copy of the root, held inside the error.
    const auto* root = reinterpret_cast<const char*>(e->commands().front());
    const auto* inside = reinterpret_cast<const char*>(e);
    EXPECT_TRUE(root >= inside && root < inside + sizeof(ParseError));
    EXPECT_EQ(e->commands().back(), &kLeaf);
  }
}

// Completed against another tree, an error's chain is that root alone.
TEST(ParseError, CompleteReplacesTheChain) {
  const Command* const path[] = {&kApp, &kLeaf};
  ParseError error(ErrorKind::kMissingSubcommand, path);
  error.complete(kOther);
  ASSERT_EQ(error.commands().size(), 1u);
  EXPECT_EQ(error.context().command_path, std::vector<std::string>{"other"});
}

// Facts without a matcher: a letter alone is the word at fault, and a list of
// subcommands needs commands to list.
TEST(ParseError, ContextFromFactsAlone) {
  const Command* const path[] = {&kApp};
  EXPECT_EQ(ParseError(ErrorKind::kUnknownArgument, path, {.letter = 'z'}).context().invalid_value,
            "-z");
  EXPECT_EQ(ParseError(ErrorKind::kUnknownArgument, path, {}).context().invalid_value, "");
  const ErrorFacts listing = {.word = "x", .lists_subcommands = true};
  EXPECT_EQ(ParseError(ErrorKind::kInvalidSubcommand, path, listing).context().valid_values,
            (std::vector<std::string>{"leaf", "help"}));
  EXPECT_TRUE(
      ParseError(ErrorKind::kInvalidSubcommand, {}, listing).context().valid_values.empty());
}

// An invalid value's message says what the argument's type takes.
TEST(ParseError, InvalidValueSaysWhatIsExpected) {
  static constexpr Arg kTyped[] = {
      Arg::option("on").type(ValueType::kBool),
      Arg::option("text"),
      Arg::option("file").type(ValueType::kPath),
  };
  static constexpr Command kTypes = Command("types").args(kTyped);
  const Command* const path[] = {&kTypes};
  struct Case {
    std::size_t arg;
    std::string message;
  };
  const Case cases[] = {
      {0, "invalid value 'x' for '--on <ON>': expected 'true' or 'false'"},
      {1, "invalid value 'x' for '--text <TEXT>': expected text"},
      {2, "invalid value 'x' for '--file <FILE>': expected path"},
  };
  for (const Case& c : cases) {
    const ParseError error(ErrorKind::kInvalidValue, path,
                           {.word = "x", .arguments = {&kTyped[c.arg]}});
    EXPECT_EQ(error.message(), c.message);
  }
}

// The message of each kind the matcher makes from its facts.
TEST(ParseError, MessagesFromFacts) {
  static constexpr Arg kArgs[] = {Arg::option("on").type(ValueType::kBool), Arg::flag("all")};
  static constexpr Command kCmd = Command("cmd").args(kArgs);
  const Command* const path[] = {&kCmd};
  struct Case {
    ErrorKind kind;
    ErrorFacts facts;
    std::string message;
  };
  const Case cases[] = {
      {ErrorKind::kNoValueGiven,
       {.arguments = {&kArgs[0]}},
       "a value is required for '--on <ON>' but none was supplied"},
      {ErrorKind::kFlagGivenValue,
       {.word = "yes", .arguments = {&kArgs[1]}},
       "unexpected value 'yes' for '--all' found; the flag takes no value"},
      {ErrorKind::kMissingSubcommand, {}, "'cmd' requires a subcommand but one was not provided"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseError(c.kind, path, c.facts).message(), c.message);
}

// Help made elsewhere and handed over as the message is shown as it is.
TEST(ParseError, HelpGivenAsAMessageIsShownAsItIs) {
  EXPECT_EQ(render_error(ParseError(ErrorKind::kDisplayHelp, "Some help")), "Some help\n");
}

// The debug form names every fact that applies, in a fixed order.
TEST(ParseError, DebugStringNamesEveryFact) {
  const Command* const path[] = {&kApp};
  const ParseError error(ErrorKind::kInvalidSubcommand, path,
                         {.word = "lef", .lists_subcommands = true});
  EXPECT_EQ(error.debug_string(),
            "ParseError { kind: InvalidSubcommand, context: { invalid_value: \"lef\", "
            "suggestion: \"leaf\", tip: \"a similar subcommand exists: 'leaf'\", valid_values: "
            "[\"leaf\", \"help\"], usage: \"app [COMMAND]\", command_path: [\"app\"] }, message: "
            "\"unrecognized subcommand 'lef'\" }");
}

// Errors are equal when their kind, facts and commands are.
TEST(ParseError, Equality) {
  const Command* const shallow[] = {&kApp};
  const Command* const deep[] = {&kApp, &kLeaf};
  const ErrorFacts facts = {.word = "x"};
  EXPECT_EQ(ParseError(ErrorKind::kUnknownArgument, deep, facts),
            ParseError(ErrorKind::kUnknownArgument, deep, facts));
  EXPECT_FALSE(ParseError(ErrorKind::kUnknownArgument, deep, facts) ==
               ParseError(ErrorKind::kUnknownArgument, shallow, facts));
  EXPECT_FALSE(ParseError(ErrorKind::kUnknownArgument, deep, facts) ==
               ParseError(ErrorKind::kInvalidValue, deep, facts));
}

}  // namespace
}  // namespace vesk::argparse
