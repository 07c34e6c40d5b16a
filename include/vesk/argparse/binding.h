// Binding a program's records to its grammar: values reach typed members by
// a binding checked when the program compiles. Stable.
//
// A record is a plain struct with one member per argument, or one member
// that holds the record of the subcommand (a std::variant of records, or an
// optional one). Its declaration names the record, its command, and one
// field per member, in the members' order, each with its argument's id and
// what the member's type cannot tell:
//
//   struct Add {
//     std::vector<std::string> text;
//     std::vector<std::string> tag;
//     std::uint32_t priority;
//     bool pin;
//   };
//   constexpr auto declaration(vesk::argparse::Of<Add>) {  // found by ADL
//     using namespace vesk::argparse::bind;
//     return declare<Add>("Add", Command("add").about("Add a note"),
//                         positional("text", &Add::text).help("The note"),
//                         option("tag", &Add::tag).help("A tag; give it again for more"),
//                         option("priority", &Add::priority).default_value("3"),
//                         flag("pin", &Add::pin));
//   }
//
// The member's type fixes the argument's value type, whether it is a list
// (std::vector: a positional taking the rest of the line, or an option given
// again), and whether it is required (a value that is neither optional, nor
// a list, nor given a default). `kCommandOf<R>` is the finished command,
// constant data; `parse<R>(argv)` matches a command line against it and
// fills a record. Compiling stops, naming the fault and the argument, when a
// declaration does not name every member of its record in order, when a
// member's type cannot hold its argument's value, or when the command is
// malformed (check.h).
//
// Extraction reads each member from the argument its field declared, by its
// place: a match result of another command than the record's own is taken
// for an unrecognised subcommand.

#ifndef VESK_ARGPARSE_BINDING_H_
#define VESK_ARGPARSE_BINDING_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/argv.h"
#include "vesk/argparse/check.h"
#include "vesk/argparse/choices.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/detail/record_members.h"
#include "vesk/argparse/error.h"
#include "vesk/argparse/matcher.h"
#include "vesk/argparse/matches.h"
#include "vesk/argparse/result.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {

// Names a record type; a record's declaration is the function
// `declaration(Of<R>)`, found by argument-dependent lookup in R's namespace.
template <class R>
struct Of {
  using type = R;
};

namespace detail {

template <class T>
struct IsVariant : std::false_type {};
template <class... A>
struct IsVariant<std::variant<A...>> : std::true_type {};

// What a member's type fixes: the value type of its argument, and whether
// it is optional or a list.
template <class T>
struct FieldShape {
  static constexpr bool kKnown = false;
  static constexpr ValueType kValue = ValueType::kText;
  static constexpr bool kIsOptional = false;
  static constexpr bool kIsList = false;
};
template <ValueType kV, bool kOptional = false, bool kList = false>
struct Shaped {
  static constexpr bool kKnown = true;
  static constexpr ValueType kValue = kV;
  static constexpr bool kIsOptional = kOptional;
  static constexpr bool kIsList = kList;
};
template <>
struct FieldShape<std::string> : Shaped<ValueType::kText> {};
template <>
struct FieldShape<std::filesystem::path> : Shaped<ValueType::kPath> {};
template <>
struct FieldShape<bool> : Shaped<ValueType::kBool> {};
template <>
struct FieldShape<std::uint64_t> : Shaped<ValueType::kU64> {};
template <>
struct FieldShape<std::uint32_t> : Shaped<ValueType::kU32> {};
template <>
struct FieldShape<std::int64_t> : Shaped<ValueType::kI64> {};
template <>
struct FieldShape<std::int32_t> : Shaped<ValueType::kI32> {};
template <class T>
requires std::is_enum_v<T>
struct FieldShape<T> : Shaped<ValueType::kText> {
};
template <class T>
struct FieldShape<std::optional<T>> : Shaped<FieldShape<T>::kValue, true, false> {
  static constexpr bool kKnown = FieldShape<T>::kKnown && !FieldShape<T>::kIsList;
};
template <class T>
struct FieldShape<std::vector<T>> : Shaped<FieldShape<T>::kValue, false, true> {
  static constexpr bool kKnown =
      FieldShape<T>::kKnown && !FieldShape<T>::kIsList && !FieldShape<T>::kIsOptional;
};

// The variant a subcommand member holds, or void.
template <class T>
struct VariantOf {
  using type = void;
};
template <class... A>
struct VariantOf<std::variant<A...>> {
  using type = std::variant<A...>;
};
template <class... A>
struct VariantOf<std::optional<std::variant<A...>>> {
  using type = std::variant<A...>;
};

}  // namespace detail

