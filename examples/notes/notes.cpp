// notes: a small note keeper's command line, on the vesk engine. It parses
// its arguments into the records of notes_grammar.h and prints what it
// parsed: the command's name, then one line `id=value` for each argument,
// the root's first, each command's in declaration order (a count as its
// count, a flag as true or false, a list as [a, b], an absent value as
// none). Refusals, help and the version are shown as vesk/frontend/report.h
// says, and its shell completions are answered as vesk/frontend/completion.h
// says. It keeps no notes: it only shows what a command line would ask for.

#include <vesk/argparse/binding.h>
#include <vesk/frontend/completion.h>
#include <vesk/frontend/report.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "notes_grammar.h"

namespace {

using vesk::argparse::kCommandOf;
using vesk::argparse::kDeclaration;

std::string shown(const std::string& text) { return text; }
std::string shown(const std::filesystem::path& path) { return path.string(); }
std::string shown(bool flag) { return flag ? "true" : "false"; }
template <class T>
requires std::is_integral_v<T> std::string shown(T number) { return std::to_string(number); }
std::string shown(notes::Color color) {
  return std::string(notes::kColors.values()[static_cast<std::size_t>(color)].name);
}
std::string shown(notes::SortKey key) {
  return std::string(notes::kSortKeys.values()[static_cast<std::size_t>(key)].name);
}
template <class T>
std::string shown(const std::optional<T>& value) {
  return value ? shown(*value) : "none";
}
template <class T>
std::string shown(const std::vector<T>& values) {
  std::string out = "[";
  for (const T& value : values) {
    if (out.size() > 1) out += ", ";
    out += shown(value);
  }
  return out + "]";
}

// One line `id=value` for each argument of record R, in declaration order.
template <class R>
void append_arguments(std::string& out, const R& record) {
  std::apply(
      [&](const auto&... field) {
        [[maybe_unused]] const auto line = [&](const auto& f) {
          // The subcommand's member is shown by the command's name.
          if constexpr (requires { f.arg(); }) {
            out += f.id();
            out += '=';
            out += shown(record.*(f.member));
            out += '\n';
          }
        };
        (line(field), ...);
      },
      kDeclaration<R>.fields);
}

std::string described(const notes::Notes& parsed) {
  std::string out;
  std::visit(
      [&]<class R>(const R& command) {
        out += kCommandOf<R>.name();
        out += '\n';
        append_arguments(out, parsed);
        append_arguments(out, command);
      },
      parsed.command);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  vesk::frontend::prepare_process();
  const vesk::frontend::CommandLine args(argc, argv);
  const vesk::argparse::Command& root = kCommandOf<notes::Notes>;
  if (const auto status = vesk::frontend::answer_completion_request(root, args.view())) {
    return *status;
  }
  const auto parsed = vesk::argparse::parse<notes::Notes>(args.view());
  if (!parsed) return vesk::frontend::report(parsed.error());
  return vesk::frontend::write_output(root.name(), described(*parsed));
}
