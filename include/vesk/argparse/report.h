// Showing an error to a person: the text that a program prints for a
// `ParseError`, help and version requests included.
//
// A refusal shows as `error: ` and its message, a tip when there is one, the
// usage of the command concerned and a pointer to its `--help`. Message and
// tip wrap at the width like help, lined up after their labels. With
// `styled`, `error:` is red and `tip:` green, the offending word (or
// argument) is yellow and the suggested name green; otherwise the text is
// plain. The person's words appear as spelling.h shows them, never raw.

#ifndef VESK_ARGPARSE_REPORT_H_
#define VESK_ARGPARSE_REPORT_H_

#include <string>

#include "vesk/argparse/command.h"
#include "vesk/argparse/error.h"
#include "vesk/argparse/help.h"

namespace vesk::argparse {

// The text to show for `error`, ending with a newline. Given the tree the
// error came from, help (for a help request, rendered here once, also when
// the request deferred it) and usage are rendered with `options`; without
// it, help, version and usage are shown as the error carries them.
std::string render_error(const ParseError& error, const TextOptions& options = {},
                         const Command* root = nullptr);

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_REPORT_H_
