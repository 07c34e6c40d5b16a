// The listed commands of a tree, flattened, for the manual page, and the
// fixed parts of the completion shims. Internal to the generators.

#ifndef VESK_DOCGEN_TREE_H_
#define VESK_DOCGEN_TREE_H_

#include <string>
#include <string_view>
#include <vector>

#include "argparse/writing/spelling.h"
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

// `-n` and `--name` of an option or flag, as help shows them; whichever it has.
using argparse::option_spellings;

// The lines that every completion shim starts with after its first: that it
// was generated, and how it reaches the program.
std::string shim_header(const argparse::Command& root);

// `text` with every `@ROOT@` replaced by the root's name, `@ID@` by that name
// as part of a shell function name, and `@VAR@` by the environment variable
// that has the program answer a shim: the fixed parts of a shim.
std::string fill_template(std::string_view text, const argparse::Command& root);

// `key` as part of a shell function name: `vesk live` -> `vesk_live`.
std::string identifier(std::string_view key);

}  // namespace vesk::docgen

#endif  // VESK_DOCGEN_TREE_H_
