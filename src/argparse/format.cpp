/*
 * Turns a command path or an error into the text that people read: help, usage lines, messages,
 * tips and the full report. Text is built as spans with a role and then put into a StyledText,
 * with flow wrapping prose to the given width. message() and tip() read the error and return
 * spans; report() lays them out with the usage line and a pointer to `--help`. Both tip() and
 * suggestion() depend on usable_tip(), which checks the pointers that they follow. Functions that
 * read path.back() need a path with at least one command.
 */
#include "argparse/format.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "argparse/builtins.h"
#include "argparse/listing.h"
#include "argparse/spelling.h"
#include "argparse/utf8.h"
#include "vesk/argparse/help.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse::format {

namespace {

// --- Help.

constexpr std::size_t kIndent = 2;
constexpr std::size_t kGap = 2;
// Below this many columns for help texts, they go on their own lines.
constexpr std::size_t kMinHelpColumns = 30;
constexpr std::size_t kNextLineIndent = 10;

// One row of a Commands, Arguments or Options section: the left column as
// spans, its help text and its default note (kept on one line).
struct Item {
  std::vector<Span> left;
  std::string help;
  std::string note;
};

// Counts code points rather than bytes, so that padding after a name with non-ASCII letters still
// lines up: `é` is two bytes but one column.
std::size_t columns(std::span<const Span> spans) {
  std::size_t n = 0;
  for (const Span& span : spans) n += utf8::code_points(span.text);
  return n;
}

// `<ID>`, `[MODE]`, `[MESSAGE]...` with the value name as a placeholder.
void append_value_label(std::vector<Span>& out, const Arg& arg) {
  const std::string label = value_label(arg);
  if (label.empty()) return;
  // The label is cut by bytes into bracket, name and rest. For `[MESSAGE]...` the name has 7
  // bytes, name_end is 8, and the spans are `[`, `MESSAGE` and `]...`.
  const std::size_t name_end = 1 + arg.value_name().size();
  out.push_back({label.substr(0, 1)});
  out.push_back({label.substr(1, name_end - 1), Role::kPlaceholder});
  out.push_back({label.substr(name_end)});
}

Item option_item(const Arg& arg) {
  Item item;
  const std::string short_name = short_spelling(arg);
  const std::string long_name = long_spelling(arg);
  if (!short_name.empty()) {
    item.left.push_back({short_name, Role::kLiteral});
    if (!long_name.empty()) item.left.push_back({", "});
  } else {
    // Four columns, the width of `-h, `, so long names line up whether or not a short one stands
    // before them.
    item.left.push_back({"    "});
  }
  if (!long_name.empty()) item.left.push_back({long_name, Role::kLiteral});
  if (arg.is_option()) {
    item.left.push_back({" "});
    append_value_label(item.left, arg);
  }
  item.help = arg.help();
  item.note = default_note(arg);
  return item;
}

// An item's help text and default note, for flow.
std::vector<Span> help_spans(const Item& item) {
  std::vector<Span> spans{{item.help}};
  if (!item.note.empty()) {
    // A note after help text needs a space of its own, since the spans carry their own spacing.
    // `whole` keeps `[default: ...]` from being split at its inner space.
    if (!item.help.empty()) spans.push_back({" "});
    spans.push_back({item.note, Role::kPlain, /*whole=*/true});
  }
  return spans;
}

void write_section(StyledText& out, std::string_view title, const std::vector<Item>& items,
                   std::size_t column, std::size_t width) {
  if (items.empty()) return;
  out.append("\n");
  out.append(title, Role::kHeading);
  out.append("\n");
  // Decided once for the section: with column 24, a width of 50 is below 54, so the help texts all
  // go to the next line, while at 54 they can stay beside their items.
  const bool next_line = width < column + kMinHelpColumns;
  for (const Item& item : items) {
    out.spaces(kIndent);
    for (const Span& span : item.left) out.append(span.text, span.role);
    if (!item.help.empty() || !item.note.empty()) {
      const std::size_t used = kIndent + columns(item.left);
      const std::vector<Span> spans = help_spans(item);
      // An item too long for the column moves only its own text down: with column 20, a left part
      // of 17 columns uses 19, and 19 + 2 exceeds 20. Its text still starts at the shared column.
      if (next_line || used + kGap > column) {
        const std::size_t indent = next_line ? kNextLineIndent : column;
        out.append("\n");
        out.spaces(indent);
        flow(out, spans, indent, indent, width);
      } else {
        // Cannot wrap below zero: used + kGap <= column holds here, so at least two spaces are
        // written.
        out.spaces(column - used);
        flow(out, spans, column, column, width);
      }
    }
    out.append("\n");
  }
}

// The words of a usage line after the command's name, each as spans.
std::vector<std::vector<Span>> usage_words(const Command& cmd) {
  std::vector<std::vector<Span>> words;
  const auto placeholder = [&](std::string_view open, std::string_view name,
                               std::string_view close) {
    // One word made of three spans, so a usage line can break between words but not inside the
    // brackets.
    words.push_back(
        {{std::string(open)}, {std::string(name), Role::kPlaceholder}, {std::string(close)}});
  };
  const auto args = cmd.args();
  // Looks at declared arguments only; the built-in `-h` is not among them, so a command with just
  // positionals shows no `[OPTIONS]`.
  if (std::any_of(args.begin(), args.end(), [](const Arg& a) { return !a.is_positional(); })) {
    placeholder("[", "OPTIONS", "]");
  }
  for (const Arg* arg : listed_positionals(cmd)) {
    words.emplace_back();
    append_value_label(words.back(), *arg);
  }
  if (!cmd.subcommands().empty()) {
    // A command that shows its help when nothing is given is marked like one that demands a
    // subcommand, with `<COMMAND>` instead of `[COMMAND]`.
    const bool required = cmd.is_subcommand_required() || cmd.is_arg_required_else_help();
    if (required) {
      placeholder("<", "COMMAND", ">");
    } else {
      placeholder("[", "COMMAND", "]");
    }
  }
  return words;
}

void append_spans(StyledText& out, std::span<const Span> spans) {
  for (const Span& span : spans) out.append(span.text, span.role);
}

// --- Errors.

// What a value of `type` must look like.
std::string expectation(ValueType type) {
  switch (type) {
    case ValueType::kBool:
      return "'true' or 'false'";
    case ValueType::kU64:
    case ValueType::kU32:
      return "an " + std::string(to_string(type)) + " (0 to " + std::to_string(max_value(type)) +
             ")";
    case ValueType::kText:
    case ValueType::kPath:
      break;
  }
  return std::string(to_string(type));
}

std::string in_quotes(std::string_view text) {
  std::string out = "'";
  out += text;
  out += '\'';
  return out;
}

// The word at fault: `-z` for an unknown letter of a cluster, else the word.
std::string fault_of(const ErrorFacts& facts) {
  if (facts.letter != '\0') return {'-', facts.letter};
  return facts.word;
}

// The arguments concerned, as messages name them: `--all`, `<ID>, <MODE>`.
std::string described_arguments(const ErrorFacts& facts) {
  std::string out;
  for (const Arg* arg : facts.arguments) {
    if (!out.empty()) out += ", ";
    out += describe_arg(*arg);
  }
  return out;
}

// `whole` keeps a quoted word or command line in one piece when flow wraps, even if it holds
// spaces.
Span invalid(std::string text) { return {std::move(text), Role::kInvalid, /*whole=*/true}; }
Span valid(std::string text) { return {std::move(text), Role::kValid, /*whole=*/true}; }

// The command line that a nested subcommand's tip suggests: the path to the
// command concerned, `help` after the root when the word was given to
// `help`, then the parent and the word: `vesk help live start`.
std::string nested_command_line(const ParseError& error) {
  // Needs a non-empty chain and a tip with a command; suggestion() gets here only after usable_tip
  // has checked both.
  const std::span<const Command* const> chain = error.commands();
  const ErrorFacts& facts = error.facts();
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
    case TipKind::kNone:
    case TipKind::kSubcommandAfterEscape:
    case TipKind::kEscapeValue:
      return tip;
  }
  // A tip without the command or argument it needs counts as no tip, so callers can dereference
  // the pointer for its kind without a check.
  return {};
}

}  // namespace

