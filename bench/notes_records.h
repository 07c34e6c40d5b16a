// Comparing and describing the records of notes (examples/notes/
// notes_grammar.h), member by member as their declarations bind them, so
// that a member added to a record is compared and shown without a change
// here. The benchmark compares what two parsers made of one line, the
// fuzzer what one parser made of one line twice.

#ifndef VESK_BENCH_NOTES_RECORDS_H_
#define VESK_BENCH_NOTES_RECORDS_H_

#include <vesk/argparse/binding.h>

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "notes_grammar.h"

namespace vesk::bench {

template <class T>
inline constexpr bool kIsVariant = false;
template <class... A>
inline constexpr bool kIsVariant<std::variant<A...>> = true;

template <class R>
bool same_record(const R& a, const R& b);

template <class T>
bool same_member(const T& a, const T& b) {
  if constexpr (kIsVariant<T>) {
    if (a.index() != b.index()) return false;
    return std::visit(
        [&]<class Alternative>(const Alternative& x) {
          return same_record(x, std::get<Alternative>(b));
        },
        a);
  } else {
    return a == b;
  }
}

// Whether `a` and `b` hold the same value in every member.
template <class R>
bool same_record(const R& a, const R& b) {
  return std::apply(
      [&](const auto&... field) {
        return (same_member(a.*(field.member), b.*(field.member)) && ...);
      },
      argparse::kDeclaration<R>.fields);
}

template <class R>
void append_record(std::string& out, const R& record);

inline void append_member(std::string& out, const std::string& text) { out += '"' + text + '"'; }
inline void append_member(std::string& out, const std::filesystem::path& path) {
  append_member(out, path.string());
}
inline void append_member(std::string& out, bool flag) { out += flag ? "true" : "false"; }
template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
void append_member(std::string& out, T number) {
  if constexpr (std::is_enum_v<T>) {
    out += std::to_string(static_cast<std::underlying_type_t<T>>(number));
  } else {
    out += std::to_string(number);
  }
}
template <class T>
void append_member(std::string& out, const std::optional<T>& value) {
  if (value) {
    append_member(out, *value);
  } else {
    out += "none";
  }
}
template <class T>
void append_member(std::string& out, const std::vector<T>& values) {
  out += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ", ";
    append_member(out, values[i]);
  }
  out += ']';
}
template <class... A>
void append_member(std::string& out, const std::variant<A...>& value) {
  std::visit([&](const auto& record) { append_record(out, record); }, value);
}

// `Name { id: value, ... }`, in declaration order: texts quoted (not
// escaped), enumerations as their numbers.
template <class R>
void append_record(std::string& out, const R& record) {
  const auto& declaration = argparse::kDeclaration<R>;
  out += declaration.name;
  out += " {";
  std::apply(
      [&](const auto&... field) {
        [[maybe_unused]] std::size_t k = 0;
        [[maybe_unused]] const auto one = [&](const auto& f) {
          out += k++ == 0 ? " " : ", ";
          out += f.id();
          out += ": ";
          append_member(out, record.*(f.member));
        };
        (one(field), ...);
      },
      declaration.fields);
  out += " }";
}

template <class R>
std::string describe_record(const R& record) {
  std::string out;
  append_record(out, record);
  return out;
}

}  // namespace vesk::bench

#endif  // VESK_BENCH_NOTES_RECORDS_H_
