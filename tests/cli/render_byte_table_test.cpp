// Every byte value through the record renderer's quoting, alone, within a
// word and after 0xC2 (the lead byte of U+0080 to U+00BF), in text and in a
// path, against a reference written here.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "argparse/matching/wtf8.h"
#include "byte_strings.h"
#include "vesk/cli/render.h"

namespace vesk::cli {
namespace {

using testing::byte;
using testing::hex;
using testing::joined;

// A byte that begins no sequence, as the renderer writes it: `\x` and two
// hex digits.
std::string stray(unsigned b) { return joined({"\\x", b < 0x10 ? "0" : "", hex(b)}); }

// One byte alone: the fixed escapes, the other C0 controls and DEL as
// `\u{hex}`, printable ASCII as it is, and from 0x80 a stray byte.
std::string rendered_byte(unsigned b) {
  switch (b) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case 0:
      return "\\0";
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    default:
      break;
  }
  if (b < 0x20 || b == 0x7F) return joined({"\\u{", hex(b), "}"});
  if (b < 0x80) return byte(b);
  return stray(b);
}

// 0xC2 and then `b`: U+0080 to U+00BF for a continuation byte, of which the
// C1 controls (Cc), the no-break space (Zs) and the soft hyphen (Cf) are
// escaped; otherwise 0xC2 begins no sequence and both bytes stand alone.
std::string rendered_after_c2(unsigned b) {
  if (b < 0x80 || b > 0xBF) return stray(0xC2) + rendered_byte(b);
  if (b < 0xA1 || b == 0xAD) return joined({"\\u{", hex(b), "}"});
  return joined({"\xC2", byte(b)});
}

struct Word {
  std::string bytes;
  std::string rendered;  // inside the quotes
};
std::vector<Word> every_byte() {
  std::vector<Word> words;
  for (unsigned b = 0; b < 256; ++b) {
    words.push_back({byte(b), rendered_byte(b)});
    words.push_back({joined({"a", byte(b), "z"}), joined({"a", rendered_byte(b), "z"})});
    words.push_back({joined({"\xC2", byte(b)}), rendered_after_c2(b)});
  }
  return words;
}

TEST(RenderByteTable, Text) {
  for (const Word& w : every_byte()) {
    EXPECT_EQ(to_debug_string(w.bytes), joined({"\"", w.rendered, "\""}))
        << ::testing::PrintToString(w.bytes);
  }
}

// A POSIX path holds the bytes as they are. A Windows path holds UTF-16:
// what was no part of a sequence came in as U+FFFD, which is shown as it is.
TEST(RenderByteTable, Paths) {
  constexpr bool kUtf16 = !std::is_same_v<std::filesystem::path::value_type, char>;
  for (const Word& w : every_byte()) {
    std::string rendered = w.rendered;
    if (kUtf16) {
      const std::string replaced = "\xEF\xBF\xBD";
      for (std::size_t at = rendered.find("\\x"); at != std::string::npos;
           at = rendered.find("\\x", at + replaced.size())) {
        rendered.replace(at, 4, replaced);
      }
    }
    EXPECT_EQ(to_debug_string(argparse::path_from_bytes(w.bytes)), joined({"\"", rendered, "\""}))
        << ::testing::PrintToString(w.bytes);
  }
}

}  // namespace
}  // namespace vesk::cli
