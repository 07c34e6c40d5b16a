// Declaration of one argument of a command. Stable.
//
// An `Arg` is a literal value type built fluently, so a command's arguments
// can be a `constexpr` array:
//
//   constexpr Arg kArgs[] = {
//       Arg::positional("file").required().type(ValueType::kPath),
//       Arg::option("jobs").short_name('j').type(ValueType::kU32).default_value("4"),
//       Arg::flag("force").help("Overwrite what is there"),
//       Arg::count("verbose").short_name('v').help("Say more; repeat for more"),
//   };
//
// Four kinds exist. A positional takes its value from its place among the
// words that are not options; an option takes one value (the next word,
// `--name=value`, or for a short name also `-nVALUE` and `-n=VALUE`); a flag
// takes none and holds true when given and false when not; a count takes
// none and holds how often it was given (`-vvv` is 3). An option's, a
// flag's and a count's long name defaults to the id with underscores turned
// into hyphens, and every argument's value name defaults to the id in upper
// case.
//
// A positional may be a list: it takes one or more values and, once its
// first value is matched, every later word of the line. An option may be a
// list too: it may then be given again, each time with one value, and holds
// them all in the order given. A value may be limited to possible values, may
// come from an environment variable when the argument is not given, and an
// option may be given bare (`--color`) when it declares what that stands for,
// its value then given only after `=` (`--color=never`).
//
// Nothing here is checked as it is built: check.h says what a declaration
// must not contradict, and refuses it when the grammar compiles.

#ifndef VESK_ARGPARSE_ARG_H_
#define VESK_ARGPARSE_ARG_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "vesk/argparse/name.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {

enum class ArgKind : unsigned char { kPositional, kOption, kFlag, kCount };

// One of the values an argument is limited to: the word as it is typed, and
// what it means (shown by help and completions).
struct PossibleValue {
  std::string_view name;
  std::string_view help{};
};

class Arg {
 public:
  // A count of the long aliases an argument may have.
  static constexpr std::size_t kMaxAliases = 4;

  // An empty positional without an id, for an array filled later.
  constexpr Arg() : Arg({}, ArgKind::kPositional, ValueType::kText) {}

  static constexpr Arg positional(std::string_view id) {
    return Arg(id, ArgKind::kPositional, ValueType::kText);
  }
  static constexpr Arg option(std::string_view id) {
    return Arg(id, ArgKind::kOption, ValueType::kText);
  }
  static constexpr Arg flag(std::string_view id) {
    return Arg(id, ArgKind::kFlag, ValueType::kBool);
  }
  static constexpr Arg count(std::string_view id) {
    return Arg(id, ArgKind::kCount, ValueType::kU64);
  }

