// The harness pieces of cli_parse: the case descriptor, the case table, the
// shared parse function and the checks that the cases are written with.
//
// A case fails by raising a CaseFailure, which ends it at once; its entry
// returns the failure's message, or nothing when the body returned. The cases
// themselves and their table are in cli_parse.cpp; the program that runs them
// (cli_parse_main.cpp) and the white-box test of the harness
// (cli_parse_internal_test.cpp) both see them through this header. Each case
// takes its argument vector from case_vectors.h.

#ifndef VESK_TESTS_CLI_PARSE_H_
#define VESK_TESTS_CLI_PARSE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "case_vectors.h"
#include "vesk/argparse/argv.h"
#include "vesk/argparse/output.h"
#include "vesk/argparse/result.h"
#include "vesk/cli/parse.h"
#include "vesk/cli/records.h"
#include "vesk/cli/render.h"

namespace vesk::testing::cli_parse {

using vesk::cli::Cli;
using vesk::cli::Commands;
using vesk::cli::LiveCommands;
namespace cmd = vesk::cli::commands;
namespace live = vesk::cli::live;

// --- The case catalogue.

// What a case's entry returns: nothing on success, else the failure text.
using CaseOutcome = std::optional<std::string>;

enum class CaseKind { kUnit, kIntegration, kDocumentation, kUnknown };

struct ExpectedFailure {
  enum class Mode { kNone, kAny, kWithText } mode = Mode::kNone;
  std::string_view text;
};

struct TestDescriptor {
  std::string_view name;
  std::string_view source_file;
  std::size_t start_line;
  std::size_t start_column;
  std::size_t end_line;
  std::size_t end_column;
  bool ignored;
  std::optional<std::string_view> ignore_reason;
  ExpectedFailure should_fail;
  bool compile_only;
  bool no_run;
  CaseKind kind;
  CaseOutcome (*entry)();
};

// A case's failure: ends the case with its message.
struct CaseFailure {
  std::string message;
};

[[noreturn]] inline void fail(std::string message) { throw CaseFailure{std::move(message)}; }

template <void (*Body)()>
CaseOutcome run_case() {
  try {
    Body();
    return std::nullopt;
  } catch (const CaseFailure& failure) {
    return failure.message;
  }
}

// A case's body, given the vector of its row in kCaseVectors.
using CaseBody = void (*)(vesk::argparse::ArgvView args);

template <CaseBody Body, std::size_t kRow>
CaseOutcome run_case() {
  try {
    Body(kCaseVectors[kRow].args());
    return std::nullopt;
  } catch (const CaseFailure& failure) {
    return failure.message;
  }
}

// Where the case's name stands in its defining line: just after "CLI_CASE(".
inline constexpr std::size_t kNameColumn = sizeof("CLI_CASE(");

// The row of kCaseVectors named `name`; a name without a row does not compile.
consteval std::size_t case_row(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kCaseVectors); ++i) {
    if (kCaseVectors[i].name() == name) return i;
  }
  throw "no case vector of that name";
}

template <CaseBody Body, std::size_t kRow>
constexpr TestDescriptor describe(std::size_t line) {
  const std::string_view name = kCaseVectors[kRow].name();
  return TestDescriptor{
      .name = name,
      .source_file = "tests/cli_parse.cpp",
      .start_line = line,
      .start_column = kNameColumn,
      .end_line = line,
      .end_column = kNameColumn + name.size(),
      .ignored = false,
      .ignore_reason = std::nullopt,
      .should_fail = {},
      .compile_only = false,
      .no_run = false,
      .kind = CaseKind::kIntegration,
      .entry = &run_case<Body, kRow>,
  };
}

// The case of row `kRow` of kCaseVectors; CLI_CASE defines each.
template <std::size_t kRow>
struct Case;

// Defines the case of the row `name` of kCaseVectors: its body, which sees
// the row's vector as `args`, and its descriptor, Case<row>::kDescriptor.
#define CLI_CASE(name)                                     \
  void name##_body(vesk::argparse::ArgvView args);         \
  template <>                                              \
  struct Case<case_row(#name)> {                           \
    static constexpr TestDescriptor kDescriptor =          \
        describe<&name##_body, case_row(#name)>(__LINE__); \
  };                                                       \
  void name##_body(vesk::argparse::ArgvView args)

// --- The shared parse function and checks.

inline vesk::argparse::Result<Cli> parse_args(vesk::argparse::ArgvView args) {
  return vesk::cli::parse_command_line(args);
}

inline const Commands& require_command(const vesk::argparse::Result<Cli>& result) {
  if (!result) {
    fail("expected the command line to parse, but it was refused: " + debug_string(result.error()));
  }
  if (!result->command) fail("expected a parsed command, but none was present");
  return *result->command;
}

// The command as variant R, or a failure with `prefix` and the rendering.
template <class R>
const R& expect_command(const vesk::argparse::Result<Cli>& result, std::string_view prefix) {
  const Commands& command = require_command(result);
  if (const R* record = std::get_if<R>(&command)) return *record;
  fail(std::string(prefix) + vesk::cli::to_debug_string(command));
}

// The command as `Live` holding variant R, or a failure as above.
template <class R>
const R& expect_live(const vesk::argparse::Result<Cli>& result, std::string_view prefix) {
  const Commands& command = require_command(result);
  if (const auto* live = std::get_if<cmd::Live>(&command)) {
    if (const R* record = std::get_if<R>(&live->command)) return *record;
  }
  fail(std::string(prefix) + vesk::cli::to_debug_string(command));
}

// Equality of a field with an expected value, reported with the record's
// value on the left.
template <class T>
void check_eq(const T& actual, const std::type_identity_t<T>& expected) {
  if (!(actual == expected)) {
    fail("values differ\n  left: " + vesk::cli::to_debug_string(actual) +
         "\n right: " + vesk::cli::to_debug_string(expected));
  }
}

inline std::optional<std::string> some(std::string_view text) { return std::string(text); }
inline std::optional<std::uint64_t> some(std::uint64_t number) { return number; }
inline constexpr std::nullopt_t none = std::nullopt;

// A truth check: fails with "assertion failed: " and the condition's text.
#define CHECK_THAT(condition)                                \
  do {                                                       \
    if (!(condition)) fail("assertion failed: " #condition); \
  } while (false)

// --- The case table (cli_parse.cpp): every row's case, in ascending byte
// order of the names.

inline constexpr std::size_t kCaseCount = std::size(kCaseVectors);
extern const std::array<const TestDescriptor*, kCaseCount> kCaseTable;

}  // namespace vesk::testing::cli_parse

#endif  // VESK_TESTS_CLI_PARSE_H_