// The words a declaration is written in.
namespace bind {

using vesk::argparse::ArgGroup;
using vesk::argparse::Command;

// A member filled from the argument its field declares.
template <class R, class T>
class ArgField {
 public:
  constexpr ArgField(T R::*member, Arg arg) : member(member), arg_(arg) {}

  [[nodiscard]] constexpr ArgField short_name(char c) const { return {member, arg_.short_name(c)}; }
  [[nodiscard]] constexpr ArgField long_name(std::string_view name) const {
    return {member, arg_.long_name(name)};
  }
  [[nodiscard]] constexpr ArgField value_name(std::string_view name) const {
    return {member, arg_.value_name(name)};
  }
  [[nodiscard]] constexpr ArgField help(std::string_view text) const {
    return {member, arg_.help(text)};
  }
  [[nodiscard]] constexpr ArgField default_value(std::string_view text) const {
    return {member, arg_.default_value(text)};
  }
  [[nodiscard]] constexpr ArgField hidden(bool on = true) const {
    return {member, arg_.hidden(on)};
  }
  [[nodiscard]] constexpr ArgField alias(std::string_view name) const {
    return {member, arg_.alias(name)};
  }
  [[nodiscard]] constexpr ArgField visible_alias(std::string_view name) const {
    return {member, arg_.visible_alias(name)};
  }
  [[nodiscard]] constexpr ArgField env(std::string_view variable) const {
    return {member, arg_.env(variable)};
  }
  [[nodiscard]] constexpr ArgField bare_value(std::string_view value) const {
    return {member, arg_.bare_value(value)};
  }
  [[nodiscard]] constexpr ArgField requires_arg(std::string_view id) const {
    return {member, arg_.requires_arg(id)};
  }
  [[nodiscard]] constexpr ArgField conflicts_with(std::string_view id) const {
    return {member, arg_.conflicts_with(id)};
  }
  // The only words a text member takes.
  [[nodiscard]] constexpr ArgField possible_values(std::span<const PossibleValue> values) const {
    return {member, arg_.possible_values(values)};
  }
  // The words of an enumeration member (choices.h).
  template <class E, std::size_t N>
  [[nodiscard]] constexpr ArgField choices(const Choices<E, N>& table) const {
    return {member, arg_.possible_values(table.values(), table.tag())};
  }

  [[nodiscard]] constexpr std::string_view id() const { return arg_.id(); }
  // The argument as the command declares it, with what the type fixes.
  [[nodiscard]] constexpr Arg arg() const {
    using Shape = detail::FieldShape<T>;
    Arg a = arg_;
    if constexpr (Shape::kKnown) {
      if (a.takes_value()) {
        a = a.type(Shape::kValue);
        if constexpr (Shape::kIsList) a = a.list();
        a = a.required(!Shape::kIsOptional && !Shape::kIsList && !a.default_value().has_value());
      }
    }
    return a;
  }

  T R::*member;

 private:
  Arg arg_;
};

// A member that holds the record of the matched subcommand: a variant of
// records (a subcommand is then required) or an optional one. Its id names
// the member where a program shows the record; no argument has it.
template <class R, class T>
struct SubcommandField {
  std::string_view name;
  T R::*member;

  [[nodiscard]] constexpr std::string_view id() const { return name; }
};

template <class R, class T>
constexpr ArgField<R, T> positional(std::string_view id, T R::*member) {
  return {member, Arg::positional(id)};
}
template <class R, class T>
constexpr ArgField<R, T> option(std::string_view id, T R::*member) {
  return {member, Arg::option(id)};
}
template <class R>
constexpr ArgField<R, bool> flag(std::string_view id, bool R::*member) {
  return {member, Arg::flag(id)};
}
template <class R, class T>
constexpr ArgField<R, T> count(std::string_view id, T R::*member) {
  return {member, Arg::count(id)};
}
template <class R, class T>
constexpr SubcommandField<R, T> subcommand(std::string_view id, T R::*member) {
  static_assert(!std::is_void_v<typename detail::VariantOf<T>::type>,
                "a subcommand member is a std::variant of records, or an optional one");
  return {id, member};
}

}  // namespace bind

namespace detail {

template <class F>
inline constexpr bool kIsArgField = false;
template <class R, class T>
inline constexpr bool kIsArgField<bind::ArgField<R, T>> = true;
template <class F>
inline constexpr bool kIsSubcommandField = false;
template <class R, class T>
inline constexpr bool kIsSubcommandField<bind::SubcommandField<R, T>> = true;

}  // namespace detail

