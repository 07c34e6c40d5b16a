// Help, usage, version and error texts.
//
// A command is named by its path from the root (`{&root, &live, &start}`).
// Help shows the about text, a `Usage:` line, then `Commands:`, `Arguments:`
// and `Options:` sections in declaration order, aligned, with value names,
// help texts and `[default: ...]`; hidden commands and aliases are left out.
// Long lines wrap at `width` columns. With `styled`, headings and literals
// are bold and an error's `error:` is red (ANSI escapes); otherwise the text
// is plain.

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
#include "vesk/argparse/error.h"

namespace argparse {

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

// `name version`, as `vesk 1.10.7`.
std::string render_version(const Command& root);

// How an argument is named in messages: `--period <PERIOD>`, `--all`, `<ID>`,
// `[MODE]`, `[MESSAGE]...`.
std::string describe_arg(const Arg& arg);

// An argument's help text as help shows it: with `[default: ...]` after it
// when the argument declares a default.
std::string argument_help(const Arg& arg);

// The commands named by `names` (element 0 names the root and is not looked
// up), following names and aliases and the engine's `help` subcommand; nothing
// when a name does not resolve.
std::optional<CommandPath> resolve_path(const Command& root, std::span<const std::string> names);

// The text to show for an error, ending with a newline: help and version as
// they are; a refusal as `error: ` and its message, a tip when there is one,
// the usage of the command concerned and a pointer to its `--help`. Given the
// tree the error came from, help and usage are rendered afresh with
// `options`; otherwise as the error carries them (80 columns, plain).
std::string render_error(const ParseError& error, const TextOptions& options = {},
                         const Command* root = nullptr);

}  // namespace argparse

#endif  // VESK_ARGPARSE_HELP_H_