  // Builder steps; each returns a modified copy.
  [[nodiscard]] constexpr Arg long_name(std::string_view name) const {
    Arg a = *this;
    a.long_ = Name(name);
    return a;
  }
  [[nodiscard]] constexpr Arg short_name(char c) const {
    Arg a = *this;
    a.short_ = c;
    return a;
  }
  [[nodiscard]] constexpr Arg value_name(std::string_view name) const {
    Arg a = *this;
    a.value_name_ = Name(name);
    return a;
  }
  [[nodiscard]] constexpr Arg help(std::string_view text) const {
    Arg a = *this;
    a.help_ = text;
    return a;
  }
  [[nodiscard]] constexpr Arg default_value(std::string_view text) const {
    Arg a = *this;
    a.default_ = text;
    a.read_default();
    return a;
  }
  [[nodiscard]] constexpr Arg required(bool on = true) const {
    Arg a = *this;
    a.required_ = on;
    return a;
  }
  [[nodiscard]] constexpr Arg type(ValueType t) const {
    Arg a = *this;
    a.type_ = t;
    a.type_set_ = true;
    a.read_default();
    return a;
  }
  // A positional that takes one or more values and the rest of the line, or
  // an option that may be given again, holding every value.
  [[nodiscard]] constexpr Arg list() const {
    Arg a = *this;
    a.list_ = true;
    return a;
  }
  // Accepted, never listed in help, completions or the manual page.
  [[nodiscard]] constexpr Arg hidden(bool on = true) const {
    Arg a = *this;
    a.hidden_ = on;
    return a;
  }
  // Another long name, accepted as the argument's own; a visible one is
  // shown in help beside it.
  [[nodiscard]] constexpr Arg alias(std::string_view name) const { return with_alias(name, false); }
  [[nodiscard]] constexpr Arg visible_alias(std::string_view name) const {
    return with_alias(name, true);
  }
  // The only values the argument takes (a text value), in the order help
  // shows them. `tag` is for the binding of an enumeration (choices.h).
  [[nodiscard]] constexpr Arg possible_values(std::span<const PossibleValue> values,
                                              const void* tag = nullptr) const {
    Arg a = *this;
    a.possible_ = values;
    a.possible_tag_ = tag;
    a.read_default();
    return a;
  }
  // The environment variable whose value, when it is set and not empty,
  // stands for the argument when it is not given; before its default.
  [[nodiscard]] constexpr Arg env(std::string_view variable) const {
    Arg a = *this;
    a.env_ = variable;
    return a;
  }
  // An option that may be given bare (`--color`), then holding `value`; a
  // value of its own is then given only after `=` (`--color=never`).
  [[nodiscard]] constexpr Arg bare_value(std::string_view value) const {
    Arg a = *this;
    a.bare_ = value;
    return a;
  }
  // When this argument is given, the argument `id` must be given too.
  [[nodiscard]] constexpr Arg requires_arg(std::string_view id) const {
    Arg a = *this;
    a.requires_ = id;
    return a;
  }
  // This argument and the argument `id` may not be given together.
  [[nodiscard]] constexpr Arg conflicts_with(std::string_view id) const {
    Arg a = *this;
    a.conflicts_ = id;
    return a;
  }

  [[nodiscard]] constexpr std::string_view id() const { return id_; }
  [[nodiscard]] constexpr ArgKind kind() const { return kind_; }
  [[nodiscard]] constexpr bool is_positional() const { return kind_ == ArgKind::kPositional; }
  [[nodiscard]] constexpr bool is_flag() const { return kind_ == ArgKind::kFlag; }
  [[nodiscard]] constexpr bool is_count() const { return kind_ == ArgKind::kCount; }
  [[nodiscard]] constexpr bool is_option() const { return kind_ == ArgKind::kOption; }
  // Whether the argument takes a value (a positional or an option), rather
  // than standing on its own (a flag or a count).
  [[nodiscard]] constexpr bool takes_value() const {
    return kind_ == ArgKind::kPositional || kind_ == ArgKind::kOption;
  }
  // Empty for positionals.
  [[nodiscard]] constexpr Name long_name() const { return long_; }
  // '\0' when the argument has no short name.
  [[nodiscard]] constexpr char short_name() const { return short_; }
  [[nodiscard]] constexpr Name value_name() const { return value_name_; }
  [[nodiscard]] constexpr std::string_view help() const { return help_; }
  [[nodiscard]] constexpr std::optional<std::string_view> default_value() const { return default_; }
  // Whether the default reads as a value of the type (and is a possible
  // value, where there are any), and its number when the type is an integer
  // or true/false (1 or 0; a signed integer's two's complement): read when
  // the argument is declared, so that matching takes a default without
  // reading it.
  [[nodiscard]] constexpr bool default_reads() const { return default_reads_; }
  [[nodiscard]] constexpr std::uint64_t default_number() const { return default_number_; }
  [[nodiscard]] constexpr bool is_required() const { return required_; }
  [[nodiscard]] constexpr ValueType type() const { return type_; }
  // Whether type() was set, rather than being the kind's own.
  [[nodiscard]] constexpr bool is_type_set() const { return type_set_; }
  [[nodiscard]] constexpr bool is_list() const { return list_; }
  [[nodiscard]] constexpr bool is_hidden() const { return hidden_; }
  // The long aliases, spelled as typed after `--`.
  [[nodiscard]] constexpr std::span<const std::string_view> aliases() const {
    return {aliases_.data(), alias_count_ < kMaxAliases ? alias_count_ : kMaxAliases};
  }
  [[nodiscard]] constexpr bool is_visible_alias(std::size_t i) const {
    return ((visible_aliases_ >> i) & 1U) != 0;
  }
  // True when more aliases were asked for than kMaxAliases (check.h refuses
  // such a declaration).
  [[nodiscard]] constexpr bool has_too_many_aliases() const { return alias_count_ > kMaxAliases; }
  [[nodiscard]] constexpr std::span<const PossibleValue> possible_values() const {
    return possible_;
  }
  [[nodiscard]] constexpr const void* possible_values_tag() const { return possible_tag_; }
  // The index of `word` among the possible values, or npos.
  [[nodiscard]] constexpr std::size_t possible_index(std::string_view word) const {
    for (std::size_t i = 0; i < possible_.size(); ++i) {
      if (possible_[i].name == word) return i;
    }
    return npos;
  }
  // Empty when the argument reads no environment variable.
  [[nodiscard]] constexpr std::string_view env() const { return env_; }
  [[nodiscard]] constexpr std::optional<std::string_view> bare_value() const { return bare_; }
  // Empty where the argument requires, or conflicts with, no other.
  [[nodiscard]] constexpr std::string_view required_arg() const { return requires_; }
  [[nodiscard]] constexpr std::string_view conflicting_arg() const { return conflicts_; }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  constexpr Arg(std::string_view id, ArgKind kind, ValueType type)
      : id_(id),
        long_(kind == ArgKind::kPositional ? Name() : Name(id, Name::Rule::kKebab)),
        value_name_(id, Name::Rule::kUpper),
        kind_(kind),
        type_(type) {}

