#include "argparse/refusing/tip.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "argparse/declaring/listing.h"
#include "argparse/refusing/similarity.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The listed option or flag of `cmd` that `word` was likely meant as: a
// mistyped, wrongly cased or one-dash (`-timeout`) form of its long name.
// A word with no name before its `=` (`--=x`) is like none.
const Arg* similar_long_option(const Command& cmd, std::string_view word) {
  const std::string_view named = word.substr(0, word.find('='));
  if (named.find_first_not_of('-') == std::string_view::npos) return nullptr;
  std::string name;
  if (!word.starts_with("--")) name = "-";
  for (const char c : named) name += lower(c);
  std::vector<const Arg*> options;
  std::vector<std::string> spellings;
  for (const Arg* arg : listed_options(cmd)) {
    if (arg->long_name().empty()) continue;
    options.push_back(arg);
    spellings.push_back("--" + arg->long_name().str());
  }
  const std::vector<std::string_view> views(spellings.begin(), spellings.end());
  const auto i = most_similar(name, views);
  return i ? options[*i] : nullptr;
}

// A visible subcommand, one level down, named `word`: `live` for `start`.
const Command* parent_of_nested(const Command& cmd, std::string_view word) {
  for (const Command* sub : cmd.subcommands()) {
    if (sub->is_hidden()) continue;
    for (const Command* nested : sub->subcommands()) {
      if (!nested->is_hidden() && nested->name() == word) return sub;
    }
  }
  return nullptr;
}

// The listed option of `cmd` whose short name is the letter of `-x` in the
// other case: `-V` for `-v`.
const Arg* other_case_short(const Command& cmd, std::string_view word) {
  if (word.size() != 2 || word[0] != '-') return nullptr;
  const char c = word[1];
  const char other = c >= 'a' && c <= 'z'   ? static_cast<char>(c - 'a' + 'A')
                     : c >= 'A' && c <= 'Z' ? lower(c)
                                            : '\0';
  if (other == '\0') return nullptr;
  for (const Arg* arg : listed_options(cmd)) {
    if (arg->short_name() == other) return arg;
  }
  return nullptr;
}

// The command above the last of `path` that takes `word` as one of its
// options, flags or counts (`--version` given after a subcommand of the
// command that has it), or null.
const Command* ancestor_taking(std::span<const Command* const> path, std::string_view word) {
  if (!word.starts_with('-') || word.size() < 2) return nullptr;
  const bool is_long = word.starts_with("--");
  const std::string_view name = is_long ? word.substr(2, word.find('=') - 2) : word.substr(1, 1);
  if (name.empty() || (!is_long && word.size() != 2)) return nullptr;
  for (std::size_t i = path.size() - 1; i-- > 0;) {
    for (const Arg* arg : listed_options(*path[i])) {
      // Help is every command's own.
      if (arg->long_name() == reserved::kHelp) continue;
      if (is_long ? arg->long_name() == name : arg->short_name() == name.front()) return path[i];
    }
  }
  return nullptr;
}

// The listed subcommand of `cmd` named like `word`, but not `word` itself: a
// listed name can be refused where it stands, and is no suggestion for itself.
// A name that differs only in case is the likeliest.
const Command* similar_subcommand(const Command& cmd, std::string_view word) {
  const Command* cased = nullptr;
  visit_listed_subcommands(cmd, [&](const Command& sub) {
    if (cased == nullptr && same_ignoring_case(sub.name(), word)) cased = &sub;
  });
  if (cased != nullptr) return cased->name() != word ? cased : nullptr;
  ClosestName closest(word);
  std::size_t index = 0;
  const Command* found = nullptr;
  visit_listed_subcommands(cmd, [&](const Command& sub) {
    if (closest.consider(sub.name(), index)) found = &sub;
    ++index;
  });
  return found != nullptr && found->name() != word ? found : nullptr;
}

}  // namespace

// An unknown word: a subcommand after `--`, an option mistyped, or a value
// that `--` would pass.
Tip unknown_argument_tip(std::span<const Command* const> path, const detail::RefusalFacts& facts) {
  const Command& cmd = *path.back();
  // A word given to `help` names a command, or nothing: no option helps.
  if (facts.in_help) return {};
  const std::string_view word = facts.word;
  if (facts.after_escape) {
    if (cmd.find_subcommand(word) != nullptr) return {.kind = TipKind::kSubcommandAfterEscape};
    return {};
  }
  if (!facts.in_cluster) {
    if (const Command* owner = ancestor_taking(path, word)) {
      return {.kind = TipKind::kOptionOfAncestor, .command = owner};
    }
    if (const Arg* cased = other_case_short(cmd, word)) {
      return {.kind = TipKind::kSimilarArgument, .argument = cased};
    }
  }
  if (word.starts_with("-") && word.size() > 2 && !facts.in_cluster) {
    // `--name`, and `-name` for a one-dash slip.
    if (const Arg* similar = similar_long_option(cmd, word)) {
      return {.kind = TipKind::kSimilarArgument, .argument = similar};
    }
  }
  if (word.starts_with("-") && facts.open_positional != nullptr) {
    const Arg& open = *facts.open_positional;
    if (parses_as(open.type(), word)) return {.kind = TipKind::kEscapeValue};
    if (open.type() == ValueType::kU64 || open.type() == ValueType::kU32) {
      return {.kind = TipKind::kUnsignedValue, .argument = &open};
    }
  }
  return {};
}

Tip invalid_subcommand_tip(const Command& cmd, const detail::RefusalFacts& facts) {
  if (const Command* parent = parent_of_nested(cmd, facts.word)) {
    return {.kind = TipKind::kNestedSubcommand, .command = parent};
  }
  if (const Command* similar = similar_subcommand(cmd, facts.word)) {
    return {.kind = TipKind::kSimilarSubcommand, .command = similar};
  }
  return {};
}

Tip invalid_value_tip(const Arg& arg, std::string_view word) {
  const auto values = arg.possible_values();
  if (values.empty()) return {};
  ClosestName closest(word);
  for (std::size_t i = 0; i < values.size(); ++i) closest.consider(values[i].name, i);
  if (!closest.best()) return {};
  return {.kind = TipKind::kSimilarValue, .argument = &arg, .value = values[*closest.best()].name};
}

}  // namespace vesk::argparse
