// UTF-8 and WTF-8 decoding against the table of well-formed UTF-8 byte
// sequences of the Unicode Standard (Table 3-7), written out here as the
// reference: every byte value in every position of every sequence, each
// other position holding the least or the greatest byte it may hold, for
// decode_sequence, is_valid_utf8, the lossy conversion and WTF-8 decoding.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "argparse/matching/wtf8.h"
#include "vesk/argparse/detail/utf8_sequence.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {
namespace {

struct Range {
  unsigned lo;
  unsigned hi;
};

// One row of the table: the bytes each position of a sequence may hold.
struct Row {
  std::size_t length;
  std::array<Range, 4> bytes;
};

constexpr Range kTail = {0x80, 0xBF};
constexpr Row kUtf8Rows[] = {
    {1, {{{0x00, 0x7F}}}},                              // U+0000..U+007F
    {2, {{{0xC2, 0xDF}, kTail}}},                       // U+0080..U+07FF
    {3, {{{0xE0, 0xE0}, {0xA0, 0xBF}, kTail}}},         // U+0800..U+0FFF
    {3, {{{0xE1, 0xEC}, kTail, kTail}}},                // U+1000..U+CFFF
    {3, {{{0xED, 0xED}, {0x80, 0x9F}, kTail}}},         // U+D000..U+D7FF
    {3, {{{0xEE, 0xEF}, kTail, kTail}}},                // U+E000..U+FFFF
    {4, {{{0xF0, 0xF0}, {0x90, 0xBF}, kTail, kTail}}},  // U+10000..U+3FFFF
    {4, {{{0xF1, 0xF3}, kTail, kTail, kTail}}},         // U+40000..U+FFFFF
    {4, {{{0xF4, 0xF4}, {0x80, 0x8F}, kTail, kTail}}},  // U+100000..U+10FFFF
};
// WTF-8 also takes the three-byte forms of the surrogates, U+D800..U+DFFF.
constexpr Row kSurrogates = {3, {{{0xED, 0xED}, {0xA0, 0xBF}, kTail}}};

constexpr auto kWtf8Rows = [] {
  std::array<Row, std::size(kUtf8Rows) + 1> rows{};
  for (std::size_t i = 0; i < std::size(kUtf8Rows); ++i) rows[i] = kUtf8Rows[i];
  rows.back() = kSurrogates;
  return rows;
}();

std::span<const Row> rows_of(Encoding encoding) {
  if (encoding == Encoding::kWtf8) return kWtf8Rows;
  return kUtf8Rows;
}

unsigned byte_at(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// The length of the well-formed sequence at the start of `s`, or 0.
std::size_t reference_length(std::string_view s, Encoding encoding) {
  for (const Row& row : rows_of(encoding)) {
    if (s.size() < row.length) continue;
    bool fits = true;
    for (std::size_t i = 0; i < row.length; ++i) {
      fits = fits && byte_at(s, i) >= row.bytes[i].lo && byte_at(s, i) <= row.bytes[i].hi;
    }
    if (fits) return row.length;
  }
  return 0;
}

// The code point of a well-formed sequence: the lead byte's bits below its
// length marker, then six bits of each byte after it.
char32_t code_point(std::string_view sequence) {
  constexpr unsigned kLeadBits[] = {7, 5, 4, 3};
  const unsigned lead_bits = kLeadBits[sequence.size() - 1];
  char32_t cp = byte_at(sequence, 0) & ((1U << lead_bits) - 1);
  for (std::size_t i = 1; i < sequence.size(); ++i) cp = (cp << 6) | (byte_at(sequence, i) % 64);
  return cp;
}

// `s` as the lossy conversion must give it: each well-formed sequence kept,
// each byte at which none starts made U+FFFD.
std::string reference_lossy(std::string_view s) {
  std::string out;
  while (!s.empty()) {
    const std::size_t n = reference_length(s, Encoding::kUtf8);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      s.remove_prefix(1);
    } else {
      out += s.substr(0, n);
      s.remove_prefix(n);
    }
  }
  return out;
}

// `s` read as WTF-8 into UTF-16, a byte at which no sequence starts made
// U+FFFD.
std::u16string reference_utf16(std::string_view s) {
  std::u16string out;
  while (!s.empty()) {
    const std::size_t n = reference_length(s, Encoding::kWtf8);
    if (n == 0) {
      out += u'\uFFFD';
      s.remove_prefix(1);
      continue;
    }
    const char32_t cp = code_point(s.substr(0, n));
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) / 0x400));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) % 0x400));
    }
    s.remove_prefix(n);
  }
  return out;
}

