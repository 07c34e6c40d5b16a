// The benchmark's copy of the case vectors (bench/case_vectors.h) must be
// the vectors that the cases in tests/cli_parse.cpp parse, word for word and
// in the order of the case table.

#include "case_vectors.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each case's name with the words of its `parse_args({...})` literal.
std::map<std::string, std::vector<std::string>> vectors_in_source(const std::string& text) {
  std::map<std::string, std::vector<std::string>> cases;
  const std::string marker = "\nCLI_CASE(";
  for (std::size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + 1)) {
    const std::size_t name_begin = at + marker.size();
    const std::string name = text.substr(name_begin, text.find(')', name_begin) - name_begin);
    const std::size_t open = text.find("parse_args({", name_begin);
    const std::size_t close = text.find("})", open);
    if (open == std::string::npos || close == std::string::npos) break;
    std::vector<std::string>& words = cases[name];
    for (std::size_t q = text.find('"', open); q < close; q = text.find('"', q + 1)) {
      const std::size_t end = text.find('"', q + 1);
      words.push_back(text.substr(q + 1, end - q - 1));
      q = end;
    }
  }
  return cases;
}

TEST(CaseVectors, MatchTheCasesOfCliParse) {
  std::ifstream in(VESK_CLI_PARSE_SOURCE);
  ASSERT_TRUE(in) << "cannot read " << VESK_CLI_PARSE_SOURCE;
  std::stringstream text;
  text << in.rdbuf();
  const auto source = vectors_in_source(text.str());
  ASSERT_EQ(source.size(), 43u);

  std::string_view previous;
  for (const vesk::bench::CaseVector& c : vesk::bench::kCaseVectors) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_LT(previous, c.name) << "not in the order of the case table";
    previous = c.name;
    const auto it = source.find(std::string(c.name));
    ASSERT_NE(it, source.end()) << "no such case in cli_parse.cpp";
    const std::vector<std::string> words(c.argv().begin(), c.argv().end());
    EXPECT_EQ(words, it->second);
  }
  EXPECT_EQ(std::size(vesk::bench::kCaseVectors), source.size());
}

}  // namespace
