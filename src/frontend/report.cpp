/*
 * Decides how text for a stream looks and turns the outcome of writing it into an exit status.
 * text_options_for joins what the platform says of the stream with the environment rules in
 * wants_style; report renders an error with those options and sends requests such as help through
 * write_output, refusals to standard error.
 */
#include "vesk/frontend/report.h"

#include <algorithm>
#include <cstdlib>

#include "frontend/platform.h"
#include "vesk/argparse/output.h"

namespace vesk::frontend {

namespace {

bool is_set(const EnvLookup& env, std::string_view name) {
  const auto value = env(name);
  return value.has_value() && !value->empty();
}

// `0` and `false` say "no": a variable set to either turns styling off.
bool says_no(const std::optional<std::string>& value) {
  return value == std::optional<std::string>("0") || value == std::optional<std::string>("false");
}

bool forces(const EnvLookup& env, std::string_view name) {
  const auto value = env(name);
  return value.has_value() && !value->empty() && !says_no(value);
}

std::optional<std::string> process_env(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

int descriptor(Stream stream) {
  return stream == Stream::kOutput ? kStandardOutput : kStandardError;
}

}  // namespace

bool wants_style(bool is_terminal, const EnvLookup& env) {
  if (is_set(env, "NO_COLOR")) return false;
  for (const std::string_view force : {"CLICOLOR_FORCE", "FORCE_COLOR"}) {
    // The first of the two variables that holds a value decides: CLICOLOR_FORCE=0 turns styling
    // off even with FORCE_COLOR=1. An empty one is passed over.
    if (says_no(env(force))) return false;
    if (forces(env, force)) return true;
  }
  // Reached only when nothing forces styling, so CLICOLOR_FORCE=1 wins over CLICOLOR=0.
  if (env("CLICOLOR") == std::optional<std::string>("0")) return false;
  return is_terminal && env("TERM") != std::optional<std::string>("dumb");
}

argparse::TextOptions text_options_for(Stream stream) {
  const int fd = descriptor(stream);
  argparse::TextOptions options{.width = argparse::kDefaultWidth, .styled = false};
  const std::optional<std::size_t> width = terminal_width(fd);
  const bool terminal = width.has_value();
  // A width of 0 means a terminal of unknown size, which keeps the default width.
  if (terminal && *width > 0) options.width = std::min(*width, kMaxWidth);
  // The terminal is asked last because on Windows the question may switch the console's mode,
  // which should happen only when styling is wanted. A forced pipe or file skips it.
  options.styled =
      wants_style(terminal, process_env) && (!terminal || terminal_accepts_styling(fd));
  return options;
}

int write_output(std::string_view program, std::string_view text) {
  switch (write_all(kStandardOutput, text)) {
    case WriteStatus::kOk:
      return kExitOk;
    case WriteStatus::kClosed:
      return kExitClosedOutput;
    case WriteStatus::kFailed:
      break;
  }
  const std::string reason = last_error_text();  // before anything else can change it
  std::string message(program);
  if (!message.empty()) message += ": ";
  message += "cannot write to standard output: ";
  message += reason;
  message += '\n';
  (void)write_all(kStandardError, message);
  return kExitOutputFailed;
}

int report(const argparse::ParseError& error) {
  if (error.is_request()) {
    // An error may carry no commands, and front() on an empty list is undefined; the message then
    // goes without a program name.
    const std::string_view program =
        error.commands().empty() ? std::string_view() : error.commands().front()->name();
    return write_output(program, argparse::render_error(error, text_options_for(Stream::kOutput)));
  }
  // Nobody is left to tell when standard error fails; the status still says
  // that the command line was refused.
  (void)write_all(kStandardError, argparse::render_error(error, text_options_for(Stream::kError)));
  return kExitUsage;
}

// view_ may point into storage_, which command_line fills, so storage_ must be declared before
// view_ in the class.
CommandLine::CommandLine(int argc, char** argv) : view_(command_line(argc, argv, storage_)) {}

}  // namespace vesk::frontend