// --- Help, usage, version.

std::string default_note(const Arg& arg) {
  const auto def = arg.default_value();
  if (!def || arg.is_flag()) return {};
  return "[default: " + std::string(*def) + "]";
}

std::string argument_help(const Arg& arg) {
  std::string help(arg.help());
  if (std::string note = default_note(arg); !note.empty()) {
    if (!help.empty()) help += ' ';
    help += note;
  }
  return help;
}

// One line without heading, wrapping or final newline, unlike usage_line.
StyledText usage(Path path) {
  StyledText out;
  out.append(command_path(path), Role::kLiteral);
  for (const std::vector<Span>& word : usage_words(*path.back())) {
    out.append(" ");
    append_spans(out, word);
  }
  return out;
}

StyledText usage_line(Path path, std::size_t width) {
  constexpr std::string_view kHeading = "Usage:";
  const std::string name = command_path(path);
  StyledText out;
  out.append(kHeading, Role::kHeading);
  out.append(" ");
  out.append(name, Role::kLiteral);
  // Later lines start under the first word after the name: for `vesk` at width 80 that is 6 + 1 +
  // 4 + 1 = 12. Half the width is the limit, so a long name still leaves room for words.
  const std::size_t indent = std::min(kHeading.size() + 1 + utf8::code_points(name) + 1, width / 2);
  std::size_t column = kHeading.size() + 1 + utf8::code_points(name);
  for (const std::vector<Span>& word : usage_words(*path.back())) {
    const std::size_t w = columns(word);
    // Breaks when a space and the word would not fit: at column 70 with width 80, a word of 10
    // needs 81. At or before the indent a new line would gain nothing, so an overlong word is
    // written there as it is.
    if (column + 1 + w > width && column > indent) {
      out.append("\n");
      out.spaces(indent);
      column = indent;
    } else {
      out.append(" ");
      ++column;
    }
    append_spans(out, word);
    column += w;
  }
  out.append("\n");
  return out;
}

