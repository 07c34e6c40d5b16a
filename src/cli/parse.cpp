/*
 * Parses an argument view by handing it unchanged to the `Cli` parser.
 */
#include "vesk/cli/parse.h"

#include "cli/grammar.h"
#include "vesk/argparse/binding.h"

namespace vesk::cli {

argparse::Result<Cli> parse_command_line(argparse::ArgvView args) {
  return argparse::parse<Cli>(args);
}

}  // namespace vesk::cli
