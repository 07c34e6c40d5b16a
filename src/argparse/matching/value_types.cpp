/*
 * Answers questions about a value type: its name for messages, the limits of the integer types,
 * and a repair of raw bytes into valid UTF-8 text. The limit functions return 0 for a type they do
 * not cover, and 0 is no error signal, so a caller must pick the signed or unsigned function to
 * suit the type.
 */
#include <cstddef>
#include <cstdint>
#include <limits>

#include "vesk/argparse/value.h"

namespace vesk::argparse {

std::string_view to_string(ValueType type) {
  switch (type) {
    case ValueType::kText:
      return "text";
    case ValueType::kBool:
      return "true/false";
    case ValueType::kU64:
      return "unsigned 64-bit integer";
    case ValueType::kU32:
      return "unsigned 32-bit integer";
    case ValueType::kI64:
      return "signed 64-bit integer";
    case ValueType::kI32:
      return "signed 32-bit integer";
    case ValueType::kPath:
      return "path";
  }
  return "value";
}

std::uint64_t max_value(ValueType type) {
  switch (type) {
    case ValueType::kU64:
      return std::numeric_limits<std::uint64_t>::max();
    case ValueType::kU32:
      return std::numeric_limits<std::uint32_t>::max();
    // With no default label, a compiler that warns about unhandled enumerators can point here when
    // a type is added.
    case ValueType::kText:
    case ValueType::kBool:
    case ValueType::kI64:
    case ValueType::kI32:
    case ValueType::kPath:
      break;
  }
  return 0;
}

std::int64_t min_signed(ValueType type) {
  if (type == ValueType::kI64) return std::numeric_limits<std::int64_t>::min();
  if (type == ValueType::kI32) return std::numeric_limits<std::int32_t>::min();
  return 0;
}

std::int64_t max_signed(ValueType type) {
  if (type == ValueType::kI64) return std::numeric_limits<std::int64_t>::max();
  if (type == ValueType::kI32) return std::numeric_limits<std::int32_t>::max();
  return 0;
}

std::string to_utf8_lossy(std::string_view bytes) {
  if (is_valid_utf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t len = utf8_sequence_length(bytes.substr(i));
    // A length of 0 means that no sequence starts at this byte. Stepping over just that byte keeps
    // the loop moving and the text after it intact: `a`, 0xFF, `b` becomes `a`, U+FFFD, `b`, five
    // bytes from three, so the output can outgrow the reserve.
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(bytes.substr(i, len));
      i += len;
    }
  }
  return out;
}

}  // namespace vesk::argparse
