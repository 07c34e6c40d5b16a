// Extraction on match results that the grammar's own tree never yields: each
// error path with its exact text, and the rules for absent values. The
// match results come from trees of the test's own, built from the grammar's
// commands or from stand-ins that share their names.

#include "cli/extract.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "cli/grammar.h"
#include "vesk/argparse/binding.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/matcher.h"
#include "vesk/argparse/output.h"
#include "vesk/cli/render.h"
#include "vesk/cli/root.h"

namespace vesk::cli {
namespace {

using vesk::argparse::Arg;
using vesk::argparse::ArgMatches;
using vesk::argparse::Command;
using vesk::argparse::ErrorKind;
using vesk::argparse::ValueType;

// The root and `live` with their commands but without the settings that make
// the matcher ask for a subcommand.
constexpr Command kBareLive =
    Command("live").subcommands(grammar::kCommand<commands::Live>.subcommands());

// Stand-ins whose required fields may be left out.
constexpr Arg kLaxWrapperArgs[] = {
    Arg::positional("self_id"),
    Arg::positional("period").type(ValueType::kU64),
    Arg::positional("session_name"),
    Arg::positional("gen").type(ValueType::kU32),
};
constexpr Command kLaxWrapper = Command("_psyche-wrapper").args(kLaxWrapperArgs);
constexpr Arg kLaxForkArgs[] = {
    Arg::positional("src"),
    Arg::positional("new_id"),
    Arg::option("period").type(ValueType::kU64),
};
constexpr Command kLaxFork = Command("fork").args(kLaxForkArgs);
constexpr const Command* kLaxLiveSubs[] = {&kLaxFork};
constexpr Command kLaxLive = Command("live").subcommands(kLaxLiveSubs);
// `force` as an option of true/false, so that it can be absent.
constexpr Arg kLaxEchoArgs[] = {Arg::option("force").type(ValueType::kBool)};
constexpr Command kLaxEcho = Command("_echo-commune").args(kLaxEchoArgs);
constexpr Command kFoobar = Command("foobar");
constexpr Command kOdd = Command("it's \"odd\"");

constexpr const Command* kTestCommands[] = {&kBareLive, &kLaxWrapper, &kFoobar, &kOdd};
constexpr Command kTestRoot = Command(kProgramName).subcommands(kTestCommands);
constexpr const Command* kLaxCommands[] = {&kLaxLive, &kLaxEcho};
constexpr Command kLaxRoot = Command(kProgramName).subcommands(kLaxCommands);

class ExtractTest : public ::testing::Test {
 protected:
  // The root's match result for `words` (the program name first).
  ArgMatches& matched(const Command& root, std::vector<std::string_view> words) {
    words_ = std::move(words);
    result_.emplace(vesk::argparse::match(root, std::span<const std::string_view>(words_)));
    EXPECT_TRUE(result_->has_value()) << debug_string(result_->error());
    return result_->value();
  }

