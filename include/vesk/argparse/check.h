// Well-formedness of a command declaration, decided when it compiles.
// Stable.
//
// `check` looks at a command and, through its subcommands, the whole tree
// below it, and names the first fault it finds, or `Fault::kNone`; `verdict`
// also names the command and the argument at fault. A grammar asserts
// `kWellFormed` on its root, so a malformed declaration does not compile,
// and the compiler's message names the fault, the command and the argument:
//
//   static_assert(vesk::argparse::kWellFormed<kRoot>);
//
// (GCC shows the sentence, "command 'tool', argument 'tag': two options,
// flags or counts share a long name or alias [two_options_share_a_long_name]";
// clang shows the function named for the fault, called from
// `in_command("tool")` and `in_argument("tag")`.) The engine would otherwise resolve a clash
// silently (the first of two equal long names wins) or accept a declaration
// that no command line can satisfy or that cannot mean what it says.

#ifndef VESK_ARGPARSE_CHECK_H_
#define VESK_ARGPARSE_CHECK_H_

#include <array>
#include <cstddef>
#include <string_view>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/name.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {

// Each fault: its name, the function that names it in clang's message, and
// the sentence that states it.
#define VESK_ARGPARSE_FAULTS(X)                                                                   \
  X(kDuplicateCommandName, two_subcommands_share_a_name_or_alias,                                 \
    "two subcommands share a name or an alias")                                                   \
  X(kCommandShadowsHelp, a_subcommand_takes_the_name_help,                                        \
    "a subcommand is named or aliased "                                                           \
    "'help', which every command with "                                                           \
    "subcommands has already")                                                                    \
  X(kBadCommandName, a_command_name_is_empty_or_starts_with_a_dash,                               \
    "a command's name or alias is empty, starts with '-' or holds a space")                       \
  X(kDuplicateId, two_arguments_share_an_id, "two arguments share an id")                         \
  X(kDuplicateLongName, two_options_share_a_long_name,                                            \
    "two options, flags or counts share a long name or alias")                                    \
  X(kDuplicateShortName, two_options_share_a_short_name,                                          \
    "two options, flags or counts share a short name")                                            \
  X(kReservedName, an_argument_takes_a_name_of_help_or_version,                                   \
    "an argument takes -h or --help, or -V or --version on a command with a version")             \
  X(kBadLongName, a_long_name_starts_with_a_dash_or_holds_an_equals_sign,                         \
    "a long name or alias starts with '-', or holds '=' or a space")                              \
  X(kBadShortName, a_short_name_is_no_letter_or_digit,                                            \
    "a short name is not an ASCII letter or digit")                                               \
  X(kNoName, an_option_has_no_name_to_be_given_by,                                                \
    "an option, flag or count has neither a long nor a short name, so nothing can give it")       \
  X(kShortNameOnPositional, a_positional_has_a_short_name,                                        \
    "a positional has a short name, which nothing reads")                                         \
  X(kListOnFlag, a_flag_is_a_list, "a flag or a count is made a list (a count counts already)")   \
  X(kListNotLast, a_positional_follows_a_list,                                                    \
    "a positional follows a list, which takes the "                                               \
    "rest of the line")                                                                           \
  X(kRequiredAfterOptional, a_required_positional_follows_an_optional_one,                        \
    "a required positional follows an optional one")                                              \
  X(kBadDefault, a_default_does_not_read_as_its_type,                                             \
    "a default does not read as the argument's type, or is none of its possible values")          \
  X(kRequiredWithDefault, a_required_argument_has_a_default,                                      \
    "a required argument has a default, so it could never be missing")                            \
  X(kDefaultOnFlag, a_flag_has_a_default, "a flag or a count has a default, which it never uses") \
  X(kDefaultOnList, a_list_has_a_default,                                                         \
    "a list has a default; a list that is not given is "                                          \
    "empty")                                                                                      \
  X(kTypeOnFlag, a_flag_is_given_a_value_type,                                                    \
    "a flag or a count is given a value type, but takes no value")                                \
  X(kPossibleValuesNotText, possible_values_on_an_argument_that_takes_no_text,                    \
    "possible values are given to an argument whose value is not text")                           \
  X(kEnvOnFlag, a_flag_reads_an_environment_variable,                                             \
    "a flag or a count reads an environment variable; only an option or a positional can")        \
  X(kBareValueNotOption, a_bare_value_on_what_is_not_an_option,                                   \
    "a bare value is given to an argument that is not an option")                                 \
  X(kBadBareValue, a_bare_value_does_not_read_as_its_type,                                        \
    "a bare value does not read as the option's type, or is none of its possible values")         \
  X(kUnknownArgumentNamed, a_relation_names_no_argument_of_the_command,                           \
    "an argument requires or conflicts with, or a group holds, an id the command does not "       \
    "declare (or the argument itself)")                                                           \
  X(kAmbiguousNegativeNumber, a_digit_short_name_beside_a_signed_positional,                      \
    "a short name is a digit where a positional takes a signed number, so '-1' could be either")  \
  X(kTooManyArguments, a_command_has_more_arguments_than_the_limit,                               \
    "a command declares more arguments than Command::kMaxArgs")                                   \
  X(kTooManyAliases, a_name_has_more_aliases_than_the_limit,                                      \
    "a command or an argument has more aliases than its kMaxAliases")                             \
  X(kTooManyGroups, a_command_has_more_groups_than_the_limit,                                     \
    "a command has more groups than Command::kMaxGroups")                                         \
  X(kLookupDisagrees, a_name_table_disagrees_with_its_declarations,                               \
    "a table of names does not find a name where its declaration stands")                         \
  X(kRecordOutOfOrder, the_declaration_does_not_name_every_member_in_order,                       \
    "the declaration does not name every member of its record, in order (binding.h)")             \
  X(kMemberCannotHold, a_member_cannot_hold_its_arguments_value,                                  \
    "the member's type cannot hold its argument's value (binding.h: a flag is a bool, a count "   \
    "an unsigned integer, an enumeration needs its choices, a value that may be absent an "       \
    "optional)")

