/*
 * Turns what the matcher found into a ParseError. Each function gathers facts, some ask a tip
 * function what to suggest, and about() combines the results with the kind and the command path.
 * Arguments are kept by pointer, so they must outlive any use of the error's facts.
 */
#include "argparse/refusing/refusal.h"

#include <string>
#include <utility>

#include "argparse/refusing/tip.h"

namespace vesk::argparse::refusal {

namespace {

using Facts = detail::RefusalFacts;

ParseError about(Path path, ErrorKind kind, Facts facts = {}, Tip tip = {}) {
  return {kind, path, std::move(facts), tip};
}

Facts about_arg(const Arg& arg, std::string_view word = {}) {
  Facts facts{.word = std::string(word)};
  facts.arguments.push_back(&arg);
  return facts;
}

}  // namespace

// The kind is passed on unchecked, so the caller must give one of the help kinds.
ParseError help_request(Path path, ErrorKind kind) { return about(path, kind); }

ParseError version_request(Path path) { return about(path, ErrorKind::kDisplayVersion); }

ParseError unknown_argument(Path path, const UnknownWord& unknown) {
  // Everything known of the word goes into the facts first, because the tip is decided from them
  // and the path alone. For `-V`, if no command above takes it and this one lists `-v`, the tip
  // names `-v`.
  Facts facts{.word = std::string(unknown.word),
              .letter = unknown.letter,
              .open_positional = unknown.open_positional,
              .after_escape = unknown.after_escape,
              .in_cluster = unknown.in_cluster};
  // Needs its own statement: function arguments are evaluated in no fixed order, so inside the
  // call below it could read facts already moved from.
  const Tip tip = unknown_argument_tip(path, facts);
  return about(path, ErrorKind::kUnknownArgument, std::move(facts), tip);
}

ParseError invalid_subcommand(Path path, std::string_view word, bool in_help) {
  Facts facts{.word = std::string(word), .in_help = in_help, .lists_subcommands = true};
  // Only the last command is searched, so the path must not be empty.
  const Tip tip = invalid_subcommand_tip(*path.back(), facts);
  return about(path, ErrorKind::kInvalidSubcommand, std::move(facts), tip);
}

ParseError help_extra_word(Path help_path, std::string_view word) {
  return about(help_path, ErrorKind::kUnknownArgument,
               {.word = std::string(word), .in_help = true});
}

ParseError invalid_value(Path path, const Arg& arg, std::string_view word, std::string_view env) {
  Facts facts = about_arg(arg, word);
  facts.env = env;
  // An argument without a list of possible values gets no tip. With `fast` and `slow` possible,
  // `fsat` scores 0.925 against `fast`, above the 0.8 threshold, and `fast` is suggested.
  const Tip tip = invalid_value_tip(arg, word);
  return about(path, ErrorKind::kInvalidValue, std::move(facts), tip);
}

ParseError invalid_utf8(Path path, std::string_view word, const Arg* arg) {
  Facts facts{.word = std::string(word)};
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
  Facts facts;
  facts.arguments.assign(missing.begin(), missing.end());
  return about(path, ErrorKind::kMissingRequiredArgument, std::move(facts));
}

ParseError conflict(Path path, const Arg& first, const Arg& second) {
  Facts facts;
  facts.arguments = {&first, &second};
  return about(path, ErrorKind::kArgumentConflict, std::move(facts));
}

ParseError requirement(Path path, const Arg& arg, const Arg& needed) {
  // The flag tells this apart from missing_arguments, which has the same kind. The order matters
  // too: the argument given comes first, then the one it needs.
  Facts facts{.requirement = true};
  facts.arguments = {&arg, &needed};
  return about(path, ErrorKind::kMissingRequiredArgument, std::move(facts));
}

ParseError missing_one_of(Path path, std::span<const Arg* const> members) {
  // Without this flag the list would read as arguments that are all missing, when any one of them
  // would do.
  Facts facts{.one_of = true};
  facts.arguments.assign(members.begin(), members.end());
  return about(path, ErrorKind::kMissingRequiredArgument, std::move(facts));
}

}  // namespace vesk::argparse::refusal
