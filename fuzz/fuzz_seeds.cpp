// Writes the fuzzers' seeds and their dictionaries.
//
//   fuzz_seeds PARSE_SEEDS_DIR COMPLETE_SEEDS_DIR DICTIONARY COMPLETION_CASES
//              NOTES_SEEDS_DIR NOTES_DICTIONARY
//
// The parse fuzzer's seeds, one file per vector in its input format, are the
// named cases' vectors (`case-<name>`) and, for every command of the grammar,
// its bare path (`command-<path>`) and a line that gives every argument it
// declares (`command-<path>-full`). The completion fuzzer's seeds are the
// rows of COMPLETION_CASES (tests/completion/cases.txt), each as the words
// and the cursor word after a byte that picks the shell, the shells taken in
// turn (`row-<number>`). The notes fuzzer's seeds are the lines that the
// benchmark times (bench/notes_lines.h, `line-<name>`) and the bare and
// full lines of every notes command, as for the parse fuzzer. Each
// dictionary, vesk's and notes', in libFuzzer's format, holds every command
// name and alias of its grammar, every option and flag as typed, every
// possible value, the built-in help and version words, and the bytes and
// numbers where parsing changes its mind: the word end, dashes, `=`, `+`,
// the integer limits and a few ill-formed UTF-8 sequences. Exits with 1 and
// a message on failure.

#include <array>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "case_vectors.h"
#include "completion/cases_table.h"
#include "fuzz_input.h"
#include "notes_grammar.h"
#include "notes_lines.h"  // bench/
#include "vesk/argparse/arg.h"
#include "vesk/argparse/binding.h"
#include "vesk/argparse/command.h"
#include "vesk/cli/root.h"
#include "vesk/frontend/completion.h"

namespace {

using vesk::argparse::Arg;
using vesk::argparse::Command;

void write_file(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

// A full line for `command`: a value for every positional, every option with
// a value and every flag. "1" reads as text, path and number alike.
std::vector<std::string> full_line(const Command& command) {
  std::vector<std::string> words;
  for (const Arg& arg : command.args()) {
    if (arg.is_positional()) continue;
    words.push_back("--" + arg.long_name().str());
    if (arg.is_option()) words.emplace_back("1");
  }
  for (const Arg& arg : command.args()) {
    if (!arg.is_positional()) continue;
    words.emplace_back("1");
    if (arg.is_list()) words.emplace_back("--2");
  }
  return words;
}

class SeedWriter {
 public:
  explicit SeedWriter(std::string dir) : dir_(std::move(dir)) {}

  void add(std::string_view name, const std::vector<std::string>& words) {
    write_file(dir_ + "/" + std::string(name), vesk::fuzz::join_words(words));
  }

  // Seeds for `command` below `path`, and for its subcommands.
  void add_commands(std::vector<std::string> path, const Command& command) {
    path.emplace_back(command.name());
    std::string name = "command";
    for (const std::string& word : path) name += "-" + word;
    add(name, path);
    std::vector<std::string> full = path;
    for (std::string& word : full_line(command)) full.push_back(std::move(word));
    add(name + "-full", full);
    for (const Command* sub : command.subcommands()) add_commands(path, *sub);
  }

 private:
  std::string dir_;
};

// `word` as a libFuzzer dictionary entry: quoted, with `"`, `\` and every
// byte outside printable ASCII written as \xHH.
std::string dictionary_entry(std::string_view word) {
  std::string entry = "\"";
  for (const char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
      std::array<char, 5> hex{};
      std::snprintf(hex.data(), hex.size(), "\\x%02X", byte);
      entry += hex.data();
    } else {
      entry += c;
    }
  }
  return entry + "\"";
}

void collect_words(const Command& command, std::set<std::string>& words) {
  words.emplace(command.name());
  for (std::string_view alias : command.aliases()) words.emplace(alias);
  for (const Arg& arg : command.args()) {
    for (const vesk::argparse::PossibleValue& value : arg.possible_values()) {
      words.emplace(value.name);
    }
    if (arg.is_positional()) continue;
    words.insert("--" + arg.long_name().str());
    if (arg.short_name() != '\0') words.insert(std::string("-") + arg.short_name());
  }
  for (const Command* sub : command.subcommands()) collect_words(*sub, words);
}

void write_dictionary(const std::string& path, const Command& root) {
  std::set<std::string> words = {
      std::string(1, vesk::fuzz::kWordEnd),
      "help",
      "--help",
      "-h",
      "--version",
      "-V",
      "-",
      "--",
      "=",
      "+",
      "0",
      "4294967295",
      "4294967296",
      "18446744073709551615",
      "18446744073709551616",
      "-1",
      "9223372036854775807",
      "9223372036854775808",
      "-9223372036854775808",
      "-9223372036854775809",
      "\xFF",
      "\xC0\xAF",
      "\xED\xA0\x80",
      "\xF4\x90\x80\x80",
      "\xE2\x82",
      "\xE2\x80\xA8",
  };
  collect_words(root, words);
  words.erase(std::string(root.name()));
  std::string text;
  for (const std::string& word : words) text += dictionary_entry(word) + "\n";
  write_file(path, text);
}

// One seed per row of the completion cases: the shell's byte, then the words
// after the program's name with the cursor word last.
void write_completion_seeds(const std::string& dir, const std::string& cases_path) {
  std::ifstream cases(cases_path);
  if (!cases) throw std::runtime_error("cannot read " + cases_path);
  const std::vector<vesk::testing::CompletionRow> rows = vesk::testing::read_completion_rows(cases);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const vesk::testing::CompletionRow& row = rows[i];
    if (!row.well_formed || row.before.empty()) {
      throw std::runtime_error("malformed row in " + cases_path + ": " + row.line);
    }
    std::vector<std::string> words(row.before.begin() + 1, row.before.end());
    words.push_back(row.cursor);
    // The shells in turn (complete_fuzzer.cpp reads the first byte).
    const std::string input =
        static_cast<char>(i % std::size(vesk::frontend::kShells)) + vesk::fuzz::join_words(words);
    write_file(dir + "/row-" + std::to_string(i + 1), input);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr,
                 "usage: fuzz_seeds PARSE_SEEDS_DIR COMPLETE_SEEDS_DIR DICTIONARY "
                 "COMPLETION_CASES NOTES_SEEDS_DIR NOTES_DICTIONARY\n");
    return 1;
  }
  try {
    SeedWriter seeds(argv[1]);
    for (const vesk::testing::CaseVector& c : vesk::testing::kCaseVectors) {
      // Element 0, the program name, is not part of the input.
      seeds.add("case-" + std::string(c.name()), {c.args().begin() + 1, c.args().end()});
    }
    const Command root = vesk::cli::build_root_command();
    for (const Command* command : root.subcommands()) seeds.add_commands({}, *command);
    write_completion_seeds(argv[2], argv[4]);
    write_dictionary(argv[3], root);

    SeedWriter notes_seeds(argv[5]);
    for (const vesk::bench::NotesLine& line : vesk::bench::kNotesLines) {
      notes_seeds.add("line-" + std::string(line.name()),
                      {line.args().begin() + 1, line.args().end()});
    }
    const Command& notes_root = vesk::argparse::kCommandOf<notes::Notes>;
    for (const Command* command : notes_root.subcommands()) notes_seeds.add_commands({}, *command);
    write_dictionary(argv[6], notes_root);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