enum class Fault : unsigned char {
  kNone,
#define VESK_ARGPARSE_FAULT_ENUMERATOR(fault, function, text) fault,
  VESK_ARGPARSE_FAULTS(VESK_ARGPARSE_FAULT_ENUMERATOR)
#undef VESK_ARGPARSE_FAULT_ENUMERATOR
};

// The sentence that states `fault`; empty for kNone.
constexpr std::string_view describe(Fault fault) {
  switch (fault) {
    case Fault::kNone:
      return {};
#define VESK_ARGPARSE_FAULT_TEXT(fault, function, text) \
  case Fault::fault:                                    \
    return text;
      VESK_ARGPARSE_FAULTS(VESK_ARGPARSE_FAULT_TEXT)
#undef VESK_ARGPARSE_FAULT_TEXT
  }
  return {};
}

// The name of `fault` as clang's message shows it, the function named for
// it; empty for kNone.
constexpr std::string_view fault_name(Fault fault) {
  switch (fault) {
    case Fault::kNone:
      return {};
#define VESK_ARGPARSE_FAULT_NAME(fault, function, text) \
  case Fault::fault:                                    \
    return #function;
      VESK_ARGPARSE_FAULTS(VESK_ARGPARSE_FAULT_NAME)
#undef VESK_ARGPARSE_FAULT_NAME
  }
  return {};
}

// A fault with where it stands: the command's name, and the argument's id
// where an argument is at fault (else empty).
struct Verdict {
  Fault fault = Fault::kNone;
  std::string_view command{};
  std::string_view argument{};
};

namespace detail {

constexpr bool equal(Name a, Name b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

constexpr bool holds(Name name, char c) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == c) return true;
  }
  return false;
}

// A long name or alias as typed after `--`: not empty, no leading `-`, no
// `=` and no space.
constexpr bool good_long_name(Name name) {
  return !name.empty() && name[0] != '-' && !holds(name, '=') && !holds(name, ' ');
}

