/*
 * Writes styled text and wraps it at words. flow() has pieces_of() cut the spans into pieces, then
 * sets them on lines; pieces that touch stay one word, whatever their styles. Widths come from
 * columns(), which sees the text without its style sequences.
 */
#include "argparse/writer.h"

#include <algorithm>
#include <vector>

namespace vesk::argparse::text {

namespace {

// A piece of one word, in one style; `starts_word` after a breaking space.
struct Piece {
  std::string_view text;
  std::string_view style;
  bool starts_word;
};

std::vector<Piece> pieces_of(std::span<const Span> spans) {
  std::vector<Piece> pieces;
  bool boundary = true;
  for (const Span& span : spans) {
    const std::string_view text = span.text;
    if (span.whole) {
      if (!text.empty()) pieces.push_back({text, span.style, boundary});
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
        // In 'a', two spaces, 'b', the first space is the break and the second becomes a piece
        // that 'b' is joined to, so both survive on one line.
        if (end - i > 1) {
          pieces.push_back({text.substr(i + 1, end - i - 1), span.style, true});
          boundary = false;
        }
        i = end;
        continue;
      }
      const std::size_t end = std::min(text.find(' ', i), text.size());
      pieces.push_back({text.substr(i, end - i), span.style, boundary});
      boundary = false;
      i = end;
    }
  }
  return pieces;
}

}  // namespace

std::size_t columns(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so only the first byte of a code point
    // counts.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

void Writer::styled(std::string_view text, std::string_view style) {
  if (options_.styled && !style.empty() && !text.empty()) {
    out_ += style;
    out_ += text;
    out_ += kReset;
  } else {
    out_ += text;
  }
}

void Writer::flow(std::span<const Span> spans, std::size_t at, std::size_t indent) {
  const std::vector<Piece> pieces = pieces_of(spans);
  // Leaves at least 20 columns after the indent, even if lines then run past a narrow width.
  const std::size_t width = std::max(options_.width, indent + 20);
  std::size_t column = at;
  bool line_start = true;
  std::size_t k = 0;
  while (k < pieces.size()) {
    std::size_t end = k + 1;
    std::size_t w = columns(pieces[k].text);
    for (; end < pieces.size() && !pieces[end].starts_word; ++end) w += columns(pieces[end].text);
    // The 1 is the space before the word. A word wider than the line is not split.
    if (!line_start && column + 1 + w > width) {
      out_ += '\n';
      spaces(indent);
      column = indent;
      line_start = true;
    }
    if (!line_start) {
      out_ += ' ';
      ++column;
    }
    for (; k < end; ++k) styled(pieces[k].text, pieces[k].style);
    column += w;
    line_start = false;
  }
}

}  // namespace vesk::argparse::text
