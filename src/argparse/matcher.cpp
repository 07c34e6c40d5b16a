#include "vesk/argparse/matcher.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "argparse/builtins.h"
#include "vesk/argparse/help.h"
#include "vesk/argparse/listing.h"
#include "vesk/argparse/suggest.h"
#include "vesk/argparse/value.h"

namespace argparse {

namespace {

constexpr std::size_t npos = Command::npos;

std::size_t next_positional(const Command& cmd, std::size_t from) {
  const auto args = cmd.args();
  for (std::size_t i = from; i < args.size(); ++i) {
    if (args[i].is_positional()) return i;
  }
  return npos;
}

std::size_t find_long(const Command& cmd, std::string_view name) {
  const auto args = cmd.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!args[i].is_positional() && args[i].long_name() == name) return i;
  }
  return npos;
}

std::size_t find_short(const Command& cmd, char c) {
  const auto args = cmd.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!args[i].is_positional() && args[i].short_name() == c) return i;
  }
  return npos;
}

std::string quoted(std::string_view word) {
  std::string out = "'";
  out += to_utf8_lossy(word);
  out += '\'';
  return out;
}

std::uint64_t max_of(ValueType type) {
  return type == ValueType::kU32 ? std::numeric_limits<std::uint32_t>::max()
                                 : std::numeric_limits<std::uint64_t>::max();
}

// What a value of `type` must look like, for invalid-value messages.
std::string expectation(ValueType type) {
  switch (type) {
    case ValueType::kBool:
      return "expected 'true' or 'false'";
    case ValueType::kU64:
    case ValueType::kU32:
      return "expected an " + std::string(to_string(type)) + " (0 to " +
             std::to_string(max_of(type)) + ")";
    case ValueType::kText:
    case ValueType::kPath:
      break;
  }
  return "expected " + std::string(to_string(type));
}

// The names that help lists for a command's subcommands.
std::vector<std::string> visible_subcommands(const Command& cmd) {
  std::vector<std::string> names;
  for (const Command* sub : listed_subcommands(cmd)) names.emplace_back(sub->name());
  return names;
}

// The long options that help lists for a command, with their dashes.
std::vector<std::string> visible_long_options(const Command& cmd) {
  std::vector<std::string> names;
  for (const Arg* arg : listed_options(cmd)) {
    if (!arg->long_name().empty()) names.push_back("--" + arg->long_name().str());
  }
  return names;
}

}  // namespace

class Matcher {
 public:
  Matcher(ArgvView argv, std::pmr::memory_resource* resource)
      : argv_(argv), resource_(resource), path_(resource) {
    // Room for a root, a group and a command: one allocation, not three.
    path_.reserve(4);
  }

  Result<ArgMatches> run(const Command& root) {
    path_.push_back(&root);
    ArgMatches matches(root, resource_);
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
  MaybeError check(const Arg& arg, std::string_view word, std::uint64_t* number) const;

  ParseError error(ErrorKind kind, std::string message, ErrorContext context = {}) const;
  ParseError help_request(std::span<const Command* const> path, ErrorKind kind) const;
  ParseError unknown_argument(const ArgMatches& out, std::string_view word, std::string_view shown,
                              bool positional_open) const;
  ParseError invalid_subcommand(const Command& cmd, std::string_view word,
                                std::span<const Command* const> path) const;
  ParseError invalid_utf8(std::string_view word, const Arg* arg) const;

  ArgvView argv_;
  std::pmr::memory_resource* resource_;
  std::pmr::vector<const Command*> path_;  // root to the command being matched
};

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
      if (word.size() > 2 && word[0] == '-' && word[1] == '-') {
        if (auto err = match_long(out, i)) return err;
        continue;
      }
      if (word.size() > 1 && word[0] == '-') {
        if (auto err = match_short(out, i)) return err;
        continue;
      }
      if (has_subcommands && !filled_positional) {
        if (const Command* sub = cmd.find_subcommand(word)) {
          if (auto err = finish(out, /*has_subcommand=*/true)) return err;
          // Matched in place: the child is never moved into its parent.
          ArgMatches& child = out.emplace_subcommand(*sub);
          path_.push_back(sub);
          if (auto err = match_level(child, i + 1)) return err;
          path_.pop_back();
          return std::nullopt;
        }
        if (word == builtins::kHelpSubcommand.name()) return help_subcommand(i + 1);
        if (positional == npos) {
          if (!is_valid_utf8(word)) return invalid_utf8(word, nullptr);
          return invalid_subcommand(cmd, word, path_);
        }
      }
    }
    if (positional == npos) {
      if (!is_valid_utf8(word)) return invalid_utf8(word, nullptr);
      return unknown_argument(out, word, word, false);
    }
    if (cmd.args()[positional].is_list()) return match_list(out, positional, i);
    if (auto err = store(out, positional, word, ValueSource::kCommandLine)) return err;
    filled_positional = true;
    positional = next_positional(cmd, positional + 1);
  }
  return finish(out, /*has_subcommand=*/false);
}

