#include "vesk/argparse/matcher.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "argparse/declaring/builtins.h"
#include "argparse/matching/cursor_match.h"
#include "argparse/refusing/refusal.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {

namespace {

constexpr std::size_t npos = Command::npos;

// The first positional at `from` or after it, or npos.
std::size_t next_positional(const Command& cmd, std::size_t from) {
  const std::uint64_t rest =
      from >= Command::kMaxArgs ? 0 : cmd.positional_mask() & (~std::uint64_t{0} << from);
  return rest == 0 ? npos : static_cast<std::size_t>(std::countr_zero(rest));
}

std::size_t find_short(const Command& cmd, char c) {
  const auto args = cmd.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!args[i].is_positional() && args[i].short_name() == c) return i;
  }
  return npos;
}

}  // namespace

class Matcher {
 public:
  Matcher(ArgvView argv, std::pmr::memory_resource* resource) : argv_(argv), resource_(resource) {}

  Result<ArgMatches> run(const Command& root) {
    // Made where it is returned from: every path returns `result`.
    Result<ArgMatches> result(std::in_place, ArgMatches::Key(), root, argv_, resource_);
    root_ = &result.value();
    if (!match_level<false>(result.value(), 1)) result = std::move(*error_);
    return result;
  }

  // Matches the words before the cursor: the checks at the end of a
  // command's words are left out, and where the words end, or an option
  // waits for a value that is not there, is recorded instead of refused.
  CursorState run_to_cursor(const Command& root) {
    CursorState state;
    cursor_ = &state;
    ArgMatches result(ArgMatches::Key(), root, argv_, resource_);
    root_ = &result;
    (void)match_level<true>(result, 1);
    return state;
  }

 private:
  using Entry = ArgMatches::Entry;
  // Each step returns true to go on, or false once it has refused the line:
  // error_ then says why.
  using Step = bool;

  // The steps below are made twice: to match a whole line, and to match the
  // words before a cursor (kToCursor), so that matching a line never asks
  // which of the two it is doing. All but match_level and finish are kept out of line: as
  // templates, the compiler would inline them into match_level, which costs
  // an ordinary parse more instructions than it saves.
  template <bool kToCursor>
  Step match_level(ArgMatches& out, std::size_t pos);
  template <bool kToCursor>
  Step match_long(ArgMatches& out, std::size_t& i);
  template <bool kToCursor>
  Step match_short(ArgMatches& out, std::size_t& i);
  template <bool kToCursor>
  Step match_list(ArgMatches& out, std::size_t index, std::size_t first);
  template <bool kToCursor>
  Step help_subcommand(std::size_t first);
  // The checks at the end of a command's words. Most commands pass them
  // all, which the first test tells; finish_slowly makes the refusals.
  template <bool kToCursor>
  Step finish(ArgMatches& out, bool has_subcommand) {
    const Command& cmd = out.command();
    const bool settings_apply =
        !has_subcommand && (cmd.is_arg_required_else_help() || cmd.is_subcommand_required());
    if (!settings_apply && ((cmd.bad_default_mask() | cmd.required_mask()) & ~out.given_) == 0) {
      return true;
    }
    return finish_slowly<kToCursor>(out, has_subcommand);
  }
  template <bool kToCursor>
  Step finish_slowly(ArgMatches& out, bool has_subcommand);

  Step set_flag(ArgMatches& out, std::size_t index);
  template <bool kToCursor>
  Step take_option_value(ArgMatches& out, std::size_t index, std::size_t& i,
                         std::optional<std::string_view> attached);
  // Reads `word` as a value of argument `index` and stores it as given.
  [[gnu::always_inline]] inline Step store(ArgMatches& out, std::size_t index,
                                           std::string_view word);
  Step read_value(const Arg& arg, std::string_view word, std::uint64_t* number);

  // `open` is the positional that the word could fill after a `--`, or npos.
  ParseError unknown_argument(const ArgMatches& out, refusal::UnknownWord unknown,
                              std::size_t open) const;

  // The commands from the root to the one being matched: the chain of
  // match results, each holding the next as its subcommand. Made for a
  // refusal or a request only.
  [[nodiscard]] std::vector<const Command*> path() const {
    std::vector<const Command*> commands;
    for (const ArgMatches* m = root_; m != nullptr; m = m->sub_) commands.push_back(m->command_);
    return commands;
  }

