// parse_command_line on many threads at once. Every call builds and releases
// its own tree and match, so eight threads parsing the named cases' vectors
// together, round after round, must each get exactly the result that one
// thread gets alone. Built with the tsan preset, a data race anywhere on the
// parse path fails the run as well.

#include <gtest/gtest.h>

#include <cstddef>
#include <latch>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "case_vectors.h"
#include "vesk/argparse/result.h"
#include "vesk/cli/parse.h"
#include "vesk/cli/records.h"

namespace {

using Outcome = vesk::argparse::Result<vesk::cli::Cli>;

constexpr std::size_t kThreads = 8;
constexpr std::size_t kRounds = 500;

Outcome parse(std::span<const std::string_view> args) {
  return vesk::cli::parse_command_line(args);
}

bool same(const Outcome& a, const Outcome& b) {
  if (a.has_value() != b.has_value()) return false;
  return a.has_value() ? a.value() == b.value() : a.error() == b.error();
}

TEST(Concurrency, EightThreadsGetTheSingleThreadedResults) {
  const std::span<const vesk::testing::CaseVector> cases = vesk::testing::kCaseVectors;
  ASSERT_EQ(cases.size(), 43u);
  std::vector<Outcome> expected;
  expected.reserve(cases.size());
  for (const auto& c : cases) expected.push_back(parse(c.args()));

  // Each thread writes only its own slot: the names of the cases whose
  // result differed, once per round.
  std::vector<std::vector<std::string>> mismatches(kThreads);
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (std::size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (std::size_t round = 0; round < kRounds; ++round) {
        // Threads start at different cases so that different commands
        // overlap.
        for (std::size_t k = 0; k < cases.size(); ++k) {
          const std::size_t i = (k + t * 5) % cases.size();
          if (!same(parse(cases[i].args()), expected[i])) {
            mismatches[t].emplace_back(cases[i].name());
          }
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();

  for (std::size_t t = 0; t < kThreads; ++t) {
    EXPECT_TRUE(mismatches[t].empty()) << "thread " << t << ": " << mismatches[t].size()
                                       << " results differed, first in " << mismatches[t].front();
  }
}

}  // namespace
