// Answering a program's shell completions. Stable.
//
// The bash, zsh and fish completions of a program built on the engine ask
// the program itself what to offer: they run it with `<NAME>_COMPLETE` set
// to the shell's name (NAME is the root command's name in upper case, `-`
// as `_`), and the program answers instead of parsing:
//
//   int main(int argc, char** argv) {
//     vesk::frontend::prepare_process();
//     const vesk::frontend::CommandLine args(argc, argv);
//     if (auto status = vesk::frontend::answer_completion_request(kRoot, args.view())) {
//       return *status;
//     }
//     ...
//   }
//
// The answer is what the engine's matcher accepts at the cursor; the shims
// are generated for any command tree (vesk/docgen/generate.h), and
// docs/completions.md describes the protocol.

#ifndef VESK_FRONTEND_COMPLETION_H_
#define VESK_FRONTEND_COMPLETION_H_

#include "vesk/argparse/detail/cxx20.h"

#include <optional>
#include <string_view>

#include "vesk/argparse/argv.h"
#include "vesk/argparse/command.h"

namespace vesk::frontend {

// The shells whose completions are generated (vesk/docgen/completion_shims.h)
// and answered, by the names the shims give in `<NAME>_COMPLETE`.
inline constexpr std::string_view kShells[] = {"bash", "zsh", "fish"};

// When this process was started by a completion shim of `root`'s program,
// answers it on standard output and returns the exit status; otherwise
// returns nothing and does nothing.
std::optional<int> answer_completion_request(const argparse::Command& root,
                                             argparse::ArgvView args);

}  // namespace vesk::frontend

#endif  // VESK_FRONTEND_COMPLETION_H_
