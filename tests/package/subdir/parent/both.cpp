// Both parsers in one file: the parent's `argparse` and vesk's, which lives
// under `vesk::`.

#include <vesk/cli/parse.h>
#include <vesk/cli/render.h>

#include <iostream>

#include "argparse.h"

int main(int argc, char** argv) {
  const argparse::ArgumentParser own("tool");
  const auto parsed = vesk::cli::parse_command_line(vesk::argparse::ArgvView(argc, argv));
  if (!parsed || !parsed->command) return 2;
  std::cout << own.name() << ": " << *parsed->command << '\n';
  return 0;
}
