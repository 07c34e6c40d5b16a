// Golden files: a text that a test produces, compared byte for byte with a
// reviewed copy kept beside the test.
//
// To regenerate every golden file after a deliberate change, run the tests
// with VESK_UPDATE_GOLDEN=1 in the environment, then review `git diff`:
//
//   VESK_UPDATE_GOLDEN=1 ctest --preset release -R Golden
//
// In that mode a test writes what it produced over the file and passes.

#ifndef VESK_TESTS_GOLDEN_H_
#define VESK_TESTS_GOLDEN_H_

#include <filesystem>
#include <string_view>

namespace vesk::testing {

// Fails the current test, naming the first line that differs, unless `actual`
// equals the content of the file at `path`.
void expect_golden(const std::filesystem::path& path, std::string_view actual);

}  // namespace vesk::testing

#endif  // VESK_TESTS_GOLDEN_H_