  // Records where the words before the cursor end; returns false to stop.
  Step stop_at_cursor(CursorState::Place place, const ArgMatches& out, const Arg* value_of) {
    cursor_->place = place;
    cursor_->command = &out.command();
    cursor_->value_of = value_of;
    cursor_->given = out.given_;
    return false;
  }

  Step refuse(ParseError error) {
    error_.emplace(std::move(error));
    return false;
  }

  ArgvView argv_;
  std::pmr::memory_resource* resource_;
  const ArgMatches* root_ = nullptr;
  std::optional<ParseError> error_;
  // The positional that the next plain word of the command being matched
  // fills, or npos, as it stood when the current option word was reached.
  std::size_t open_positional_ = npos;
  // Where to record the end of the words, when matching up to a cursor.
  CursorState* cursor_ = nullptr;
};

template <bool kToCursor>
Matcher::Step Matcher::match_level(ArgMatches& out, std::size_t pos) {
  const Command& cmd = out.command();
  const bool has_subcommands = !cmd.subcommands().empty();
  std::size_t positional = next_positional(cmd, 0);
  bool filled_positional = false;
  bool escaped = false;
  for (std::size_t i = pos; i < argv_.size(); ++i) {
    const std::string_view word = argv_[i];
    if (!escaped) {
      if (word == "--") {
        escaped = true;
        continue;
      }
      if (word.size() > 1 && word[0] == '-') {
        open_positional_ = positional;
        if (word[1] == '-' && word.size() > 2) {
          if (!match_long<kToCursor>(out, i)) return false;
        } else if (!match_short<kToCursor>(out, i)) {
          return false;
        }
        continue;
      }
      if (has_subcommands && !filled_positional) {
        if (const std::size_t k = cmd.find_subcommand_index(word); k != npos) {
          if (!finish<kToCursor>(out, /*has_subcommand=*/true)) return false;
          // Matched in place: the child is never moved into its parent.
          return match_level<kToCursor>(out.emplace_subcommand(k), i + 1);
        }
        if (word == builtins::kHelpSubcommand.name()) return help_subcommand<kToCursor>(i + 1);
        // Whatever its bytes, a word that names no command is refused as
        // such; the message shows it as valid UTF-8.
        if (positional == npos) return refuse(refusal::invalid_subcommand(path(), word));
      }
    }
    if (positional == npos) {
      if (!is_valid_utf8(word)) return refuse(refusal::invalid_utf8(path(), word, nullptr));
      return refuse(unknown_argument(out, {.word = word, .after_escape = escaped}, npos));
    }
    if (cmd.args()[positional].is_list()) return match_list<kToCursor>(out, positional, i);
    if (!store(out, positional, word)) return false;
    filled_positional = true;
    positional = next_positional(cmd, positional + 1);
  }
  if constexpr (kToCursor) {
    cursor_->positional = positional;
    cursor_->subcommand_allowed = has_subcommands && !filled_positional && !escaped;
    cursor_->escaped = escaped;
    return stop_at_cursor(CursorState::Place::kCommand, out, nullptr);
  }
  return finish<kToCursor>(out, /*has_subcommand=*/false);
}

template <bool kToCursor>
[[gnu::noinline]] Matcher::Step Matcher::match_list(ArgMatches& out, std::size_t index,
                                                    std::size_t first) {
  const Arg& arg = out.command().args()[index];
  for (std::size_t i = first; i < argv_.size(); ++i) {
    const std::string_view word = argv_[i];
    // Per word of a long line, a text needs only its UTF-8 check;
    // read_value is for other types and for making the error.
    if (arg.type() == ValueType::kText && is_valid_utf8(word)) continue;
    if (!read_value(arg, word, nullptr)) return false;
  }
  out.entries_[index] = {.word = {}, .number = first, .list_size = argv_.size() - first};
  out.given_ |= ArgMatches::bit(index);
  if constexpr (kToCursor) return stop_at_cursor(CursorState::Place::kList, out, &arg);
  return finish<kToCursor>(out, /*has_subcommand=*/false);
}

