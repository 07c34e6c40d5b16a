#include "vesk/argparse/help.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "argparse/builtins.h"
#include "vesk/argparse/listing.h"

namespace argparse {

namespace {

constexpr std::string_view kBold = "\x1b[1m";
constexpr std::string_view kBoldUnderline = "\x1b[1m\x1b[4m";
constexpr std::string_view kRedBold = "\x1b[1m\x1b[31m";
constexpr std::string_view kGreenBold = "\x1b[1m\x1b[32m";
constexpr std::string_view kReset = "\x1b[0m";

constexpr std::size_t kIndent = 2;
constexpr std::size_t kGap = 2;
// Below this many columns for help texts, they go on their own lines.
constexpr std::size_t kMinHelpColumns = 30;
constexpr std::size_t kNextLineIndent = 10;

// Display width: one column per code point.
std::size_t columns(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

class Writer {
 public:
  explicit Writer(const TextOptions& options) : options_(options) {}

  void styled(std::string_view text, std::string_view style) {
    if (options_.styled && !text.empty()) {
      out_ += style;
      out_ += text;
      out_ += kReset;
    } else {
      out_ += text;
    }
  }
  void plain(std::string_view text) { out_ += text; }
  void spaces(std::size_t n) { out_.append(n, ' '); }
  void heading(std::string_view text) { styled(text, kBoldUnderline); }

  // Writes `text` word-wrapped: the first line continues at column `at`,
  // later lines start at column `indent`.
  void wrapped(std::string_view text, std::size_t at, std::size_t indent) {
    const std::size_t width = std::max(options_.width, indent + 20);
    std::size_t column = at;
    bool line_start = true;
    std::size_t i = 0;
    while (i < text.size()) {
      const std::size_t end = std::min(text.find(' ', i), text.size());
      const std::string_view word = text.substr(i, end - i);
      i = end + 1;
      if (word.empty()) continue;
      const std::size_t w = columns(word);
      if (!line_start && column + 1 + w > width) {
        out_ += '\n';
        spaces(indent);
        column = indent;
        line_start = true;
      }
      if (!line_start) {
        out_ += ' ';
        ++column;
      }
      out_ += word;
      column += w;
      line_start = false;
    }
  }

  std::string take() && { return std::move(out_); }
  [[nodiscard]] const TextOptions& options() const { return options_; }

 private:
  const TextOptions& options_;
  std::string out_;
};

// One row of a Commands, Arguments or Options section.
struct Item {
  std::string left;  // plain text of the left column
  // The literal names within `left` (offset, length), shown bold.
  std::vector<std::pair<std::size_t, std::size_t>> literals;
  std::string help;
};

std::string positional_label(const Arg& arg) {
  std::string label = arg.is_required() ? "<" : "[";
  arg.value_name().append_to(label);
  label += arg.is_required() ? ">" : "]";
  if (arg.is_list()) label += "...";
  return label;
}

Item option_item(const Arg& arg) {
  Item item;
  if (arg.short_name() != '\0') {
    item.left = std::string("-") + arg.short_name();
    item.literals.emplace_back(0, 2);
    if (!arg.long_name().empty()) item.left += ", ";
  } else {
    item.left = "    ";
  }
  if (!arg.long_name().empty()) {
    const std::size_t start = item.left.size();
    item.left += "--";
    arg.long_name().append_to(item.left);
    item.literals.emplace_back(start, item.left.size() - start);
  }
  if (arg.is_option()) {
    item.left += " <";
    arg.value_name().append_to(item.left);
    item.left += '>';
  }
  item.help = argument_help(arg);
  return item;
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
    if (!item.help.empty()) {
      const std::size_t used = kIndent + columns(item.left);
      if (next_line || used + kGap > column) {
        const std::size_t indent = next_line ? kNextLineIndent : column;
        w.plain("\n");
        w.spaces(indent);
        w.wrapped(item.help, indent, indent);
      } else {
        w.spaces(column - used);
        w.wrapped(item.help, column, column);
      }
    }
    w.plain("\n");
  }
}

std::string command_line_name(std::span<const Command* const> path) {
  std::string name;
  for (const Command* c : path) {
    if (!name.empty()) name += ' ';
    name += c->name();
  }
  return name;
}

// The words of a usage line after the command's name.
std::vector<std::string> usage_words(const Command& cmd) {
  std::vector<std::string> words;
  const auto args = cmd.args();
  if (std::any_of(args.begin(), args.end(), [](const Arg& a) { return !a.is_positional(); })) {
    words.emplace_back("[OPTIONS]");
  }
  for (const Arg* arg : listed_positionals(cmd)) words.push_back(positional_label(*arg));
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
  const std::string name = command_line_name(path);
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

std::string describe_arg(const Arg& arg) {
  if (arg.is_positional()) return positional_label(arg);
  std::string out;
  if (!arg.long_name().empty()) {
    out = "--";
    arg.long_name().append_to(out);
  } else {
    out = std::string("-") + arg.short_name();
  }
  if (arg.is_option()) {
    out += " <";
    arg.value_name().append_to(out);
    out += '>';
  }
  return out;
}

std::string argument_help(const Arg& arg) {
  std::string help(arg.help());
  if (const auto def = arg.default_value(); def && !arg.is_flag()) {
    if (!help.empty()) help += ' ';
    help += "[default: ";
    help += *def;
    help += ']';
  }
  return help;
}

std::string render_usage(std::span<const Command* const> path, const TextOptions& options) {
  Writer w(options);
  w.styled(command_line_name(path), kBold);
  for (const std::string& word : usage_words(*path.back())) {
    w.plain(" ");
    w.plain(word);
  }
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
        {std::string(sub->name()), {{0, sub->name().size()}}, std::string(sub->about())});
  }
  for (const Arg* arg : listed_positionals(cmd)) {
    arguments.push_back({positional_label(*arg), {}, argument_help(*arg)});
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

std::string render_error(const ParseError& error, const TextOptions& options, const Command* root) {
  const bool is_help = error.kind() == ErrorKind::kDisplayHelp ||
                       error.kind() == ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand;
  const ErrorContext& context = error.context();
  std::optional<CommandPath> path;
  if (root != nullptr) path = resolve_path(*root, context.command_path);
  if (is_help && path) return render_help(*path, options);
  if (is_help || error.kind() == ErrorKind::kDisplayVersion) {
    std::string text = error.message();
    if (text.empty() || text.back() != '\n') text += '\n';
    return text;
  }
  Writer w(options);
  w.styled("error:", kRedBold);
  w.plain(" ");
  w.plain(error.message());
  w.plain("\n");
  if (!context.tip.empty()) {
    w.plain("\n  ");
    w.styled("tip:", kGreenBold);
    w.plain(" ");
    w.plain(context.tip);
    w.plain("\n");
  }
  if (!context.usage.empty() && path) {
    w.plain("\n");
    write_usage(w, *path);
  } else if (!context.usage.empty()) {
    w.plain("\n");
    w.heading("Usage:");
    w.plain(" ");
    w.plain(context.usage);
    w.plain("\n");
  }
  std::string help_command;
  for (const std::string& name : context.command_path) {
    help_command += name;
    help_command += ' ';
  }
  help_command += "--help";
  w.plain("\nFor more information, try '");
  w.styled(help_command, kBold);
  w.plain("'.\n");
  return std::move(w).take();
}

}  // namespace argparse