// The declaration of record R: its name (as a program shows the record),
// its command, and its fields with the arguments they declare.
template <class R, class... Fields>
struct Declaration {
  static constexpr std::size_t kArgCount = (std::size_t{0} + ... + detail::kIsArgField<Fields>);
  static constexpr std::size_t kSubcommandCount =
      (std::size_t{0} + ... + detail::kIsSubcommandField<Fields>);
  static_assert(kArgCount + kSubcommandCount == sizeof...(Fields),
                "a field is made with positional, option, flag, count or subcommand");
  static_assert(kSubcommandCount <= 1, "a record holds at most one subcommand member");

  std::string_view name;
  Command command;
  std::tuple<Fields...> fields;
  std::array<Arg, kArgCount> args;
};

template <class R, class... Fields>
constexpr Declaration<R, Fields...> declare(std::string_view name, Command command,
                                            Fields... fields) {
  Declaration<R, Fields...> d{name, command, {fields...}, {}};
  [[maybe_unused]] std::size_t k = 0;
  (
      [&](const auto& field) {
        if constexpr (detail::kIsArgField<std::decay_t<decltype(field)>>) d.args[k++] = field.arg();
      }(fields),
      ...);
  return d;
}

// The declaration of R.
template <class R>
inline constexpr auto kDeclaration = declaration(Of<R>{});

namespace detail {

template <class R>
using DeclarationOf = std::remove_cvref_t<decltype(kDeclaration<R>)>;

template <class Field>
struct FieldMember;
template <class R, class T>
struct FieldMember<bind::ArgField<R, T>> {
  using type = T;
};
template <class R, class T>
struct FieldMember<bind::SubcommandField<R, T>> {
  using type = T;
};

template <class R>
using FieldsOf = std::remove_cvref_t<decltype(kDeclaration<R>.fields)>;
template <class R, std::size_t K>
using FieldAt = std::tuple_element_t<K, FieldsOf<R>>;
template <class R, std::size_t K>
using MemberAt = typename FieldMember<FieldAt<R, K>>::type;
template <class R>
inline constexpr std::size_t kFieldCount = std::tuple_size_v<FieldsOf<R>>;

// Where field K's argument stands among R's arguments: the argument fields
// before it.
template <class R, std::size_t K>
consteval std::size_t arg_index() {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (std::size_t{0} + ... + (kIsArgField<FieldAt<R, I>> ? 1 : 0));
  }
  (std::make_index_sequence<K>{});
}

// The place of R's subcommand member among its fields, or kFieldCount<R>.
template <class R>
consteval std::size_t subcommand_field() {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    std::size_t at = kFieldCount<R>;
    ((at = kIsSubcommandField<FieldAt<R, I>> && at == kFieldCount<R> ? I : at), ...);
    return at;
  }
  (std::make_index_sequence<kFieldCount<R>>{});
}

template <class R, bool kHas = (subcommand_field<R>() < kFieldCount<R>)>
struct SubcommandsOf {
  using Member = MemberAt<R, subcommand_field<R>()>;
  using type = typename VariantOf<Member>::type;
  static constexpr bool kOptional = kIsOptional<Member>;
};
template <class R>
struct SubcommandsOf<R, false> {
  using type = void;
  static constexpr bool kOptional = false;
};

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

template <class V>
struct Alternatives;

// The table the long names of R's arguments are looked up in.
template <class R>
inline constexpr auto kLongNames =
    long_name_table<long_name_table_slots(kDeclaration<R>.args)>(kDeclaration<R>.args);

// R's command, finished: its arguments with their table, and the records of
// its subcommand member as its subcommands.
template <class R>
constexpr Command build_command() {
  const auto& d = kDeclaration<R>;
  Command command = d.command;
  if constexpr (DeclarationOf<R>::kArgCount > 0) {
    command = command.args(d.args, kLongNames<R>.lookup());
  }
  using V = typename SubcommandsOf<R>::type;
  if constexpr (!std::is_void_v<V>) {
    command = command.subcommands(Alternatives<V>::kCommands, Alternatives<V>::kTable.lookup());
    if (!SubcommandsOf<R>::kOptional) command = command.subcommand_required();
  }
  return command;
}

