// The formatter's layout and roles on a grammar of the test's own: where help
// texts leave the names' line, and which words of a usage line are
// placeholders.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "argparse/writing/help_format.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/output.h"

namespace vesk::argparse {
namespace {

constexpr Arg kArgs[] = {
    Arg::positional("id").required(),
    Arg::option("period").help("How often"),
};
constexpr Command kCmd = Command("c").args(kArgs);
constexpr const Command* kPath[] = {&kCmd};

// Help texts share the names' line while at least 30 columns are left for
// them past the column where they start; here that column is 17 (the indent,
// `-v, --verbose` and the gap), so 47 columns is the narrowest width that
// keeps them there.
TEST(Format, HelpTextsLeaveTheLineBelowThirtyColumns) {
  static constexpr Arg kFlags[] = {Arg::flag("verbose").short_name('v').help("Be loud about it")};
  static constexpr Command kLoud = Command("loud").args(kFlags);
  const Command* const path[] = {&kLoud};
  const std::string wide = render_help(path, {.width = 47});
  const std::string narrow = render_help(path, {.width = 46});
  EXPECT_NE(wide.find("  -v, --verbose  Be loud about it\n"), std::string::npos) << wide;
  EXPECT_NE(narrow.find("  -v, --verbose\n          Be loud about it\n"), std::string::npos)
      << narrow;
}

// In `<ID>` only the name is a placeholder; the brackets are plain.
TEST(Format, UsagePlaceholdersAreTheNamesAlone) {
  const StyledText usage = format::usage(kPath);
  std::vector<std::pair<std::string, Role>> runs;
  for (const StyledText::Run& run : usage.runs()) {
    runs.emplace_back(usage.text().substr(run.begin, run.end - run.begin), run.role);
  }
  EXPECT_EQ(usage.text(), "c [OPTIONS] <ID>");
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, Role>>{{"c", Role::kLiteral},
                                                             {"OPTIONS", Role::kPlaceholder},
                                                             {"ID", Role::kPlaceholder}}));
}

// A usage line fills the width and wraps under its first word, or at half
// the width when the command's name is long for it.
TEST(Format, UsageLineWraps) {
  static constexpr Arg kFour[] = {
      Arg::positional("alpha").required(), Arg::positional("beta").required(),
      Arg::positional("gamma").required(), Arg::positional("delta").required()};
  static constexpr Command kFours = Command("c").args(kFour);
  const Command* const path[] = {&kFours};
  struct Case {
    std::size_t width;
    std::string text;
  };
  const Case cases[] = {
      {39, "Usage: c <ALPHA> <BETA> <GAMMA> <DELTA>\n"},
      {38, "Usage: c <ALPHA> <BETA> <GAMMA>\n         <DELTA>\n"},
      {30, "Usage: c <ALPHA> <BETA>\n         <GAMMA> <DELTA>\n"},
      {16, "Usage: c <ALPHA>\n        <BETA>\n        <GAMMA>\n        <DELTA>\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(format::usage_line(path, c.width).text(), c.text) << c.width;
}

// An argument's help with its default note: after the help, or alone; a
// flag's default is no note.
TEST(Format, ArgumentHelpWithItsDefault) {
  EXPECT_EQ(format::argument_help(Arg::option("mode").help("How").default_value("fast")),
            "How [default: fast]");
  EXPECT_EQ(format::argument_help(Arg::option("mode").default_value("fast")), "[default: fast]");
  EXPECT_EQ(format::argument_help(Arg::flag("all").help("Every one").default_value("false")),
            "Every one");
}

// What help shows of the settings vesk's own grammar never uses: notes for
// the environment, possible values and visible aliases, in that order after
// the default; a count's and an option given bare's labels; a command's
// visible aliases; required options in the usage line; hidden arguments
// left out.
TEST(Format, HelpShowsEverySetting) {
  static constexpr PossibleValue kWhen[] = {{"auto"}, {"always"}, {"never"}};
  static constexpr Arg kListArgs[] = {
      Arg::option("out").required().value_name("PATH").help("Where"),
      Arg::option("limit").type(ValueType::kU32).default_value("5").env("LIMIT").help("How many"),
      Arg::option("color").possible_values(kWhen).bare_value("always").help("When"),
      Arg::count("verbose").short_name('v').help("More"),
      Arg::option("tag").list().visible_alias("label").alias("t2").help("A tag"),
      Arg::flag("trace").hidden(),
      Arg::positional("secret").hidden(),
  };
  static constexpr Command kList =
      Command("list").about("Lists").visible_alias("ls").alias("l").args(kListArgs);
  static constexpr const Command* kSubs[] = {&kList};
  static constexpr Command kTool = Command("tool").subcommands(kSubs);
  const Command* const list[] = {&kTool, &kList};
  const Command* const tool[] = {&kTool};
  EXPECT_EQ(render_help(list, {.width = 100}),
            "Lists\n"
            "\n"
            "Usage: tool list [OPTIONS] --out <PATH>\n"
            "\n"
            "Options:\n"
            "      --out <PATH>       Where\n"
            "      --limit <LIMIT>    How many [env: LIMIT] [default: 5]\n"
            "      --color[=<COLOR>]  When [possible values: auto, always, never]\n"
            "  -v, --verbose...       More\n"
            "      --tag <TAG>        A tag [aliases: --label]\n"
            "  -h, --help             Print help\n");
  EXPECT_NE(render_help(tool, {.width = 100}).find("  list        Lists [aliases: ls]\n"),
            std::string::npos)
      << render_help(tool, {.width = 100});
}

}  // namespace
}  // namespace vesk::argparse
