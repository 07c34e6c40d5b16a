// Laying out tagged text: where flow breaks lines, what it does with runs
// of spaces, with fragments that meet without one and with words wider than
// a line, and the runs that styled output is written from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "argparse/writing/styled_text.h"

namespace vesk::argparse {
namespace {

TEST(Styled, FlowBreaksLines) {
  struct Case {
    std::vector<Fragment> fragments;
    std::size_t at;
    std::size_t indent;
    std::size_t width;
    std::string text;
    std::size_t end;  // the column flow returns
  };
  const std::string eighteen(18, 'x');
  const std::string nihongo = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";  // 日本語, 6 columns
  const std::string acute = "e\xCC\x81";  // e and a combining mark, 1 column
  const Case cases[] = {
      // The first space of a run may break; the others stay with the next word.
      {{{"one  two"}}, 0, 0, 80, "one  two", 8},
      {{{"one   two"}}, 0, 0, 80, "one   two", 9},
      {{{"one  " + eighteen}}, 0, 0, 20, "one\n " + eighteen, 19},
      {{{"one "}}, 0, 0, 80, "one", 3},
      // Spans that meet without a space are one word.
      {{{"one"}, {"two"}}, 0, 0, 80, "onetwo", 6},
      {{{"one"}, {"two", Role::kPlain, true}}, 0, 0, 80, "onetwo", 6},
      // Below kMinWidth, lines are laid out at kMinWidth.
      {{{"abcd efghi"}}, 0, 0, 0, "abcd efghi", 10},
      {{{"abcde fghij"}}, 0, 0, 0, "abcde\nfghij", 5},
      // Words are measured in display columns: wide characters take two,
      // combining marks none.
      {{{nihongo + " " + nihongo + " " + nihongo}},
       0,
       0,
       13,
       nihongo + " " + nihongo + "\n" + nihongo,
       6},
      {{{acute + acute + acute + acute + acute + " x"}},
       3,
       0,
       10,
       acute + acute + acute + acute + acute + " x",
       10},
      // A word wider than a line is cut where the line is full and goes on
      // at the indent, never inside a wide character.
      {{{"ab " + std::string(25, 'x')}},
       2,
       2,
       12,
       "ab\n  " + std::string(10, 'x') + "\n  " + std::string(10, 'x') + "\n  xxxxx",
       7},
      {{{nihongo + nihongo}}, 0, 0, 11, nihongo + "\xE6\x97\xA5\xE6\x9C\xAC\n\xE8\xAA\x9E", 2},
      // A whole fragment moves to the next line whole where it fits there;
      // wider than a line, it breaks at its spaces, then where lines are full.
      {{{"x "}, {"[default: a]", Role::kPlain, true}}, 0, 0, 12, "x\n[default: a]", 12},
      {{{"x "}, {"[default: a-very-long-value]", Role::kPlain, true}},
       0,
       0,
       12,
       "x\n[default:\na-very-long-\nvalue]",
       6},
  };
  for (const Case& c : cases) {
    StyledText out;
    EXPECT_EQ(flow(out, c.fragments, c.at, c.indent, c.width), c.end) << joined_text(c.fragments);
    EXPECT_EQ(out.text(), c.text) << joined_text(c.fragments);
  }
}

// A word cut across lines keeps its role on each line; the indent between
// is plain.
TEST(Styled, CutWordsKeepTheirRole) {
  StyledText out;
  const Fragment word[] = {{"abcdefghijkl", Role::kInvalid, true}};
  flow(out, word, 0, 2, 10);
  EXPECT_EQ(to_ansi(out), "\x1b[33mabcdefghij\x1b[0m\n  \x1b[33mkl\x1b[0m");
}

// Only text in a role other than plain makes a run, and only when there is
// text: an empty one would write its escapes around nothing.
TEST(Styled, RunsOfTaggedText) {
  StyledText out;
  out.append("plain ");
  out.append("", Role::kLiteral);
  out.append("bold", Role::kLiteral);
  out.append(" and ");
  out.append("tip:", Role::kTipLabel);
  EXPECT_EQ(out.text(), "plain bold and tip:");
  EXPECT_EQ(out.runs().size(), 2u);
  EXPECT_EQ(to_ansi(out), "plain \x1b[1mbold\x1b[0m and \x1b[1m\x1b[32mtip:\x1b[0m");
}

}  // namespace
}  // namespace vesk::argparse
