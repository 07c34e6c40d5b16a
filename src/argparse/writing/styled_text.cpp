#include "argparse/writing/styled_text.h"

#include <algorithm>

#include "argparse/writing/text_width.h"
#include "vesk/argparse/output.h"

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
// A whole fragment is one piece, spaces and all.
struct Piece {
  std::string_view text;
  Role role;
  bool starts_word;
  bool whole;
};

// Appends the pieces of `text` to `pieces`: one when `whole`, else its words
// split at spaces. `boundary` says whether a breaking space came last.
void add_pieces(std::vector<Piece>& pieces, std::string_view text, Role role, bool whole,
                bool& boundary) {
  if (whole) {
    if (!text.empty()) pieces.push_back({text, role, boundary, true});
    boundary = false;
    return;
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
        pieces.push_back({text.substr(i + 1, end - i - 1), role, true, false});
        boundary = false;
      }
      i = end;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', i), text.size());
    pieces.push_back({text.substr(i, end - i), role, boundary, false});
    boundary = false;
    i = end;
  }
}

// Words laid out line by line into a StyledText.
class Lines {
 public:
  Lines(StyledText& out, std::size_t at, std::size_t indent, std::size_t width)
      : out_(out), column_(at), indent_(indent), width_(width) {}

  [[nodiscard]] std::size_t column() const { return column_; }

  // Each word of `pieces` in turn, a word being the pieces from one that
  // starts a word to the next.
  void words(std::span<const Piece> pieces) {
    std::size_t k = 0;
    while (k < pieces.size()) {
      std::size_t end = k + 1;
      while (end < pieces.size() && !pieces[end].starts_word) ++end;
      word(pieces.subspan(k, end - k));
      k = end;
    }
  }

 private:
  void word(std::span<const Piece> pieces) {
    std::size_t width = 0;
    for (const Piece& piece : pieces) width += display_width(piece.text);
    if (!line_start_ && column_ + 1 + width > width_) new_line();
    if (column_ + (line_start_ ? 0 : 1) + width <= width_) {
      if (!line_start_) {
        out_.append(" ");
        ++column_;
      }
      for (const Piece& piece : pieces) out_.append(piece.text, piece.role);
      column_ += width;
      line_start_ = false;
      return;
    }
    // Wider than a line: its whole fragments break at their spaces, and
    // what is still too wide between characters.
    const auto spaced = [](const Piece& piece) {
      return piece.whole && piece.text.find(' ') != std::string_view::npos;
    };
    if (std::any_of(pieces.begin(), pieces.end(), spaced)) {
      std::vector<Piece> parts;
      bool boundary = true;
      for (const Piece& piece : pieces) {
        if (piece.whole) {
          add_pieces(parts, piece.text, piece.role, /*whole=*/false, boundary);
        } else {
          parts.push_back({piece.text, piece.role, boundary, false});
          boundary = false;
        }
      }
      words(parts);
      return;
    }
    cut(pieces);
  }

  // Lays out a word that starts a line, filling each line to the width and
  // going on at the indent. A line takes at least one cell.
  void cut(std::span<const Piece> pieces) {
    for (const Piece& piece : pieces) {
      std::size_t begin = 0;
      std::size_t i = 0;
      while (i < piece.text.size()) {
        const Cell cell = first_cell(piece.text.substr(i));
        if (!line_start_ && column_ + cell.width > width_) {
          out_.append(piece.text.substr(begin, i - begin), piece.role);
          new_line();
          begin = i;
        }
        i += cell.length;
        column_ += cell.width;
        line_start_ = false;
      }
      out_.append(piece.text.substr(begin), piece.role);
    }
  }

  void new_line() {
    out_.append("\n");
    out_.spaces(indent_);
    column_ = indent_;
    line_start_ = true;
  }

  StyledText& out_;
  std::size_t column_;
  std::size_t indent_;
  std::size_t width_;
  bool line_start_ = true;
};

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

std::size_t flow(StyledText& out, std::span<const Fragment> fragments, std::size_t at,
                 std::size_t indent, std::size_t width) {
  std::vector<Piece> pieces;
  bool boundary = true;
  for (const Fragment& fragment : fragments) {
    add_pieces(pieces, fragment.text, fragment.role, fragment.whole, boundary);
  }
  Lines lines(out, at, indent, std::max(width, kMinWidth));
  lines.words(pieces);
  return lines.column();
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
