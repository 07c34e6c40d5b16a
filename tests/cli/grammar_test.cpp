// The shape of the vesk tree: the index of commands, the agreement of every
// record with its command's declarations, and what help lists.

#include "cli/grammar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "vesk/argparse/output.h"
#include "vesk/cli/parse.h"
#include "vesk/cli/root.h"

namespace vesk::argparse {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the enum's own
// namespace. A failed comparison of value types then shows a name instead of a raw value.
void PrintTo(ValueType type, std::ostream* os) { *os << to_string(type); }
}  // namespace vesk::argparse

namespace vesk::cli {
namespace {

using vesk::argparse::Arg;
using vesk::argparse::Command;
using vesk::argparse::ValueType;

// Takes direct subcommands only, by primary name and in declaration order, so a comparison with a
// literal list checks order and count as well as spelling.
std::vector<std::string> names_of(const Command& command) {
  std::vector<std::string> names;
  for (const Command* sub : command.subcommands()) names.emplace_back(sub->name());
  return names;
}

TEST(Grammar, RootAndIndex) {
  const Command root = build_root_command();
  EXPECT_EQ(root.name(), "vesk");
  EXPECT_EQ(root.about(), "Carrier vesk messaging for Claude Code");
  // The version is the grammar's own; everything else reads it from kVersion.
  EXPECT_EQ(root.version(), "1.10.7");
  // Together with the literal above, this pins both sides: a new version has to be changed in the
  // grammar and in this test.
  EXPECT_EQ(root.version(), kVersion);
  EXPECT_TRUE(root.is_arg_required_else_help());
  EXPECT_FALSE(root.is_subcommand_required());
  EXPECT_TRUE(root.args().empty());
  // The root has no arguments of its own, yet it still carries one group, which must stay empty.
  ASSERT_EQ(root.groups().size(), 1u);
  EXPECT_EQ(root.groups()[0].id(), "Cli");
  EXPECT_TRUE(root.groups()[0].members().empty());

  // The comparison is exact and ordered. A new top-level command needs its entry here at the right
  // place, and the 28 in RecordsAgreeWithDeclarations raised with it.
  const std::vector<std::string> index = {"setup",
                                          "poll",
                                          "send",
                                          "ring",
                                          "list",
                                          "whoami",
                                          "stop",
                                          "cleanup-session",
                                          "gsd-setup",
                                          "reboot",
                                          "signoff",
                                          "stash",
                                          "reply",
                                          "session-resume",
                                          "plugin-session-start",
                                          "live",
                                          "new-alarm",
                                          "hook-subagent-start",
                                          "hook-subagent-stop",
                                          "list-working",
                                          "_psyche-wrapper",
                                          "_spine-wrapper",
                                          "_touch-wrapper",
                                          "hook-check",
                                          "hook-idle",
                                          "hook-prompt",
                                          "doctor",
                                          "_echo-commune"};
  EXPECT_EQ(names_of(root), index);

  // Collected in tree order, so the expected names follow the order of the index. The exact match
  // catches a command that becomes visible by accident as well as one that becomes hidden.
  std::vector<std::string> hidden;
  for (const Command* sub : root.subcommands()) {
    if (sub->is_hidden()) hidden.emplace_back(sub->name());
  }
  EXPECT_EQ(hidden, (std::vector<std::string>{"signoff", "stash", "reply", "hook-subagent-start",
                                              "hook-subagent-stop", "_psyche-wrapper",
                                              "_spine-wrapper", "_touch-wrapper", "hook-check",
                                              "hook-idle", "hook-prompt", "_echo-commune"}));
  // Both lookups must yield the same Command object, not merely an equal one: these are pointer
  // comparisons.
  EXPECT_EQ(root.find_subcommand("deliver"), root.find_subcommand("send"));
  EXPECT_EQ(root.find_subcommand("ask"), root.find_subcommand("ring"));

  for (const std::string& name : index) EXPECT_TRUE(is_top_level_command(name)) << name;
  // Only exact primary names count. The refused ones are two aliases, the built-in help, a wrong
  // case, a prefix of setup, the empty string, a name that exists only below live, and the program
  // itself.
  for (const char* name : {"deliver", "ask", "help", "Setup", "set", "", "start", "vesk"}) {
    EXPECT_FALSE(is_top_level_command(name)) << name;
  }
}

TEST(Grammar, Live) {
  // build_root_command() gives a reference to a lasting object, not a temporary, so the reference
  // to its subcommand stays good after this statement.
  const Command& live = *build_root_command().find_subcommand("live");
  EXPECT_EQ(live.about(), "Live agent subcommands");
  // Unlike the root, live sets both flags.
  EXPECT_TRUE(live.is_subcommand_required());
  EXPECT_TRUE(live.is_arg_required_else_help());
  EXPECT_EQ(names_of(live), (std::vector<std::string>{
                                "start", "stop", "list", "commune", "pulse-wait", "list-psyches",
                                "context-save", "psyche-download", "clear-psyche", "revive",
                                "boot-spine", "signoff", "amend-signoff", "fork", "pick-spec"}));
  for (const Command* sub : live.subcommands()) {
    EXPECT_FALSE(sub->is_hidden()) << sub->name();
    EXPECT_TRUE(sub->aliases().empty()) << sub->name();
  }
  // The only short option of the grammar.
  const Arg* message = live.find_subcommand("signoff")->find_arg("message");
  // Fatal, because the next line reads through the pointer.
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->short_name(), 'm');
}

TEST(Grammar, TreesAreIndependent) {
  // A copy, so that the builder calls below change this object alone. If they reached shared
  // state, the fresh tree would show the text "changed" and version 0.
  Command mine = build_root_command();
  mine = mine.about("changed").version("0");
  const Command fresh = build_root_command();
  EXPECT_EQ(fresh.about(), "Carrier vesk messaging for Claude Code");
  EXPECT_EQ(fresh.version(), kVersion);
}

// --- Every record agrees with its command's declarations.

// What a field of type T asks of its argument: the stored value type, and
// whether the vector must supply it (not optional, not a list, not a flag).
template <class T>
struct Unwrapped {
  using type = T;
};
// Strips one layer: std::optional<std::uint64_t> becomes std::uint64_t, which is the type the
// argument must declare.
template <class T>
struct Unwrapped<std::optional<T>> {
  using type = T;
};
// A list argument declares the type of one element, so a vector of strings is compared as text.
template <class T>
struct Unwrapped<std::vector<T>> {
  using type = T;
};

// For std::optional<std::filesystem::path>, U is the path and the result is kPath. A type with no
// branch of its own falls through to kText, so a field of a new value type needs a branch here
// first.
template <class T>
constexpr ValueType value_type_of() {
  using U = typename Unwrapped<T>::type;
  if constexpr (std::is_same_v<U, bool>) return ValueType::kBool;
  if constexpr (std::is_same_v<U, std::uint64_t>) return ValueType::kU64;
  if constexpr (std::is_same_v<U, std::uint32_t>) return ValueType::kU32;
  if constexpr (std::is_same_v<U, std::filesystem::path>) return ValueType::kPath;
  return ValueType::kText;
}

// Unwrapping leaves T unchanged only when it is neither optional nor a vector. So std::string and
// std::uint64_t give true, std::optional<std::string> gives false, and bool is ruled out by the
// second half. Defaults are not visible in the type and are handled where this is used.
template <class T>
constexpr bool kNeedsValue =
    std::is_same_v<T, typename Unwrapped<T>::type> && !std::is_same_v<T, bool>;

// Checks one record in both directions: each declared field must find its argument in the command
// taken from the parent, and the count at the end shows arguments that no field claims.
template <class R>
void expect_record_agrees(const Command& parent) {
  const auto& record = argparse::kDeclaration<R>;
  // The same lines run for 43 records, so a failure needs the record's name to be traceable.
  SCOPED_TRACE(std::string(record.name));
  const Command* command = parent.find_subcommand(record.command.name());
  // Leaves only this instantiation; the caller goes on with the next record.
  ASSERT_NE(command, nullptr);
  {
    EXPECT_EQ(command->name(), record.command.name());  // never an alias
    std::size_t declared = 0;
    // Unpacks the tuple of fields and folds over the comma operator, running one immediately
    // called lambda per field, in order. Being a lambda, it can return early and skip just that
    // field. T is the member's type, taken from the member pointer.
    std::apply(
        [&](const auto&... field) {
          (
              [&] {
                using T = std::remove_cvref_t<decltype(std::declval<R>().*(field.member))>;
                // This field holds the nested subcommand rather than an argument, so it is not
                // counted and has no id to look up.
                if constexpr (std::is_same_v<T, LiveCommands>) {
                  EXPECT_FALSE(command->subcommands().empty());
                } else {
                  ++declared;
                  const std::string_view name = field.id();
                  const Arg* arg = command->find_arg(name);
                  EXPECT_NE(arg, nullptr) << name;
                  if (arg == nullptr) return;
                  EXPECT_EQ(arg->type(), value_type_of<T>()) << name;
                  // The extra parentheses keep the comma in the template arguments from splitting
                  // the macro's arguments.
                  EXPECT_EQ(arg->is_list(), (std::is_same_v<T, std::vector<std::string>>)) << name;
                  EXPECT_EQ(arg->is_flag(), (std::is_same_v<T, bool>)) << name;
                  // poll's mode shows the second condition: a plain string needs a value by its
                  // type, but the default "listen" makes the argument optional.
                  EXPECT_EQ(arg->is_required(), kNeedsValue<T> && !arg->default_value().has_value())
                      << name;
                  // The expected name is the id in capitals with underscores kept: session_id
                  // gives SESSION_ID.
                  EXPECT_EQ(arg->value_name().str(), [&] {
                    std::string upper(name);
                    for (char& c : upper) c = static_cast<char>(std::toupper(c));
                    return upper;
                  }());
                  if (!arg->is_positional()) {
                    // An option's long name is its id with dashes: session_id gives session-id.
                    // Positionals have no such name to compare.
                    std::string kebab(name);
                    std::replace(kebab.begin(), kebab.end(), '_', '-');
                    EXPECT_EQ(arg->long_name().str(), kebab);
                  }
                }
              }(),
              ...);
        },
        record.fields);
    EXPECT_EQ(command->args().size(), declared) << "arguments without a field";
    // One group named after the variant, holding every argument, when the
    // variant has fields; none otherwise.
    const bool has_fields = std::tuple_size_v<decltype(record.fields)> > 0;
    ASSERT_EQ(command->groups().size(), has_fields ? 1u : 0u);
    if (has_fields) {
      EXPECT_EQ(command->groups()[0].id(), record.name);
      // has_fields counts the subcommand field but declared does not. A record holding nothing but
      // LiveCommands must therefore have a group that does not claim all arguments.
      EXPECT_EQ(command->groups()[0].has_all_args(), declared > 0);
    }
  }
}

// Visits the variant's alternatives in order. The count rises before each check, so a record that
// fails is still counted.
template <class Variant>
void expect_records_agree(const Command& parent, int& count) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((++count, expect_record_agrees<std::variant_alternative_t<I, Variant>>(parent)), ...);
  }
  (std::make_index_sequence<std::variant_size_v<Variant>>{});
}

