/*
 * Turns an argparse match result into typed command records. extract_variant_into picks the
 * variant alternative by command name, and fill walks that record's schema fields, calling the
 * take overload that fits each field's type. A LiveCommands field leads take back into
 * extract_variant_into, so nested subcommands are handled by recursion. Failure travels up as a
 * MaybeError, where empty means success, and the outer functions turn a set one into the error of
 * their Result.
 */
#include "cli/extract.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "cli/record_schema.h"
#include "cli/root.h"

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

// One rule per field type; each writes the field in place.
MaybeError take(ArgMatches& m, std::string_view id, std::string& out) {
  // The value is a view into text held elsewhere; assign copies the characters, so the record owns
  // its string.
  const auto value = m.take_one<std::string_view>(id);
  if (!value) return missing(id);
  out.assign(*value);
  return std::nullopt;
}
template <class T>
MaybeError take(ArgMatches& m, std::string_view id, T& out) {
  const auto value = m.take_one<T>(id);
  if (!value) return missing(id);
  out = *value;
  return std::nullopt;
}
MaybeError take(ArgMatches& m, std::string_view id, std::optional<std::string>& out) {
  if (const auto value = m.take_one<std::string_view>(id)) {
    out.emplace(*value);
  } else {
    out.reset();
  }
  return std::nullopt;
}
// More specialised than the plain T template, so optional fields land here and absence becomes an
// empty optional instead of an error.
template <class T>
MaybeError take(ArgMatches& m, std::string_view id, std::optional<T>& out) {
  out = m.take_one<T>(id);
  return std::nullopt;
}
// With no values given, out keeps what it had, which is an empty vector in a freshly emplaced
// record.
MaybeError take(ArgMatches& m, std::string_view id, std::vector<std::string>& out) {
  if (auto values = m.take_many(id)) out = std::move(*values);
  return std::nullopt;
}
// Declared ahead because the LiveCommands overload calls it, while its definition reaches take
// through fill.
template <class Variant>
MaybeError extract_variant_into(ArgMatches& parent, Variant& out);
MaybeError take(ArgMatches& m, std::string_view /*id*/, LiveCommands& out) {
  return extract_variant_into(m, out);
}

// Fills the fields of `record` from `m` in declaration order.
template <class R>
MaybeError fill(ArgMatches& m, R& record) {
  MaybeError err;
  std::apply(
      [&](const auto&... field) {
        // The fold stops at the first error: if the second of three fields is missing, the third
        // is not read and err still holds the second's error. A record without fields leaves err
        // empty.
        static_cast<void>(
            (... && !(err = take(m, field.name, record.*(field.member))).has_value()));
      },
      schema::schema(schema::Of<R>{}).fields);
  return err;
}

// Makes `out` the alternative whose command name is the name of the
// subcommand matched under `parent`, and fills it in place: no record is
// built elsewhere and moved in.
template <class Variant>
MaybeError extract_variant_into(ArgMatches& parent, Variant& out) {
  std::optional<ArgMatches> sub = parent.take_subcommand();
  if (!sub) {
    return ParseError(ErrorKind::kMissingSubcommand,
                      "a subcommand is required but one was not provided");
  }
  MaybeError err;
  const bool known = schema::any_alternative<Variant>([&]<class R>(schema::Of<R> of) {
    if (schema::schema(of).command != sub->name()) return false;
    // emplace drops the previous alternative and starts from a default R. A failed fill still
    // returns true below, so a missing argument is not reported as an unrecognised subcommand.
    err = fill(*sub, out.template emplace<R>());
    return true;
  });
  if (!known) {
    return ParseError(ErrorKind::kInvalidSubcommand,
                      "the subcommand '" + std::string(sub->name()) + "' wasn't recognized");
  }
  return err;
}

template <class Variant>
argparse::Result<Variant> extract_variant(ArgMatches& parent) {
  argparse::Result<Variant> result{Variant{}};
  // Overwriting the result discards a half-filled record along with its place in the variant.
  if (auto err = extract_variant_into(parent, result.value())) result = std::move(*err);
  return result;
}

}  // namespace

MaybeError extract_cli_into(ArgMatches& root, Cli& out) {
  out.command.reset();
  const auto name = root.subcommand_name();
  // An absent or non-top-level name counts as success with no command, not as an error.
  if (!name || !is_top_level_command(*name)) return std::nullopt;
  return extract_variant_into(root, out.command.emplace());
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
