// Extraction on hand-built match results: each error path with its exact
// text, and the rules for absent values.

#include "vesk/cli/extract.h"

#include <gtest/gtest.h>

#include <string>

#include "vesk/argparse/command.h"
#include "vesk/cli/render.h"
#include "vesk/cli/root.h"

namespace vesk::cli {
namespace {

using vesk::argparse::ArgMatches;
using vesk::argparse::Command;
using vesk::argparse::ErrorKind;

class ExtractTest : public ::testing::Test {
 protected:
  const Command& command(std::string_view name) const {
    const Command* found = root_.find_subcommand(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  Command root_ = build_root_command();
};

TEST_F(ExtractTest, RootWithoutSubcommandYieldsNoCommand) {
  ArgMatches root(root_);
  auto cli = extract_cli(root);
  ASSERT_TRUE(cli.has_value());
  EXPECT_EQ(cli->command, std::nullopt);
}

TEST_F(ExtractTest, MissingSubcommand) {
  ArgMatches root(root_);
  auto commands = extract_commands(root);
  ASSERT_FALSE(commands.has_value());
  EXPECT_EQ(commands.error().kind(), ErrorKind::kMissingSubcommand);
  EXPECT_EQ(commands.error().message(), "a subcommand is required but one was not provided");
  EXPECT_EQ(commands.error().context(), vesk::argparse::ErrorContext{});

  // A live match result without its subcommand fails the same way, through Live.
  ArgMatches with_live(root_);
  with_live.set_subcommand(ArgMatches(command("live")));
  auto live = extract_commands(with_live);
  ASSERT_FALSE(live.has_value());
  EXPECT_EQ(live.error().kind(), ErrorKind::kMissingSubcommand);
  EXPECT_EQ(live.error().message(), "a subcommand is required but one was not provided");
}

TEST_F(ExtractTest, UnrecognisedSubcommand) {
  static constexpr Command kFoobar = Command("foobar");
  ArgMatches root(root_);
  root.set_subcommand(ArgMatches(kFoobar));
  auto commands = extract_commands(root);
  ASSERT_FALSE(commands.has_value());
  EXPECT_EQ(commands.error().kind(), ErrorKind::kInvalidSubcommand);
  EXPECT_EQ(commands.error().message(), "the subcommand 'foobar' wasn't recognized");

  // The name goes in verbatim.
  static constexpr Command kOdd = Command("it's \"odd\"");
  ArgMatches odd(root_);
  odd.set_subcommand(ArgMatches(kOdd));
  EXPECT_EQ(extract_commands(odd).error().message(),
            "the subcommand 'it's \"odd\"' wasn't recognized");

  // Cli never asks for a command that is not top-level.
  ArgMatches again(root_);
  again.set_subcommand(ArgMatches(kFoobar));
  auto cli = extract_cli(again);
  ASSERT_TRUE(cli.has_value());
  EXPECT_EQ(cli->command, std::nullopt);
}

TEST_F(ExtractTest, MissingRequiredFieldEndsExtraction) {
  ArgMatches wrapper(command("_psyche-wrapper"));
  wrapper.insert("self_id", "myid");
  wrapper.insert("period", "600");
  wrapper.insert("session_name", "sess123");
  ArgMatches root(root_);
  root.set_subcommand(std::move(wrapper));
  auto commands = extract_commands(root);
  ASSERT_FALSE(commands.has_value());
  EXPECT_EQ(commands.error().kind(), ErrorKind::kMissingRequiredArgument);
  EXPECT_EQ(commands.error().message(), "the following required argument was not provided: gen");
  EXPECT_EQ(commands.error().context(), vesk::argparse::ErrorContext{});
}

TEST_F(ExtractTest, EachRequiredFieldNamesItsOwnId) {
  // A live subcommand's required field, reached through Live.
  ArgMatches live(command("live"));
  live.set_subcommand(ArgMatches(*command("live").find_subcommand("fork")));
  ArgMatches root(root_);
  root.set_subcommand(std::move(live));
  EXPECT_EQ(extract_commands(root).error().message(),
            "the following required argument was not provided: src");

  // A flag without an entry is missing too (the parser always stores one).
  ArgMatches echo(command("_echo-commune"));
  ArgMatches root2(root_);
  root2.set_subcommand(std::move(echo));
  EXPECT_EQ(extract_commands(root2).error().message(),
            "the following required argument was not provided: force");
}

TEST_F(ExtractTest, AbsentOptionalValuesAndLists) {
  ArgMatches alarm(command("new-alarm"));
  alarm.insert("self_id", "me");
  alarm.insert("time_spec", "600");
  ArgMatches root(root_);
  root.set_subcommand(std::move(alarm));
  auto commands = extract_commands(root);
  ASSERT_TRUE(commands.has_value()) << commands.error().debug_string();
  EXPECT_EQ(commands.value(),
            Commands(commands::NewAlarm{
                .self_id = "me", .time_spec = "600", .message_file = std::nullopt, .message = {}}));
}

TEST_F(ExtractTest, ErrorsAreCompletedAgainstAFreshTree) {
  vesk::argparse::ParseError error(ErrorKind::kMissingRequiredArgument,
                                   "the following required argument was not provided: gen");
  error.complete(build_root_command());
  EXPECT_EQ(error.kind(), ErrorKind::kMissingRequiredArgument);
  EXPECT_EQ(error.message(), "the following required argument was not provided: gen");
  EXPECT_EQ(error.context().usage, "vesk <COMMAND>");
  EXPECT_EQ(error.context().command_path, std::vector<std::string>{"vesk"});
}

}  // namespace
}  // namespace vesk::cli
