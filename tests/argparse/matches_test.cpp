// Taking values out of a match result, and the defects that stop the program.

#include "vesk/argparse/matches.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/argparse/matcher.h"
#include "vesk/argparse/output.h"

namespace vesk::argparse {
namespace {

constexpr Arg kArgs[] = {
    Arg::positional("id").required(),           Arg::option("period").type(ValueType::kU64),
    Arg::option("gen").type(ValueType::kU32),   Arg::flag("all"),
    Arg::option("file").type(ValueType::kPath), Arg::positional("words").list(),
};
constexpr Command kCommand = Command("cmd").args(kArgs);
constexpr Command kOther = Command("other");
constexpr const Command* kSubs[] = {&kOther, &kCommand};
constexpr Command kParent = Command("parent").subcommands(kSubs);
constexpr const Command* kParents[] = {&kOther, &kParent};
constexpr Arg kGrandArgs[] = {Arg::flag("loud")};
constexpr Command kGrandparent = Command("grand").args(kGrandArgs).subcommands(kParents);

// Hands out heap memory and keeps what is not yet given back, so that a test
// sees a match result return all it took, to the resource it took it from.
class CountingResource final : public std::pmr::memory_resource {
 public:
  [[nodiscard]] std::size_t outstanding() const { return live_.size(); }

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    void* p = std::pmr::new_delete_resource()->allocate(bytes, alignment);
    live_.emplace(p, bytes);
    return p;
  }
  void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
    const auto it = live_.find(p);
    if (it == live_.end() || it->second != bytes) {
      ADD_FAILURE() << "given back memory it did not take, or in another size";
      return;
    }
    live_.erase(it);
    std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
  }
  [[nodiscard]] bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
    return this == &other;
  }

  std::map<void*, std::size_t> live_;
};

// The match result of `words` (after the program name) against kCommand;
// the words must outlive it.
ArgMatches matched(std::span<const std::string_view> words) {
  auto result = match(kCommand, words);
  EXPECT_TRUE(result.has_value()) << debug_string(result.error());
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
  // A value taken through the subcommand in place stays taken.
  ASSERT_NE(parent.subcommand(), nullptr);
  EXPECT_EQ(parent.subcommand()->take_one<bool>("all"), false);
  auto taken = parent.take_subcommand();
  ASSERT_TRUE(taken.has_value());
  EXPECT_FALSE(taken->contains("all"));
  EXPECT_EQ(taken->take_one<std::string>("id"), "inner");
  EXPECT_EQ(parent.take_subcommand(), std::nullopt);
  EXPECT_TRUE(parent.nothing_given());
}

// Moved, assigned over and dropped, a match result three levels deep keeps
// its commands, values and subcommands' places, and gives every byte back to
// the resource it came from.
TEST(ArgMatches, MovedAssignedAndDroppedWhole) {
  static constexpr std::string_view kDeep[] = {"grand", "--loud", "parent", "cmd", "inner"};
  static constexpr std::string_view kFlat[] = {"cmd", "x", "--period", "5"};
  CountingResource deep_memory;
  CountingResource flat_memory;
  {
    auto deep = match(kGrandparent, std::span<const std::string_view>(kDeep), &deep_memory);
    auto flat = match(kCommand, std::span<const std::string_view>(kFlat), &flat_memory);
    ASSERT_TRUE(deep.has_value() && flat.has_value());
    ArgMatches m = std::move(flat.value());
    m = std::move(deep.value());
    EXPECT_EQ(m.command().name(), "grand");
    EXPECT_EQ(m.take_one<bool>("loud"), true);
    EXPECT_EQ(m.subcommand_index(), 1u);
    auto parent = m.take_subcommand();
    ASSERT_TRUE(parent.has_value());
    EXPECT_EQ(parent->command().name(), "parent");
    EXPECT_EQ(parent->subcommand_index(), 1u);
    EXPECT_EQ(parent->subcommand_name(), "cmd");
  }
  {
    // Dropped with its subcommands still in place.
    auto deep = match(kGrandparent, std::span<const std::string_view>(kDeep), &deep_memory);
    ASSERT_TRUE(deep.has_value());
    EXPECT_GT(deep_memory.outstanding(), 0u);
  }
  EXPECT_EQ(deep_memory.outstanding(), 0u);
  EXPECT_EQ(flat_memory.outstanding(), 0u);
}

// A list absent from the line takes its declared default, as a list of one.
TEST(ArgMatches, AListTakesItsDefault) {
  static constexpr Arg kTagged[] = {Arg::positional("tags").list().default_value("none")};
  static constexpr Command kTags = Command("tags").args(kTagged);
  static constexpr std::string_view kWords[] = {"tags"};
  auto result = match(kTags, std::span<const std::string_view>(kWords));
  ASSERT_TRUE(result.has_value()) << debug_string(result.error());
  EXPECT_EQ(result->take_many("tags"), std::vector<std::string>{"none"});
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
  EXPECT_DEATH(m.take_one<std::string>("gen"),
               "program defect: value asked for in a type other than the declared one for the "
               "argument 'gen'");
  // By place: the first place past the declared arguments.
  EXPECT_DEATH(m.take_one_at<std::string>(std::size(kArgs)),
               "program defect: the command declares no argument at the index '6'\n$");
}

}  // namespace
}  // namespace vesk::argparse
