// Declaration of a command: its name, texts, arguments and subcommands.
// Stable.
//
// A `Command` is a small literal value type. Its arguments and subcommands are
// spans over arrays that the caller owns (normally `constexpr` data), so a
// whole grammar can be constant:
//
//   constexpr Arg kCopyArgs[] = {Arg::positional("from").required(), ...};
//   constexpr Command kCopy = Command("copy").about("Copy a file").args(kCopyArgs);
//   constexpr const Command* kTools[] = {&kCopy, &kMove};
//   constexpr Command kRoot = Command("tool").version("1.0").subcommands(kTools);
//
// Names are matched exactly and case-sensitively; no prefix of a name is ever
// taken for it. A hidden command, and a hidden alias, is accepted but never
// listed in help or offered as a suggestion; a visible alias is listed beside
// the name. `-h`/`--help` exist on every command; `-V`/`--version` exist on a
// command that declares a version; a command with subcommands also gets a
// `help` subcommand.
//
// Groups name a set of a command's arguments and may constrain it: at most
// one of an exclusive group's members may be given, and at least one of a
// required group's.
//
// The limits (kMaxArgs arguments, kMaxAliases aliases, kMaxGroups groups) are
// checked with the rest of a declaration (check.h).

#ifndef VESK_ARGPARSE_COMMAND_H_
#define VESK_ARGPARSE_COMMAND_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/detail/name_table.h"
#include "vesk/argparse/name.h"

namespace vesk::argparse {

// The spellings the engine adds to every command (`-h`, `--help`, and the
// `help` subcommand under a command with subcommands) and to a command that
// declares a version (`-V`, `--version`). No declaration may take them
// (check.h).
namespace reserved {
inline constexpr std::string_view kHelp = "help";
inline constexpr char kHelpShort = 'h';
inline constexpr std::string_view kVersion = "version";
inline constexpr char kVersionShort = 'V';
}  // namespace reserved

// A named set of a command's arguments, which may constrain how many of them
// are given.
class ArgGroup {
 public:
  constexpr ArgGroup() = default;
  constexpr explicit ArgGroup(std::string_view id) : id_(id) {}

  // The group's members; with no call, a group has none.
  [[nodiscard]] constexpr ArgGroup members(std::span<const std::string_view> ids) const {
    ArgGroup g = *this;
    g.members_ = ids;
    g.all_args_ = false;
    return g;
  }
  // Every argument of the owning command, in declaration order.
  [[nodiscard]] constexpr ArgGroup all_args() const {
    ArgGroup g = *this;
    g.all_args_ = true;
    return g;
  }
  // At most one member may be given.
  [[nodiscard]] constexpr ArgGroup exclusive(bool on = true) const {
    ArgGroup g = *this;
    g.exclusive_ = on;
    return g;
  }
  // At least one member must be given.
  [[nodiscard]] constexpr ArgGroup required(bool on = true) const {
    ArgGroup g = *this;
    g.required_ = on;
    return g;
  }

  [[nodiscard]] constexpr std::string_view id() const { return id_; }
  [[nodiscard]] constexpr bool has_all_args() const { return all_args_; }
  [[nodiscard]] constexpr std::span<const std::string_view> members() const { return members_; }
  [[nodiscard]] constexpr bool is_exclusive() const { return exclusive_; }
  [[nodiscard]] constexpr bool is_required() const { return required_; }
  // Whether the group constrains its members at all.
  [[nodiscard]] constexpr bool constrains() const { return exclusive_ || required_; }

 private:
  std::string_view id_;
  std::span<const std::string_view> members_;
  bool all_args_ = false;
  bool exclusive_ = false;
  bool required_ = false;
};

class Command;

namespace detail {
// What the matcher keeps of a command's arguments, one bit an argument.
// Not stable.
struct CommandMasks;
}  // namespace detail

class Command {
 public:
  static constexpr std::size_t kMaxAliases = 8;
  // A command's arguments fit in the bits of a word, which matching keeps
  // its account of them in.
  static constexpr std::size_t kMaxArgs = 64;
  static constexpr std::size_t kMaxGroups = 4;

