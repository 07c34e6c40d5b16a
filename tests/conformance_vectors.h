// Reading the conformance vectors (conformance/README.md describes them).

#ifndef VESK_TESTS_CONFORMANCE_VECTORS_H_
#define VESK_TESTS_CONFORMANCE_VECTORS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::testing {

struct ConformanceCase {
  std::size_t line = 0;           // 1-based line in both files
  std::string vector_text;        // the line of vectors.txt as written
  std::vector<std::string> args;  // element 0 is "vesk"
  std::string outcome;            // accepted, help, version, refused or open
  std::string rendering;          // for accepted, when given
  bool has_rendering = false;
};

// All cases of `dir`/vectors.txt and `dir`/expected.txt. Throws
// std::runtime_error when a file is missing or a line does not read.
std::vector<ConformanceCase> load_conformance(const std::string& dir);

// The words of one vectors.txt line.
std::vector<std::string> parse_vector_line(std::string_view line);

}  // namespace vesk::testing

#endif  // VESK_TESTS_CONFORMANCE_VECTORS_H_
