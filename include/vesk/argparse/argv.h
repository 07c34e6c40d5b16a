// A borrowed, read-only view of an argument vector. Stable.
//
// `ArgvView` reads words out of an array of `std::string_view`, of
// `std::string`, or of C strings (`main`'s `argv`) without copying them.
// Element 0 is the program name. The viewed array must outlive the view and
// everything that refers into it, such as a match result.

#ifndef VESK_ARGPARSE_ARGV_H_
#define VESK_ARGPARSE_ARGV_H_

#include "vesk/argparse/detail/cxx20.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace vesk::argparse {

class ArgvView {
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
  ArgvView(int argc, const char* const* argv)
      : data_(argv), size_(argc > 0 ? static_cast<std::size_t>(argc) : 0), kind_(Kind::kCStrings) {}

  [[nodiscard]] constexpr std::size_t size() const { return size_; }
  [[nodiscard]] constexpr bool empty() const { return size_ == 0; }

  [[nodiscard]] std::string_view operator[](std::size_t i) const {
    switch (kind_) {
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
  enum class Kind : unsigned char { kViews, kStrings, kCStrings };

  const void* data_ = nullptr;
  std::size_t size_ = 0;
  Kind kind_ = Kind::kViews;
};

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_ARGV_H_