  [[nodiscard]] constexpr Arg with_alias(std::string_view name, bool visible) const {
    Arg a = *this;
    if (a.alias_count_ < kMaxAliases) {
      a.aliases_[a.alias_count_] = name;
      if (visible) a.visible_aliases_ |= static_cast<unsigned char>(1U << a.alias_count_);
    }
    if (a.alias_count_ <= kMaxAliases) ++a.alias_count_;
    return a;
  }

  constexpr void read_default() {
    default_reads_ = default_.has_value() && parses_as(type_, *default_) &&
                     (possible_.empty() || possible_index(*default_) != npos);
    default_number_ = 0;
    if (!default_reads_) return;
    if (type_ == ValueType::kBool) {
      default_number_ = *parse_bool(*default_) ? 1 : 0;
    } else if (type_ == ValueType::kU64 || type_ == ValueType::kU32) {
      default_number_ = *parse_unsigned(*default_, ~std::uint64_t{0});
    } else if (is_signed(type_)) {
      default_number_ = static_cast<std::uint64_t>(
          *parse_signed(*default_, std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::int64_t>::max()));
    }
  }

  std::string_view id_;
  Name long_;
  Name value_name_;
  std::string_view help_;
  std::optional<std::string_view> default_;
  std::optional<std::string_view> bare_;
  std::string_view env_;
  std::string_view requires_;
  std::string_view conflicts_;
  std::span<const PossibleValue> possible_;
  const void* possible_tag_ = nullptr;
  std::array<std::string_view, kMaxAliases> aliases_{};
  std::uint64_t default_number_ = 0;
  std::size_t alias_count_ = 0;
  unsigned char visible_aliases_ = 0;  // bit i: alias i is shown
  ArgKind kind_;
  ValueType type_;
  char short_ = '\0';
  bool required_ = false;
  bool list_ = false;
  bool hidden_ = false;
  bool type_set_ = false;
  bool default_reads_ = false;
};

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_ARG_H_