std::string hex(std::string_view s) {
  std::string out;
  for (const char c : s) {
    std::array<char, 4> digits{};
    std::snprintf(digits.data(), digits.size(), "%02X", static_cast<unsigned char>(c));
    if (!out.empty()) out += ' ';
    out += digits.data();
  }
  return out;
}

// Every function that reads UTF-8 or WTF-8, on one byte string against the
// reference. Reports the first mismatches in full and counts the rest.
class Checker {
 public:
  void check(std::string_view s) {
    for (const Encoding encoding : {Encoding::kUtf8, Encoding::kWtf8}) {
      const std::size_t length = reference_length(s, encoding);
      const Decoded got = encoding == Encoding::kUtf8 ? decode_sequence<Encoding::kUtf8>(s)
                                                      : decode_sequence<Encoding::kWtf8>(s);
      const std::string name = encoding == Encoding::kUtf8 ? "UTF-8" : "WTF-8";
      if (got.length != length) {
        fail(s,
             name + " length " + std::to_string(got.length) + ", want " + std::to_string(length));
      } else if (length != 0 && got.cp != code_point(s.substr(0, length))) {
        fail(s, name + " code point " + std::to_string(got.cp));
      }
    }
    const std::string lossy = reference_lossy(s);
    const bool valid = lossy == s;
    std::string word = "a";
    word.append(s).append("z");
    if (is_valid_utf8(s) != valid || is_valid_utf8(word) != valid) {
      fail(s, valid ? "is_valid_utf8 refuses it" : "is_valid_utf8 accepts it");
    }
    if (const std::string got = to_utf8_lossy(s); got != lossy) {
      fail(s, "to_utf8_lossy gives " + hex(got) + ", want " + hex(lossy));
    }
    if (wtf8_to_utf16(s) != reference_utf16(s)) fail(s, "wtf8_to_utf16 differs");
  }

  [[nodiscard]] std::size_t mismatches() const { return mismatches_; }

 private:
  void fail(std::string_view s, const std::string& what) {
    // A whole class fails together: its first cases say enough.
    if (++mismatches_ <= 20) ADD_FAILURE() << "[" << hex(s) << "] " << what;
  }

  std::size_t mismatches_ = 0;
};

// Every string of one and of two bytes.
TEST(Utf8Table, EveryOneAndTwoByteString) {
  Checker checker;
  for (unsigned a = 0; a < 256; ++a) {
    checker.check(std::string{static_cast<char>(a)});
    for (unsigned b = 0; b < 256; ++b)
      checker.check(std::string{static_cast<char>(a), static_cast<char>(b)});
  }
  EXPECT_EQ(checker.mismatches(), 0U);
}

// Each lead byte of a sequence of three or four bytes with every byte value
// in each position after it, the other positions holding the least or the
// greatest byte that the row lets them hold; and every sequence cut short.
TEST(Utf8Table, EveryByteInEveryPositionOfLongerSequences) {
  Checker checker;
  for (const Row& row : rows_of(Encoding::kWtf8)) {
    if (row.length < 3) continue;
    for (unsigned lead = row.bytes[0].lo; lead <= row.bytes[0].hi; ++lead) {
      for (const bool greatest : {false, true}) {
        std::string sequence{static_cast<char>(lead)};
        for (std::size_t i = 1; i < row.length; ++i) {
          sequence += static_cast<char>(greatest ? row.bytes[i].hi : row.bytes[i].lo);
        }
        for (std::size_t at = 1; at < row.length; ++at) {
          for (unsigned value = 0; value < 256; ++value) {
            std::string s = sequence;
            s[at] = static_cast<char>(value);
            checker.check(s);
          }
        }
        for (std::size_t cut = 1; cut < row.length; ++cut) checker.check(sequence.substr(0, cut));
        // Followed by a byte that begins another sequence, or continues none.
        checker.check(sequence + "\x80");
        checker.check(sequence + "\xC3\xA9");
      }
    }
  }
  EXPECT_EQ(checker.mismatches(), 0U);
}

}  // namespace
}  // namespace vesk::argparse
