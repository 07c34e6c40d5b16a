/*
 * Answers a completion request in place of the program's normal run. answer_completion_request
 * looks for the variable and, when it is set, passes its value down to completion_reply, which
 * checks the shell and the `--`, has argparse work out the candidates and lets completion_answer
 * write them as lines. The whole reply is built in memory before answer_completion writes any of
 * it, so a refusal leaves standard output empty.
 */
#include "frontend/completion_protocol.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "frontend/platform.h"
#include "vesk/frontend/completion.h"
#include "vesk/frontend/report.h"

namespace vesk::frontend {

namespace {

// "bash, zsh or fish".
std::string shell_list() {
  std::string out;
  for (std::size_t i = 0; i < std::size(kShells); ++i) {
    if (i > 0) out += i + 1 == std::size(kShells) ? " or " : ", ";
    out += kShells[i];
  }
  return out;
}

// Tabs separate fields and line breaks separate candidates, so neither may come from the text
// itself. Each such character becomes its own space: a CR LF pair leaves two.
void append_line_safe(std::string& out, std::string_view text) {
  for (const char c : text) out += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
}

CompletionReply refuse(std::string_view program, std::string_view message) {
  std::string text(program);
  text += ": ";
  text += message;
  text += '\n';
  return {.status = kExitUsage, .out = {}, .err = std::move(text)};
}

}  // namespace

std::string completion_variable(std::string_view program) {
  std::string out;
  for (const char c : program) {
    // Only ASCII letters change, whatever the locale; digits and other characters pass through, so
    // `my-tool2` gives `MY_TOOL2_COMPLETE`.
    out += c == '-' ? '_' : c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  out += "_COMPLETE";
  return out;
}

std::string completion_answer(const argparse::Completion& completion) {
  std::string out =
      completion.directive == argparse::CompletionDirective::kFiles ? ":files" : ":none";
  if (!completion.value_prefix.empty()) {
    out += '\t';
    append_line_safe(out, completion.value_prefix);
  }
  out += '\n';
  for (const argparse::CompletionCandidate& c : completion.candidates) {
    append_line_safe(out, c.word);
    // Without a description the tab is left out too, since the zsh shim tells the two forms apart
    // by it.
    if (!c.description.empty()) {
      out += '\t';
      append_line_safe(out, c.description);
    }
    out += '\n';
  }
  return out;
}

std::optional<std::string> completion_request(std::string_view program) {
  const char* value = std::getenv(completion_variable(program).c_str());
  // An empty value counts as unset, so a user can switch the request off without unsetting the
  // variable.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::string completion_variable_rule() {
  return "Set by the completion scripts for " + shell_list() +
         " to the name of their shell. When set and not empty, the program parses nothing: it "
         "prints what the shell may offer at the cursor, and refuses a value that names no such "
         "shell.";
}

CompletionReply completion_reply(const argparse::Command& root, argparse::ArgvView args,
                                 std::string_view shell) {
  const std::string_view program = root.name();
  // The match is exact, case included. The name is only checked here; the answer is the same for
  // each shell.
  if (std::find(std::begin(kShells), std::end(kShells), shell) == std::end(kShells)) {
    return refuse(program, completion_variable(program) + "=" + std::string(shell) +
                               " names no shell: " + shell_list());
  }
  // Element 0 is the program's own name, so `--` is expected at 1; the size test must come first
  // to keep that read in range.
  if (args.size() < 2 || args[1] != "--") {
    return refuse(program, completion_variable(program) + " is set: expected `" +
                               std::string(program) + " -- WORDS... CURSOR`");
  }
  // The program's name, then the words before the cursor; the cursor word
  // last, empty when there is none.
  std::vector<std::string_view> before{program};
  // For `vesk -- live --fps 3` the size is 5: elements 2 and 3 join `vesk` in `before`, and `3` is
  // the cursor word. For `vesk --` alone the loop does not run.
  for (std::size_t i = 2; i + 1 < args.size(); ++i) before.push_back(args[i]);
  const std::string_view cursor = args.size() > 2 ? args[args.size() - 1] : std::string_view();
  return {.status = kExitOk,
          .out = completion_answer(
              argparse::complete(root, std::span<const std::string_view>(before), cursor)),
          .err = {}};
}

int answer_completion(const argparse::Command& root, argparse::ArgvView args,
                      std::string_view shell) {
  const CompletionReply reply = completion_reply(root, args, shell);
  if (reply.status != kExitOk) {
    (void)write_all(kStandardError, reply.err);
    return reply.status;
  }
  return write_output(root.name(), reply.out);
}

}  // namespace vesk::frontend

namespace vesk::frontend {

// No value means that nothing was asked and the caller should go on to parse; a value, 0 included,
// is the exit status to end with.
std::optional<int> answer_completion_request(const argparse::Command& root,
                                             argparse::ArgvView args) {
  const std::optional<std::string> shell = completion_request(root.name());
  if (!shell) return std::nullopt;
  return answer_completion(root, args, *shell);
}

}  // namespace vesk::frontend
