#include "docgen/tree.h"

#include "argparse/declaring/listing.h"
#include "argparse/writing/spelling.h"
#include "frontend/completion_protocol.h"

namespace vesk::docgen {

namespace {

void collect(CommandPath& path, std::vector<ListedCommand>& out) {
  out.push_back({path, argparse::command_path(path)});
  for (const argparse::Command* sub : child_commands(*path.back())) {
    path.push_back(sub);
    collect(path, out);
    path.pop_back();
  }
}

}  // namespace

std::vector<ListedCommand> listed_commands(const argparse::Command& root) {
  std::vector<ListedCommand> out;
  CommandPath path{&root};
  collect(path, out);
  return out;
}

std::vector<const argparse::Command*> child_commands(const argparse::Command& cmd) {
  std::vector<const argparse::Command*> out;
  for (const argparse::Command* sub : argparse::listed_subcommands(cmd)) {
    if (!argparse::is_help_subcommand(*sub)) out.push_back(sub);
  }
  return out;
}

std::string shim_header(const argparse::Command& root) {
  return "# Generated at build time; do not edit. It asks the program what to offer:\n# " +
         frontend::completion_variable(root.name()) + "=SHELL " + std::string(root.name()) +
         " -- WORDS... CURSOR (docs/completions.md).\n";
}

std::string fill_template(std::string_view text, const argparse::Command& root) {
  const std::string id = identifier(root.name());
  const std::string variable = frontend::completion_variable(root.name());
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t at = text.find('@');
    out += text.substr(0, at);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at);
    if (text.starts_with("@ID@")) {
      out += id;
      text.remove_prefix(4);
    } else if (text.starts_with("@ROOT@")) {
      out += root.name();
      text.remove_prefix(6);
    } else if (text.starts_with("@VAR@")) {
      out += variable;
      text.remove_prefix(5);
    } else {
      out += '@';
      text.remove_prefix(1);
    }
  }
  return out;
}

std::string identifier(std::string_view key) {
  std::string out;
  for (const char c : key) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    out += word ? c : '_';
  }
  return out;
}

}  // namespace vesk::docgen
