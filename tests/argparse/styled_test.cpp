// Laying out tagged text: where flow breaks lines, what it does with runs
// of spaces and with fragments that meet without one, and the runs that styled
// output is written from.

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
  };
  const std::string nine(9, 'a');
  const std::string ten(10, 'b');
  const std::string eleven(11, 'c');
  const std::string eighteen(18, 'x');
  const Case cases[] = {
      // The first space of a run may break; the others stay with the next word.
      {{{"one  two"}}, 0, 0, 80, "one  two"},
      {{{"one   two"}}, 0, 0, 80, "one   two"},
      {{{"one  " + eighteen}}, 0, 0, 0, "one\n " + eighteen},
      {{{"one "}}, 0, 0, 80, "one"},
      // Spans that meet without a space are one word.
      {{{"one"}, {"two"}}, 0, 0, 80, "onetwo"},
      {{{"one"}, {"two", Role::kPlain, true}}, 0, 0, 80, "onetwo"},
      // Never narrower than 20 columns past the indent: here 30.
      {{{nine + " " + ten}}, 10, 10, 0, nine + " " + ten},
      {{{nine + " " + eleven}}, 10, 10, 0, nine + "\n          " + eleven},
  };
  for (const Case& c : cases) {
    StyledText out;
    flow(out, c.fragments, c.at, c.indent, c.width);
    EXPECT_EQ(out.text(), c.text) << joined_text(c.fragments);
  }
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
