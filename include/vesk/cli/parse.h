// The parse entry: an argument vector in, a `Cli` record or a parse error out.
//
// Element 0 of the vector is the program name and is never matched. Every
// refusal, and every help or version request, comes back as a `ParseError`;
// nothing is printed and the process never ends here. No state survives a
// call, so calls on many threads at once need no locks.

#ifndef VESK_CLI_PARSE_H_
#define VESK_CLI_PARSE_H_

#include "vesk/argparse/argv.h"
#include "vesk/argparse/result.h"
#include "vesk/cli/records.h"

namespace vesk::cli {

// A help request's message is its help (plain, 80 columns), or with
// HelpText::kDeferred empty, for argparse::render_error to render once at the
// width of the output it goes to.
argparse::Result<Cli> parse_command_line(argparse::ArgvView args,
                                         argparse::HelpText help = argparse::HelpText::kRendered);

}  // namespace vesk::cli

#endif  // VESK_CLI_PARSE_H_
