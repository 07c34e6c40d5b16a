// Reading typed values, UTF-8 validity and suggestions.

#include "vesk/argparse/value.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "argparse/refusing/similarity.h"

namespace vesk::argparse {
namespace {

TEST(ParseUnsigned, DigitsWithAnOptionalPlus) {
  constexpr auto kMax64 = std::numeric_limits<std::uint64_t>::max();
  constexpr auto kMax32 = std::numeric_limits<std::uint32_t>::max();
  EXPECT_EQ(parse_unsigned("0", kMax64), 0u);
  EXPECT_EQ(parse_unsigned("+600", kMax64), 600u);
  EXPECT_EQ(parse_unsigned("00042", kMax64), 42u);
  EXPECT_EQ(parse_unsigned("18446744073709551615", kMax64), kMax64);
  EXPECT_EQ(parse_unsigned("4294967295", kMax32), kMax32);
  for (const char* bad : {"", "+", "++1", "-0", "-1", " 1", "1 ", "0x10", "1e3", "1.0", "1_000",
                          "18446744073709551616", "99999999999999999999", "\xd9\xa1"}) {
    EXPECT_EQ(parse_unsigned(bad, kMax64), std::nullopt) << bad;
  }
  EXPECT_EQ(parse_unsigned("4294967296", kMax32), std::nullopt);
}

TEST(Utf8, WellFormedOnly) {
  for (const char* good : {"", "abc", "n\xc3\xa9", "\xe6\x97\xa5", "\xf0\x9f\x98\x80",
                           "\xf4\x8f\xbf\xbf", "\xef\xbb\xbf"}) {
    EXPECT_TRUE(is_valid_utf8(good)) << good;
  }
  for (const char* bad : {"\x80", "\xc0\xaf", "\xc3\x28", "\xe2\x82", "\xed\xa0\x80",
                          "\xf4\x90\x80\x80", "\xf8\x88\x80\x80\x80", "caf\xe9", "\xfe\xff"}) {
    EXPECT_FALSE(is_valid_utf8(bad)) << bad;
  }
  EXPECT_EQ(to_utf8_lossy("a\xffz\xe2\x82"), "a\xEF\xBF\xBDz\xEF\xBF\xBD\xEF\xBF\xBD");
  // Nothing past the end of the bytes is read.
  EXPECT_EQ(to_utf8_lossy(std::string_view("a\xff\xff", 2)), "a\xEF\xBF\xBD");
}

// Words are read in whole and overlapping loads: a byte with its top bit set
// is found at any place in a word of any short length.
TEST(Utf8, IsAsciiSeesEveryByte) {
  for (std::size_t length = 0; length <= 19; ++length) {
    const std::string plain(length, 'a');
    EXPECT_TRUE(is_ascii(plain)) << length;
    for (std::size_t at = 0; at < length; ++at) {
      std::string word = plain;
      word[at] = '\xC3';
      EXPECT_FALSE(is_ascii(word)) << length << " at " << at;
    }
  }
  // Nothing past the end of the view is read.
  EXPECT_TRUE(is_ascii(std::string_view("abcdefghi\xC3", 9)));
}

TEST(ValueType, NamesAndLargestValues) {
  struct Case {
    ValueType type;
    std::string_view name;
    std::uint64_t max;
  };
  const Case cases[] = {
      {ValueType::kText, "text", 0},
      {ValueType::kBool, "true/false", 0},
      {ValueType::kU64, "unsigned 64-bit integer", std::numeric_limits<std::uint64_t>::max()},
      {ValueType::kU32, "unsigned 32-bit integer", std::numeric_limits<std::uint32_t>::max()},
      {ValueType::kPath, "path", 0},
      // A value outside the enumeration, as a cast can make.
      {static_cast<ValueType>(200), "value", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(to_string(c.type), c.name);
    EXPECT_EQ(max_value(c.type), c.max) << c.name;
  }
}

// is_valid_utf8 steps over ASCII eight bytes at a time: a sequence that is
// not ASCII must be judged the same wherever it falls relative to those
// steps, and at either end of the text.
TEST(Utf8, SameVerdictAtEveryOffsetAroundTheAsciiSteps) {
  struct Sequence {
    std::string_view bytes;
    bool valid;
  };
  const Sequence sequences[] = {
      {"\xC3\xA9", true},          // U+00E9
      {"\xE2\x80\x94", true},      // U+2014
      {"\xF0\x9F\x98\x80", true},  // U+1F600
      {"\xFF", false},             // never in UTF-8
      {"\xC3", false},             // lead byte without its continuation
      {"\x80", false},             // continuation without a lead byte
      {"\xED\xA0\x80", false},     // surrogate
      {"\xC0\xAF", false},         // overlong
  };
  for (const Sequence& sequence : sequences) {
    for (std::size_t before = 0; before <= 17; ++before) {
      for (std::size_t after = 0; after <= 9; ++after) {
        const std::string text =
            std::string(before, 'a') + std::string(sequence.bytes) + std::string(after, 'b');
        EXPECT_EQ(is_valid_utf8(text), sequence.valid)
            << before << " ASCII bytes, the sequence, " << after << " ASCII bytes";
      }
    }
  }
  for (std::size_t length = 0; length <= 17; ++length) {
    EXPECT_TRUE(is_valid_utf8(std::string(length, 'x'))) << length << " ASCII bytes";
  }
}

TEST(Suggest, ClosestListedName) {
  const std::vector<std::string> commands = {"setup", "poll", "send", "ring", "stop", "live"};
  EXPECT_EQ(suggest("sned", commands), "send");
  EXPECT_EQ(suggest("pol", commands), "poll");
  EXPECT_EQ(suggest("lvie", commands), "live");
  EXPECT_EQ(suggest("xyzzy", commands), std::nullopt);
  EXPECT_EQ(suggest("send" + std::string(300, 'x'), commands), std::nullopt);
  const std::vector<std::string> options = {"--timeout", "--session-id", "--pulse-interval"};
  EXPECT_EQ(suggest("--sesion-id", options), "--session-id");
  // The pair that the front end's tests use for a word exactly at the
  // threshold, which still gets its suggestion.
  EXPECT_EQ(similarity("plugt", "plugin-session-start"), 0.8);
  EXPECT_EQ(suggest("plugt", std::vector<std::string>{"plugin-session-start"}),
            "plugin-session-start");
  EXPECT_DOUBLE_EQ(similarity("same", "same"), 1.0);
  EXPECT_DOUBLE_EQ(similarity("abc", "xyz"), 0.0);
}

// Jaro-Winkler values: matches only within half the longer text's length
// less one, transpositions counted between the matched characters in order,
// and a common prefix of up to four characters raising the score.
TEST(Suggest, SimilarityValues) {
  // Views that end inside a longer text: nothing past their end may count.
  constexpr std::string_view kAbx = "abX";
  const std::string long_a = std::string(140, 'x') + "abcdef";
  const std::string long_b = "yyy" + std::string(137, 'x') + "badcfe";
  struct Case {
    std::string_view a;
    std::string_view b;
    double expected;
  };
  const Case cases[] = {
      {"", "", 1.0},
      {"", "abc", 0.0},
      {"abc", "", 0.0},
      {"MARTHA", "MARHTA", 0.961111},
      {"DWAYNE", "DUANE", 0.84},
      {"DIXON", "DICKSONX", 0.813333},
      {"abcd", "dcba", 0.5},
      {"abcdef", "fabcde", 0.888889},
      // The same letters one place beyond the window match nothing.
      {"ab", "ba", 0.0},
      {"abc", "cab", 0.0},
      // The prefix counts up to four characters, however long it is.
      {"abcdefgh", "abcdefgx", 0.95},
      {kAbx.substr(0, 2), kAbx, 0.911111},
      {kAbx, kAbx.substr(0, 2), 0.911111},
      // Texts longer than the marks kept on the stack.
      {long_a, long_b, 0.979308},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(similarity(c.a, c.b), c.expected, 1e-6) << c.a << " / " << c.b;
  }
}

// A word of up to 256 bytes gets a suggestion; a longer one is not compared.
TEST(Suggest, LongestWordCompared) {
  const std::vector<std::string> candidates = {std::string(256, 'a')};
  EXPECT_EQ(suggest(std::string(255, 'a') + "b", candidates), candidates[0]);
  EXPECT_EQ(suggest(std::string(256, 'a') + "b", candidates), std::nullopt);
}

}  // namespace
}  // namespace vesk::argparse
