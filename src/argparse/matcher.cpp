/*
 * Reads the words of a command line from left to right and turns them into match results, or into
 * a ParseError at the first word that stops it; requests for help and for the version travel as
 * errors too. match_level handles one command and calls itself for a subcommand, which takes over
 * the rest of the line. Option words go through match_long or match_short, values through
 * read_value, and finish fills in defaults and checks what is required once a command's own words
 * are read.
 */
#include "vesk/argparse/matcher.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "argparse/builtins.h"
#include "argparse/refusal.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {

namespace {

constexpr std::size_t npos = Command::npos;

// Positionals and options share one declaration list, so the result is an index into args(), not a
// count of positionals. Passing the last index plus one moves on to the following positional.
std::size_t next_positional(const Command& cmd, std::size_t from) {
  const auto args = cmd.args();
  for (std::size_t i = from; i < args.size(); ++i) {
    if (args[i].is_positional()) return i;
  }
  return npos;
}

// Positionals are skipped, so a word written with dashes cannot reach one through its name.
std::size_t find_long(const Command& cmd, std::string_view name) {
  const auto args = cmd.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!args[i].is_positional() && args[i].long_name() == name) return i;
  }
  return npos;
}

// Compares a single byte, which is why match_short can walk a cluster byte by byte.
std::size_t find_short(const Command& cmd, char c) {
  const auto args = cmd.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!args[i].is_positional() && args[i].short_name() == c) return i;
  }
  return npos;
}

}  // namespace

// State for one run over one command line. path_ grows as subcommands are entered, and each
// refusal is built from it, so it must name the command whose words are being read at that moment.
class Matcher {
 public:
  Matcher(ArgvView argv, std::pmr::memory_resource* resource)
      : argv_(argv), resource_(resource), path_(resource) {
    // Room for a root, a group and a command: one allocation, not three.
    path_.reserve(4);
  }

  // Matching starts at index 1 because word 0 is the name the program was called by. Each level
  // returns an empty optional on success, so a filled one ends the run and its error is moved out.
  Result<ArgMatches> run(const Command& root) {
    path_.push_back(&root);
    ArgMatches matches(ArgMatches::Key(), root, resource_);
    if (auto err = match_level(matches, 1)) return std::move(*err);
    return matches;
  }

 private:
  using Entry = ArgMatches::Entry;
  using MaybeError = std::optional<ParseError>;

  MaybeError match_level(ArgMatches& out, std::size_t pos);
  MaybeError match_long(ArgMatches& out, std::size_t& i);
  MaybeError match_short(ArgMatches& out, std::size_t& i);
  MaybeError match_list(ArgMatches& out, std::size_t index, std::size_t first);
  MaybeError help_subcommand(std::size_t first);
  MaybeError finish(ArgMatches& out, bool has_subcommand);

  MaybeError set_flag(ArgMatches& out, std::size_t index);
  MaybeError take_option_value(ArgMatches& out, std::size_t index, std::size_t& i,
                               std::optional<std::string_view> attached);
  MaybeError store(ArgMatches& out, std::size_t index, std::string_view word, ValueSource source);
  MaybeError read_value(const Arg& arg, std::string_view word, std::uint64_t* number) const;

  // `open` is the positional that the word could fill after a `--`, or npos.
  ParseError unknown_argument(const ArgMatches& out, refusal::UnknownWord unknown,
                              std::size_t open) const;

  [[nodiscard]] refusal::Path path() const { return path_; }

  ArgvView argv_;
  std::pmr::memory_resource* resource_;
  std::pmr::vector<const Command*> path_;  // root to the command being matched
  // The positional that the next plain word of the command being matched
  // fills, or npos, as it stood when the current option word was reached.
  std::size_t open_positional_ = npos;
};

