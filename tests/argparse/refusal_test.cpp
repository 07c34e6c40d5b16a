// What a refusal offers to mend the input, decided from the words the
// matcher reports: cases the vesk grammar has no command for.

#include "argparse/refusing/refusal.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "argparse/writing/error_format.h"
#include "argparse/writing/styled_text.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/error.h"
#include "vesk/argparse/output.h"

namespace vesk::argparse::refusal {
namespace {

constexpr Command kLeaf = Command("leaf").about("A leaf");
constexpr Command kTip = Command("tip").about("The end of a twig");
constexpr const Command* kTwigSubs[] = {&kTip};
constexpr Command kTwig = Command("twig").about("A twig").subcommands(kTwigSubs);
constexpr const Command* kGroupSubs[] = {&kLeaf, &kTwig};
constexpr Command kGroup = Command("group").about("Visible").subcommands(kGroupSubs);
constexpr Command kInner = Command("inner").about("Under a hidden command");
constexpr const Command* kSecretSubs[] = {&kInner};
constexpr Command kSecret = Command("secret").about("Hidden").hidden().subcommands(kSecretSubs);
constexpr const Command* kRootSubs[] = {&kGroup, &kSecret};
constexpr Command kRoot = Command("app").subcommands(kRootSubs);
constexpr const Command* kPath[] = {&kRoot};

TEST(Refusal, SubcommandTips) {
  struct Case {
    std::string word;
    std::string tip;
  };
  const Case cases[] = {
      {"leaf", "'leaf' is a subcommand of 'group': try 'app group leaf'"},
      {"grop", "a similar subcommand exists: 'group'"},
      // A hidden command is never named, nor what lies under it.
      {"inner", ""},
      // A listed name refused where it stands is no suggestion for itself.
      {"group", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error_context(invalid_subcommand(kPath, c.word)).tip, c.tip) << c.word;
  }

  // Below the root, the line tried names every command on the way.
  const Command* const in_group[] = {&kRoot, &kGroup};
  EXPECT_EQ(error_context(invalid_subcommand(in_group, "tip")).tip,
            "'tip' is a subcommand of 'twig': try 'app group twig tip'");
}

// After `--` a word is a value already: no tip says to put `--` before it.
TEST(Refusal, NoEscapeTipAfterTheEscape) {
  static constexpr Arg kArgs[] = {Arg::positional("name")};
  static constexpr Command kTake = Command("take").args(kArgs);
  const Command* const path[] = {&kTake};
  const Arg* const name = &kArgs[0];
  EXPECT_EQ(error_context(unknown_argument(path, {.word = "-x", .open_positional = name})).tip,
            "to pass '-x' as a value, use '-- -x'");
  EXPECT_EQ(error_context(unknown_argument(
                              path, {.word = "-x", .open_positional = name, .after_escape = true}))
                .tip,
            "");
}

// In a tip, the word at fault is marked as invalid and what would work as
// valid; the rest is plain.
TEST(Refusal, TipsMarkTheWordAndWhatWouldWork) {
  static constexpr Arg kArgs[] = {Arg::option("name"),
                                  Arg::positional("count").type(ValueType::kU32)};
  static constexpr Command kTake = Command("take").args(kArgs);
  const Command* const take[] = {&kTake};
  static constexpr Arg kText[] = {Arg::positional("text")};
  static constexpr Command kSay = Command("say").args(kText);
  const Command* const say[] = {&kSay};
  using Marked = std::vector<std::pair<std::string, Role>>;
  struct Case {
    ParseError error;
    Marked marked;
  };
  const Case cases[] = {
      {invalid_subcommand(kPath, "leaf"),
       {{"'leaf'", Role::kInvalid}, {"'app group leaf'", Role::kValid}}},
      {invalid_subcommand(kPath, "grop"), {{"'group'", Role::kValid}}},
      {unknown_argument(take, {.word = "--nmae"}), {{"'--name'", Role::kValid}}},
      {unknown_argument(take, {.word = "-5", .open_positional = &kArgs[1]}), {}},
      {unknown_argument(say, {.word = "-x", .open_positional = &kText[0]}),
       {{"'-x'", Role::kInvalid}}},
      {unknown_argument(kPath, {.word = "group", .after_escape = true}),
       {{"'group'", Role::kInvalid}}},
  };
  for (const Case& c : cases) {
    Marked marked;
    for (const Fragment& fragment : format::tip(c.error)) {
      if (fragment.role != Role::kPlain) marked.emplace_back(fragment.text, fragment.role);
    }
    EXPECT_EQ(marked, c.marked) << error_context(c.error).tip;
  }
}

// An error made of a kind alone names no command to search: no tip.
TEST(Refusal, NoTipWithoutCommands) {
  for (const ErrorKind kind : {ErrorKind::kUnknownArgument, ErrorKind::kInvalidSubcommand}) {
    EXPECT_EQ(ParseError(kind, {}, {.word = "--x"}).tip().kind, TipKind::kNone);
  }
}

// A tip that lacks what its kind needs, as a program's own refusal may be
// made, is left out; the error shows without it.
TEST(Refusal, TipWithoutWhatItNamesIsLeftOut) {
  const Command* const none[] = {&kRoot};
  const std::pair<std::span<const Command* const>, Tip> cases[] = {
      {kPath, {.kind = TipKind::kSimilarSubcommand}},
      {kPath, {.kind = TipKind::kNestedSubcommand}},
      {{}, {.kind = TipKind::kNestedSubcommand, .command = &kLeaf}},
      {kPath, {.kind = TipKind::kSimilarArgument}},
      {kPath, {.kind = TipKind::kUnsignedValue}},
      {kPath, {.kind = TipKind::kSimilarValue}},
      {none, {.kind = TipKind::kOptionOfAncestor}},
  };
  for (const auto& [path, tip] : cases) {
    const ParseError error(ErrorKind::kInvalidSubcommand, path, {.word = "x"}, tip);
    EXPECT_EQ(error_context(error).tip, "") << static_cast<int>(tip.kind);
    EXPECT_EQ(render_error(error).find("tip:"), std::string::npos) << render_error(error);
  }
}

}  // namespace
}  // namespace vesk::argparse::refusal
