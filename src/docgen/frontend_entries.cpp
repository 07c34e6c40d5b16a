/*
 * Turns the frontend's tables of exit statuses and environment rules into manual page entries, in
 * table order, each entry holding its own strings.
 */
#include "vesk/docgen/frontend_entries.h"

#include <string>

#include "frontend/completion_protocol.h"
#include "vesk/frontend/report.h"

namespace vesk::docgen {

std::vector<ManEntry> exit_status_entries() {
  std::vector<ManEntry> out;
  for (const frontend::ExitStatus& s : frontend::kExitStatuses) {
    out.push_back({std::to_string(s.status), std::string(s.meaning)});
  }
  return out;
}

std::vector<ManEntry> environment_entries(const argparse::Command& root) {
  std::vector<ManEntry> out;
  out.push_back({frontend::completion_variable(root.name()), frontend::completion_variable_rule()});
  // An empty tag makes a plain paragraph. It has to stay between the completion variable and the
  // style rules, because "these rules" means the entries after it.
  out.push_back({"",
                 "Styling follows the first of these rules that applies; without any, output is "
                 "styled on a terminal and plain elsewhere."});
  for (const frontend::EnvironmentRule& rule : frontend::kStyleEnvironment) {
    out.push_back({std::string(rule.name), std::string(rule.rule)});
  }
  return out;
}

}  // namespace vesk::docgen
