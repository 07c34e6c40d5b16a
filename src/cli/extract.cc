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

// One rule per field type.
template <class T>
MaybeError take_required(ArgMatches& m, std::string_view id, T& out) {
  auto value = m.take_one<T>(id);
  if (!value) return missing(id);
  out = std::move(*value);
  return std::nullopt;
}

MaybeError take(ArgMatches& m, std::string_view id, std::string& out) {
  return take_required(m, id, out);
}
MaybeError take(ArgMatches& m, std::string_view id, bool& out) { return take_required(m, id, out); }
MaybeError take(ArgMatches& m, std::string_view id, std::uint64_t& out) {
  return take_required(m, id, out);
}
MaybeError take(ArgMatches& m, std::string_view id, std::uint32_t& out) {
  return take_required(m, id, out);
}
template <class T>
MaybeError take(ArgMatches& m, std::string_view id, std::optional<T>& out) {
  out = m.take_one<T>(id);
  return std::nullopt;
}
MaybeError take(ArgMatches& m, std::string_view id, std::vector<std::string>& out) {
  if (auto values = m.take_many(id)) out = std::move(*values);
  return std::nullopt;
}
MaybeError take(ArgMatches& m, std::string_view /*id*/, LiveCommands& out) {
  auto live = extract_live_commands(m);
  if (!live) return std::move(live).error();
  out = std::move(live).value();
  return std::nullopt;
}

// The record R with its fields taken from `m` in declaration order.
template <class R>
argparse::Result<R> build(ArgMatches& m) {
  R record{};
  MaybeError err;
  std::apply(
      [&](const auto&... field) {
        static_cast<void>(
            (... && !(err = take(m, field.name, record.*(field.member))).has_value()));
      },
      schema::schema(schema::Of<R>{}).fields);
  if (err) return std::move(*err);
  return record;
}

// The variant of `Variant` whose command name is the name of the subcommand
// matched under `parent`.
template <class Variant>
argparse::Result<Variant> extract_variant(ArgMatches& parent) {
  std::optional<ArgMatches> sub = parent.take_subcommand();
  if (!sub) {
    return ParseError(ErrorKind::kMissingSubcommand,
                      "a subcommand is required but one was not provided");
  }
  std::optional<argparse::Result<Variant>> result;
  schema::any_alternative<Variant>([&]<class R>(schema::Of<R> of) {
    if (schema::schema(of).command != sub->name()) return false;
    auto record = build<R>(*sub);
    if (record) {
      result.emplace(Variant(std::in_place_type<R>, std::move(record).value()));
    } else {
      result.emplace(std::move(record).error());
    }
    return true;
  });
  if (!result) {
    return ParseError(ErrorKind::kInvalidSubcommand,
                      "the subcommand '" + std::string(sub->name()) + "' wasn't recognized");
  }
  return std::move(*result);
}

}  // namespace

argparse::Result<Cli> extract_cli(ArgMatches& root) {
  Cli cli;
  const auto name = root.subcommand_name();
  if (name && is_top_level_command(*name)) {
    auto command = extract_commands(root);
    if (!command) return std::move(command).error();
    cli.command = std::move(command).value();
  }
  return cli;
}

argparse::Result<Commands> extract_commands(ArgMatches& root) {
  return extract_variant<Commands>(root);
}

argparse::Result<LiveCommands> extract_live_commands(ArgMatches& live) {
  return extract_variant<LiveCommands>(live);
}

}  // namespace vesk::cli
