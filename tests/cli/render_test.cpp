// The one-line rendering: worked examples, escapes and the Unicode rules.

#include "vesk/cli/render.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "argparse/matching/wtf8.h"
#include "outcome_row.h"
#include "vesk/argparse/output.h"
#include "vesk/cli/parse.h"

namespace vesk::cli {
namespace {

TEST(Render, WorkedExamples) {
  const std::vector<testing::Row> rows = {
      {{"send", "target", "from"},
       R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: false })"},
      {{"send", "target"},
       R"(Send { target: "target", from: None, reply_to: None, deferred: false })"},
      {{"poll", "myid", "listen", "--setup", "--live", "--psyche"},
       R"(Poll { id: "myid", mode: "listen", setup: true, live: true, psyche: true, timeout: 500, session_id: None, pulse_interval: None, once: false })"},
      {{"gsd-setup"}, "GsdSetup"},
      {{"live", "list"}, "Live { command: List }"},
      {{"live", "list-psyches"}, "Live { command: ListPsyches }"},
      {{"live", "start", "waffle", "--period", "600"},
       R"(Live { command: Start { id: "waffle", period: Some(600) } })"},
      {{"live", "amend-signoff", "pelmin", "extra", "work", "done"},
       R"(Live { command: AmendSignoff { self_id: "pelmin", message: ["extra", "work", "done"] } })"},
      {{"live", "context-save", "selfid", "summary", "text"},
       R"(Live { command: ContextSave { self_id: "selfid", summary: ["summary", "text"] } })"},
      {{"_psyche-wrapper", "myid", "300", "2", "selfid"},
       R"(PsycheWrapper { self_id: "myid", period: 300, gen: 2, session_name: "selfid" })"},
      {{"new-alarm", "myid", "text", "--message-file", "summary"},
       R"(NewAlarm { self_id: "myid", time_spec: "text", message_file: Some("summary"), message: [] })"},
  };
  testing::expect_outcomes(rows);
}

TEST(Render, TextEscapes) {
  struct Case {
    std::string text;
    std::string rendering;
  };
  const Case cases[] = {
      {"", R"("")"},
      {R"(a"b\c)", R"("a\"b\\c")"},
      {"line\nbreak", R"("line\nbreak")"},
      {std::string("nul\0tab\tcr\r", 11), R"("nul\0tab\tcr\r")"},
      {"it's a space", R"("it's a space")"},
      {"\x01\x1b[0m\x7f", R"("\u{1}\u{1b}[0m\u{7f}")"},
      {"n\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80",
       "\"n\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80\""},
      {"a\xcc\x81", R"("a\u{301}")"},                // combining acute accent: Grapheme_Extend
      {"\xe0\xa6\xbe", R"("\u{9be}")"},              // Bengali vowel sign AA: Mc, Grapheme_Extend
      {"\xe0\xa4\x83", "\"\xe0\xa4\x83\""},          // Devanagari visarga: Mc, not Grapheme_Extend
      {"\xf0\x9f\x8f\xbb", "\"\xf0\x9f\x8f\xbb\""},  // skin-tone modifier: Sk, not escaped
      {"\xc2\x85", R"("\u{85}")"},                   // Cc
      {"\xe2\x80\x8b\xe2\x80\x8d\xef\xbb\xbf", R"("\u{200b}\u{200d}\u{feff}")"},  // Cf
      {"\xee\x80\x80", R"("\u{e000}")"},                                          // Co
      {"\xcd\xb8", R"("\u{378}")"},                                               // Cn (unassigned)
      {"\xe2\x80\xa8\xe2\x80\xa9", R"("\u{2028}\u{2029}")"},                      // Zl, Zp
      {"\xc2\xa0\xe3\x80\x80", R"("\u{a0}\u{3000}")"},  // Zs other than the space
  };
  for (const Case& c : cases) EXPECT_EQ(to_debug_string(c.text), c.rendering);
}

// `cp` encoded as UTF-8.
std::string utf8(char32_t cp) {
  const auto byte = [](std::uint32_t b) { return static_cast<char>(b); };
  const auto c = static_cast<std::uint32_t>(cp);
  if (c < 0x80) return {byte(c)};
  if (c < 0x800) return {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
  if (c < 0x10000) {
    return {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
  }
  return {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)),
          byte(0x80 | (c & 0x3F))};
}

// Both ends of every range that rendering treats apart, with the code point
// just outside where it matters, and the first and last code point of each
// UTF-8 length.
TEST(Render, EdgesOfEveryRange) {
  enum Shown { kKept, kEscaped };
  struct Case {
    char32_t cp;
    Shown shown;
  };
  const Case cases[] = {
      // ASCII controls and the space, the one Zs character kept.
      {0x01, kEscaped},
      {0x1F, kEscaped},
      {0x20, kKept},
      {0x7E, kKept},
      {0x7F, kEscaped},
      // First and last of each length.
      {0x80, kEscaped},
      {0x7FF, kKept},
      {0x800, kKept},
      {0xFFFF, kEscaped},
      {0x10000, kKept},
      {0x10FFFF, kEscaped},
      // C1 controls, then spaces and a soft hyphen.
      {0x9F, kEscaped},
      {0xA0, kEscaped},
      {0xA1, kKept},
      {0xAD, kEscaped},
      // Grapheme_Extend: combining marks, a spacing mark that is one, one that is not.
      {0x2FF, kKept},
      {0x300, kEscaped},
      {0x36F, kEscaped},
      {0x370, kKept},
      {0x903, kKept},
      {0x9BE, kEscaped},
      // Unassigned.
      {0x377, kKept},
      {0x378, kEscaped},
      // Zs, Cf, Zl and Zp around U+2000.
      {0x167F, kKept},
      {0x1680, kEscaped},
      {0x2000, kEscaped},
      {0x200A, kEscaped},
      {0x200B, kEscaped},
      {0x200F, kEscaped},
      {0x2010, kKept},
      {0x2027, kKept},
      {0x2028, kEscaped},
      {0x2029, kEscaped},
      {0x202F, kEscaped},
      {0x2030, kKept},
      {0x3000, kEscaped},
      {0x3001, kKept},
      // Around the surrogates, private use and specials.
      {0xD7FB, kKept},
      {0xD7FF, kEscaped},
      {0xE000, kEscaped},
      {0xF8FF, kEscaped},
      {0xF900, kKept},
      {0xFEFF, kEscaped},
      {0xFFFD, kKept},
      // Emoji skin-tone modifiers are Sk, not Grapheme_Extend.
      {0x1F3FA, kKept},
      {0x1F3FB, kKept},
      {0x1F3FF, kKept},
      {0x1F400, kKept},
      // Tags and variation selectors, and the planes of private use.
      {0xE0001, kEscaped},
      {0xE007F, kEscaped},
      {0xE0100, kEscaped},
      {0xE01EF, kEscaped},
      {0xF0000, kEscaped},
      {0x10FFFD, kEscaped},
  };
  for (const Case& c : cases) {
    std::array<char, 16> hex{};
    std::snprintf(hex.data(), hex.size(), "%x", static_cast<unsigned>(c.cp));
    std::string expected = "\"";
    if (c.shown == kKept) {
      expected += utf8(c.cp);
    } else {
      expected += "\\u{";
      expected += hex.data();
      expected += '}';
    }
    expected += '"';
    EXPECT_EQ(to_debug_string(utf8(c.cp)), expected) << "U+" << hex.data();
  }
}

// Only a path can hold bytes that are not UTF-8; its rendering decodes the
// same forms as text does and writes every other byte as \xHH.
TEST(Render, PathBytesAtTheEdgesOfUtf8) {
  if (!std::is_same_v<std::filesystem::path::value_type, char>) {
    GTEST_SKIP() << "paths are UTF-16 here, not bytes (see Render.Paths)";
  }
  struct Case {
    std::string bytes;
    std::string rendering;
  };
  const Case cases[] = {
      {"\xC1\xBF", R"("\xc1\xbf")"},                  // overlong 2-byte form
      {"\xC2\x80", R"("\u{80}")"},                    // first 2-byte form
      {"\xE0\x9F\xBF", R"("\xe0\x9f\xbf")"},          // overlong 3-byte form
      {"\xE0\xA0\x80", "\"\xE0\xA0\x80\""},           // first 3-byte form
      {"\xED\x9F\xBF", R"("\u{d7ff}")"},              // last before the surrogates
      {"\xED\xA0\x80", R"("\xed\xa0\x80")"},          // first surrogate
      {"\xED\xBF\xBF", R"("\xed\xbf\xbf")"},          // last surrogate
      {"\xEE\x80\x80", R"("\u{e000}")"},              // first after the surrogates
      {"\xF0\x8F\xBF\xBF", R"("\xf0\x8f\xbf\xbf")"},  // overlong 4-byte form
      {"\xF0\x90\x80\x80", "\"\xF0\x90\x80\x80\""},   // first 4-byte form
      {"\xF4\x8F\xBF\xBF", R"("\u{10ffff}")"},        // last code point
      {"\xF4\x90\x80\x80", R"("\xf4\x90\x80\x80")"},  // above U+10FFFF
      {"\xF5\x80", R"("\xf5\x80")"},
      {"\xE2\x82", R"("\xe2\x82")"},    // cut short at the end
      {"\xE2\x82z", R"("\xe2\x82z")"},  // cut short before ASCII
      {"\x80\xBF", R"("\x80\xbf")"},    // lone continuation bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(to_debug_string(std::filesystem::path(c.bytes)), c.rendering) << c.rendering;
  }
}

TEST(Render, Values) {
  EXPECT_EQ(to_debug_string(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(to_debug_string(std::uint64_t{0}), "0");
  EXPECT_EQ(to_debug_string(std::uint32_t{4294967295}), "4294967295");
  EXPECT_EQ(to_debug_string(true), "true");
  EXPECT_EQ(to_debug_string(std::optional<std::string>()), "None");
  EXPECT_EQ(to_debug_string(std::optional<std::string>("")), R"(Some(""))");
  EXPECT_EQ(to_debug_string(std::optional<std::uint64_t>(7)), "Some(7)");
  EXPECT_EQ(to_debug_string(std::vector<std::string>()), "[]");
  EXPECT_EQ(to_debug_string(std::vector<std::string>{"one"}), R"(["one"])");
}

// A path renders from its text form: its bytes on POSIX, where a byte that is
// not UTF-8 is written as \xHH; its UTF-16 as WTF-8 on Windows, where an
// unpaired surrogate is written as \u{hex} (it is Cs), and a byte that was
// no part of any sequence became U+FFFD. Either way the rendering is one
// line of valid UTF-8.
TEST(Render, Paths) {
  constexpr bool kUtf16 = !std::is_same_v<std::filesystem::path::value_type, char>;
  struct Case {
    std::string bytes;
    std::string posix;
    std::string windows;
  };
  const Case cases[] = {
      {"dir/n\xc3\xa9 \xe6\x97\xa5.txt", "\"dir/n\xc3\xa9 \xe6\x97\xa5.txt\"",
       "\"dir/n\xc3\xa9 \xe6\x97\xa5.txt\""},
      {"caf\xe9\n", R"("caf\xe9\n")", "\"caf\xef\xbf\xbd\\n\""},
      {"a\xed\xa0\x80"
       "b",
       R"("a\xed\xa0\x80b")", R"("a\u{d800}b")"},
      {"\xed\xb0\x80\xf0\x9f\x98\x80", "\"\\xed\\xb0\\x80\xf0\x9f\x98\x80\"",
       "\"\\u{dc00}\xf0\x9f\x98\x80\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(to_debug_string(vesk::argparse::path_from_bytes(c.bytes)),
              kUtf16 ? c.windows : c.posix);
  }
}

TEST(Render, StreamSink) {
  std::ostringstream os;
  os << Commands(commands::Whoami{});
  EXPECT_EQ(os.str(), "Whoami");

  std::ostringstream failed;
  failed.setstate(std::ios::badbit);
  failed << Commands(commands::Whoami{});
  EXPECT_TRUE(failed.bad());
  EXPECT_EQ(failed.str(), "");
}

}  // namespace
}  // namespace vesk::cli
