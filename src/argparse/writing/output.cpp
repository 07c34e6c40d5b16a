/*
 * Turns commands and parse errors into strings: the format functions build styled text or
 * fragments, which `written` or `joined_text` then flattens. Help and errors are laid out for the
 * width in the options, while usage stays on one line and ignores it. error_context gathers an
 * error's facts as unstyled strings, and debug_string prints that context, leaving out the fields
 * that are empty.
 */
#include "vesk/argparse/output.h"

#include <string_view>

#include "argparse/declaring/listing.h"
#include "argparse/writing/error_format.h"
#include "argparse/writing/help_format.h"
#include "argparse/writing/spelling.h"
#include "argparse/writing/styled_text.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {

std::string render_help(std::span<const Command* const> path, const TextOptions& options) {
  return written(format::help(path, options.width), options.styled);
}

std::string render_usage(std::span<const Command* const> path, const TextOptions& options) {
  return written(format::usage(path), options.styled);
}

std::string render_version(const Command& root) { return format::version(root); }

std::string render_error(const ParseError& error, const TextOptions& options) {
  return written(format::display(error, options.width), options.styled);
}

std::string error_message(const ParseError& error) { return joined_text(format::message(error)); }

ErrorContext error_context(const ParseError& error) {
  const detail::RefusalFacts& facts = error.facts();
  const std::span<const Command* const> chain = error.commands();
  ErrorContext context;
  for (const Arg* arg : facts.arguments) {
    // Two arguments give `--all, <ID>`.
    if (!context.invalid_arg.empty()) context.invalid_arg += ", ";
    context.invalid_arg += describe_arg(*arg);
  }
  // A letter wins over the word: with letter `x` the value is `-x`, whatever the word holds.
  // Invalid bytes are replaced here because append_escaped, through which debug_string passes the
  // value, needs valid UTF-8.
  if (facts.letter != '\0' || !facts.word.empty()) {
    context.invalid_value =
        to_utf8_lossy(facts.letter != '\0' ? std::string{'-', facts.letter} : facts.word);
  }
  context.suggestion = format::suggestion(error);
  context.tip = joined_text(format::tip(error));
  // The chain may be empty, and back() would then be undefined.
  if (facts.lists_subcommands && !chain.empty()) {
    for (const Command* sub : listed_subcommands(*chain.back())) {
      context.valid_values.emplace_back(sub->name());
    }
  }
  if (!chain.empty()) {
    context.usage = format::usage(chain).text();
    context.command_path.reserve(chain.size());
    for (const Command* c : chain) context.command_path.emplace_back(c->name());
  }
  return context;
}

std::string debug_string(const ParseError& error) {
  const ErrorContext context = error_context(error);
  std::string out = "ParseError { kind: ";
  out += to_string(error.kind());
  out += ", context: {";
  bool first = true;
  // Writes the separator and name of a field. Callers test for an empty value first, since a call
  // clears `first`, which also decides how the braces close.
  const auto field = [&](std::string_view name) {
    out += first ? " " : ", ";
    first = false;
    out += name;
    out += ": ";
  };
  const auto quoted = [&](std::string_view value) {
    out += '"';
    append_escaped(out, value, Quoting::kDouble);
    out += '"';
  };
  const auto text = [&](std::string_view name, const std::string& value) {
    if (value.empty()) return;
    field(name);
    quoted(value);
  };
  const auto list = [&](std::string_view name, const std::vector<std::string>& values) {
    if (values.empty()) return;
    field(name);
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) out += ", ";
      quoted(values[i]);
    }
    out += ']';
  };
  text("invalid_arg", context.invalid_arg);
  text("invalid_value", context.invalid_value);
  text("suggestion", context.suggestion);
  text("tip", context.tip);
  list("valid_values", context.valid_values);
  text("usage", context.usage);
  list("command_path", context.command_path);
  // No fields give `context: {}`; one gives `context: { tip: "..." }`.
  out += first ? "}" : " }";
  out += ", message: ";
  quoted(error_message(error));
  out += " }";
  return out;
}

}  // namespace vesk::argparse