// Reads words from pos on as options, subcommand or positionals of one command. The index i is
// handed by reference to the option matchers, which advance it when they use up a following word.
// After a `--`, words can only fill positionals, and a second `--` is then an ordinary word.
Matcher::MaybeError Matcher::match_level(ArgMatches& out, std::size_t pos) {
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
      // A lone `-` has size 1 and so counts as a plain word, free to fill a positional.
      if (word.size() > 1 && word[0] == '-') {
        open_positional_ = positional;
        if (word[1] == '-' && word.size() > 2) {
          if (auto err = match_long(out, i)) return err;
        } else if (auto err = match_short(out, i)) {
          return err;
        }
        continue;
      }
      // A subcommand is looked for only until a positional has been filled; from then on a word
      // equal to a command's name is just another value.
      if (has_subcommands && !filled_positional) {
        if (const Command* sub = cmd.find_subcommand(word)) {
          // The parent is completed before the child's words are read, so an argument missing from
          // the parent is reported ahead of a mistake further along the line.
          if (auto err = finish(out, /*has_subcommand=*/true)) return err;
          // Matched in place: the child is never moved into its parent.
          ArgMatches& child = out.emplace_subcommand(*sub);
          // Pushed before the recursion so that refusals from the child name the child. The early
          // return on an error leaves it in place, which is harmless since the run ends there.
          path_.push_back(sub);
          if (auto err = match_level(child, i + 1)) return err;
          path_.pop_back();
          return std::nullopt;
        }
        // Tested after the declared subcommands, so a command that declares its own subcommand of
        // this name keeps it. The parent's required arguments are not checked on this way out.
        if (word == builtins::kHelpSubcommand.name()) return help_subcommand(i + 1);
        // Whatever its bytes, a word that names no command is refused as
        // such; the message shows it as valid UTF-8.
        if (positional == npos) return refusal::invalid_subcommand(path(), word);
      }
    }
    // Reached with no positional left, either after a `--` or in a command without subcommands.
    // The bytes are checked first, so the unknown-argument refusal gets only valid UTF-8.
    if (positional == npos) {
      if (!is_valid_utf8(word)) return refusal::invalid_utf8(path(), word, nullptr);
      return unknown_argument(out, {.word = word, .after_escape = escaped}, npos);
    }
    // A list takes every remaining word, even ones that look like options: with `a --b c` and the
    // list next, it holds three items. No later positional can be filled.
    if (cmd.args()[positional].is_list()) return match_list(out, positional, i);
    if (auto err = store(out, positional, word, ValueSource::kCommandLine)) return err;
    filled_positional = true;
    positional = next_positional(cmd, positional + 1);
  }
  return finish(out, /*has_subcommand=*/false);
}

// Checks each word from first to the end before touching the entry, so a bad item leaves the entry
// unchanged. The level is then finished here, as no words remain for match_level.
Matcher::MaybeError Matcher::match_list(ArgMatches& out, std::size_t index, std::size_t first) {
  const Arg& arg = out.command().args()[index];
  for (std::size_t i = first; i < argv_.size(); ++i) {
    const std::string_view word = argv_[i];
    // Per word of a long line, a text needs only its UTF-8 check;
    // read_value is for other types and for making the error.
    if (arg.type() == ValueType::kText && is_valid_utf8(word)) continue;
    if (auto err = read_value(arg, word, nullptr)) return err;
  }
  Entry& e = out.entries_[index];
  e = Entry{};
  e.source = ValueSource::kCommandLine;
  e.is_list = true;
  // The items are kept as one subview of the argument vector; they are read for checking above,
  // but their numbers are not stored.
  e.list = argv_.subview(first, argv_.size() - first);
  return finish(out, /*has_subcommand=*/false);
}

Matcher::MaybeError Matcher::match_long(ArgMatches& out, std::size_t& i) {
  const std::string_view word = argv_[i];
  std::string_view name = word.substr(2);
  std::optional<std::string_view> attached;
  // Only the first `=` splits: `--set=a=b` gives the name `set` and the value `a=b`. `--set=`
  // attaches an empty value, which differs from attaching none and keeps the next word from being
  // taken.
  if (const std::size_t eq = name.find('='); eq != std::string_view::npos) {
    attached = name.substr(eq + 1);
    name = name.substr(0, eq);
  }
  // Only the name is checked here. The value's bytes are judged later by its type, since a path
  // may hold bytes that are not valid UTF-8.
  if (!is_valid_utf8(name)) return refusal::invalid_utf8(path(), word, nullptr);
  const Command& cmd = out.command();
  const std::size_t index = find_long(cmd, name);
  // Built-in flags are tried only when the command declares no such name, so a declaration takes
  // precedence. The version flag exists only where the command has a version.
  if (index == npos) {
    const Arg* builtin = nullptr;
    if (builtins::kHelpFlag.long_name() == name) {
      builtin = &builtins::kHelpFlag;
    } else if (!cmd.version().empty() && builtins::kVersionFlag.long_name() == name) {
      builtin = &builtins::kVersionFlag;
    }
    if (builtin == nullptr) return unknown_argument(out, {.word = word}, open_positional_);
    if (attached) return refusal::flag_with_value(path(), *builtin, *attached);
    if (builtin == &builtins::kHelpFlag) {
      return refusal::help_request(path(), ErrorKind::kDisplayHelp);
    }
    return refusal::version_request(path());
  }
  const Arg& arg = cmd.args()[index];
  if (arg.is_flag()) {
    if (attached) return refusal::flag_with_value(path(), arg, *attached);
    return set_flag(out, index);
  }
  return take_option_value(out, index, i, attached);
}

