// The words in which a command of the grammar is declared, once.
//
// A command's declaration names its record, the record's variant name, the
// command (name, about text, settings) and one entry per field of the record,
// in the record's order: its kind (`positional`, `option`, `flag`), its id and
// its member, and what the member's type cannot tell (long or short name,
// default, help). Everything else comes from that one declaration:
//
// - each argument's value type, whether it is a list, and whether it is
//   required (a field that is neither optional, nor a flag, nor a list, and
//   has no default), from the member's type;
// - the command's argument array and its argument group, named after the
//   variant and holding every argument (none for a record without fields);
// - the ids and members through which extraction fills a record and
//   rendering writes it.
//
// `kCommand<R>` is the finished command of record `R`, constant data built
// when the program compiles. Building it proves that the declaration names
// every member of `R`, in order, and that the command passes
// `argparse::check`; a declaration that fails either does not compile.
// Internal to the grammar library.

#ifndef VESK_CLI_DECLARATION_H_
#define VESK_CLI_DECLARATION_H_

#include <array>
#include <cstddef>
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

#include "vesk/argparse/arg.h"
#include "vesk/argparse/check.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/value.h"

namespace vesk::cli::grammar {

using argparse::Command;

// --- What a member's type fixes.

template <class T>
struct FieldType {
  static constexpr bool kKnown = false;
};
template <argparse::ValueType V, bool Optional, bool List>
struct FieldTypeOf {
  static constexpr bool kKnown = true;
  static constexpr argparse::ValueType kValue = V;
  static constexpr bool kOptional = Optional;
  static constexpr bool kList = List;
};
template <>
struct FieldType<bool> : FieldTypeOf<argparse::ValueType::kBool, false, false> {};
template <>
struct FieldType<std::string> : FieldTypeOf<argparse::ValueType::kText, false, false> {};
template <>
struct FieldType<std::uint64_t> : FieldTypeOf<argparse::ValueType::kU64, false, false> {};
template <>
struct FieldType<std::uint32_t> : FieldTypeOf<argparse::ValueType::kU32, false, false> {};
template <>
struct FieldType<std::vector<std::string>> : FieldTypeOf<argparse::ValueType::kText, false, true> {
};
template <class T>
struct FieldType<std::optional<T>> : FieldTypeOf<FieldType<T>::kValue, true, false> {
  static_assert(FieldType<T>::kKnown && !FieldType<T>::kList);
};
template <>
struct FieldType<std::filesystem::path> : FieldTypeOf<argparse::ValueType::kPath, false, false> {};

// --- Field entries.

// A field filled from an argument of the same id.
template <class R, class T>
class ArgField {
 public:
  constexpr ArgField(T R::*member, argparse::Arg arg) : member(member), arg_(arg) {}

  [[nodiscard]] constexpr ArgField short_name(char c) const { return {member, arg_.short_name(c)}; }
  [[nodiscard]] constexpr ArgField default_value(std::string_view text) const {
    return {member, arg_.default_value(text)};
  }
  [[nodiscard]] constexpr ArgField help(std::string_view text) const {
    return {member, arg_.help(text)};
  }

  [[nodiscard]] constexpr std::string_view id() const { return arg_.id(); }
  // The argument as the command declares it, with what the type fixes.
  [[nodiscard]] constexpr argparse::Arg arg() const {
    using Type = FieldType<T>;
    argparse::Arg a = arg_.type(Type::kValue);
    if constexpr (Type::kList) a = a.list();
    return a.required(!Type::kOptional && !Type::kList && !a.is_flag() &&
                      !a.default_value().has_value());
  }

  T R::*member;

 private:
  argparse::Arg arg_;
};

// A field that holds the record of the matched subcommand; it has no
// argument of its own.
template <class R, class T>
struct SubcommandField {
  std::string_view name;
  T R::*member;

  [[nodiscard]] constexpr std::string_view id() const { return name; }
};

template <class R, class T>
constexpr ArgField<R, T> positional(std::string_view id, T R::*member) {
  static_assert(FieldType<T>::kKnown && !std::is_same_v<T, bool>,
                "a positional fills a text, number, path or list field");
  return {member, argparse::Arg::positional(id)};
}
template <class R, class T>
constexpr ArgField<R, T> option(std::string_view id, T R::*member) {
  static_assert(FieldType<T>::kKnown && !std::is_same_v<T, bool> && !FieldType<T>::kList,
                "an option fills a text, number or path field");
  return {member, argparse::Arg::option(id)};
}
template <class R>
constexpr ArgField<R, bool> flag(std::string_view id, bool R::*member) {
  return {member, argparse::Arg::flag(id)};
}
template <class R, class T>
constexpr SubcommandField<R, T> subcommand(std::string_view id, T R::*member) {
  return {id, member};
}

// --- The declaration of one command.

template <class F>
inline constexpr bool kIsArgField = false;
template <class R, class T>
inline constexpr bool kIsArgField<ArgField<R, T>> = true;

template <class R, class... Fields>
struct Declaration {
  static constexpr std::size_t kArgCount = (std::size_t{0} + ... + kIsArgField<Fields>);
  static_assert(kArgCount == sizeof...(Fields) || kArgCount == 0,
                "a record holds either argument fields or one subcommand field");

