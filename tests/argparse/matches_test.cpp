// Reading values out of a match result by typed references, lists of any
// type, the memory a result gives back, and the defects that stop the program.

#include "vesk/argparse/matches.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory_resource>
#include <optional>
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

// How the tests read kCommand's values.
constexpr auto kId = arg_ref<std::string_view>(kCommand, "id");
constexpr auto kPeriod = arg_ref<std::optional<std::uint64_t>>(kCommand, "period");
constexpr auto kGen = arg_ref<std::optional<std::uint32_t>>(kCommand, "gen");
constexpr auto kAll = arg_ref<bool>(kCommand, "all");
constexpr auto kFile = arg_ref<std::optional<std::filesystem::path>>(kCommand, "file");
constexpr auto kWordList = arg_ref<std::vector<std::string>>(kCommand, "words");
constexpr auto kLoud = arg_ref<bool>(kGrandparent, "loud");

// The match result of `words` (after the program name) against kCommand;
// the words must outlive it.
ArgMatches matched(std::span<const std::string_view> words) {
  auto result = match(kCommand, words);
  EXPECT_TRUE(result.has_value()) << debug_string(result.error());
  return std::move(result.value());
}

// Reading a value leaves it in place: read again, it is the same.
TEST(ArgMatches, ValuesAreReadByTypedReference) {
  static constexpr std::string_view kWords[] = {"cmd", "abc", "--period", "600", "--all"};
  const ArgMatches m = matched(kWords);
  EXPECT_EQ(m.get(kId), "abc");
  EXPECT_EQ(m.get(kId), "abc");
  EXPECT_EQ(m.source(kId), ValueSource::kCommandLine);
  EXPECT_EQ(m.get(kPeriod), 600u);
  EXPECT_EQ(m.get(kAll), true);
  EXPECT_EQ(m.get(kGen), std::nullopt);
  EXPECT_EQ(m.source(kGen), ValueSource::kAbsent);
  EXPECT_EQ(m.get(kFile), std::nullopt);
  EXPECT_TRUE(m.get(kWordList).empty());
}

TEST(ArgMatches, ListsKeepTheirOrder) {
  static constexpr std::string_view kList[] = {"cmd", "x", "c", "a", "b"};
  const ArgMatches m = matched(kList);
  EXPECT_EQ(m.get(kWordList).to_strings(), (std::vector<std::string>{"c", "a", "b"}));
  std::vector<std::string_view> seen;
  for (const std::string_view word : m.get(kWordList)) seen.push_back(word);
  EXPECT_EQ(seen, (std::vector<std::string_view>{"c", "a", "b"}));

  static constexpr std::string_view kOne[] = {"cmd", "x", "one"};
  EXPECT_EQ(matched(kOne).get(kWordList).to_strings(), std::vector<std::string>{"one"});
}

// A list of any type holds the values given, read as its type: numbers in a
// positional list, and each value of an option given again, in order.
TEST(ArgMatches, TypedListsHoldTheirValues) {
  static constexpr Arg kRmArgs[] = {
      Arg::positional("ids").required().list().type(ValueType::kU64),
      Arg::option("tag").list(),
      Arg::option("offset").list().type(ValueType::kI32),
      Arg::option("into").list().type(ValueType::kPath),
  };
  static constexpr Command kRm = Command("rm").args(kRmArgs);
  static constexpr auto kIds = arg_ref<std::vector<std::uint64_t>>(kRm, "ids");
  static constexpr auto kTags = arg_ref<std::vector<std::string>>(kRm, "tag");
  static constexpr auto kOffsets = arg_ref<std::vector<std::int32_t>>(kRm, "offset");
  static constexpr auto kInto = arg_ref<std::vector<std::filesystem::path>>(kRm, "into");
  static constexpr std::string_view kWords[] = {
      "rm",    "--tag", "a",     "--offset=-3", "--tag=b", "--into", "d",   "--offset", "7",
      "--tag", "c",     "--tag", "d",           "--tag",   "e",      "100", "200",      "300"};
  CountingResource memory;
  {
    auto result = match(kRm, std::span<const std::string_view>(kWords), &memory);
    ASSERT_TRUE(result.has_value()) << debug_string(result.error());
    const std::span<const std::uint64_t> ids = result->get(kIds);
    EXPECT_EQ(std::vector<std::uint64_t>(ids.begin(), ids.end()),
              (std::vector<std::uint64_t>{100, 200, 300}));
    EXPECT_EQ(result->get(kTags).to_strings(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    const std::span<const std::int32_t> offsets = result->get(kOffsets);
    EXPECT_EQ(std::vector<std::int32_t>(offsets.begin(), offsets.end()),
              (std::vector<std::int32_t>{-3, 7}));
    ASSERT_EQ(result->get(kInto).size(), 1u);
    EXPECT_EQ(result->get(kInto)[0], std::filesystem::path("d"));
  }
  // Every list's storage went back, the arrays that grew included.
  EXPECT_EQ(memory.outstanding(), 0u);

  static constexpr std::string_view kEscaped[] = {"rm", "--", "100"};
  auto escaped = match(kRm, std::span<const std::string_view>(kEscaped));
  ASSERT_TRUE(escaped.has_value());
  EXPECT_EQ(escaped->get(kIds).front(), 100u);
  // A list refused at one of its words gives its storage back too.
  static constexpr std::string_view kBad[] = {"rm", "--tag", "a", "1", "x"};
  EXPECT_EQ(match(kRm, std::span<const std::string_view>(kBad), &memory).error().kind(),
            ErrorKind::kInvalidValue);
  EXPECT_EQ(memory.outstanding(), 0u);
}

TEST(ArgMatches, SubcommandInPlace) {
  static constexpr std::string_view kWords[] = {"parent", "cmd", "inner"};
  auto result = match(kParent, std::span<const std::string_view>(kWords));
  ASSERT_TRUE(result.has_value());
  const ArgMatches& parent = result.value();
  EXPECT_EQ(parent.subcommand_name(), "cmd");
  EXPECT_EQ(parent.subcommand_index(), 1u);
  EXPECT_FALSE(parent.nothing_given());
  ASSERT_NE(parent.subcommand(), nullptr);
  EXPECT_EQ(parent.subcommand()->get(kAll), false);
  EXPECT_EQ(parent.subcommand()->get(kId), "inner");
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
    EXPECT_EQ(m.get(kLoud), true);
    EXPECT_EQ(m.subcommand_index(), 1u);
    const ArgMatches* parent = m.subcommand();
    ASSERT_NE(parent, nullptr);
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

using ArgMatchesDeathTest = ::testing::Test;

// A reference made for another command than the one matched is a defect of
// the program, which stops naming the argument.
TEST_F(ArgMatchesDeathTest, AReferenceOfAnotherCommandStopsTheProgram) {
  static constexpr std::string_view kWords[] = {"grand", "--loud"};
  auto result = match(kGrandparent, std::span<const std::string_view>(kWords));
  ASSERT_TRUE(result.has_value());
  EXPECT_DEATH((void)result->get(kPeriod),
               "program defect: a value asked for of another command than the one matched, for "
               "the argument 'period'\n$");
}

}  // namespace
}  // namespace vesk::argparse
