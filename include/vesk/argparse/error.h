// Parse errors: every outcome of matching other than success.
//
// A `ParseError` has a kind, a message and a context. Help and version
// requests are errors too (their message is the help or version text), so a
// caller decides what to print and how to exit; the engine never prints and
// never ends the process. The context names what the message is about: the
// offending word, the argument concerned, a similar valid name, the valid
// values, a tip, the usage of the command concerned and the path of command
// names from the root to it.

#ifndef VESK_ARGPARSE_ERROR_H_
#define VESK_ARGPARSE_ERROR_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesk::argparse {

enum class ErrorKind : unsigned char {
  kDisplayHelp,
  kDisplayVersion,
  kDisplayHelpOnMissingArgumentOrSubcommand,
  kInvalidSubcommand,
  kUnknownArgument,
  kMissingRequiredArgument,
  kMissingSubcommand,
  kInvalidValue,
  kNoValueGiven,
  kArgumentGivenTwice,
  kTooManyValues,
  kInvalidUtf8,
};

// How a help request comes back: with the help as its message (plain, at
// 80 columns), or with an empty message, the help left for render_error
// (report.h) to write once at the width of the output it goes to.
enum class HelpText : unsigned char { kRendered, kDeferred };

// The kind's name as written in debug renderings ("InvalidValue").
std::string_view to_string(ErrorKind kind);

struct ErrorContext {
  std::string invalid_arg{};    // the argument concerned, as "--period <PERIOD>"
  std::string invalid_value{};  // the offending word (lossy UTF-8)
  std::string suggestion{};     // a similar valid name
  std::string tip{};            // a sentence that helps mend the input
  std::vector<std::string> valid_values{};
  std::string usage{};                      // "vesk live start [OPTIONS] <ID>"
  std::vector<std::string> command_path{};  // {"vesk", "live", "start"}

  bool operator==(const ErrorContext&) const = default;
};

class Command;

class ParseError {
 public:
  ParseError(ErrorKind kind, std::string message, ErrorContext context = {})
      : kind_(kind), message_(std::move(message)), context_(std::move(context)) {}

  [[nodiscard]] ErrorKind kind() const { return kind_; }
  // For help and version requests, the text to show (empty for a help
  // request made with HelpText::kDeferred); otherwise one sentence that
  // names the offending word.
  [[nodiscard]] const std::string& message() const { return message_; }
  [[nodiscard]] const ErrorContext& context() const { return context_; }

  // True for the explicit help and version requests, which are not refusals.
  [[nodiscard]] bool is_request() const {
    return kind_ == ErrorKind::kDisplayHelp || kind_ == ErrorKind::kDisplayVersion;
  }

  // Fills in what an error made outside the matcher lacks (the usage and
  // command path of `root`), leaving kind and message as they are.
  void complete(const Command& root);

  // `ParseError { kind: ..., context: { ... }, message: "..." }` on one line.
  [[nodiscard]] std::string debug_string() const;

  bool operator==(const ParseError&) const = default;

 private:
  ErrorKind kind_;
  std::string message_;
  ErrorContext context_;
};

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_ERROR_H_
