/*
 * Turns a parse error into its message, its tip, the bare name or command line that the tip
 * suggests, and the full display that a program shows. Each is worked out from the error's kind,
 * facts, command path and tip, which stay unchanged. A tip passes usable_tip() before its pointers
 * are followed. display() gives help or version alone where the error calls for them; otherwise it
 * sets the labelled message and tip above the usage line and the pointer to --help. Texts travel
 * as fragments with roles, and flow() makes lines of them.
 */
#include "argparse/writing/error_format.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "argparse/declaring/listing.h"
#include "argparse/writing/help_format.h"
#include "argparse/writing/spelling.h"
#include "vesk/argparse/output.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse::format {

namespace {

std::string in_quotes(std::string_view text) {
  std::string out = "'";
  out += text;
  out += '\'';
  return out;
}

// What a value of `arg` must look like.
std::string expectation(const Arg& arg) {
  const ValueType type = arg.type();
  // Listed values win over the type: a number with a list shows the list, not its range. One value
  // stands alone; three read "one of 'a', 'b' or 'c'".
  if (const auto values = arg.possible_values(); !values.empty()) {
    std::string out = values.size() == 1 ? "" : "one of ";
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) out += i + 1 == values.size() ? " or " : ", ";
      out += in_quotes(values[i].name);
    }
    return out;
  }
  switch (type) {
    case ValueType::kBool:
      return "'true' or 'false'";
    case ValueType::kU64:
    case ValueType::kU32:
      return "an " + std::string(to_string(type)) + " (0 to " + std::to_string(max_value(type)) +
             ")";
    case ValueType::kI64:
    case ValueType::kI32:
      return "a " + std::string(to_string(type)) + " (" + std::to_string(min_signed(type)) +
             " to " + std::to_string(max_signed(type)) + ")";
    case ValueType::kText:
    case ValueType::kPath:
      break;
  }
  return std::string(to_string(type));
}

// The word at fault: `-z` for an unknown letter of a cluster, else the word.
std::string fault_of(const detail::RefusalFacts& facts) {
  // The braces make a string of these two characters; parentheses would pick the constructor that
  // repeats one character a number of times.
  if (facts.letter != '\0') return {'-', facts.letter};
  return facts.word;
}

// The arguments concerned, as messages name them: `--all`, `<ID>, <MODE>`.
std::string described_arguments(const detail::RefusalFacts& facts) {
  std::string out;
  for (const Arg* arg : facts.arguments) {
    if (!out.empty()) out += ", ";
    out += describe_arg(*arg);
  }
  return out;
}

// Kept whole, so that wrapping does not break a quoted word at its spaces where it fits on a line.
Fragment invalid(std::string text) { return {std::move(text), Role::kInvalid, /*whole=*/true}; }
Fragment valid(std::string text) { return {std::move(text), Role::kValid, /*whole=*/true}; }

// The command line that a nested subcommand's tip suggests: the path to the
// command concerned, `help` after the root when the word was given to
// `help`, then the parent and the word: `tool help remote add`.
std::string nested_command_line(const ParseError& error) {
  // Needs a path with at least the root, and a tip with a command; usable_tip lets no nested tip
  // through without them.
  const std::span<const Command* const> chain = error.commands();
  const detail::RefusalFacts& facts = error.facts();
  std::string line(chain.front()->name());
  if (facts.in_help) line += " help";
  for (const Command* c : chain.subspan(1)) {
    line += ' ';
    line += c->name();
  }
  line += ' ';
  line += error.tip().command->name();
  line += ' ';
  line += facts.word;
  return line;
}

// The tip of `error` when it holds what its kind needs, else none.
Tip usable_tip(const ParseError& error) {
  // Callers follow tip.command and tip.argument with no check of their own, so a kind that starts
  // to use a pointer needs its check here first.
  const Tip tip = error.tip();
  switch (tip.kind) {
    case TipKind::kSimilarSubcommand:
      if (tip.command != nullptr) return tip;
      break;
    case TipKind::kNestedSubcommand:
      if (tip.command != nullptr && !error.commands().empty()) return tip;
      break;
    case TipKind::kSimilarArgument:
    case TipKind::kUnsignedValue:
      if (tip.argument != nullptr) return tip;
      break;
    case TipKind::kSimilarValue:
      if (!tip.value.empty()) return tip;
      break;
    case TipKind::kOptionOfAncestor:
      if (tip.command != nullptr) return tip;
      break;
    case TipKind::kNone:
    case TipKind::kSubcommandAfterEscape:
    case TipKind::kEscapeValue:
      return tip;
  }
  return {};
}

}  // namespace

