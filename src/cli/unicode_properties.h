// The two Unicode properties that rendering needs: the general category and
// Grapheme_Extend, looked up in tables generated from the Unicode Character
// Database (unicode_property_tables.h, by scripts/gen_unicode_tables.py).
// Code points above U+10FFFF have no properties and must not be looked up;
// surrogates can be (they are Cs).

#ifndef VESK_CLI_UNICODE_PROPERTIES_H_
#define VESK_CLI_UNICODE_PROPERTIES_H_

#include <cstdint>
#include <string_view>

#include "cli/unicode_property_tables.h"

namespace vesk::cli::unicode {

// The general categories, in the order the generator numbers them;
// unicode_tables::kCategoryNames names them in the same order.
using unicode_tables::GeneralCategory;

// The version of the Unicode Character Database the tables come from.
inline constexpr std::string_view kVersion = unicode_tables::kVersion;

inline constexpr char32_t kMaxCodePoint = 0x10FFFF;

namespace detail {
inline std::uint8_t properties(char32_t cp) {
  using namespace unicode_tables;
  return kProperties[static_cast<std::size_t>(kBlocks[cp >> kBlockShift]) * kBlockSize +
                     (cp & (kBlockSize - 1))];
}
}  // namespace detail

inline GeneralCategory general_category(char32_t cp) {
  return static_cast<GeneralCategory>(detail::properties(cp) &
                                      (unicode_tables::kGraphemeExtendBit - 1));
}

inline bool is_grapheme_extend(char32_t cp) {
  return (detail::properties(cp) & unicode_tables::kGraphemeExtendBit) != 0;
}

}  // namespace vesk::cli::unicode

#endif  // VESK_CLI_UNICODE_PROPERTIES_H_
