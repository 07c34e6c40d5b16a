/*
 * Converts between UTF-16 and WTF-8 and builds the path conversions on that pair. Where the native
 * path character is char, bytes pass through unchanged; elsewhere path_from_bytes decodes with
 * wtf8_to_utf16 and path_to_bytes encodes with utf16_to_wtf8. Malformed bytes are replaced on
 * decoding, so they do not survive a round trip there.
 */
#include "argparse/matching/wtf8.h"

#include <type_traits>

#include "vesk/argparse/detail/utf8_sequence.h"

namespace vesk::argparse {

namespace {

constexpr bool kNativeIsBytes = std::is_same_v<std::filesystem::path::value_type, char>;

// Does not reject surrogates: U+D800 takes the three-byte branch and gives ED A0 80, which strict
// UTF-8 forbids and WTF-8 needs.
void append_code_point(std::string& out, char32_t cp) {
  const auto byte = [&](char32_t b) { out += static_cast<char>(b); };
  if (cp < 0x80) {
    byte(cp);
  } else if (cp < 0x800) {
    byte(0xC0 | (cp >> 6));
    byte(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    byte(0xE0 | (cp >> 12));
    byte(0x80 | ((cp >> 6) & 0x3F));
    byte(0x80 | (cp & 0x3F));
  } else {
    byte(0xF0 | (cp >> 18));
    byte(0x80 | ((cp >> 12) & 0x3F));
    byte(0x80 | ((cp >> 6) & 0x3F));
    byte(0x80 | (cp & 0x3F));
  }
}

bool is_high_surrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_low_surrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::string utf16_to_wtf8(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t cp = units[i];
    // The bounds test must come before the read of the next unit. A high surrogate at the end, or
    // before anything but a low one, is encoded alone.
    if (is_high_surrogate(cp) && i + 1 < units.size() && is_low_surrogate(units[i + 1])) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The extra increment then skips
      // the low half, which would otherwise be written a second time.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    }
    append_code_point(out, cp);
  }
  return out;
}

std::u16string wtf8_to_utf16(std::string_view bytes) {
  std::u16string out;
  // Enough for any input: a sequence or bad byte gives one unit, and only a four-byte sequence
  // gives two.
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const auto [cp, length] = decode_sequence<Encoding::kWtf8>(bytes);
    if (length == 0) {
      out += u'\uFFFD';
      bytes.remove_prefix(1);
      continue;
    }
    if (cp >= 0x10000) {
      // The inverse of the pairing above: U+1F600 less 0x10000 is 0xF600, whose top ten bits give
      // D83D and low ten bits DE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
    bytes.remove_prefix(length);
  }
  return out;
}

std::filesystem::path path_from_bytes(std::string_view bytes) {
  if constexpr (kNativeIsBytes) {
    return std::filesystem::path(std::string(bytes));
  } else {
    // Built from the native string itself: the path's constructors would
    // read 8-bit text in the code page, or throw on what is not UTF-8.
    const std::u16string units = wtf8_to_utf16(bytes);
    return std::filesystem::path(std::filesystem::path::string_type(units.begin(), units.end()));
  }
}

std::string path_to_bytes(const std::filesystem::path& path) {
  if constexpr (kNativeIsBytes) {
    return std::string(path.native().begin(), path.native().end());
  } else {
    const auto& native = path.native();
    return utf16_to_wtf8(std::u16string(native.begin(), native.end()));
  }
}

}  // namespace vesk::argparse
