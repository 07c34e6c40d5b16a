// The match result of one command level. Stable.
//
// `ArgMatches` holds, for each argument that the command declares, the value
// given on the command line or else the declared default (a flag that was
// not given holds false; a default is taken from the declaration, read when
// it was declared), and the matched subcommand with its own `ArgMatches`. Text and path values
// refer into the argument vector that was matched, which must outlive the result; the result's own
// storage comes from the memory resource it was made with.
//
// A match result comes from match() (matcher.h) alone, which fills it.
// Values are taken out by id and type. Taking removes the entry, so a second
// take of the same id yields nothing. Asking for an id that the command does
// not declare, or for a type other than the declared one, is a defect of the
// calling program: it is never reported as a parse error, and the program
// stops with a diagnostic naming the id.

#ifndef VESK_ARGPARSE_MATCHES_H_
#define VESK_ARGPARSE_MATCHES_H_

#include "vesk/argparse/detail/cxx20.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory_resource>
#include <new>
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
  ArgMatches(Key key, const Command& command, ArgvView argv, std::pmr::memory_resource* resource);
  ArgMatches(ArgMatches&& other) noexcept;
  ArgMatches& operator=(ArgMatches&& other) noexcept;
  ArgMatches(const ArgMatches&) = delete;
  ArgMatches& operator=(const ArgMatches&) = delete;
  ~ArgMatches() {
    if (sub_ != nullptr || owns_entries_) release();
  }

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
  // Where the matched subcommand stands among command().subcommands().
  [[nodiscard]] std::optional<std::size_t> subcommand_index() const {
    if (sub_ == nullptr) return std::nullopt;
    return sub_index_;
  }

  // --- Taking values out.

  // Moves the matched subcommand out, or yields nothing.
  std::optional<ArgMatches> take_subcommand();
  // The matched subcommand's result, left in place, or null.
  [[nodiscard]] ArgMatches* subcommand() { return sub_; }

  // The first value of `id` as T, removing the entry; nothing when absent. T
  // is std::string or std::string_view (text), std::filesystem::path (path),
  // bool (true/false), std::uint64_t or std::uint32_t.
  template <class T>
  std::optional<T> take_one(std::string_view id) {
    return take_one_at<T>(index_of(id));
  }

  // All values of a text argument, in command-line order, removing the entry;
  // nothing when absent. The vector is allocated with exactly its size.
  std::optional<std::vector<std::string>> take_many(std::string_view id) {
    return take_many_at(index_of(id));
  }

  // The same, for the argument declared at `index` of command().args(): for
  // a program that binds each of its fields to an argument's place when it
  // compiles, and so need not look ids up. The same defects stop the
  // program: an index past the arguments, or another type than declared.
  template <class T>
  std::optional<T> take_one_at(std::size_t index);
  std::optional<std::vector<std::string>> take_many_at(std::size_t index);

 private:
  friend class Matcher;

  // A value given on the command line. An entry is read only when its
  // argument's bit is set in given_; the bits of taken_ mark what has been
  // taken out.
  struct Entry {
    std::string_view word;  // text or path; the raw word for other types
    std::uint64_t number;   // integers and true/false; a list's first word in argv
    std::size_t list_size;  // the words of a list argument; 0 for a single value
  };

  static constexpr std::uint64_t bit(std::size_t index) { return std::uint64_t{1} << index; }

  // Makes the matched subcommand an empty match result of the subcommand at
  // `index` of command().subcommands(), built with this result's memory
  // resource, and returns it.
  ArgMatches& emplace_subcommand(std::size_t index) {
    if (sub_ != nullptr) drop_subcommand();
    const Command& command = *command_->subcommands()[index];
    void* storage = resource_->allocate(subcommand_bytes(command), alignof(ArgMatches));
    auto* entries = reinterpret_cast<Entry*>(static_cast<ArgMatches*>(storage) + 1);
    sub_ = ::new (storage) ArgMatches(Key(), command, argv_, resource_, entries);
    sub_index_ = index;
    return *sub_;
  }
  // A subcommand's match result and its entries share one allocation, the
  // entries right after the result.
  static std::size_t subcommand_bytes(const Command& command) {
    return sizeof(ArgMatches) + command.args().size() * sizeof(Entry);
  }
  void drop_subcommand();
  void release();
  // A match result over entries that its parent's allocation holds.
  ArgMatches(Key /*key*/, const Command& command, ArgvView argv,
             std::pmr::memory_resource* resource, Entry* entries)
      : command_(&command), argv_(argv), resource_(resource), entries_(entries) {}

  // The index of `id` in command().args(); stops the program when there is
  // none.
  [[nodiscard]] std::size_t index_of(std::string_view id) const;
  // Stops the program unless argument `index` is declared with type `expected`.
  void check_type(std::size_t index, ValueType expected) const {
    const auto args = command_->args();
    if (index >= args.size() || args[index].type() != expected) wrong_type(index);
  }
  [[noreturn]] void wrong_type(std::size_t index) const;
  // Where the value of argument `index` comes from, not yet taken.
  [[nodiscard]] ValueSource source_at(std::size_t index) const {
    if ((taken_ & bit(index)) != 0) return ValueSource::kAbsent;
    if ((given_ & bit(index)) != 0) return ValueSource::kCommandLine;
    const Arg& arg = command_->args()[index];
    return arg.is_flag() || arg.default_value() ? ValueSource::kDefault : ValueSource::kAbsent;
  }
  // The path named by a word's bytes (on Windows, read as WTF-8).
  static std::filesystem::path path_of(std::string_view word);

  const Command* command_;
  ArgvView argv_;  // the matched words, which list values are ranges of
  std::pmr::memory_resource* resource_;
  Entry* entries_ = nullptr;   // one per command_->args()
  bool owns_entries_ = false;  // entries_ came from resource_ alone, not with this result
  ArgMatches* sub_ = nullptr;  // the matched subcommand, with its entries, from resource_
  std::size_t sub_index_ = 0;
  std::uint64_t given_ = 0;  // bit i: argument i was given on the command line
  std::uint64_t taken_ = 0;  // bit i: argument i's value was taken out
};

// Stops the program: a declaration and its use disagree. Not a parse error.
[[noreturn]] void program_defect(std::string_view what, std::string_view id);

template <class T>
std::optional<T> ArgMatches::take_one_at(std::size_t index) {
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
  check_type(index, kType);
  const ValueSource from = source_at(index);
  if (from == ValueSource::kAbsent) return std::nullopt;
  taken_ |= bit(index);
  if (from == ValueSource::kDefault) {
    const Arg& arg = command_->args()[index];
    if constexpr (kType == ValueType::kPath) {
      return path_of(*arg.default_value());
    } else if constexpr (kType == ValueType::kText) {
      return T(*arg.default_value());
    } else {
      return static_cast<T>(arg.is_flag() ? 0 : arg.default_number());  // a flag not given: false
    }
  }
  const Entry& e = entries_[index];
  if constexpr (kType == ValueType::kText || kType == ValueType::kPath) {
    const std::string_view word = e.list_size > 0 ? argv_[e.number] : e.word;
    if constexpr (kType == ValueType::kPath) {
      return path_of(word);
    } else {
      return T(word);
    }
  } else {
    return static_cast<T>(e.number);
  }
}

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_MATCHES_H_