std::string version(const Command& root) {
  std::string out(root.name());
  out += ' ';
  out += root.version();
  return out;
}

StyledText help(Path path, std::size_t width) {
  const Command& cmd = *path.back();
  std::vector<Item> commands;
  std::vector<Item> arguments;
  std::vector<Item> opts;
  for (const Command* sub : listed_subcommands(cmd)) {
    commands.push_back(
        {{{std::string(sub->name()), Role::kLiteral}}, std::string(sub->about()), {}});
  }
  for (const Arg* arg : listed_positionals(cmd)) {
    Item item{{}, std::string(arg->help()), default_note(*arg)};
    append_value_label(item.left, *arg);
    arguments.push_back(std::move(item));
  }
  for (const Arg* arg : listed_options(cmd)) opts.push_back(option_item(*arg));

  // One column serves all three sections. At width 80 the left part is capped at 26: a widest item
  // of 18 gives column 2 + 18 + 2 = 22, one of 40 gives 30. Below a width of 48 the cap stays at
  // 16.
  std::size_t widest = 0;
  for (const auto* section : {&commands, &arguments, &opts}) {
    for (const Item& item : *section) widest = std::max(widest, columns(item.left));
  }
  // Very long left columns would squeeze every help text; they go on the
  // next line instead (see write_section).
  const std::size_t column =
      kIndent + std::min(widest, std::max<std::size_t>(width / 3, 16)) + kGap;

  StyledText out;
  if (!cmd.about().empty()) {
    const Span about{std::string(cmd.about())};
    flow(out, {&about, 1}, 0, 0, width);
    out.append("\n\n");
  }
  out.append(usage_line(path, width));
  write_section(out, "Commands:", commands, column, width);
  write_section(out, "Arguments:", arguments, column, width);
  write_section(out, "Options:", opts, column, width);
  return out;
}

// --- Errors.