std::vector<Fragment> message(const ParseError& error) {
  // A message given with the error wins over its kind and needs no command path.
  if (error.given_message()) return {{*error.given_message()}};
  // The help and version texts below take the last command of the path, so without a path there is
  // no message.
  if (error.commands().empty()) return {};
  const detail::RefusalFacts& facts = error.facts();
  const std::span<const Command* const> chain = error.commands();
  const std::string arguments = described_arguments(facts);
  const Arg* first = facts.arguments.empty() ? nullptr : facts.arguments.front();
  switch (error.kind()) {
    case ErrorKind::kDisplayHelp:
    case ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand:
      // No width is passed in here, so the default serves; display() lays help out itself at the
      // caller's width.
      return {{help(chain, kDefaultWidth).text()}};
    case ErrorKind::kDisplayVersion:
      return {{version(*chain.back())}};
    case ErrorKind::kUnknownArgument:
      return {{"unexpected argument "}, invalid(quoted_word(fault_of(facts))), {" found"}};
    case ErrorKind::kInvalidSubcommand:
      return {{"unrecognized subcommand "}, invalid(quoted_word(facts.word))};
    case ErrorKind::kInvalidValue:
      // With no argument there is no type to describe, so the message stops after the word.
      if (first == nullptr) return {{"invalid value "}, invalid(quoted_word(facts.word))};
      // With env set to ID_VAR this reads "invalid value 'x' for '<ID>' from ID_VAR: expected
      // path"; an empty env drops the "from" part.
      return {{"invalid value "},
              invalid(quoted_word(facts.word)),
              {" for " + in_quotes(arguments) +
               (facts.env.empty() ? std::string() : " from " + std::string(facts.env)) +
               ": expected " + expectation(*first)}};
    case ErrorKind::kInvalidUtf8: {
      std::vector<Fragment> fragments{{"invalid UTF-8 was detected in "},
                                      invalid(quoted_word(facts.word))};
      if (!arguments.empty()) fragments.push_back({" for " + in_quotes(arguments)});
      return fragments;
    }
    case ErrorKind::kNoValueGiven:
      return {
          {"a value is required for "}, invalid(in_quotes(arguments)), {" but none was supplied"}};
    case ErrorKind::kArgumentGivenTwice:
      return {{"the argument "}, invalid(in_quotes(arguments)), {" cannot be used more than once"}};
    case ErrorKind::kFlagGivenValue:
      return {{"unexpected value "},
              invalid(quoted_word(facts.word)),
              {" for " + in_quotes(arguments) + " found; the flag takes no value"}};
    case ErrorKind::kMissingSubcommand:
      return {{in_quotes(command_path(chain)) + " requires a subcommand but one was not provided"}};
    case ErrorKind::kMissingRequiredArgument:
      // Order matters: the first argument is the one that requires, the second the one that was
      // not given.
      if (facts.requirement && facts.arguments.size() == 2) {
        return {{"the argument " + in_quotes(describe_arg(*facts.arguments[0])) + " requires "},
                invalid(in_quotes(describe_arg(*facts.arguments[1]))),
                {", which was not given"}};
      }
      if (facts.one_of) {
        return {{"one of these arguments is required but none was provided: "}, invalid(arguments)};
      }
      return {{facts.arguments.size() == 1 ? "the following required argument was not provided: "
                                           : "the following required arguments were not "
                                             "provided: "},
              invalid(arguments)};
    case ErrorKind::kArgumentConflict:
      // The sentence names exactly two arguments; with another number the message is empty.
      if (facts.arguments.size() != 2) break;
      return {{"the argument "},
              invalid(in_quotes(describe_arg(*facts.arguments[0]))),
              {" cannot be used with " + in_quotes(describe_arg(*facts.arguments[1]))}};
  }
  return {};
}

std::string suggestion(const ParseError& error) {
  const Tip tip = usable_tip(error);
  switch (tip.kind) {
    case TipKind::kSimilarSubcommand:
      return std::string(tip.command->name());
    case TipKind::kNestedSubcommand:
      return nested_command_line(error);
    case TipKind::kSimilarArgument: {
      // A short name for a short word (`-V` for `-v`), else the long name.
      const std::string_view word = error.facts().word;
      // True for '-v', but not for '-', '--' or '--verbose'.
      const bool short_word = word.size() == 2 && word[0] == '-' && word[1] != '-';
      if (short_word && tip.argument->short_name() != '\0') return short_spelling(*tip.argument);
      return long_spelling(*tip.argument);
    }
    case TipKind::kOptionOfAncestor:
      return std::string(tip.command->name());
    case TipKind::kSimilarValue:
      return std::string(tip.value);
    // These kinds have no name to suggest; apart from kNone, their advice is only in the sentence
    // that tip() writes.
    case TipKind::kNone:
    case TipKind::kSubcommandAfterEscape:
    case TipKind::kEscapeValue:
    case TipKind::kUnsignedValue:
      break;
  }
  return {};
}

