// Parse errors: every outcome of matching other than success. Stable.
//
// A `ParseError` is data: a kind, the commands from the root to the one
// concerned, and what the matcher saw when it refused (the word as the
// person gave it, the arguments concerned) with the tip it decided then:
// what can mend the input, such as a subcommand or an option named like the
// word. The error points into the command tree it was made against, which
// must outlive it; a tree of constant declarations always does. Copies and
// moves are plain copies of that data.
//
// Its texts (message, tip, usage, help) are written from these facts when
// they are shown, by output.h. Help and version requests are errors too, so
// a caller decides what to print and how to exit; the engine never prints
// and never ends the process.
//
// A program may make an error of its own from a kind and a message, about
// the last command of a path, whose usage it then shows.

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
  kArgumentConflict,  // two arguments that exclude each other were both given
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
  kSimilarValue,           // `value`: a possible value of `argument` like the word
  kOptionOfAncestor,       // `command`, above the one concerned, takes the word
};

struct Tip {
  TipKind kind = TipKind::kNone;
  const Command* command = nullptr;
  const Arg* argument = nullptr;
  std::string_view value{};

  bool operator==(const Tip&) const = default;
};

namespace detail {

// What the matcher saw when it refused. Not stable: the engine's own record,
// which its writer reads; programs use the accessors of ParseError.
struct RefusalFacts {
  std::string word{};                   // the word at fault, as given
  char letter = '\0';                   // the unknown letter of a cluster of short flags
  std::vector<const Arg*> arguments{};  // the argument(s) concerned
  // The positional that the word would have filled after a `--`.
  const Arg* open_positional = nullptr;
  bool after_escape = false;       // the word came after `--`
  bool in_cluster = false;         // letters of the word before the fault were short flags
  bool in_help = false;            // the word was given to the `help` subcommand
  bool lists_subcommands = false;  // the last command's subcommands are the valid values
  // The environment variable the word came from, or empty.
  std::string_view env{};
  // arguments[0] was given and requires arguments[1], which was not.
  bool requirement = false;
  // One of the arguments is required, and none was given.
  bool one_of = false;

  bool operator==(const RefusalFacts&) const = default;
};

}  // namespace detail

class ParseError {
 public:
  using Path = std::span<const Command* const>;

  // An error made by a program: its kind and message, about the last of
  // `commands` (the root first), whose usage it shows; with no commands it
  // shows no usage.
  ParseError(ErrorKind kind, std::string message, Path commands = {});

  // A refusal as the engine states it: the facts it saw and the tip it
  // decided. Not stable.
  ParseError(ErrorKind kind, Path commands, detail::RefusalFacts facts = {}, Tip tip = {});

  [[nodiscard]] ErrorKind kind() const { return kind_; }

  // The commands from the root to the one concerned; empty for an error
  // made from a message about no command.
  [[nodiscard]] Path commands() const { return chain_; }
  // The word at fault as the person gave it (any bytes), or empty.
  [[nodiscard]] std::string_view word() const { return facts_.word; }
  // The arguments concerned, in declaration order where there are several.
  [[nodiscard]] std::span<const Arg* const> arguments() const { return facts_.arguments; }
  // What can mend the input, decided when the line was refused.
  [[nodiscard]] const Tip& tip() const { return tip_; }
  // The message given to an error made from a message; nothing otherwise.
  [[nodiscard]] const std::optional<std::string>& given_message() const { return message_; }
  // Everything the matcher saw. Not stable.
  [[nodiscard]] const detail::RefusalFacts& facts() const { return facts_; }

  // True for the explicit help and version requests, which are not refusals.
  [[nodiscard]] bool is_request() const {
    return kind_ == ErrorKind::kDisplayHelp || kind_ == ErrorKind::kDisplayVersion;
  }
  // True when what is shown is the help of the last command.
  [[nodiscard]] bool shows_help() const {
    return kind_ == ErrorKind::kDisplayHelp ||
           kind_ == ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand;
  }

  // Makes the error about the last of `commands` (the root first), leaving
  // kind, message and facts as they are: it then shows that command's usage.
  void set_commands(Path commands) { chain_.assign(commands.begin(), commands.end()); }

  friend bool operator==(const ParseError&, const ParseError&) = default;

 private:
  ErrorKind kind_;
  std::optional<std::string> message_;
  std::vector<const Command*> chain_;
  detail::RefusalFacts facts_;
  Tip tip_;
};

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_ERROR_H_
