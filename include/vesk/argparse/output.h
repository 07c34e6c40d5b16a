// The texts a program shows: help, usage, the version, and what a parse
// error says. Stable.
//
// A command is named by its path from the root (`{&root, &sub, &leaf}`).
// Help shows the about text, a `Usage:` line, then `Commands:`, `Arguments:`
// and `Options:` sections in declaration order, aligned, with value names,
// help texts and `[default: ...]` (split across lines only where wider than
// a line); hidden commands and aliases are left out. Lines wrap at `width`
// display columns (a CJK character or an emoji takes two, a combining mark
// none) and are never wider, down to kMinWidth; a word wider than a line is
// broken where the line is full.
//
// An error shows as `error: ` and its message, a tip where one helps, the
// usage of the command concerned and a pointer to its `--help`; message and
// tip wrap like help, lined up after their labels. A help request shows the
// help of the command it names, a version request the version. A person's
// words appear escaped and bounded in length, never raw.
//
// With `styled`, headings are bold and underlined, literal names bold,
// `error:` red and `tip:` green, the word at fault yellow and the suggested
// name green (ANSI escapes); otherwise the text is plain. Every text is
// written from the declarations and the error's facts when it is asked for.
// To show an error exactly as `vesk` does (the stream, its width, styling
// from the environment, the exit status), see vesk/frontend/report.h.

#ifndef VESK_ARGPARSE_OUTPUT_H_
#define VESK_ARGPARSE_OUTPUT_H_

#include "vesk/argparse/detail/cxx20.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "vesk/argparse/command.h"
#include "vesk/argparse/error.h"

namespace vesk::argparse {

// The width text is laid out at where no other is known: a help request's
// message, and any output that is no terminal.
inline constexpr std::size_t kDefaultWidth = 80;

// The narrowest width text is laid out at; a smaller width is taken as this
// one. A line's label (`error: `, `  tip: `, `Usage: `) takes seven columns
// and leaves three here, room for any character.
inline constexpr std::size_t kMinWidth = 10;

struct TextOptions {
  std::size_t width = kDefaultWidth;
  bool styled = false;
};

// The full help of the last command of `path`.
std::string render_help(std::span<const Command* const> path, const TextOptions& options = {});

// The usage of the last command of `path` on one line, without the
// `Usage: ` heading: `prog sub [OPTIONS] <FILE>`.
std::string render_usage(std::span<const Command* const> path, const TextOptions& options = {});

// `name version`, as `prog 1.2.3`.
std::string render_version(const Command& root);

// What a program shows for `error`, ending with a newline: the help, the
// version, or the refusal with its tip, usage and pointer to `--help`.
std::string render_error(const ParseError& error, const TextOptions& options = {});

// For help and version requests, the text to show (help plain, at
// kDefaultWidth); for an error made from a message, that message; otherwise
// one sentence that names the offending word.
std::string error_message(const ParseError& error);

// The facts of an error as text, as debug_string shows them. Empty where
// they do not apply.
struct ErrorContext {
  std::string invalid_arg{};    // the argument concerned, as "--period <PERIOD>"
  std::string invalid_value{};  // the offending word (lossy UTF-8)
  std::string suggestion{};     // a similar valid name, or a command line to try
  std::string tip{};            // a sentence that helps mend the input
  std::vector<std::string> valid_values{};
  std::string usage{};                      // "prog sub [OPTIONS] <FILE>"
  std::vector<std::string> command_path{};  // {"prog", "sub"}

  bool operator==(const ErrorContext&) const = default;
};
ErrorContext error_context(const ParseError& error);

// `ParseError { kind: ..., context: { ... }, message: "..." }` on one line.
std::string debug_string(const ParseError& error);

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_OUTPUT_H_