template <bool kToCursor>
[[gnu::noinline]] Matcher::Step Matcher::match_long(ArgMatches& out, std::size_t& i) {
  const std::string_view word = argv_[i];
  std::string_view name = word.substr(2);
  std::optional<std::string_view> attached;
  if (const std::size_t eq = name.find('='); eq != std::string_view::npos) {
    attached = name.substr(eq + 1);
    name = name.substr(0, eq);
  }
  const Command& cmd = out.command();
  const std::size_t index = cmd.find_long(name);
  if (index == npos) {
    if (!is_valid_utf8(name)) return refuse(refusal::invalid_utf8(path(), word, nullptr));
    const Arg* builtin = nullptr;
    if (builtins::kHelpFlag.long_name() == name) {
      builtin = &builtins::kHelpFlag;
    } else if (!cmd.version().empty() && builtins::kVersionFlag.long_name() == name) {
      builtin = &builtins::kVersionFlag;
    }
    if (builtin == nullptr) return refuse(unknown_argument(out, {.word = word}, open_positional_));
    if (attached) return refuse(refusal::flag_with_value(path(), *builtin, *attached));
    if (builtin == &builtins::kHelpFlag) {
      return refuse(refusal::help_request(path(), ErrorKind::kDisplayHelp));
    }
    return refuse(refusal::version_request(path()));
  }
  const Arg& arg = cmd.args()[index];
  if (arg.is_flag()) {
    if (attached) return refuse(refusal::flag_with_value(path(), arg, *attached));
    return set_flag(out, index);
  }
  return take_option_value<kToCursor>(out, index, i, attached);
}

template <bool kToCursor>
[[gnu::noinline]] Matcher::Step Matcher::match_short(ArgMatches& out, std::size_t& i) {
  const std::string_view word = argv_[i];
  const Command& cmd = out.command();
  for (std::size_t j = 1; j < word.size(); ++j) {
    const char c = word[j];
    const std::size_t index = find_short(cmd, c);
    if (index == npos) {
      if (c == builtins::kHelpFlag.short_name()) {
        return refuse(refusal::help_request(path(), ErrorKind::kDisplayHelp));
      }
      if (c == builtins::kVersionFlag.short_name() && !cmd.version().empty()) {
        return refuse(refusal::version_request(path()));
      }
      if (!is_valid_utf8(word)) return refuse(refusal::invalid_utf8(path(), word, nullptr));
      const bool ascii = static_cast<unsigned char>(c) < 0x80;
      if (j == 1) return refuse(unknown_argument(out, {.word = word}, open_positional_));
      // Named by its letter (`-z` of `-qz`) where the letter is a character
      // of its own.
      return refuse(unknown_argument(
          out, {.word = word, .letter = ascii ? c : '\0', .in_cluster = true}, open_positional_));
    }
    const Arg& arg = cmd.args()[index];
    if (arg.is_flag()) {
      if (j + 1 < word.size() && word[j + 1] == '=') {
        return refuse(refusal::flag_with_value(path(), arg, word.substr(j + 2)));
      }
      if (!set_flag(out, index)) return false;
      continue;
    }
    std::optional<std::string_view> attached;
    if (j + 1 < word.size()) {
      std::string_view rest = word.substr(j + 1);
      if (rest.front() == '=') rest.remove_prefix(1);
      attached = rest;
    }
    return take_option_value<kToCursor>(out, index, i, attached);
  }
  return true;
}

Matcher::Step Matcher::set_flag(ArgMatches& out, std::size_t index) {
  if ((out.given_ & ArgMatches::bit(index)) != 0) {
    return refuse(refusal::given_twice(path(), out.command().args()[index]));
  }
  out.entries_[index] = {.word = {}, .number = 1, .list_size = 0};
  out.given_ |= ArgMatches::bit(index);
  return true;
}

template <bool kToCursor>
[[gnu::noinline]] Matcher::Step Matcher::take_option_value(
    ArgMatches& out, std::size_t index, std::size_t& i, std::optional<std::string_view> attached) {
  const Arg& arg = out.command().args()[index];
  if ((out.given_ & ArgMatches::bit(index)) != 0) return refuse(refusal::given_twice(path(), arg));
  std::string_view value;
  if (attached) {
    value = *attached;
  } else if (i + 1 < argv_.size()) {
    value = argv_[++i];
  } else if constexpr (kToCursor) {
    return stop_at_cursor(CursorState::Place::kOptionValue, out, &arg);
  } else {
    return refuse(refusal::no_value_given(path(), arg));
  }
  return store(out, index, value);
}

Matcher::Step Matcher::read_value(const Arg& arg, std::string_view word, std::uint64_t* number) {
  std::optional<std::uint64_t> n;
  switch (arg.type()) {
    case ValueType::kText:
      if (!is_valid_utf8(word)) return refuse(refusal::invalid_utf8(path(), word, &arg));
      return true;
    case ValueType::kPath:
      return true;
    case ValueType::kBool:
      if (const auto b = parse_bool(word)) n = *b ? 1 : 0;
      break;
    case ValueType::kU64:
    case ValueType::kU32:
      n = parse_unsigned(word, max_value(arg.type()));
      break;
  }
  if (!n) return refuse(refusal::invalid_value(path(), arg, word));
  if (number != nullptr) *number = *n;
  return true;
}

