// The match result of one command level, and the typed references through
// which values are read from it. Stable.
//
// `ArgMatches` holds, for each argument that the command declares, what the
// command line gave it, or else the value of its environment variable, or
// else its declared default (a flag that was not given holds false, a count
// 0), and the matched subcommand with its own `ArgMatches`. Text and path
// values refer into the argument vector that was matched, which must
// outlive the result; the result's own storage comes from the memory
// resource it was made with. A match result comes from match() (matcher.h)
// alone.
//
// Values are read through an `ArgRef<T>`, made when the program compiles
// from a command and an argument's id: `T` says what the program takes the
// value as, and the reference is refused when compiling unless the command
// declares that id with a value that `T` can hold, so a value can never be
// read as another type, or by an id that is not there:
//
//   constexpr ArgRef<std::vector<std::uint64_t>> kIds = arg_ref<std::vector<std::uint64_t>>(kRm,
//   "ids"); for (std::uint64_t id : rm_matches.get(kIds)) ...
//
// The shapes, and what get() gives for each:
//   bool                      a flag: whether it was given
//   std::uint64_t (any unsigned integer type) for a count: how often
//   X                         a value that is always there (required, or with
//                             a default): X
//   std::optional<X>          a value that may be absent: std::optional<X>
//   std::vector<X>            a list: its values, in order, as a view
//                             (std::span<const X> for numbers, TextList for
//                             text, a vector of paths for paths)
// where X is std::string_view or std::string (text), std::filesystem::path,
// bool, std::uint64_t, std::uint32_t, std::int64_t, std::int32_t, or an
// enumeration whose possible values were declared with choices.h.
//
// Reading a value with a reference made for another command is a defect of
// the calling program: it is never reported as a parse error, and the
// program stops with a diagnostic naming the argument.

#ifndef VESK_ARGPARSE_MATCHES_H_
#define VESK_ARGPARSE_MATCHES_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory_resource>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/argv.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {

enum class ValueSource : unsigned char { kAbsent, kDefault, kEnvironment, kCommandLine };

// The text values of a list, in order: views into the command line.
class TextList {
 public:
  TextList() = default;
  // Over words of an argument vector, or an array of views.
  explicit TextList(ArgvView words) : words_(words) {}
  explicit TextList(std::span<const std::string_view> views) : views_(views), in_views_(true) {}

  [[nodiscard]] std::size_t size() const { return in_views_ ? views_.size() : words_.size(); }
  [[nodiscard]] bool empty() const { return size() == 0; }
  [[nodiscard]] std::string_view operator[](std::size_t i) const {
    return in_views_ ? views_[i] : words_[i];
  }

  class Iterator {
   public:
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const TextList* list, std::size_t at) : list_(list), at_(at) {}
    std::string_view operator*() const { return (*list_)[at_]; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    const TextList* list_ = nullptr;
    std::size_t at_ = 0;
  };
  [[nodiscard]] Iterator begin() const { return {this, 0}; }
  [[nodiscard]] Iterator end() const { return {this, size()}; }

  // The values as strings of their own.
  [[nodiscard]] std::vector<std::string> to_strings() const {
    std::vector<std::string> out;
    out.reserve(size());
    for (const std::string_view word : *this) out.emplace_back(word);
    return out;
  }

 private:
  ArgvView words_;
  std::span<const std::string_view> views_;
  bool in_views_ = false;
};

class ArgMatches;
class Matcher;

namespace detail {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

// The tag of an enumeration's possible values (choices.h): one object per
// enumeration, whose address tells them apart.
template <class E>
inline constexpr char kChoicesTag = 0;

// What a single value of C++ type X is read from: the value type it must be
// declared with, and whether the declaration must be limited to possible
// values (an enumeration).
template <class X>
constexpr bool value_type_holds(const Arg& arg) {
  const ValueType t = arg.type();
  if constexpr (std::is_same_v<X, std::string> || std::is_same_v<X, std::string_view>) {
    return t == ValueType::kText;
  } else if constexpr (std::is_same_v<X, std::filesystem::path>) {
    return t == ValueType::kPath;
  } else if constexpr (std::is_same_v<X, bool>) {
    return t == ValueType::kBool;
  } else if constexpr (std::is_same_v<X, std::uint64_t>) {
    return t == ValueType::kU64;
  } else if constexpr (std::is_same_v<X, std::uint32_t>) {
    return t == ValueType::kU32;
  } else if constexpr (std::is_same_v<X, std::int64_t>) {
    return t == ValueType::kI64;
  } else if constexpr (std::is_same_v<X, std::int32_t>) {
    return t == ValueType::kI32;
  } else if constexpr (std::is_enum_v<X>) {
    return t == ValueType::kText && arg.possible_values_tag() == &kChoicesTag<X>;
  } else {
    return false;
  }
}

// Whether a program may take argument `arg` as shape T (matches.h).
template <class T>
constexpr bool shape_holds(const Arg& arg) {
  if constexpr (std::is_same_v<T, bool>) {
    return arg.is_flag();
  } else if constexpr (std::is_unsigned_v<T> && std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    if (arg.is_count()) return true;
    return arg.takes_value() && !arg.is_list() && value_type_holds<T>(arg) &&
           (arg.is_required() || arg.default_value().has_value());
  } else if constexpr (kIsOptional<T>) {
    return arg.takes_value() && !arg.is_list() && value_type_holds<typename T::value_type>(arg);
  } else if constexpr (kIsVector<T>) {
    return arg.takes_value() && arg.is_list() && value_type_holds<typename T::value_type>(arg);
  } else {
    return arg.takes_value() && !arg.is_list() && value_type_holds<T>(arg) &&
           (arg.is_required() || arg.default_value().has_value());
  }
}

// Reads values out of a match result by an argument's place. Not stable.
struct MatchAccess;

// What only the matcher can make, and so only it makes match results.
class MatchKey {
  MatchKey() = default;
  friend class argparse::Matcher;
};

// The bytes a list keeps of each value of `type`: a std::string_view for
// text and paths, the C++ type for numbers. Not stable.
constexpr std::size_t list_item_size(ValueType type) {
  switch (type) {
    case ValueType::kU64:
    case ValueType::kI64:
      return sizeof(std::uint64_t);
    case ValueType::kU32:
    case ValueType::kI32:
      return sizeof(std::uint32_t);
    case ValueType::kBool:
      return sizeof(bool);
    case ValueType::kText:
    case ValueType::kPath:
      break;
  }
  return sizeof(std::string_view);
}

}  // namespace detail

