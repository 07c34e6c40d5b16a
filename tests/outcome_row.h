// One row of an "argument vector -> outcome" table, and its checker.
//
// A row holds the words after the program name and the outcome they must
// have: accepted (with the record's one-line rendering, or any record), or
// refused (with the error's kind, or any refusal that is not a request for
// help or the version, and a text that the refusal's message or context must
// show). `expect_outcome` parses the row twice and checks, with GoogleTest,
// that both parses agree, that the outcome is the row's, and that the
// rendering or the refusal's debug text is one line. The command tables, the
// bad-input table, the rendering examples and the conformance vectors all
// come down to these rows.

#ifndef VESK_TESTS_OUTCOME_ROW_H_
#define VESK_TESTS_OUTCOME_ROW_H_

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "vesk/argparse/error.h"

namespace vesk::testing {

struct Accepted {
  std::optional<std::string> rendering;  // absent: any record
};

struct Refused {
  // Absent: any refusal but a request for help or for the version.
  std::optional<vesk::argparse::ErrorKind> kind;
  // A text that the message or the context (the invalid value or argument)
  // must hold, such as the word at fault; empty: no such check.
  std::string names;
};

struct Row {
  Row(std::vector<std::string> words, std::string rendering)
      : words(std::move(words)), expected(Accepted{std::move(rendering)}) {}
  Row(std::vector<std::string> words, vesk::argparse::ErrorKind kind)
      : words(std::move(words)), expected(Refused{kind, {}}) {}
  Row(std::string what, std::vector<std::string> words, std::variant<Accepted, Refused> expected)
      : what(std::move(what)), words(std::move(words)), expected(std::move(expected)) {}

  std::string what;                // shown with a failure; the words are shown too
  std::vector<std::string> words;  // after the program name
  std::variant<Accepted, Refused> expected;
};

void expect_outcome(const Row& row);
void expect_outcomes(std::span<const Row> rows);

}  // namespace vesk::testing

#endif  // VESK_TESTS_OUTCOME_ROW_H_
