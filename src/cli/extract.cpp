#include "cli/extract.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "cli/grammar.h"
#include "vesk/cli/root.h"

namespace vesk::cli {

namespace {

using argparse::ArgMatches;
using argparse::ErrorKind;
using argparse::ParseError;
using MaybeError = std::optional<ParseError>;
// Where extraction leaves its error: made only when there is one, so that
// the way to a record holds no empty error (an optional one is hundreds of
// bytes to clear).
using ErrorOut = std::unique_ptr<ParseError>;

ParseError missing(std::string_view id) {
  std::string message = "the following required argument was not provided: ";
  message += id;
  return ParseError(ErrorKind::kMissingRequiredArgument, std::move(message));
}

// Where a field's value is taken from: the argument at the field's place
// among the command's arguments, when the match result is of the very
// command the record was declared with; else the argument of the field's id.
struct At {
  std::size_t index;
};
struct ById {
  std::string_view id;
};
template <class T>
[[gnu::always_inline]] inline std::optional<T> take_one(ArgMatches& m, At at) {
  return m.take_one_at<T>(at.index);
}
template <class T>
std::optional<T> take_one(ArgMatches& m, ById by) {
  return m.take_one<T>(by.id);
}
std::optional<std::vector<std::string>> take_many(ArgMatches& m, At at) {
  return m.take_many_at(at.index);
}
std::optional<std::vector<std::string>> take_many(ArgMatches& m, ById by) {
  return m.take_many(by.id);
}

// One rule per field type; each writes the field in place, into a record
// just made. A rule returns false, with the error in `err`, when the field
// cannot be filled; the success path never touches `err`.
template <class Where>
[[gnu::always_inline]] inline bool take(ArgMatches& m, Where where, std::string_view id,
                                        std::string& out, ErrorOut& err) {
  const auto value = take_one<std::string_view>(m, where);
  if (!value) {
    err = std::make_unique<ParseError>(missing(id));
    return false;
  }
  out.append(value->data(), value->size());
  return true;
}
template <class Where, class T>
[[gnu::always_inline]] inline bool take(ArgMatches& m, Where where, std::string_view id, T& out,
                                        ErrorOut& err) {
  const auto value = take_one<T>(m, where);
  if (!value) {
    err = std::make_unique<ParseError>(missing(id));
    return false;
  }
  out = *value;
  return true;
}
template <class Where>
[[gnu::always_inline]] inline bool take(ArgMatches& m, Where where, std::string_view /*id*/,
                                        std::optional<std::string>& out, ErrorOut& /*err*/) {
  if (const auto value = take_one<std::string_view>(m, where)) out.emplace(*value);
  return true;
}
template <class Where, class T>
[[gnu::always_inline]] inline bool take(ArgMatches& m, Where where, std::string_view /*id*/,
                                        std::optional<T>& out, ErrorOut& /*err*/) {
  out = take_one<T>(m, where);
  return true;
}
template <class Where>
[[gnu::always_inline]] inline bool take(ArgMatches& m, Where where, std::string_view /*id*/,
                                        std::vector<std::string>& out, ErrorOut& /*err*/) {
  if (auto values = take_many(m, where)) out = std::move(*values);
  return true;
}
template <class Variant>
bool extract_variant_into(ArgMatches& parent, Variant& out, ErrorOut& err);
template <class Where>
[[gnu::always_inline]] inline bool take(ArgMatches& m, Where /*where*/, std::string_view /*id*/,
                                        LiveCommands& out, ErrorOut& err) {
  return extract_variant_into(m, out, err);
}

// Fills the fields of `record` from `m` in declaration order, up to the
// first that fails; by place when `kByPlace`, else by id.
template <bool kByPlace, class R>
bool fill(ArgMatches& m, R& record, ErrorOut& err) {
  constexpr const auto& kFields = grammar::kDeclaration<R>.fields;
  return [&]<std::size_t... K>(std::index_sequence<K...>) {
    if constexpr (kByPlace) {
      return (... && take(m, At{K}, std::get<K>(kFields).id(),
                          record.*(std::get<K>(kFields).member), err));
    } else {
      return (... && take(m, ById{std::get<K>(kFields).id()}, std::get<K>(kFields).id(),
                          record.*(std::get<K>(kFields).member), err));
    }
  }
  (std::make_index_sequence<std::tuple_size_v<std::decay_t<decltype(kFields)>>>{});
}

// Makes alternative I of `out` (a Variant, or an empty optional one) and
// fills it from `m`, which is a match result of the command that
// alternative is declared with.
template <class Variant, std::size_t I, class Slot>
bool fill_alternative(ArgMatches& m, Slot& out, ErrorOut& err) {
  if constexpr (std::is_same_v<Slot, Variant>) {
    return fill</*kByPlace=*/true>(m, out.template emplace<I>(), err);
  } else {
    return fill</*kByPlace=*/true>(m, std::get<I>(out.emplace(std::in_place_index<I>)), err);
  }
}
template <class Slot>
using Filler = bool (*)(ArgMatches&, Slot&, ErrorOut&);
template <class Variant, class Slot, std::size_t... I>
constexpr std::array<Filler<Slot>, sizeof...(I)> fillers_of(std::index_sequence<I...>) {
  return {&fill_alternative<Variant, I, Slot>...};
}
template <class Variant, class Slot = Variant>
constexpr auto kFillers =
    fillers_of<Variant, Slot>(std::make_index_sequence<std::variant_size_v<Variant>>{});

// The alternative of `Variant` declared with the command that `parent`
// matched below it, found by where that command stands among the parent's
// subcommands; or npos when the matched command is none of them (a tree
// other than the grammar's own).
template <class Variant>
std::size_t declared_alternative(const ArgMatches& parent, const ArgMatches& sub) {
  constexpr const auto& kCommands = grammar::kCommandsOf<Variant>;
  const std::size_t i = *parent.subcommand_index();
  return i < kCommands.size() && &sub.command() == kCommands[i] ? i : argparse::Command::npos;
}

// Makes `out` the alternative whose command name is the name of the
// subcommand matched under `parent`, and fills it in place: no record is
// built elsewhere and moved in.
template <class Variant>
bool extract_variant_into(ArgMatches& parent, Variant& out, ErrorOut& err) {
  ArgMatches* sub = parent.subcommand();
  if (sub == nullptr) {
    err = std::make_unique<ParseError>(ErrorKind::kMissingSubcommand,
                                       "a subcommand is required but one was not provided");
    return false;
  }
  if (const std::size_t i = declared_alternative<Variant>(parent, *sub);
      i != argparse::Command::npos) {
    return kFillers<Variant>[i](*sub, out, err);
  }
  // Another tree: the first alternative whose command name is the matched
  // name, filled by id.
  bool filled = false;
  const bool known = grammar::any_alternative<Variant>([&]<class R>(grammar::Of<R>) {
    if (grammar::kDeclaration<R>.command.name() != sub->name()) return false;
    filled = fill</*kByPlace=*/false>(*sub, out.template emplace<R>(), err);
    return true;
  });
  if (!known) {
    std::string message = "the subcommand '";
    message += sub->name();
    message += "' wasn't recognized";
    err = std::make_unique<ParseError>(ErrorKind::kInvalidSubcommand, std::move(message));
  }
  return filled;
}

template <class Variant>
argparse::Result<Variant> extract_variant(ArgMatches& parent) {
  argparse::Result<Variant> result{Variant{}};
  ErrorOut err;
  if (!extract_variant_into(parent, result.value(), err)) result = std::move(*err);
  return result;
}

}  // namespace

MaybeError extract_cli_into(ArgMatches& root, Cli& out) {
  out.command.reset();
  ArgMatches* sub = root.subcommand();
  if (sub == nullptr) return std::nullopt;
  ErrorOut err;
  if (const std::size_t i = declared_alternative<Commands>(root, *sub);
      i != argparse::Command::npos) {
    if (kFillers<Commands, std::optional<Commands>>[i](*sub, out.command, err)) return std::nullopt;
  } else if (!is_top_level_command(sub->name()) ||
             extract_variant_into(root, out.command.emplace(), err)) {
    return std::nullopt;
  }
  return std::move(*err);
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
