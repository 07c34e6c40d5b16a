// Showing a parse outcome as `vesk` does, for any program. Stable.
//
// `report` takes a parse error (a refusal, or a request for help or the
// version) and does what `vesk` does with it: picks the stream, lays the text
// out for that stream's width, styles it or not from that stream and the
// environment, writes it, and returns the exit status. `write_output` writes
// a program's own output with the same statuses. The same on POSIX and on
// Windows, where `CommandLine` also reads the arguments as UTF-8.
//
//   int main(int argc, char** argv) {
//     vesk::frontend::prepare_process();
//     const vesk::frontend::CommandLine args(argc, argv);
//     auto parsed = vesk::cli::parse_command_line(args.view());
//     if (!parsed) return vesk::frontend::report(parsed.error());
//     ...
//   }
//
// The facts below (exit statuses, widths, the environment read) are declared
// here once; `vesk`, its manual page and the example follow from them.

#ifndef VESK_FRONTEND_REPORT_H_
#define VESK_FRONTEND_REPORT_H_

#include "vesk/argparse/detail/cxx20.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/argparse/argv.h"
#include "vesk/argparse/error.h"
#include "vesk/argparse/output.h"

namespace vesk::frontend {

// --- Exit statuses.

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;
// Standard output's reader had gone: what a POSIX shell reports for a
// program ended by SIGPIPE, on every platform.
inline constexpr int kExitClosedOutput = 141;

struct ExitStatus {
  int status;
  std::string_view meaning;
};
inline constexpr ExitStatus kExitStatuses[] = {
    {kExitOk, "The command line parsed, or help or the version was asked for."},
    {kExitOutputFailed, "Standard output could not be written."},
    {kExitUsage,
     "The command line was refused, or named no command (help is then shown on standard "
     "error)."},
    {kExitClosedOutput,
     "The reader of standard output had already gone when the program wrote to it; nothing "
     "more is printed. Output that fits in the pipe's buffer is all written before the "
     "reader goes, and the status is then 0."},
};

// --- Widths.

// A stream that is no terminal, or a terminal of unknown width, takes
// argparse::kDefaultWidth (output.h).
// The widest a terminal's text is laid out, so that lines stay readable.
inline constexpr std::size_t kMaxWidth = 100;

// --- Styling.

// The environment variables that decide styling, each with its rule, in the
// order in which the rules apply: the first that decides wins. Without any,
// text is styled on a terminal and plain elsewhere.
struct EnvironmentRule {
  std::string_view name;
  std::string_view rule;
};
inline constexpr EnvironmentRule kStyleEnvironment[] = {
    {"NO_COLOR", "When set and not empty, output is never styled."},
    {"CLICOLOR_FORCE",
     "When 0 or false, output is never styled, not even on a terminal; when set to anything "
     "else but the empty text, output is styled even where it is no terminal (a pipe, a "
     "file, a pager)."},
    {"FORCE_COLOR", "As CLICOLOR_FORCE."},
    {"CLICOLOR", "When 0, output on a terminal is not styled."},
    {"TERM", "When dumb, output on a terminal is not styled."},
};

// The value of an environment variable, or nothing when it is not set.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

// Whether text for a stream is styled, by the rules of kStyleEnvironment.
bool wants_style(bool is_terminal, const EnvLookup& env);

// --- Streams.

enum class Stream : unsigned char { kOutput, kError };

// How text for `stream` is laid out: a terminal's own width (at most
// kMaxWidth; argparse::kDefaultWidth when it reports none), and
// argparse::kDefaultWidth elsewhere; styled as wants_style decides from this
// process's environment, and never on a terminal that cannot show styling (a
// console without virtual-terminal processing).
argparse::TextOptions text_options_for(Stream stream);

// Writes `text` to standard output, unbuffered and unchanged. Returns
// kExitOk; kExitClosedOutput, writing nothing more, when its reader has gone;
// kExitOutputFailed, with `PROGRAM: cannot write to standard output: REASON`
// on standard error, when it fails otherwise.
int write_output(std::string_view program, std::string_view text);

// Shows `error` as `vesk` shows it and returns the exit status: help and the
// version on standard output (kExitOk, or what write_output returns);
// refusals, and the help shown when nothing was given, on standard error
// (kExitUsage, whether or not standard error could be written). The program
// is named by the root of the error's commands.
int report(const argparse::ParseError& error);

// --- The process.

// Call first in main: a closed standard output must show as a failed write
// (POSIX: SIGPIPE is ignored; without this, the signal ends the process,
// which a shell reports as the same 141), and a console must take UTF-8.
void prepare_process();

// The program's arguments as UTF-8, element 0 first. POSIX hands them over
// as they are; on Windows they are read from the UTF-16 command line, an
// unpaired surrogate kept in its WTF-8 form.
class CommandLine {
 public:
  CommandLine(int argc, char** argv);
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  [[nodiscard]] argparse::ArgvView view() const { return view_; }

 private:
  std::vector<std::string> storage_;  // the converted words, where the platform converts
  argparse::ArgvView view_;
};

}  // namespace vesk::frontend

#endif  // VESK_FRONTEND_REPORT_H_
