// Decoding one UTF-8 sequence, shared by the UTF-8 check of text values
// (value.h, which needs it at compile time), the WTF-8 conversions and the
// renderer. A sequence is well formed when it is the shortest form of its
// code point and at most U+10FFFF; surrogates (ED A0..BF) are well formed
// only in WTF-8, where an unpaired one keeps its three-byte form.
//
// Not stable: installed because value.h needs it; it may change in any
// release. Programs use is_valid_utf8 (value.h).

#ifndef VESK_ARGPARSE_DETAIL_UTF8_SEQUENCE_H_
#define VESK_ARGPARSE_DETAIL_UTF8_SEQUENCE_H_

#include "vesk/argparse/detail/cxx20.h"

#include <cstddef>
#include <string_view>

namespace vesk::argparse {

enum class Encoding : bool { kUtf8, kWtf8 };

struct Decoded {
  char32_t cp = 0;
  std::size_t length = 0;  // 0: no well-formed sequence starts here
};

// The sequence at the start of `s`, which must not be empty.
template <Encoding kEncoding>
constexpr Decoded decode_sequence(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return {b0, 1};
  std::size_t length = 0;
  char32_t cp = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    cp = b0 & 0x1FU;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    cp = b0 & 0x0FU;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED && kEncoding == Encoding::kUtf8) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    cp = b0 & 0x07U;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return {};
  }
  if (s.size() < length || byte(1) < lo || byte(1) > hi) return {};
  cp = (cp << 6) | (byte(1) & 0x3FU);
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0U) != 0x80) return {};
    cp = (cp << 6) | (byte(i) & 0x3FU);
  }
  return {cp, length};
}

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_DETAIL_UTF8_SEQUENCE_H_
