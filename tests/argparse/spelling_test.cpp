// How names and a person's words are spelled in every text: arguments,
// command paths, and words shown escaped and bounded.

#include "argparse/writing/spelling.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "vesk/argparse/value.h"

namespace vesk::argparse {
namespace {

TEST(Spelling, Arguments) {
  struct Case {
    Arg arg;
    std::string described;
    std::string label;
    std::vector<std::string> spellings;
  };
  const Case cases[] = {
      {Arg::option("session_id"), "--session-id <SESSION_ID>", "<SESSION_ID>", {"--session-id"}},
      {Arg::option("message").short_name('m'),
       "--message <MESSAGE>",
       "<MESSAGE>",
       {"-m", "--message"}},
      {Arg::option("x").long_name("").short_name('x'), "-x <X>", "<X>", {"-x"}},
      {Arg::flag("all"), "--all", "", {"--all"}},
      {Arg::positional("id").required(), "<ID>", "<ID>", {}},
      {Arg::positional("mode").default_value("listen"), "[MODE]", "[MODE]", {}},
      {Arg::positional("message").list(), "[MESSAGE]...", "[MESSAGE]...", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(describe_arg(c.arg), c.described);
    EXPECT_EQ(value_label(c.arg), c.label);
    EXPECT_EQ(option_spellings(c.arg), c.spellings);
  }
  static constexpr Command kStart = Command("start");
  static constexpr Command kLive = Command("live");
  static constexpr Command kVesk = Command("vesk");
  const Command* const path[] = {&kVesk, &kLive, &kStart};
  EXPECT_EQ(command_path(path), "vesk live start");
}

std::string repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// `head` times `unit` after `prefix`, then `…` and `tail` times `unit`.
std::string shortened(std::string_view prefix, std::string_view unit, int head, int tail) {
  std::string out(prefix);
  out += repeated(unit, head);
  out += "\xE2\x80\xA6";
  out += repeated(unit, tail);
  return out;
}

TEST(Spelling, WordsAreShownEscapedAndBounded) {
  const std::string wide = "\xE6\x97\xA5";     // 日, two columns
  const std::string decomposed = "e\xCC\x81";  // e and U+0301, one column
  std::string narrow_then_wide = "a";
  narrow_then_wide += repeated(wide, 40);
  struct Case {
    std::string word;
    std::string shown;
  };
  const std::string at_limit(kLongestShownWord, 'a');
  const std::string e_acute = "\xC3\xA9";
  std::string many_acutes;
  for (int i = 0; i < 100; ++i) many_acutes += e_acute;
  std::string cut_acutes;
  for (int i = 0; i < 47; ++i) cut_acutes += e_acute;
  cut_acutes += "\xE2\x80\xA6";
  for (int i = 0; i < 16; ++i) cut_acutes += e_acute;
  std::string invalid_long(100, 'a');
  invalid_long[0] = '\xFF';
  std::string cut_invalid_long = "\xEF\xBF\xBD";
  cut_invalid_long.append(46, 'a').append("\xE2\x80\xA6").append(16, 'a');
  const Case cases[] = {
      {"send", "send"},
      {"", ""},
      {"a b", "a b"},
      {"C:\\dir", "C:\\dir"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\x1b[31mred", "\\u{1b}[31mred"},
      {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
      {std::string("nul\0x", 5), "nul\\u{0}x"},
      {"del\x7f", "del\\u{7f}"},
      {"csi\xC2\x9B"
       "1m",
       "csi\\u{9b}1m"},                  // U+009B, a C1 control
      {"nbsp\xC2\xA0", "nbsp\xC2\xA0"},  // U+00A0 is printable
      {"bad\xFF", "bad\xEF\xBF\xBD"},
      {at_limit, at_limit},
      {std::string(63, 'a') + e_acute, std::string(63, 'a') + e_acute},
      {at_limit + "b", std::string(47, 'a') + "\xE2\x80\xA6" + std::string(15, 'a') + "b"},
      // Cut between characters, never inside one.
      {many_acutes, cut_acutes},
      // Cut where the text as shown has its characters, an invalid byte
      // shown as U+FFFD.
      {invalid_long, cut_invalid_long},
      // Measured in columns: wide characters take two, combining marks none.
      {repeated(wide, 32), repeated(wide, 32)},
      {repeated(wide, 33), shortened("", wide, 23, 8)},
      {narrow_then_wide, shortened("a", wide, 23, 8)},
      {repeated(decomposed, 64), repeated(decomposed, 64)},
      // A combining mark stays with its character.
      {repeated(decomposed, 100), shortened("", decomposed, 47, 16)},
  };
  for (const Case& c : cases) {
    const std::string shown = shown_word(c.word);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(is_valid_utf8(shown)) << shown;
  }
  // Nothing past the word is read (AddressSanitizer builds catch a read).
  const std::vector<char> unterminated = {'o', 'k'};
  EXPECT_EQ(shown_word({unterminated.data(), unterminated.size()}), "ok");
}

}  // namespace
}  // namespace vesk::argparse
