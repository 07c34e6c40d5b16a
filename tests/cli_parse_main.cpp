// The cli_parse program: registers the cases of the table with the harness
// (GoogleTest) in table order, runs them and reports every verdict.
//
// Exit status: 0 when every selected case passed; 101 when one failed, when
// an option of the harness was refused, or when the report could not be
// written.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "cli_parse.h"

namespace vesk::testing::cli_parse {
namespace {

class CaseTest : public ::testing::Test {
 public:
  explicit CaseTest(const TestDescriptor& descriptor) : descriptor_(descriptor) {}

  void TestBody() override {
    if (descriptor_.ignored) GTEST_SKIP() << descriptor_.ignore_reason.value_or("");
    const CaseOutcome outcome = descriptor_.entry();
    const std::string file(descriptor_.source_file);
    const int line = static_cast<int>(descriptor_.start_line);
    switch (descriptor_.should_fail.mode) {
      case ExpectedFailure::Mode::kNone:
        if (outcome) GTEST_FAIL_AT(file.c_str(), line) << *outcome;
        break;
      case ExpectedFailure::Mode::kAny:
        if (!outcome) GTEST_FAIL_AT(file.c_str(), line) << "the case passed but should fail";
        break;
      case ExpectedFailure::Mode::kWithText:
        if (!outcome || outcome->find(descriptor_.should_fail.text) == std::string::npos) {
          GTEST_FAIL_AT(file.c_str(), line) << "the case should fail with a message containing '"
                                            << descriptor_.should_fail.text << "'";
        }
        break;
    }
  }

 private:
  const TestDescriptor& descriptor_;
};

void register_cases() {
  for (const TestDescriptor* descriptor : kCaseTable) {
    if (descriptor->compile_only || descriptor->no_run) continue;
    const std::string name(descriptor->name);
    const std::string file(descriptor->source_file);
    ::testing::RegisterTest("cli_parse", name.c_str(), nullptr, nullptr, file.c_str(),
                            static_cast<int>(descriptor->start_line),
                            [descriptor]() -> ::testing::Test* {
                              // The harness takes ownership of the test.
                              return std::make_unique<CaseTest>(*descriptor).release();
                            });
  }
}

}  // namespace
}  // namespace vesk::testing::cli_parse

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The harness takes its own options out of argv and leaves the rest; of
  // those, only a request for its help is not a refusal (it has printed it).
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h" || arg == "-?" || arg == "/?") {
      return std::fflush(stdout) == 0 ? 0 : 101;
    }
  }
  if (argc > 1) {
    std::fprintf(stderr, "cli_parse: unrecognized option '%s'\n", argv[1]);
    return 101;
  }
  vesk::testing::cli_parse::register_cases();
  const int status = RUN_ALL_TESTS();
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) return 101;
  return status == 0 ? 0 : 101;
}
