#include "frontend/frontend.h"

#include <string>

#include "frontend/platform.h"
#include "frontend/terminal.h"
#include "vesk/argparse/report.h"
#include "vesk/cli/parse.h"
#include "vesk/cli/render.h"
#include "vesk/cli/root.h"

namespace vesk::frontend {

namespace {

// Writes `text` to standard output and turns the outcome into an exit status.
int to_stdout(std::string_view text, int status) {
  switch (write_all(kStandardOutput, text)) {
    case WriteStatus::kOk:
      return status;
    case WriteStatus::kClosed:
      return kExitClosedOutput;
    case WriteStatus::kFailed:
      break;
  }
  const std::string error = last_error_text();  // before anything else can change it
  std::string message(cli::kProgramName);
  message += ": cannot write to standard output: ";
  message += error;
  message += '\n';
  (void)write_all(kStandardError, message);
  return kExitOutputFailed;
}

}  // namespace

int run(argparse::ArgvView args) {
  // Help is rendered once, below, for the width of the stream it goes to.
  auto parsed = cli::parse_command_line(args, argparse::HelpText::kDeferred);
  if (parsed) {
    std::string line;
    if (parsed->command) line = cli::to_debug_string(*parsed->command);
    line += '\n';
    return to_stdout(line, kExitOk);
  }
  const argparse::ParseError& error = parsed.error();
  const argparse::Command root = cli::build_root_command();
  if (error.is_request()) {
    return to_stdout(argparse::render_error(error, text_options_for(kStandardOutput), &root),
                     kExitOk);
  }
  // Nobody is left to tell when standard error fails; the status still says
  // that the command line was refused.
  (void)write_all(kStandardError,
                  argparse::render_error(error, text_options_for(kStandardError), &root));
  return kExitUsage;
}

}  // namespace vesk::frontend