constexpr bool good_command_name(std::string_view name) {
  return !name.empty() && name.front() != '-' && name.find(' ') == std::string_view::npos;
}

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The words a subcommand is reached by: its name (0), then its aliases.
constexpr std::size_t spelling_count(const Command& cmd) { return 1 + cmd.aliases().size(); }
constexpr std::string_view spelling(const Command& cmd, std::size_t k) {
  return k == 0 ? cmd.name() : cmd.aliases()[k - 1];
}

// The long spellings of an option: its name (0), then its aliases.
constexpr std::size_t long_count(const Arg& arg) { return 1 + arg.aliases().size(); }
constexpr Name long_spelling_of(const Arg& arg, std::size_t k) {
  return k == 0 ? arg.long_name() : Name(arg.aliases()[k - 1]);
}

constexpr Verdict at(Fault fault, const Command& cmd, std::string_view argument = {}) {
  return {fault, cmd.name(), argument};
}

constexpr Verdict check_subcommand_names(const Command& cmd) {
  const auto subs = cmd.subcommands();
  for (std::size_t i = 0; i < subs.size(); ++i) {
    for (std::size_t k = 0; k < spelling_count(*subs[i]); ++k) {
      const std::string_view word = spelling(*subs[i], k);
      if (word == reserved::kHelp) return at(Fault::kCommandShadowsHelp, *subs[i]);
      if (!good_command_name(word)) return at(Fault::kBadCommandName, *subs[i]);
      // Every earlier spelling, of this subcommand and of those before it.
      for (std::size_t j = 0; j <= i; ++j) {
        const std::size_t end = j < i ? spelling_count(*subs[j]) : k;
        for (std::size_t l = 0; l < end; ++l) {
          if (spelling(*subs[j], l) == word) return at(Fault::kDuplicateCommandName, *subs[i]);
        }
      }
    }
  }
  // Every spelling unique: the command's lookup finds each where it is.
  for (std::size_t i = 0; i < subs.size(); ++i) {
    for (std::size_t k = 0; k < spelling_count(*subs[i]); ++k) {
      if (cmd.find_subcommand_index(spelling(*subs[i], k)) != i) {
        return at(Fault::kLookupDisagrees, *subs[i]);
      }
    }
  }
  return {};
}

// Whether the command's lookup finds the long name `name` at argument `index`.
constexpr bool finds_long(const Command& cmd, Name name, std::size_t index) {
  constexpr std::size_t kLongest = 256;
  if (name.empty() || name.size() > kLongest) return true;
  char spelled[kLongest] = {};
  for (std::size_t i = 0; i < name.size(); ++i) spelled[i] = name[i];
  return cmd.find_long(std::string_view(spelled, name.size())) == index;
}

// A fault of `a` alone, whatever the other arguments are.
constexpr Fault check_one(const Arg& a, bool has_version) {
  if (a.has_too_many_aliases()) return Fault::kTooManyAliases;
  if (!a.is_positional()) {
    for (std::size_t k = 0; k < long_count(a); ++k) {
      const Name name = long_spelling_of(a, k);
      if ((k > 0 || !name.empty()) && !good_long_name(name)) return Fault::kBadLongName;
      if (name == reserved::kHelp || (has_version && name == reserved::kVersion)) {
        return Fault::kReservedName;
      }
    }
    if (a.long_name().empty() && a.short_name() == '\0') return Fault::kNoName;
    if (a.short_name() != '\0' && !is_letter(a.short_name()) && !is_digit(a.short_name())) {
      return Fault::kBadShortName;
    }
    if (a.short_name() == reserved::kHelpShort ||
        (has_version && a.short_name() == reserved::kVersionShort)) {
      return Fault::kReservedName;
    }
  } else if (a.short_name() != '\0') {
    return Fault::kShortNameOnPositional;
  }
  if (!a.takes_value()) {
    if (a.is_list()) return Fault::kListOnFlag;
    if (a.default_value()) return Fault::kDefaultOnFlag;
    if (a.is_type_set()) return Fault::kTypeOnFlag;
    if (!a.env().empty()) return Fault::kEnvOnFlag;
  }
  if (!a.possible_values().empty() && (!a.takes_value() || a.type() != ValueType::kText)) {
    return Fault::kPossibleValuesNotText;
  }
  if (const auto def = a.default_value()) {
    if (a.is_list()) return Fault::kDefaultOnList;
    if (!a.default_reads()) return Fault::kBadDefault;
    if (a.is_required()) return Fault::kRequiredWithDefault;
  }
  if (const auto bare = a.bare_value()) {
    if (!a.is_option()) return Fault::kBareValueNotOption;
    if (!parses_as(a.type(), *bare) ||
        (!a.possible_values().empty() && a.possible_index(*bare) == Arg::npos)) {
      return Fault::kBadBareValue;
    }
  }
  return Fault::kNone;
}

