// Taking values out of a match result, and the defects that stop the program.

#include "vesk/argparse/matches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vesk::argparse {
namespace {

constexpr Arg kArgs[] = {
    Arg::positional("id").required(),           Arg::option("period").type(ValueType::kU64),
    Arg::option("gen").type(ValueType::kU32),   Arg::flag("all"),
    Arg::option("file").type(ValueType::kPath), Arg::positional("words").list(),
};
constexpr Command kCommand = Command("cmd").args(kArgs);

TEST(ArgMatches, TakingRemovesTheEntry) {
  ArgMatches m(kCommand);
  m.insert("id", "abc");
  m.insert("period", "600");
  m.insert("all", "true");
  EXPECT_TRUE(m.contains("id"));
  EXPECT_EQ(m.take_one<std::string>("id"), "abc");
  EXPECT_FALSE(m.contains("id"));
  EXPECT_EQ(m.take_one<std::string>("id"), std::nullopt);
  EXPECT_EQ(m.take_one<std::uint64_t>("period"), 600u);
  EXPECT_EQ(m.take_one<bool>("all"), true);
  EXPECT_EQ(m.take_one<std::uint32_t>("gen"), std::nullopt);
}

TEST(ArgMatches, ListsKeepTheirOrder) {
  const std::string_view words[] = {"c", "a", "b"};
  ArgMatches m(kCommand);
  m.insert_list("words", std::span<const std::string_view>(words));
  EXPECT_EQ(m.take_many("words"), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(m.take_many("words"), std::nullopt);

  m.insert("words", "one");
  EXPECT_EQ(m.take_many("words"), std::vector<std::string>{"one"});
  m.insert("id", "x");
  EXPECT_EQ(m.take_many("id"), std::vector<std::string>{"x"});
}

TEST(ArgMatches, SubcommandIsMovedOut) {
  ArgMatches parent(kCommand);
  ArgMatches child(kCommand);
  child.insert("id", "inner");
  parent.set_subcommand(std::move(child));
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
  ArgMatches m(kCommand);
  m.insert("period", "1");
  EXPECT_DEATH(m.take_one<std::string>("no_such_id"), "no_such_id");
  EXPECT_DEATH(m.take_one<std::string>("period"), "period");
  EXPECT_DEATH(m.take_one<std::uint32_t>("period"), "period");
  EXPECT_DEATH(m.take_one<std::filesystem::path>("id"), "'id'");
  EXPECT_DEATH(m.take_many("period"), "period");
  EXPECT_DEATH(m.insert("gen", "4294967296"), "gen");
}

}  // namespace
}  // namespace vesk::argparse
