// vesk: parses its command line against the vesk grammar and prints the
// command as one line, or shows the refusal, help or version as
// vesk/frontend/report.h says. It declares and parses commands; it does not
// carry them out. Started by one of its shell completions (VESK_COMPLETE
// set), it answers what the shell may offer instead (docs/completions.md).

#include <string>

#include "vesk/cli/parse.h"
#include "vesk/cli/render.h"
#include "vesk/cli/root.h"
#include "vesk/frontend/completion.h"
#include "vesk/frontend/report.h"

int main(int argc, char** argv) {
  vesk::frontend::prepare_process();
  const vesk::frontend::CommandLine args(argc, argv);
  if (const auto status =
          vesk::frontend::answer_completion_request(vesk::cli::build_root_command(), args.view())) {
    return *status;
  }
  const auto parsed = vesk::cli::parse_command_line(args.view());
  if (!parsed) return vesk::frontend::report(parsed.error());
  std::string line;
  if (parsed->command) line = vesk::cli::to_debug_string(*parsed->command);
  line += '\n';
  return vesk::frontend::write_output(vesk::cli::kProgramName, line);
}
