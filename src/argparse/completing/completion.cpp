#include "argparse/completing/completion.h"

#include <algorithm>

#include "argparse/declaring/builtins.h"
#include "argparse/declaring/listing.h"
#include "argparse/matching/cursor_match.h"
#include "argparse/writing/spelling.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {

namespace {

void offer(Completion& out, std::string word, std::string_view typed,
           std::string_view description) {
  if (word.starts_with(typed)) out.candidates.push_back({std::move(word), description});
}

// The values of `arg` that complete `typed`, each after `prefix`.
void offer_values(Completion& out, const Arg& arg, std::string_view prefix,
                  std::string_view typed) {
  if (const auto values = arg.possible_values(); !values.empty()) {
    for (const PossibleValue& value : values) {
      if (value.name.starts_with(typed)) {
        out.candidates.push_back({std::string(prefix) += value.name, first_sentence(value.help)});
      }
    }
    return;
  }
  switch (arg.type()) {
    case ValueType::kPath:
      out.directive = CompletionDirective::kFiles;
      out.value_prefix = prefix;
      return;
    case ValueType::kBool:
      for (const std::string_view value : {"true", "false"}) {
        if (value.starts_with(typed)) out.candidates.push_back({std::string(prefix) += value, {}});
      }
      return;
    case ValueType::kText:
    case ValueType::kU64:
    case ValueType::kU32:
    case ValueType::kI64:
    case ValueType::kI32:
      return;
  }
}

// Whether `text` holds `word` as a word of its own.
bool names_word(std::string_view text, std::string_view word) {
  const auto is_word_char = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  };
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || !is_word_char(text[at - 1])) &&
        (end == text.size() || !is_word_char(text[end]))) {
      return true;
    }
  }
  return false;
}

// The subcommands of `cmd` that complete `typed`: the listed ones with their
// visible aliases, and, once something is typed, the hidden aliases that a
// command's help names (`ask` of "... (alias: ask)"); a hidden command or
// any other alias only when typed in full.
void offer_subcommands(Completion& out, const Command& cmd, std::string_view typed) {
  for (const Command* sub : listed_subcommands(cmd)) {
    offer(out, std::string(sub->name()), typed, first_sentence(sub->about()));
  }
  for (const Command* sub : cmd.subcommands()) {
    if (sub->is_hidden() && sub->name() == typed) {
      out.candidates.push_back({std::string(typed), first_sentence(sub->about())});
    }
    const auto aliases = sub->aliases();
    for (std::size_t i = 0; i < aliases.size(); ++i) {
      const bool shown =
          !sub->is_hidden() &&
          (sub->is_visible_alias(i) || (!typed.empty() && names_word(sub->about(), aliases[i])));
      if (shown ? aliases[i].starts_with(typed) : aliases[i] == typed) {
        out.candidates.push_back({std::string(aliases[i]), first_sentence(sub->about())});
      }
    }
  }
}

void offer_option(Completion& out, const Arg& arg, std::string_view typed) {
  for (std::string& spelling : option_spellings(arg)) {
    offer(out, std::move(spelling), typed, first_sentence(arg.help()));
  }
  const auto aliases = arg.aliases();
  for (std::size_t i = 0; i < aliases.size(); ++i) {
    if (arg.is_visible_alias(i)) {
      offer(out, "--" + std::string(aliases[i]), typed, first_sentence(arg.help()));
    }
  }
}

// The options of `cmd` that complete `typed`, in the order help lists them:
// those that may still be given (not given yet, or a list or a count, which
// may be given again), then the built-in ones, which end matching and so are
// never given. Hidden ones are never offered.
void offer_options(Completion& out, const Command& cmd, std::uint64_t given,
                   std::string_view typed) {
  const auto args = cmd.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Arg& arg = args[i];
    const bool again = arg.is_list() || arg.is_count();
    if (!arg.is_positional() && !arg.is_hidden() && (again || (given >> i & 1) == 0)) {
      offer_option(out, arg, typed);
    }
  }
  offer_option(out, builtins::kHelpFlag, typed);
  if (!cmd.version().empty()) offer_option(out, builtins::kVersionFlag, typed);
}

// For a word that holds an option's value after its name (`--name=VALUE`,
// `-nVALUE`, `-n=VALUE`, `-abnVALUE` after flags), offers the values. An
// unknown name, a flag, or an option given already is refused whatever the
// value: nothing is offered.
void offer_attached_value(Completion& out, const Command& cmd, std::uint64_t given,
                          std::string_view word) {
  const auto args = cmd.args();
  const auto offer_value_of = [&](std::size_t index, std::size_t value_at) {
    if (args[index].is_option() && (args[index].is_list() || (given >> index & 1) == 0)) {
      offer_values(out, args[index], word.substr(0, value_at), word.substr(value_at));
    }
  };
  if (word.starts_with("--")) {
    const std::size_t eq = word.find('=');
    const std::size_t index = cmd.find_long(word.substr(2, eq - 2));
    if (index != Command::npos) offer_value_of(index, eq + 1);
  } else {
    // Flags, then an option with something after its letter.
    for (std::size_t j = 1; j + 1 < word.size(); ++j) {
      const auto named = std::find_if(args.begin(), args.end(), [&](const Arg& arg) {
        return !arg.is_positional() && arg.short_name() == word[j];
      });
      if (named == args.end()) return;
      if (named->takes_value()) {
        return offer_value_of(static_cast<std::size_t>(named - args.begin()),
                              word[j + 1] == '=' ? j + 2 : j + 1);
      }
    }
  }
}

}  // namespace

Completion complete(const Command& root, ArgvView before, std::string_view cursor) {
  const CursorState at = match_to_cursor(root, before);
  Completion out;
  switch (at.place) {
    case CursorState::Place::kRefused:
      return {};
    case CursorState::Place::kHelp:
      // `help` takes command names, and `-h`/`--help` for its own help.
      if (cursor.starts_with('-')) {
        offer_option(out, builtins::kHelpFlag, cursor);
      } else if (!at.command->subcommands().empty()) {
        offer_subcommands(out, *at.command, cursor);
      }
      return out;
    case CursorState::Place::kOptionValue:
    case CursorState::Place::kList:
      offer_values(out, *at.value_of, {}, cursor);
      return out;
    case CursorState::Place::kCommand:
      break;
  }
  const Command& cmd = *at.command;
  if (!at.escaped && cursor.starts_with('-')) {
    // `-n`, `--name` or the start of one; else a value after an option's name.
    const bool names_option =
        cursor.size() <= 2 || (cursor[1] == '-' && cursor.find('=') == std::string_view::npos);
    if (names_option) {
      offer_options(out, cmd, at.given, cursor);
    } else {
      offer_attached_value(out, cmd, at.given, cursor);
    }
    return out;
  }
  if (at.subcommand_allowed) offer_subcommands(out, cmd, cursor);
  if (at.positional != Command::npos) offer_values(out, cmd.args()[at.positional], {}, cursor);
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

}  // namespace vesk::argparse
