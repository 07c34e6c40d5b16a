// notes_bench: notes (examples/notes/notes_grammar.h) parsed by vesk and by
// CLI11 (notes_cli11.h), line by line (notes_lines.h).
//
// Benchmarks, named so that scripts can pick them out of the JSON output:
// - notes/vesk/<line>: vesk::argparse::parse into the notes records, with
//   matching, extraction and the record's release;
// - notes/cli11/<line>: a CLI11 application built and parsed with, filling
//   the same records, as a program does once when it starts;
// - notes/cli11_reused/<line>: the parse alone, with an application built
//   before the benchmark.
// Every benchmark reports `allocs`, the heap allocations per iteration
// (allocation_count.h). The variables that notes reads are unset first
// (notes_argv.h). Before any benchmark runs, every line is parsed by both
// parsers; when they differ, or a line has not the outcome it is timed for,
// the program says so and exits with 1 (notes_parity.h).

#include <benchmark/benchmark.h>
#include <vesk/argparse/binding.h>

#include <cstdio>
#include <deque>
#include <string>

#include "allocation_count.h"
#include "notes_argv.h"
#include "notes_cli11.h"
#include "notes_lines.h"
#include "notes_parity.h"

namespace {

using vesk::bench::NotesArgv;
using vesk::bench::NotesCli11;
using vesk::bench::run_counting;

void bench_vesk(benchmark::State& state, const NotesArgv* args) {
  run_counting(state, [&] {
    auto result = vesk::argparse::parse<notes::Notes>(args->argv());
    benchmark::DoNotOptimize(result);
  });
}

void bench_cli11(benchmark::State& state, const NotesArgv* args) {
  run_counting(state, [&] {
    NotesCli11 cli;
    auto outcome = cli.parse(args->argv());
    benchmark::DoNotOptimize(outcome);
  });
}

void bench_cli11_reused(benchmark::State& state, const NotesArgv* args) {
  NotesCli11 cli;
  run_counting(state, [&] {
    auto outcome = cli.parse(args->argv());
    benchmark::DoNotOptimize(outcome);
  });
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  vesk::bench::unset_notes_environment();
  if (!vesk::bench::notes_parsers_agree(stderr)) {
    std::fputs("notes_bench: the parsers differ on the lines above; nothing is timed\n", stderr);
    return 1;
  }
  // The lines as programs receive them; a deque never moves them.
  std::deque<NotesArgv> lines;
  for (const vesk::bench::NotesLine& line : vesk::bench::kNotesLines) {
    const NotesArgv* args = &lines.emplace_back(line);
    const std::string name(line.name());
    benchmark::RegisterBenchmark(("notes/vesk/" + name).c_str(), bench_vesk, args);
    benchmark::RegisterBenchmark(("notes/cli11/" + name).c_str(), bench_cli11, args);
    benchmark::RegisterBenchmark(("notes/cli11_reused/" + name).c_str(), bench_cli11_reused, args);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
