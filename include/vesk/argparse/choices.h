// The possible values of an argument that a program takes as an
// enumeration. Stable.
//
// A table lists each enumerator with the word that stands for it, in the
// order of the enumerators, starting at 0; it is checked when it compiles,
// so the word read can never turn into another enumerator:
//
//   enum class Sort { kCreated, kPriority, kDue };
//   constexpr auto kSorts = vesk::argparse::choices<Sort>({
//       {Sort::kCreated, "created", "Oldest first"},
//       {Sort::kPriority, "priority"},
//       {Sort::kDue, "due"},
//   });
//   Arg::option("sort").possible_values(kSorts.values(), kSorts.tag())
//
// (or, in a binding, `option("sort", &List::sort).choices(kSorts)`). The
// argument then takes only these words, and help and completions offer them.

#ifndef VESK_ARGPARSE_CHOICES_H_
#define VESK_ARGPARSE_CHOICES_H_

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/matches.h"

namespace vesk::argparse {

template <class E>
struct Choice {
  E value;
  std::string_view name;
  std::string_view help{};
};

template <class E, std::size_t N>
class Choices {
 public:
  static_assert(std::is_enum_v<E>, "choices are the words of an enumeration");

  [[nodiscard]] constexpr std::span<const PossibleValue> values() const { return values_; }
  // What tells these choices apart from those of another enumeration.
  [[nodiscard]] static constexpr const void* tag() { return &detail::kChoicesTag<E>; }

 private:
  template <class F, std::size_t M>
  friend consteval Choices<F, M> choices(const Choice<F> (&list)[M]);

  std::array<PossibleValue, N> values_{};
};

// The table of `list`, whose enumerators must stand in their own order from
// 0, each once; compiling stops otherwise.
template <class E, std::size_t N>
consteval Choices<E, N> choices(const Choice<E> (&list)[N]) {
  Choices<E, N> out;
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(list[i].value) != i) {
      throw "choices: list the enumerators in their order, from 0, each once";
    }
    out.values_[i] = {list[i].name, list[i].help};
  }
  return out;
}

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_CHOICES_H_
