// libFuzzer target for notes (examples/notes/notes_grammar.h), a grammar of
// its own on the engine's public binding, parsed into its records.
//
// The input is an argument vector after the program name (fuzz_input.h);
// element 0 is "notes". Besides what the sanitizers find, every input checks
// what must hold whatever the words are:
// - a second parse, from a C argv of owned copies of the words that are
//   destroyed before its result is used, gives the same record, member by
//   member, or the same error;
// - an accepted record is one the grammar allows: never both --json and
//   --csv, every enumeration one of its declared values;
// - a refusal holds what refusal_checks.h checks: a kind and a message, the
//   word it shows part of a given word, its texts valid UTF-8 with the
//   words in them escaped and bounded. notes shows it and exits with 2
//   (vesk/frontend/report.h).
// A broken property aborts with a description on standard error, which the
// fuzzer reports as a crash with the input that caused it.

#include <vesk/argparse/binding.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_input.h"
#include "notes_grammar.h"
#include "notes_records.h"  // bench/
#include "refusal_checks.h"

namespace {

using Outcome = vesk::argparse::Result<notes::Notes>;
using vesk::fuzz::broken;

bool same(const Outcome& a, const Outcome& b) {
  if (a.has_value() != b.has_value()) return false;
  return a.has_value() ? vesk::bench::same_record(a.value(), b.value()) : a.error() == b.error();
}

std::string describe(const Outcome& outcome) {
  return outcome ? vesk::bench::describe_record(*outcome) : debug_string(outcome.error());
}

template <class E, std::size_t N>
bool declared(E value, const vesk::argparse::Choices<E, N>& table) {
  return static_cast<std::size_t>(value) < table.values().size();
}

void check_accepted(const notes::Notes& record) {
  const std::string described = vesk::bench::describe_record(record);
  if (record.color && !declared(*record.color, notes::kColors)) {
    broken("--color is one of its values", described);
  }
  if (const auto* list = std::get_if<notes::List>(&record.command)) {
    if (list->json && list->csv) broken("--json and --csv exclude each other", described);
    if (list->sort && !declared(*list->sort, notes::kSortKeys)) {
      broken("--sort is one of its values", described);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> words{"notes"};
  for (const std::string_view word : vesk::fuzz::split_words(input)) words.push_back(word);

  const Outcome first =
      vesk::argparse::parse<notes::Notes>(std::span<const std::string_view>(words));
  std::optional<Outcome> second;
  {
    // Owned copies, read as a C argv the way a program's main passes one.
    const std::vector<std::string> copies(words.begin(), words.end());
    std::vector<const char*> argv;
    argv.reserve(copies.size());
    for (const std::string& copy : copies) argv.push_back(copy.c_str());
    second.emplace(vesk::argparse::parse<notes::Notes>(std::span<const char* const>(argv)));
  }
  if (!same(first, *second)) {
    broken("parsing the same vector twice gives the same result",
           describe(first) + "\n" + describe(*second));
  }

  if (*second) {
    check_accepted(second->value());
  } else {
    vesk::fuzz::check_refused(second->error(), words, vesk::argparse::kMinWidth + size % 64);
  }
  return 0;
}