inline Matcher::Step Matcher::store(ArgMatches& out, std::size_t index, std::string_view word) {
  const Arg& arg = out.command().args()[index];
  std::uint64_t number = 0;
  // Text, the most common, needs only its UTF-8 check, and a path nothing.
  if (arg.type() == ValueType::kText) {
    if (!is_valid_utf8(word)) {
      return refuse(refusal::invalid_utf8(path(), word, &arg));
    }
  } else if (arg.type() != ValueType::kPath && !read_value(arg, word, &number)) {
    return false;
  }
  out.entries_[index] = {.word = word, .number = number, .list_size = 0};
  out.given_ |= ArgMatches::bit(index);
  return true;
}

template <bool kToCursor>
[[gnu::noinline]] Matcher::Step Matcher::finish_slowly(ArgMatches& out, bool has_subcommand) {
  // Up to a cursor, more words may follow: nothing is missing yet.
  if constexpr (kToCursor) return true;
  const Command& cmd = out.command();
  if (!has_subcommand && cmd.is_arg_required_else_help() && out.nothing_given()) {
    return refuse(
        refusal::help_request(path(), ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand));
  }
  // Absent arguments take their defaults where they are taken out. A default
  // that does not read (never in a checked declaration) is refused as it
  // would be if given.
  const auto args = cmd.args();
  if (const std::uint64_t bad = cmd.bad_default_mask() & ~out.given_; bad != 0) {
    const Arg& arg = args[static_cast<std::size_t>(std::countr_zero(bad))];
    if (!read_value(arg, *arg.default_value(), nullptr)) return false;
  }
  if (!has_subcommand && cmd.is_subcommand_required())
    return refuse(refusal::missing_subcommand(path()));
  std::uint64_t missing = cmd.required_mask() & ~out.given_;
  if (missing == 0) return true;
  std::vector<const Arg*> absent;
  for (; missing != 0; missing &= missing - 1) {
    absent.push_back(&args[static_cast<std::size_t>(std::countr_zero(missing))]);
  }
  return refuse(refusal::missing_arguments(path(), absent));
}

template <bool kToCursor>
[[gnu::noinline]] Matcher::Step Matcher::help_subcommand(std::size_t first) {
  std::vector<const Command*> target = path();
  for (std::size_t k = first; k < argv_.size(); ++k) {
    const std::string_view word = argv_[k];
    const Command& last = *target.back();
    if (const Command* sub = last.find_subcommand(word)) {
      target.push_back(sub);
      continue;
    }
    // `help help`: the help of `help` itself.
    if (!last.subcommands().empty() && word == builtins::kHelpSubcommand.name()) {
      target.push_back(&builtins::kHelpSubcommand);
      continue;
    }
    std::vector<const Command*> help_path = path();
    help_path.push_back(&builtins::kHelpSubcommand);
    if (word == "-h" || word == "--help") {
      return refuse(refusal::help_request(help_path, ErrorKind::kDisplayHelp));
    }
    if (last.subcommands().empty()) {
      if (!is_valid_utf8(word)) return refuse(refusal::invalid_utf8(help_path, word, nullptr));
      return refuse(refusal::help_extra_word(help_path, word));
    }
    return refuse(refusal::invalid_subcommand(target, word, /*in_help=*/true));
  }
  if constexpr (kToCursor) {
    cursor_->place = CursorState::Place::kHelp;
    cursor_->command = target.back();
    return false;
  } else {
    return refuse(refusal::help_request(target, ErrorKind::kDisplayHelp));
  }
}

ParseError Matcher::unknown_argument(const ArgMatches& out, refusal::UnknownWord unknown,
                                     std::size_t open) const {
  if (open != npos) unknown.open_positional = &out.command().args()[open];
  return refusal::unknown_argument(path(), unknown);
}

Result<ArgMatches> match(const Command& root, ArgvView argv, std::pmr::memory_resource* resource) {
  return Matcher(argv, resource).run(root);
}

CursorState match_to_cursor(const Command& root, ArgvView before) {
  return Matcher(before, std::pmr::get_default_resource()).run_to_cursor(root);
}

}  // namespace vesk::argparse
