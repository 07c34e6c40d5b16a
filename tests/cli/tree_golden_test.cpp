// The whole declared `vesk` tree as text, compared with tree.golden: every
// command with its about text, version, aliases, hidden mark, settings and
// groups, and every argument as a row of field, kind, long and short names,
// value name, default, requirement, value type and help, in declaration
// order. A change to any text or order of the grammar shows up as a diff of
// the golden file, to be reviewed (golden.h says how to regenerate it).

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "golden.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/cli/root.h"

namespace vesk::cli {
namespace {

using vesk::argparse::Arg;
using vesk::argparse::Command;
using vesk::argparse::ValueType;

constexpr std::string_view kNone = "—";

// Built by appending: GCC 12 at -O3 takes `"x" + std::string(...)` for an
// overlapping copy (-Wrestrict).
std::string enclosed(char mark, std::string_view text) {
  std::string out(1, mark);
  out.append(text);
  out += mark;
  return out;
}
std::string code(std::string_view text) { return enclosed('`', text); }
std::string quoted(std::string_view text) { return enclosed('"', text); }

std::string value_type(const Arg& arg) {
  if (arg.is_list()) return "list of text";
  if (arg.is_flag()) return "flag";
  std::string base;
  switch (arg.type()) {
    case ValueType::kText:
      base = "text";
      break;
    case ValueType::kBool:
      base = "true/false";
      break;
    case ValueType::kU64:
      base = "unsigned 64-bit integer";
      break;
    case ValueType::kU32:
      base = "unsigned 32-bit integer";
      break;
    case ValueType::kI64:
      base = "signed 64-bit integer";
      break;
    case ValueType::kI32:
      base = "signed 32-bit integer";
      break;
    case ValueType::kPath:
      base = "path";
      break;
  }
  const bool always_has_value = arg.is_required() || arg.default_value().has_value();
  return always_has_value ? base : "optional " + base;
}

// One row: | field | kind | long / short | value name | default | required |
// value type | help |
std::string arg_row(const Arg& arg, int positional_number) {
  std::string kind;
  if (arg.is_positional()) {
    kind = "positional " + std::to_string(positional_number);
    if (arg.is_list()) kind += ", one or more values, takes the rest of the line";
  } else {
    kind = arg.is_flag() ? "flag" : "option";
  }
  std::string names;
  if (!arg.long_name().empty()) names = code("--" + arg.long_name().str());
  if (arg.short_name() != '\0') {
    names += (names.empty() ? "" : ", ") + code(std::string("-") + arg.short_name());
  }
  const std::string value_name = arg.is_flag() ? std::string(kNone) : code(arg.value_name().str());
  const auto def = arg.default_value();
  std::string row = "| ";
  for (const std::string& cell :
       {code(arg.id()), kind, names.empty() ? std::string(kNone) : names, value_name,
        def ? quoted(*def) : std::string(kNone), std::string(arg.is_required() ? "yes" : "no"),
        value_type(arg), arg.help().empty() ? std::string("none") : quoted(arg.help())}) {
    row += cell + " | ";
  }
  row.pop_back();
  return row;
}

void describe(const Command& cmd, const std::string& path, std::string& out) {
  out += path + "\n";
  out += "  about: " + quoted(cmd.about()) + "\n";
  if (!cmd.version().empty()) out += "  version: " + quoted(cmd.version()) + "\n";
  out += "  hidden: " + std::string(cmd.is_hidden() ? "yes" : "no") + "\n";
  std::string aliases;
  for (std::string_view alias : cmd.aliases())
    aliases += (aliases.empty() ? "" : ", ") + code(alias);
  out += "  aliases: " + (aliases.empty() ? std::string(kNone) : aliases) + "\n";
  std::string settings;
  if (cmd.is_subcommand_required()) settings += "subcommand required";
  if (cmd.is_arg_required_else_help()) {
    settings += (settings.empty() ? "" : ", ") + std::string("argument required else help");
  }
  out += "  settings: " + (settings.empty() ? std::string(kNone) : settings) + "\n";
  for (const vesk::argparse::ArgGroup& group : cmd.groups()) {
    std::string members;
    if (group.has_all_args()) {
      members = "all arguments";
    } else {
      for (std::string_view id : group.members())
        members += (members.empty() ? "" : ", ") + code(id);
      if (members.empty()) members = "none";
    }
    out += "  group: " + code(group.id()) + " (members: " + members + ")\n";
  }
  if (cmd.args().empty()) out += "  arguments: none\n";
  int positional = 0;
  for (const Arg& arg : cmd.args()) {
    if (arg.is_positional()) ++positional;
    out += "  " + arg_row(arg, positional) + "\n";
  }
  for (const Command* sub : cmd.subcommands()) {
    describe(*sub, path + " " + std::string(sub->name()), out);
  }
}

TEST(GrammarGolden, WholeTree) {
  const Command root = build_root_command();
  std::string text =
      "# Argument rows: | field | kind | long / short | value name | default | required | "
      "value type | help |\n";
  describe(root, std::string(root.name()), text);
  vesk::testing::expect_golden(VESK_CLI_TEST_DIR "/tree.golden", text);
}

}  // namespace
}  // namespace vesk::cli