  constexpr explicit Command(std::string_view name) : name_(name) {}

  // Builder steps; each returns a modified copy.
  [[nodiscard]] constexpr Command about(std::string_view text) const {
    Command c = *this;
    c.about_ = text;
    return c;
  }
  [[nodiscard]] constexpr Command version(std::string_view text) const {
    Command c = *this;
    c.version_ = text;
    return c;
  }
  [[nodiscard]] constexpr Command hidden(bool on = true) const {
    Command c = *this;
    c.hidden_ = on;
    return c;
  }
  // A hidden alias: accepted in place of the name, reported as the name.
  [[nodiscard]] constexpr Command alias(std::string_view name) const {
    return with_alias(name, false);
  }
  // The same, listed beside the name in help.
  [[nodiscard]] constexpr Command visible_alias(std::string_view name) const {
    return with_alias(name, true);
  }
  // The same, with a table of their long names made by long_name_table
  // (below), which looks an option up without a scan.
  [[nodiscard]] constexpr Command args(std::span<const Arg> list, NameLookup long_names) const {
    Command c = args(list);
    c.long_lookup_ = long_names;
    return c;
  }
  [[nodiscard]] constexpr Command args(std::span<const Arg> list) const {
    Command c = *this;
    c.args_ = list;
    c.long_lookup_ = {};
    c.required_mask_ = 0;
    c.positional_mask_ = 0;
    c.late_mask_ = 0;
    c.list_mask_ = 0;
    c.related_ = false;
    for (const ArgGroup& g : c.groups()) c.related_ = c.related_ || g.constrains();
    for (std::size_t i = 0; i < list.size() && i < kMaxArgs; ++i) {
      const std::uint64_t bit = std::uint64_t{1} << i;
      const Arg& a = list[i];
      if (a.is_required()) c.required_mask_ |= bit;
      if (a.is_positional()) c.positional_mask_ |= bit;
      if (a.is_list()) c.list_mask_ |= bit;
      if ((a.default_value() && !a.default_reads()) || !a.env().empty()) c.late_mask_ |= bit;
      if (!a.required_arg().empty() || !a.conflicting_arg().empty()) c.related_ = true;
    }
    return c;
  }
  [[nodiscard]] constexpr Command group(ArgGroup g) const {
    Command c = *this;
    if (c.group_count_ < kMaxGroups) c.groups_[c.group_count_] = g;
    if (c.group_count_ <= kMaxGroups) ++c.group_count_;
    c.related_ = c.related_ || g.constrains();
    return c;
  }
  [[nodiscard]] constexpr Command subcommands(std::span<const Command* const> list) const {
    Command c = *this;
    c.subcommands_ = list;
    c.subcommand_lookup_ = {};
    return c;
  }
  // The same, with a table of the list's names and aliases made by
  // subcommand_table (below), which looks a word up without a scan.
  [[nodiscard]] constexpr Command subcommands(std::span<const Command* const> list,
                                              NameLookup lookup) const {
    Command c = subcommands(list);
    c.subcommand_lookup_ = lookup;
    return c;
  }
  // Matching fails with a missing-subcommand error when none is given.
  [[nodiscard]] constexpr Command subcommand_required(bool on = true) const {
    Command c = *this;
    c.subcommand_required_ = on;
    return c;
  }
  // With nothing given to the command, matching fails with its help.
  [[nodiscard]] constexpr Command arg_required_else_help(bool on = true) const {
    Command c = *this;
    c.arg_required_else_help_ = on;
    return c;
  }

