// The text that a program shows for a `ParseError`, help and version
// requests included. Stable.
//
// A help request shows the help of the command it names, a version request
// the version. A refusal shows as `error: ` and its message, a tip when
// there is one, the usage of the command concerned and a pointer to its
// `--help`; message and tip wrap at the width like help, lined up after
// their labels. With `styled`, `error:` is red and `tip:` green, the
// offending word (or argument) is yellow and the suggested name green;
// otherwise the text is plain. A person's words appear escaped and bounded
// in length, never raw.
//
// The text is written from the error's facts when this is called, for the
// width and styling asked for. To show an error exactly as `vesk` does (the
// stream, its width, styling from the environment, the exit status), see
// vesk/frontend/report.h.

#ifndef VESK_ARGPARSE_REPORT_H_
#define VESK_ARGPARSE_REPORT_H_

#include <string>

#include "vesk/argparse/error.h"
#include "vesk/argparse/help.h"

namespace vesk::argparse {

// The text to show for `error`, ending with a newline.
std::string render_error(const ParseError& error, const TextOptions& options = {});

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_REPORT_H_
