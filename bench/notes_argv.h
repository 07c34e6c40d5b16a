// A notes line (notes_lines.h) as a program's main receives it: owned
// words, read through an array of C strings, and an environment without
// the variables that notes reads. Both parsers are handed this same form.

#ifndef VESK_BENCH_NOTES_ARGV_H_
#define VESK_BENCH_NOTES_ARGV_H_

#include <vesk/argparse/binding.h>

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "notes_grammar.h"
#include "notes_lines.h"

namespace vesk::bench {

// Unsets every environment variable that an argument of `command` or of a
// command below it reads (as NOTES_PRIORITY), so that the lines parse alike
// whatever the caller's environment. POSIX only, as the benchmarks are.
inline void unset_notes_environment(
    const argparse::Command& command = argparse::kCommandOf<notes::Notes>) {
  for (const argparse::Arg& arg : command.args()) {
    if (!arg.env().empty()) unsetenv(std::string(arg.env()).c_str());
  }
  for (const argparse::Command* sub : command.subcommands()) unset_notes_environment(*sub);
}

class NotesArgv {
 public:
  explicit NotesArgv(const NotesLine& line) : words_(line.args().begin(), line.args().end()) {
    pointers_.reserve(words_.size());
    for (const std::string& word : words_) pointers_.push_back(word.c_str());
  }
  NotesArgv(const NotesArgv&) = delete;
  NotesArgv& operator=(const NotesArgv&) = delete;

  [[nodiscard]] std::span<const char* const> argv() const { return pointers_; }

 private:
  std::vector<std::string> words_;
  std::vector<const char*> pointers_;
};

}  // namespace vesk::bench

#endif  // VESK_BENCH_NOTES_ARGV_H_