Matcher::MaybeError Matcher::match_list(ArgMatches& out, std::size_t index, std::size_t first) {
  const Arg& arg = out.command().args()[index];
  for (std::size_t i = first; i < argv_.size(); ++i) {
    const std::string_view word = argv_[i];
    // Per word of a long line, a text needs only its UTF-8 check; `check`
    // is for other types and for making the error.
    if (arg.type() == ValueType::kText && is_valid_utf8(word)) continue;
    if (auto err = check(arg, word, nullptr)) return err;
  }
  Entry& e = out.entries_[index];
  e = Entry{};
  e.source = ValueSource::kCommandLine;
  e.is_list = true;
  e.list = argv_.subview(first, argv_.size() - first);
  return finish(out, /*has_subcommand=*/false);
}

Matcher::MaybeError Matcher::match_long(ArgMatches& out, std::size_t& i) {
  const std::string_view word = argv_[i];
  std::string_view name = word.substr(2);
  std::optional<std::string_view> attached;
  if (const std::size_t eq = name.find('='); eq != std::string_view::npos) {
    attached = name.substr(eq + 1);
    name = name.substr(0, eq);
  }
  if (!is_valid_utf8(name)) return invalid_utf8(word, nullptr);
  const Command& cmd = out.command();
  const std::size_t index = find_long(cmd, name);
  if (index == npos) {
    const bool is_help = builtins::kHelpFlag.long_name() == name;
    const bool is_version = !cmd.version().empty() && builtins::kVersionFlag.long_name() == name;
    if ((is_help || is_version) && attached) {
      return error(
          ErrorKind::kTooManyValues,
          "unexpected value " + quoted(*attached) + " for '--" + std::string(name) +
              "' found; the flag takes no value",
          {.invalid_arg = "--" + std::string(name), .invalid_value = to_utf8_lossy(*attached)});
    }
    if (is_help) return help_request(path_, ErrorKind::kDisplayHelp);
    if (is_version) {
      return error(ErrorKind::kDisplayVersion, render_version(cmd));
    }
    return unknown_argument(out, word, word, next_positional(cmd, 0) != npos);
  }
  const Arg& arg = cmd.args()[index];
  if (arg.is_flag()) {
    if (attached) {
      return error(ErrorKind::kTooManyValues,
                   "unexpected value " + quoted(*attached) + " for '" + describe_arg(arg) +
                       "' found; the flag takes no value",
                   {.invalid_arg = describe_arg(arg), .invalid_value = to_utf8_lossy(*attached)});
    }
    return set_flag(out, index);
  }
  return take_option_value(out, index, i, attached);
}

Matcher::MaybeError Matcher::match_short(ArgMatches& out, std::size_t& i) {
  const std::string_view word = argv_[i];
  const Command& cmd = out.command();
  for (std::size_t j = 1; j < word.size(); ++j) {
    const char c = word[j];
    const std::size_t index = find_short(cmd, c);
    if (index == npos) {
      if (c == builtins::kHelpFlag.short_name())
        return help_request(path_, ErrorKind::kDisplayHelp);
      if (c == builtins::kVersionFlag.short_name() && !cmd.version().empty()) {
        return error(ErrorKind::kDisplayVersion, render_version(cmd));
      }
      if (!is_valid_utf8(word)) return invalid_utf8(word, nullptr);
      const bool ascii = static_cast<unsigned char>(c) < 0x80;
      const std::string shown = (j == 1 || !ascii) ? std::string(word) : std::string("-") + c;
      return unknown_argument(out, word, shown, next_positional(cmd, 0) != npos);
    }
    const Arg& arg = cmd.args()[index];
    if (arg.is_flag()) {
      if (j + 1 < word.size() && word[j + 1] == '=') {
        return error(
            ErrorKind::kTooManyValues,
            "unexpected value " + quoted(word.substr(j + 2)) + " for '" + describe_arg(arg) +
                "' found; the flag takes no value",
            {.invalid_arg = describe_arg(arg), .invalid_value = to_utf8_lossy(word.substr(j + 2))});
      }
      if (auto err = set_flag(out, index)) return err;
      continue;
    }
    std::optional<std::string_view> attached;
    if (j + 1 < word.size()) {
      std::string_view rest = word.substr(j + 1);
      if (rest.front() == '=') rest.remove_prefix(1);
      attached = rest;
    }
    return take_option_value(out, index, i, attached);
  }
  return std::nullopt;
}

