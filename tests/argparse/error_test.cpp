// The error value itself: its kind's name, copies and moves, equality, the
// errors a program makes about a command of its tree, and context facts
// built from errors that no matcher made.

#include "vesk/argparse/error.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "argparse/refusing/refusal.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/output.h"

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
// and its tip, and a chain that points into the tree it was made against; a
// moved-from error stays a valid error that can be copied, assigned and shown.
TEST(ParseError, CopiesAndMovesKeepEverything) {
  const Command* const path[] = {&kApp, &kLeaf};
  const auto made = [&] {
    return ParseError(ErrorKind::kInvalidValue, path, {.word = "x", .arguments = {&kLeafArgs[0]}},
                      {.kind = TipKind::kSimilarSubcommand, .command = &kLeaf});
  };
  const ErrorContext expected = error_context(made());
  ASSERT_EQ(expected.command_path, (std::vector<std::string>{"app", "leaf"}));

  std::optional<ParseError> source(made());
  ParseError copied = ParseError(ErrorKind::kDisplayHelp, "other");
  copied = *source;
  ParseError moved = ParseError(ErrorKind::kDisplayHelp, "other");
  moved = made();
  ParseError self = made();
  const ParseError& alias = self;
  self = alias;
  ParseError from = made();
  ParseError taken(std::move(from));
  source.reset();
  for (const ParseError* e : {&copied, &moved, &self, &taken}) {
    EXPECT_EQ(*e, made());
    EXPECT_EQ(error_context(*e), expected);
    EXPECT_EQ(e->tip(), made().tip());
    ASSERT_EQ(e->commands().size(), 2u);
    EXPECT_EQ(e->commands().front(), &kApp);
    EXPECT_EQ(e->commands().back(), &kLeaf);
  }

  // What is left of a moved-from error copies, assigns and shows.
  const ParseError copy_of_moved = from;  // NOLINT(bugprone-use-after-move)
  ParseError assigned = made();
  assigned = copy_of_moved;
  EXPECT_EQ(assigned, copy_of_moved);
  EXPECT_EQ(assigned.kind(), ErrorKind::kInvalidValue);
  EXPECT_FALSE(render_error(assigned).empty());
  from = made();
  EXPECT_EQ(from, made());
}

// Errors are equal when kind, message, commands, facts and tip are: the same
// declarations by identity, not by name.
TEST(ParseError, EqualityComparesEveryPart) {
  static constexpr Command kVersioned = Command("app").version("2.0").subcommands(kSubs);
  static constexpr Command kTwin = Command("app").subcommands(kSubs);
  const Command* const path[] = {&kApp, &kLeaf};
  const Command* const other_root[] = {&kVersioned, &kLeaf};
  const Command* const twin_root[] = {&kTwin, &kLeaf};
  const ParseError base(ErrorKind::kUnknownArgument, path, {.word = "x"});
  EXPECT_EQ(base, ParseError(ErrorKind::kUnknownArgument, path, {.word = "x"}));
  EXPECT_NE(base, ParseError(ErrorKind::kUnknownArgument, other_root, {.word = "x"}));
  // A root declared alike is still another declaration.
  EXPECT_NE(base, ParseError(ErrorKind::kUnknownArgument, twin_root, {.word = "x"}));
  const Command* const shallow[] = {&kApp};
  EXPECT_NE(base, ParseError(ErrorKind::kUnknownArgument, shallow, {.word = "x"}));
  EXPECT_NE(base, ParseError(ErrorKind::kInvalidSubcommand, path, {.word = "x"}));
  EXPECT_NE(base, ParseError(ErrorKind::kUnknownArgument, path, {.word = "y"}));
  EXPECT_NE(base, ParseError(ErrorKind::kUnknownArgument, path, {.word = "x"},
                             {.kind = TipKind::kEscapeValue}));
  EXPECT_NE(base, ParseError(ErrorKind::kUnknownArgument, "x", path));
}

// An error a program makes shows the usage of the command it is about, and
// set_commands replaces the chain.
TEST(ParseError, ProgramErrorsShowTheirCommandsUsage) {
  const Command* const path[] = {&kApp, &kLeaf};
  const ParseError about_leaf(ErrorKind::kInvalidValue, "no such period", path);
  EXPECT_EQ(render_error(about_leaf),
            "error: no such period\n"
            "\n"
            "Usage: app leaf [OPTIONS]\n"
            "\n"
            "For more information, try 'app leaf --help'.\n");
  EXPECT_EQ(error_message(about_leaf), "no such period");

  ParseError error(ErrorKind::kMissingSubcommand, path);
  const Command* const other[] = {&kOther};
  error.set_commands(other);
  ASSERT_EQ(error.commands().size(), 1u);
  EXPECT_EQ(error_context(error).command_path, std::vector<std::string>{"other"});
}

// Facts without a matcher: a letter alone is the word at fault, and a list of
// subcommands needs commands to list.
TEST(ParseError, ContextFromFactsAlone) {
  const Command* const path[] = {&kApp};
  EXPECT_EQ(
      error_context(ParseError(ErrorKind::kUnknownArgument, path, {.letter = 'z'})).invalid_value,
      "-z");
  EXPECT_EQ(error_context(ParseError(ErrorKind::kUnknownArgument, path, {})).invalid_value, "");
  const detail::RefusalFacts listing = {.word = "x", .lists_subcommands = true};
  EXPECT_EQ(error_context(ParseError(ErrorKind::kInvalidSubcommand, path, listing)).valid_values,
            (std::vector<std::string>{"leaf", "help"}));
  EXPECT_TRUE(
      error_context(ParseError(ErrorKind::kInvalidSubcommand, {}, listing)).valid_values.empty());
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
    EXPECT_EQ(error_message(error), c.message);
  }
}

// The message of each kind the matcher makes from its facts.
TEST(ParseError, MessagesFromFacts) {
  static constexpr Arg kArgs[] = {Arg::option("on").type(ValueType::kBool), Arg::flag("all")};
  static constexpr Command kCmd = Command("cmd").args(kArgs);
  const Command* const path[] = {&kCmd};
  struct Case {
    ErrorKind kind;
    detail::RefusalFacts facts;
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
  for (const Case& c : cases)
    EXPECT_EQ(error_message(ParseError(c.kind, path, c.facts)), c.message);
}

// Help made elsewhere and handed over as the message is shown as it is.
TEST(ParseError, HelpGivenAsAMessageIsShownAsItIs) {
  EXPECT_EQ(render_error(ParseError(ErrorKind::kDisplayHelp, "Some help")), "Some help\n");
}

// The debug form names every fact that applies, in a fixed order.
TEST(ParseError, DebugStringNamesEveryFact) {
  const Command* const path[] = {&kApp};
  const ParseError error = refusal::invalid_subcommand(path, "lef");
  EXPECT_EQ(debug_string(error),
            "ParseError { kind: InvalidSubcommand, context: { invalid_value: \"lef\", "
            "suggestion: \"leaf\", tip: \"a similar subcommand exists: 'leaf'\", valid_values: "
            "[\"leaf\", \"help\"], usage: \"app [COMMAND]\", command_path: [\"app\"] }, message: "
            "\"unrecognized subcommand 'lef'\" }");
}

}  // namespace
}  // namespace vesk::argparse
