// `Result<T>`: a value of type T or a `ParseError`. Stable.
//
// Every parse returns one. Test it with `has_value()` or in a condition, then
// take the value (`value()`, `*`, `->`, or `value_or(fallback)`) or the error
// (`error()`); taking the side that is not there throws
// `std::bad_variant_access`. A result owns what it holds and is an ordinary
// movable value.

#ifndef VESK_ARGPARSE_RESULT_H_
#define VESK_ARGPARSE_RESULT_H_

#include <utility>
#include <variant>

#include "vesk/argparse/error.h"

namespace vesk::argparse {

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT
  // A value made in place from `args`.
  template <class... Args>
  explicit Result(std::in_place_t /*tag*/, Args&&... args)
      : state_(std::in_place_index<0>, std::forward<Args>(args)...) {}
  Result(ParseError error)  // NOLINT(google-explicit-constructor)
      : state_(std::in_place_index<1>, std::move(error)) {}

  [[nodiscard]] bool has_value() const { return state_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  // Precondition: has_value().
  [[nodiscard]] T& value() & { return std::get<0>(state_); }
  [[nodiscard]] const T& value() const& { return std::get<0>(state_); }
  [[nodiscard]] T&& value() && { return std::move(std::get<0>(state_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  // The value, or `fallback` when this holds an error.
  template <class U>
  [[nodiscard]] T value_or(U&& fallback) const& {
    return has_value() ? value() : static_cast<T>(std::forward<U>(fallback));
  }
  template <class U>
  [[nodiscard]] T value_or(U&& fallback) && {
    return has_value() ? std::move(*this).value() : static_cast<T>(std::forward<U>(fallback));
  }

  // Precondition: !has_value().
  [[nodiscard]] ParseError& error() & { return std::get<1>(state_); }
  [[nodiscard]] const ParseError& error() const& { return std::get<1>(state_); }
  [[nodiscard]] ParseError&& error() && { return std::move(std::get<1>(state_)); }

 private:
  std::variant<T, ParseError> state_;
};

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_RESULT_H_
