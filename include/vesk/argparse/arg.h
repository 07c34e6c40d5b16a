// Declaration of one argument of a command. Stable.
//
// An `Arg` is a literal value type built fluently, so a command's arguments
// can be a `constexpr` array:
//
//   constexpr Arg kPollArgs[] = {
//       Arg::positional("id").required(),
//       Arg::option("timeout").type(ValueType::kU64).default_value("500"),
//       Arg::flag("once").help("Exit after delivering one event"),
//   };
//
// Three kinds exist. A positional takes its value from its place among the
// words that are not options; an option takes exactly one value (the next
// word, `--name=value`, or for a short name also `-nVALUE` and `-n=VALUE`); a
// flag takes none and is stored as true when present and false when absent.
// An option's and a flag's long name defaults to the id with underscores
// turned into hyphens, and every argument's value name defaults to the id in
// upper case. A positional may be a list: it takes one or more values and,
// once its first value is matched, every later word of the line.

#ifndef VESK_ARGPARSE_ARG_H_
#define VESK_ARGPARSE_ARG_H_

#include "vesk/argparse/detail/cxx20.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "vesk/argparse/name.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {

enum class ArgKind : unsigned char { kPositional, kOption, kFlag };

class Arg {
 public:
  static constexpr Arg positional(std::string_view id) {
    return Arg(id, ArgKind::kPositional, ValueType::kText);
  }
  static constexpr Arg option(std::string_view id) {
    return Arg(id, ArgKind::kOption, ValueType::kText);
  }
  static constexpr Arg flag(std::string_view id) {
    return Arg(id, ArgKind::kFlag, ValueType::kBool);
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
    a.read_default();
    return a;
  }
  // One or more values that take the rest of the line (positionals only).
  [[nodiscard]] constexpr Arg list() const {
    Arg a = *this;
    a.list_ = true;
    return a;
  }

  [[nodiscard]] constexpr std::string_view id() const { return id_; }
  [[nodiscard]] constexpr ArgKind kind() const { return kind_; }
  [[nodiscard]] constexpr bool is_positional() const { return kind_ == ArgKind::kPositional; }
  [[nodiscard]] constexpr bool is_flag() const { return kind_ == ArgKind::kFlag; }
  [[nodiscard]] constexpr bool is_option() const { return kind_ == ArgKind::kOption; }
  // Empty for positionals.
  [[nodiscard]] constexpr Name long_name() const { return long_; }
  // '\0' when the argument has no short name.
  [[nodiscard]] constexpr char short_name() const { return short_; }
  [[nodiscard]] constexpr Name value_name() const { return value_name_; }
  [[nodiscard]] constexpr std::string_view help() const { return help_; }
  [[nodiscard]] constexpr std::optional<std::string_view> default_value() const { return default_; }
  // Whether the default reads as a value of the type, and its number when
  // the type is an integer or true/false (1 or 0): read when the argument
  // is declared, so that matching takes a default without reading it.
  [[nodiscard]] constexpr bool default_reads() const { return default_reads_; }
  [[nodiscard]] constexpr std::uint64_t default_number() const { return default_number_; }
  [[nodiscard]] constexpr bool is_required() const { return required_; }
  [[nodiscard]] constexpr ValueType type() const { return type_; }
  [[nodiscard]] constexpr bool is_list() const { return list_; }

 private:
  constexpr Arg(std::string_view id, ArgKind kind, ValueType type)
      : id_(id),
        long_(kind == ArgKind::kPositional ? Name() : Name(id, Name::Rule::kKebab)),
        value_name_(id, Name::Rule::kUpper),
        kind_(kind),
        type_(type) {}

  constexpr void read_default() {
    default_reads_ = default_.has_value() && parses_as(type_, *default_);
    default_number_ = 0;
    if (!default_reads_) return;
    if (type_ == ValueType::kBool) {
      default_number_ = *parse_bool(*default_) ? 1 : 0;
    } else if (type_ == ValueType::kU64 || type_ == ValueType::kU32) {
      default_number_ = *parse_unsigned(*default_, ~std::uint64_t{0});
    }
  }

  std::string_view id_;
  Name long_;
  Name value_name_;
  std::string_view help_;
  std::optional<std::string_view> default_;
  std::uint64_t default_number_ = 0;
  ArgKind kind_;
  ValueType type_;
  char short_ = '\0';
  bool required_ = false;
  bool list_ = false;
  bool default_reads_ = false;
};

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_ARG_H_
