// The zsh completion function. Every listed command gets a function that
// hands its options and positionals to `_arguments`; a command with
// subcommands offers their names with descriptions and dispatches to the
// chosen one's function (an alias to its command's), and `help` offers
// command names level by level.

#include <string>

#include "argparse/listing.h"
#include "docgen/docgen.h"
#include "docgen/tree.h"

namespace vesk::docgen {

namespace {

// `text` for the inside of `[...]` in an `_arguments` entry.
std::string bracketed(std::string_view text) {
  std::string out;
  for (const char c : first_sentence(text)) {
    if (c == '[' || c == ']' || c == '\\' || c == ':') out += '\\';
    out += c;
  }
  return out;
}

// `text` for the description part of a `name:description` item.
std::string described(std::string_view text) {
  std::string out;
  for (const char c : first_sentence(text)) {
    if (c == ':' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string option_entry(const argparse::Arg& arg) {
  const auto spellings = option_spellings(arg);
  const bool ends_parsing = arg.long_name() == "help" || arg.long_name() == "version";
  std::string exclusion;
  if (ends_parsing) {
    exclusion = "(- *)";
  } else if (spellings.size() > 1) {
    exclusion = "(";
    for (std::size_t i = 0; i < spellings.size(); ++i) {
      exclusion += (i > 0 ? " " : "") + spellings[i];
    }
    exclusion += ")";
  }
  std::string value;
  if (arg.is_option()) {
    value = ":" + arg.value_name().str() + ":";
    value += arg.type() == argparse::ValueType::kPath ? "_files" : " ";
  }
  std::string out;
  for (const std::string& spelling : spellings) {
    std::string suffix;
    if (arg.is_option()) suffix = spelling.starts_with("--") ? '=' : '+';
    out += " \\\n        " +
           single_quoted(exclusion + spelling + suffix + "[" + bracketed(arg.help()) + "]" + value);
  }
  return out;
}

std::string positional_entry(const argparse::Arg& arg, std::size_t position) {
  const std::string name = arg.value_name().str() + ": ";
  if (arg.is_list()) return single_quoted("*:" + name);
  const std::string place = std::to_string(position);
  return single_quoted(place + (arg.is_required() ? ":" : "::") + name);
}

}  // namespace

std::string zsh_completion(const argparse::Command& root) {
  const std::string root_name(root.name());
  std::string out = "#compdef " + root_name + "\n# zsh completion for " + root_name +
                    "\n# Generated from the command tree at build time; do not edit.\n";
  for (const ListedCommand& c : listed_commands(root)) {
    const argparse::Command& cmd = *c.path.back();
    const std::string fn = "_" + identifier(c.key);
    const auto subs = child_commands(cmd);

    out += "\n" + fn + "() {\n";
    if (!subs.empty())
      out += "    local curcontext=$curcontext state line\n    typeset -A opt_args\n";
    out += "    _arguments -s -S";
    if (!subs.empty()) out += " -C";
    for (const argparse::Arg* arg : argparse::listed_options(cmd)) out += option_entry(*arg);
    std::size_t position = 0;
    for (const argparse::Arg* arg : argparse::listed_positionals(cmd)) {
      out += " \\\n        " + positional_entry(*arg, ++position);
    }
    if (!subs.empty()) {
      out += " \\\n        '1: :" + fn + "_commands' \\\n        '*:: :->command'";
    }
    out += "\n";
    if (!subs.empty()) {
      out += "    [[ $state == command ]] || return\n";
      out += "    curcontext=\"${curcontext%:*:*}:" + identifier(c.key) + "-$words[1]:\"\n";
      out += "    case $words[1] in\n";
      for (const argparse::Command* sub : subs) {
        std::string pattern(sub->name());
        for (std::string_view alias : sub->aliases()) {
          pattern += '|';
          pattern += alias;
        }
        out += "        " + pattern + ") " + fn + "_" + identifier(sub->name()) + " ;;\n";
      }
      out += "        help) " + fn + "_help ;;\n";
      out += "    esac\n";
    }
    out += "}\n";
    if (subs.empty()) continue;

    out += "\n" + fn + "_commands() {\n    local -a commands=(\n";
    for (const argparse::Command* sub : argparse::listed_subcommands(cmd)) {
      out += "        " + single_quoted(std::string(sub->name()) + ":" + described(sub->about())) +
             "\n";
    }
    out +=
        "    )\n    _describe -t commands " + single_quoted(c.key + " command") + " commands\n}\n";

    // `help` names commands one level after another.
    out += "\n" + fn +
           "_help() {\n    local curcontext=$curcontext state line\n    typeset -A opt_args\n";
    out += "    _arguments -C '1: :" + fn + "_commands' '*:: :->command'\n";
    out += "    [[ $state == command ]] || return\n";
    out += "    case $words[1] in\n";
    for (const argparse::Command* sub : subs) {
      if (child_commands(*sub).empty()) continue;
      out += "        " + std::string(sub->name()) + ") " + fn + "_" + identifier(sub->name()) +
             "_help ;;\n";
    }
    out += "    esac\n}\n";
  }
  out += "\nif [[ $zsh_eval_context[-1] == loadautofunc ]]; then\n    _" + identifier(root_name) +
         " \"$@\"\nelse\n    compdef _" + identifier(root_name) + " " + root_name + "\nfi\n";
  return out;
}

}  // namespace vesk::docgen
