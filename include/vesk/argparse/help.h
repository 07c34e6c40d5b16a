// Help, usage and version texts of a command tree. Stable.
//
// A command is named by its path from the root (`{&root, &live, &start}`).
// Help shows the about text, a `Usage:` line, then `Commands:`, `Arguments:`
// and `Options:` sections in declaration order, aligned, with value names,
// help texts and `[default: ...]` (never split across lines); hidden
// commands and aliases are left out. Lines wrap at `width` columns, counting
// one column per code point. With `styled`, headings and literal names are
// bold (ANSI escapes); otherwise the text is plain. Errors (report.h) are
// written by the same formatter.

#ifndef VESK_ARGPARSE_HELP_H_
#define VESK_ARGPARSE_HELP_H_

#include <cstddef>
#include <span>
#include <string>

#include "vesk/argparse/command.h"

namespace vesk::argparse {

// The width text is laid out at where no other is known: a help request's
// message (error.h), and any output that is no terminal.
inline constexpr std::size_t kDefaultWidth = 80;

struct TextOptions {
  std::size_t width = kDefaultWidth;
  bool styled = false;
};

// The full help of the last command of `path`.
std::string render_help(std::span<const Command* const> path, const TextOptions& options = {});

// The usage of the last command of `path` on one line, without the
// `Usage: ` heading: `vesk poll [OPTIONS] <ID> [MODE]`.
std::string render_usage(std::span<const Command* const> path, const TextOptions& options = {});

// `name version`, as `vesk 1.10.7`.
std::string render_version(const Command& root);

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_HELP_H_