// Walks a cluster byte by byte. In `-qn5`, with `q` a flag and `n` an option, q is set and n takes
// `5`; an option ends the walk because the rest of the word is its value.
Matcher::MaybeError Matcher::match_short(ArgMatches& out, std::size_t& i) {
  const std::string_view word = argv_[i];
  const Command& cmd = out.command();
  for (std::size_t j = 1; j < word.size(); ++j) {
    const char c = word[j];
    const std::size_t index = find_short(cmd, c);
    if (index == npos) {
      // Flags earlier in the cluster are already set by now, but the request for help still ends
      // the run, so `-qh` shows help.
      if (c == builtins::kHelpFlag.short_name()) {
        return refusal::help_request(path(), ErrorKind::kDisplayHelp);
      }
      if (c == builtins::kVersionFlag.short_name() && !cmd.version().empty()) {
        return refusal::version_request(path());
      }
      // Checked only once a byte matches nothing, so that odd bytes in a value attached to a path
      // option do not get the whole word refused.
      if (!is_valid_utf8(word)) return refusal::invalid_utf8(path(), word, nullptr);
      const bool ascii = static_cast<unsigned char>(c) < 0x80;
      // At j equal to 1 nothing before this byte was recognised, so the whole word is reported
      // rather than one letter of it.
      if (j == 1) return unknown_argument(out, {.word = word}, open_positional_);
      // Named by its letter (`-z` of `-qz`) where the letter is a character
      // of its own.
      return unknown_argument(out, {.word = word, .letter = ascii ? c : '\0', .in_cluster = true},
                              open_positional_);
    }
    const Arg& arg = cmd.args()[index];
    if (arg.is_flag()) {
      // Without this test the `=` would be looked up as a flag of its own. For `-q=` the substr
      // starts exactly at the end of the word and yields an empty value.
      if (j + 1 < word.size() && word[j + 1] == '=') {
        return refusal::flag_with_value(path(), arg, word.substr(j + 2));
      }
      if (auto err = set_flag(out, index)) return err;
      continue;
    }
    std::optional<std::string_view> attached;
    if (j + 1 < word.size()) {
      std::string_view rest = word.substr(j + 1);
      // One `=` is dropped, so `-n5` and `-n=5` both give `5`, while `-n==5` gives `=5`. The rest
      // is never empty here, which front() needs.
      if (rest.front() == '=') rest.remove_prefix(1);
      attached = rest;
    }
    return take_option_value(out, index, i, attached);
  }
  return std::nullopt;
}

// A flag may be given once per command; the second time is refused, whether in a cluster such as
// `-qq` or in separate words.
Matcher::MaybeError Matcher::set_flag(ArgMatches& out, std::size_t index) {
  Entry& e = out.entries_[index];
  if (e.source == ValueSource::kCommandLine) {
    return refusal::given_twice(path(), out.command().args()[index]);
  }
  e.source = ValueSource::kCommandLine;
  e.number = 1;
  return std::nullopt;
}

// Refuses a repeated option before looking for its value, so the repeat is reported even when the
// second value is bad or absent.
Matcher::MaybeError Matcher::take_option_value(ArgMatches& out, std::size_t index, std::size_t& i,
                                               std::optional<std::string_view> attached) {
  const Arg& arg = out.command().args()[index];
  if (out.entries_[index].source == ValueSource::kCommandLine) {
    return refusal::given_twice(path(), arg);
  }
  std::string_view value;
  if (attached) {
    value = *attached;
  } else if (i + 1 < argv_.size()) {
    // The next word is taken whatever it looks like, `--` and option names included. Advancing i,
    // which belongs to match_level's loop, keeps that word from being read again as an argument.
    value = argv_[++i];
  } else {
    return refusal::no_value_given(path(), arg);
  }
  return store(out, index, value, ValueSource::kCommandLine);
}

