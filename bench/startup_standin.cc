// A stand-in for the `vesk` front end, for measuring process start-up: it
// parses its own command line and writes the rendering of the command (or
// the parse error's message) and a line break to standard output. Exit
// status 0 when the line parsed, 2 otherwise.

#include <cstdio>
#include <string>

#include "argparse/argv.h"
#include "cli/parse.h"
#include "cli/render.h"

int main(int argc, char** argv) {
  const auto result = vesk::cli::parse_command_line(argparse::ArgvView(argc, argv));
  std::string out;
  if (!result) {
    out = result.error().message();
  } else if (result->command) {
    vesk::cli::render(out, *result->command);
  }
  out += '\n';
  const bool written = std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
  return result && written ? 0 : 2;
}
