// The formatter's layout and roles on a grammar of the test's own: where help
// texts leave the names' line, and which words of a usage line are
// placeholders.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "argparse/writing/help_format.h"
#include "argparse/writing/text_width.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/matcher.h"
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

// A required option's word, `--name <NAME>`, moves to the next line whole;
// wider than a line, it breaks at its space.
TEST(Format, UsageWordsStayWhole) {
  static constexpr Arg kArgs[] = {Arg::option("name").required(),
                                  Arg::positional("alpha").required()};
  static constexpr Command kNamed = Command("c").args(kArgs);
  const Command* const path[] = {&kNamed};
  EXPECT_EQ(format::usage_line(path, 30).text(),
            "Usage: c [OPTIONS]\n         --name <NAME> <ALPHA>\n");
  EXPECT_EQ(format::usage_line(path, 20).text(),
            "Usage: c [OPTIONS]\n         --name\n         <NAME>\n         <ALPHA>\n");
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

// A grammar with wide words: CJK and emoji in help texts, a person's words
// and names; a left column, a default note and a usage line each wider than
// a narrow line.
constexpr Arg kSendArgs[] = {
    Arg::positional("file")
        .help("\xE9\x80\x81\xE3\x82\x8B\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB "
              "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE5\x90\x8D\xE5\x89\x8D")
        .default_value("an-unusually-long-default-value"),
    Arg::option("pulse_interval")
        .type(ValueType::kU64)
        .help("Seconds between pulses \xF0\x9F\x99\x82 after which the wait ends"),
    Arg::flag("verbose").short_name('v').help(
        "\xE3\x82\x82\xE3\x81\xA3\xE3\x81\xA8 \xE8\xA9\xB3\xE3\x81\x97\xE3\x81\x8F "
        "\xF0\x9F\x93\xA3\xF0\x9F\x93\xA3 \xE8\xA9\xB1\xE3\x81\x99"),
};
constexpr Command kSend =
    Command("send")
        .about(
            "\xE3\x83\xA1\xE3\x83\x83\xE3\x82\xBB\xE3\x83\xBC\xE3\x82\xB8\xE3\x82\x92 "
            "\xE9\x80\x81\xE3\x82\x8B")
        .args(kSendArgs);
constexpr const Command* kAppSubs[] = {&kSend};
constexpr Command kApp = Command("app").about("Carries messages").subcommands(kAppSubs);
constexpr const Command* kAppPath[] = {&kApp};
constexpr const Command* kSendPath[] = {&kApp, &kSend};

// 日本語 twelve times, 72 columns: shown shortened to 64.
const std::string kLongWide = [] {
  std::string out;
  for (int i = 0; i < 12; ++i) out += "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";
  return out;
}();

// The texts of the grammar above at `width`: its helps and a few refusals.
std::vector<std::string> texts_at(std::size_t width) {
  const TextOptions options{.width = width};
  std::vector<std::string> texts = {render_help(kAppPath, options),
                                    render_help(kSendPath, options)};
  const std::vector<std::vector<std::string>> refusals = {
      {"app", "send", "--\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
      {"app", "send", "x", "--pulse-interval", "\xF0\x9F\x99\x82\xF0\x9F\x99\x82"},
      {"app", "sned"},
      {"app", kLongWide},
  };
  for (const std::vector<std::string>& words : refusals) {
    const auto result = match(kApp, std::span<const std::string>(words));
    EXPECT_FALSE(result.has_value());
    if (!result.has_value()) texts.push_back(render_error(result.error(), options));
  }
  return texts;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       begin = end + 1, end = text.find('\n', begin)) {
    lines.push_back(text.substr(begin, end - begin));
  }
  return lines;
}

// The text without its spaces and line breaks: what wrapping must neither
// lose nor repeat.
std::string squeezed(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ' && c != '\n') out += c;
  }
  return out;
}

// At every width from the narrowest up, no line of help or of an error is
// wider than the width (kMinWidth below it), and the text is the same but
// for where its lines break.
TEST(Format, NoLineIsWiderThanTheWidth) {
  const std::vector<std::string> wide = texts_at(200);
  for (const std::size_t width : {0, 5, 10, 12, 16, 20, 25, 30, 40, 60}) {
    const std::vector<std::string> texts = texts_at(width);
    ASSERT_EQ(texts.size(), wide.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      for (const std::string& line : lines_of(texts[i])) {
        EXPECT_LE(display_width(line), std::max(width, kMinWidth))
            << "at " << width << ": " << line << "\n"
            << texts[i];
      }
      EXPECT_EQ(squeezed(texts[i]), squeezed(wide[i])) << "at " << width << ":\n" << texts[i];
    }
  }
}

// At 40 columns, wide words are measured as two columns a character and
// wrap whole: each lies unbroken on one line.
TEST(Format, WideWordsWrapWholeAtForty) {
  const std::vector<std::string> texts = texts_at(40);
  const std::string joined = [&] {
    std::string out;
    for (const std::string& text : texts) out += text;
    return out;
  }();
  const std::string_view words[] = {
      // The help texts' and the about text's words.
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE5\x90\x8D\xE5\x89\x8D",
      "\xF0\x9F\x93\xA3\xF0\x9F\x93\xA3",
      "\xE3\x83\xA1\xE3\x83\x83\xE3\x82\xBB\xE3\x83\xBC\xE3\x82\xB8\xE3\x82\x92",
      // The refusals' words, as they are shown.
      "'--\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E'",
      "'\xF0\x9F\x99\x82\xF0\x9F\x99\x82'",
  };
  for (const std::string_view word : words) {
    EXPECT_NE(joined.find(word), std::string::npos) << word << " is broken:\n" << joined;
  }
  for (const std::string& text : texts) {
    for (const std::string& line : lines_of(text)) {
      EXPECT_LE(display_width(line), 40u) << line << "\n" << text;
    }
  }
  // Counted by code point, the word would have fit after the message's
  // first words and run three columns past the edge.
  EXPECT_TRUE(texts[2].starts_with(
      "error: unexpected argument\n"
      "       '--\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E' "
      "found\n"))
      << texts[2];
}

}  // namespace
}  // namespace vesk::argparse
