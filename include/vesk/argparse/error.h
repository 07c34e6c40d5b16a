// Parse errors: every outcome of matching other than success. Stable.
//
// A `ParseError` is data: a kind and the facts of the refusal, not text. It
// holds the chain of commands from the root to the one concerned, the word
// as the person gave it, the argument or arguments concerned, and where the
// word stood. What could mend the input (a tip, with the subcommand or
// argument it suggests) follows from these facts, and is worked out when it
// is asked for; so are the texts (message, tip, usage, help), written by one
// formatter. report.h shows them styled and wrapped. A refusal costs little
// until it is shown. Help and version requests are errors too, so a caller decides
// what to print and how to exit; the engine never prints and never ends the
// process.
//
// An error refers to the declarations of the tree it was made against: the
// root command is copied into it, and everything below the root (commands,
// arguments, their texts) must outlive the error. A tree of constant
// declarations always does.
//
// A program may make an error of its own from a kind and a message, and
// `complete` it against its tree so that it shows that tree's usage.

#ifndef VESK_ARGPARSE_ERROR_H_
#define VESK_ARGPARSE_ERROR_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"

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
  kFlagGivenValue,  // `--flag=value`: a flag takes no value
  kInvalidUtf8,
};

// The kind's name as written in debug renderings ("InvalidValue").
std::string_view to_string(ErrorKind kind);

// What can mend the input, where something can.
enum class TipKind : unsigned char {
  kNone,
  kSimilarSubcommand,      // `command`: a subcommand named like the word
  kNestedSubcommand,       // `command`: the subcommand one level down that has the word
  kSimilarArgument,        // `argument`: an option or flag named like the word
  kSubcommandAfterEscape,  // the word names a subcommand, but came after `--`
  kEscapeValue,            // the word reads as a value: `-- WORD` passes it
  kUnsignedValue,          // `argument`, the open positional, takes an unsigned number
};

struct Tip {
  TipKind kind = TipKind::kNone;
  const Command* command = nullptr;
  const Arg* argument = nullptr;

  bool operator==(const Tip&) const = default;
};

// The facts of an error besides its kind and commands. All are optional.
struct ErrorFacts {
  std::string word{};                   // the word at fault, as given
  char letter = '\0';                   // the unknown letter of a cluster of short flags
  std::vector<const Arg*> arguments{};  // the argument(s) concerned
  // The positional that the word would have filled after a `--`.
  const Arg* open_positional = nullptr;
  bool after_escape = false;       // the word came after `--`
  bool in_cluster = false;         // letters of the word before the fault were short flags
  bool in_help = false;            // the word was given to the `help` subcommand
  bool lists_subcommands = false;  // the last command's subcommands are the valid values

  bool operator==(const ErrorFacts&) const = default;
};

// The facts as text, as debug_string shows them. Empty where they do not
// apply.
struct ErrorContext {
  std::string invalid_arg{};    // the argument concerned, as "--period <PERIOD>"
  std::string invalid_value{};  // the offending word (lossy UTF-8)
  std::string suggestion{};     // a similar valid name, or a command line to try
  std::string tip{};            // a sentence that helps mend the input
  std::vector<std::string> valid_values{};
  std::string usage{};                      // "vesk live start [OPTIONS] <ID>"
  std::vector<std::string> command_path{};  // {"vesk", "live", "start"}

  bool operator==(const ErrorContext&) const = default;
};

class ParseError {
 public:
  // An error made outside the engine: its kind and message, and nothing
  // else until `complete` gives it a tree.
  ParseError(ErrorKind kind, std::string message);

  // An error about the last of `commands` (the root first), stated by its
  // facts; its message is written from them.
  ParseError(ErrorKind kind, std::span<const Command* const> commands, ErrorFacts facts = {});

  ParseError(const ParseError& other);
  ParseError(ParseError&& other) noexcept;
  ParseError& operator=(const ParseError& other);
  ParseError& operator=(ParseError&& other) noexcept;
  ~ParseError() = default;

  [[nodiscard]] ErrorKind kind() const { return kind_; }

  // For help and version requests, the text to show (help plain, at
  // kDefaultWidth, help.h); otherwise one sentence that names the offending
  // word.
  [[nodiscard]] std::string message() const;

  // The facts as text.
  [[nodiscard]] ErrorContext context() const;

  // The commands from the root to the one concerned; empty for an error
  // made from a message and not completed.
  [[nodiscard]] std::span<const Command* const> commands() const { return chain_; }
  [[nodiscard]] const ErrorFacts& facts() const { return facts_; }
  // What can mend the input, worked out from the facts.
  [[nodiscard]] Tip tip() const;
  // The message given to an error made from a message; nothing otherwise.
  [[nodiscard]] const std::optional<std::string>& given_message() const { return message_; }

  // True for the explicit help and version requests, which are not refusals.
  [[nodiscard]] bool is_request() const {
    return kind_ == ErrorKind::kDisplayHelp || kind_ == ErrorKind::kDisplayVersion;
  }
  // True when what is shown is the help of the last command.
  [[nodiscard]] bool shows_help() const {
    return kind_ == ErrorKind::kDisplayHelp ||
           kind_ == ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand;
  }

  // Makes `root` the command the error is about, leaving kind, message and
  // facts as they are: the error then shows the usage of `root`.
  void complete(const Command& root);

  // `ParseError { kind: ..., context: { ... }, message: "..." }` on one line.
  [[nodiscard]] std::string debug_string() const;

  friend bool operator==(const ParseError& a, const ParseError& b);

 private:
  void set_chain(const Command& root, std::span<const Command* const> below);

  ErrorKind kind_;
  std::optional<std::string> message_;
  // The root is held by value, so an error may outlive a root built on the
  // stack; chain_[0] points at it, the rest into the tree.
  std::optional<Command> root_;
  std::vector<const Command*> chain_;
  ErrorFacts facts_;
};

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_ERROR_H_
