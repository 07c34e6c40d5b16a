// Typed argument values and the rules that read them from a word. Stable.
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

#include "vesk/argparse/utf8_decode.h"

namespace vesk::argparse {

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
  return decode_sequence<Encoding::kUtf8>(s).length;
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

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_VALUE_H_