  std::string_view variant;
  argparse::Command command;
  std::tuple<Fields...> fields;
  std::array<argparse::Arg, kArgCount> args;
};

template <class R, class... Fields>
constexpr Declaration<R, Fields...> declare(std::string_view variant, argparse::Command command,
                                            Fields... fields) {
  if constexpr (((kIsArgField<Fields>)&&...)) {
    return {variant, command, {fields...}, {fields.arg()...}};
  } else {
    return {variant, command, {fields...}, {}};
  }
}

// --- The record's members, named in order.

// Converts to any member type, to count a record's members by aggregate
// initialisation.
struct AnyMember {
  template <class T>
  operator T&() const&;  // never defined: used only in unevaluated operands
};

template <class R, std::size_t... I>
constexpr bool initialisable_with(std::index_sequence<I...> /*members*/) {
  return requires { R{(void(I), AnyMember{})...}; };
}

template <class R, std::size_t N = 0>
constexpr std::size_t member_count() {
  if constexpr (!initialisable_with<R>(std::make_index_sequence<N + 1>{})) {
    return N;
  } else {
    return member_count<R, N + 1>();
  }
}

// The addresses of the N members of `r`, in declaration order.
template <std::size_t N, class R>
constexpr std::array<const void*, N> member_addresses(R& r) {
  // clang-format off
  if constexpr (N == 0) { return {}; }
  else if constexpr (N == 1) { auto& [a] = r; return {&a}; }
  else if constexpr (N == 2) { auto& [a, b] = r; return {&a, &b}; }
  else if constexpr (N == 3) { auto& [a, b, c] = r; return {&a, &b, &c}; }
  else if constexpr (N == 4) { auto& [a, b, c, d] = r; return {&a, &b, &c, &d}; }
  else if constexpr (N == 5) { auto& [a, b, c, d, e] = r; return {&a, &b, &c, &d, &e}; }
  else if constexpr (N == 6) { auto& [a, b, c, d, e, f] = r; return {&a, &b, &c, &d, &e, &f}; }
  else if constexpr (N == 7) {
    auto& [a, b, c, d, e, f, g] = r; return {&a, &b, &c, &d, &e, &f, &g};
  } else if constexpr (N == 8) {
    auto& [a, b, c, d, e, f, g, h] = r; return {&a, &b, &c, &d, &e, &f, &g, &h};
  } else if constexpr (N == 9) {
    auto& [a, b, c, d, e, f, g, h, i] = r; return {&a, &b, &c, &d, &e, &f, &g, &h, &i};
  } else if constexpr (N == 10) {
    auto& [a, b, c, d, e, f, g, h, i, j] = r; return {&a, &b, &c, &d, &e, &f, &g, &h, &i, &j};
  } else {
    static_assert(N <= 10, "a record of more than ten fields needs another line here");
    return {};
  }
  // clang-format on
}

// True when the fields of `declaration` are the members of `R`, every one,
// each once, in declaration order. The record is never constructed: its
// members' addresses are taken in storage allocated for it.
template <class R, class... Fields>
consteval bool names_every_member_in_order(const Declaration<R, Fields...>& declaration) {
  constexpr std::size_t kCount = sizeof...(Fields);
  if constexpr (member_count<R>() != kCount) {
    return false;
  } else {
    std::allocator<R> allocator;
    R* storage = allocator.allocate(1);
    const std::array<const void*, kCount> expected = member_addresses<kCount>(*storage);
    const bool in_order = std::apply(
        [&](const auto&... field) {
          std::size_t k = 0;
          return ((static_cast<const void*>(&(storage->*field.member)) == expected[k++]) && ...);
        },
        declaration.fields);
    allocator.deallocate(storage, 1);
    return in_order;
  }
}

// --- The finished command.

struct NotDeclared {};

// The declaration of record `R`; each family of commands specialises it.
template <class R>
inline constexpr auto kDeclaration = NotDeclared{};

// The table the long names of record `R`'s options and flags are looked up in.
template <class R>
inline constexpr auto kLongNames =
    argparse::long_name_table<argparse::long_name_table_slots(kDeclaration<R>.args)>(
        kDeclaration<R>.args);

// The command of `declaration`, the declaration of `R`: its arguments, their
// long names' table and its group attached, after both checks.
template <class R, class... Fields>
consteval argparse::Command finish(const Declaration<R, Fields...>& declaration) {
  if (!names_every_member_in_order(declaration)) {
    throw "the declaration does not name every member of its record, in order";
  }
  argparse::Command command = declaration.command;
  if constexpr (sizeof...(Fields) > 0) {
    argparse::ArgGroup group(declaration.variant);
    if constexpr (Declaration<R, Fields...>::kArgCount > 0) group = group.all_args();
    command = command.group(group).args(declaration.args, kLongNames<R>.lookup());
  }
  if (argparse::check(command) != argparse::Fault::kNone) {
    throw "the command's declaration is malformed (see argparse::check)";
  }
  return command;
}

template <class R>
inline constexpr argparse::Command kCommand = finish(kDeclaration<R>);

// The commands of the alternatives of `Variant`, in variant order.
template <class Variant>
inline constexpr int kCommandsOf = 0;
template <class... R>
inline constexpr std::array<const argparse::Command*, sizeof...(R)>
    kCommandsOf<std::variant<R...>> = {&kCommand<R>...};

template <class R>
using Of = std::type_identity<R>;

// Calls `f(Of<Alternative>{})` for each alternative of `Variant`, in order,
// until `f` returns true; returns whether one did.
template <class Variant, class F>
constexpr bool any_alternative(F&& f) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (f(Of<std::variant_alternative_t<I, Variant>>{}) || ...);
  }
  (std::make_index_sequence<std::variant_size_v<Variant>>{});
}

}  // namespace vesk::cli::grammar

#endif  // VESK_CLI_DECLARATION_H_
