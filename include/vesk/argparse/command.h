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

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

#include "vesk/argparse/arg.h"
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
  [[nodiscard]] constexpr Command args(std::span<const Arg> list) const {
    Command c = *this;
    c.args_ = list;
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
  // The index of the argument declared with `id` in `args()`, or `npos`.
  [[nodiscard]] constexpr std::size_t index_of(std::string_view id) const {
    for (std::size_t i = 0; i < args_.size(); ++i) {
      if (same_name(args_[i].id(), id)) return i;
    }
    return npos;
  }
  // The subcommand whose name or alias is `word`, or null.
  [[nodiscard]] constexpr const Command* find_subcommand(std::string_view word) const {
    for (const Command* sub : subcommands_) {
      if (same_name(sub->name_, word)) return sub;
      for (std::string_view alias : sub->aliases()) {
        if (same_name(alias, word)) return sub;
      }
    }
    return nullptr;
  }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  std::string_view name_;
  std::string_view about_;
  std::string_view version_;
  std::array<std::string_view, kMaxAliases> aliases_{};
  std::array<ArgGroup, kMaxGroups> groups_{ArgGroup(""), ArgGroup("")};
  std::span<const Arg> args_;
  std::span<const Command* const> subcommands_;
  unsigned char alias_count_ = 0;
  unsigned char group_count_ = 0;
  bool hidden_ = false;
  bool subcommand_required_ = false;
  bool arg_required_else_help_ = false;
};

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_COMMAND_H_
