// Well-formedness of a command declaration, decided when it compiles.
// Stable.
//
// `check` looks at a command and, through its subcommands, the whole tree
// below it, and names the first fault it finds, or `Fault::kNone`. A grammar
// asserts it on every command constant, so a malformed declaration does not
// compile:
//
//   static_assert(argparse::check(kSetup) == argparse::Fault::kNone);
//
// The engine would otherwise resolve a clash silently (the first of two equal
// long names wins) or accept a declaration that no command line can satisfy.

#ifndef VESK_ARGPARSE_CHECK_H_
#define VESK_ARGPARSE_CHECK_H_

#include "vesk/argparse/detail/cxx20.h"

#include <cstddef>
#include <string_view>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/name.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {

enum class Fault : unsigned char {
  kNone,
  kDuplicateCommandName,   // two subcommands share a name or an alias
  kCommandShadowsHelp,     // a subcommand is named or aliased `help`
  kDuplicateId,            // two arguments share an id
  kDuplicateLongName,      // two options or flags share a long name
  kDuplicateShortName,     // two options or flags share a short name
  kReservedName,           // `-h`, `--help`, or `-V`/`--version` with a version
  kListNotPositional,      // `list()` on an option or a flag
  kListNotLast,            // a positional after a list
  kRequiredAfterOptional,  // a required positional after an optional one
  kBadDefault,             // a default that does not read as its value type
  kLookupDisagrees,        // a name table that does not find a name where it is
};

namespace check_detail {

constexpr bool equal(Name a, Name b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// The words a subcommand is reached by: its name (0), then its aliases.
constexpr std::size_t spelling_count(const Command& cmd) { return 1 + cmd.aliases().size(); }
constexpr std::string_view spelling(const Command& cmd, std::size_t k) {
  return k == 0 ? cmd.name() : cmd.aliases()[k - 1];
}

constexpr Fault check_subcommand_names(const Command& cmd) {
  const auto subs = cmd.subcommands();
  for (std::size_t i = 0; i < subs.size(); ++i) {
    for (std::size_t k = 0; k < spelling_count(*subs[i]); ++k) {
      const std::string_view word = spelling(*subs[i], k);
      if (word == reserved::kHelp) return Fault::kCommandShadowsHelp;
      // Every earlier spelling, of this subcommand and of those before it.
      for (std::size_t j = 0; j <= i; ++j) {
        const std::size_t end = j < i ? spelling_count(*subs[j]) : k;
        for (std::size_t l = 0; l < end; ++l) {
          if (spelling(*subs[j], l) == word) return Fault::kDuplicateCommandName;
        }
      }
    }
  }
  // Every spelling unique: the command's lookup finds each where it is.
  for (std::size_t i = 0; i < subs.size(); ++i) {
    for (std::size_t k = 0; k < spelling_count(*subs[i]); ++k) {
      if (cmd.find_subcommand_index(spelling(*subs[i], k)) != i) return Fault::kLookupDisagrees;
    }
  }
  return Fault::kNone;
}

// Whether the command's lookup finds the long name `name` at argument `index`.
constexpr bool finds_long(const Command& cmd, Name name, std::size_t index) {
  constexpr std::size_t kLongest = 256;
  if (name.empty() || name.size() > kLongest) return true;
  char spelled[kLongest] = {};
  for (std::size_t i = 0; i < name.size(); ++i) spelled[i] = name[i];
  return cmd.find_long(std::string_view(spelled, name.size())) == index;
}

constexpr Fault check_args(const Command& cmd) {
  const auto args = cmd.args();
  const bool has_version = !cmd.version().empty();
  bool seen_optional_positional = false;
  bool seen_list = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Arg& a = args[i];
    for (std::size_t j = 0; j < i; ++j) {
      const Arg& b = args[j];
      if (a.id() == b.id()) return Fault::kDuplicateId;
      if (!a.is_positional() && !b.is_positional()) {
        if (equal(a.long_name(), b.long_name())) return Fault::kDuplicateLongName;
        if (a.short_name() != '\0' && a.short_name() == b.short_name()) {
          return Fault::kDuplicateShortName;
        }
      }
    }
    if (!a.is_positional()) {
      const Name long_name = a.long_name();
      if (!finds_long(cmd, long_name, i)) return Fault::kLookupDisagrees;
      if (long_name == reserved::kHelp || a.short_name() == reserved::kHelpShort ||
          (has_version &&
           (long_name == reserved::kVersion || a.short_name() == reserved::kVersionShort))) {
        return Fault::kReservedName;
      }
      if (a.is_list()) return Fault::kListNotPositional;
    } else {
      if (seen_list) return Fault::kListNotLast;
      if (a.is_required() && seen_optional_positional) return Fault::kRequiredAfterOptional;
      if (!a.is_required()) seen_optional_positional = true;
      if (a.is_list()) seen_list = true;
    }
    if (const auto def = a.default_value(); def && !parses_as(a.type(), *def)) {
      return Fault::kBadDefault;
    }
  }
  return Fault::kNone;
}

constexpr Fault check_tree(const Command& cmd) {
  if (const Fault f = check_args(cmd); f != Fault::kNone) return f;
  if (const Fault f = check_subcommand_names(cmd); f != Fault::kNone) return f;
  for (const Command* sub : cmd.subcommands()) {
    if (const Fault f = check_tree(*sub); f != Fault::kNone) return f;
  }
  return Fault::kNone;
}

}  // namespace check_detail

// The first fault of `cmd` and the commands below it, or `Fault::kNone`.
consteval Fault check(const Command& cmd) { return check_detail::check_tree(cmd); }

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_CHECK_H_