// A reference to argument `index()` of command `command()`, read as shape T.
template <class T>
class ArgRef {
 public:
  [[nodiscard]] constexpr const Command& command() const { return *command_; }
  [[nodiscard]] constexpr std::size_t index() const { return index_; }
  [[nodiscard]] constexpr const Arg& arg() const { return command_->args()[index_]; }

 private:
  template <class U>
  friend consteval ArgRef<U> arg_ref(const Command& command, std::string_view id);
  constexpr ArgRef(const Command* command, std::size_t index) : command_(command), index_(index) {}

  const Command* command_;
  std::size_t index_;
};

// The argument `id` of `command`, read as shape T. `command` must be a
// constant with static storage. Compiling stops when the command declares no
// such argument, or one that T cannot hold.
template <class T>
consteval ArgRef<T> arg_ref(const Command& command, std::string_view id) {
  const std::size_t index = command.index_of(id);
  if (index == Command::npos) throw "arg_ref: the command declares no argument of this id";
  if (!detail::shape_holds<T>(command.args()[index])) {
    throw "arg_ref: the argument cannot be read as this type (see matches.h for the shapes)";
  }
  return ArgRef<T>(&command, index);
}

class ArgMatches {
 public:
  // Only the matcher makes match results. Not stable.
  ArgMatches(detail::MatchKey key, const Command& command, ArgvView argv,
             std::pmr::memory_resource* resource);
  ArgMatches(ArgMatches&& other) noexcept;
  ArgMatches& operator=(ArgMatches&& other) noexcept;
  ArgMatches(const ArgMatches&) = delete;
  ArgMatches& operator=(const ArgMatches&) = delete;
  ~ArgMatches() {
    if (entries_ != nullptr || sub_ != nullptr) release();
  }

  [[nodiscard]] const Command& command() const { return *command_; }
  // The command's own name (never an alias).
  [[nodiscard]] std::string_view name() const { return command_->name(); }

  // Where the value of argument `index` of command() comes from.
  [[nodiscard]] ValueSource source(std::size_t index) const;
  template <class T>
  [[nodiscard]] ValueSource source(ArgRef<T> ref) const {
    check_command(ref.command(), ref.index());
    return source(ref.index());
  }
  // True when no argument was given on the command line and no subcommand
  // was matched (defaults and the environment do not count).
  [[nodiscard]] bool nothing_given() const;
  // The matched subcommand's result, or null.
  [[nodiscard]] const ArgMatches* subcommand() const { return sub_; }
  [[nodiscard]] std::optional<std::string_view> subcommand_name() const;
  // Where the matched subcommand stands among command().subcommands().
  [[nodiscard]] std::optional<std::size_t> subcommand_index() const {
    if (sub_ == nullptr) return std::nullopt;
    return sub_index_;
  }

  // The value of the argument `ref` refers to, as its shape says.
  template <class T>
  [[nodiscard]] auto get(ArgRef<T> ref) const;

 private:
  friend class Matcher;
  friend struct detail::MatchAccess;

  // What an argument holds. An entry is read only when its argument's bit is
  // set in given_.
  struct Entry {
    std::string_view word;  // a single text, path or possible value; the raw word otherwise
    std::uint64_t number;   // integers (a signed one's two's complement), true/false, a count
    std::size_t size;       // the values of a list
    std::size_t capacity;   // the values `items` has room for; 0 when it is no array
    // A list's values: an array of std::string_view for text and paths, of
    // the C++ type for numbers, from the resource; null for text that is a
    // range of the argument vector starting at `number`.
    void* items;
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
    sub_ = ::new (storage) ArgMatches(command, argv_, resource_, entries);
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
  ArgMatches(const Command& command, ArgvView argv, std::pmr::memory_resource* resource,
             Entry* entries)
      : command_(&command), argv_(argv), resource_(resource), entries_(entries) {}

