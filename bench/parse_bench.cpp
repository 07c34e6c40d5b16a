// parse_bench: what a parse of the vesk command line costs.
//
// Benchmarks, named so that scripts can pick them out of the JSON output:
// - parse/<case name>: parse_command_line on each named case's vector (read
//   from tests/cli_parse.cpp at start), with tree building, matching and
//   extraction, and the record's release;
// - build_root_command: the tree alone;
// - render/<what>: the one-line rendering of a record;
// - grow/<words>: a `new-alarm` message of 10, 1,000 and 100,000 words, and
//   grow/poll_every_option, to show how the cost grows with the line.
// Every benchmark reports `allocs`, the heap allocations per iteration, from
// the counting operator new of allocation_count.cpp. Before any benchmark
// runs, every vector is parsed once; when one has not the outcome that its
// benchmark assumes (all parse but reject_unknown_subcommand), the program
// says so and exits with 1, so the numbers are never those of an unexpected
// path.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "allocation_count.h"
#include "case_vectors.h"  // tests/: the named cases' vectors
#include "vesk/argparse/argv.h"
#include "vesk/cli/parse.h"
#include "vesk/cli/records.h"
#include "vesk/cli/render.h"
#include "vesk/cli/root.h"

namespace {

using vesk::bench::run_counting;
using vesk::cli::Commands;
namespace cmd = vesk::cli::commands;
namespace live = vesk::cli::live;

void bench_parse(benchmark::State& state, vesk::argparse::ArgvView argv) {
  run_counting(state, [&] {
    auto result = vesk::cli::parse_command_line(argv);
    benchmark::DoNotOptimize(result);
  });
}

void bench_build_root_command(benchmark::State& state) {
  run_counting(state, [] {
    auto root = vesk::cli::build_root_command();
    benchmark::DoNotOptimize(root);
  });
}

void bench_render(benchmark::State& state, const Commands& command) {
  run_counting(state, [&] {
    std::string out;
    vesk::cli::render(out, command);
    benchmark::DoNotOptimize(out);
  });
}

// Distinct message words of one length (eight letters, within a string's
// inline buffer), so that longer lines differ from shorter ones only in the
// number of words: "w0000000", "w0000001", ...
std::vector<std::string> words_of(std::size_t count) {
  std::vector<std::string> words;
  words.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string digits = std::to_string(i);
    std::string word(8 - std::min<std::size_t>(digits.size(), 7), '0');
    word[0] = 'w';
    words.push_back(word.append(digits));
  }
  return words;
}

// `vesk new-alarm <self> <time> <word>...`, laid out as a process receives
// its arguments: the words packed one after another, each ending in a NUL,
// read through an array of pointers (what the front end hands on from
// `main`).
class LongLine {
 public:
  explicit LongLine(std::size_t count) : count_(count) {
    std::vector<std::size_t> starts;
    starts.reserve(count);
    for (const std::string& word : words_of(count)) {
      starts.push_back(text_.size());
      text_ += word;
      text_ += '\0';
    }
    argv_ = {"vesk", "new-alarm", "selfid", "in-5m"};
    argv_.reserve(argv_.size() + count);
    for (const std::size_t start : starts) argv_.push_back(text_.data() + start);
  }

  [[nodiscard]] vesk::argparse::ArgvView argv() const {
    return std::span<const char* const>(argv_.data(), argv_.size());
  }
  [[nodiscard]] std::size_t words() const { return count_; }

 private:
  std::size_t count_;
  std::string text_;
  std::vector<const char*> argv_;
};

void bench_grow(benchmark::State& state, const LongLine& line) {
  bench_parse(state, line.argv());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(line.words()));
}

constexpr std::string_view kPollEveryOption[] = {
    "vesk",     "poll",      "myid", "wait",         "--setup",      "--live",
    "--psyche", "--timeout", "900",  "--session-id", "abc-123-uuid", "--pulse-interval=60",
    "--once",
};

