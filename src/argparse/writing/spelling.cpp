#include "argparse/writing/spelling.h"

#include <array>
#include <cstdio>

#include "argparse/writing/text_width.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {

namespace {

// A C0 control or DEL (one byte), or a C1 control (U+0080 to U+009F, two
// bytes from 0xC2 0x80) at the start of the valid UTF-8 text `s`.
std::size_t control_length(std::string_view s) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x20 || b0 == 0x7F) return 1;
  if (b0 == 0xC2 && s.size() > 1 && static_cast<unsigned char>(s[1]) < 0xA0) return 2;
  return 0;
}

}  // namespace

void append_escaped(std::string& out, std::string_view text, Quoting quoting) {
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (quoting == Quoting::kDouble && (c == '"' || c == '\\')) {
      out += '\\';
      out += c;
      ++i;
      continue;
    }
    const std::size_t n = control_length(text.substr(i));
    if (n == 0) {
      out += c;
      ++i;
      continue;
    }
    const unsigned code = n == 1 ? static_cast<unsigned char>(c)
                                 : static_cast<unsigned char>(text[i + 1]);  // U+0080 to U+009F
    i += n;
    switch (code) {
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default: {
        std::array<char, 12> buf{};
        std::snprintf(buf.data(), buf.size(), "\\u{%x}", code);
        out += buf.data();
      }
    }
  }
}

std::string command_path(std::span<const Command* const> path) {
  std::string out;
  for (const Command* c : path) {
    if (!out.empty()) out += ' ';
    out += c->name();
  }
  return out;
}

std::string short_spelling(const Arg& arg) {
  if (arg.short_name() == '\0') return {};
  return {'-', arg.short_name()};
}

std::string long_spelling(const Arg& arg) {
  if (arg.long_name().empty()) return {};
  std::string out = "--";
  arg.long_name().append_to(out);
  return out;
}

std::vector<std::string> option_spellings(const Arg& arg) {
  std::vector<std::string> out;
  if (arg.short_name() != '\0') out.push_back(short_spelling(arg));
  if (!arg.long_name().empty()) out.push_back(long_spelling(arg));
  return out;
}

std::string value_label(const Arg& arg) {
  if (arg.is_flag()) return {};
  const bool required = arg.is_option() || arg.is_required();
  std::string label = required ? "<" : "[";
  arg.value_name().append_to(label);
  label += required ? ">" : "]";
  if (arg.is_list() && arg.is_positional()) label += "...";
  return label;
}

std::string describe_arg(const Arg& arg) {
  if (arg.is_positional()) return value_label(arg);
  std::string out = arg.long_name().empty() ? short_spelling(arg) : long_spelling(arg);
  if (arg.is_option()) {
    // An option given bare takes its value only after `=`.
    out += arg.bare_value() ? "[=" : " ";
    out += value_label(arg);
    if (arg.bare_value()) out += ']';
  }
  return out;
}

std::string shown_word(std::string_view word) {
  // Most words are short, printable and valid: shown as they are.
  bool plain = word.size() <= kLongestShownWord;
  for (std::size_t i = 0; plain && i < word.size(); ++i) {
    const auto b = static_cast<unsigned char>(word[i]);
    plain = b >= 0x20 && b < 0x7F;
  }
  if (plain) return std::string(word);

  const std::string text = to_utf8_lossy(word);
  const std::string_view all = text;
  const std::size_t width = display_width(all);
  std::string out;
  if (width <= kLongestShownWord) {
    append_escaped(out, all);
    return out;
  }
  // The start says most of what the word was; its end shows, for instance,
  // a value joined with `=`. Both are cut between cells, at most this many
  // columns wide.
  constexpr std::size_t kTail = 16;
  constexpr std::size_t kHead = kLongestShownWord - kTail - 1;
  std::size_t head_end = 0;
  std::size_t tail_begin = 0;
  std::size_t before = 0;  // the columns before the cell at i
  for (std::size_t i = 0; i < all.size();) {
    const Cell cell = first_cell(all.substr(i));
    if (before + cell.width <= kHead) head_end = i + cell.length;
    if (width - before <= kTail) {
      tail_begin = i;
      break;
    }
    before += cell.width;
    i += cell.length;
  }
  append_escaped(out, all.substr(0, head_end));
  out += "\xE2\x80\xA6";  // …
  append_escaped(out, all.substr(tail_begin));
  return out;
}

std::string quoted_word(std::string_view word) {
  std::string out = "'";
  out += shown_word(word);
  out += '\'';
  return out;
}

}  // namespace vesk::argparse
