// vesk-docgen: writes a shell completion script or the manual page of the
// vesk grammar, generated from the tree that the parser uses and, for the
// page, from the facts of vesk/frontend/report.h.
//
//   vesk-docgen bash|zsh|fish|man OUTPUT
//   vesk-docgen man OUTPUT DATE
//
// DATE, YYYY-MM-DD, goes into the page's title line (the build passes the
// one that cmake/man_date.cmake chooses); without it, the line has none.
// Exits with 0 when OUTPUT was written, 1 when it could not be, 2 on a wrong
// command line.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "docgen/docgen.h"
#include "frontend/completion_protocol.h"
#include "vesk/argparse/output.h"
#include "vesk/cli/root.h"
#include "vesk/frontend/report.h"

namespace {

using vesk::docgen::ManEntry;
using vesk::docgen::ManSection;

constexpr std::string_view kDescription =
    "This program declares and parses the vesk command line; it does not carry commands out. "
    "A command line that parses is printed back as one line that shows the command and the "
    "value of every argument, defaults included.";

// Command lines with what each gives, as the built program gives it.
const std::vector<ManEntry> kExamples = {
    {"vesk poll myid --timeout 600",
     "Prints the command as one line, every argument with its value, defaults included: "
     "Poll { id: \"myid\", mode: \"listen\", setup: false, live: false, psyche: false, "
     "timeout: 600, session_id: None, pulse_interval: None, once: false }. Exit status 0."},
    {"vesk live start x",
     "Prints Live { command: Start { id: \"x\", period: None } }: a subcommand of live is "
     "shown inside it."},
    {"vesk new-alarm me 10m --message-file 'my note.txt'",
     "Prints NewAlarm { self_id: \"me\", time_spec: \"10m\", message_file: Some(\"my "
     "note.txt\"), message: [] }."},
    {"vesk help live",
     "Prints the help of live, with its subcommands, on standard output, as vesk live --help "
     "does. Exit status 0."},
    {"vesk sned",
     "Refused: prints error: unrecognized subcommand 'sned', the tip a similar subcommand "
     "exists: 'send', and the usage on standard error. Exit status 2."},
};

// Pages about what the page refers to: the shells whose completions it
// installs.
constexpr vesk::docgen::ManReference kSeeAlso[] = {{"bash", "1"}, {"zsh", "1"}, {"fish", "1"}};

std::vector<ManSection> sections() {
  namespace frontend = vesk::frontend;
  std::vector<ManSection> out;
  out.push_back(
      {"OUTPUT",
       {{"",
         "Help, the version and the parsed command go to standard output; refusals go to "
         "standard error. On a terminal, text is wrapped to its width (at most " +
             std::to_string(frontend::kMaxWidth) +
             " columns) and styled; elsewhere it is wrapped at " +
             std::to_string(vesk::argparse::kDefaultWidth) +
             " columns and plain. The variables under ENVIRONMENT change the styling."}}});
  ManSection exit_status{"EXIT STATUS", {}};
  for (const frontend::ExitStatus& s : frontend::kExitStatuses) {
    exit_status.entries.push_back({std::to_string(s.status), std::string(s.meaning)});
  }
  out.push_back(std::move(exit_status));
  ManSection environment{"ENVIRONMENT", {}};
  environment.entries.push_back({vesk::frontend::completion_variable(vesk::cli::kProgramName),
                                 vesk::frontend::completion_variable_rule()});
  environment.entries.push_back(
      {"",
       "Styling follows the first of these rules that applies; without any, output is "
       "styled on a terminal and plain elsewhere."});
  for (const frontend::EnvironmentRule& rule : frontend::kStyleEnvironment) {
    environment.entries.push_back({std::string(rule.name), std::string(rule.rule)});
  }
  out.push_back(std::move(environment));
  out.push_back({"EXAMPLES", kExamples});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view kind = argc > 1 ? argv[1] : "";
  const std::string_view date = argc == 4 ? argv[3] : "";
  const bool date_ok = date.find_first_not_of("0123456789-") == std::string_view::npos;
  if ((argc != 3 && !(argc == 4 && kind == "man")) || !date_ok) {
    std::fputs("usage: vesk-docgen bash|zsh|fish|man OUTPUT\n       vesk-docgen man OUTPUT DATE\n",
               stderr);
    return 2;
  }
  const vesk::argparse::Command root = vesk::cli::build_root_command();
  std::string text;
  if (kind == "bash") {
    text = vesk::docgen::bash_completion(root);
  } else if (kind == "zsh") {
    text = vesk::docgen::zsh_completion(root);
  } else if (kind == "fish") {
    text = vesk::docgen::fish_completion(root);
  } else if (kind == "man") {
    const std::vector<ManSection> page_sections = sections();
    text = vesk::docgen::man_page(root, {.date = date,
                                         .description = kDescription,
                                         .sections = page_sections,
                                         .see_also = kSeeAlso});
  } else {
    std::fprintf(stderr, "vesk-docgen: unknown output '%s'\n", argv[1]);
    return 2;
  }
  std::FILE* file = std::fopen(argv[2], "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "vesk-docgen: cannot open %s: %s\n", argv[2], std::strerror(errno));
    return 1;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (std::fclose(file) != 0 || !written) {
    std::fprintf(stderr, "vesk-docgen: cannot write %s\n", argv[2]);
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
