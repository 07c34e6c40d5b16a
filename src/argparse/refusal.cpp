/*
 * Builds the ParseError for each way a parse can end early, whether a refusal or a request for
 * help or the version. What is known goes into an ErrorFacts, and about() joins it to the kind and
 * the command path. Unknown words and unknown subcommands also get a tip, found by searching the
 * last command of the path, so that path must not be empty. The facts refer to arguments and
 * commands by pointer, so those must outlive any use of the error's facts.
 */
#include "argparse/refusal.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "argparse/listing.h"
#include "argparse/spelling.h"
#include "argparse/suggest.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse::refusal {

namespace {

// Changes ASCII letters only and ignores the locale, so the bytes of a multibyte character pass
// through untouched.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The listed option or flag of `cmd` that `word` was likely meant as: a
// mistyped, wrongly cased or one-dash (`-timeout`) form of its long name.
const Arg* similar_long_option(const Command& cmd, std::string_view word) {
  std::string name;
  // A one-dash word gets a second dash so that it compares on equal terms with long spellings:
  // `-Timeout=5` is looked up as `--timeout`. Without an `=`, find returns npos and the whole word
  // is kept.
  if (!word.starts_with("--")) name = "-";
  for (const char c : word.substr(0, word.find('='))) name += lower(c);
  std::vector<const Arg*> options;
  std::vector<std::string> spellings;
  for (const Arg* arg : listed_options(cmd)) {
    // Skipped before either push, so that options and spellings stay in step and an index into one
    // is valid for the other.
    if (arg->long_name().empty()) continue;
    options.push_back(arg);
    spellings.push_back(long_spelling(*arg));
  }
  // Made only once spellings is complete, because a later push_back could move the strings that
  // the views point into.
  const std::vector<std::string_view> views(spellings.begin(), spellings.end());
  const auto i = most_similar(name, views);
  return i ? options[*i] : nullptr;
}

// A visible subcommand, one level down, named `word`: `live` for `start`.
const Command* parent_of_nested(const Command& cmd, std::string_view word) {
  for (const Command* sub : cmd.subcommands()) {
    if (sub->is_hidden()) continue;
    for (const Command* nested : sub->subcommands()) {
      // The result is the parent, not the nested command, since the parent is what the user left
      // out. The first match in subcommand order wins.
      if (!nested->is_hidden() && nested->name() == word) return sub;
    }
  }
  return nullptr;
}

// The listed subcommand of `cmd` named like `word`, but not `word` itself: a
// listed name can be refused where it stands, and is no suggestion for itself.
const Command* similar_subcommand(const Command& cmd, std::string_view word) {
  const std::vector<const Command*> listed = listed_subcommands(cmd);
  std::vector<std::string_view> names;
  names.reserve(listed.size());
  for (const Command* sub : listed) names.push_back(sub->name());
  const auto i = most_similar(word, names);
  // If the best match is the word itself, the answer is null; the second best is not tried.
  return i && names[*i] != word ? listed[*i] : nullptr;
}

ParseError about(Path path, ErrorKind kind, ErrorFacts facts = {}) {
  return {kind, path, std::move(facts)};
}

ErrorFacts about_arg(const Arg& arg, std::string_view word = {}) {
  ErrorFacts facts{.word = std::string(word)};
  facts.arguments.push_back(&arg);
  return facts;
}

}  // namespace

ParseError help_request(Path path, ErrorKind kind) { return about(path, kind); }

ParseError version_request(Path path) { return about(path, ErrorKind::kDisplayVersion); }

// Tries tips in a fixed order. After `--` only a subcommand name can give one. Otherwise a similar
// long option comes first, and the open positional is looked at only if that found nothing.
ParseError unknown_argument(Path path, const UnknownWord& unknown) {
  const Command& cmd = *path.back();
  const std::string_view word = unknown.word;
  ErrorFacts facts{.word = std::string(word), .letter = unknown.letter};
  // A reference into facts, so setting it changes the error; it must not be used once facts is
  // moved at the end.
  Tip& tip = facts.tip;
  if (unknown.after_escape) {
    if (cmd.find_subcommand(word) != nullptr) tip.kind = TipKind::kSubcommandAfterEscape;
  } else if (word.starts_with("-") && word.size() > 2 && !unknown.in_cluster) {
    // `--name`, and `-name` for a one-dash slip.
    if (const Arg* similar = similar_long_option(cmd, word)) {
      tip = {.kind = TipKind::kSimilarArgument, .argument = similar};
    }
  }
  if (tip.kind == TipKind::kNone && !unknown.after_escape && word.starts_with("-") &&
      unknown.open_positional != nullptr) {
    const Arg& open = *unknown.open_positional;
    // For `-5`, an open signed positional accepts the text, so the tip is to pass it after `--`.
    // An unsigned one cannot hold it, and the tip names that argument instead.
    if (parses_as(open.type(), word)) {
      tip.kind = TipKind::kEscapeValue;
    } else if (open.type() == ValueType::kU64 || open.type() == ValueType::kU32) {
      tip = {.kind = TipKind::kUnsignedValue, .argument = &open};
    }
  }
  return about(path, ErrorKind::kUnknownArgument, std::move(facts));
}

ParseError invalid_subcommand(Path path, std::string_view word, bool in_help) {
  const Command& cmd = *path.back();
  ErrorFacts facts{.word = std::string(word), .in_help = in_help, .lists_subcommands = true};
  // An exact name one level down is stronger evidence than a similar name at this level, so it is
  // tried first.
  if (const Command* parent = parent_of_nested(cmd, word)) {
    facts.tip = {.kind = TipKind::kNestedSubcommand, .command = parent};
  } else if (const Command* similar = similar_subcommand(cmd, word)) {
    facts.tip = {.kind = TipKind::kSimilarSubcommand, .command = similar};
  }
  return about(path, ErrorKind::kInvalidSubcommand, std::move(facts));
}

ParseError help_extra_word(Path help_path, std::string_view word) {
  return about(help_path, ErrorKind::kUnknownArgument, {.word = std::string(word)});
}

ParseError invalid_value(Path path, const Arg& arg, std::string_view word) {
  return about(path, ErrorKind::kInvalidValue, about_arg(arg, word));
}

ParseError invalid_utf8(Path path, std::string_view word, const Arg* arg) {
  ErrorFacts facts{.word = std::string(word)};
  // A null arg leaves the list empty rather than storing a null pointer in it.
  if (arg != nullptr) facts.arguments.push_back(arg);
  return about(path, ErrorKind::kInvalidUtf8, std::move(facts));
}

ParseError no_value_given(Path path, const Arg& arg) {
  return about(path, ErrorKind::kNoValueGiven, about_arg(arg));
}

ParseError given_twice(Path path, const Arg& arg) {
  return about(path, ErrorKind::kArgumentGivenTwice, about_arg(arg));
}

ParseError flag_with_value(Path path, const Arg& arg, std::string_view value) {
  return about(path, ErrorKind::kFlagGivenValue, about_arg(arg, value));
}

ParseError missing_subcommand(Path path) {
  return about(path, ErrorKind::kMissingSubcommand, {.lists_subcommands = true});
}

ParseError missing_arguments(Path path, std::span<const Arg* const> missing) {
  ErrorFacts facts;
  // Copies the pointers, so the caller's array may go away after the return, but the arguments may
  // not.
  facts.arguments.assign(missing.begin(), missing.end());
  return about(path, ErrorKind::kMissingRequiredArgument, std::move(facts));
}

}  // namespace vesk::argparse::refusal
