#include "docgen/tree.h"

#include "argparse/listing.h"
#include "argparse/spelling.h"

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

std::vector<SubcommandLookup> subcommand_lookups(const std::vector<ListedCommand>& commands) {
  std::vector<SubcommandLookup> out;
  for (const ListedCommand& c : commands) {
    for (const argparse::Command* sub : child_commands(*c.path.back())) {
      SubcommandLookup lookup{{single_quoted(c.key + ":" + std::string(sub->name()))},
                              single_quoted(sub->name())};
      for (std::string_view alias : sub->aliases()) {
        lookup.keys.push_back(single_quoted(c.key + ":" + std::string(alias)));
      }
      out.push_back(std::move(lookup));
    }
  }
  return out;
}

std::string_view first_sentence(std::string_view text) {
  std::size_t depth = 0;
  std::size_t opened = 0;  // where the outermost open parenthesis is
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') {
      if (depth++ == 0) opened = i;
    } else if (c == ')') {
      if (depth > 0) --depth;
    } else if (c == '.' && i + 1 < text.size() && text[i + 1] == ' ') {
      if (depth == 0) return text.substr(0, i + 1);
      std::string_view before = text.substr(0, opened);
      while (!before.empty() && before.back() == ' ') before.remove_suffix(1);
      // A text that opens with the remark keeps it: there is nothing else.
      return before.empty() ? text : before;
    }
  }
  return text;
}

std::string single_quoted(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  out += '\'';
  return out;
}

std::string fill_template(std::string_view text, std::string_view id, std::string_view root) {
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
      out += root;
      text.remove_prefix(6);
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
