// vesk-docgen: writes a shell completion script or the manual page of the
// vesk grammar, generated from the tree that the parser uses and, for the
// page, from the facts of vesk/frontend/report.h. Its command line is
// generate_main's (vesk/docgen/generate.h):
//
//   vesk-docgen bash|zsh|fish|man OUTPUT
//   vesk-docgen man OUTPUT DATE
//
// The build runs it through vesk_generate_docs (cmake/generate_docs.cmake),
// which passes the date that cmake/man_date.cmake chooses.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vesk/argparse/output.h"
#include "vesk/cli/root.h"
#include "vesk/docgen/frontend_entries.h"
#include "vesk/docgen/generate.h"
#include "vesk/docgen/man_page.h"
#include "vesk/frontend/report.h"

namespace {

using vesk::docgen::ManEntry;
using vesk::docgen::ManSection;

constexpr std::string_view kDescription =
    "This program declares and parses the vesk command line; it does not carry commands out. "
    "A command line that parses is printed back as one line that shows the command and the "
    "value of every argument, defaults included. An option that takes a value takes the next "
    "word, even one that starts with a dash: in vesk send bob --reply-to --deferred, "
    "--deferred is the reply-to value. A list of words that ends a command, as new-alarm's "
    "message, takes every word after its first, options included.";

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
  out.push_back({"EXIT STATUS", vesk::docgen::exit_status_entries()});
  out.push_back(
      {"ENVIRONMENT", vesk::docgen::environment_entries(vesk::cli::build_root_command())});
  out.push_back({"EXAMPLES", kExamples});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<ManSection> page_sections = sections();
  return vesk::docgen::generate_main(vesk::cli::build_root_command(),
                                     {.description = kDescription,
                                      .sections = page_sections,
                                      .see_also = vesk::docgen::shell_pages()},
                                     argc, argv);
}
