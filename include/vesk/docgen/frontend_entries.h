// What vesk/frontend does for a program, as entries of its manual page.
// Stable.
//
// A program that shows its outcomes through vesk/frontend/report.h exits
// with its statuses and is styled by its environment variables, and one that
// answers its completions through vesk/frontend/completion.h reads the
// completion variable: its page says so from the same declarations, in the
// sections it adds (man_page.h), next to entries of its own.

#ifndef VESK_DOCGEN_FRONTEND_ENTRIES_H_
#define VESK_DOCGEN_FRONTEND_ENTRIES_H_

#include "vesk/argparse/detail/cxx20.h"

#include <vector>

#include "vesk/argparse/command.h"
#include "vesk/docgen/man_page.h"

namespace vesk::docgen {

// For EXIT STATUS: each status that report.h declares, with its meaning.
std::vector<ManEntry> exit_status_entries();

// For ENVIRONMENT: the completion variable of root's program and what it
// does, then a paragraph on styling and the variables that decide it, each
// with its rule, in the order in which the rules apply.
std::vector<ManEntry> environment_entries(const argparse::Command& root);

}  // namespace vesk::docgen

#endif  // VESK_DOCGEN_FRONTEND_ENTRIES_H_