// Whether the member of field K can hold its argument's value.
template <class R, std::size_t K>
constexpr bool member_holds() {
  using T = MemberAt<R, K>;
  const Arg& arg = kDeclaration<R>.args[arg_index<R, K>()];
  if constexpr (std::is_same_v<T, bool>) {
    return arg.is_flag();
  } else if constexpr (std::is_unsigned_v<T> && std::is_integral_v<T>) {
    return arg.is_count() || (arg.takes_value() && shape_holds<T>(arg));
  } else if constexpr (!FieldShape<T>::kKnown) {
    return false;
  } else {
    return arg.takes_value() && shape_holds<T>(arg);
  }
}

// The first fault of R's declaration: of the record and its members, then
// of the command.
template <class R>
constexpr Verdict verdict_of() {
  const auto& d = kDeclaration<R>;
  if (!names_every_member_in_order(d)) {
    return {Fault::kRecordOutOfOrder, d.command.name(), {}};
  }
  const Verdict members = [&]<std::size_t... K>(std::index_sequence<K...>) {
    Verdict v;
    [[maybe_unused]] const auto consider = [&](bool arg_field, bool holds, std::size_t index) {
      if (arg_field && !holds && v.fault == Fault::kNone) {
        v = {Fault::kMemberCannotHold, d.command.name(), d.args[index].id()};
      }
    };
    (consider(kIsArgField<FieldAt<R, K>>, !kIsArgField<FieldAt<R, K>> || member_holds<R, K>(),
              kIsArgField<FieldAt<R, K>> ? arg_index<R, K>() : 0),
     ...);
    return v;
  }
  (std::make_index_sequence<kFieldCount<R>>{});
  if (members.fault != Fault::kNone) return members;
  return check_tree(build_command<R>());
}

template <class R>
struct Finished {
  static_assert(kNoFault<&verdict_of<R>>);
  static constexpr Command kCommand = build_command<R>();
};

}  // namespace detail

// The finished command of record R, constant data.
template <class R>
inline constexpr const Command& kCommandOf = detail::Finished<R>::kCommand;

