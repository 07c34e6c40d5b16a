// The texts of a parse error, written from its facts as styled text
// (styled_text.h) laid out for a width. The writer only reads the error:
// what it says was decided when the line was refused. Internal to the
// engine; output.h is the public face.
//
// An error shows as `error: ` and its message, a tip where one helps, the
// usage of the command concerned and a pointer to its `--help`; message and
// tip wrap like help, lined up after their labels. A person's words appear
// as shown_word (spelling.h) shows them, never raw.

#ifndef VESK_ARGPARSE_WRITING_ERROR_FORMAT_H_
#define VESK_ARGPARSE_WRITING_ERROR_FORMAT_H_

#include <cstddef>
#include <string>
#include <vector>

#include "argparse/writing/styled_text.h"
#include "vesk/argparse/error.h"

namespace vesk::argparse::format {

// An error's message: the one sentence that names what is at fault, with
// the word or argument at fault in the invalid role.
std::vector<Fragment> message(const ParseError& error);

// The sentence that helps mend the input, or nothing.
std::vector<Fragment> tip(const ParseError& error);

// The name or command line that the tip suggests, or empty.
std::string suggestion(const ParseError& error);

// What a program shows for `error`, ending with a newline: the help, the
// version, or the refusal with its tip, usage and pointer to `--help`.
StyledText display(const ParseError& error, std::size_t width);

}  // namespace vesk::argparse::format

#endif  // VESK_ARGPARSE_WRITING_ERROR_FORMAT_H_
