// parse_count: the driver that bench/instructions.py runs under callgrind to
// count the instructions of one parse; --list names the cases.
//
//   parse_count CASE REPEATS
//   parse_count --list
//
// Parses the named case's vector REPEATS times inside measured_parses(), the
// one function whose instructions callgrind collects: with it collected
// twice as often as once, the difference is what REPEATS parses cost, free
// of the process's start and of the first parse's cold start. Exits with 1
// when the vector has not the outcome the benchmarks assume (every case
// parses but reject_unknown_subcommand), 2 on a wrong command line.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "case_vectors.h"  // tests/: the named cases' vectors
#include "vesk/cli/parse.h"

namespace {

// Not inlined, so that callgrind can name it; the result is kept from being
// optimised away by its use.
[[gnu::noinline]] bool measured_parses(std::span<const std::string_view> args, long repeats) {
  bool all_as_expected = true;
  for (long i = 0; i < repeats; ++i) {
    const auto result = vesk::cli::parse_command_line(args);
    all_as_expected = all_as_expected && result.has_value();
  }
  return all_as_expected;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--list") {
    for (const vesk::testing::CaseVector& c : vesk::testing::kCaseVectors) {
      std::printf("%.*s\n", static_cast<int>(c.name().size()), c.name().data());
    }
    return 0;
  }
  if (argc != 3) {
    std::fputs("usage: parse_count CASE REPEATS | parse_count --list\n", stderr);
    return 2;
  }
  const std::string_view name = argv[1];
  const long repeats = std::strtol(argv[2], nullptr, 10);
  for (const vesk::testing::CaseVector& c : vesk::testing::kCaseVectors) {
    if (c.name() != name) continue;
    const bool accepted = measured_parses(c.args(), repeats);
    const bool expected = name != "reject_unknown_subcommand";
    if (repeats > 0 && accepted != expected) {
      std::fprintf(stderr, "parse_count: %s has not the outcome its benchmark assumes\n", argv[1]);
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "parse_count: no case named %s\n", argv[1]);
  return 2;
}
