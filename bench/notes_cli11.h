// The grammar of notes (examples/notes/notes_grammar.h) written with CLI11,
// as a CLI11 user would write it, filling the same records; the benchmark
// sets it beside notes on vesk. Where CLI11 cannot say what notes' own
// declaration says, it says the nearest thing it can: docs/performance.md
// lists where the two differ.
//
// A NotesCli11 is a CLI11 application bound to records of its own. A
// program builds one and parses its command line once; parse() may also be
// called again, as the benchmark does to time a parse alone.

#ifndef VESK_BENCH_NOTES_CLI11_H_
#define VESK_BENCH_NOTES_CLI11_H_

#include <CLI/CLI.hpp>
#include <cstdint>
#include <span>

#include "notes_grammar.h"
#include "notes_outcome.h"

namespace vesk::bench {

class NotesCli11 {
 public:
  NotesCli11();
  NotesCli11(const NotesCli11&) = delete;
  NotesCli11& operator=(const NotesCli11&) = delete;

  // The outcome of the command line `argv`, its program name first.
  NotesOutcome parse(std::span<const char* const> argv);

 private:
  // The values CLI11 writes, as it is told where; parse() sets them all
  // afresh before it parses.
  struct Values {
    std::uint32_t verbose = 0;
    notes::Color color{};
    notes::Add add{};
    notes::List list{};
    std::uint32_t limit = 0;
    notes::SortKey sort{};
    notes::Rm rm{};
    notes::Shift shift{};
    notes::Export export_{};
  };

  // The record of the subcommand that was given.
  notes::Subcommand chosen_command();

  Values values_;
  CLI::App app_;
  CLI::Option* color_ = nullptr;
  CLI::Option* limit_ = nullptr;
  CLI::Option* sort_ = nullptr;
  CLI::App* add_ = nullptr;
  CLI::App* list_ = nullptr;
  CLI::App* rm_ = nullptr;
  CLI::App* shift_ = nullptr;
  CLI::App* export_ = nullptr;
};

}  // namespace vesk::bench

#endif  // VESK_BENCH_NOTES_CLI11_H_
