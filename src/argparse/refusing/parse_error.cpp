/*
 * Names each error kind and constructs a ParseError in one of two forms: around a finished
 * message, or around the facts and tip from which a message can be written later. Both forms
 * record the kind and the chain of commands.
 */
#include <string>
#include <utility>

#include "vesk/argparse/error.h"

namespace vesk::argparse {

std::string_view to_string(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::kDisplayHelp:
      return "DisplayHelp";
    case ErrorKind::kDisplayVersion:
      return "DisplayVersion";
    case ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand:
      return "DisplayHelpOnMissingArgumentOrSubcommand";
    case ErrorKind::kInvalidSubcommand:
      return "InvalidSubcommand";
    case ErrorKind::kUnknownArgument:
      return "UnknownArgument";
    case ErrorKind::kMissingRequiredArgument:
      return "MissingRequiredArgument";
    case ErrorKind::kMissingSubcommand:
      return "MissingSubcommand";
    case ErrorKind::kInvalidValue:
      return "InvalidValue";
    case ErrorKind::kNoValueGiven:
      return "NoValueGiven";
    case ErrorKind::kArgumentGivenTwice:
      return "ArgumentGivenTwice";
    case ErrorKind::kFlagGivenValue:
      return "FlagGivenValue";
    case ErrorKind::kInvalidUtf8:
      return "InvalidUtf8";
    case ErrorKind::kArgumentConflict:
      return "ArgumentConflict";
  }
  // Reached when the value matches no case above, so the function returns a printable name even
  // for an integer cast to the enum.
  return "Unknown";
}

ParseError::ParseError(ErrorKind kind, std::string message, Path commands)
    : kind_(kind), message_(std::move(message)), chain_(commands.begin(), commands.end()) {}

// Leaves message_ at its default. The tip arrives ready-made, so the caller has to work it out
// before giving up the facts.
ParseError::ParseError(ErrorKind kind, Path commands, detail::RefusalFacts facts, Tip tip)
    : kind_(kind), chain_(commands.begin(), commands.end()), facts_(std::move(facts)), tip_(tip) {}

}  // namespace vesk::argparse