std::vector<Span> message(const ParseError& error) {
  if (error.given_message()) return {{*error.given_message()}};
  // Help, version and missing-subcommand texts need a command, so an error without a chain yields
  // no message here, whatever its kind.
  if (error.commands().empty()) return {};
  const ErrorFacts& facts = error.facts();
  const std::span<const Command* const> chain = error.commands();
  const std::string arguments = described_arguments(facts);
  const Arg* first = facts.arguments.empty() ? nullptr : facts.arguments.front();
  switch (error.kind()) {
    case ErrorKind::kDisplayHelp:
    case ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand:
      // A message has no width of its own, so help is laid out at the default one here; report()
      // renders it again at the caller's.
      return {{help(chain, kDefaultWidth).text()}};
    case ErrorKind::kDisplayVersion:
      return {{version(*chain.back())}};
    case ErrorKind::kUnknownArgument:
      return {{"unexpected argument "}, invalid(quoted_word(fault_of(facts))), {" found"}};
    case ErrorKind::kInvalidSubcommand:
      return {{"unrecognized subcommand "}, invalid(quoted_word(facts.word))};
    case ErrorKind::kInvalidValue:
      // The expected form comes from the argument's type, so it is left out when no argument is
      // known.
      if (first == nullptr) return {{"invalid value "}, invalid(quoted_word(facts.word))};
      return {{"invalid value "},
              invalid(quoted_word(facts.word)),
              {" for " + in_quotes(arguments) + ": expected " + expectation(first->type())}};
    case ErrorKind::kInvalidUtf8: {
      std::vector<Span> spans{{"invalid UTF-8 was detected in "}, invalid(quoted_word(facts.word))};
      if (!arguments.empty()) spans.push_back({" for " + in_quotes(arguments)});
      return spans;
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
      return {{facts.arguments.size() == 1 ? "the following required argument was not provided: "
                                           : "the following required arguments were not "
                                             "provided: "},
              invalid(arguments)};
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
    case TipKind::kSimilarArgument:
      return long_spelling(*tip.argument);
    case TipKind::kNone:
    case TipKind::kSubcommandAfterEscape:
    case TipKind::kEscapeValue:
    case TipKind::kUnsignedValue:
      // These tips give advice but no replacement to put in the input, so the suggestion is empty.
      break;
  }
  return {};
}

std::vector<Span> tip(const ParseError& error) {
  const ErrorFacts& facts = error.facts();
  const Tip tip = usable_tip(error);
  switch (tip.kind) {
    case TipKind::kNone:
      break;
    case TipKind::kSimilarSubcommand:
      // Quotes the text of suggestion(), so the tip and the context's `suggestion` cannot differ.
      return {{"a similar subcommand exists: "}, valid(in_quotes(suggestion(error)))};
    case TipKind::kSimilarArgument:
      return {{"a similar argument exists: "}, valid(in_quotes(suggestion(error)))};
    case TipKind::kNestedSubcommand:
      return {invalid(in_quotes(facts.word)),
              {" is a subcommand of " + in_quotes(tip.command->name()) + ": try "},
              valid(in_quotes(suggestion(error)))};
    case TipKind::kSubcommandAfterEscape:
      return {{"a subcommand cannot follow '--': remove the '--' before "},
              invalid(quoted_word(facts.word))};
    case TipKind::kEscapeValue:
      // For `-5` this reads: to pass '-5' as a value, use '-- -5'. The second form has the `--`
      // inside the quotes, so it takes shown_word and adds its own.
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

StyledText report(const ParseError& error, std::size_t width) {
  const std::span<const Command* const> chain = error.commands();
  StyledText out;
  // Help is rendered for this width and stands alone, with no `error:` label and no pointer to
  // `--help`.
  if (error.shows_help() && !chain.empty()) {
    out.append(help(chain, width));
    return out;
  }
  if (error.shows_help() || error.kind() == ErrorKind::kDisplayVersion) {
    // A version, or help without a chain to render from, is printed as the message itself; a final
    // newline is added only when it is missing.
    std::string text = joined_text(message(error));
    if (text.empty() || text.back() != '\n') text += '\n';
    out.append(text);
    return out;
  }
  // Message and tip continue under their first word, after the label.
  constexpr std::size_t kLabelColumns = 7;  // "error: ", "  tip: "
  out.append("error:", Role::kErrorLabel);
  out.append(" ");
  flow(out, message(error), kLabelColumns, kLabelColumns, width);
  out.append("\n");
  if (const std::vector<Span> spans = tip(error); !spans.empty()) {
    out.append("\n  ");
    out.append("tip:", Role::kTipLabel);
    out.append(" ");
    flow(out, spans, kLabelColumns, kLabelColumns, width);
    out.append("\n");
  }
  // Without a chain there is no usage to show, and the pointer below names `--help` alone.
  if (!chain.empty()) {
    out.append("\n");
    out.append(usage_line(chain, width));
  }
  std::string help_command = command_path(chain);
  help_command += help_command.empty() ? "--help" : " --help";
  // The quotes and the command are whole spans with no space between them, so the command is not
  // split at its own spaces.
  const Span pointer[] = {{"For more information, try "},
                          {"'", Role::kPlain, true},
                          {help_command, Role::kLiteral, true},
                          {"'.", Role::kPlain, true}};
  out.append("\n");
  flow(out, pointer, 0, 0, width);
  out.append("\n");
  return out;
}

}  // namespace vesk::argparse::format