namespace detail {

template <class... A>
struct Alternatives<std::variant<A...>> {
  static constexpr std::array<const Command*, sizeof...(A)> kCommands = {&kCommandOf<A>...};
  static constexpr auto kTable = subcommand_table<subcommand_table_slots(kCommands)>(kCommands);
};

// Where extraction leaves its error: made only when there is one, so that
// the way to a record holds no empty error.
using ErrorOut = std::unique_ptr<ParseError>;

// One rule per member type; each writes the member in place, into a record
// just made.
template <class T>
void take(const ArgMatches& m, std::size_t index, T& out) {
  if constexpr (kIsVector<T>) {
    using X = typename T::value_type;
    const auto values = MatchAccess::many<X>(m, index);
    if constexpr (std::is_same_v<X, std::string>) {
      out.reserve(values.size());
      for (const std::string_view word : values) out.emplace_back(word);
    } else if constexpr (std::is_enum_v<X>) {
      const Arg& arg = m.command().args()[index];
      out.reserve(values.size());
      for (const std::string_view word : values)
        out.push_back(static_cast<X>(arg.possible_index(word)));
    } else {
      out.assign(values.begin(), values.end());
    }
  } else if constexpr (kIsOptional<T>) {
    using X = typename T::value_type;
    if constexpr (std::is_same_v<X, std::string>) {
      if (const auto value = MatchAccess::one<std::string_view>(m, index)) out.emplace(*value);
    } else {
      out = MatchAccess::one<X>(m, index);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    // Present: the matcher refused a line without a required value.
    if (const auto value = MatchAccess::one<std::string_view>(m, index)) {
      out.append(value->data(), value->size());
    }
  } else {
    if (const auto value = MatchAccess::one<T>(m, index)) out = *value;
  }
}

template <class V, class Slot>
bool extract_alternative(const ArgMatches& parent, Slot& out, ErrorOut& err);

// Fills the member of field K of `record` from `m`, a match result of R's
// command; false, with the error in `err`, when it cannot be filled.
template <class R, std::size_t K>
bool fill_field(const ArgMatches& m, R& record, ErrorOut& err) {
  constexpr const auto& kField = std::get<K>(kDeclaration<R>.fields);
  auto& member = record.*(kField.member);
  if constexpr (kIsArgField<FieldAt<R, K>>) {
    take(m, arg_index<R, K>(), member);
    return true;
  } else if constexpr (SubcommandsOf<R>::kOptional) {
    // An optional subcommand member holds nothing for a matched command that
    // is none of its alternatives.
    using V = typename SubcommandsOf<R>::type;
    member.reset();
    const ArgMatches* sub = m.subcommand();
    const std::size_t i = sub == nullptr ? 0 : *m.subcommand_index();
    if (sub == nullptr || i >= Alternatives<V>::kCommands.size() ||
        Alternatives<V>::kCommands[i] != &sub->command()) {
      return true;
    }
    return extract_alternative<V>(m, member, err);
  } else {
    return extract_alternative<typename SubcommandsOf<R>::type>(m, member, err);
  }
}

// Fills the members of `record` from `m`, a match result of R's command, up
// to the first that fails.
template <class R>
bool fill(const ArgMatches& m, R& record, ErrorOut& err) {
  return [&]<std::size_t... K>(std::index_sequence<K...>) {
    return (... && fill_field<R, K>(m, record, err));
  }
  (std::make_index_sequence<kFieldCount<R>>{});
}

// Makes alternative I of `out` (a V, or an empty optional one) and fills it
// from `sub`, a match result of the command that alternative is declared
// with: no record is built elsewhere and moved in.
template <class V, std::size_t I, class Slot>
bool fill_alternative(const ArgMatches& sub, Slot& out, ErrorOut& err) {
  if constexpr (std::is_same_v<Slot, V>) {
    return fill(sub, out.template emplace<I>(), err);
  } else {
    return fill(sub, std::get<I>(out.emplace(std::in_place_index<I>)), err);
  }
}
template <class Slot>
using Filler = bool (*)(const ArgMatches&, Slot&, ErrorOut&);
template <class V, class Slot = V>
inline constexpr auto kFillers = []<std::size_t... I>(std::index_sequence<I...>) {
  return std::array<Filler<Slot>, sizeof...(I)>{&fill_alternative<V, I, Slot>...};
}
(std::make_index_sequence<std::variant_size_v<V>>{});

// Makes `out` (a V, or an empty optional one) the alternative of V whose
// command `parent` matched below it, and fills it in place.
template <class V, class Slot>
bool extract_alternative(const ArgMatches& parent, Slot& out, ErrorOut& err) {
  const ArgMatches* sub = parent.subcommand();
  if (sub == nullptr) {
    err = std::make_unique<ParseError>(ErrorKind::kMissingSubcommand,
                                       "a subcommand is required but one was not provided");
    return false;
  }
  constexpr const auto& kCommands = Alternatives<V>::kCommands;
  const std::size_t i = *parent.subcommand_index();
  if (i >= kCommands.size() || kCommands[i] != &sub->command()) {
    std::string message = "the subcommand '";
    message += sub->name();
    message += "' wasn't recognized";
    err = std::make_unique<ParseError>(ErrorKind::kInvalidSubcommand, std::move(message));
    return false;
  }
  return kFillers<V, Slot>[i](*sub, out, err);
}

}  // namespace detail

// Fills `out`, a record just made, from `m`, a match result of
// kCommandOf<R> (or of a command with its very arguments): nothing on
// success; on an error, `out` may hold part of a record and is to be
// discarded. A match result of a command with other arguments is a defect of
// the calling program, which stops.
template <class R>
std::optional<ParseError> extract_into(const ArgMatches& m, R& out) {
  detail::ErrorOut err;
  // Members are read by their arguments' places: the match result must hold
  // the record's own arguments.
  const auto args = m.command().args();
  if (args.data() != kCommandOf<R>.args().data() || args.size() != kCommandOf<R>.args().size()) {
    program_defect("a match result of a command with other arguments given to extract the record",
                   kDeclaration<R>.name);
  }
  if (detail::fill(m, out, err)) return std::nullopt;
  return std::move(*err);
}

// The record R of the command line `argv` (its program name first), or the
// refusal, help or version request.
template <class R>
Result<R> parse(ArgvView argv) {
  // The match result lives on this frame: a few hundred bytes for most
  // commands, so a successful parse allocates only the record's own
  // storage. A larger need falls back to the heap.
  alignas(std::max_align_t) std::byte buffer[2048];
  std::pmr::monotonic_buffer_resource arena(buffer, sizeof buffer);
  // The record is filled where it will be returned from: every path
  // returns `out`, so it is never moved.
  Result<R> out{R{}};
  const Command& root = kCommandOf<R>;
  auto matched = match(root, argv, &arena);
  if (!matched) {
    out = std::move(matched).error();
  } else if (auto error = extract_into(matched.value(), out.value())) {
    // Extraction states a kind and a message; the error is about the root.
    const Command* const about[] = {&root};
    error->set_commands(about);
    out = std::move(*error);
  }
  return out;
}

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_BINDING_H_
