// The argument vectors of the named parse cases, read from their source.
//
// Each case in tests/cli_parse.cpp begins with a line `CLI_CASE(name) {` and
// parses one vector written as a braced list of string literals:
// `parse_args({"vesk", "setup", "testid"})`. `load_case_vectors` reads them
// back in source order, so other tests and the fuzzer's seeds use exactly the
// vectors that the cases use. It throws std::runtime_error when the file
// cannot be read or a case does not have that shape.

#ifndef VESK_TESTS_CASE_VECTORS_H_
#define VESK_TESTS_CASE_VECTORS_H_

#include <string>
#include <vector>

namespace vesk::testing {

struct CaseVector {
  std::string name;               // the case's name, as `parse_setup`
  std::vector<std::string> args;  // element 0 is "vesk"
};

std::vector<CaseVector> load_case_vectors(const std::string& source_path);

}  // namespace vesk::testing

#endif  // VESK_TESTS_CASE_VECTORS_H_