TEST(Grammar, RecordsAgreeWithDeclarations) {
  const Command root = build_root_command();
  int count = 0;
  expect_records_agree<Commands>(root, count);
  expect_records_agree<LiveCommands>(*root.find_subcommand("live"), count);
  // The counts come from the variants, and match the lengths of the name lists tested above for
  // the root and for live.
  EXPECT_EQ(count, 28 + 15);
}

TEST(Grammar, OnlyThreeDefaults) {
  const Command root = build_root_command();
  std::vector<std::string> defaults;
  // The lambda receives itself as an argument in order to recurse, and needs the written return
  // type because it is called within its own body. A command's own arguments come before those of
  // its subcommands, which fixes the order of the expected list.
  const auto collect = [&](const Command& command, auto& self) -> void {
    for (const Arg& arg : command.args()) {
      if (arg.default_value()) {
        defaults.push_back(std::string(command.name()) + " " + std::string(arg.id()) + "=" +
                           std::string(*arg.default_value()));
      }
    }
    for (const Command* sub : command.subcommands()) self(*sub, self);
  };
  collect(root, collect);
  EXPECT_EQ(defaults, (std::vector<std::string>{"setup mode=listen", "poll mode=listen",
                                                "poll timeout=500"}));
}

// --- Help.

// The help that `words` ask for, rendered wide enough that nothing wraps.
std::string help_of(std::vector<std::string> words) {
  words.insert(words.begin(), "vesk");
  auto result = parse_command_line(std::span<const std::string>(words));
  // Help arrives as an error from the parser. A line that parses gives this marker instead, which
  // matches no expected help text.
  if (result) return "accepted";
  return vesk::argparse::render_error(result.error(), {.width = 10000, .styled = false});
}