  // Stops the program unless `ref` was made for this match result's command.
  void check_command(const Command& command, std::size_t index) const {
    if (&command != command_) wrong_command(command.args()[index]);
  }
  [[noreturn]] static void wrong_command(const Arg& arg);

  // The value of a single argument, given, from the environment or by
  // default; nothing when absent.
  template <class X>
  [[nodiscard]] std::optional<X> one(std::size_t index) const;
  // The values of a list argument.
  template <class X>
  [[nodiscard]] auto many(std::size_t index) const;
  // The path named by a word's bytes (on Windows, read as WTF-8).
  static std::filesystem::path path_of(std::string_view word);

  const Command* command_;
  ArgvView argv_;  // the matched words, which list values are ranges of
  std::pmr::memory_resource* resource_;
  Entry* entries_ = nullptr;   // one per command_->args()
  bool owns_entries_ = false;  // entries_ came from resource_ alone, not with this result
  ArgMatches* sub_ = nullptr;  // the matched subcommand, with its entries, from resource_
  std::size_t sub_index_ = 0;
  std::uint64_t given_ =
      0;  // bit i: argument i holds a value from the command line or the environment
  std::uint64_t from_env_ = 0;  // bit i: argument i's value came from the environment
};

// Stops the program: a declaration and its use disagree. Not a parse error.
[[noreturn]] void program_defect(std::string_view what, std::string_view id);

namespace detail {

struct MatchAccess {
  template <class X>
  static std::optional<X> one(const ArgMatches& m, std::size_t index) {
    return m.template one<X>(index);
  }
  template <class X>
  static auto many(const ArgMatches& m, std::size_t index) {
    return m.template many<X>(index);
  }
};

}  // namespace detail

template <class X>
std::optional<X> ArgMatches::one(std::size_t index) const {
  const Arg& arg = command_->args()[index];
  if ((given_ & bit(index)) != 0) {
    const Entry& e = entries_[index];
    if constexpr (std::is_same_v<X, std::filesystem::path>) {
      return path_of(e.word);
    } else if constexpr (std::is_same_v<X, std::string> || std::is_same_v<X, std::string_view>) {
      return X(e.word);
    } else if constexpr (std::is_enum_v<X>) {
      return static_cast<X>(arg.possible_index(e.word));
    } else {
      return static_cast<X>(e.number);
    }
  }
  if (arg.is_flag()) {
    if constexpr (std::is_same_v<X, bool>) return false;
  }
  if (arg.is_count()) return X{};
  const auto def = arg.default_value();
  if (!def) return std::nullopt;
  if constexpr (std::is_same_v<X, std::filesystem::path>) {
    return path_of(*def);
  } else if constexpr (std::is_same_v<X, std::string> || std::is_same_v<X, std::string_view>) {
    return X(*def);
  } else if constexpr (std::is_enum_v<X>) {
    return static_cast<X>(arg.possible_index(*def));
  } else {
    return static_cast<X>(arg.default_number());
  }
}

template <class X>
auto ArgMatches::many(std::size_t index) const {
  const bool given = (given_ & bit(index)) != 0;
  const Entry* e = given ? &entries_[index] : nullptr;
  if constexpr (std::is_same_v<X, std::string> || std::is_same_v<X, std::string_view>) {
    if (e == nullptr) return TextList();
    if (e->items == nullptr) return TextList(argv_.subview(e->number, e->size));
    return TextList(std::span(static_cast<const std::string_view*>(e->items), e->size));
  } else if constexpr (std::is_same_v<X, std::filesystem::path>) {
    std::vector<std::filesystem::path> paths;
    if (e == nullptr) return paths;
    const TextList words =
        e->items == nullptr
            ? TextList(argv_.subview(e->number, e->size))
            : TextList(std::span(static_cast<const std::string_view*>(e->items), e->size));
    paths.reserve(words.size());
    for (const std::string_view word : words) paths.push_back(path_of(word));
    return paths;
  } else {
    if (e == nullptr) return std::span<const X>();
    return std::span<const X>(static_cast<const X*>(e->items), e->size);
  }
}

template <class T>
auto ArgMatches::get(ArgRef<T> ref) const {
  check_command(ref.command(), ref.index());
  if constexpr (std::is_same_v<T, bool>) {
    return (given_ & bit(ref.index())) != 0;
  } else if constexpr (detail::kIsOptional<T>) {
    return one<typename T::value_type>(ref.index());
  } else if constexpr (detail::kIsVector<T>) {
    return many<typename T::value_type>(ref.index());
  } else {
    return *one<T>(ref.index());
  }
}

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_MATCHES_H_
