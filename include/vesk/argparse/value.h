// Typed argument values and the rules that read them from a word.
//
// Text must be valid UTF-8; a path takes any bytes. Unsigned integers are
// decimal digits with an optional leading `+`, nothing else: no sign `-`, no
// spaces, no base prefixes, no empty text, and nothing above the type's
// maximum. Leading zeros are accepted (`007` is 7). A true/false value is the
// word `true` or `false`.

#ifndef VESK_ARGPARSE_VALUE_H_
#define VESK_ARGPARSE_VALUE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace argparse {

enum class ValueType : unsigned char { kText, kBool, kU64, kU32, kPath };

// The name of a value type as shown in diagnostics ("text", "u64", ...).
std::string_view to_string(ValueType type);

// Reads an unsigned decimal integer no larger than `max`.
std::optional<std::uint64_t> parse_unsigned(std::string_view word, std::uint64_t max);

// Reads `true` or `false`.
std::optional<bool> parse_bool(std::string_view word);

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

// `bytes` with every ill-formed sequence replaced by U+FFFD, for messages.
std::string to_utf8_lossy(std::string_view bytes);

}  // namespace argparse

#endif  // VESK_ARGPARSE_VALUE_H_