constexpr Verdict check_args(const Command& cmd) {
  const auto args = cmd.args();
  if (args.size() > Command::kMaxArgs) return at(Fault::kTooManyArguments, cmd);
  const bool has_version = !cmd.version().empty();
  bool seen_optional_positional = false;
  bool seen_list = false;
  bool signed_positional = false;
  for (const Arg& a : args) signed_positional |= a.is_positional() && is_signed(a.type());
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Arg& a = args[i];
    if (const Fault f = check_one(a, has_version); f != Fault::kNone) return at(f, cmd, a.id());
    for (std::size_t j = 0; j < i; ++j) {
      const Arg& b = args[j];
      if (a.id() == b.id()) return at(Fault::kDuplicateId, cmd, a.id());
      if (a.is_positional() || b.is_positional()) continue;
      for (std::size_t k = 0; k < long_count(a); ++k) {
        for (std::size_t l = 0; l < long_count(b); ++l) {
          const Name x = long_spelling_of(a, k);
          if (!x.empty() && equal(x, long_spelling_of(b, l))) {
            return at(Fault::kDuplicateLongName, cmd, a.id());
          }
        }
      }
      if (a.short_name() != '\0' && a.short_name() == b.short_name()) {
        return at(Fault::kDuplicateShortName, cmd, a.id());
      }
    }
    if (!a.is_positional()) {
      for (std::size_t k = 0; k < long_count(a); ++k) {
        if (!finds_long(cmd, long_spelling_of(a, k), i)) {
          return at(Fault::kLookupDisagrees, cmd, a.id());
        }
      }
      if (signed_positional && is_digit(a.short_name())) {
        return at(Fault::kAmbiguousNegativeNumber, cmd, a.id());
      }
    } else {
      if (seen_list) return at(Fault::kListNotLast, cmd, a.id());
      if (a.is_required() && seen_optional_positional) {
        return at(Fault::kRequiredAfterOptional, cmd, a.id());
      }
      if (!a.is_required()) seen_optional_positional = true;
      if (a.is_list()) seen_list = true;
    }
    for (const std::string_view other : {a.required_arg(), a.conflicting_arg()}) {
      if (!other.empty() && (other == a.id() || cmd.index_of(other) == Command::npos)) {
        return at(Fault::kUnknownArgumentNamed, cmd, a.id());
      }
    }
  }
  return {};
}

constexpr Verdict check_groups(const Command& cmd) {
  for (const ArgGroup& g : cmd.groups()) {
    if (g.has_all_args()) continue;
    for (const std::string_view id : g.members()) {
      if (cmd.index_of(id) == Command::npos) return at(Fault::kUnknownArgumentNamed, cmd, id);
    }
  }
  return {};
}

constexpr Verdict check_tree(const Command& cmd) {
  if (cmd.has_too_many_aliases()) return at(Fault::kTooManyAliases, cmd);
  if (cmd.has_too_many_groups()) return at(Fault::kTooManyGroups, cmd);
  if (const Verdict v = check_args(cmd); v.fault != Fault::kNone) return v;
  if (const Verdict v = check_groups(cmd); v.fault != Fault::kNone) return v;
  if (const Verdict v = check_subcommand_names(cmd); v.fault != Fault::kNone) return v;
  for (const Command* sub : cmd.subcommands()) {
    if (const Verdict v = check_tree(*sub); v.fault != Fault::kNone) return v;
  }
  return {};
}