// A case vector as owned strings, as a program's argv reaches the parser.
struct Case {
  std::string name;
  std::vector<std::string> args;
};

std::vector<Case> owned_cases() {
  std::vector<Case> cases;
  for (const vesk::testing::CaseVector& c : vesk::testing::kCaseVectors) {
    cases.push_back({std::string(c.name()), {c.args().begin(), c.args().end()}});
  }
  return cases;
}

// The data that the benchmarks read; it outlives the run.
struct Fixtures {
  std::vector<Case> cases = owned_cases();
  Commands poll = cmd::Poll{.id = "perch-0042",
                            .mode = "wait",
                            .setup = true,
                            .live = true,
                            .psyche = true,
                            .timeout = 900,
                            .session_id = "0b6f3a52-9c1e-4d7a-8f2b-6e5d4c3b2a19",
                            .pulse_interval = 60,
                            .once = true};
  Commands new_alarm = cmd::NewAlarm{.self_id = "selfid",
                                     .time_spec = "in-5m",
                                     .message_file = std::filesystem::path("/tmp/alarm.txt"),
                                     .message = words_of(1000)};
  Commands escapes = cmd::Live{live::Signoff{
      .id = "agent \"quoted\"\t\\",
      .has_psyche = std::nullopt,
      .message = "caf\u00e9 \u2014 done\u200b, n\u0303o\u00a0break, \U0001F600 and a bell \a"}};
  LongLine lines[3] = {LongLine(10), LongLine(1000), LongLine(100000)};
};

void register_benchmarks(const Fixtures& f) {
  for (const Case& c : f.cases) {
    benchmark::RegisterBenchmark(("parse/" + c.name).c_str(), bench_parse,
                                 vesk::argparse::ArgvView(std::span<const std::string>(c.args)));
  }

  benchmark::RegisterBenchmark("build_root_command", bench_build_root_command);

  benchmark::RegisterBenchmark("render/poll_every_field", bench_render, std::cref(f.poll));
  benchmark::RegisterBenchmark("render/new_alarm_1000_words", bench_render, std::cref(f.new_alarm));
  benchmark::RegisterBenchmark("render/escapes", bench_render, std::cref(f.escapes));

  for (const LongLine& line : f.lines) {
    benchmark::RegisterBenchmark(("grow/" + std::to_string(line.words())).c_str(), bench_grow,
                                 std::cref(line));
  }
  benchmark::RegisterBenchmark("grow/poll_every_option", bench_parse,
                               vesk::argparse::ArgvView(kPollEveryOption));
}

// Whether every vector has the outcome that its benchmark assumes: each case
// vector but the refusal, the long lines and poll_every_option parse.
bool vectors_have_their_outcomes(const Fixtures& f) {
  bool all = true;
  const auto expect = [&](std::string_view what, vesk::argparse::ArgvView argv, bool should_parse) {
    const auto result = vesk::cli::parse_command_line(argv);
    const bool parsed = result.has_value() && result->command.has_value();
    if (parsed == should_parse) return;
    std::fprintf(stderr, "parse_bench: %.*s was %s\n", static_cast<int>(what.size()), what.data(),
                 should_parse ? "refused" : "accepted");
    all = false;
  };
  if (f.cases.size() != 43) {
    std::fprintf(stderr, "parse_bench: %zu case vectors instead of 43\n", f.cases.size());
    all = false;
  }
  for (const Case& c : f.cases) {
    expect(c.name, std::span<const std::string>(c.args), !c.name.starts_with("reject_"));
  }
  for (const LongLine& line : f.lines) {
    expect("a long new-alarm line", line.argv(), true);
  }
  expect("poll_every_option", std::span<const std::string_view>(kPollEveryOption), true);
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::optional<Fixtures> fixtures;
  try {
    fixtures.emplace();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "parse_bench: %s\n", e.what());
    return 1;
  }
  if (!vectors_have_their_outcomes(*fixtures)) return 1;
  register_benchmarks(*fixtures);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
