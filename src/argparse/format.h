// The one formatter: every text that the engine shows, written from the
// declarations and from an error's facts, as styled text (styled.h) laid out
// for a width. Internal to the engine; help.h and report.h are its public
// face, and the manual page generator writes its synopses from here too.
//
// Help shows the about text, a `Usage:` line, then `Commands:`, `Arguments:`
// and `Options:` sections in declaration order, aligned, with value names,
// help texts and `[default: ...]` (never split across lines); hidden
// commands and aliases are left out. An error shows as `error: ` and its
// message, a tip where one helps, the usage of the command concerned and a
// pointer to its `--help`; message and tip wrap like help, lined up after
// their labels. Names are spelled as spelling.h spells them, and a person's
// words appear as shown_word shows them, never raw.

#ifndef VESK_ARGPARSE_FORMAT_H_
#define VESK_ARGPARSE_FORMAT_H_

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "argparse/styled.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/error.h"

namespace vesk::argparse::format {

using Path = std::span<const Command* const>;

// The full help of the last command of `path`.
StyledText help(Path path, std::size_t width);

// The usage of the last command of `path` on one line, without a heading:
// `vesk poll [OPTIONS] <ID> [MODE]`, the names literal, the value names
// placeholders.
StyledText usage(Path path);

// `Usage: ` and the usage as help shows it: wrapped at the width, later
// lines lined up under the first word after the command's name, ending with
// a newline.
StyledText usage_line(Path path, std::size_t width);

// `name version`, as `vesk 1.10.7`.
std::string version(const Command& root);

// `[default: 500]` for an option or positional with a default; else empty.
std::string default_note(const Arg& arg);

// An argument's help text with its default note after it.
std::string argument_help(const Arg& arg);

// An error's message: the one sentence that names what is at fault, with
// the word or argument at fault in the invalid role.
std::vector<Span> message(const ParseError& error);

// The sentence that helps mend the input, or nothing.
std::vector<Span> tip(const ParseError& error);

// The name or command line that the tip suggests, or empty.
std::string suggestion(const ParseError& error);

// What a program shows for `error`, ending with a newline: the help, the
// version, or the refusal with its tip, usage and pointer to `--help`.
StyledText report(const ParseError& error, std::size_t width);

}  // namespace vesk::argparse::format

#endif  // VESK_ARGPARSE_FORMAT_H_
