#include "vesk/argparse/help.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "argparse/builtins.h"
#include "argparse/writer.h"
#include "vesk/argparse/listing.h"

namespace vesk::argparse {

namespace {

using text::columns;
using text::kBold;
using text::Span;
using text::Writer;

constexpr std::size_t kIndent = 2;
constexpr std::size_t kGap = 2;
// Below this many columns for help texts, they go on their own lines.
constexpr std::size_t kMinHelpColumns = 30;
constexpr std::size_t kNextLineIndent = 10;

// One row of a Commands, Arguments or Options section.
struct Item {
  std::string left;  // plain text of the left column
  // The literal names within `left` (offset, length), shown bold.
  std::vector<std::pair<std::size_t, std::size_t>> literals;
  std::string help;
  std::string note;  // `[default: ...]`, kept on one line
};

Item option_item(const Arg& arg) {
  Item item;
  const std::string short_name = short_spelling(arg);
  const std::string long_name = long_spelling(arg);
  if (!short_name.empty()) {
    item.left = short_name;
    item.literals.emplace_back(0, short_name.size());
    if (!long_name.empty()) item.left += ", ";
  } else {
    item.left = "    ";
  }
  if (!long_name.empty()) {
    item.literals.emplace_back(item.left.size(), long_name.size());
    item.left += long_name;
  }
  if (arg.is_option()) {
    item.left += ' ';
    item.left += value_label(arg);
  }
  item.help = arg.help();
  item.note = default_note(arg);
  return item;
}

// An item's help text and default note, for Writer::flow.
std::vector<Span> help_spans(const Item& item) {
  std::vector<Span> spans{{item.help}};
  if (!item.note.empty()) {
    if (!item.help.empty()) spans.push_back({" "});
    spans.push_back({item.note, {}, /*whole=*/true});
  }
  return spans;
}

void write_section(Writer& w, std::string_view title, const std::vector<Item>& items,
                   std::size_t column) {
  if (items.empty()) return;
  w.plain("\n");
  w.heading(title);
  w.plain("\n");
  const std::size_t width = w.options().width;
  const bool next_line = width < column + kMinHelpColumns;
  for (const Item& item : items) {
    w.spaces(kIndent);
    const std::string_view left = item.left;
    std::size_t done = 0;
    for (const auto& [offset, length] : item.literals) {
      w.plain(left.substr(done, offset - done));
      w.styled(left.substr(offset, length), kBold);
      done = offset + length;
    }
    w.plain(left.substr(done));
    if (!item.help.empty() || !item.note.empty()) {
      const std::size_t used = kIndent + columns(item.left);
      const std::vector<Span> spans = help_spans(item);
      if (next_line || used + kGap > column) {
        const std::size_t indent = next_line ? kNextLineIndent : column;
        w.plain("\n");
        w.spaces(indent);
        w.flow(spans, indent, indent);
      } else {
        w.spaces(column - used);
        w.flow(spans, column, column);
      }
    }
    w.plain("\n");
  }
}

// The words of a usage line after the command's name.
std::vector<std::string> usage_words(const Command& cmd) {
  std::vector<std::string> words;
  const auto args = cmd.args();
  if (std::any_of(args.begin(), args.end(), [](const Arg& a) { return !a.is_positional(); })) {
    words.emplace_back("[OPTIONS]");
  }
  for (const Arg* arg : listed_positionals(cmd)) words.push_back(value_label(*arg));
  if (!cmd.subcommands().empty()) {
    const bool required = cmd.is_subcommand_required() || cmd.is_arg_required_else_help();
    words.emplace_back(required ? "<COMMAND>" : "[COMMAND]");
  }
  return words;
}

// `Usage: ` and the usage of the last command of `path`, wrapped at the
// width: later lines line up under the first word after the command's name.
void write_usage(Writer& w, std::span<const Command* const> path) {
  constexpr std::string_view kHeading = "Usage:";
  const std::string name = command_path(path);
  w.heading(kHeading);
  w.plain(" ");
  w.styled(name, kBold);
  const std::size_t width = w.options().width;
  const std::size_t indent = std::min(kHeading.size() + 1 + columns(name) + 1, width / 2);
  std::size_t column = kHeading.size() + 1 + columns(name);
  for (const std::string& word : usage_words(*path.back())) {
    const std::size_t w_columns = columns(word);
    if (column + 1 + w_columns > width && column > indent) {
      w.plain("\n");
      w.spaces(indent);
      column = indent;
    } else {
      w.plain(" ");
      ++column;
    }
    w.plain(word);
    column += w_columns;
  }
  w.plain("\n");
}

}  // namespace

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

std::string render_usage(std::span<const Command* const> path, const TextOptions& options) {
  Writer w(options);
  w.styled(command_path(path), kBold);
  for (const std::string& word : usage_words(*path.back())) {
    w.plain(" ");
    w.plain(word);
  }
  return std::move(w).take();
}

std::string render_usage_line(std::span<const Command* const> path, const TextOptions& options) {
  Writer w(options);
  write_usage(w, path);
  return std::move(w).take();
}

std::string render_version(const Command& root) {
  std::string out(root.name());
  out += ' ';
  out += root.version();
  return out;
}

std::string render_help(std::span<const Command* const> path, const TextOptions& options) {
  const Command& cmd = *path.back();
  std::vector<Item> commands;
  std::vector<Item> arguments;
  std::vector<Item> opts;
  for (const Command* sub : listed_subcommands(cmd)) {
    commands.push_back(
        {std::string(sub->name()), {{0, sub->name().size()}}, std::string(sub->about()), {}});
  }
  for (const Arg* arg : listed_positionals(cmd)) {
    arguments.push_back({value_label(*arg), {}, std::string(arg->help()), default_note(*arg)});
  }
  for (const Arg* arg : listed_options(cmd)) opts.push_back(option_item(*arg));

  std::size_t widest = 0;
  for (const auto* section : {&commands, &arguments, &opts}) {
    for (const Item& item : *section) widest = std::max(widest, columns(item.left));
  }
  // Very long left columns would squeeze every help text; they go on the
  // next line instead (see write_section).
  const std::size_t column =
      kIndent + std::min(widest, std::max<std::size_t>(options.width / 3, 16)) + kGap;

  Writer w(options);
  if (!cmd.about().empty()) {
    w.wrapped(cmd.about(), 0, 0);
    w.plain("\n\n");
  }
  write_usage(w, path);
  write_section(w, "Commands:", commands, column);
  write_section(w, "Arguments:", arguments, column);
  write_section(w, "Options:", opts, column);
  return std::move(w).take();
}

std::optional<CommandPath> resolve_path(const Command& root, std::span<const std::string> names) {
  CommandPath path{&root};
  for (std::size_t i = 1; i < names.size(); ++i) {
    const Command* sub = path.back()->find_subcommand(names[i]);
    if (sub == nullptr && !path.back()->subcommands().empty() &&
        names[i] == builtins::kHelpSubcommand.name()) {
      sub = &builtins::kHelpSubcommand;
    }
    if (sub == nullptr) return std::nullopt;
    path.push_back(sub);
  }
  return path;
}

}  // namespace vesk::argparse
