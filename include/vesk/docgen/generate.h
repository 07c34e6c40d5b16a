// The body of a program's documentation generator: a small program of its
// own, run at build time, that writes one of the program's completion shims
// or its manual page. Stable.
//
//   int main(int argc, char** argv) {
//     const vesk::docgen::ManPageText page{.description = "...", .sections = ..., .see_also = ...};
//     return vesk::docgen::generate_main(kRoot, page, argc, argv);
//   }
//
// The generator's command line is
//
//   GENERATOR bash|zsh|fish|man OUTPUT
//   GENERATOR man OUTPUT DATE
//
// and writes completion_shims.h's shim for that shell, or man_page.h's page
// of `root` with `page` (dated DATE, YYYY-MM-DD, when given), to the file
// OUTPUT. The CMake function vesk_generate_docs, installed with the
// package, runs a generator for all four files (docs/library.md).

#ifndef VESK_DOCGEN_GENERATE_H_
#define VESK_DOCGEN_GENERATE_H_

#include "vesk/argparse/detail/cxx20.h"

#include "vesk/argparse/command.h"
#include "vesk/docgen/man_page.h"

namespace vesk::docgen {

// Does what the command line `argv` (argc words, the generator's own path
// first) asks. Returns the exit status: 0 when OUTPUT was written, 1 when it
// could not be (with a message on standard error, and no part-written file
// left), 2 on a wrong command line (with the usage on standard error). The
// messages name the generator by its file name.
int generate_main(const argparse::Command& root, const ManPageText& page, int argc,
                  const char* const* argv);

}  // namespace vesk::docgen

#endif  // VESK_DOCGEN_GENERATE_H_
