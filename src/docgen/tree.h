// The listed commands of a tree, flattened, with what every generator needs
// to know about each. Internal to the generators.

#ifndef VESK_DOCGEN_TREE_H_
#define VESK_DOCGEN_TREE_H_

#include <string>
#include <string_view>
#include <vector>

#include "argparse/spelling.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"

namespace vesk::docgen {

using CommandPath = std::vector<const argparse::Command*>;

struct ListedCommand {
  CommandPath path;  // from the root to the command
  std::string key;   // the names of `path` joined by spaces: "vesk live start"
};

// Every listed command, the root first, each followed by its own listed
// subcommands, depth first. The engine's `help` is left out: generators
// treat it on its own, as it takes command names rather than arguments.
std::vector<ListedCommand> listed_commands(const argparse::Command& root);

// The listed subcommands of `cmd`, the engine's `help` left out.
std::vector<const argparse::Command*> child_commands(const argparse::Command& cmd);

// How a shell function names a subcommand: each `key` ("vesk live:start",
// and one per alias, "vesk:deliver") leads to the subcommand's own `name`.
struct SubcommandLookup {
  std::vector<std::string> keys;  // single-quoted shell words
  std::string name;               // single-quoted
};

// One lookup per listed subcommand of every command in `commands`, in order.
std::vector<SubcommandLookup> subcommand_lookups(const std::vector<ListedCommand>& commands);

// `-n` and `--name` of an option or flag, as help shows them; whichever it has.
using argparse::option_spellings;

// The first sentence of `text`, for the one-line descriptions shown next to
// candidates: up to and including the first full stop followed by a space,
// or the whole text when it has none. A parenthetical remark that holds such
// a full stop is left out whole, with all that follows it, so that the
// description never ends inside an open parenthesis: "Do it (see A. B) now. X"
// gives "Do it".
std::string_view first_sentence(std::string_view text);

// `text` as one shell word in single quotes.
std::string single_quoted(std::string_view text);

// `text` with every `@ID@` replaced by `id` and every `@ROOT@` by `root`: the
// fixed parts of a generated script, named for the program.
std::string fill_template(std::string_view text, std::string_view id, std::string_view root);

// `key` as part of a shell function name: `vesk live` -> `vesk_live`.
std::string identifier(std::string_view key);

}  // namespace vesk::docgen

#endif  // VESK_DOCGEN_TREE_H_
