/*
 * Parses each line with vesk, a new CLI11 application and a reused one, and reports every line
 * that fails instead of stopping at the first.
 */
#include "notes_parity.h"

#include <vesk/argparse/binding.h>

#include <string>

#include "notes_argv.h"
#include "notes_cli11.h"
#include "notes_lines.h"
#include "notes_outcome.h"

namespace vesk::bench {

bool notes_parsers_agree(std::FILE* report) {
  bool agree = true;
  // Kept across lines so that leftovers show: a `--limit` remembered from ls_every_option would
  // appear in the record of list_color_bare.
  NotesCli11 reused;
  for (const NotesLine& line : kNotesLines) {
    const NotesArgv args(line);
    const NotesOutcome on_vesk = outcome_of(argparse::parse<notes::Notes>(args.argv()));
    const NotesOutcome on_cli11 = NotesCli11().parse(args.argv());
    const NotesOutcome on_reused = reused.parse(args.argv());
    // Agreement alone is not enough: if all three refused `rm 42`, same_outcome() would hold, and
    // only the expected verdict would catch it.
    if (on_vesk.verdict == expected_verdict(line) && same_outcome(on_vesk, on_cli11) &&
        same_outcome(on_vesk, on_reused)) {
      continue;
    }
    agree = false;
    std::fprintf(report,
                 "notes line %.*s, timed as %s:\n  vesk:          %s\n  CLI11:         %s\n"
                 "  CLI11 reused:  %s\n",
                 static_cast<int>(line.name().size()), line.name().data(),
                 std::string(to_string(expected_verdict(line))).c_str(), describe(on_vesk).c_str(),
                 describe(on_cli11).c_str(), describe(on_reused).c_str());
  }
  return agree;
}

}  // namespace vesk::bench
