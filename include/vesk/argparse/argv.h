// A borrowed, read-only view of an argument vector. Stable.
//
// `ArgvView` reads words out of an array or any contiguous range of
// `std::string_view`, of `std::string`, or of C strings (`main`'s `argv`)
// without copying them:
//
//   std::string_view words[] = {"tool", "add", "x"};
//   std::vector<std::string> line = ...;
//   match(kRoot, words);  match(kRoot, line);  match(kRoot, ArgvView(argc, argv));
//
// Element 0 is the program name. The viewed words must outlive the view and
// everything that refers into it, such as a match result.

#ifndef VESK_ARGPARSE_ARGV_H_
#define VESK_ARGPARSE_ARGV_H_

#include "vesk/argparse/detail/cxx20.h"

#include <cstddef>
#include <initializer_list>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace vesk::argparse {

class ArgvView {
  enum class Kind : unsigned char { kNone, kViews, kStrings, kCStrings };
  // What an array of T holds, or kNone.
  template <class T>
  static constexpr Kind kKindOf = std::is_same_v<T, std::string_view> ? Kind::kViews
                                  : std::is_same_v<T, std::string>    ? Kind::kStrings
                                  : std::is_same_v<T, const char*> || std::is_same_v<T, char*>
                                      ? Kind::kCStrings
                                      : Kind::kNone;

 public:
  constexpr ArgvView() = default;
  constexpr ArgvView(
      std::span<const std::string_view> words)  // NOLINT(google-explicit-constructor)
      : data_(words.data()), size_(words.size()), kind_(Kind::kViews) {}
  constexpr ArgvView(
      std::initializer_list<std::string_view> words)  // NOLINT(google-explicit-constructor)
      : data_(words.begin()), size_(words.size()), kind_(Kind::kViews) {}
  ArgvView(std::span<const std::string> words)  // NOLINT(google-explicit-constructor)
      : data_(words.data()), size_(words.size()), kind_(Kind::kStrings) {}
  ArgvView(std::span<const char* const> words)  // NOLINT(google-explicit-constructor)
      : data_(words.data()), size_(words.size()), kind_(Kind::kCStrings) {}
  // Any contiguous range of those (a built-in array, std::array,
  // std::vector), viewed where it lies.
  template <class Words>
    requires std::ranges::contiguous_range<Words> && std::ranges::sized_range<Words> &&
             (kKindOf<std::remove_cv_t<std::ranges::range_value_t<Words>>> != Kind::kNone)
  ArgvView(Words& words)  // NOLINT(google-explicit-constructor)
      : data_(std::ranges::data(words)),
        size_(std::ranges::size(words)),
        kind_(kKindOf<std::remove_cv_t<std::ranges::range_value_t<Words>>>) {}
  ArgvView(int argc, const char* const* argv)
      : data_(argv), size_(argc > 0 ? static_cast<std::size_t>(argc) : 0), kind_(Kind::kCStrings) {}

  [[nodiscard]] constexpr std::size_t size() const { return size_; }
  [[nodiscard]] constexpr bool empty() const { return size_ == 0; }

  [[nodiscard]] std::string_view operator[](std::size_t i) const {
    switch (kind_) {
      case Kind::kNone:
        break;
      case Kind::kViews:
        return static_cast<const std::string_view*>(data_)[i];
      case Kind::kStrings:
        return static_cast<const std::string*>(data_)[i];
      case Kind::kCStrings:
        return static_cast<const char* const*>(data_)[i];
    }
    return {};
  }

  // The `count` words starting at `first`.
  [[nodiscard]] ArgvView subview(std::size_t first, std::size_t count) const {
    ArgvView v = *this;
    v.size_ = count;
    switch (kind_) {
      case Kind::kNone:
        break;
      case Kind::kViews:
        v.data_ = static_cast<const std::string_view*>(data_) + first;
        break;
      case Kind::kStrings:
        v.data_ = static_cast<const std::string*>(data_) + first;
        break;
      case Kind::kCStrings:
        v.data_ = static_cast<const char* const*>(data_) + first;
        break;
    }
    return v;
  }

 private:

  const void* data_ = nullptr;
  std::size_t size_ = 0;
  Kind kind_ = Kind::kViews;
};

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_ARGV_H_
