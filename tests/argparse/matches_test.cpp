// Taking values out of a match result, and the defects that stop the program.

#include "vesk/argparse/matches.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/argparse/matcher.h"

namespace vesk::argparse {
namespace {

constexpr Arg kArgs[] = {
    Arg::positional("id").required(),           Arg::option("period").type(ValueType::kU64),
    Arg::option("gen").type(ValueType::kU32),   Arg::flag("all"),
    Arg::option("file").type(ValueType::kPath), Arg::positional("words").list(),
};
constexpr Command kCommand = Command("cmd").args(kArgs);
constexpr const Command* kSubs[] = {&kCommand};
constexpr Command kParent = Command("parent").subcommands(kSubs);

// The match result of `words` (after the program name) against kCommand;
// the words must outlive it.
ArgMatches matched(std::span<const std::string_view> words) {
  auto result = match(kCommand, words);
  EXPECT_TRUE(result.has_value()) << result.error().debug_string();
  return std::move(result.value());
}

TEST(ArgMatches, TakingRemovesTheEntry) {
  static constexpr std::string_view kWords[] = {"cmd", "abc", "--period", "600", "--all"};
  ArgMatches m = matched(kWords);
  EXPECT_TRUE(m.contains("id"));
  EXPECT_EQ(m.take_one<std::string>("id"), "abc");
  EXPECT_FALSE(m.contains("id"));
  EXPECT_EQ(m.take_one<std::string>("id"), std::nullopt);
  EXPECT_EQ(m.take_one<std::uint64_t>("period"), 600u);
  EXPECT_EQ(m.take_one<bool>("all"), true);
  EXPECT_EQ(m.take_one<std::uint32_t>("gen"), std::nullopt);
}

TEST(ArgMatches, ListsKeepTheirOrder) {
  static constexpr std::string_view kList[] = {"cmd", "x", "c", "a", "b"};
  ArgMatches m = matched(kList);
  EXPECT_EQ(m.take_many("words"), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(m.take_many("words"), std::nullopt);
  EXPECT_EQ(m.take_many("id"), std::vector<std::string>{"x"});

  static constexpr std::string_view kOne[] = {"cmd", "x", "one"};
  ArgMatches one = matched(kOne);
  EXPECT_EQ(one.take_many("words"), std::vector<std::string>{"one"});
}

TEST(ArgMatches, SubcommandIsMovedOut) {
  static constexpr std::string_view kWords[] = {"parent", "cmd", "inner"};
  auto result = match(kParent, std::span<const std::string_view>(kWords));
  ASSERT_TRUE(result.has_value());
  ArgMatches& parent = result.value();
  EXPECT_EQ(parent.subcommand_name(), "cmd");
  EXPECT_FALSE(parent.nothing_given());
  auto taken = parent.take_subcommand();
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->take_one<std::string>("id"), "inner");
  EXPECT_EQ(parent.take_subcommand(), std::nullopt);
  EXPECT_TRUE(parent.nothing_given());
}

using ArgMatchesDeathTest = ::testing::Test;

TEST_F(ArgMatchesDeathTest, UndeclaredIdOrWrongTypeStopsTheProgram) {
  static constexpr std::string_view kWords[] = {"cmd", "x", "--period", "1"};
  ArgMatches m = matched(kWords);
  EXPECT_DEATH(m.take_one<std::string>("no_such_id"), "no_such_id");
  EXPECT_DEATH(m.take_one<std::string>("period"), "period");
  EXPECT_DEATH(m.take_one<std::uint32_t>("period"), "period");
  EXPECT_DEATH(m.take_one<std::filesystem::path>("id"), "'id'");
  EXPECT_DEATH(m.take_many("period"), "period");
}

}  // namespace
}  // namespace vesk::argparse
