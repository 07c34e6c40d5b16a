// libFuzzer target for the parse entry and the rendering.
//
// The input is an argument vector after the program name (fuzz_input.h);
// element 0 is "vesk". Besides what the sanitizers find, every input checks
// what must hold whatever the words are:
// - a second parse, from a C argv of owned copies of the words that are
//   destroyed before its result is used, gives the same result: no state
//   survives a call, the kind of argument array makes no difference, and the
//   record owns all its texts;
// - an accepted vector has a command, and its rendering is one line of valid
//   UTF-8 without a control character; when every word is valid UTF-8, the
//   rendering escapes no byte as \xHH;
// - a refusal holds what refusal_checks.h checks: a kind and a message, the
//   word it shows part of a given word, its texts valid UTF-8 with the
//   words in them escaped and bounded, no line wider than the width it is
//   laid out for (one from kMinWidth up that the input picks).
// A broken property aborts with a description on standard error, which the
// fuzzer reports as a crash with the input that caused it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "refusal_checks.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/output.h"
#include "vesk/argparse/result.h"
#include "vesk/argparse/value.h"
#include "vesk/cli/parse.h"
#include "vesk/cli/records.h"
#include "vesk/cli/render.h"
#include "vesk/cli/root.h"

namespace {

using vesk::fuzz::broken;
using vesk::fuzz::has_control;
using Outcome = vesk::argparse::Result<vesk::cli::Cli>;

// Whether the rendering writes a byte as \xHH. Every backslash in a
// rendering starts an escape, so escapes are read two characters at a time.
bool has_byte_escape(std::string_view rendering) {
  for (std::size_t i = 0; i + 1 < rendering.size(); ++i) {
    if (rendering[i] != '\\') continue;
    if (rendering[i + 1] == 'x') return true;
    ++i;
  }
  return false;
}

bool same(const Outcome& a, const Outcome& b) {
  if (a.has_value() != b.has_value()) return false;
  return a.has_value() ? a.value() == b.value() : a.error() == b.error();
}

std::string describe(const Outcome& outcome) {
  if (!outcome) return debug_string(outcome.error());
  if (!outcome->command) return "a Cli without a command";
  return vesk::cli::to_debug_string(*outcome->command);
}

void check_accepted(const vesk::cli::Cli& cli, bool words_are_utf8) {
  if (!cli.command) broken("an accepted vector has a command", "the command is absent");
  const std::string rendering = vesk::cli::to_debug_string(*cli.command);
  if (has_control(rendering) || !vesk::argparse::is_valid_utf8(rendering)) {
    broken("a rendering is one line of valid UTF-8", rendering);
  }
  if (words_are_utf8 && has_byte_escape(rendering)) {
    broken("with valid UTF-8 words, a rendering escapes no byte", rendering);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> words{"vesk"};
  bool words_are_utf8 = true;
  for (const std::string_view word : vesk::fuzz::split_words(input)) {
    words.push_back(word);
    words_are_utf8 = words_are_utf8 && vesk::argparse::is_valid_utf8(word);
  }

  const Outcome first = vesk::cli::parse_command_line(std::span<const std::string_view>(words));
  std::optional<Outcome> second;
  {
    // Owned copies, read as a C argv the way a program's main passes one.
    const std::vector<std::string> copies(words.begin(), words.end());
    std::vector<const char*> argv;
    argv.reserve(copies.size());
    for (const std::string& copy : copies) argv.push_back(copy.c_str());
    second.emplace(vesk::cli::parse_command_line(std::span<const char* const>(argv)));
  }
  if (!same(first, *second)) {
    broken("parsing the same vector twice gives the same result",
           describe(first) + "\n" + describe(*second));
  }

  if (*second) {
    check_accepted(second->value(), words_are_utf8);
  } else {
    // A width from kMinWidth up that the input picks.
    // A width from kMinWidth up that the input picks.
    vesk::fuzz::check_refused(second->error(), words, vesk::argparse::kMinWidth + size % 64);
  }
  return 0;
}
