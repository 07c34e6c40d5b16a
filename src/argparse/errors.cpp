/*
 * Builds the engine's refusals and requests as ready texts. Each public function makes its message
 * from the path, the argument or the word concerned, adds the context fields and tips it has, and
 * ends in located(), which fills in the usage and the command names of the path. Functions that
 * read path.back() or path.front() need a path with at least one command. Suggestions come from
 * the names that help lists, apart from the search one level down for a nested subcommand.
 */
#include "argparse/errors.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "argparse/builtins.h"
#include "vesk/argparse/help.h"
#include "vesk/argparse/listing.h"
#include "vesk/argparse/spelling.h"
#include "vesk/argparse/suggest.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse::errors {

namespace {

// For words typed by a person, which pass through shown_word first; quoted_name below adds the
// quotes to a name as it is.
std::string quoted(std::string_view word) {
  std::string out = shown_word(word);
  out.insert(out.begin(), '\'');
  out += '\'';
  return out;
}
// Built by appending: GCC 12 at -O3 takes `"'" + std::string(...)` for an
// overlapping copy (-Wrestrict).
std::string quoted_name(std::string_view name) {
  std::string out = "'";
  out += name;
  out += '\'';
  return out;
}

// An error about the last command of `path`, with its usage and path.
ParseError located(Path path, ErrorKind kind, std::string message, ErrorContext context = {}) {
  // Callers leave both of these fields empty: the usage is overwritten, but names would be added
  // after those already in command_path.
  context.usage = render_usage(path);
  context.command_path.reserve(path.size());
  for (const Command* c : path) context.command_path.emplace_back(c->name());
  return ParseError(kind, std::move(message), std::move(context));
}

// What a value of `type` must look like.
std::string expectation(ValueType type) {
  switch (type) {
    case ValueType::kBool:
      return "'true' or 'false'";
    case ValueType::kU64:
    case ValueType::kU32:
      return "an " + std::string(to_string(type)) + " (0 to " + std::to_string(max_value(type)) +
             ")";
    case ValueType::kText:
    case ValueType::kPath:
      break;
  }
  return std::string(to_string(type));
}

// The names that help lists for a command's subcommands.
std::vector<std::string> listed_subcommand_names(const Command& cmd) {
  // The list ends with the built-in `help` where there are subcommands, so `help` can be suggested
  // for a near miss too.
  const std::vector<const Command*> listed = listed_subcommands(cmd);
  std::vector<std::string> names;
  names.reserve(listed.size());
  for (const Command* sub : listed) names.emplace_back(sub->name());
  return names;
}

// The long options that help lists for a command, with their dashes.
std::vector<std::string> listed_long_options(const Command& cmd) {
  std::vector<std::string> names;
  for (const Arg* arg : listed_options(cmd)) {
    if (!arg->long_name().empty()) names.push_back(long_spelling(*arg));
  }
  return names;
}

// Changes ASCII letters only and does not depend on the locale; other bytes, those of UTF-8
// sequences included, pass through unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The long option of `cmd` that `word` was likely meant as: a mistyped,
// wrongly cased or one-dash (`-timeout`) form of it.
std::optional<std::string> similar_long_option(const Command& cmd, std::string_view word) {
  std::string name;
  // A one-dash word gets the second dash, so `-Timeout=5` becomes `--timeout`. Without an `=`,
  // find returns npos and substr keeps the whole word.
  if (!word.starts_with("--")) name = "-";
  for (const char c : word.substr(0, word.find('='))) name += lower(c);
  return suggest(name, listed_long_options(cmd));
}

// A visible subcommand, one level down, named `word`: `live` for `start`.
const Command* parent_of_nested(const Command& cmd, std::string_view word) {
  for (const Command* sub : cmd.subcommands()) {
    if (sub->is_hidden()) continue;
    for (const Command* nested : sub->subcommands()) {
      // The first match in declaration order wins when several commands have a subcommand of that
      // name.
      if (!nested->is_hidden() && nested->name() == word) return sub;
    }
  }
  return nullptr;
}

}  // namespace

ParseError help_request(Path path, ErrorKind kind, HelpText text) {
  // Without kRendered the message stays empty, though usage and path are still filled in.
  std::string help = text == HelpText::kRendered ? render_help(path) : std::string();
  return located(path, kind, std::move(help));
}

ParseError version_request(Path path) {
  return located(path, ErrorKind::kDisplayVersion, render_version(*path.back()));
}

ParseError unknown_argument(Path path, const UnknownWord& unknown) {
  const Command& cmd = *path.back();
  const std::string_view word = unknown.word;
  ErrorContext context{.invalid_value = to_utf8_lossy(unknown.shown)};
  if (unknown.after_escape) {
    // Words after `--` are not options, so the only tip here is for a subcommand that was meant;
    // the escape and range tips below are skipped too.
    if (cmd.find_subcommand(word) != nullptr) {
      context.tip = "a subcommand cannot follow '--': remove the '--' before " + quoted(word);
    }
  } else if (word.starts_with("-") && word.size() > 2 && !unknown.in_cluster) {
    // `--name`, and `-name` for a one-dash slip.
    if (auto s = similar_long_option(cmd, word)) {
      context.tip = "a similar argument exists: " + quoted_name(*s);
      context.suggestion = std::move(*s);
    }
  }
  // Tried only when no similar option was found, so at most one tip is given.
  if (context.tip.empty() && !unknown.after_escape && word.starts_with("-") &&
      unknown.open_positional != nullptr) {
    const Arg& open = *unknown.open_positional;
    // `-- word` is suggested only when the positional would take the word: `-5` for a text value
    // gives "to pass '-5' as a value, use '-- -5'". An unsigned positional that refuses the word
    // gets the allowed range instead.
    if (parses_as(open.type(), word)) {
      context.tip = "to pass " + quoted(word) + " as a value, use '-- " + shown_word(word) + "'";
    } else if (open.type() == ValueType::kU64 || open.type() == ValueType::kU32) {
      context.tip = "a value for '" + describe_arg(open) + "' must be an unsigned number (0 to " +
                    std::to_string(max_value(open.type())) + ")";
    }
  }
  // The message names the part at fault, while the tip above speaks of the whole word: for `-qz`
  // these are `-z` and `-qz`.
  return located(path, ErrorKind::kUnknownArgument,
                 "unexpected argument " + quoted(unknown.shown) + " found", std::move(context));
}

