/*
 * Turns vectors.txt and expected.txt into ConformanceCase records, pairing the two files line by
 * line. load_conformance reads both files whole, has parse_vector_line decode each vector, and
 * splits the matching outcome line at its first tab. A vector is either a row of hex words or a
 * JSON array of strings; the array goes through JsonReader, whose methods share one cursor that
 * only moves forward. A line that cannot be decoded throws, so the caller never gets a partial
 * list.
 */
#include "conformance_vectors.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace vesk::testing {

namespace {

// The lead byte carries the top bits and each following byte six more: U+00E9 gives 0xC0 | 3 and
// 0x80 | 0x29, the bytes C3 A9.
void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::runtime_error("bad hex digit");
}

class JsonReader {
 public:
  // Keeps only a view, so the text must outlive the reader.
  explicit JsonReader(std::string_view text) : text_(text) {}

  std::vector<std::string> string_array() {
    std::vector<std::string> out;
    expect('[');
    skip_space();
    // The empty array is taken here because the loop below requires a string first; for the same
    // reason a comma right before the closing bracket is refused.
    if (peek() == ']') {
      ++pos_;
      return out;
    }
    for (;;) {
      skip_space();
      out.push_back(string());
      skip_space();
      if (peek() == ',') {
        ++pos_;
        continue;
      }
      expect(']');
      return out;
    }
  }

 private:
  char peek() const {
    if (pos_ >= text_.size()) throw std::runtime_error("unexpected end of vector");
    return text_[pos_];
  }
  void expect(char c) {
    skip_space();
    if (peek() != c) throw std::runtime_error(std::string("expected '") + c + "'");
    ++pos_;
  }
  void skip_space() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  std::uint32_t hex4() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
      v = v * 16 + static_cast<std::uint32_t>(hex_digit(text_.at(pos_++)));
    return v;
  }
  std::string string() {
    expect('"');
    std::string out;
    for (;;) {
      const char c = peek();
      ++pos_;
      if (c == '"') return out;
      // Raw UTF-8 bytes pass through unchanged; only a quote or a backslash is special.
      if (c != '\\') {
        out += c;
        continue;
      }
      const char e = peek();
      ++pos_;
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t cp = hex4();
          if (cp >= 0xD800 && cp <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
            pos_ += 2;
            const std::uint32_t low = hex4();
            // For D83D followed by DE00 this adds 0x10000, 0xF400 and 0x200, which is U+1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          append_utf8(out, cp);
          break;
        }
        default:
          throw std::runtime_error("bad escape");
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Each word spells one argument's bytes, so an argument need not be valid UTF-8: HEX 7665736b - ff
// gives vesk, an empty argument and the single byte FF.
std::vector<std::string> parse_hex_line(std::string_view line) {
  std::vector<std::string> out;
  std::size_t pos = 3;  // after "HEX"
  while (pos < line.size()) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    if (pos >= line.size()) break;
    // The last word may have no space after it; find then gives npos, and the minimum makes that
    // the end of the line.
    const std::size_t end = std::min(line.find(' ', pos), line.size());
    const std::string_view word = line.substr(pos, end - pos);
    pos = end;
    std::string bytes;
    if (word != "-") {
      if (word.size() % 2 != 0) throw std::runtime_error("odd hex word");
      for (std::size_t i = 0; i < word.size(); i += 2) {
        bytes += static_cast<char>(hex_digit(word[i]) * 16 + hex_digit(word[i + 1]));
      }
    }
    out.push_back(std::move(bytes));
  }
  return out;
}

std::vector<std::string> read_lines(const std::string& path) {
  // Binary mode turns off line-end translation, so the bytes arrive as they are stored.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> parse_vector_line(std::string_view line) {
  if (line.starts_with("HEX")) return parse_hex_line(line);
  return JsonReader(line).string_array();
}

std::vector<ConformanceCase> load_conformance(const std::string& dir) {
  const auto vectors = read_lines(dir + "/vectors.txt");
  const auto expected = read_lines(dir + "/expected.txt");
  // Cases are paired by index, so a missing line would give later vectors the wrong outcome.
  if (vectors.size() != expected.size()) {
    throw std::runtime_error("vectors.txt and expected.txt differ in length");
  }
  std::vector<ConformanceCase> cases;
  cases.reserve(vectors.size());
  for (std::size_t i = 0; i < vectors.size(); ++i) {
    ConformanceCase c;
    c.line = i + 1;
    c.vector_text = vectors[i];
    c.args = parse_vector_line(vectors[i]);
    const std::string& e = expected[i];
    const std::size_t tab = e.find('\t');
    // With no tab, substr takes the whole line as the outcome.
    c.outcome = e.substr(0, tab);
    if (tab != std::string::npos) {
      c.rendering = e.substr(tab + 1);
      // The flag tells an empty rendering after a tab from no rendering at all.
      c.has_rendering = true;
    }
    cases.push_back(std::move(c));
  }
  return cases;
}

}  // namespace vesk::testing