  std::vector<std::string_view> words_;
  std::optional<vesk::argparse::Result<ArgMatches>> result_;
};

TEST_F(ExtractTest, RootWithoutSubcommandYieldsNoCommand) {
  auto cli = extract_cli(matched(kTestRoot, {"vesk"}));
  ASSERT_TRUE(cli.has_value());
  EXPECT_EQ(cli->command, std::nullopt);
}

TEST_F(ExtractTest, MissingSubcommand) {
  auto commands = extract_commands(matched(kTestRoot, {"vesk"}));
  ASSERT_FALSE(commands.has_value());
  EXPECT_EQ(commands.error().kind(), ErrorKind::kMissingSubcommand);
  EXPECT_EQ(error_message(commands.error()), "a subcommand is required but one was not provided");
  EXPECT_EQ(error_context(commands.error()), vesk::argparse::ErrorContext{});

  // A live match result without its subcommand fails the same way.
  auto live = extract_live_commands(*matched(kTestRoot, {"vesk", "live"}).subcommand());
  ASSERT_FALSE(live.has_value());
  EXPECT_EQ(live.error().kind(), ErrorKind::kMissingSubcommand);
  EXPECT_EQ(error_message(live.error()), "a subcommand is required but one was not provided");
}

TEST_F(ExtractTest, UnrecognisedSubcommand) {
  auto commands = extract_commands(matched(kTestRoot, {"vesk", "foobar"}));
  ASSERT_FALSE(commands.has_value());
  EXPECT_EQ(commands.error().kind(), ErrorKind::kInvalidSubcommand);
  EXPECT_EQ(error_message(commands.error()), "the subcommand 'foobar' wasn't recognized");

  // The name goes in verbatim.
  EXPECT_EQ(error_message(extract_commands(matched(kTestRoot, {"vesk", "it's \"odd\""})).error()),
            "the subcommand 'it's \"odd\"' wasn't recognized");

  // Cli never asks for a command that is not top-level.
  auto cli = extract_cli(matched(kTestRoot, {"vesk", "foobar"}));
  ASSERT_TRUE(cli.has_value());
  EXPECT_EQ(cli->command, std::nullopt);
}

// A tree with the grammar's commands and one more after them: the extra
// command stands past every alternative of the record, and is refused by
// name without a look past the end of the grammar's list.
TEST_F(ExtractTest, ACommandPastTheGrammarsOwn) {
  static constexpr auto kSubs = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<const Command*, sizeof...(I) + 1>{grammar::kTopLevelCommands[I]..., &kFoobar};
  }
  (std::make_index_sequence<grammar::kTopLevelCommands.size()>{});
  static constexpr Command kWideRoot = Command(kProgramName).subcommands(kSubs);
  auto commands = extract_commands(matched(kWideRoot, {"vesk", "foobar"}));
  ASSERT_FALSE(commands.has_value());
  EXPECT_EQ(error_message(commands.error()), "the subcommand 'foobar' wasn't recognized");
  // The grammar's own commands in the same tree are still theirs.
  EXPECT_TRUE(extract_commands(matched(kWideRoot, {"vesk", "list"})).has_value());
}

// A stand-in that shares a command's name but not its arguments is not the
// grammar's command: extraction, which reads each member from its
// argument's place, does not take it for one.
TEST_F(ExtractTest, StandInsAreNotTheGrammarsCommands) {
  auto commands =
      extract_commands(matched(kTestRoot, {"vesk", "_psyche-wrapper", "myid", "600", "sess123"}));
  ASSERT_FALSE(commands.has_value());
  EXPECT_EQ(commands.error().kind(), ErrorKind::kInvalidSubcommand);
  EXPECT_EQ(error_message(commands.error()), "the subcommand '_psyche-wrapper' wasn't recognized");
  EXPECT_EQ(error_context(commands.error()), vesk::argparse::ErrorContext{});

  // Below `live` too.
  EXPECT_EQ(error_message(
                extract_commands(matched(kLaxRoot, {"vesk", "live", "fork", "a", "b"})).error()),
            "the subcommand 'live' wasn't recognized");
  const auto& lax_live = *matched(kLaxRoot, {"vesk", "live", "fork", "a", "b"}).subcommand();
  EXPECT_EQ(error_message(extract_live_commands(lax_live).error()),
            "the subcommand 'fork' wasn't recognized");

  // Cli holds no command for it.
  auto cli = extract_cli(matched(kTestRoot, {"vesk", "_psyche-wrapper", "myid", "600", "s"}));
  ASSERT_TRUE(cli.has_value());
  EXPECT_EQ(cli->command, std::nullopt);
}

// A record filled before is emptied when the line names no command.
TEST_F(ExtractTest, FillingAgainStartsFromNothing) {
  const Command& root = build_root_command();
  Cli cli;
  ASSERT_EQ(vesk::argparse::extract_into(matched(root, {"vesk", "list"}), cli), std::nullopt);
  ASSERT_TRUE(cli.command.has_value());
  EXPECT_EQ(vesk::argparse::extract_into(matched(kTestRoot, {"vesk"}), cli), std::nullopt);
  EXPECT_EQ(cli.command, std::nullopt);
}

TEST_F(ExtractTest, AbsentOptionalValuesAndLists) {
  auto commands =
      extract_commands(matched(build_root_command(), {"vesk", "new-alarm", "me", "600"}));
  ASSERT_TRUE(commands.has_value()) << debug_string(commands.error());
  EXPECT_EQ(commands.value(),
            Commands(commands::NewAlarm{
                .self_id = "me", .time_spec = "600", .message_file = std::nullopt, .message = {}}));
}

// The parse entry makes an extraction's error about the root, as this does.
TEST_F(ExtractTest, ErrorsAreAboutTheRoot) {
  vesk::argparse::ParseError error(ErrorKind::kMissingRequiredArgument,
                                   "the following required argument was not provided: gen");
  const Command* const root[] = {&build_root_command()};
  error.set_commands(root);
  EXPECT_EQ(error.kind(), ErrorKind::kMissingRequiredArgument);
  EXPECT_EQ(error_message(error), "the following required argument was not provided: gen");
  EXPECT_EQ(error_context(error).usage, "vesk <COMMAND>");
  EXPECT_EQ(error_context(error).command_path, std::vector<std::string>{"vesk"});
}

}  // namespace
}  // namespace vesk::cli