Matcher::MaybeError Matcher::set_flag(ArgMatches& out, std::size_t index) {
  Entry& e = out.entries_[index];
  const Arg& arg = out.command().args()[index];
  if (e.source == ValueSource::kCommandLine) {
    return error(ErrorKind::kArgumentGivenTwice,
                 "the argument '" + describe_arg(arg) + "' cannot be used more than once",
                 {.invalid_arg = describe_arg(arg)});
  }
  e.source = ValueSource::kCommandLine;
  e.number = 1;
  return std::nullopt;
}

Matcher::MaybeError Matcher::take_option_value(ArgMatches& out, std::size_t index, std::size_t& i,
                                               std::optional<std::string_view> attached) {
  const Arg& arg = out.command().args()[index];
  if (out.entries_[index].source == ValueSource::kCommandLine) {
    return error(ErrorKind::kArgumentGivenTwice,
                 "the argument '" + describe_arg(arg) + "' cannot be used more than once",
                 {.invalid_arg = describe_arg(arg)});
  }
  std::string_view value;
  if (attached) {
    value = *attached;
  } else if (i + 1 < argv_.size()) {
    value = argv_[++i];
  } else {
    return error(ErrorKind::kNoValueGiven,
                 "a value is required for '" + describe_arg(arg) + "' but none was supplied",
                 {.invalid_arg = describe_arg(arg)});
  }
  return store(out, index, value, ValueSource::kCommandLine);
}

Matcher::MaybeError Matcher::check(const Arg& arg, std::string_view word,
                                   std::uint64_t* number) const {
  std::optional<std::uint64_t> n;
  switch (arg.type()) {
    case ValueType::kText:
      if (!is_valid_utf8(word)) return invalid_utf8(word, &arg);
      return std::nullopt;
    case ValueType::kPath:
      return std::nullopt;
    case ValueType::kBool:
      if (const auto b = parse_bool(word)) n = *b ? 1 : 0;
      break;
    case ValueType::kU64:
    case ValueType::kU32:
      n = parse_unsigned(word, max_of(arg.type()));
      break;
  }
  if (!n) {
    return error(ErrorKind::kInvalidValue,
                 "invalid value " + quoted(word) + " for '" + describe_arg(arg) +
                     "': " + expectation(arg.type()),
                 {.invalid_arg = describe_arg(arg), .invalid_value = to_utf8_lossy(word)});
  }
  if (number != nullptr) *number = *n;
  return std::nullopt;
}

Matcher::MaybeError Matcher::store(ArgMatches& out, std::size_t index, std::string_view word,
                                   ValueSource source) {
  std::uint64_t number = 0;
  if (auto err = check(out.command().args()[index], word, &number)) return err;
  Entry& e = out.entries_[index];
  e = Entry{};
  e.source = source;
  e.word = word;
  e.number = number;
  return std::nullopt;
}

Matcher::MaybeError Matcher::finish(ArgMatches& out, bool has_subcommand) {
  const Command& cmd = out.command();
  if (!has_subcommand && cmd.is_arg_required_else_help() && out.nothing_given()) {
    return help_request(path_, ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand);
  }
  const auto args = cmd.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    Entry& e = out.entries_[i];
    if (e.source != ValueSource::kAbsent) continue;
    if (args[i].is_flag()) {
      e.source = ValueSource::kDefault;
      e.number = 0;
    } else if (const auto def = args[i].default_value()) {
      if (auto err = store(out, i, *def, ValueSource::kDefault)) return err;
    }
  }
  if (!has_subcommand && cmd.is_subcommand_required()) {
    std::string name;
    for (const Command* c : path_) {
      if (!name.empty()) name += ' ';
      name += c->name();
    }
    return error(ErrorKind::kMissingSubcommand,
                 "'" + name + "' requires a subcommand but one was not provided",
                 {.valid_values = visible_subcommands(cmd)});
  }
  std::string missing;
  std::size_t missing_count = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i].is_required() && out.entries_[i].source == ValueSource::kAbsent) {
      if (missing_count++ > 0) missing += ", ";
      missing += describe_arg(args[i]);
    }
  }
  if (missing_count > 0) {
    return error(ErrorKind::kMissingRequiredArgument,
                 std::string(missing_count == 1 ? "the following required argument was"
                                                : "the following required arguments were") +
                     " not provided: " + missing,
                 {.invalid_arg = missing});
  }
  return std::nullopt;
}

