// The binding of records to declarations: what a member's type fixes, the
// check that a declaration names every member of its record in order
// (decided by static_assert), and records parsed from command lines, with
// every kind of member a program may bind.

#include "vesk/argparse/binding.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vesk/argparse/command.h"
#include "vesk/argparse/output.h"

namespace vesk::argparse {
namespace {

using namespace bind;
using detail::member_addresses;
using detail::names_every_member_in_order;

// Checks the binding at two moments. While compiling, one right and four wrong declarations of
// Sample go through the order check, the member walk is compared with real addresses, and the
// traits of the right declaration are read back. At run time, Tool with its nested Put or Get is
// filled from word lists: parse goes from words to record in one call, while the environment test
// calls match and then extract_into, so that it can pass its own lookup and ask where a value came
// from.
struct Sample {
  std::string id;
  std::string mode;
  bool all = false;
  std::optional<std::uint64_t> period;
  std::optional<std::filesystem::path> file;
  std::vector<std::string> rest;
};

// The traits checked further down read these entries by index, so moving or inserting one changes
// what kArgs[0] to kArgs[5] mean.
constexpr auto kComplete =
    declare<Sample>("Sample", Command("sample"), positional("id", &Sample::id),
                    positional("mode", &Sample::mode).default_value("listen"),
                    flag("all", &Sample::all), option("period", &Sample::period),
                    option("file", &Sample::file), positional("rest", &Sample::rest));
constexpr auto kSwapped = declare<Sample>(
    "Sample", Command("sample"), positional("mode", &Sample::mode), positional("id", &Sample::id),
    flag("all", &Sample::all), option("period", &Sample::period), option("file", &Sample::file),
    positional("rest", &Sample::rest));
// period is left out of the middle, so file and rest each stand one place too early.
constexpr auto kMissing = declare<Sample>(
    "Sample", Command("sample"), positional("id", &Sample::id), positional("mode", &Sample::mode),
    flag("all", &Sample::all), option("file", &Sample::file), positional("rest", &Sample::rest));
// Six entries for six members, so a count alone would pass. The two ids differ as well; only the
// member behind them shows that id is bound twice and mode not at all.
constexpr auto kTwice = declare<Sample>(
    "Sample", Command("sample"), positional("id", &Sample::id), positional("id2", &Sample::id),
    flag("all", &Sample::all), option("period", &Sample::period), option("file", &Sample::file),
    positional("rest", &Sample::rest));
// The five entries are a correct beginning of the record. A check that stopped at the last entry,
// without asking how many members there are, would accept them.
constexpr auto kLastLeftOut = declare<Sample>(
    "Sample", Command("sample"), positional("id", &Sample::id), positional("mode", &Sample::mode),
    flag("all", &Sample::all), option("period", &Sample::period), option("file", &Sample::file));

static_assert(names_every_member_in_order(kComplete));
static_assert(!names_every_member_in_order(kSwapped));  // same types, wrong order
static_assert(!names_every_member_in_order(kMissing));
static_assert(!names_every_member_in_order(kTwice));  // as many entries, one member twice
static_assert(!names_every_member_in_order(kLastLeftOut));

struct Empty {};
static_assert(names_every_member_in_order(declare<Empty>("Empty", Command("empty"))));

// The sizes of record that no command has yet: their members are found in
// order all the same.
struct Seven {
  int a, b, c, d, e, f, g;
};
struct Eight {
  int a, b, c, d, e, f, g, h;
};
struct Ten {
  int a, b, c, d, e, f, g, h, i, j;
};
struct Sixteen {
  int a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p;
};
// Every member is an int, so types cannot give away a wrong order; only the addresses, taken from
// the same local object, can. The comparison is a constant expression, so a member skipped or
// moved stops the build.
static_assert([] {
  Seven r{};
  return member_addresses<7>(r) ==
         std::array<const void*, 7>{&r.a, &r.b, &r.c, &r.d, &r.e, &r.f, &r.g};
}());
static_assert([] {
  Eight r{};
  return member_addresses<8>(r) ==
         std::array<const void*, 8>{&r.a, &r.b, &r.c, &r.d, &r.e, &r.f, &r.g, &r.h};
}());
static_assert([] {
  Sixteen r{};
  return member_addresses<16>(r) == std::array<const void*, 16>{&r.a, &r.b, &r.c, &r.d, &r.e, &r.f,
                                                                &r.g, &r.h, &r.i, &r.j, &r.k, &r.l,
                                                                &r.m, &r.n, &r.o, &r.p};
}());
// Here the count is worked out from the type alone, while the address checks are told theirs as a
// template argument.
static_assert(detail::member_count<Sixteen>() == 16);
static_assert([] {
  Ten r{};
  return member_addresses<10>(r) ==
         std::array<const void*, 10>{&r.a, &r.b, &r.c, &r.d, &r.e, &r.f, &r.g, &r.h, &r.i, &r.j};
}());

// What the member's type fixes: value type, list, and whether the argument
// is required (not optional, not a flag, not a list, no default).
constexpr const auto& kArgs = kComplete.args;
static_assert(kArgs[0].is_required() && kArgs[0].type() == ValueType::kText);
static_assert(!kArgs[1].is_required());  // has a default
static_assert(kArgs[2].is_flag() && !kArgs[2].is_required());
static_assert(kArgs[3].type() == ValueType::kU64 && !kArgs[3].is_required());
static_assert(kArgs[4].type() == ValueType::kPath && !kArgs[4].is_required());
static_assert(kArgs[5].is_list() && !kArgs[5].is_required() && kArgs[5].is_positional());

// --- Records parsed from command lines.

enum class Color { kAuto, kAlways, kNever };
// Each row ties an enumerator to the word typed for it. The refusal of 'nevr' below lists the
// words in this order, so moving a row changes that message.
constexpr auto kColors = choices<Color>({
    {Color::kAuto, "auto", "Colour on a terminal"},
    {Color::kAlways, "always"},
    {Color::kNever, "never"},
});

// level, json and csv have no initializers here. level is neither optional nor a list, so it is
// the declared default that lets it be left out on the command line.
struct Put {
  std::vector<std::int64_t> offsets;
  std::vector<std::string> tag;
  std::uint32_t level;
  std::optional<Color> color;
  bool json;
  bool csv;
};
struct Get {
  std::string key;
};
// An empty command means that no subcommand was given; otherwise the variant's alternative tells
// which one.
struct Tool {
  std::uint8_t verbose;
  std::optional<std::variant<Put, Get>> command;
};

// The group names its members by argument id, so these words must stay equal to the ids of the two
// flags in Put's declaration.
constexpr std::string_view kFormats[] = {"json", "csv"};

// The Of<Put> parameter is only a tag that selects this overload by record type. The entries
// follow the order of Put's members, and the exclusive group is what turns --json with --csv into
// a conflict.
constexpr auto declaration(Of<Put>) {
  return declare<Put>(
      "Put",
      Command("put").visible_alias("p").group(ArgGroup("format").members(kFormats).exclusive()),
      positional("offsets", &Put::offsets).help("Where, counted from the end when negative"),
      option("tag", &Put::tag).short_name('t'),
      option("level", &Put::level).default_value("3").env("TOOL_LEVEL"),
      option("color", &Put::color).choices(kColors).bare_value("always"), flag("json", &Put::json),
      flag("csv", &Put::csv));
}
constexpr auto declaration(Of<Get>) {
  return declare<Get>("Get", Command("get"), positional("key", &Get::key));
}
// The commands put and get come from the alternatives of the variant. A further one needs a
// record, an overload of declaration for it and a place in that variant.
constexpr auto declaration(Of<Tool>) {
  return declare<Tool>("Tool", Command("tool").version("1.0"),
                       count("verbose", &Tool::verbose).short_name('v'),
                       subcommand("command", &Tool::command));
}

// Stands in for the process environment, so the result does not depend on the machine. Its 9
// differs from the declared default 3, which lets the test tell the two apart.
std::optional<std::string_view> test_environment(std::string_view name) {
  if (name == "TOOL_LEVEL") return "9";
  return std::nullopt;
}

// Every kind of member, bound and filled.
TEST(Binding, FillsEveryKindOfMember) {
  // The first word is the program's name. -vv counts two, p is the alias of put, and -tb is -t
  // with its value attached, so tag becomes a, b. After the -- the words -3 and 7 are both
  // offsets.
  static constexpr std::string_view kWords[] = {
      "tool", "-vv", "p", "--tag", "a", "-tb", "--color", "--json", "--level=5", "--", "-3", "7"};
  const Result<Tool> tool = parse<Tool>(std::span<const std::string_view>(kWords));
  ASSERT_TRUE(tool.has_value()) << debug_string(tool.error());
  EXPECT_EQ(tool->verbose, 2);
  ASSERT_TRUE(tool->command.has_value());
  const Put& put = std::get<Put>(*tool->command);
  EXPECT_EQ(put.offsets, (std::vector<std::int64_t>{-3, 7}));
  EXPECT_EQ(put.tag, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(put.level, 5u);
  EXPECT_EQ(put.color, Color::kAlways);  // given bare
  EXPECT_TRUE(put.json);
  EXPECT_FALSE(put.csv);

  // A signed positional takes a negative number without `--`.
  static constexpr std::string_view kNegative[] = {"tool", "put", "--color=never", "-5"};
  const Result<Tool> negative = parse<Tool>(std::span<const std::string_view>(kNegative));
  ASSERT_TRUE(negative.has_value()) << debug_string(negative.error());
  EXPECT_EQ(std::get<Put>(*negative->command).offsets, std::vector<std::int64_t>{-5});
  EXPECT_EQ(std::get<Put>(*negative->command).color, Color::kNever);
  EXPECT_EQ(std::get<Put>(*negative->command).level, 3u);  // the default

  // With the program's name alone the count is zero, not unset, and the missing subcommand is no
  // error because its member is optional.
  static constexpr std::string_view kNone[] = {"tool"};
  const Result<Tool> none = parse<Tool>(std::span<const std::string_view>(kNone));
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(none->verbose, 0);
  EXPECT_EQ(none->command, std::nullopt);
}

// The environment stands for an option not given, before its default.
TEST(Binding, EnvironmentBeforeDefault) {
  static constexpr std::string_view kWords[] = {"tool", "put", "1"};
  auto matched = match(kCommandOf<Tool>, std::span<const std::string_view>(kWords),
                       std::pmr::get_default_resource(), &test_environment);
  ASSERT_TRUE(matched.has_value()) << debug_string(matched.error());
  Tool tool{};
  // The sense is the reverse of a Result: extract_into returns an error if there is one, so
  // nullopt means the record was filled.
  ASSERT_EQ(extract_into(*matched, tool), std::nullopt);
  EXPECT_EQ(std::get<Put>(*tool.command).level, 9u);
  const ArgMatches& put = *matched->subcommand();
  // The value 9 shows which source won; this checks that the match also records it. The reference
  // is made from Put's own command and asked of the nested matches, with the value type of level.
  EXPECT_EQ(put.source(arg_ref<std::uint32_t>(kCommandOf<Put>, "level")),
            ValueSource::kEnvironment);
}

// What the binding refuses, each with its own kind and a message that names
// the words.
TEST(Binding, Refusals) {
  // An empty tip states that no suggestion is expected.
  struct Case {
    std::vector<std::string_view> words;
    ErrorKind kind;
    std::string message;
    std::string tip;
  };
  // In the conflict the later flag is named first, as the one refused. Only 'nevr' earns a tip,
  // being one letter short of never.
  const Case cases[] = {
      {{"tool", "put", "--json", "--csv", "1"},
       ErrorKind::kArgumentConflict,
       "the argument '--csv' cannot be used with '--json'",
       ""},
      {{"tool", "put", "--color=nevr", "1"},
       ErrorKind::kInvalidValue,
       "invalid value 'nevr' for '--color[=<COLOR>]': expected one of 'auto', 'always' or "
       "'never'",
       "a similar value exists: 'never'"},
      {{"tool", "put", "x"},
       ErrorKind::kInvalidValue,
       "invalid value 'x' for '[OFFSETS]...': expected a signed 64-bit integer "
       "(-9223372036854775808 to 9223372036854775807)",
       ""},
      {{"tool", "put", "--json", "--json", "1"},
       ErrorKind::kArgumentGivenTwice,
       "the argument '--json' cannot be used more than once",
       ""},
  };
  for (const Case& c : cases) {
    const Result<Tool> result = parse<Tool>(std::span<const std::string_view>(c.words));
    // Must stop the test, since a result that holds a record has no error for the next lines to
    // read.
    ASSERT_FALSE(result.has_value()) << c.message;
    EXPECT_EQ(result.error().kind(), c.kind) << c.message;
    EXPECT_EQ(error_message(result.error()), c.message);
    EXPECT_EQ(error_context(result.error()).tip, c.tip);
  }
}

}  // namespace
}  // namespace vesk::argparse
