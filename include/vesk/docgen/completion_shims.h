// The bash, zsh and fish completions of a program on the vesk engine, as the
// text of a file for each shell. Stable.
//
// Each is a shim that completes nothing itself: on every Tab it runs the
// program with the words of the line, as vesk/frontend/completion.h
// declares, and hands the program's answer to the shell's own machinery
// (file names through the shell's own file completion). The program must
// answer these requests (vesk::frontend::answer_completion_request), so that
// what is offered is what its matcher accepts and the three shells cannot
// disagree with it or with each other.
//
// Everything is named after `root`, whose name is the program's name as a
// person types it: the command completed, the shell functions, and the
// variable set for the program. A name holds letters, digits, `-` and `_`.
// The shim runs the program as the first word of the line names it.

#ifndef VESK_DOCGEN_COMPLETION_SHIMS_H_
#define VESK_DOCGEN_COMPLETION_SHIMS_H_

#include "vesk/argparse/detail/cxx20.h"

#include <string>

#include "vesk/argparse/command.h"

namespace vesk::docgen {

// A bash script that registers the completion of root's name with
// `complete -F`. It reads the line itself and needs no completion library:
// sourced, or found by bash-completion's loader in
// share/bash-completion/completions/NAME.
std::string bash_completion(const argparse::Command& root);

// A zsh completion function (`#compdef NAME`), for a file `_NAME` in a
// directory of $fpath, such as share/zsh/site-functions.
std::string zsh_completion(const argparse::Command& root);

// A fish completion file, for NAME.fish in fish's completions directory,
// such as share/fish/vendor_completions.d.
std::string fish_completion(const argparse::Command& root);

}  // namespace vesk::docgen

#endif  // VESK_DOCGEN_COMPLETION_SHIMS_H_
