// notes_count: the driver that bench/notes_instructions.py runs under
// callgrind to count the instructions of one parse of a notes line, by vesk
// or by CLI11 (bench/notes_lines.h, bench/notes_cli11.h).
//
//   notes_count PARSER/LINE REPEATS
//   notes_count --list
//   notes_count --check
//
// PARSER is `vesk`; `cli11`, which builds the CLI11 application and parses
// with it, as a program does once; or `cli11_reused`, which parses with an
// application built before the loop. Parses the line REPEATS times inside
// measured_parses(), the one function whose instructions callgrind
// collects, as parse_count does. --list names every PARSER/LINE; --check
// parses every line with both parsers and exits with 1 when their outcomes
// differ (notes_parity.h). The variables that notes reads are unset first
// (notes_argv.h). Exits with 1 when a line has not the outcome it is timed
// for, 2 on a wrong command line.

#include <vesk/argparse/binding.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "notes_argv.h"
#include "notes_cli11.h"
#include "notes_lines.h"
#include "notes_outcome.h"
#include "notes_parity.h"

namespace {

using vesk::bench::NotesCli11;
using vesk::bench::Verdict;

enum class Parser : unsigned char { kVesk, kCli11, kCli11Reused };

constexpr std::array<std::pair<std::string_view, Parser>, 3> kParsers = {{
    {"vesk", Parser::kVesk},
    {"cli11", Parser::kCli11},
    {"cli11_reused", Parser::kCli11Reused},
}};

// Not inlined, so that callgrind can name it; each outcome is checked, so
// that no parse is optimised away.
[[gnu::noinline]] bool measured_parses(Parser parser, std::span<const char* const> argv,
                                       long repeats, Verdict expected) {
  bool all_as_expected = true;
  std::optional<NotesCli11> reused;
  if (parser == Parser::kCli11Reused) reused.emplace();
  for (long i = 0; i < repeats; ++i) {
    Verdict got{};
    switch (parser) {
      case Parser::kVesk:
        got = vesk::bench::verdict_of(vesk::argparse::parse<notes::Notes>(argv));
        break;
      case Parser::kCli11:
        got = NotesCli11().parse(argv).verdict;
        break;
      case Parser::kCli11Reused:
        got = reused->parse(argv).verdict;
        break;
    }
    all_as_expected = all_as_expected && got == expected;
  }
  return all_as_expected;
}

}  // namespace

int main(int argc, char** argv) {
  vesk::bench::unset_notes_environment();
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (argc == 2 && first == "--list") {
    for (const auto& [parser_name, parser] : kParsers) {
      for (const vesk::bench::NotesLine& line : vesk::bench::kNotesLines) {
        std::printf("%.*s/%.*s\n", static_cast<int>(parser_name.size()), parser_name.data(),
                    static_cast<int>(line.name().size()), line.name().data());
      }
    }
    return 0;
  }
  if (argc == 2 && first == "--check") return vesk::bench::notes_parsers_agree(stderr) ? 0 : 1;
  if (argc != 3) {
    std::fputs(
        "usage: notes_count PARSER/LINE REPEATS | notes_count --list | notes_count --check\n",
        stderr);
    return 2;
  }
  const std::size_t slash = first.find('/');
  const long repeats = std::strtol(argv[2], nullptr, 10);
  for (const auto& [parser_name, parser] : kParsers) {
    if (first.substr(0, slash) != parser_name) continue;
    for (const vesk::bench::NotesLine& line : vesk::bench::kNotesLines) {
      if (slash == std::string_view::npos || first.substr(slash + 1) != line.name()) continue;
      // The measured loop reads the same owned argv whatever the parser.
      const vesk::bench::NotesArgv args(line);
      if (!measured_parses(parser, args.argv(), repeats, vesk::bench::expected_verdict(line))) {
        std::fprintf(stderr, "notes_count: %s has not the outcome it is timed for\n", argv[1]);
        return 1;
      }
      return 0;
    }
  }
  std::fprintf(stderr, "notes_count: no parser and line named %s\n", argv[1]);
  return 2;
}