ParseError invalid_subcommand(Path path, std::string_view word, bool in_help) {
  const Command& cmd = *path.back();
  ErrorContext context{.invalid_value = to_utf8_lossy(word)};
  context.valid_values = listed_subcommand_names(cmd);
  // A command one level down is an exact match, so it goes before a similar name. At path {vesk},
  // `start` found under `live` gives `vesk live start`, or `vesk help live start` with in_help.
  if (const Command* parent = parent_of_nested(cmd, word)) {
    std::string command(path.front()->name());
    if (in_help) command += " help";
    for (const Command* c : path.subspan(1)) {
      command += ' ';
      command += c->name();
    }
    for (std::string_view part : {parent->name(), word}) {
      command += ' ';
      command += part;
    }
    // quoted_name is enough for this word, since parent_of_nested found it equal to a declared
    // name.
    context.tip = quoted_name(word);
    context.tip += " is a subcommand of ";
    context.tip += quoted_name(parent->name());
    context.tip += ": try ";
    context.tip += quoted_name(command);
    context.suggestion = std::move(command);
  } else if (auto s = suggest(word, context.valid_values); s && *s != word) {
    // A listed name can be refused where it stands; it is no suggestion
    // for itself.
    context.tip = "a similar subcommand exists: " + quoted_name(*s);
    context.suggestion = std::move(*s);
  }
  return located(path, ErrorKind::kInvalidSubcommand, "unrecognized subcommand " + quoted(word),
                 std::move(context));
}

ParseError help_extra_word(Path help_path, std::string_view word) {
  return located(help_path, ErrorKind::kUnknownArgument,
                 "unexpected argument " + quoted(word) + " found",
                 {.invalid_value = to_utf8_lossy(word)});
}

ParseError invalid_value(Path path, const Arg& arg, std::string_view word) {
  std::string described = describe_arg(arg);
  // Built before the call below, which moves `described` away; inside one call the order in which
  // arguments are evaluated is not fixed. The same holds for the other functions that move
  // `described` or `names`.
  std::string message = "invalid value " + quoted(word) + " for '" + described + "': expected " +
                        expectation(arg.type());
  return located(path, ErrorKind::kInvalidValue, std::move(message),
                 {.invalid_arg = std::move(described), .invalid_value = to_utf8_lossy(word)});
}

ParseError invalid_utf8(Path path, std::string_view word, const Arg* arg) {
  ErrorContext context{.invalid_value = to_utf8_lossy(word)};
  std::string message = "invalid UTF-8 was detected in " + quoted(word);
  // Without an argument the message ends at the word and invalid_arg stays empty.
  if (arg != nullptr) {
    context.invalid_arg = describe_arg(*arg);
    message += " for '" + context.invalid_arg + "'";
  }
  return located(path, ErrorKind::kInvalidUtf8, std::move(message), std::move(context));
}

ParseError no_value_given(Path path, const Arg& arg) {
  std::string described = describe_arg(arg);
  std::string message = "a value is required for '" + described + "' but none was supplied";
  return located(path, ErrorKind::kNoValueGiven, std::move(message),
                 {.invalid_arg = std::move(described)});
}

ParseError given_twice(Path path, const Arg& arg) {
  std::string described = describe_arg(arg);
  std::string message = "the argument '" + described + "' cannot be used more than once";
  return located(path, ErrorKind::kArgumentGivenTwice, std::move(message),
                 {.invalid_arg = std::move(described)});
}

ParseError flag_with_value(Path path, const Arg& arg, std::string_view value) {
  std::string described = describe_arg(arg);
  std::string message = "unexpected value " + quoted(value) + " for '" + described +
                        "' found; the flag takes no value";
  return located(path, ErrorKind::kTooManyValues, std::move(message),
                 {.invalid_arg = std::move(described), .invalid_value = to_utf8_lossy(value)});
}

ParseError missing_subcommand(Path path) {
  std::string message = quoted_name(command_path(path));
  message += " requires a subcommand but one was not provided";
  return located(path, ErrorKind::kMissingSubcommand, std::move(message),
                 {.valid_values = listed_subcommand_names(*path.back())});
}

ParseError missing_arguments(Path path, std::span<const Arg* const> missing) {
  std::string names;
  for (const Arg* arg : missing) {
    if (!names.empty()) names += ", ";
    names += describe_arg(*arg);
  }
  // Expects at least one argument: an empty span would give the plural wording with no names after
  // it.
  std::string message = missing.size() == 1 ? "the following required argument was"
                                            : "the following required arguments were";
  message += " not provided: " + names;
  return located(path, ErrorKind::kMissingRequiredArgument, std::move(message),
                 {.invalid_arg = std::move(names)});
}

}  // namespace vesk::argparse::errors
