// notes-docgen: writes one of notes' shell completion shims or its manual
// page, from the grammar that notes parses with (notes_grammar.h), as
// vesk/docgen/generate.h says:
//
//   notes-docgen bash|zsh|fish|man OUTPUT [DATE]
//
// The build runs it for all four files (vesk_generate_docs, CMakeLists.txt).

#include <vesk/argparse/binding.h>
#include <vesk/docgen/frontend_entries.h>
#include <vesk/docgen/generate.h>
#include <vesk/docgen/man_page.h>

#include <string_view>
#include <utility>
#include <vector>

#include "notes_grammar.h"

namespace {

using vesk::docgen::ManEntry;
using vesk::docgen::ManSection;

constexpr std::string_view kDescription =
    "notes keeps no notes: it parses its command line and prints what the command line asks "
    "for, the command's name and then one line id=value for each argument, the options of "
    "notes itself first. A count is shown as its count, a flag as true or false, a list as "
    "[a, b] and an absent value as none.";

// Command lines with what each gives, as the built program gives it.
const std::vector<ManEntry> kExamples = {
    {"notes add --tag home Buy milk",
     "Prints add, then verbose=0, color=none, text=[Buy, milk], tag=[home], priority=3 and "
     "pin=false, a line each. Exit status 0."},
    {"notes -vv ls --sort due --json",
     "Prints list, with verbose=2, sort=due and json=true among its lines: ls is list's "
     "other name."},
    {"notes shift 12 -3",
     "Prints shift, then verbose=0, color=none, id=12 and days=-3: a negative number is a "
     "value, not an option."},
    {"notes ls --json --csv",
     "Refused: --json and --csv cannot be given together. Prints the error and the usage on "
     "standard error. Exit status 2."},
};

}  // namespace

int main(int argc, char** argv) {
  const vesk::argparse::Command& root = vesk::argparse::kCommandOf<notes::Notes>;
  std::vector<ManEntry> environment = {
      {"NOTES_PRIORITY",
       "The priority of a note that add is given without --priority, from 1 to 5; without "
       "it, 3."}};
  for (ManEntry& entry : vesk::docgen::environment_entries(root)) {
    environment.push_back(std::move(entry));
  }
  const std::vector<ManSection> sections = {
      {"EXIT STATUS", vesk::docgen::exit_status_entries()},
      {"ENVIRONMENT", std::move(environment)},
      {"EXAMPLES", kExamples},
  };
  return vesk::docgen::generate_main(
      root,
      {.description = kDescription, .sections = sections, .see_also = vesk::docgen::shell_pages()},
      argc, argv);
}
