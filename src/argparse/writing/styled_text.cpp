#include "argparse/writing/styled_text.h"

#include <algorithm>

#include "argparse/writing/text_width.h"

namespace vesk::argparse {

namespace {

std::string_view ansi_style(Role role) {
  switch (role) {
    case Role::kHeading:
      return "\x1b[1m\x1b[4m";
    case Role::kLiteral:
      return "\x1b[1m";
    case Role::kInvalid:
      return "\x1b[33m";
    case Role::kValid:
      return "\x1b[32m";
    case Role::kErrorLabel:
      return "\x1b[1m\x1b[31m";
    case Role::kTipLabel:
      return "\x1b[1m\x1b[32m";
    case Role::kPlain:
    case Role::kPlaceholder:
      break;
  }
  return {};
}

constexpr std::string_view kReset = "\x1b[0m";

// A piece of one word, in one role; `starts_word` after a breaking space.
struct Piece {
  std::string_view text;
  Role role;
  bool starts_word;
};

std::vector<Piece> pieces_of(std::span<const Fragment> fragments) {
  std::vector<Piece> pieces;
  bool boundary = true;
  for (const Fragment& fragment : fragments) {
    const std::string_view text = fragment.text;
    if (fragment.whole) {
      if (!text.empty()) pieces.push_back({text, fragment.role, boundary});
      boundary = false;
      continue;
    }
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == ' ') {
        // The first space of a run may break the line; the rest are kept
        // with the next word.
        std::size_t end = i + 1;
        while (end < text.size() && text[end] == ' ') ++end;
        boundary = true;
        if (end - i > 1) {
          pieces.push_back({text.substr(i + 1, end - i - 1), fragment.role, true});
          boundary = false;
        }
        i = end;
        continue;
      }
      const std::size_t end = std::min(text.find(' ', i), text.size());
      pieces.push_back({text.substr(i, end - i), fragment.role, boundary});
      boundary = false;
      i = end;
    }
  }
  return pieces;
}

}  // namespace

void StyledText::append(std::string_view text, Role role) {
  if (role != Role::kPlain && !text.empty()) {
    runs_.push_back({text_.size(), text_.size() + text.size(), role});
  }
  text_ += text;
}

void StyledText::append(const StyledText& other) {
  const std::size_t offset = text_.size();
  text_ += other.text_;
  for (const Run& run : other.runs_)
    runs_.push_back({run.begin + offset, run.end + offset, run.role});
}

std::string joined_text(std::span<const Fragment> fragments) {
  std::string out;
  for (const Fragment& fragment : fragments) out += fragment.text;
  return out;
}

void flow(StyledText& out, std::span<const Fragment> fragments, std::size_t at, std::size_t indent,
          std::size_t width) {
  const std::vector<Piece> pieces = pieces_of(fragments);
  width = std::max(width, indent + 20);
  std::size_t column = at;
  bool line_start = true;
  std::size_t k = 0;
  while (k < pieces.size()) {
    std::size_t end = k + 1;
    std::size_t w = display_width(pieces[k].text);
    for (; end < pieces.size() && !pieces[end].starts_word; ++end) {
      w += display_width(pieces[end].text);
    }
    if (!line_start && column + 1 + w > width) {
      out.append("\n");
      out.spaces(indent);
      column = indent;
      line_start = true;
    }
    if (!line_start) {
      out.append(" ");
      ++column;
    }
    for (; k < end; ++k) out.append(pieces[k].text, pieces[k].role);
    column += w;
    line_start = false;
  }
}

std::string to_ansi(const StyledText& text) {
  const std::string& plain = text.text();
  std::string out;
  out.reserve(plain.size() + text.runs().size() * 12);
  std::size_t done = 0;
  for (const StyledText::Run& run : text.runs()) {
    out.append(plain, done, run.begin - done);
    const std::string_view style = ansi_style(run.role);
    if (!style.empty()) out += style;
    out.append(plain, run.begin, run.end - run.begin);
    if (!style.empty()) out += kReset;
    done = run.end;
  }
  out.append(plain, done);
  return out;
}

}  // namespace vesk::argparse
