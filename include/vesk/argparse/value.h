// Typed argument values and the rules that read them from a word.
//
// Text must be valid UTF-8; a path takes any bytes. Unsigned integers are
// decimal digits with an optional leading `+`, nothing else: no sign `-`, no
// spaces, no base prefixes, no empty text, and nothing above the type's
// maximum. Leading zeros are accepted (`007` is 7). A true/false value is the
// word `true` or `false`.

#ifndef VESK_ARGPARSE_VALUE_H_
#define VESK_ARGPARSE_VALUE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace argparse {

enum class ValueType : unsigned char { kText, kBool, kU64, kU32, kPath };

// The name of a value type as shown in diagnostics ("text", "u64", ...).
std::string_view to_string(ValueType type);

// The largest value of an unsigned integer type (0 for other types).
std::uint64_t max_value(ValueType type);

// Reads an unsigned decimal integer no larger than `max`.
constexpr std::optional<std::uint64_t> parse_unsigned(std::string_view word, std::uint64_t max) {
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  if (word.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// Reads `true` or `false`.
constexpr std::optional<bool> parse_bool(std::string_view word) {
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0.
constexpr std::size_t utf8_sequence_length(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return 1;
  std::size_t len = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    if (b0 == 0xF0) lo = 0x90;  // no overlong forms
    if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (s.size() < len) return 0;
  if (byte(1) < lo || byte(1) > hi) return 0;
  for (std::size_t i = 2; i < len; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return len;
}

// The length of the leading run of ASCII in `bytes`, rounded down to a
// multiple of eight: the fast start of `is_valid_utf8` at run time.
std::size_t ascii_prefix_length(std::string_view bytes);

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
constexpr bool is_valid_utf8(std::string_view bytes) {
  std::size_t i = std::is_constant_evaluated() ? 0 : ascii_prefix_length(bytes);
  while (i < bytes.size()) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t len = utf8_sequence_length(bytes.substr(i));
    if (len == 0) return false;
    i += len;
  }
  return true;
}

// Whether `word` reads as a value of `type`.
constexpr bool parses_as(ValueType type, std::string_view word) {
  switch (type) {
    case ValueType::kText:
      return is_valid_utf8(word);
    case ValueType::kBool:
      return parse_bool(word).has_value();
    case ValueType::kU64:
      return parse_unsigned(word, static_cast<std::uint64_t>(-1)).has_value();
    case ValueType::kU32:
      return parse_unsigned(word, static_cast<std::uint32_t>(-1)).has_value();
    case ValueType::kPath:
      return true;
  }
  return false;
}

// `bytes` with every ill-formed sequence replaced by U+FFFD, for messages.
std::string to_utf8_lossy(std::string_view bytes);

}  // namespace argparse

#endif  // VESK_ARGPARSE_VALUE_H_