TEST(Grammar, RootHelpListsVisibleCommandsInOrder) {
  const std::string help = help_of({"--help"});
  EXPECT_TRUE(help.starts_with("Carrier vesk messaging for Claude Code\n\nUsage: vesk <COMMAND>"))
      << help;
  std::size_t at = 0;
  for (const Command* sub : build_root_command().subcommands()) {
    // The newline, indent and trailing space pin the whole name at the start of a row. Without the
    // last space, list would also match the row of list-working.
    const std::string line = "\n  " + std::string(sub->name()) + " ";
    const std::size_t found = help.find(line);
    if (sub->is_hidden()) {
      EXPECT_EQ(found, std::string::npos) << sub->name();
      continue;
    }
    // Must be fatal: npos is the largest size_t, so it would pass the order check below and spoil
    // the position kept for the next command.
    ASSERT_NE(found, std::string::npos) << sub->name();
    EXPECT_GT(found, at) << sub->name() << " out of order";
    at = found;
    // The about text follows on the same line (its first words, as it may wrap).
    const std::string about(sub->about());
    EXPECT_NE(help.find(about.substr(0, about.find(' '))), std::string::npos);
  }
  for (const char* absent : {"deliver", "ask", "_psyche-wrapper", "hook-check", "reply"}) {
    EXPECT_EQ(help.find("\n  " + std::string(absent) + " "), std::string::npos) << absent;
  }
  EXPECT_NE(help.find("-V, --version"), std::string::npos);
  EXPECT_NE(help.find("-h, --help"), std::string::npos);
  EXPECT_EQ(help_of({"help"}), help);
  EXPECT_EQ(help_of({}), help);  // the help on a missing command
}

