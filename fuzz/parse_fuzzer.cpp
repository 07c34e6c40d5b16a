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
// - a refusal has a message; the offending word it shows is part of a word
//   of the vector; its debug string is one line of valid UTF-8, and the text
//   shown for it is valid UTF-8, with no line wider than the width it is laid
//   out for (one from kMinWidth up that the input picks).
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

#include "argparse/writing/text_width.h"
#include "fuzz_input.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/output.h"
#include "vesk/argparse/result.h"
#include "vesk/argparse/value.h"
#include "vesk/cli/parse.h"
#include "vesk/cli/records.h"
#include "vesk/cli/render.h"
#include "vesk/cli/root.h"

namespace {

using Outcome = vesk::argparse::Result<vesk::cli::Cli>;

[[noreturn]] void broken(std::string_view property, std::string_view detail) {
  std::fprintf(stderr, "broken property: %.*s\n%.*s\n", static_cast<int>(property.size()),
               property.data(), static_cast<int>(detail.size()), detail.data());
  std::abort();
}

bool has_control(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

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

void check_refused(const vesk::argparse::ParseError& error, std::span<const std::string_view> words,
                   std::size_t width) {
  const std::string debug = debug_string(error);
  if (error_message(error).empty()) broken("a refusal has a message", debug);
  // The offending word, as the refusal shows it, is (part of) a word that
  // was given: never a neighbour's, never garbled.
  if (const std::string& shown = error_context(error).invalid_value; !shown.empty()) {
    bool found = false;
    for (std::size_t i = 1; i < words.size() && !found; ++i) {
      found = vesk::argparse::to_utf8_lossy(words[i]).find(shown) != std::string::npos;
    }
    if (!found) broken("a refusal shows a word of the vector", debug);
  }
  if (has_control(debug) || !vesk::argparse::is_valid_utf8(debug)) {
    broken("a debug string is one line of valid UTF-8", debug);
  }
  const std::string shown = vesk::argparse::render_error(error, {.width = 80, .styled = true});
  if (!vesk::argparse::is_valid_utf8(shown))
    broken("the text shown for a refusal is valid UTF-8", shown);
  const std::string laid_out = vesk::argparse::render_error(error, {.width = width});
  for (std::size_t begin = 0; begin < laid_out.size();) {
    const std::size_t end = laid_out.find('\n', begin);
    const std::string_view line = std::string_view(laid_out).substr(begin, end - begin);
    if (vesk::argparse::display_width(line) > width) {
      broken("no line of a refusal is wider than its width",
             std::to_string(width) + " columns:\n" + laid_out);
    }
    begin = end == std::string::npos ? laid_out.size() : end + 1;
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
    check_refused(second->error(), words, vesk::argparse::kMinWidth + size % 64);
  }
  return 0;
}
