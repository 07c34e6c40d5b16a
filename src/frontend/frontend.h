// The `vesk` program: parses its command line and reports the outcome. It
// declares and parses commands; it does not carry them out.
//
// Outcomes, streams and exit statuses:
// - accepted: the one-line rendering of the command on standard output, 0;
// - `-h`, `--help`, `help ...` and `-V`, `--version`: the help or version on
//   standard output, 0;
// - a bare `vesk` or `vesk live`: the help on standard error, 2;
// - refused: `error: ...`, a tip where one helps, the usage of the command
//   concerned and a pointer to its `--help`, on standard error, 2;
// - standard output closed by its reader (EPIPE; on Windows ERROR_NO_DATA or
//   ERROR_BROKEN_PIPE): nothing more is written and the status is 141, on
//   both platforms: what a POSIX shell reports for a program ended by SIGPIPE;
// - standard output failing otherwise: a message on standard error, 1.
// Text is styled and wrapped to the terminal's width on a terminal, plain at
// 80 columns elsewhere (see terminal.h).

#ifndef VESK_FRONTEND_FRONTEND_H_
#define VESK_FRONTEND_FRONTEND_H_

#include "vesk/argparse/argv.h"

namespace vesk::frontend {

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitClosedOutput = 141;

// Runs the program on `args` (element 0 is the program name, which is never
// shown: the program always calls itself `vesk`) and returns the exit status.
// Expects prepare_process() (platform.h) to have run.
int run(argparse::ArgvView args);

}  // namespace vesk::frontend

#endif  // VESK_FRONTEND_FRONTEND_H_
