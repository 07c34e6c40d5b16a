#include "vesk/cli/render.h"

#include <utf8proc.h>

#include <array>
#include <charconv>
#include <tuple>
#include <variant>

#include "cli/record_schema.h"

namespace vesk::cli {

namespace {

void append_hex(std::string& out, std::uint32_t value) {
  std::array<char, 8> digits{};
  const auto result = std::to_chars(digits.begin(), digits.end(), value, 16);
  out.append(digits.data(), result.ptr);
}

// Whether a character is written as \u{hex}.
bool needs_unicode_escape(utf8proc_int32_t cp) {
  const utf8proc_property_t* property = utf8proc_get_property(cp);
  // utf8proc gives the grapheme cluster break class; its Extend class is
  // Grapheme_Extend plus the emoji skin-tone modifiers U+1F3FB..U+1F3FF,
  // which are Sk and not Grapheme_Extend.
  if (property->boundclass == UTF8PROC_BOUNDCLASS_EXTEND && !(cp >= 0x1F3FB && cp <= 0x1F3FF)) {
    return true;
  }
  switch (property->category) {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return true;
    case UTF8PROC_CATEGORY_ZS:
      return cp != 0x20;
    default:
      return false;
  }
}

// Appends `bytes` quoted and escaped. Bytes that are not valid UTF-8 (only
// paths can hold them) are written as \xHH.
void render_quoted(std::string& out, std::string_view bytes) {
  out += '"';
  const auto* data = reinterpret_cast<const utf8proc_uint8_t*>(bytes.data());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      // ASCII: the fixed escapes, then controls (Cc) by number.
      switch (byte) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\0':
          out += "\\0";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        default:
          if (byte < 0x20 || byte == 0x7F) {
            out += "\\u{";
            append_hex(out, byte);
            out += '}';
          } else {
            out += static_cast<char>(byte);
          }
      }
      ++i;
      continue;
    }
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t len =
        utf8proc_iterate(data + i, static_cast<utf8proc_ssize_t>(bytes.size() - i), &cp);
    if (len <= 0) {
      out += "\\x";
      if (byte < 0x10) out += '0';
      append_hex(out, byte);
      ++i;
      continue;
    }
    if (needs_unicode_escape(cp)) {
      out += "\\u{";
      append_hex(out, static_cast<std::uint32_t>(cp));
      out += '}';
    } else {
      out.append(bytes.substr(i, static_cast<std::size_t>(len)));
    }
    i += static_cast<std::size_t>(len);
  }
  out += '"';
}

template <class R>
void render_record(std::string& out, const R& record) {
  constexpr auto kSchema = schema::schema(schema::Of<R>{});
  out += kSchema.variant;
  if constexpr (std::tuple_size_v < decltype(kSchema.fields) >> 0) {
    out += " { ";
    bool first = true;
    std::apply(
        [&](const auto&... field) {
          ((out += first ? "" : ", ", first = false, out += field.name, out += ": ",
            render_value(out, record.*(field.member))),
           ...);
        },
        kSchema.fields);
    out += " }";
  }
}

}  // namespace

void render(std::string& out, const Commands& command) {
  std::visit([&](const auto& record) { render_record(out, record); }, command);
}

void render(std::string& out, const LiveCommands& command) {
  std::visit([&](const auto& record) { render_record(out, record); }, command);
}

void render_value(std::string& out, std::string_view text) { render_quoted(out, text); }
void render_value(std::string& out, const std::string& text) { render_quoted(out, text); }
void render_value(std::string& out, const char* text) { render_quoted(out, text); }
void render_value(std::string& out, bool flag) { out += flag ? "true" : "false"; }
void render_value(std::string& out, std::uint64_t number) {
  std::array<char, 24> digits{};
  const auto result = std::to_chars(digits.begin(), digits.end(), number);
  out.append(digits.data(), result.ptr);
}
void render_value(std::string& out, std::uint32_t number) {
  render_value(out, static_cast<std::uint64_t>(number));
}
void render_value(std::string& out, const std::filesystem::path& path) {
  render_quoted(out, path.native());
}
void render_value(std::string& out, const std::vector<std::string>& list) {
  out += '[';
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ", ";
    render_quoted(out, list[i]);
  }
  out += ']';
}
void render_value(std::string& out, const LiveCommands& command) { render(out, command); }

std::string to_debug_string(const Commands& command) {
  std::string out;
  render(out, command);
  return out;
}

std::ostream& operator<<(std::ostream& os, const Commands& command) {
  std::string out;
  render(out, command);
  return os.write(out.data(), static_cast<std::streamsize>(out.size()));
}

}  // namespace vesk::cli
