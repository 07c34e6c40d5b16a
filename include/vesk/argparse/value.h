// Typed argument values and the rules that read them from a word. Stable.
//
// Text must be valid UTF-8; a path takes any bytes. Integers are decimal
// digits with an optional leading sign: `+` for every integer type, `-` for
// the signed ones (i64, i32) only; nothing else: no spaces, no base
// prefixes, no empty text, and nothing outside the type's range. Leading
// zeros are accepted (`007` is 7). A true/false value is the word `true` or
// `false`.

#ifndef VESK_ARGPARSE_VALUE_H_
#define VESK_ARGPARSE_VALUE_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "vesk/argparse/detail/utf8_sequence.h"

namespace vesk::argparse {

enum class ValueType : unsigned char { kText, kBool, kU64, kU32, kI64, kI32, kPath };

// The name of a value type as shown in diagnostics ("text", "unsigned
// 64-bit integer", ...).
std::string_view to_string(ValueType type);

// Whether the type is an integer type, and whether a signed one.
constexpr bool is_integer(ValueType type) {
  return type == ValueType::kU64 || type == ValueType::kU32 || type == ValueType::kI64 ||
         type == ValueType::kI32;
}
constexpr bool is_signed(ValueType type) {
  return type == ValueType::kI64 || type == ValueType::kI32;
}

// The largest value of an unsigned integer type (0 for other types).
std::uint64_t max_value(ValueType type);

// The range of a signed integer type (both 0 for other types).
std::int64_t min_signed(ValueType type);
std::int64_t max_signed(ValueType type);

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

// Reads a signed decimal integer from `min` to `max`.
constexpr std::optional<std::int64_t> parse_signed(std::string_view word, std::int64_t min,
                                                   std::int64_t max) {
  const bool negative = !word.empty() && word.front() == '-';
  if (negative) word.remove_prefix(1);
  // The magnitude, which for the least value is one more than the largest.
  const std::uint64_t limit = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(min)
                                       : static_cast<std::uint64_t>(max);
  if (negative && (word.empty() || word.front() == '+')) return std::nullopt;
  const std::optional<std::uint64_t> magnitude = parse_unsigned(word, limit);
  if (!magnitude) return std::nullopt;
  if (!negative) return static_cast<std::int64_t>(*magnitude);
  return *magnitude == 0 ? 0 : -static_cast<std::int64_t>(*magnitude - 1) - 1;
}

// Reads `true` or `false`.
constexpr std::optional<bool> parse_bool(std::string_view word) {
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0.
constexpr std::size_t utf8_sequence_length(std::string_view s) {
  return decode_sequence<Encoding::kUtf8>(s).length;
}

// True when no byte of `bytes` has its top bit set: eight bytes at a time,
// and a short word in two loads that may overlap.
inline bool is_ascii(std::string_view bytes) {
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  const auto load = [](const char* at, auto word) {
    std::memcpy(&word, at, sizeof word);
    return static_cast<std::uint64_t>(word);
  };
  std::uint64_t bits = 0;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 <= n; i += 8) bits |= load(p + i, std::uint64_t{});
    bits |= load(p + n - 8, std::uint64_t{});
  } else if (n >= 4) {
    bits = load(p, std::uint32_t{}) | load(p + n - 4, std::uint32_t{});
  } else if (n > 0) {
    bits = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) |
           static_cast<unsigned char>(p[n - 1]);
  }
  return (bits & 0x8080808080808080U) == 0;
}

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
constexpr bool is_valid_utf8(std::string_view bytes) {
  // Most words are ASCII, which one pass that gathers their top bits decides.
  if (!std::is_constant_evaluated() && is_ascii(bytes)) return true;
  std::size_t i = 0;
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
    case ValueType::kI64:
      return parse_signed(word, std::numeric_limits<std::int64_t>::min(),
                          std::numeric_limits<std::int64_t>::max())
          .has_value();
    case ValueType::kI32:
      return parse_signed(word, std::numeric_limits<std::int32_t>::min(),
                          std::numeric_limits<std::int32_t>::max())
          .has_value();
    case ValueType::kPath:
      return true;
  }
  return false;
}

// `bytes` with every ill-formed sequence replaced by U+FFFD, for messages.
std::string to_utf8_lossy(std::string_view bytes);

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_VALUE_H_
