// The rows of cases.txt, read: what `vesk` offers at the cursor after some
// words. The completion engine's test checks every row; the fuzzer starts
// from them. cases.txt itself says what a row holds.

#ifndef VESK_TESTS_COMPLETION_CASES_TABLE_H_
#define VESK_TESTS_COMPLETION_CASES_TABLE_H_

#include <istream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::testing {

struct CompletionRow {
  std::string line;                  // as written in the file
  std::vector<std::string> before;   // the words before the cursor, the program first
  std::string cursor;                // the part of the word at the cursor typed so far
  std::string directive;             // `none`, `files`, or `files PREFIX`
  std::vector<std::string> offered;  // `=` and words, or `+`/`-` and words
  std::string shells;                // `all`, shell names, or empty
  bool well_formed = false;          // four fields, the cursor in [brackets]
};

namespace cases_detail {

inline std::vector<std::string> fields_of(std::string_view row) {
  std::vector<std::string> out;
  for (std::size_t at = 0;;) {
    const std::size_t next = row.find('|', at);
    std::string_view field = row.substr(at, next - at);
    while (field.starts_with(' ')) field.remove_prefix(1);
    while (field.ends_with(' ')) field.remove_suffix(1);
    out.emplace_back(field);
    if (next == std::string_view::npos) return out;
    at = next + 1;
  }
}

inline std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> out;
  std::istringstream in{std::string(text)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace cases_detail

// Every row of `in`, blank lines and `#` comments left out. A malformed row
// is returned with well_formed false, for the caller to report.
inline std::vector<CompletionRow> read_completion_rows(std::istream& in) {
  std::vector<CompletionRow> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    CompletionRow row;
    row.line = line;
    const std::vector<std::string> fields = cases_detail::fields_of(line);
    const std::size_t open = fields[0].rfind('[');
    if (fields.size() == 4 && open != std::string::npos && fields[0].ends_with(']')) {
      row.before = cases_detail::words_of(fields[0].substr(0, open));
      row.cursor = fields[0].substr(open + 1, fields[0].size() - open - 2);
      row.directive = fields[1];
      row.offered = cases_detail::words_of(fields[2]);
      row.shells = fields[3];
      row.well_formed = true;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace vesk::testing

#endif  // VESK_TESTS_COMPLETION_CASES_TABLE_H_
