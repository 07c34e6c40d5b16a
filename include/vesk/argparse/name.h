// Names that are either spelled out or derived from an argument id. Stable.
//
// An argument's long name and value name default to spellings of its id:
// `session_id` is matched as `--session-id` and shown as `SESSION_ID`. A
// `Name` records the source text and the rule, so declarations stay constant
// data with no storage for the derived spelling; callers compare against it,
// append it to a string, or ask for a copy.

#ifndef VESK_ARGPARSE_NAME_H_
#define VESK_ARGPARSE_NAME_H_

#include "vesk/argparse/detail/cxx20.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace vesk::argparse {

class Name {
 public:
  enum class Rule : unsigned char {
    kVerbatim,  // the text as written
    kKebab,     // underscores become hyphens
    kUpper,     // ASCII letters upper-cased
  };

  constexpr Name() = default;
  constexpr explicit Name(std::string_view text, Rule rule = Rule::kVerbatim)
      : text_(text), rule_(rule) {}

  [[nodiscard]] constexpr bool empty() const { return text_.empty(); }
  [[nodiscard]] constexpr std::size_t size() const { return text_.size(); }

  // The character at `i` after the rule has been applied.
  [[nodiscard]] constexpr char operator[](std::size_t i) const {
    const char c = text_[i];
    switch (rule_) {
      case Rule::kKebab:
        return c == '_' ? '-' : c;
      case Rule::kUpper:
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
      case Rule::kVerbatim:
        break;
    }
    return c;
  }

  friend constexpr bool operator==(const Name& name, std::string_view text) {
    if (name.size() != text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (name[i] != text[i]) return false;
    }
    return true;
  }

  void append_to(std::string& out) const {
    for (std::size_t i = 0; i < size(); ++i) out.push_back((*this)[i]);
  }

  [[nodiscard]] std::string str() const {
    std::string out;
    out.reserve(size());
    append_to(out);
    return out;
  }

 private:
  std::string_view text_;
  Rule rule_ = Rule::kVerbatim;
};

// Equality of two names, deciding on length, the same storage and the first
// letter before it compares the text: most names among a command's
// subcommands or arguments differ in length or first letter, and an id that
// a program asks for is usually the very literal it was declared with (the
// linker merges equal string literals).
constexpr bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Addresses of distinct literals do not compare in constant evaluation.
  if (!std::is_constant_evaluated() && a.data() == b.data()) return true;
  return a.empty() || (a.front() == b.front() && a == b);
}

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_NAME_H_