std::vector<Fragment> tip(const ParseError& error) {
  const detail::RefusalFacts& facts = error.facts();
  const Tip tip = usable_tip(error);
  switch (tip.kind) {
    case TipKind::kNone:
      break;
    case TipKind::kSimilarSubcommand:
      return {{"a similar subcommand exists: "}, valid(in_quotes(suggestion(error)))};
    case TipKind::kSimilarArgument:
      return {{"a similar argument exists: "}, valid(in_quotes(suggestion(error)))};
    case TipKind::kSimilarValue:
      return {{"a similar value exists: "}, valid(in_quotes(suggestion(error)))};
    case TipKind::kOptionOfAncestor: {
      // The command after the one that takes the word: the word goes before it.
      const std::span<const Command* const> chain = error.commands();
      // Walks to the command that takes the option. On the path tool, remote, add with an option
      // of tool, 'at' stays 0 and the tip says to give the word before 'remote'. If that command
      // is the last of the path, its own name is shown.
      std::size_t at = 0;
      while (at + 1 < chain.size() && chain[at] != tip.command) ++at;
      return {
          invalid(quoted_word(facts.word)),
          {" is an option of "},
          valid(in_quotes(tip.command->name())),
          {": give it before " + in_quotes(chain[at + 1 < chain.size() ? at + 1 : at]->name())}};
    }
    case TipKind::kNestedSubcommand:
      return {invalid(in_quotes(facts.word)),
              {" is a subcommand of " + in_quotes(tip.command->name()) + ": try "},
              valid(in_quotes(suggestion(error)))};
    case TipKind::kSubcommandAfterEscape:
      return {{"a subcommand cannot follow '--': remove the '--' before "},
              invalid(quoted_word(facts.word))};
    case TipKind::kEscapeValue:
      return {{"to pass "},
              invalid(quoted_word(facts.word)),
              {" as a value, use '-- " + shown_word(facts.word) + "'"}};
    case TipKind::kUnsignedValue:
      return {{"a value for " + in_quotes(describe_arg(*tip.argument)) +
               " must be an unsigned number (0 to " +
               std::to_string(max_value(tip.argument->type())) + ")"}};
  }
  return {};
}

StyledText display(const ParseError& error, std::size_t width) {
  const std::span<const Command* const> chain = error.commands();
  StyledText out;
  // Help goes out alone, with no label, tip or pointer, laid out for the width asked for.
  if (error.shows_help() && !chain.empty()) {
    out.append(help(chain, width));
    return out;
  }
  // Help gets here only without a command path, where the text is the given message or nothing.
  if (error.shows_help() || error.kind() == ErrorKind::kDisplayVersion) {
    std::string text = joined_text(message(error));
    // A version text has no final newline of its own and gets one; a text that ends with one gets
    // no second. An empty text becomes a single newline.
    if (text.empty() || text.back() != '\n') text += '\n';
    out.append(text);
    return out;
  }
  // Message and tip continue under their first word, after the label; the
  // tip's label is set right, under the error's.
  constexpr std::string_view kErrorLabel = "error:";
  constexpr std::string_view kTipLabel = "tip:";
  // The longer label and one space: 6 + 1 = 7 columns. The lambda then pads 'error:' by 0 spaces
  // and 'tip:' by 2, so both texts start at column 7.
  constexpr std::size_t kLabelColumns = std::max(kErrorLabel.size(), kTipLabel.size()) + 1;
  static_assert(kLabelColumns + 2 <= kMinWidth, "a label leaves room for a character");
  const auto labelled = [&](std::string_view label, Role role,
                            std::span<const Fragment> fragments) {
    out.spaces(kLabelColumns - 1 - label.size());
    out.append(label, role);
    out.append(" ");
    flow(out, fragments, kLabelColumns, kLabelColumns, width);
    out.append("\n");
  };
  labelled(kErrorLabel, Role::kErrorLabel, message(error));
  // The fragments are tested before anything is written, so that an error without a tip leaves
  // neither a label nor an extra blank line.
  if (const std::vector<Fragment> fragments = tip(error); !fragments.empty()) {
    out.append("\n");
    labelled(kTipLabel, Role::kTipLabel, fragments);
  }
  if (!chain.empty()) {
    out.append("\n");
    out.append(usage_line(chain, width));
  }
  std::string help_command = command_path(chain);
  // The space goes in only after a command path, so that an empty one gives '--help' with nothing
  // before it.
  help_command += help_command.empty() ? "--help" : " --help";
  // The quotes are fragments of their own because only the command has the literal role. The
  // command is whole, so that one with spaces, such as 'tool remote --help', is not wrapped inside
  // where it fits.
  const Fragment pointer[] = {{"For more information, try "},
                              {"'", Role::kPlain, true},
                              {help_command, Role::kLiteral, true},
                              {"'.", Role::kPlain, true}};
  out.append("\n");
  flow(out, pointer, 0, 0, width);
  out.append("\n");
  return out;
}

}  // namespace vesk::argparse::format
