#include "argparse/writing/help_format.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "argparse/declaring/listing.h"
#include "argparse/writing/spelling.h"
#include "argparse/writing/text_width.h"
#include "vesk/argparse/output.h"

namespace vesk::argparse::format {

namespace {

constexpr std::size_t kIndent = 2;
constexpr std::size_t kGap = 2;
// Below this many columns for help texts, they go on their own lines.
constexpr std::size_t kMinHelpColumns = 30;
// Help texts on their own lines start here, or at half a narrower width.
constexpr std::size_t kNextLineIndent = 10;
// Later lines of a left column too wide for the width start under the long
// names.
constexpr std::size_t kNamesIndent = kIndent + 4;
static_assert(kNamesIndent + 2 <= kMinWidth, "a left column's later lines hold a character");

// One row of a Commands, Arguments or Options section: the left column as
// fragments after `pad` spaces, its help text and its notes (each kept on
// one line where it fits).
struct Item {
  std::vector<Fragment> left;
  std::string help;
  std::vector<std::string> notes;
  std::size_t pad = 0;
};

// `[aliases: a, b]` for the visible ones of `aliases`, each after `prefix`;
// else empty.
template <class Named>
std::string aliases_note(const Named& named, std::string_view prefix) {
  std::string note;
  const auto aliases = named.aliases();
  for (std::size_t i = 0; i < aliases.size(); ++i) {
    if (!named.is_visible_alias(i)) continue;
    note += note.empty() ? "[aliases: " : ", ";
    note += prefix;
    note += aliases[i];
  }
  if (!note.empty()) note += ']';
  return note;
}

std::size_t columns(std::span<const Fragment> fragments) {
  std::size_t n = 0;
  for (const Fragment& fragment : fragments) n += display_width(fragment.text);
  return n;
}

// `<ID>`, `[MODE]`, `[MESSAGE]...` with the value name as a placeholder.
void append_value_label(std::vector<Fragment>& out, const Arg& arg) {
  const std::string label = value_label(arg);
  if (label.empty()) return;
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
    item.pad = kNamesIndent - kIndent;
  }
  if (!long_name.empty()) item.left.push_back({long_name, Role::kLiteral});
  if (arg.is_option()) {
    // An option given bare takes its value only after `=`.
    item.left.push_back({arg.bare_value() ? "[=" : " "});
    append_value_label(item.left, arg);
    if (arg.bare_value()) item.left.push_back({"]"});
  } else if (arg.is_count()) {
    item.left.push_back({"..."});
  }
  item.help = arg.help();
  item.notes = notes(arg);
  return item;
}

// An item's help text and notes, for flow.
std::vector<Fragment> help_fragments(const Item& item) {
  std::vector<Fragment> fragments{{item.help}};
  for (const std::string& note : item.notes) {
    if (fragments.size() > 1 || !item.help.empty()) fragments.push_back({" "});
    fragments.push_back({note, Role::kPlain, /*whole=*/true});
  }
  return fragments;
}

void write_section(StyledText& out, std::string_view title, const std::vector<Item>& items,
                   std::size_t column, std::size_t width) {
  if (items.empty()) return;
  out.append("\n");
  out.append(title, Role::kHeading);
  out.append("\n");
  const bool next_line = width < column + kMinHelpColumns;
  for (const Item& item : items) {
    out.spaces(kIndent + item.pad);
    const std::size_t used = flow(out, item.left, kIndent + item.pad, kNamesIndent, width);
    if (!item.help.empty() || !item.notes.empty()) {
      const std::vector<Fragment> fragments = help_fragments(item);
      if (next_line || used + kGap > column) {
        const std::size_t indent = next_line ? std::min(kNextLineIndent, width / 2) : column;
        out.append("\n");
        out.spaces(indent);
        flow(out, fragments, indent, indent, width);
      } else {
        out.spaces(column - used);
        flow(out, fragments, column, column, width);
      }
    }
    out.append("\n");
  }
}

// The words of a usage line after the command's name, each as fragments.
std::vector<std::vector<Fragment>> usage_words(const Command& cmd) {
  std::vector<std::vector<Fragment>> words;
  const auto placeholder = [&](std::string_view open, std::string_view name,
                               std::string_view close) {
    words.push_back(
        {{std::string(open)}, {std::string(name), Role::kPlaceholder}, {std::string(close)}});
  };
  const auto args = cmd.args();
  if (std::any_of(args.begin(), args.end(), [](const Arg& a) { return !a.is_positional(); })) {
    placeholder("[", "OPTIONS", "]");
  }
  // Required options are shown one by one, as they must be given.
  for (const Arg* arg : listed_options(cmd)) {
    if (!arg->is_option() || !arg->is_required()) continue;
    words.push_back({{long_spelling(*arg).empty() ? short_spelling(*arg) : long_spelling(*arg),
                      Role::kLiteral}});
    words.back().push_back({" "});
    append_value_label(words.back(), *arg);
  }
  for (const Arg* arg : listed_positionals(cmd)) {
    words.emplace_back();
    append_value_label(words.back(), *arg);
  }
  if (!cmd.subcommands().empty()) {
    const bool required = cmd.is_subcommand_required() || cmd.is_arg_required_else_help();
    if (required) {
      placeholder("<", "COMMAND", ">");
    } else {
      placeholder("[", "COMMAND", "]");
    }
  }
  return words;
}

void append_fragments(StyledText& out, std::span<const Fragment> fragments) {
  for (const Fragment& fragment : fragments) out.append(fragment.text, fragment.role);
}

}  // namespace

