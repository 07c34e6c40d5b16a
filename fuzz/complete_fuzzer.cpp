// libFuzzer target for the completion entry: what `vesk` answers a shell's
// completion shim, which hands over whatever the shell has on the line.
//
// The first byte of the input picks the shell named by VESK_COMPLETE (bash,
// zsh, fish, or a name that is no shell); the rest is the words after
// `vesk --` (fuzz_input.h), the last of them the word at the cursor. Besides
// what the sanitizers find, every input checks what must hold whatever the
// words are:
// - answering the same words again, from owned copies that are destroyed
//   before the answer is read, gives the same answer;
// - a name that is no shell is refused, with a message and no answer;
// - for a shell, the engine offers each candidate once, never empty, each
//   starting with the cursor word; a value prefix is a start of the cursor
//   word and comes only with file names;
// - the answer is the protocol's: a directive line, then one line a
//   candidate with at most one tab, every line ended by a line feed; valid
//   UTF-8 when the words are.
// A broken property aborts with a description on standard error, which the
// fuzzer reports as a crash with the input that caused it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "argparse/completing/completion.h"
#include "frontend/completion_protocol.h"
#include "fuzz_input.h"
#include "vesk/argparse/argv.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/value.h"
#include "vesk/cli/root.h"
#include "vesk/frontend/completion.h"
#include "vesk/frontend/report.h"

namespace {

using vesk::frontend::CompletionReply;

// Every shell the shims are for, then one they are not.
constexpr auto kShellNames = [] {
  std::array<std::string_view, std::size(vesk::frontend::kShells) + 1> names{};
  std::copy(std::begin(vesk::frontend::kShells), std::end(vesk::frontend::kShells), names.begin());
  names.back() = "tcsh";
  return names;
}();

[[noreturn]] void broken(std::string_view property, std::string_view detail) {
  std::fprintf(stderr, "broken property: %.*s\n%.*s\n", static_cast<int>(property.size()),
               property.data(), static_cast<int>(detail.size()), detail.data());
  std::abort();
}

bool same(const CompletionReply& a, const CompletionReply& b) {
  return a.status == b.status && a.out == b.out && a.err == b.err;
}

void check_engine(const vesk::argparse::Command& root, std::span<const std::string_view> args) {
  std::vector<std::string_view> before{root.name()};
  for (std::size_t i = 2; i + 1 < args.size(); ++i) before.push_back(args[i]);
  const std::string_view cursor = args.size() > 2 ? args.back() : std::string_view();
  const vesk::argparse::Completion got =
      vesk::argparse::complete(root, std::span<const std::string_view>(before), cursor);
  std::set<std::string_view> seen;
  for (const vesk::argparse::CompletionCandidate& c : got.candidates) {
    if (c.word.empty()) broken("no candidate is empty", c.description);
    if (!c.word.starts_with(cursor)) broken("a candidate starts with the cursor word", c.word);
    if (!seen.insert(c.word).second) broken("a candidate is offered once", c.word);
  }
  if (!got.value_prefix.empty()) {
    if (got.directive != vesk::argparse::CompletionDirective::kFiles) {
      broken("a value prefix comes with file names", got.value_prefix);
    }
    if (!cursor.starts_with(got.value_prefix)) {
      broken("a value prefix starts the cursor word", got.value_prefix);
    }
  }
}

void check_answer(std::string_view out, bool words_are_utf8) {
  if (!out.ends_with('\n')) broken("every line of the answer ends in a line feed", out);
  const std::size_t first_end = out.find('\n');
  const std::string_view directive = out.substr(0, first_end);
  if (directive != ":none" && directive != ":files" && !directive.starts_with(":files\t")) {
    broken("the answer starts with a directive", directive);
  }
  for (std::string_view rest = out.substr(first_end + 1); !rest.empty();) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(line.size() + 1);
    if (line.find('\r') != std::string_view::npos) broken("no line holds a carriage return", line);
    const std::size_t tab = line.find('\t');
    if (tab != std::string_view::npos && line.find('\t', tab + 1) != std::string_view::npos) {
      broken("a candidate's line holds at most one tab", line);
    }
  }
  if (words_are_utf8 && !vesk::argparse::is_valid_utf8(out)) {
    broken("with valid UTF-8 words, the answer is valid UTF-8", out);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view shell = kShellNames[data[0] % std::size(kShellNames)];
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string_view> args{"vesk", "--"};
  bool words_are_utf8 = true;
  for (const std::string_view word : vesk::fuzz::split_words(input)) {
    args.push_back(word);
    words_are_utf8 = words_are_utf8 && vesk::argparse::is_valid_utf8(word);
  }

  static const vesk::argparse::Command root = vesk::cli::build_root_command();
  const CompletionReply first =
      vesk::frontend::completion_reply(root, std::span<const std::string_view>(args), shell);
  CompletionReply second{};
  {
    // Owned copies, read as a C argv the way a program's main passes one.
    const std::vector<std::string> copies(args.begin(), args.end());
    std::vector<const char*> argv;
    argv.reserve(copies.size());
    for (const std::string& copy : copies) argv.push_back(copy.c_str());
    second = vesk::frontend::completion_reply(root, std::span<const char* const>(argv), shell);
  }
  if (!same(first, second)) {
    broken("answering the same words twice gives the same answer", first.out + "\n" + second.out);
  }

  if (shell == kShellNames[std::size(kShellNames) - 1]) {
    if (second.status != vesk::frontend::kExitUsage || !second.out.empty() || second.err.empty()) {
      broken("a name that is no shell is refused", second.out + second.err);
    }
    return 0;
  }
  if (second.status != vesk::frontend::kExitOk || !second.err.empty()) {
    broken("a shell's request is answered", second.err);
  }
  check_engine(root, args);
  check_answer(second.out, words_are_utf8);
  return 0;
}
