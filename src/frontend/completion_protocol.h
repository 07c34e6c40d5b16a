// Answering the completion shims: a program's bash, zsh and fish completions
// run the program itself, with an environment variable set, and print what
// it answers. Internal to the programs of this project.
//
// The shim runs `PROGRAM -- WORDS... CURSOR` with `<NAME>_COMPLETE` set to
// the shell's name (bash, zsh or fish): WORDS are the words typed after the
// program's name and before the cursor, CURSOR the part of the word at the
// cursor typed so far (empty after a space). The answer, on standard output,
// is a line with the directive, then one line a candidate:
//
//   :none                     or   :files   or   :files<TAB>PREFIX
//   CANDIDATE<TAB>DESCRIPTION      (or CANDIDATE alone, without a description)
//
// `:files` asks the shell for the names of files and directories too,
// completing what follows PREFIX in CURSOR, PREFIX put back in front of each.
// docs/completions.md describes the protocol for shim writers.

#ifndef VESK_FRONTEND_COMPLETION_PROTOCOL_H_
#define VESK_FRONTEND_COMPLETION_PROTOCOL_H_

#include <optional>
#include <string>
#include <string_view>

#include "argparse/completing/completion.h"
#include "vesk/argparse/argv.h"
#include "vesk/argparse/command.h"

namespace vesk::frontend {

// The variable that the shims of `program` set: its name in upper case, each
// `-` as `_`, then `_COMPLETE` (VESK_COMPLETE for vesk).
std::string completion_variable(std::string_view program);

// `completion` written by the protocol above. A tab or line break inside a
// description becomes a space.
std::string completion_answer(const argparse::Completion& completion);

// What the variable does, as a sentence or two for a program's manual page.
std::string completion_variable_rule();

// The shell that this process was started for by a shim of `program`: the
// value of completion_variable(program), when set and not empty.
std::optional<std::string> completion_request(std::string_view program);

// What the program answers the shim of `shell` for `args` (the program's own
// command line, element 0 first): kExitOk with the answer for standard
// output, or kExitUsage with a message for standard error when `shell` is no
// shell that a shim is made for or the words do not follow `--`.
struct CompletionReply {
  int status;
  std::string out;
  std::string err;
};
CompletionReply completion_reply(const argparse::Command& root, argparse::ArgvView args,
                                 std::string_view shell);

// Writes completion_reply's answer to its stream and returns the exit status
// (write_output's when standard output fails).
int answer_completion(const argparse::Command& root, argparse::ArgvView args,
                      std::string_view shell);

}  // namespace vesk::frontend

#endif  // VESK_FRONTEND_COMPLETION_PROTOCOL_H_