std::vector<std::string> notes(const Arg& arg) {
  std::vector<std::string> out;
  if (!arg.env().empty()) out.push_back("[env: " + std::string(arg.env()) + "]");
  if (const auto def = arg.default_value(); def && arg.takes_value()) {
    out.push_back("[default: " + std::string(*def) + "]");
  }
  if (const auto values = arg.possible_values(); !values.empty()) {
    std::string note = "[possible values: ";
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) note += ", ";
      note += values[i].name;
    }
    out.push_back(note + "]");
  }
  if (std::string note = aliases_note(arg, "--"); !note.empty()) out.push_back(std::move(note));
  return out;
}

std::string argument_help(const Arg& arg) {
  std::string help(arg.help());
  for (const std::string& note : notes(arg)) {
    if (!help.empty()) help += ' ';
    help += note;
  }
  return help;
}

StyledText usage(Path path) {
  StyledText out;
  out.append(command_path(path), Role::kLiteral);
  for (const std::vector<Fragment>& word : usage_words(*path.back())) {
    out.append(" ");
    append_fragments(out, word);
  }
  return out;
}

StyledText usage_line(Path path, std::size_t width) {
  width = std::max(width, kMinWidth);
  constexpr std::string_view kHeading = "Usage:";
  const std::string name = command_path(path);
  StyledText out;
  out.append(kHeading, Role::kHeading);
  out.append(" ");
  const std::size_t at = kHeading.size() + 1;
  const std::size_t indent = std::min(at + display_width(name) + 1, width / 2);
  // The name and each word are kept whole unless wider than a line.
  std::vector<Fragment> fragments{{name, Role::kLiteral, /*whole=*/true}};
  for (std::vector<Fragment>& word : usage_words(*path.back())) {
    fragments.push_back({" "});
    for (Fragment& fragment : word) {
      fragment.whole = true;
      fragments.push_back(std::move(fragment));
    }
  }
  flow(out, fragments, at, indent, width);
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
  width = std::max(width, kMinWidth);
  const Command& cmd = *path.back();
  std::vector<Item> commands;
  std::vector<Item> arguments;
  std::vector<Item> opts;
  for (const Command* sub : listed_subcommands(cmd)) {
    std::vector<std::string> alias_notes;
    if (std::string note = aliases_note(*sub, ""); !note.empty()) {
      alias_notes.push_back(std::move(note));
    }
    commands.push_back({{{std::string(sub->name()), Role::kLiteral}},
                        std::string(sub->about()),
                        std::move(alias_notes)});
  }
  for (const Arg* arg : listed_positionals(cmd)) {
    Item item{{}, std::string(arg->help()), notes(*arg)};
    append_value_label(item.left, *arg);
    arguments.push_back(std::move(item));
  }
  for (const Arg* arg : listed_options(cmd)) opts.push_back(option_item(*arg));

  std::size_t widest = 0;
  for (const auto* section : {&commands, &arguments, &opts}) {
    for (const Item& item : *section) widest = std::max(widest, item.pad + columns(item.left));
  }
  // Very long left columns would squeeze every help text; they go on the
  // next line instead (see write_section).
  const std::size_t column =
      kIndent + std::min(widest, std::max<std::size_t>(width / 3, 16)) + kGap;

  StyledText out;
  if (!cmd.about().empty()) {
    const Fragment about{std::string(cmd.about())};
    flow(out, {&about, 1}, 0, 0, width);
    out.append("\n\n");
  }
  out.append(usage_line(path, width));
  write_section(out, "Commands:", commands, column, width);
  write_section(out, "Arguments:", arguments, column, width);
  write_section(out, "Options:", opts, column, width);
  return out;
}

}  // namespace vesk::argparse::format