  [[nodiscard]] constexpr std::string_view name() const { return name_; }
  [[nodiscard]] constexpr std::string_view about() const { return about_; }
  // Empty when the command declares no version.
  [[nodiscard]] constexpr std::string_view version() const { return version_; }
  [[nodiscard]] constexpr bool is_hidden() const { return hidden_; }
  [[nodiscard]] constexpr std::span<const std::string_view> aliases() const {
    return {aliases_.data(), alias_count_ < kMaxAliases ? alias_count_ : kMaxAliases};
  }
  [[nodiscard]] constexpr bool is_visible_alias(std::size_t i) const {
    return ((visible_aliases_ >> i) & 1U) != 0;
  }
  [[nodiscard]] constexpr std::span<const Arg> args() const { return args_; }
  [[nodiscard]] constexpr std::span<const ArgGroup> groups() const {
    return {groups_.data(), group_count_ < kMaxGroups ? group_count_ : kMaxGroups};
  }
  // True when the declaration asks for more than a limit allows (check.h
  // refuses it; more than kMaxArgs arguments shows in args()).
  [[nodiscard]] constexpr bool has_too_many_aliases() const { return alias_count_ > kMaxAliases; }
  [[nodiscard]] constexpr bool has_too_many_groups() const { return group_count_ > kMaxGroups; }
  [[nodiscard]] constexpr std::span<const Command* const> subcommands() const {
    return subcommands_;
  }
  [[nodiscard]] constexpr bool is_subcommand_required() const { return subcommand_required_; }
  [[nodiscard]] constexpr bool is_arg_required_else_help() const { return arg_required_else_help_; }

  // The argument declared with `id`, or null.
  [[nodiscard]] constexpr const Arg* find_arg(std::string_view id) const {
    for (const Arg& a : args_) {
      if (same_name(a.id(), id)) return &a;
    }
    return nullptr;
  }
  // The index in `args()` of the option, flag or count whose long name or
  // long alias is `name`, or `npos`. Names are looked at before aliases.
  [[nodiscard]] constexpr std::size_t find_long(std::string_view name) const {
    if (!long_lookup_.empty()) {
      const std::uint32_t i = long_lookup_.find(name);
      return i == NameSlot::kEmpty ? npos : i;
    }
    for (std::size_t i = 0; i < args_.size(); ++i) {
      if (!args_[i].is_positional() && args_[i].long_name() == name) return i;
    }
    for (std::size_t i = 0; i < args_.size(); ++i) {
      for (const std::string_view alias : args_[i].aliases()) {
        if (!args_[i].is_positional() && alias == name) return i;
      }
    }
    return npos;
  }
  // The index of the argument declared with `id` in `args()`, or `npos`.
  [[nodiscard]] constexpr std::size_t index_of(std::string_view id) const {
    for (std::size_t i = 0; i < args_.size(); ++i) {
      if (same_name(args_[i].id(), id)) return i;
    }
    return npos;
  }
  // The subcommand whose name or alias is `word`, or null.
  [[nodiscard]] constexpr const Command* find_subcommand(std::string_view word) const {
    const std::size_t i = find_subcommand_index(word);
    return i == npos ? nullptr : subcommands_[i];
  }
  // The index in `subcommands()` of the subcommand whose name or alias is
  // `word`, or `npos`. Names are looked at before aliases.
  [[nodiscard]] constexpr std::size_t find_subcommand_index(std::string_view word) const {
    if (!subcommand_lookup_.empty()) {
      const std::uint32_t i = subcommand_lookup_.find(word);
      return i == NameSlot::kEmpty ? npos : i;
    }
    for (std::size_t i = 0; i < subcommands_.size(); ++i) {
      if (same_name(subcommands_[i]->name_, word)) return i;
    }
    for (std::size_t i = 0; i < subcommands_.size(); ++i) {
      for (std::string_view alias : subcommands_[i]->aliases()) {
        if (same_name(alias, word)) return i;
      }
    }
    return npos;
  }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  friend struct detail::CommandMasks;

  [[nodiscard]] constexpr Command with_alias(std::string_view name, bool visible) const {
    Command c = *this;
    if (c.alias_count_ < kMaxAliases) {
      c.aliases_[c.alias_count_] = name;
      if (visible) c.visible_aliases_ |= static_cast<std::uint16_t>(1U << c.alias_count_);
    }
    if (c.alias_count_ <= kMaxAliases) ++c.alias_count_;
    return c;
  }

