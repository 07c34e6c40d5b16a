/*
 * Reads a C++ source as text and takes, for each CLI_CASE in it, the case name and the string
 * literals of its one parse_args({...}) call. load_case_vectors first splits the file into pairs
 * of name and body, then hands each body to read_list at the position just after the call. A body
 * without exactly one call, or with a list that cannot be read, ends the whole load with
 * std::runtime_error.
 */
#include "case_vectors.h"

#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace vesk::testing {

namespace {

constexpr std::string_view kCaseStart = "CLI_CASE(";
constexpr std::string_view kCall = "parse_args(";

[[noreturn]] void fail(const std::string& name, std::string_view what) {
  throw std::runtime_error("case " + name + ": " + std::string(what));
}

// The string literals of the braced list that starts at `pos` of `body`.
std::vector<std::string> read_list(const std::string& name, std::string_view body,
                                   std::size_t pos) {
  const auto skip_space = [&] {
    while (pos < body.size() && (body[pos] == ' ' || body[pos] == '\n' || body[pos] == '\t')) {
      ++pos;
    }
  };
  const auto at = [&](char c) { return pos < body.size() && body[pos] == c; };
  skip_space();
  if (!at('{')) fail(name, "expected '{' after parse_args(");
  ++pos;
  std::vector<std::string> words;
  for (;;) {
    skip_space();
    if (!at('"')) fail(name, "expected a string literal");
    const std::size_t end = body.find('"', pos + 1);
    if (end == std::string_view::npos) fail(name, "unterminated string literal");
    const std::string_view word = body.substr(pos + 1, end - pos - 1);
    if (word.find('\\') != std::string_view::npos) fail(name, "escapes are not read");
    words.emplace_back(word);
    pos = end + 1;
    skip_space();
    // The brace is accepted only after a word, so an empty list and a trailing comma both fail at
    // the check for a literal.
    if (at('}')) return words;
    if (!at(',')) fail(name, "expected ',' or '}'");
    ++pos;
  }
}

}  // namespace

std::vector<CaseVector> load_case_vectors(const std::string& source_path) {
  std::ifstream in(source_path);
  if (!in) throw std::runtime_error("cannot read " + source_path);
  // Split the source into case bodies: each runs from its CLI_CASE line to
  // the closing brace at the start of a line.
  std::vector<std::pair<std::string, std::string>> bodies;
  bool in_body = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(kCaseStart)) {
      const std::size_t close = line.find(')');
      if (close == std::string::npos) throw std::runtime_error("unreadable case line: " + line);
      bodies.emplace_back(line.substr(kCaseStart.size(), close - kCaseStart.size()), "");
      in_body = true;
    } else if (line == "}") {
      in_body = false;
    } else if (in_body) {
      // getline drops the newline; putting it back lets read_list skip it as space in a list that
      // spans lines.
      bodies.back().second += line;
      bodies.back().second += '\n';
    }
  }
  std::vector<CaseVector> cases;
  for (const auto& [name, body] : bodies) {
    const std::size_t call = body.find(kCall);
    if (call == std::string::npos) fail(name, "no parse_args call");
    if (body.find(kCall, call + 1) != std::string::npos)
      fail(name, "more than one parse_args call");
    cases.push_back({name, read_list(name, body, call + kCall.size())});
  }
  return cases;
}

}  // namespace vesk::testing
