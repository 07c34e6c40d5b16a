// Looking a word up among names in constant time. Stable.
//
// A `NameTable` is built when a grammar compiles, from the names a command
// is looked up by (its subcommands' names and aliases, its options' long
// names: command.h makes them with `subcommand_table` and `long_name_table`). It is an
// open-addressing hash table keyed on a name's length and first eight bytes, half empty, so that a
// lookup hashes the word once and compares it with about one name, where a scan would compare it
// with each. A command without a table scans; both find the same names.

#ifndef VESK_ARGPARSE_DETAIL_NAME_TABLE_H_
#define VESK_ARGPARSE_DETAIL_NAME_TABLE_H_

#include "vesk/argparse/detail/cxx20.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "vesk/argparse/name.h"

namespace vesk::argparse {

// One slot of a table: a name with its key and what it stands for (a
// subcommand's index), or an empty slot.
struct NameSlot {
  static constexpr std::uint32_t kEmpty = ~std::uint32_t{0};

  Name name{};
  std::uint64_t head = 0;  // the name's first eight bytes, little-endian, zero beyond its end
  std::uint32_t value = kEmpty;
};

namespace detail {

// The first eight bytes of `word` as a little-endian number, zero beyond
// its end.
constexpr std::uint64_t head_of(std::string_view word) {
  const std::size_t n = word.size() < 8 ? word.size() : 8;
  if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
    const char* p = word.data();
    std::uint64_t head = 0;
    if (n == 8) {
      std::memcpy(&head, p, 8);
    } else if (n >= 4) {
      std::uint32_t low = 0;
      std::uint32_t high = 0;
      std::memcpy(&low, p, 4);
      std::memcpy(&high, p + n - 4, 4);
      // The two loads overlap where n < 8; the bytes they share are equal.
      head = low | (std::uint64_t{high} << (8 * (n - 4)));
    } else {
      for (std::size_t i = 0; i < n; ++i) {
        head |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
      }
    }
    return head;
  }
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < n; ++i) {
    head |= std::uint64_t{static_cast<unsigned char>(word[i])} << (8 * i);
  }
  return head;
}

// The same of a name, as its rule spells it.
constexpr std::uint64_t head_of(Name name) {
  const std::size_t n = name.size() < 8 ? name.size() : 8;
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < n; ++i) {
    head |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
  }
  return head;
}

// Whether `name` and `word` agree from byte `from` on; they are of one size.
constexpr bool same_from(Name name, std::string_view word, std::size_t from) {
  for (std::size_t i = from; i < word.size(); ++i) {
    if (name[i] != word[i]) return false;
  }
  return true;
}

constexpr std::size_t slot_of(std::uint64_t head, std::size_t size, std::size_t mask) {
  return static_cast<std::uint32_t>(((head ^ size) * 0x9E3779B97F4A7C15U) >> 32) & mask;
}

}  // namespace detail

// What a command keeps of a table: a view of its slots, a power of two.
class NameLookup {
 public:
  constexpr NameLookup() = default;
  constexpr explicit NameLookup(std::span<const NameSlot> slots) : slots_(slots) {}

  [[nodiscard]] constexpr bool empty() const { return slots_.empty(); }

  // The value of the name equal to `word`, or NameSlot::kEmpty.
  [[nodiscard]] constexpr std::uint32_t find(std::string_view word) const {
    if (slots_.empty()) return NameSlot::kEmpty;
    const std::uint64_t head = detail::head_of(word);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = detail::slot_of(head, word.size(), mask);; i = (i + 1) & mask) {
      const NameSlot& slot = slots_[i];
      if (slot.value == NameSlot::kEmpty) return NameSlot::kEmpty;
      if (slot.head == head && slot.name.size() == word.size() &&
          (word.size() <= 8 || detail::same_from(slot.name, word, 8))) {
        return slot.value;
      }
    }
  }

 private:
  std::span<const NameSlot> slots_;
};

// A table of `kSlots` slots (a power of two, at least twice the names).
template <std::size_t kSlots>
struct NameTable {
  static_assert(std::has_single_bit(kSlots), "a table's size is a power of two");

  std::array<NameSlot, kSlots> slots{};
  std::size_t count = 0;

  // Adds `name` standing for `value`; the first of two equal names stays.
  constexpr void add(Name name, std::uint32_t value) {
    if (2 * (count + 1) > kSlots) throw "a name table is more than half full";
    if (name.empty()) return;
    for (const NameSlot& slot : slots) {
      if (slot.value != NameSlot::kEmpty && slot.name.size() == name.size() &&
          detail::head_of(slot.name) == detail::head_of(name)) {
        bool same = true;
        for (std::size_t i = 0; i < name.size(); ++i) same = same && slot.name[i] == name[i];
        if (same) return;
      }
    }
    const std::uint64_t head = detail::head_of(name);
    std::size_t i = detail::slot_of(head, name.size(), kSlots - 1);
    while (slots[i].value != NameSlot::kEmpty) i = (i + 1) & (kSlots - 1);
    slots[i] = {name, head, value};
    ++count;
  }

  [[nodiscard]] constexpr NameLookup lookup() const { return NameLookup(slots); }
};

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_DETAIL_NAME_TABLE_H_
