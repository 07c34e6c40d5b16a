#include "cli/extract.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "cli/grammar.h"
#include "vesk/cli/root.h"

namespace vesk::cli {

namespace {

using argparse::ArgMatches;
using argparse::ErrorKind;
using argparse::ParseError;
using MaybeError = std::optional<ParseError>;

ParseError missing(std::string_view id) {
  return ParseError(ErrorKind::kMissingRequiredArgument,
                    "the following required argument was not provided: " + std::string(id));
}

// One rule per field type; each writes the field in place. A rule returns
// false, with the error in `err`, when the field cannot be filled; the
// success path never touches `err`.
bool take(ArgMatches& m, std::string_view id, std::string& out, MaybeError& err) {
  const auto value = m.take_one<std::string_view>(id);
  if (!value) {
    err = missing(id);
    return false;
  }
  out.assign(*value);
  return true;
}
template <class T>
bool take(ArgMatches& m, std::string_view id, T& out, MaybeError& err) {
  const auto value = m.take_one<T>(id);
  if (!value) {
    err = missing(id);
    return false;
  }
  out = *value;
  return true;
}
bool take(ArgMatches& m, std::string_view id, std::optional<std::string>& out,
          MaybeError& /*err*/) {
  if (const auto value = m.take_one<std::string_view>(id)) {
    out.emplace(*value);
  } else {
    out.reset();
  }
  return true;
}
template <class T>
bool take(ArgMatches& m, std::string_view id, std::optional<T>& out, MaybeError& /*err*/) {
  out = m.take_one<T>(id);
  return true;
}
bool take(ArgMatches& m, std::string_view id, std::vector<std::string>& out, MaybeError& /*err*/) {
  if (auto values = m.take_many(id)) out = std::move(*values);
  return true;
}
template <class Variant>
bool extract_variant_into(ArgMatches& parent, Variant& out, MaybeError& err);
bool take(ArgMatches& m, std::string_view /*id*/, LiveCommands& out, MaybeError& err) {
  return extract_variant_into(m, out, err);
}

// Fills the fields of `record` from `m` in declaration order, up to the
// first that fails.
template <class R>
bool fill(ArgMatches& m, R& record, MaybeError& err) {
  return std::apply(
      [&](const auto&... field) {
        return (... && take(m, field.id(), record.*(field.member), err));
      },
      grammar::kDeclaration<R>.fields);
}

// Makes `out` the alternative whose command name is the name of the
// subcommand matched under `parent`, and fills it in place: no record is
// built elsewhere and moved in.
template <class Variant>
bool extract_variant_into(ArgMatches& parent, Variant& out, MaybeError& err) {
  std::optional<ArgMatches> sub = parent.take_subcommand();
  if (!sub) {
    err = ParseError(ErrorKind::kMissingSubcommand,
                     "a subcommand is required but one was not provided");
    return false;
  }
  bool filled = false;
  const bool known = grammar::any_alternative<Variant>([&]<class R>(grammar::Of<R>) {
    if (grammar::kDeclaration<R>.command.name() != sub->name()) return false;
    filled = fill(*sub, out.template emplace<R>(), err);
    return true;
  });
  if (!known) {
    err = ParseError(ErrorKind::kInvalidSubcommand,
                     "the subcommand '" + std::string(sub->name()) + "' wasn't recognized");
  }
  return filled;
}

template <class Variant>
argparse::Result<Variant> extract_variant(ArgMatches& parent) {
  argparse::Result<Variant> result{Variant{}};
  MaybeError err;
  if (!extract_variant_into(parent, result.value(), err)) result = std::move(*err);
  return result;
}

}  // namespace

MaybeError extract_cli_into(ArgMatches& root, Cli& out) {
  out.command.reset();
  const auto name = root.subcommand_name();
  if (!name || !is_top_level_command(*name)) return std::nullopt;
  MaybeError err;
  extract_variant_into(root, out.command.emplace(), err);
  return err;
}

argparse::Result<Cli> extract_cli(ArgMatches& root) {
  argparse::Result<Cli> result{Cli{}};
  if (auto err = extract_cli_into(root, result.value())) result = std::move(*err);
  return result;
}

argparse::Result<Commands> extract_commands(ArgMatches& root) {
  return extract_variant<Commands>(root);
}

argparse::Result<LiveCommands> extract_live_commands(ArgMatches& live) {
  return extract_variant<LiveCommands>(live);
}

}  // namespace vesk::cli
