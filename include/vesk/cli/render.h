// The one-line diagnostic rendering of the records. Stable.
//
// A variant without fields renders as its name (`Whoami`); one with fields as
// `Name { field: value, ... }` with every field in declaration order. Texts
// and paths are double-quoted with `"`, `\`, NUL, tab, line feed and carriage
// return escaped as `\"`, `\\`, `\0`, `\t`, `\n`, `\r`, and every character
// with the Grapheme_Extend property or of the general categories Cc, Cf, Cs,
// Co, Cn, Zl, Zp or Zs (the space U+0020 excepted) as `\u{hex}`. A path byte
// that is not part of valid UTF-8 is written as `\xHH`; a Windows path is
// rendered from its WTF-8 form, so an unpaired surrogate in it is written as
// `\u{d800}` and the like (it is Cs). Optional values are
// `None` or `Some(value)`, lists `[a, b]`, flags `true`/`false`, integers
// plain decimal. The output never contains a line break.

#ifndef VESK_CLI_RENDER_H_
#define VESK_CLI_RENDER_H_

#include "vesk/argparse/detail/cxx20.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/cli/records.h"

namespace vesk::cli {

// Appends the rendering to `out`.
void render(std::string& out, const Commands& command);
void render(std::string& out, const LiveCommands& command);

void render_value(std::string& out, std::string_view text);
void render_value(std::string& out, const std::string& text);
void render_value(std::string& out, const char* text);
void render_value(std::string& out, bool flag);
void render_value(std::string& out, std::uint64_t number);
void render_value(std::string& out, std::uint32_t number);
void render_value(std::string& out, const std::filesystem::path& path);
void render_value(std::string& out, const std::vector<std::string>& list);
void render_value(std::string& out, const LiveCommands& command);
template <class T>
void render_value(std::string& out, const std::optional<T>& value) {
  if (!value) {
    out += "None";
    return;
  }
  out += "Some(";
  render_value(out, *value);
  out += ')';
}

// The rendering as a string.
template <class T>
std::string to_debug_string(const T& value) {
  std::string out;
  render_value(out, value);
  return out;
}
std::string to_debug_string(const Commands& command);

// Writes the rendering to `os`; a failed write shows in the stream's state.
// Declared where argument-dependent lookup finds it: `Commands` is a
// std::variant of the records in `commands`, so `os << command` works from
// any namespace.
namespace commands {
std::ostream& operator<<(std::ostream& os, const Commands& command);
}  // namespace commands
using commands::operator<<;

}  // namespace vesk::cli

#endif  // VESK_CLI_RENDER_H_