  std::string_view name_;
  std::string_view about_;
  std::string_view version_;
  std::array<std::string_view, kMaxAliases> aliases_{};
  std::array<ArgGroup, kMaxGroups> groups_{};
  std::span<const Arg> args_;
  NameLookup long_lookup_;
  std::uint64_t required_mask_ = 0;
  std::uint64_t positional_mask_ = 0;
  std::uint64_t late_mask_ = 0;
  std::uint64_t list_mask_ = 0;
  std::span<const Command* const> subcommands_;
  NameLookup subcommand_lookup_;
  std::uint16_t visible_aliases_ = 0;  // bit i: alias i is listed
  unsigned char alias_count_ = 0;
  unsigned char group_count_ = 0;
  bool related_ = false;
  bool hidden_ = false;
  bool subcommand_required_ = false;
  bool arg_required_else_help_ = false;
};

// The slots a table of the names and aliases of `list` takes.
consteval std::size_t subcommand_table_slots(std::span<const Command* const> list) {
  std::size_t spellings = 0;
  for (const Command* c : list) spellings += 1 + c->aliases().size();
  std::size_t slots = 1;
  while (slots < 2 * spellings) slots *= 2;
  return slots;
}

// A table of the names and aliases of `list`, for Command::subcommands:
// each spelling stands for its subcommand's index, names before aliases as a
// scan finds them. `kSlots` is a power of two, at least twice the spellings.
template <std::size_t kSlots>
consteval NameTable<kSlots> subcommand_table(std::span<const Command* const> list) {
  NameTable<kSlots> table;
  for (std::size_t i = 0; i < list.size(); ++i) {
    table.add(Name(list[i]->name()), static_cast<std::uint32_t>(i));
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::string_view alias : list[i]->aliases()) {
      table.add(Name(alias), static_cast<std::uint32_t>(i));
    }
  }
  return table;
}

namespace detail {

struct CommandMasks {
  // Bit i: argument i is required, or is positional.
  static constexpr std::uint64_t required(const Command& c) { return c.required_mask_; }
  static constexpr std::uint64_t positional(const Command& c) { return c.positional_mask_; }
  // Bit i: argument i may take a value at the end of the command's words
  // even when it was not given: from its environment variable, or from a
  // default that does not read as its type (check.h refuses that one).
  static constexpr std::uint64_t late(const Command& c) { return c.late_mask_; }
  // Bit i: argument i is a list.
  static constexpr std::uint64_t lists(const Command& c) { return c.list_mask_; }
  // Whether an argument requires, or conflicts with, another, or a group
  // constrains its members.
  static constexpr bool constrained(const Command& c) { return c.related_; }
};

}  // namespace detail

// The slots a table of the long names and long aliases of the options,
// flags and counts of `args` takes.
consteval std::size_t long_name_table_slots(std::span<const Arg> args) {
  std::size_t names = 0;
  for (const Arg& a : args) {
    if (a.is_positional()) continue;
    names += (a.long_name().empty() ? 0 : 1) + a.aliases().size();
  }
  std::size_t slots = 1;
  while (slots < 2 * names) slots *= 2;
  return slots;
}

// A table of the long names and long aliases of the options, flags and
// counts of `args`, for Command::args: each stands for its argument's index,
// the first of two equal names as a scan finds it (names before aliases).
template <std::size_t kSlots>
consteval NameTable<kSlots> long_name_table(std::span<const Arg> args) {
  NameTable<kSlots> table;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!args[i].is_positional()) table.add(args[i].long_name(), static_cast<std::uint32_t>(i));
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i].is_positional()) continue;
    for (const std::string_view alias : args[i].aliases()) {
      table.add(Name(alias), static_cast<std::uint32_t>(i));
    }
  }
  return table;
}

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_COMMAND_H_
