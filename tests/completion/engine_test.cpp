// The completion engine: every row of cases.txt against the vesk grammar, of
// notes_cases.txt against notes' and of my-tool_cases.txt against the
// odd-names tree (the shim tests drive some of the same rows through the
// shells), then what none of them shows: descriptions, true/false values
// and values attached to a short option, on a small grammar of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "argparse/completing/completion.h"
#include "completion/cases_table.h"
#include "completion/odd_names_tree.h"
#include "notes_grammar.h"
#include "vesk/argparse/binding.h"
#include "vesk/cli/root.h"

namespace vesk::argparse {
namespace {

std::string directive_text(const Completion& c) {
  if (c.directive == CompletionDirective::kNone) return "none";
  return c.value_prefix.empty() ? "files" : "files " + c.value_prefix;
}

// Every row of the table at `path` against the tree of `root`.
void expect_rows(const Command& root, const char* path) {
  std::ifstream file(path);
  ASSERT_TRUE(file) << path;
  const std::vector<testing::CompletionRow> rows = testing::read_completion_rows(file);
  EXPECT_FALSE(rows.empty());
  for (const testing::CompletionRow& row : rows) {
    const std::string& line = row.line;
    ASSERT_TRUE(row.well_formed) << line;
    const std::string& cursor = row.cursor;
    const Completion got = complete(root, std::span<const std::string>(row.before), cursor);
    std::set<std::string> offered;
    for (const CompletionCandidate& c : got.candidates) {
      EXPECT_TRUE(c.word.starts_with(cursor)) << line << ": " << c.word;
      EXPECT_TRUE(offered.insert(c.word).second) << line << ": " << c.word << " twice";
    }
    EXPECT_EQ(directive_text(got), row.directive) << line;

    const std::vector<std::string>& want = row.offered;
    ASSERT_FALSE(want.empty()) << line;
    if (want[0] == "=") {
      EXPECT_EQ(offered, std::set<std::string>(want.begin() + 1, want.end())) << line;
      continue;
    }
    bool must = true;
    for (const std::string& w : want) {
      if (w == "+" || w == "-") {
        must = w == "+";
      } else {
        EXPECT_EQ(offered.contains(w), must) << line << ": " << w;
      }
    }
  }
}

TEST(CompletionEngine, CasesTable) {
  expect_rows(cli::build_root_command(), VESK_COMPLETION_CASES);
}

TEST(CompletionEngine, NotesCasesTable) {
  expect_rows(kCommandOf<notes::Notes>, NOTES_COMPLETION_CASES);
}

TEST(CompletionEngine, OddNamesCasesTable) {
  expect_rows(testing::odd_names::kTool, ODD_NAMES_COMPLETION_CASES);
}

// The first sentence of each help, and nothing for an argument without one.
TEST(CompletionEngine, Descriptions) {
  const Command root = cli::build_root_command();
  struct Case {
    std::vector<std::string> before;
    std::string cursor;
    std::vector<CompletionCandidate> want;
  };
  const Case cases[] = {
      {{"vesk", "poll", "x"},
       "--p",
       {{"--psyche", ""}, {"--pulse-interval", "Pulse interval in seconds."}}},
      {{"vesk", "poll", "x"},
       "--o",
       {{"--once",
         "Exit after delivering one event (legacy one-shot mode for Bash fallback callers)."}}},
      {{"vesk"}, "new", {{"new-alarm", "Schedule a one-shot timed reminder"}}},
      {{"vesk"}, "-V", {{"-V", "Print version"}}},
      {{"vesk"}, "ask", {{"ask", "Send a message and wait for reply (alias: ask)"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(complete(root, std::span<const std::string>(c.before), c.cursor).candidates, c.want)
        << c.cursor;
  }
}

// A description ends after the first sentence, never inside a parenthesis.
TEST(CompletionEngine, FirstSentence) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"One. Two", "One."},
      {"No full stop", "No full stop"},
      {"Ends in one.", "Ends in one."},
      {"Do it (see A. B) now. X", "Do it"},
      {"(See A. B) first. X", "(See A. B) first. X"},
      {"A (b) c. D", "A (b) c."},
      // A full stop inside a word ends nothing.
      {"Reads config.toml first. Then", "Reads config.toml first."},
      {"Phase 29 D8: sends the `<EVENT ...>` envelope. Defaults",
       "Phase 29 D8: sends the `<EVENT ...>` envelope."},
      {"Needs v1.2 (or v1.3) now. X", "Needs v1.2 (or v1.3) now."},
      {"", ""},
      // A text is read only as far as its view: here a full stop is its last
      // character, though a space follows it in memory, and ends nothing.
      {std::string_view("Do it (see A. B) now").substr(0, 13), "Do it (see A."},
  };
  for (const auto& [text, sentence] : cases) EXPECT_EQ(first_sentence(text), sentence) << text;
}

constexpr Arg kToolArgs[] = {
    Arg::flag("all").short_name('a'),
    Arg::positional("input").type(ValueType::kPath),
    Arg::positional("strict").type(ValueType::kBool),
    Arg::option("out").short_name('o').type(ValueType::kPath),
    Arg::option("fast").short_name('f').type(ValueType::kBool),
    Arg::option("count").short_name('n').type(ValueType::kU32),
};
constexpr Arg kPathsArgs[] = {Arg::positional("paths").type(ValueType::kPath).list()};
constexpr Command kPaths = Command("paths").args(kPathsArgs);
constexpr const Command* kToolSubs[] = {&kPaths};
constexpr Command kTool = Command("tool").args(kToolArgs);
// Its required option, missing, refuses a whole line but not the words
// before a cursor.
constexpr Arg kNeedArgs[] = {Arg::option("need").required()};
constexpr Command kWithSubs = Command("tool").args(kNeedArgs).subcommands(kToolSubs);
// A word names a subcommand only until a positional is filled.
constexpr Arg kNameArgs[] = {Arg::positional("name")};
constexpr Command kNamed = Command("tool").args(kNameArgs).subcommands(kToolSubs);

// Values that a declaration lists (true/false) and file names for paths, as
// words of their own and attached to an option's name.
TEST(CompletionEngine, ValuesOfEachType) {
  struct Case {
    const Command* root;
    std::vector<std::string> before;
    std::string cursor;
    std::vector<std::string> words;
    std::string directive;
  };
  const Case cases[] = {
      {&kTool, {"tool"}, "", {}, "files"},
      {&kTool, {"tool", "in"}, "", {"true", "false"}, "none"},
      {&kTool, {"tool", "in"}, "t", {"true"}, "none"},
      {&kTool, {"tool", "--fast"}, "f", {"false"}, "none"},
      {&kTool, {"tool"}, "--fast=", {"--fast=true", "--fast=false"}, "none"},
      {&kTool, {"tool"}, "-ff", {"-ffalse"}, "none"},
      {&kTool, {"tool"}, "-af=t", {"-af=true"}, "none"},
      {&kTool, {"tool"}, "-oname", {}, "files -o"},
      {&kTool, {"tool"}, "-ao=x", {}, "files -ao="},
      {&kTool, {"tool"}, "--out=", {}, "files --out="},
      {&kTool, {"tool", "-o", "x"}, "-oy", {}, "none"},
      {&kTool, {"tool"}, "-n5", {}, "none"},
      {&kTool, {"tool"}, "-a", {"-a"}, "none"},
      {&kTool,
       {"tool", "-a"},
       "-",
       {"-o", "--out", "-f", "--fast", "-n", "--count", "-h", "--help"},
       "none"},
      {&kTool, {"tool"}, "-x5", {}, "none"},
      {&kTool, {"tool"}, "--all=", {}, "none"},
      {&kWithSubs, {"tool"}, "", {"paths", "help"}, "none"},
      {&kNamed, {"tool"}, "p", {"paths"}, "none"},
      {&kNamed, {"tool", "x"}, "p", {}, "none"},
      {&kTool, {"tool"}, "-o", {"-o"}, "none"},
      {&kTool, {"tool"}, "-ab", {}, "none"},
      {&kTool, {"tool"}, "-ao", {}, "none"},
      {&kWithSubs, {"tool", "paths", "a", "-b"}, "", {}, "files"},
  };
  for (const Case& c : cases) {
    const Completion got = complete(*c.root, std::span<const std::string>(c.before), c.cursor);
    std::vector<std::string> words;
    for (const CompletionCandidate& candidate : got.candidates) words.push_back(candidate.word);
    EXPECT_EQ(words, c.words) << c.cursor;
    EXPECT_EQ(directive_text(got), c.directive) << c.cursor;
  }
}

}  // namespace
}  // namespace vesk::argparse