Matcher::MaybeError Matcher::help_subcommand(std::size_t first) {
  CommandPath target(path_.begin(), path_.end());
  for (std::size_t k = first; k < argv_.size(); ++k) {
    const std::string_view word = argv_[k];
    const Command& last = *target.back();
    if (const Command* sub = last.find_subcommand(word)) {
      target.push_back(sub);
      continue;
    }
    CommandPath help_path(path_.begin(), path_.end());
    help_path.push_back(&builtins::kHelpSubcommand);
    if (word == "-h" || word == "--help") return help_request(help_path, ErrorKind::kDisplayHelp);
    if (!is_valid_utf8(word)) return invalid_utf8(word, nullptr);
    if (last.subcommands().empty()) {
      ErrorContext context{.invalid_value = to_utf8_lossy(word), .usage = render_usage(help_path)};
      for (const Command* c : help_path) context.command_path.emplace_back(c->name());
      return ParseError(ErrorKind::kUnknownArgument,
                        "unexpected argument " + quoted(word) + " found", std::move(context));
    }
    return invalid_subcommand(last, word, target);
  }
  return help_request(target, ErrorKind::kDisplayHelp);
}

ParseError Matcher::error(ErrorKind kind, std::string message, ErrorContext context) const {
  context.usage = render_usage(path_);
  context.command_path.clear();
  for (const Command* c : path_) context.command_path.emplace_back(c->name());
  return ParseError(kind, std::move(message), std::move(context));
}

ParseError Matcher::help_request(std::span<const Command* const> path, ErrorKind kind) const {
  ErrorContext context;
  context.usage = render_usage(path);
  for (const Command* c : path) context.command_path.emplace_back(c->name());
  return ParseError(kind, render_help(path), std::move(context));
}

ParseError Matcher::unknown_argument(const ArgMatches& out, std::string_view word,
                                     std::string_view shown, bool positional_open) const {
  ErrorContext context{.invalid_value = to_utf8_lossy(shown)};
  if (word.starts_with("--")) {
    const auto candidates = visible_long_options(out.command());
    std::string_view name = word;
    name = name.substr(0, name.find('='));
    if (auto s = suggest(name, candidates)) {
      context.tip = "a similar argument exists: '" + *s + "'";
      context.suggestion = std::move(*s);
    }
  }
  if (context.suggestion.empty() && positional_open && word.starts_with("-")) {
    context.tip = "to pass " + quoted(word) + " as a value, use '-- " + to_utf8_lossy(word) + "'";
  }
  return error(ErrorKind::kUnknownArgument, "unexpected argument " + quoted(shown) + " found",
               std::move(context));
}

ParseError Matcher::invalid_subcommand(const Command& cmd, std::string_view word,
                                       std::span<const Command* const> path) const {
  ErrorContext context{.invalid_value = std::string(word)};
  context.valid_values = visible_subcommands(cmd);
  // A listed name can be refused where it stands (`help` after `help`); it
  // is no suggestion for itself.
  if (auto s = suggest(word, context.valid_values); s && *s != word) {
    context.tip = "a similar subcommand exists: '" + *s + "'";
    context.suggestion = std::move(*s);
  }
  context.usage = render_usage(path);
  for (const Command* c : path) context.command_path.emplace_back(c->name());
  return ParseError(ErrorKind::kInvalidSubcommand, "unrecognized subcommand " + quoted(word),
                    std::move(context));
}

ParseError Matcher::invalid_utf8(std::string_view word, const Arg* arg) const {
  ErrorContext context{.invalid_value = to_utf8_lossy(word)};
  std::string message = "invalid UTF-8 was detected in " + quoted(word);
  if (arg != nullptr) {
    context.invalid_arg = describe_arg(*arg);
    message += " for '" + context.invalid_arg + "'";
  }
  return error(ErrorKind::kInvalidUtf8, std::move(message), std::move(context));
}

Result<ArgMatches> match(const Command& root, ArgvView argv, std::pmr::memory_resource* resource) {
  return Matcher(argv, resource).run(root);
}

}  // namespace argparse
