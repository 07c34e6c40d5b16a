// UTF-16 to WTF-8 and back, unpaired surrogates included, and paths built
// from argument bytes. No command line given from Linux can carry an
// unpaired surrogate, so the conversion is tested here directly.

#include "argparse/matching/wtf8.h"

#include <gtest/gtest.h>

#include <string>

#include "vesk/argparse/value.h"

namespace vesk::argparse {
namespace {

struct Pair {
  std::u16string utf16;
  std::string wtf8;
  bool valid_utf8;
};

const Pair kPairs[] = {
    {u"", "", true},
    {u"plain", "plain", true},
    {u"h\u00e9llo", "h\xc3\xa9llo", true},
    {u"\u0416\u0443\u043a", "\xd0\x96\xd1\x83\xd0\xba", true},
    {u"\u65e5\u672c\u8a9e", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", true},
    {u"\U0001F600", "\xf0\x9f\x98\x80", true},
    {u"a\u0301", "a\xcc\x81", true},
    {u"\uffff\U0010FFFF", "\xef\xbf\xbf\xf4\x8f\xbf\xbf", true},
    // Either side of each change of length and of the surrogates.
    {{char16_t{0x7F}, char16_t{0x80}}, "\x7f\xc2\x80", true},
    {u"\u07ff\u0800", "\xdf\xbf\xe0\xa0\x80", true},
    {u"\U00010000", "\xf0\x90\x80\x80", true},
    {u"\ud7ff\ue000", "\xed\x9f\xbf\xee\x80\x80", true},
    // Unpaired surrogates: alone, at either end, in the wrong order.
    {{char16_t{0xD800}}, "\xed\xa0\x80", false},
    {{char16_t{0xDFFF}}, "\xed\xbf\xbf", false},
    {{u'a', char16_t{0xD83D}}, "a\xed\xa0\xbd", false},
    {{char16_t{0xDE00}, u'a'},
     "\xed\xb8\x80"
     "a",
     false},
    {{char16_t{0xDE00}, char16_t{0xD83D}}, "\xed\xb8\x80\xed\xa0\xbd", false},
    {{char16_t{0xD83D}, char16_t{0xD83D}, char16_t{0xDE00}}, "\xed\xa0\xbd\xf0\x9f\x98\x80", false},
    {{char16_t{0xD800}, char16_t{0xE000}}, "\xed\xa0\x80\xee\x80\x80", false},
    {{u'a', char16_t{0xDC00}}, "a\xed\xb0\x80", false},
    {{char16_t{0xDC00}, char16_t{0xDC00}}, "\xed\xb0\x80\xed\xb0\x80", false},
};

TEST(Wtf8, ConvertsBothWays) {
  for (const Pair& p : kPairs) {
    EXPECT_EQ(utf16_to_wtf8(p.utf16), p.wtf8);
    EXPECT_EQ(wtf8_to_utf16(p.wtf8), p.utf16) << p.wtf8;
    EXPECT_EQ(is_valid_utf8(p.wtf8), p.valid_utf8) << p.wtf8;
  }
}

TEST(Wtf8, BytesOutsideAnySequenceBecomeReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"a\xff"
       "b",
       u"a\uFFFDb"},
      {"\xe2\x82", u"\uFFFD\uFFFD"},                      // cut short
      {"\xc0\xaf", u"\uFFFD\uFFFD"},                      // overlong
      {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      // Never a low surrogate, which would pair with the high one before it.
      {"\xed\xa0\x80\xe2\x82", {char16_t{0xD800}, u'\uFFFD', u'\uFFFD'}},
  };
  for (const Case& c : cases) EXPECT_EQ(wtf8_to_utf16(c.bytes), c.utf16) << c.bytes;
}

TEST(Wtf8, PathsKeepTheirText) {
  for (const Pair& p : kPairs) {
    EXPECT_EQ(path_to_bytes(path_from_bytes(p.wtf8)), p.wtf8);
  }
  const std::filesystem::path japanese = path_from_bytes("dir/\xe6\x97\xa5\xe6\x9c\xac");
  // The same path as the standard library builds from UTF-8 text.
  EXPECT_TRUE(japanese.filename() == std::filesystem::path(u8"\u65e5\u672c"));
  EXPECT_TRUE(japanese.parent_path() == std::filesystem::path("dir"));
}

}  // namespace
}  // namespace vesk::argparse
