// Declaration of a command: its name, texts, arguments and subcommands.
// Stable.
//
// A `Command` is a small literal value type. Its arguments and subcommands are
// spans over arrays that the caller owns (normally `constexpr` or `constinit`
// data), so a whole grammar can be constant and a copy of a command is a few
// words:
//
//   constexpr Arg kSetupArgs[] = {Arg::positional("id").required(), ...};
//   constinit const Command kSetup =
//       Command("setup").about("Register a perch").args(kSetupArgs);
//
// Names are matched exactly and case-sensitively; no prefix of a name is ever
// taken for it. A hidden command, and every alias, is accepted but never
// listed in help or offered as a suggestion. `-h`/`--help` exist on every
// command; `-V`/`--version` exist on a command that declares a version; a
// command with subcommands also gets a `help` subcommand.

#ifndef VESK_ARGPARSE_COMMAND_H_
#define VESK_ARGPARSE_COMMAND_H_

#include "vesk/argparse/detail/cxx20.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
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

// A named set of a command's arguments. Groups constrain nothing: they exist
// so that a program can name a set of arguments (and so help could show it).
class ArgGroup {
 public:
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

  [[nodiscard]] constexpr std::string_view id() const { return id_; }
  [[nodiscard]] constexpr bool has_all_args() const { return all_args_; }
  [[nodiscard]] constexpr std::span<const std::string_view> members() const { return members_; }

 private:
  std::string_view id_;
  std::span<const std::string_view> members_;
  bool all_args_ = false;
};

class Command {
 public:
  static constexpr std::size_t kMaxAliases = 4;
  // A command's arguments fit in the bits of a word, which matching keeps
  // its account of them in.
  static constexpr std::size_t kMaxArgs = 64;
  static constexpr std::size_t kMaxGroups = 2;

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
    if (alias_count_ == kMaxAliases) throw std::length_error("too many aliases");
    Command c = *this;
    c.aliases_[c.alias_count_++] = name;
    return c;
  }
  // The same, with a table of their long names made by long_name_table
  // (below), which looks an option up without a scan.
  [[nodiscard]] constexpr Command args(std::span<const Arg> list, NameLookup long_names) const {
    Command c = args(list);
    c.long_lookup_ = long_names;
    return c;
  }
  [[nodiscard]] constexpr Command args(std::span<const Arg> list) const {
    if (list.size() > kMaxArgs) throw std::length_error("too many arguments");
    Command c = *this;
    c.args_ = list;
    c.long_lookup_ = {};
    c.required_mask_ = 0;
    c.positional_mask_ = 0;
    c.bad_default_mask_ = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::uint64_t bit = std::uint64_t{1} << i;
      if (list[i].is_required()) c.required_mask_ |= bit;
      if (list[i].is_positional()) c.positional_mask_ |= bit;
      if (list[i].default_value() && !list[i].default_reads()) c.bad_default_mask_ |= bit;
    }
    return c;
  }
  [[nodiscard]] constexpr Command group(ArgGroup g) const {
    if (group_count_ == kMaxGroups) throw std::length_error("too many groups");
    Command c = *this;
    c.groups_[c.group_count_++] = g;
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
    return {aliases_.data(), alias_count_};
  }
  [[nodiscard]] constexpr std::span<const Arg> args() const { return args_; }
  // Bit i set when argument i is required, is positional, or has a default
  // that does not read as its type (check.h refuses such a declaration).
  [[nodiscard]] constexpr std::uint64_t required_mask() const { return required_mask_; }
  [[nodiscard]] constexpr std::uint64_t positional_mask() const { return positional_mask_; }
  [[nodiscard]] constexpr std::uint64_t bad_default_mask() const { return bad_default_mask_; }
  [[nodiscard]] constexpr std::span<const ArgGroup> groups() const {
    return {groups_.data(), group_count_};
  }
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
  // The index in `args()` of the option or flag whose long name is `name`,
  // or `npos`.
  [[nodiscard]] constexpr std::size_t find_long(std::string_view name) const {
    if (!long_lookup_.empty()) {
      const std::uint32_t i = long_lookup_.find(name);
      return i == NameSlot::kEmpty ? npos : i;
    }
    for (std::size_t i = 0; i < args_.size(); ++i) {
      if (!args_[i].is_positional() && args_[i].long_name() == name) return i;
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
  std::string_view name_;
  std::string_view about_;
  std::string_view version_;
  std::array<std::string_view, kMaxAliases> aliases_{};
  std::array<ArgGroup, kMaxGroups> groups_{ArgGroup(""), ArgGroup("")};
  std::span<const Arg> args_;
  NameLookup long_lookup_;
  std::uint64_t required_mask_ = 0;
  std::uint64_t positional_mask_ = 0;
  std::uint64_t bad_default_mask_ = 0;
  std::span<const Command* const> subcommands_;
  NameLookup subcommand_lookup_;
  unsigned char alias_count_ = 0;
  unsigned char group_count_ = 0;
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

// The slots a table of the long names of the options and flags of `args` takes.
consteval std::size_t long_name_table_slots(std::span<const Arg> args) {
  std::size_t names = 0;
  for (const Arg& a : args) names += a.is_positional() || a.long_name().empty() ? 0U : 1U;
  std::size_t slots = 1;
  while (slots < 2 * names) slots *= 2;
  return slots;
}

// A table of the long names of the options and flags of `args`, for
// Command::args: each stands for its argument's index, the first of two
// equal names as a scan finds it.
template <std::size_t kSlots>
consteval NameTable<kSlots> long_name_table(std::span<const Arg> args) {
  NameTable<kSlots> table;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!args[i].is_positional()) table.add(args[i].long_name(), static_cast<std::uint32_t>(i));
  }
  return table;
}

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_COMMAND_H_
