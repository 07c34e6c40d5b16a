// Help, usage and version texts, written from the declarations as styled
// text (styled_text.h) laid out for a width. Internal to the engine and the
// manual page generator, which writes its synopses from here too; output.h
// is the public face.
//
// Help shows the about text, a `Usage:` line, then `Commands:`, `Arguments:`
// and `Options:` sections in declaration order, aligned, with value names,
// help texts and `[default: ...]` (split across lines only where wider than
// a line); hidden commands and aliases are left out. Names are spelled as
// spelling.h spells them.

#ifndef VESK_ARGPARSE_WRITING_HELP_FORMAT_H_
#define VESK_ARGPARSE_WRITING_HELP_FORMAT_H_

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "argparse/writing/styled_text.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"

namespace vesk::argparse::format {

using Path = std::span<const Command* const>;

// The full help of the last command of `path`.
StyledText help(Path path, std::size_t width);

// The usage of the last command of `path` on one line, without a heading:
// `prog sub [OPTIONS] <FILE> [MODE]`, the names literal, the value names
// placeholders.
StyledText usage(Path path);

// `Usage: ` and the usage as help shows it: wrapped at the width, later
// lines lined up under the first word after the command's name, ending with
// a newline.
StyledText usage_line(Path path, std::size_t width);

// `name version`, as `prog 1.2.3`.
std::string version(const Command& root);

// The notes that help shows after an argument's help text, in this order:
// `[env: NAME]`, `[default: 500]`, `[possible values: a, b]` and
// `[aliases: --x]` (the visible ones), where the argument has them.
std::vector<std::string> notes(const Arg& arg);

// An argument's help text with its notes after it.
std::string argument_help(const Arg& arg);

}  // namespace vesk::argparse::format

#endif  // VESK_ARGPARSE_WRITING_HELP_FORMAT_H_
