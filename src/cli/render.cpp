/*
 * Writes parsed commands as readable text, appending to a string that the caller owns.
 * `to_debug_string` and the stream operator call `render`, which visits the variant and passes the
 * record to `render_record`; that walks the record's declared fields and calls the `render_value`
 * overload for each member's type. Text, paths and lists end in `render_quoted`. A `LiveCommands`
 * value goes back into `render`, so one command can print inside another.
 */
#include "vesk/cli/render.h"

#include <array>
#include <charconv>
#include <tuple>
#include <type_traits>
#include <variant>

#include "argparse/matching/wtf8.h"
#include "cli/grammar.h"
#include "cli/unicode_properties.h"
#include "vesk/argparse/detail/utf8_sequence.h"

namespace vesk::cli {

namespace {

// Lower case, without leading zeros: 0x1B gives `1b`. Eight digits hold any 32-bit value, so the
// conversion cannot run out of room.
void append_hex(std::string& out, std::uint32_t value) {
  std::array<char, 8> digits{};
  const auto result = std::to_chars(digits.begin(), digits.end(), value, 16);
  out.append(digits.data(), result.ptr);
}

// Whether a character is written as \u{hex}.
bool needs_unicode_escape(char32_t cp) {
  using unicode::GeneralCategory;
  // Tested first because a combining mark such as U+0301 falls in none of the categories below,
  // yet printed raw it would attach to the character or quote before it.
  if (unicode::is_grapheme_extend(cp)) return true;
  switch (unicode::general_category(cp)) {
    case GeneralCategory::kCc:
    case GeneralCategory::kCf:
    case GeneralCategory::kCs:
    case GeneralCategory::kCo:
    case GeneralCategory::kCn:
    case GeneralCategory::kZl:
    case GeneralCategory::kZp:
      return true;
    case GeneralCategory::kZs:
      return cp != U' ';
    default:
      return false;
  }
}

// Appends `bytes` quoted and escaped. Bytes that are not valid UTF-8 (only
// paths can hold them) are written as \xHH. A path's text form on Windows is
// WTF-8 (kEncoding kWtf8), where an unpaired surrogate has a three-byte form;
// it is Cs, so it renders as \u{hex}.
template <argparse::Encoding kEncoding = argparse::Encoding::kUtf8>
void render_quoted(std::string& out, std::string_view bytes) {
  out += '"';
  std::size_t i = 0;
  while (i < bytes.size()) {
    // `char` may be signed; without the cast a byte such as 0xC3 would be negative and pass the
    // ASCII test.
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
    const argparse::Decoded decoded = argparse::decode_sequence<kEncoding>(bytes.substr(i));
    if (decoded.length == 0) {
      // A byte of 0x80 or more: always two hex digits.
      out += "\\x";
      append_hex(out, byte);
      // Skips one byte only, so decoding resumes right after it: the bytes FF 41 give `\xffA`.
      ++i;
      continue;
    }
    if (needs_unicode_escape(decoded.cp)) {
      out += "\\u{";
      append_hex(out, static_cast<std::uint32_t>(decoded.cp));
      out += '}';
    } else {
      out.append(bytes.substr(i, decoded.length));
    }
    i += decoded.length;
  }
  out += '"';
}

// The `render_value` overloads must be declared ahead of this template: for `bool` or standard
// types, argument-dependent lookup would not find them in this namespace.
template <class R>
void render_record(std::string& out, const R& record) {
  constexpr const auto& kDeclaration = argparse::kDeclaration<R>;
  out += kDeclaration.name;
  // The `>>` closes the template argument list and then compares with 0. A record without fields
  // prints as its bare name, such as `GsdSetup`.
  if constexpr (std::tuple_size_v < decltype(kDeclaration.fields) >> 0) {
    out += " { ";
    bool first = true;
    // The comma fold runs left to right, so fields appear in declaration order and `first`
    // suppresses the separator once: `Doctor { fix: true }`.
    std::apply(
        [&](const auto&... field) {
          ((out += first ? "" : ", ", first = false, out += field.id(), out += ": ",
            render_value(out, record.*(field.member))),
           ...);
        },
        kDeclaration.fields);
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
// `std::string` converts both to a view and to a path, so the exact overload avoids an ambiguous
// call.
void render_value(std::string& out, const std::string& text) { render_quoted(out, text); }
// Without this overload a literal would convert to `bool` and print `true`. `text` must not be
// null.
void render_value(std::string& out, const char* text) { render_quoted(out, text); }
void render_value(std::string& out, bool flag) { out += flag ? "true" : "false"; }
// The largest value has 20 digits, which fits the buffer.
void render_value(std::string& out, std::uint64_t number) {
  std::array<char, 24> digits{};
  const auto result = std::to_chars(digits.begin(), digits.end(), number);
  out.append(digits.data(), result.ptr);
}
// Widening to 64 bits and converting to `bool` rank equally, so a 32-bit number needs its own
// overload.
void render_value(std::string& out, std::uint32_t number) {
  render_value(out, static_cast<std::uint64_t>(number));
}
void render_value(std::string& out, const std::filesystem::path& path) {
  // POSIX paths are bytes, rendered as they are; Windows paths are UTF-16,
  // rendered from their WTF-8 form.
  [&](const auto& native) {
    // Inside a generic lambda the branch not taken is never instantiated; in a plain function both
    // would have to compile for the platform's character type.
    if constexpr (std::is_same_v<typename std::decay_t<decltype(native)>::value_type, char>) {
      render_quoted(out, native);
    } else {
      render_quoted<argparse::Encoding::kWtf8>(out, argparse::path_to_bytes(path));
    }
  }(path.native());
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

std::ostream& commands::operator<<(std::ostream& os, const Commands& command) {
  std::string out;
  render(out, command);
  // `write` is unformatted, so a width or fill set on the stream does not alter the text.
  return os.write(out.data(), static_cast<std::streamsize>(out.size()));
}

}  // namespace vesk::cli
