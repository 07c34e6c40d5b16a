#include "vesk/argparse/matcher.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
using Masks = detail::CommandMasks;

// The first positional at `from` or after it, or npos.
std::size_t next_positional(const Command& cmd, std::size_t from) {
  const std::uint64_t rest =
      from >= Command::kMaxArgs ? 0 : Masks::positional(cmd) & (~std::uint64_t{0} << from);
  return rest == 0 ? npos : static_cast<std::size_t>(std::countr_zero(rest));
}

std::size_t find_short(const Command& cmd, char c) {
  const auto args = cmd.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!args[i].is_positional() && args[i].short_name() == c) return i;
  }
  return npos;
}

// `-` followed by digits alone: a negative number rather than an option.
bool is_negative_number(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return false;
  for (const char c : word.substr(1)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Writes value `i` of a list of `type`: the word, or its number.
void write_item(void* items, std::size_t i, ValueType type, std::string_view word,
                std::uint64_t number) {
  auto* bytes = static_cast<std::byte*>(items);
  const auto put = [&](auto value) { std::memcpy(bytes + i * sizeof value, &value, sizeof value); };
  switch (type) {
    case ValueType::kU64:
    case ValueType::kI64:
      put(number);
      return;
    case ValueType::kU32:
    case ValueType::kI32:
      put(static_cast<std::uint32_t>(number));
      return;
    case ValueType::kBool:
      put(number != 0);
      return;
    case ValueType::kText:
    case ValueType::kPath:
      put(word);
      return;
  }
}

}  // namespace

class Matcher {
 public:
  Matcher(ArgvView argv, std::pmr::memory_resource* resource, Environment env)
      : argv_(argv), resource_(resource), env_(env) {}

  Result<ArgMatches> run(const Command& root) {
    // Made where it is returned from: every path returns `result`.
    Result<ArgMatches> result(std::in_place, detail::MatchKey(), root, argv_, resource_);
    root_ = &result.value();
    if (!match_level<false>(result.value(), 1)) result = std::move(*error_);
    return result;
  }

  // Matches the words before the cursor: the checks at the end of a
  // command's words are left out, a value that would be refused is taken as
  // given, and where the words end, or an option waits for a value that is
  // not there, is recorded instead of refused.
  CursorState run_to_cursor(const Command& root) {
    CursorState state;
    cursor_ = &state;
    ArgMatches result(detail::MatchKey(), root, argv_, resource_);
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
  // which of the two it is doing. All but match_level and finish are kept
  // out of line: as templates, the compiler would inline them into
  // match_level, which costs an ordinary parse more instructions than it
  // saves.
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
    if (!settings_apply && ((Masks::late(cmd) | Masks::required(cmd)) & ~out.given_) == 0 &&
        !Masks::constrained(cmd)) {
      return true;
    }
    return finish_slowly<kToCursor>(out, has_subcommand);
  }
  template <bool kToCursor>
  Step finish_slowly(ArgMatches& out, bool has_subcommand);
  Step check_relations(const ArgMatches& out);

  Step set_flag(ArgMatches& out, std::size_t index);
  template <bool kToCursor>
  Step take_option_value(ArgMatches& out, std::size_t index, std::size_t& i,
                         std::optional<std::string_view> attached);
  // Reads `word` as a value of argument `index` and stores it as given: the
  // value, or one more of a list's.
  template <bool kToCursor>
  [[gnu::always_inline]] inline Step store(ArgMatches& out, std::size_t index,
                                           std::string_view word);
  template <bool kToCursor>
  Step append(ArgMatches& out, std::size_t index, std::string_view word);
  // Checks `word` as a value of `arg`, and reads its number where it has one.
  Step read_value(const Arg& arg, std::string_view word, std::uint64_t* number);
  // Space for `count` values of a list of `arg`'s type, from the resource.
  void* allocate_items(const Arg& arg, std::size_t count) {
    return resource_->allocate(count * detail::list_item_size(arg.type()), alignof(std::uint64_t));
  }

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
  Environment env_;
  const ArgMatches* root_ = nullptr;
  std::optional<ParseError> error_;
  // The positional that the next plain word of the command being matched
  // fills, or npos, as it stood when the current option word was reached.
  std::size_t open_positional_ = npos;
  // The environment variable the value being read came from, if any.
  std::string_view from_env_;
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
      // A negative number where the next positional takes a signed one is
      // that positional's value.
      const bool option_like = word.size() > 1 && word[0] == '-' &&
                               !(positional != npos && is_signed(cmd.args()[positional].type()) &&
                                 is_negative_number(word));
      if (option_like) {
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
    if (!store<kToCursor>(out, positional, word)) return false;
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
  const std::size_t count = argv_.size() - first;
  // Text stays a range of the argument vector; other types are read into
  // an array of their own.
  void* items = arg.type() == ValueType::kText ? nullptr : allocate_items(arg, count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view word = argv_[first + i];
    // Per word of a long line, a text needs only its UTF-8 check;
    // read_value is for other types and for making the error.
    if (arg.type() == ValueType::kText && arg.possible_values().empty() && is_valid_utf8(word)) {
      continue;
    }
    std::uint64_t number = 0;
    if (!read_value(arg, word, &number)) {
      if constexpr (!kToCursor) {
        // A refused list is no part of the result: its array goes back.
        if (items != nullptr) {
          resource_->deallocate(items, count * detail::list_item_size(arg.type()),
                                alignof(std::uint64_t));
        }
        return false;
      }
    }
    if (items != nullptr) write_item(items, i, arg.type(), word, number);
  }
  out.entries_[index] = {.word = {},
                         .number = items == nullptr ? first : 0,
                         .size = count,
                         .capacity = items == nullptr ? 0 : count,
                         .items = items};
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
  if (!arg.takes_value()) {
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
    const bool then_equals = j + 1 < word.size() && word[j + 1] == '=';
    if (!arg.takes_value()) {
      if (then_equals) return refuse(refusal::flag_with_value(path(), arg, word.substr(j + 2)));
      if (!set_flag(out, index)) return false;
      continue;
    }
    std::optional<std::string_view> attached;
    if (then_equals) {
      attached = word.substr(j + 2);
    } else if (j + 1 < word.size()) {
      // An option given bare takes nothing after its letter but after `=`:
      // the letters that follow are flags of their own.
      if (arg.bare_value()) {
        if (!store<kToCursor>(out, index, *arg.bare_value())) return false;
        continue;
      }
      attached = word.substr(j + 1);
    }
    return take_option_value<kToCursor>(out, index, i, attached);
  }
  return true;
}

Matcher::Step Matcher::set_flag(ArgMatches& out, std::size_t index) {
  const Arg& arg = out.command().args()[index];
  const std::uint64_t bit = ArgMatches::bit(index);
  if (arg.is_count()) {
    const std::uint64_t before = (out.given_ & bit) != 0 ? out.entries_[index].number : 0;
    out.entries_[index] = {.word = {}, .number = before + 1, .size = 0, .capacity = 0, .items = {}};
    out.given_ |= bit;
    return true;
  }
  if ((out.given_ & bit) != 0) return refuse(refusal::given_twice(path(), arg));
  out.entries_[index] = {.word = {}, .number = 1, .size = 0, .capacity = 0, .items = {}};
  out.given_ |= bit;
  return true;
}

template <bool kToCursor>
[[gnu::noinline]] Matcher::Step Matcher::take_option_value(
    ArgMatches& out, std::size_t index, std::size_t& i, std::optional<std::string_view> attached) {
  const Arg& arg = out.command().args()[index];
  if ((out.given_ & ArgMatches::bit(index)) != 0 && !arg.is_list()) {
    return refuse(refusal::given_twice(path(), arg));
  }
  std::string_view value;
  if (attached) {
    value = *attached;
  } else if (const auto bare = arg.bare_value()) {
    value = *bare;
  } else if (i + 1 < argv_.size()) {
    value = argv_[++i];
  } else if constexpr (kToCursor) {
    return stop_at_cursor(CursorState::Place::kOptionValue, out, &arg);
  } else {
    return refuse(refusal::no_value_given(path(), arg));
  }
  return store<kToCursor>(out, index, value);
}

Matcher::Step Matcher::read_value(const Arg& arg, std::string_view word, std::uint64_t* number) {
  std::optional<std::uint64_t> n;
  switch (arg.type()) {
    case ValueType::kText:
      if (!is_valid_utf8(word)) return refuse(refusal::invalid_utf8(path(), word, &arg));
      if (!arg.possible_values().empty() && arg.possible_index(word) == Arg::npos) break;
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
    case ValueType::kI64:
    case ValueType::kI32:
      if (const auto s = parse_signed(word, min_signed(arg.type()), max_signed(arg.type()))) {
        n = static_cast<std::uint64_t>(*s);
      }
      break;
  }
  if (!n) return refuse(refusal::invalid_value(path(), arg, word, from_env_));
  if (number != nullptr) *number = *n;
  return true;
}

template <bool kToCursor>
inline Matcher::Step Matcher::store(ArgMatches& out, std::size_t index, std::string_view word) {
  const Arg& arg = out.command().args()[index];
  if (arg.is_list()) return append<kToCursor>(out, index, word);
  std::uint64_t number = 0;
  // Text, the most common, needs only its UTF-8 check, and a path nothing.
  // Up to a cursor, a value that would be refused is taken as given.
  if (arg.type() == ValueType::kText && arg.possible_values().empty()) {
    if (!is_valid_utf8(word) && !kToCursor) {
      return refuse(refusal::invalid_utf8(path(), word, &arg));
    }
  } else if (arg.type() != ValueType::kPath && !read_value(arg, word, &number) && !kToCursor) {
    return false;
  }
  out.entries_[index] = {.word = word, .number = number, .size = 0, .capacity = 0, .items = {}};
  out.given_ |= ArgMatches::bit(index);
  return true;
}

template <bool kToCursor>
[[gnu::noinline]] Matcher::Step Matcher::append(ArgMatches& out, std::size_t index,
                                                std::string_view word) {
  const Arg& arg = out.command().args()[index];
  std::uint64_t number = 0;
  if (!read_value(arg, word, &number) && !kToCursor) return false;
  const std::uint64_t bit = ArgMatches::bit(index);
  Entry& e = out.entries_[index];
  if ((out.given_ & bit) == 0) e = {.word = {}, .number = 0, .size = 0, .capacity = 0, .items = {}};
  if (e.size == e.capacity) {
    // The values so far move to twice the room; the old room goes back.
    const std::size_t capacity = e.capacity == 0 ? 4 : 2 * e.capacity;
    void* items = allocate_items(arg, capacity);
    if (e.size > 0) {
      std::memcpy(items, e.items, e.size * detail::list_item_size(arg.type()));
      resource_->deallocate(e.items, e.capacity * detail::list_item_size(arg.type()),
                            alignof(std::uint64_t));
    }
    e.items = items;
    e.capacity = capacity;
  }
  write_item(e.items, e.size, arg.type(), word, number);
  ++e.size;
  out.given_ |= bit;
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
  // Arguments not given take the value of their environment variable, where
  // it is set and not empty, else their defaults where they are read. A
  // default that does not read (never in a checked declaration) is refused
  // as it would be if given.
  const auto args = cmd.args();
  for (std::uint64_t late = Masks::late(cmd) & ~out.given_; late != 0; late &= late - 1) {
    const auto index = static_cast<std::size_t>(std::countr_zero(late));
    const Arg& arg = args[index];
    if (!arg.env().empty()) {
      const std::optional<std::string_view> value = env_(arg.env());
      if (value && !value->empty()) {
        from_env_ = arg.env();
        const bool stored = store<kToCursor>(out, index, *value);
        from_env_ = {};
        if (!stored) return false;
        out.from_env_ |= ArgMatches::bit(index);
        continue;
      }
    }
    if (arg.default_value() && !arg.default_reads() &&
        !read_value(arg, *arg.default_value(), nullptr)) {
      return false;
    }
  }
  if (!has_subcommand && cmd.is_subcommand_required()) {
    return refuse(refusal::missing_subcommand(path()));
  }
  if (std::uint64_t missing = Masks::required(cmd) & ~out.given_; missing != 0) {
    std::vector<const Arg*> absent;
    for (; missing != 0; missing &= missing - 1) {
      absent.push_back(&args[static_cast<std::size_t>(std::countr_zero(missing))]);
    }
    return refuse(refusal::missing_arguments(path(), absent));
  }
  return !Masks::constrained(cmd) || check_relations(out);
}

Matcher::Step Matcher::check_relations(const ArgMatches& out) {
  const Command& cmd = out.command();
  const auto args = cmd.args();
  const auto given = [&](std::size_t index) { return (out.given_ & ArgMatches::bit(index)) != 0; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!given(i)) continue;
    const Arg& arg = args[i];
    if (const std::string_view other = arg.conflicting_arg(); !other.empty()) {
      const std::size_t j = cmd.index_of(other);
      if (j != npos && given(j)) return refuse(refusal::conflict(path(), arg, args[j]));
    }
    if (const std::string_view needed = arg.required_arg(); !needed.empty()) {
      const std::size_t j = cmd.index_of(needed);
      if (j != npos && !given(j)) return refuse(refusal::requirement(path(), arg, args[j]));
    }
  }
  for (const ArgGroup& group : cmd.groups()) {
    if (!group.constrains()) continue;
    std::vector<const Arg*> members;
    const Arg* first_given = nullptr;
    for (std::size_t i = 0; i < args.size(); ++i) {
      bool member = group.has_all_args();
      for (const std::string_view id : group.members()) member = member || id == args[i].id();
      if (!member) continue;
      members.push_back(&args[i]);
      if (!given(i)) continue;
      if (first_given != nullptr && group.is_exclusive()) {
        return refuse(refusal::conflict(path(), args[i], *first_given));
      }
      if (first_given == nullptr) first_given = &args[i];
    }
    if (first_given == nullptr && group.is_required()) {
      return refuse(refusal::missing_one_of(path(), members));
    }
  }
  return true;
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

std::optional<std::string_view> process_environment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string_view(value);
}

Result<ArgMatches> match(const Command& root, ArgvView argv, std::pmr::memory_resource* resource,
                         Environment env) {
  return Matcher(argv, resource, env).run(root);
}

CursorState match_to_cursor(const Command& root, ArgvView before) {
  return Matcher(before, std::pmr::get_default_resource(), &process_environment)
      .run_to_cursor(root);
}

}  // namespace vesk::argparse