TEST(Grammar, LiveHelpListsItsSubcommands) {
  const std::string help = help_of({"live", "--help"});
  EXPECT_TRUE(help.starts_with("Live agent subcommands\n\nUsage: vesk live <COMMAND>")) << help;
  std::size_t at = 0;
  for (const Command* sub : build_root_command().find_subcommand("live")->subcommands()) {
    const std::size_t found = help.find("\n  " + std::string(sub->name()) + " ");
    ASSERT_NE(found, std::string::npos) << sub->name();
    EXPECT_GT(found, at) << sub->name();
    at = found;
  }
  // The version flag is offered by the root alone, not by live.
  EXPECT_EQ(help.find("--version"), std::string::npos);
  EXPECT_EQ(help_of({"help", "live"}), help);
  EXPECT_EQ(help_of({"live", "help"}), help);
}

// True when one line of `text` holds `left` and, after it, `right`.
bool has_line(const std::string& text, std::string_view left, std::string_view right) {
  std::size_t start = 0;
  while (start < text.size()) {
    // A last line without a newline ends at the text's size, and start then moves past it and
    // stops the loop. For "a b\nc" the lines are [0, 3) and [4, 5), and start becomes 6.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line(text.data() + start, end - start);
    const std::size_t at = line.find(left);
    // The search for the right part begins after the left one, so the two cannot overlap. Trying
    // the first occurrence of left is enough, since it leaves the most room, and an empty right
    // always matches.
    if (at != std::string_view::npos && line.find(right, at + left.size()) != std::string::npos) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

TEST(Grammar, CommandHelpShowsArgumentsAndDefaults) {
  const std::string poll = help_of({"poll", "-h"});
  EXPECT_TRUE(has_line(poll, "Usage:", "vesk poll [OPTIONS] <ID> [MODE]")) << poll;
  EXPECT_TRUE(has_line(poll, "  <ID>", "")) << poll;
  EXPECT_TRUE(has_line(poll, "  [MODE]", "[default: listen]")) << poll;
  // The default appears twice on purpose of the check: once in the argument's own help text and
  // once as the suffix added by the renderer.
  EXPECT_TRUE(has_line(poll, "--timeout <TIMEOUT>",
                       "TCP accept timeout in milliseconds (default: 500) [default: 500]"))
      << poll;
  EXPECT_TRUE(has_line(poll, "--session-id <SESSION_ID>", "Use this session ID")) << poll;
  EXPECT_TRUE(has_line(poll, "--pulse-interval <PULSE_INTERVAL>", "Pulse interval")) << poll;
  EXPECT_TRUE(has_line(poll, "--once", "Exit after delivering one event")) << poll;
  EXPECT_TRUE(has_line(poll, "-h, --help", "Print help")) << poll;
  EXPECT_EQ(poll.find("--version"), std::string::npos);

  const std::string alarm = help_of({"help", "new-alarm"});
  EXPECT_NE(alarm.find("Usage: vesk new-alarm [OPTIONS] <SELF_ID> <TIME_SPEC> [MESSAGE]..."),
            std::string::npos)
      << alarm;
  const std::string fork = help_of({"live", "fork", "--help"});
  // The escaped bytes are an em dash in UTF-8. This and the checks below look for dashes, braces,
  // quotes, backticks and pipes that must reach the output unaltered.
  EXPECT_NE(fork.find("Source agent ID \xe2\x80\x94 must have"), std::string::npos) << fork;
  EXPECT_NE(fork.find("{src}.md"), std::string::npos) << fork;
  const std::string signoff = help_of({"live", "signoff", "--help"});
  EXPECT_NE(signoff.find("-m, --message <MESSAGE>"), std::string::npos) << signoff;
  const std::string pick = help_of({"live", "help", "pick-spec"});
  EXPECT_NE(pick.find("output kind is \"resolve\" instead"), std::string::npos) << pick;
  const std::string echo = help_of({"_echo-commune", "--help"});
  EXPECT_NE(echo.find("`<EVENT type=\"echo_commune\" ...>`"), std::string::npos) << echo;
  EXPECT_NE(help_of({"hook-idle", "--help"}).find("Notification|idle_prompt"), std::string::npos);
}

}  // namespace
}  // namespace vesk::cli
