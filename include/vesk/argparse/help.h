// Help, usage and version texts.
//
// A command is named by its path from the root (`{&root, &live, &start}`).
// Help shows the about text, a `Usage:` line, then `Commands:`, `Arguments:`
// and `Options:` sections in declaration order, aligned, with value names,
// help texts and `[default: ...]` (never split across lines); hidden commands
// and aliases are left out. Long lines wrap at `width` columns. With
// `styled`, headings and literals are bold (ANSI escapes); otherwise the text
// is plain. Names are spelled as spelling.h spells them; report.h shows
// errors in the same way.

#ifndef VESK_ARGPARSE_HELP_H_
#define VESK_ARGPARSE_HELP_H_

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/spelling.h"

namespace vesk::argparse {

struct TextOptions {
  std::size_t width = 80;
  bool styled = false;
};

using CommandPath = std::vector<const Command*>;

// The full help of the last command of `path`.
std::string render_help(std::span<const Command* const> path, const TextOptions& options = {});

// The usage of the last command of `path`, without the `Usage: ` heading:
// `vesk poll [OPTIONS] <ID> [MODE]`.
std::string render_usage(std::span<const Command* const> path, const TextOptions& options = {});

// `Usage: ` and the usage of the last command of `path` as help shows it:
// wrapped at the width, later lines lined up under the first word after the
// command's name, ending with a newline.
std::string render_usage_line(std::span<const Command* const> path,
                              const TextOptions& options = {});

// `name version`, as `vesk 1.10.7`.
std::string render_version(const Command& root);

// An argument's help text as help shows it: with default_note after it
// when the argument declares a default.
std::string argument_help(const Arg& arg);

// `[default: 500]` for an option or positional with a default; else empty.
std::string default_note(const Arg& arg);

// The commands named by `names` (element 0 names the root and is not looked
// up), following names and aliases and the engine's `help` subcommand; nothing
// when a name does not resolve.
std::optional<CommandPath> resolve_path(const Command& root, std::span<const std::string> names);

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_HELP_H_