// Checks a word against the argument's type. Bool and the unsigned types leave n empty when the
// word does not parse or exceeds the type's maximum, which becomes the refusal below; text and
// paths return early and leave number untouched.
Matcher::MaybeError Matcher::read_value(const Arg& arg, std::string_view word,
                                        std::uint64_t* number) const {
  std::optional<std::uint64_t> n;
  switch (arg.type()) {
    case ValueType::kText:
      if (!is_valid_utf8(word)) return refusal::invalid_utf8(path(), word, &arg);
      return std::nullopt;
    case ValueType::kPath:
      return std::nullopt;
    case ValueType::kBool:
      if (const auto b = parse_bool(word)) n = *b ? 1 : 0;
      break;
    case ValueType::kU64:
    case ValueType::kU32:
      n = parse_unsigned(word, max_value(arg.type()));
      break;
  }
  if (!n) return refusal::invalid_value(path(), arg, word);
  // match_list passes null because it wants only the check.
  if (number != nullptr) *number = *n;
  return std::nullopt;
}

// Reads the value first and writes the entry only on success. Assigning a fresh Entry clears
// whatever the slot held, and number stays 0 for text and paths.
Matcher::MaybeError Matcher::store(ArgMatches& out, std::size_t index, std::string_view word,
                                   ValueSource source) {
  std::uint64_t number = 0;
  if (auto err = read_value(out.command().args()[index], word, &number)) return err;
  Entry& e = out.entries_[index];
  e = Entry{};
  e.source = source;
  e.word = word;
  e.number = number;
  return std::nullopt;
}

// Runs once per command, after its last word or just before its subcommand is entered. The steps
// go from help for an empty call, through defaults, to a missing subcommand and then missing
// arguments, so the first that applies decides the message.
Matcher::MaybeError Matcher::finish(ArgMatches& out, bool has_subcommand) {
  const Command& cmd = out.command();
  // Comes ahead of the required checks, which would otherwise answer an empty call with an error
  // instead of the help.
  if (!has_subcommand && cmd.is_arg_required_else_help() && out.nothing_given()) {
    return refusal::help_request(path(), ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand);
  }
  const auto args = cmd.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    Entry& e = out.entries_[i];
    if (e.source != ValueSource::kAbsent) continue;
    if (args[i].is_flag()) {
      e.source = ValueSource::kDefault;
      e.number = 0;
    } else if (const auto def = args[i].default_value()) {
      // Defaults take the same path as typed words, so one that does not fit its declared type is
      // refused as well.
      if (auto err = store(out, i, *def, ValueSource::kDefault)) return err;
    }
  }
  if (!has_subcommand && cmd.is_subcommand_required()) return refusal::missing_subcommand(path());
  // All missing arguments are gathered in declaration order, so one refusal can name them
  // together. A required argument with a default was filled above and does not count.
  std::vector<const Arg*> missing;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i].is_required() && out.entries_[i].source == ValueSource::kAbsent) {
      missing.push_back(&args[i]);
    }
  }
  if (!missing.empty()) return refusal::missing_arguments(path(), missing);
  return std::nullopt;
}

// Follows the words after `help` down the command tree without matching any values. For `vesk help
// poll`, target starts as the path to `vesk`, gains `poll`, and the help shown is that of its last
// command.
Matcher::MaybeError Matcher::help_subcommand(std::size_t first) {
  std::vector<const Command*> target(path_.begin(), path_.end());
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
    std::vector<const Command*> help_path(path_.begin(), path_.end());
    help_path.push_back(&builtins::kHelpSubcommand);
    // A help flag after `help` asks about `help` itself, whatever commands were named before it.
    if (word == "-h" || word == "--help") {
      return refusal::help_request(help_path, ErrorKind::kDisplayHelp);
    }
    // A command without subcommands has nothing further to name, so the word is an extra one for
    // `help`, not an unknown command.
    if (last.subcommands().empty()) {
      if (!is_valid_utf8(word)) return refusal::invalid_utf8(help_path, word, nullptr);
      return refusal::help_extra_word(help_path, word);
    }
    // Built from target rather than path_, so the refusal concerns the command in which the lookup
    // failed.
    return refusal::invalid_subcommand(target, word, /*in_help=*/true);
  }
  return refusal::help_request(target, ErrorKind::kDisplayHelp);
}

// Turns the index of the open positional into a pointer to its declaration; with npos the field
// keeps the value the caller gave it.
ParseError Matcher::unknown_argument(const ArgMatches& out, refusal::UnknownWord unknown,
                                     std::size_t open) const {
  if (open != npos) unknown.open_positional = &out.command().args()[open];
  return refusal::unknown_argument(path(), unknown);
}

Result<ArgMatches> match(const Command& root, ArgvView argv, std::pmr::memory_resource* resource) {
  return Matcher(argv, resource).run(root);
}

}  // namespace vesk::argparse