// --- Naming a fault in the compiler's message.

// A sentence of bounded length, as a template argument: GCC shows it.
struct Sentence {
  static constexpr std::size_t kCapacity = 320;
  char text[kCapacity] = {};
  std::size_t size = 0;

  constexpr void add(std::string_view part) {
    for (const char c : part) {
      if (size + 1 < kCapacity) text[size++] = c;
    }
  }
};

constexpr Sentence sentence_of(const Verdict& v) {
  Sentence s;
  if (v.fault == Fault::kNone) return s;
  s.add("command '");
  s.add(v.command);
  s.add("'");
  if (!v.argument.empty()) {
    s.add(", argument '");
    s.add(v.argument);
    s.add("'");
  }
  s.add(": ");
  s.add(describe(v.fault));
  s.add(" [");
  s.add(fault_name(v.fault));
  s.add("]");
  return s;
}

template <Sentence kFault>
struct DeclarationFault {
  static_assert(kFault.size == 0, "the declaration is malformed: the fault is named above");
  static constexpr bool kOk = true;
};

// Not constant expressions: calling one stops the compiler, which names it
// (clang), with the command and argument named by the calls around it.
namespace faults {
#define VESK_ARGPARSE_FAULT_FUNCTION(fault, function, text) void function();
VESK_ARGPARSE_FAULTS(VESK_ARGPARSE_FAULT_FUNCTION)
#undef VESK_ARGPARSE_FAULT_FUNCTION
}  // namespace faults

constexpr void stop_at(Fault fault) {
  switch (fault) {
    case Fault::kNone:
      return;
#define VESK_ARGPARSE_FAULT_CALL(fault, function, text) \
  case Fault::fault:                                    \
    faults::function();                                 \
    return;
      VESK_ARGPARSE_FAULTS(VESK_ARGPARSE_FAULT_CALL)
#undef VESK_ARGPARSE_FAULT_CALL
  }
}
constexpr void in_argument(const char* /*id*/, Fault fault) { stop_at(fault); }
constexpr void in_command(const char* /*name*/, const char* id, Fault fault) {
  in_argument(id, fault);
}

// True for a well-formed verdict; otherwise the compiler stops, naming it.
#if defined(__clang__)
// The names point into the declarations' literals, which clang shows in its
// notes: `in call to 'in_argument(&"tag"[0], ...)'`.
constexpr bool well_formed(Verdict v) {
  if (v.fault != Fault::kNone) in_command(v.command.data(), v.argument.data(), v.fault);
  return true;
}
#else
template <Sentence kSentence>
consteval bool well_formed() {
  return DeclarationFault<kSentence>::kOk;
}
#endif

}  // namespace detail

// The first fault of `cmd` and the commands below it, with where it stands.
consteval Verdict verdict(const Command& cmd) { return detail::check_tree(cmd); }

// The first fault of `cmd` and the commands below it, or `Fault::kNone`.
consteval Fault check(const Command& cmd) { return detail::check_tree(cmd).fault; }

namespace detail {

// True when `kVerdictOf()` names no fault; otherwise compiling stops with a
// message that names it, as kWellFormed's does.
#if defined(__clang__)
template <Verdict (*kVerdictOf)()>
inline constexpr bool kNoFault = well_formed(kVerdictOf());
#else
template <Verdict (*kVerdictOf)()>
inline constexpr bool kNoFault = well_formed<sentence_of(kVerdictOf())>();
#endif

}  // namespace detail

// True for a well-formed tree; for any other, compiling it stops with a
// message that names the fault, the command and the argument.
#if defined(__clang__)
template <const Command& kRoot>
inline constexpr bool kWellFormed = detail::well_formed(detail::check_tree(kRoot));
#else
template <const Command& kRoot>
inline constexpr bool kWellFormed =
    detail::well_formed<detail::sentence_of(detail::check_tree(kRoot))>();
#endif

}  // namespace vesk::argparse

#undef VESK_ARGPARSE_FAULTS

#endif  // VESK_ARGPARSE_CHECK_H_
