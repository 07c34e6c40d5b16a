// The match result of one command level. Stable.
//
// `ArgMatches` holds, for each argument that the command declares, the value
// given on the command line or filled in from the declared default (a flag
// that was not given holds false), and the matched subcommand with its own
// `ArgMatches`. Text and path values refer into the argument vector that was
// matched, which must outlive the result; the result's own storage comes from
// the memory resource it was made with.
//
// A match result comes from match() (matcher.h) alone, which fills it.
// Values are taken out by id and type. Taking removes the entry, so a second
// take of the same id yields nothing. Asking for an id that the command does
// not declare, or for a type other than the declared one, is a defect of the
// calling program: it is never reported as a parse error, and the program
// stops with a diagnostic naming the id.

#ifndef VESK_ARGPARSE_MATCHES_H_
#define VESK_ARGPARSE_MATCHES_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "vesk/argparse/argv.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {

enum class ValueSource : unsigned char { kAbsent, kDefault, kCommandLine };

class ArgMatches {
 public:
  // Only the matcher makes match results: the key that their constructor
  // takes cannot be made elsewhere.
  class Key {
    Key() = default;
    friend class Matcher;
    friend class ArgMatches;
  };
  ArgMatches(Key key, const Command& command, std::pmr::memory_resource* resource);

  [[nodiscard]] const Command& command() const { return *command_; }
  // The command's own name (never an alias).
  [[nodiscard]] std::string_view name() const { return command_->name(); }

  // --- Queries.

  [[nodiscard]] ValueSource source(std::string_view id) const;
  [[nodiscard]] bool contains(std::string_view id) const {
    return source(id) != ValueSource::kAbsent;
  }
  // True when no argument was given on the command line and no subcommand
  // was matched (defaults do not count).
  [[nodiscard]] bool nothing_given() const;
  [[nodiscard]] std::optional<std::string_view> subcommand_name() const;

  // --- Taking values out.

  // Moves the matched subcommand out, or yields nothing.
  std::optional<ArgMatches> take_subcommand();

  // The first value of `id` as T, removing the entry; nothing when absent. T
  // is std::string or std::string_view (text), std::filesystem::path (path),
  // bool (true/false), std::uint64_t or std::uint32_t.
  template <class T>
  std::optional<T> take_one(std::string_view id);

  // All values of a text argument, in command-line order, removing the entry;
  // nothing when absent. The vector is allocated with exactly its size.
  std::optional<std::vector<std::string>> take_many(std::string_view id);

 private:
  friend class Matcher;

  // Makes the matched subcommand an empty match result of `command`, built
  // in place with this result's memory resource, and returns it.
  ArgMatches& emplace_subcommand(const Command& command);

  struct Entry {
    ValueSource source = ValueSource::kAbsent;
    std::string_view word;     // text or path; the raw word for other types
    std::uint64_t number = 0;  // integers and true/false
    ArgvView list;             // the values of a list argument, when is_list
    bool is_list = false;      // otherwise a list argument holds `word` alone
  };

  // The entry of `id`, checking that `id` is declared with type `expected`.
  Entry& entry_for(std::string_view id, ValueType expected);
  // The path named by a word's bytes (wtf8.h says how on each platform).
  static std::filesystem::path path_of(std::string_view word);

  const Command* command_;
  std::pmr::vector<Entry> entries_;   // parallel to command_->args()
  std::pmr::vector<ArgMatches> sub_;  // empty, or the matched subcommand
};

// Stops the program: a declaration and its use disagree. Not a parse error.
[[noreturn]] void program_defect(std::string_view what, std::string_view id);

template <class T>
std::optional<T> ArgMatches::take_one(std::string_view id) {
  constexpr ValueType kType = [] {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
      return ValueType::kText;
    } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
      return ValueType::kPath;
    } else if constexpr (std::is_same_v<T, bool>) {
      return ValueType::kBool;
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
      return ValueType::kU64;
    } else {
      static_assert(std::is_same_v<T, std::uint32_t>, "unsupported value type");
      return ValueType::kU32;
    }
  }();
  Entry& e = entry_for(id, kType);
  if (e.source == ValueSource::kAbsent) return std::nullopt;
  e.source = ValueSource::kAbsent;
  const std::string_view word =
      e.is_list ? (e.list.empty() ? std::string_view() : e.list[0]) : e.word;
  if constexpr (kType == ValueType::kPath) {
    return path_of(word);
  } else if constexpr (kType == ValueType::kText) {
    return T(word);
  } else {
    return static_cast<T>(e.number);
  }
}

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_MATCHES_H_
