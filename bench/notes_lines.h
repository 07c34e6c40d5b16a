// The notes command lines that the benchmark parses with vesk and with
// CLI11, and that the notes fuzzer starts from: every command, the options
// of each, an alias, counts, the option given bare, a negative number, two
// refusals and a help request. Element 0 of every line is the program name.

#ifndef VESK_BENCH_NOTES_LINES_H_
#define VESK_BENCH_NOTES_LINES_H_

#include "case_vectors.h"  // tests/

namespace vesk::bench {

using NotesLine = testing::NamedVector<16>;

inline constexpr NotesLine kNotesLines[] = {
    {"add", {"notes", "add", "Buy", "oat", "milk"}},
    {"add_every_option",
     {"notes", "-vv", "add", "--tag", "home", "-t", "errand", "--priority", "1", "--pin", "Buy",
      "oat", "milk", "and", "bread"}},
    {"list", {"notes", "list"}},
    {"ls_every_option",
     {"notes", "ls", "--tag", "work", "--limit", "10", "--sort", "priority", "--json"}},
    {"list_color_bare", {"notes", "-v", "--color", "list", "--sort", "due", "--csv"}},
    {"list_color_never", {"notes", "--color=never", "list", "--tag=home"}},
    {"rm", {"notes", "rm", "42"}},
    {"rm_many", {"notes", "rm", "3", "14", "15", "92", "65"}},
    {"shift", {"notes", "shift", "42", "7"}},
    {"shift_negative", {"notes", "shift", "42", "-3"}},
    {"export", {"notes", "export", "--out", "/tmp/notes.json"}},
    {"debug_dump", {"notes", "debug-dump"}},
    {"reject_unknown_command", {"notes", "lsit"}},
    {"reject_both_formats", {"notes", "list", "--json", "--csv"}},
    {"help_add", {"notes", "add", "--help"}},
};

}  // namespace vesk::bench

#endif  // VESK_BENCH_NOTES_LINES_H_
