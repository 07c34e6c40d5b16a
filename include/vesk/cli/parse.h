// The parse entry: an argument vector in, a `Cli` record or a parse error out.
// Stable.
//
// Element 0 of the vector is the program name and is never matched. Every
// refusal, and every help or version request, comes back as a `ParseError`
// that holds its facts; its texts are written when it is shown
// (vesk/argparse/report.h, or vesk/frontend/report.h to show it as `vesk`
// does). Nothing is printed and the process never ends here. No state
// survives a call, so calls on many threads at once need no locks.

#ifndef VESK_CLI_PARSE_H_
#define VESK_CLI_PARSE_H_

#include "vesk/argparse/detail/cxx20.h"

#include "vesk/argparse/argv.h"
#include "vesk/argparse/result.h"
#include "vesk/cli/records.h"

namespace vesk::cli {

argparse::Result<Cli> parse_command_line(argparse::ArgvView args);

}  // namespace vesk::cli

#endif  // VESK_CLI_PARSE_H_
