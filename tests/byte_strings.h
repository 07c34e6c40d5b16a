// Small builders of byte strings for the tests that go through every byte
// value: a text made of parts, one byte, a number in lower-case hex.

#ifndef VESK_TESTS_BYTE_STRINGS_H_
#define VESK_TESTS_BYTE_STRINGS_H_

#include <initializer_list>
#include <string>
#include <string_view>

namespace vesk::testing {

// The parts one after the other.
inline std::string joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (const std::string_view part : parts) out += part;
  return out;
}

inline std::string byte(unsigned b) { return {static_cast<char>(b)}; }

// `value` in lower-case hex digits, without leading zeros.
inline std::string hex(unsigned value) {
  std::string out;
  do {
    out.insert(out.begin(), "0123456789abcdef"[value % 16]);
    value /= 16;
  } while (value != 0);
  return out;
}

}  // namespace vesk::testing

#endif  // VESK_TESTS_BYTE_STRINGS_H_
