// The built `vesk` program, run as a person runs it: its standard output,
// standard error and exit status for accepted command lines, help, the
// version and refusals; on a terminal and off it; with a closed or failing
// standard output; and over a sample of the conformance vectors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "argparse/declaring/listing.h"
#include "argparse/writing/text_width.h"
#include "conformance_vectors.h"
#include "frontend/completion_protocol.h"
#include "run_program.h"
#include "vesk/argparse/output.h"
#include "vesk/cli/parse.h"
#include "vesk/cli/root.h"
#include "vesk/frontend/report.h"

namespace {

using vesk::testing::RunOptions;
using vesk::testing::RunResult;
using vesk::testing::Sink;

// What `--version` prints.
const std::string kVersionLine =
    std::string(vesk::cli::kProgramName) + " " + std::string(vesk::cli::kVersion) + "\n";

// Runs the built vesk. Unless a test sets them, the variables that force
// styling or ask for completions are unset and TERM names an ordinary
// terminal, so the outcome does not depend on the environment the tests run
// in.
RunResult vesk_run(const std::vector<std::string>& args, RunOptions options = {}) {
  const auto mentioned = [&](std::string_view name) {
    for (const std::string& s : options.set_env) {
      if (s.starts_with(std::string(name) + "=")) return true;
    }
    for (const std::string& s : options.unset_env) {
      if (s == name) return true;
    }
    return false;
  };
  for (const char* name : {"CLICOLOR_FORCE", "FORCE_COLOR", "CLICOLOR", "VESK_COMPLETE"}) {
    if (!mentioned(name)) options.unset_env.emplace_back(name);
  }
  if (!mentioned("TERM")) options.set_env.emplace_back("TERM=xterm");
  return vesk::testing::run_program(VESK_BINARY, args, options);
}

std::string joined(const std::vector<std::string>& args) {
  std::string out = "vesk";
  for (const std::string& a : args) out += " " + a;
  return out;
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// `text` without its ANSI escape sequences.
std::string unstyled(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
      i += 2;
      while (i < text.size() && !(text[i] >= '@' && text[i] <= '~')) ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

// `text` with the line breaks that wrapping put into an error's message or
// tip taken out again.
std::string unwrapped(std::string_view text) {
  const std::string_view continuation = "\n       ";
  std::string out;
  std::size_t done = 0;
  for (std::size_t at = text.find(continuation); at != std::string::npos;
       at = text.find(continuation, done)) {
    out += text.substr(done, at - done);
    out += ' ';
    done = at + continuation.size();
  }
  out += text.substr(done);
  return out;
}

// Display columns of a line, as the engine measures them.
std::size_t columns(std::string_view line) { return vesk::argparse::display_width(line); }

// Every listed command, as the words that name it after `vesk`.
void collect_paths(const vesk::argparse::Command& cmd, std::vector<std::string>& path,
                   std::vector<std::vector<std::string>>& out) {
  out.push_back(path);
  for (const vesk::argparse::Command* sub : vesk::argparse::listed_subcommands(cmd)) {
    if (vesk::argparse::is_help_subcommand(*sub)) continue;
    path.emplace_back(sub->name());
    collect_paths(*sub, path, out);
    path.pop_back();
  }
}

std::vector<std::vector<std::string>> listed_command_paths() {
  std::vector<std::vector<std::string>> out;
  std::vector<std::string> path;
  collect_paths(vesk::cli::build_root_command(), path, out);
  return out;
}

struct Outcome {
  std::vector<std::string> args;
  int status;
  std::string out;
  std::string err;
};

TEST(Frontend, OutcomesOnStandardOutputAndError) {
  const Outcome cases[] = {
      {{"poll", "myid", "--timeout", "600"},
       0,
       "Poll { id: \"myid\", mode: \"listen\", setup: false, live: false, psyche: false, "
       "timeout: 600, session_id: None, pulse_interval: None, once: false }\n",
       ""},
      {{"deliver", "t"},
       0,
       "Send { target: \"t\", from: None, reply_to: None, deferred: false }\n",
       ""},
      {{"live", "amend-signoff", "pelmin", "extra", "--all"},
       0,
       "Live { command: AmendSignoff { self_id: \"pelmin\", message: [\"extra\", \"--all\"] } }\n",
       ""},
      {{"--version"}, 0, kVersionLine, ""},
      {{"-V"}, 0, kVersionLine, ""},
      {{"sned"},
       2,
       "",
       "error: unrecognized subcommand 'sned'\n\n"
       "  tip: a similar subcommand exists: 'send'\n\n"
       "Usage: vesk <COMMAND>\n\n"
       "For more information, try 'vesk --help'.\n"},
      // A suggestion is only a tip: the prefix is not taken for `send`.
      {{"sen", "x"},
       2,
       "",
       "error: unrecognized subcommand 'sen'\n\n"
       "  tip: a similar subcommand exists: 'send'\n\n"
       "Usage: vesk <COMMAND>\n\n"
       "For more information, try 'vesk --help'.\n"},
      {{"poll", "x", "--sesion-id", "y"},
       2,
       "",
       "error: unexpected argument '--sesion-id' found\n\n"
       "  tip: a similar argument exists: '--session-id'\n\n"
       "Usage: vesk poll [OPTIONS] <ID> [MODE]\n\n"
       "For more information, try 'vesk poll --help'.\n"},
      {{"live", "start", "waffle", "--period", "abc"},
       2,
       "",
       "error: invalid value 'abc' for '--period <PERIOD>': expected an unsigned 64-bit\n"
       "       integer (0 to 18446744073709551615)\n\n"
       "Usage: vesk live start [OPTIONS] <ID>\n\n"
       "For more information, try 'vesk live start --help'.\n"},
      {{"live", "fork", "a"},
       2,
       "",
       "error: the following required argument was not provided: <NEW_ID>\n\n"
       "Usage: vesk live fork [OPTIONS] <SRC> <NEW_ID>\n\n"
       "For more information, try 'vesk live fork --help'.\n"},
      // Several missing arguments, each named, in declaration order.
      {{"live", "fork"},
       2,
       "",
       "error: the following required arguments were not provided: <SRC>, <NEW_ID>\n\n"
       "Usage: vesk live fork [OPTIONS] <SRC> <NEW_ID>\n\n"
       "For more information, try 'vesk live fork --help'.\n"},
      // Invalid UTF-8 is shown replaced, with the argument it was meant for.
      {{"setup", "a\xFF"},
       2,
       "",
       "error: invalid UTF-8 was detected in 'a\xEF\xBF\xBD' for '<ID>'\n\n"
       "Usage: vesk setup <ID> [MODE]\n\n"
       "For more information, try 'vesk setup --help'.\n"},
      {{"poll", "x", "--session-id=\xC0\xAF"},
       2,
       "",
       "error: invalid UTF-8 was detected in '\xEF\xBF\xBD\xEF\xBF\xBD' for '--session-id "
       "<SESSION_ID>'\n\n"
       "Usage: vesk poll [OPTIONS] <ID> [MODE]\n\n"
       "For more information, try 'vesk poll --help'.\n"},
      {{"setup", "x", "--version"},
       2,
       "",
       "error: unexpected argument '--version' found\n\n"
       "  tip: '--version' is an option of 'vesk': give it before 'setup'\n\n"
       "Usage: vesk setup <ID> [MODE]\n\n"
       "For more information, try 'vesk setup --help'.\n"},
      {{"stop", "--all", "--all"},
       2,
       "",
       "error: the argument '--all' cannot be used more than once\n\n"
       "Usage: vesk stop [OPTIONS] [ID]\n\n"
       "For more information, try 'vesk stop --help'.\n"},
  };
  for (const Outcome& c : cases) {
    const RunResult r = vesk_run(c.args);
    EXPECT_EQ(r.exit_status, c.status) << joined(c.args);
    EXPECT_EQ(r.out, c.out) << joined(c.args);
    if (vesk::testing::kUtf16CommandLine && c.err.find("invalid UTF-8") != std::string::npos) {
      // A Windows command line carries a non-UTF-8 byte as an unpaired
      // surrogate, which the message shows as three replacement characters.
      EXPECT_TRUE(r.err.starts_with("error: invalid UTF-8 was detected in '")) << r.err;
      continue;
    }
    EXPECT_EQ(r.err, c.err) << joined(c.args);
  }
}

TEST(Frontend, HelpRequestsGoToStandardOutput) {
  const RunResult help = vesk_run({"--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(help.out.starts_with(
      "Carrier vesk messaging for Claude Code\n\nUsage: vesk <COMMAND>\n\nCommands:\n"))
      << help.out;
  for (const std::vector<std::string>& same : {std::vector<std::string>{"-h"}, {"help"}}) {
    const RunResult r = vesk_run(same);
    EXPECT_EQ(r.exit_status, 0) << joined(same);
    EXPECT_EQ(r.out, help.out) << joined(same);
  }
  const RunResult start = vesk_run({"live", "start", "--help"});
  EXPECT_EQ(start.exit_status, 0);
  EXPECT_TRUE(
      start.out.starts_with("Start a live agent\n\nUsage: vesk live start [OPTIONS] <ID>\n"))
      << start.out;
  EXPECT_EQ(vesk_run({"help", "live", "start"}).out, start.out);
  EXPECT_EQ(vesk_run({"live", "help", "start"}).out, start.out);

  // A help flag after `help` asks for the help of `help` itself.
  const std::string about_help = "Print this message or the help of the given subcommand(s)\n\n";
  for (const auto& [args, usage] : {
           std::pair<std::vector<std::string>, std::string>{{"help", "-h"}, "vesk help"},
           {{"help", "--help"}, "vesk help"},
           {{"live", "help", "-h"}, "vesk live help"},
           {{"live", "help", "--help"}, "vesk live help"},
       }) {
    const RunResult r = vesk_run(args);
    EXPECT_EQ(r.exit_status, 0) << joined(args);
    EXPECT_EQ(r.err, "") << joined(args);
    EXPECT_TRUE(r.out.starts_with(about_help + "Usage: " + usage + " [COMMAND]...\n"))
        << joined(args) << "\n"
        << r.out;
  }

  // `help help` is the help of `help`, as `help --help` is.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"help", "help"}, {"live", "help", "help"}}) {
    std::vector<std::string> flag = args;
    flag.back() = "--help";
    const RunResult r = vesk_run(args);
    EXPECT_EQ(r.exit_status, 0) << joined(args) << "\n" << r.err;
    EXPECT_TRUE(r.out.starts_with("Print this message or the help of the given subcommand(s)\n"))
        << r.out;
    EXPECT_EQ(r.out, vesk_run(flag).out) << joined(args);
  }
}

TEST(Frontend, MissingSubcommandShowsHelpOnStandardErrorAsARefusal) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"live"}}) {
    std::vector<std::string> help_args = args;
    help_args.emplace_back("--help");
    const RunResult r = vesk_run(args);
    EXPECT_EQ(r.exit_status, 2) << joined(args);
    EXPECT_EQ(r.out, "") << joined(args);
    EXPECT_EQ(r.err, vesk_run(help_args).out) << joined(args);
  }
}

TEST(Frontend, HelpListsVisibleCommandsAndOptionsOnly) {
  const std::string root = vesk_run({"--help"}).out;
  const std::string commands = root.substr(root.find("Commands:\n"));
  std::vector<std::string> names;
  for (const std::string& line : lines_of(commands.substr(0, commands.find("\n\n")))) {
    if (line.starts_with("  ") && line[2] != ' ')
      names.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  const std::vector<std::string> expected = {
      "setup",     "poll",      "send",           "ring",
      "list",      "whoami",    "stop",           "cleanup-session",
      "gsd-setup", "reboot",    "session-resume", "plugin-session-start",
      "live",      "new-alarm", "list-working",   "doctor",
      "help"};
  EXPECT_EQ(names, expected);
  EXPECT_NE(root.find("  -h, --help "), std::string::npos);
  EXPECT_NE(root.find("  -V, --version "), std::string::npos);

  const std::string poll = vesk_run({"poll", "--help"}).out;
  EXPECT_NE(poll.find("\nUsage: vesk poll [OPTIONS] <ID> [MODE]\n\nArguments:\n  <ID>\n"),
            std::string::npos)
      << poll;
  EXPECT_NE(poll.find("  [MODE]                      [default: listen]\n"), std::string::npos);
  EXPECT_NE(poll.find("(default: 500)\n                              [default: 500]\n"),
            std::string::npos);
  EXPECT_NE(poll.find("      --session-id <SESSION_ID>\n"), std::string::npos);
  EXPECT_LT(poll.find("Arguments:"), poll.find("Options:"));
  EXPECT_NE(poll.find("  -h, --help "), std::string::npos);
  EXPECT_EQ(poll.find("--version"), std::string::npos);
}

TEST(Frontend, EveryHelpFitsItsWidth) {
  for (std::vector<std::string> path : listed_command_paths()) {
    path.emplace_back("--help");
    const RunResult plain = vesk_run(path);
    ASSERT_EQ(plain.exit_status, 0) << joined(path);
    for (const std::string& line : lines_of(plain.out)) {
      EXPECT_LE(columns(line), 80u) << joined(path) << ": " << line;
    }
    if (!vesk::testing::supports(Sink::kTerminal)) continue;
    const RunResult narrow =
        vesk_run(path, {.out = Sink::kTerminal, .columns = 50, .unset_env = {"NO_COLOR"}});
    ASSERT_EQ(narrow.exit_status, 0) << joined(path);
    for (const std::string& line : lines_of(unstyled(narrow.out))) {
      EXPECT_LE(columns(line), 50u) << joined(path) << ": " << line;
    }
  }
}

// On a terminal, help is styled and wrapped at the terminal's width, at most
// 100 columns, and at 80 when the terminal reports no width; `help --help`
// is help like any other.
TEST(Frontend, HelpOnATerminalTakesItsWidth) {
  if (!vesk::testing::supports(Sink::kTerminal)) GTEST_SKIP() << "no terminal to capture";
  // The help that `names --help` asks for, as the library writes it.
  const auto help_of = [&](const std::vector<std::string>& names, std::size_t width) {
    std::vector<std::string> words = {"vesk"};
    words.insert(words.end(), names.begin(), names.end());
    words.emplace_back("--help");
    const auto parsed = vesk::cli::parse_command_line(std::span<const std::string>(words));
    EXPECT_FALSE(parsed.has_value()) << ::testing::PrintToString(names);
    if (parsed) return std::string();
    EXPECT_EQ(parsed.error().kind(), vesk::argparse::ErrorKind::kDisplayHelp);
    return vesk::argparse::render_error(parsed.error(), {.width = width, .styled = true});
  };
  struct Case {
    std::vector<std::string> command;  // the command whose help is asked for
    unsigned short columns;            // as the terminal reports them
    std::size_t width;                 // the width the help is wrapped at
  };
  const Case cases[] = {
      {{}, 200, 100},    {{"poll"}, 200, 100}, {{}, 101, 100},     {{}, 100, 100},
      {{}, 0, 80},       {{"poll"}, 0, 80},    {{"help"}, 60, 60}, {{"live", "help"}, 60, 60},
      {{"help"}, 0, 80},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.command;
    args.emplace_back("--help");
    const std::string where = joined(args) + " on " + std::to_string(c.columns) + " columns";
    const RunResult r =
        vesk_run(args, {.out = Sink::kTerminal, .columns = c.columns, .unset_env = {"NO_COLOR"}});
    EXPECT_EQ(r.exit_status, 0) << where;
    EXPECT_EQ(r.out, help_of(c.command, c.width)) << where;
    std::size_t widest = 0;
    for (const std::string& line : lines_of(unstyled(r.out))) {
      widest = std::max(widest, columns(line));
    }
    EXPECT_LE(widest, c.width) << where;
  }
  // The root's help has lines that only a width above 80 keeps whole.
  EXPECT_NE(help_of({}, 100), help_of({}, 80));
}

TEST(Frontend, StylesOnlyATerminalWithoutNoColor) {
  if (!vesk::testing::supports(Sink::kTerminal)) GTEST_SKIP() << "no terminal to capture";
  const RunOptions terminal{
      .out = Sink::kTerminal, .err = Sink::kTerminal, .columns = 72, .unset_env = {"NO_COLOR"}};
  const RunResult styled = vesk_run({"poll", "--help"}, terminal);
  EXPECT_NE(styled.out.find("\x1b[1m"), std::string::npos) << styled.out;

  RunOptions no_color = terminal;
  no_color.set_env = {"NO_COLOR=1"};
  const RunResult plain = vesk_run({"poll", "--help"}, no_color);
  EXPECT_EQ(plain.out.find('\x1b'), std::string::npos) << plain.out;
  // Styling changes no letter and no line break.
  EXPECT_EQ(unstyled(styled.out), plain.out);

  RunOptions empty_no_color = terminal;
  empty_no_color.set_env = {"NO_COLOR="};
  EXPECT_EQ(vesk_run({"poll", "--help"}, empty_no_color).out, styled.out);

  const RunResult error = vesk_run({"sned"}, terminal);
  EXPECT_EQ(error.exit_status, 2);
  EXPECT_TRUE(error.err.starts_with(
      "\x1b[1m\x1b[31merror:\x1b[0m unrecognized subcommand \x1b[33m'sned'\x1b[0m"))
      << error.err;
  // A pipe gets plain text even when standard error is a terminal.
  const RunResult piped = vesk_run({"poll", "--help"}, {.err = Sink::kTerminal});
  EXPECT_EQ(piped.out.find('\x1b'), std::string::npos);
}

// Each stream is styled and wrapped by what it is connected to, whatever the
// other one is: help goes to standard output, refusals and the help shown
// for a bare command to standard error.
TEST(Frontend, EachStreamDecidesItsOwnLook) {
  if (!vesk::testing::supports(Sink::kTerminal)) GTEST_SKIP() << "no terminal to capture";
  const RunOptions err_on_terminal{
      .out = Sink::kPipe, .err = Sink::kTerminal, .columns = 50, .unset_env = {"NO_COLOR"}};
  const RunOptions out_on_terminal{
      .out = Sink::kTerminal, .err = Sink::kPipe, .columns = 50, .unset_env = {"NO_COLOR"}};
  const std::string plain_help = vesk_run({"--help"}).out;
  const std::string plain_error = vesk_run({"sned"}).err;
  const auto styled = [](const std::string& text) {
    return text.find("\x1b[") != std::string::npos;
  };

  // Standard error on a terminal, standard output piped.
  const RunResult terminal_error = vesk_run({"sned"}, err_on_terminal);
  EXPECT_TRUE(styled(terminal_error.err)) << terminal_error.err;
  EXPECT_EQ(unstyled(terminal_error.err), plain_error);
  EXPECT_EQ(vesk_run({"--help"}, err_on_terminal).out, plain_help);

  // Standard output on a terminal, standard error piped.
  const RunResult terminal_help = vesk_run({"--help"}, out_on_terminal);
  EXPECT_TRUE(styled(terminal_help.out));
  EXPECT_NE(unstyled(terminal_help.out), plain_help);  // wrapped at 50 columns, not 80
  EXPECT_EQ(vesk_run({"sned"}, out_on_terminal).err, plain_error);

  // The help shown for a bare command follows standard error, not output.
  EXPECT_EQ(vesk_run({}, err_on_terminal).err, terminal_help.out);
  EXPECT_EQ(vesk_run({}, out_on_terminal).err, plain_help);
}

TEST(Frontend, AlwaysCallsItselfVesk) {
  const RunResult r = vesk_run({"poll"}, {.argv0 = "/opt/tools/other-name"});
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_EQ(r.err,
            "error: the following required argument was not provided: <ID>\n\n"
            "Usage: vesk poll [OPTIONS] <ID> [MODE]\n\n"
            "For more information, try 'vesk poll --help'.\n");
}

// Started by a completion shim, vesk answers what may follow at the cursor
// instead of parsing; with the variable empty it parses as ever.
TEST(Frontend, AnswersCompletionShims) {
  struct Case {
    std::string variable;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  };
  const Case cases[] = {
      {"VESK_COMPLETE=bash",
       {"--", "send", "bob", "--def"},
       0,
       ":none\n--deferred\tDeferred delivery: spool only, no TCP wake.\n",
       ""},
      {"VESK_COMPLETE=zsh",
       {"--", "poll", "x", "--p"},
       0,
       ":none\n--psyche\n--pulse-interval\tPulse interval in seconds.\n",
       ""},
      {"VESK_COMPLETE=fish",
       {"--", "new-alarm", "me", "10m", "--message-file=no"},
       0,
       ":files\t--message-file=\n",
       ""},
      {"VESK_COMPLETE=bash",
       {"send", "bob"},
       2,
       "",
       "vesk: VESK_COMPLETE is set: expected `vesk -- WORDS... CURSOR`\n"},
      {"VESK_COMPLETE=tcsh",
       {"--", "send"},
       2,
       "",
       "vesk: VESK_COMPLETE=tcsh names no shell: bash, zsh or fish\n"},
      {"VESK_COMPLETE=", {"list"}, 0, "List { online: false }\n", ""},
  };
  for (const Case& c : cases) {
    const RunResult r = vesk_run(c.args, {.set_env = {c.variable}});
    SCOPED_TRACE(c.variable + " " + joined(c.args));
    EXPECT_EQ(r.exit_status, c.status);
    EXPECT_EQ(r.err, c.err);
    if (!c.out.empty() || c.status != 0) {
      EXPECT_EQ(r.out, c.out);
    }
  }
  // The cursor word last, empty after a space; no words but `--` is the
  // word at the start of the line.
  const auto live = lines_of(vesk_run({"--", "live", ""}, {.set_env = {"VESK_COMPLETE=bash"}}).out);
  EXPECT_EQ(live.front(), ":none");
  EXPECT_NE(std::find(live.begin(), live.end(), "start\tStart a live agent"), live.end());
  const auto top = lines_of(vesk_run({"--"}, {.set_env = {"VESK_COMPLETE=bash"}}).out);
  EXPECT_NE(std::find(top.begin(), top.end(), "live\tLive agent subcommands"), top.end());
}

// One candidate a line, whatever its description holds.
TEST(Frontend, CompletionAnswerKeepsOneCandidateALine) {
  using vesk::argparse::CompletionDirective;
  const vesk::argparse::Completion completion{
      .candidates = {{"--a", "one\ttwo\nthree\rfour"}, {"b", ""}},
      .directive = CompletionDirective::kFiles,
      .value_prefix = "--x=",
  };
  EXPECT_EQ(vesk::frontend::completion_answer(completion),
            ":files\t--x=\n--a\tone two three four\nb\n");
}

TEST(Frontend, ClosedOrFailingStandardOutput) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"poll", "x"},
        std::vector<std::string>{"--version"}}) {
    const RunResult closed = vesk_run(args, {.out = Sink::kClosedPipe});
    EXPECT_EQ(closed.signal, 0) << joined(args);
    EXPECT_EQ(closed.exit_status, 141) << joined(args);
    EXPECT_EQ(closed.err, "") << joined(args);

    if (!vesk::testing::supports(Sink::kFull)) continue;
    const RunResult full = vesk_run(args, {.out = Sink::kFull});
    EXPECT_EQ(full.exit_status, 1) << joined(args);
    EXPECT_EQ(full.err, "vesk: cannot write to standard output: No space left on device\n")
        << joined(args);
  }
  // Refusals do not use standard output, so a closed one changes nothing.
  const RunResult refused = vesk_run({"sned"}, {.out = Sink::kClosedPipe});
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_NE(refused.err.find("'sned'"), std::string::npos);
}

// Non-ASCII words reach the grammar as UTF-8 and come back unchanged, as
// texts and as a path; on Windows through the UTF-16 command line.
TEST(Frontend, NonAsciiRoundTrips) {
  const std::string e_acute = "h\xc3\xa9llo";
  const std::string cyrillic = "\xd0\x96\xd1\x83\xd0\xba";
  const std::string cjk = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e";
  const std::string emoji = "\xf0\x9f\x98\x80";
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"send", e_acute, cyrillic},
       "Send { target: \"" + e_acute + "\", from: Some(\"" + cyrillic +
           "\"), reply_to: None, deferred: false }\n"},
      {{"send", cjk, emoji},
       "Send { target: \"" + cjk + "\", from: Some(\"" + emoji +
           "\"), reply_to: None, deferred: false }\n"},
      {{"send", "e\xcc\x81 x"},
       "Send { target: \"e\\u{301} x\", from: None, reply_to: None, deferred: false }\n"},
      {{"new-alarm", "me", "soon", "--message-file", cjk + "/" + e_acute + " " + emoji + ".txt"},
       "NewAlarm { self_id: \"me\", time_spec: \"soon\", message_file: Some(\"" + cjk + "/" +
           e_acute + " " + emoji + ".txt\"), message: [] }\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = vesk_run(c.args);
    EXPECT_EQ(r.exit_status, 0) << joined(c.args) << "\n" << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
  // Refusals quote the word as it was given.
  const RunResult refused = vesk_run({cyrillic});
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_TRUE(refused.err.starts_with("error: unrecognized subcommand '" + cyrillic + "'\n"))
      << refused.err;
}

TEST(Frontend, SuggestsOnlyListedNames) {
  struct Case {
    std::vector<std::string> args;
    std::string tip;  // empty: no tip at all
  };
  const Case cases[] = {
      {{"lsit"}, "a similar subcommand exists: 'list'"},
      {{"live", "strat", "x"}, "a similar subcommand exists: 'start'"},
      // `list` and `live` are equally similar to `li`: the first listed wins.
      {{"li"}, "a similar subcommand exists: 'list'"},
      // Exactly as similar as a tip requires.
      {{"plugt"}, "a similar subcommand exists: 'plugin-session-start'"},
      {{"poll", "x", "--hlp"}, "a similar argument exists: '--help'"},
      // `help` takes command names, not the options of the command named.
      {{"help", "poll", "--hlp"}, ""},
      // A joined value plays no part in the likeness of the name.
      {{"poll", "x", "--imeout=600"}, "a similar argument exists: '--timeout'"},
      {{"live", "signoff", "x", "--mesage", "m"}, "a similar argument exists: '--message'"},
      // Hidden commands and aliases are never offered.
      {{"hook-chek"}, ""},
      {{"delivr", "t"}, ""},
      {{"_psyche-wraper"}, ""},
  };
  for (const Case& c : cases) {
    const RunResult r = vesk_run(c.args);
    EXPECT_EQ(r.exit_status, 2) << joined(c.args);
    if (c.tip.empty()) {
      EXPECT_EQ(r.err.find("tip:"), std::string::npos) << joined(c.args) << "\n" << r.err;
    } else {
      EXPECT_NE(r.err.find("  tip: " + c.tip + "\n"), std::string::npos) << joined(c.args) << "\n"
                                                                         << r.err;
    }
  }
}

// Tips name what would work: never a `--` that leads to another refusal, and
// the option, the command or the change that was likely meant.
TEST(Frontend, TipsNameWhatWouldWork) {
  struct Case {
    std::vector<std::string> args;
    std::string tip;  // empty: no tip at all
  };
  const Case cases[] = {
      // `-- -1` would be refused as an invalid value in turn.
      {{"live", "pulse-wait", "-1"},
       "a value for '<SECONDS>' must be an unsigned number (0 to 18446744073709551615)"},
      {{"live", "start", "-5"}, "to pass '-5' as a value, use '-- -5'"},
      // Both positionals are taken: nothing is left for a value after `--`.
      {{"setup", "x", "y", "-z"}, ""},
      {{"poll", "x", "-timeout", "5"}, "a similar argument exists: '--timeout'"},
      {{"poll", "x", "--TIMEOUT", "5"}, "a similar argument exists: '--timeout'"},
      {{"poll", "x", "--Session-Id=y"}, "a similar argument exists: '--session-id'"},
      // A letter in the other case, a name in another case.
      {{"-v"}, "a similar argument exists: '-V'"},
      {{"SETUP", "x"}, "a similar subcommand exists: 'setup'"},
      {{"live", "STOP"}, "a similar subcommand exists: 'stop'"},
      // No name before `=`: no option is like it.
      {{"send", "bob", "x", "--=x"}, ""},
      // An option of a command above: it goes before the subcommand.
      {{"setup", "--version"}, "'--version' is an option of 'vesk': give it before 'setup'"},
      {{"live", "start", "x", "-V"}, "'-V' is an option of 'vesk': give it before 'live'"},
      {{"live", "stop", "-all"}, "a similar argument exists: '--all'"},
      // The one-dash form is read as the long name it slips from, in any case.
      {{"poll", "x", "-pul", "5"}, "a similar argument exists: '--pulse-interval'"},
      {{"poll", "x", "--pulse", "5"}, "a similar argument exists: '--pulse-interval'"},
      {{"stop", "--A"}, "a similar argument exists: '--all'"},
      // Two characters are a short option, never compared with long names.
      {{"stop", "-a"}, "to pass '-a' as a value, use '-- -a'"},
      {{"start", "x"}, "'start' is a subcommand of 'live': try 'vesk live start'"},
      {{"pulse-wait", "5"}, "'pulse-wait' is a subcommand of 'live': try 'vesk live pulse-wait'"},
      {{"help", "start"}, "'start' is a subcommand of 'live': try 'vesk help live start'"},
      {{"--", "send", "x"}, "a subcommand cannot follow '--': remove the '--' before 'send'"},
      {{"live", "--", "start", "x"},
       "a subcommand cannot follow '--': remove the '--' before 'start'"},
  };
  for (const Case& c : cases) {
    const RunResult r = vesk_run(c.args);
    EXPECT_EQ(r.exit_status, 2) << joined(c.args);
    const std::string err = unwrapped(r.err);
    if (c.tip.empty()) {
      EXPECT_EQ(err.find("tip:"), std::string::npos) << joined(c.args) << "\n" << r.err;
    } else {
      EXPECT_NE(err.find("  tip: " + c.tip + "\n"), std::string::npos) << joined(c.args) << "\n"
                                                                       << r.err;
    }
  }
}

// Errors wrap at the terminal's width as help does, message and tip lined up
// after their labels, and never split a number or a quoted word.
TEST(Frontend, ErrorsWrapAtTheTerminalWidth) {
  if (!vesk::testing::supports(Sink::kTerminal)) GTEST_SKIP() << "no terminal to capture";
  const std::vector<std::string> refusals[] = {
      {"poll", "x", "--timeout", "99999999999999999999"},
      {"live", "pulse-wait", "-1"},
      {"live", "start", "x", "--period", "a b c d e f g h i j k l m n o p"},
  };
  for (const unsigned short width : {100, 60, 40}) {
    for (const std::vector<std::string>& args : refusals) {
      const RunResult r = vesk_run(args, {.err = Sink::kTerminal, .columns = width});
      ASSERT_EQ(r.exit_status, 2) << joined(args);
      const std::string err = unstyled(r.err);
      for (const std::string& line : lines_of(err)) {
        EXPECT_LE(columns(line), width) << joined(args) << " at " << width << ": " << line;
      }
      EXPECT_NE(unwrapped(err).find("(0 to 18446744073709551615)"), std::string::npos)
          << joined(args) << " at " << width << ":\n"
          << r.err;
    }
  }
  // A value with spaces stays whole on its line.
  const RunResult spaced = vesk_run(refusals[2], {.err = Sink::kTerminal, .columns = 40});
  EXPECT_NE(spaced.err.find("'a b c d e f g h i j k l m n o p'"), std::string::npos) << spaced.err;
  // Wide characters take two columns: the word goes to the next line whole,
  // where counted one a character it would have run past the edge.
  const std::string nihongo = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";  // 日本語
  const std::vector<std::string> wide_word = {"poll", "--" + nihongo + nihongo};
  const RunResult wide = vesk_run(wide_word, {.err = Sink::kTerminal, .columns = 40});
  const std::string err = unstyled(wide.err);
  EXPECT_NE(err.find("error: unexpected argument\n       '--" + nihongo + nihongo + "' found\n"),
            std::string::npos)
      << wide.err;
  for (const std::string& line : lines_of(err)) EXPECT_LE(columns(line), 40u) << line;
}

// A `[default: ...]` never breaks across lines, whatever the width.
TEST(Frontend, DefaultsStayOnOneLine) {
  if (!vesk::testing::supports(Sink::kTerminal)) GTEST_SKIP() << "no terminal to capture";
  for (const unsigned short width : {100, 72, 50}) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"poll", "--help"}, {"setup", "--help"}}) {
      const RunResult r = vesk_run(args, {.out = Sink::kTerminal, .columns = width});
      ASSERT_EQ(r.exit_status, 0);
      std::size_t notes = 0;
      for (const std::string& line : lines_of(unstyled(r.out))) {
        const std::size_t at = line.find("[default:");
        if (at == std::string::npos) continue;
        ++notes;
        EXPECT_NE(line.find(']', at), std::string::npos) << joined(args) << " at " << width;
      }
      EXPECT_GT(notes, 0u) << joined(args) << " at " << width;
    }
  }
}

// The variables that style output: TERM=dumb and CLICOLOR=0 turn it off on
// a terminal, CLICOLOR_FORCE and FORCE_COLOR turn it on anywhere, or off
// even on a terminal when they say 0 or false, and NO_COLOR wins.
TEST(Frontend, StylingFollowsTheEnvironment) {
  struct Case {
    std::string what;
    Sink sink;
    std::vector<std::string> set_env;
    bool styled;
  };
  const Case cases[] = {
      {"a terminal", Sink::kTerminal, {}, true},
      {"a dumb terminal", Sink::kTerminal, {"TERM=dumb"}, false},
      {"a terminal, CLICOLOR=0", Sink::kTerminal, {"CLICOLOR=0"}, false},
      {"a terminal, CLICOLOR=0 and forced",
       Sink::kTerminal,
       {"CLICOLOR=0", "CLICOLOR_FORCE=1"},
       true},
      {"a pipe", Sink::kPipe, {}, false},
      {"a pipe, CLICOLOR_FORCE", Sink::kPipe, {"CLICOLOR_FORCE=1"}, true},
      {"a pipe, FORCE_COLOR", Sink::kPipe, {"FORCE_COLOR=1"}, true},
      {"a pipe, CLICOLOR_FORCE=0", Sink::kPipe, {"CLICOLOR_FORCE=0"}, false},
      {"a dumb terminal, forced", Sink::kTerminal, {"TERM=dumb", "CLICOLOR_FORCE=1"}, true},
      {"a pipe, forced and NO_COLOR", Sink::kPipe, {"CLICOLOR_FORCE=1", "NO_COLOR=1"}, false},
      {"a terminal, forced and NO_COLOR", Sink::kTerminal, {"FORCE_COLOR=1", "NO_COLOR=1"}, false},
      {"a terminal, FORCE_COLOR=0", Sink::kTerminal, {"FORCE_COLOR=0"}, false},
      {"a terminal, FORCE_COLOR=false", Sink::kTerminal, {"FORCE_COLOR=false"}, false},
      {"a pipe, FORCE_COLOR=false", Sink::kPipe, {"FORCE_COLOR=false"}, false},
      {"a terminal, CLICOLOR_FORCE=false", Sink::kTerminal, {"CLICOLOR_FORCE=false"}, false},
      {"a terminal, CLICOLOR_FORCE=0", Sink::kTerminal, {"CLICOLOR_FORCE=0"}, false},
      {"a pipe, CLICOLOR_FORCE=false", Sink::kPipe, {"CLICOLOR_FORCE=false"}, false},
  };
  const std::string plain_error = vesk_run({"sned"}).err;
  for (const Case& c : cases) {
    if (c.sink == Sink::kTerminal && !vesk::testing::supports(Sink::kTerminal)) continue;
    RunOptions options{.out = c.sink, .err = c.sink, .set_env = c.set_env};
    if (std::none_of(c.set_env.begin(), c.set_env.end(),
                     [](const std::string& s) { return s.starts_with("NO_COLOR="); })) {
      options.unset_env.emplace_back("NO_COLOR");
    }
    const RunResult help = vesk_run({"poll", "--help"}, options);
    const RunResult error = vesk_run({"sned"}, options);
    EXPECT_EQ(help.out.find('\x1b') != std::string::npos, c.styled) << c.what;
    EXPECT_EQ(error.err.find('\x1b') != std::string::npos, c.styled) << c.what;
    // Styling changes no letter and no line break.
    EXPECT_EQ(unstyled(error.err), plain_error) << c.what;
  }
}

// The rules alone, with an environment of the test's own.
TEST(Frontend, StyleRulesReadTheEnvironmentGiven) {
  using Env = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    bool terminal;
    Env env;
    bool styled;
  };
  const Case cases[] = {
      {true, {}, true},
      {false, {}, false},
      {true, {{"TERM", "dumb"}}, false},
      {true, {{"TERM", "xterm"}}, true},
      {true, {{"NO_COLOR", ""}}, true},
      {true, {{"NO_COLOR", "1"}}, false},
      {true, {{"CLICOLOR", "0"}}, false},
      {true, {{"CLICOLOR", "1"}}, true},
      {false, {{"CLICOLOR_FORCE", "1"}}, true},
      {false, {{"CLICOLOR_FORCE", "0"}}, false},
      {false, {{"FORCE_COLOR", ""}}, false},
      {false, {{"FORCE_COLOR", "yes"}}, true},
      {false, {{"FORCE_COLOR", "1"}, {"NO_COLOR", "x"}}, false},
      {true, {{"TERM", "dumb"}, {"FORCE_COLOR", "3"}}, true},
      {true, {{"CLICOLOR", ""}}, true},
      {false, {{"CLICOLOR", "1"}}, false},
      {false, {{"CLICOLOR", "0"}, {"CLICOLOR_FORCE", "1"}}, true},
      // 0 and false turn styling off, even on a terminal; CLICOLOR_FORCE has
      // its say first.
      {true, {{"FORCE_COLOR", "0"}}, false},
      {true, {{"FORCE_COLOR", "false"}}, false},
      {false, {{"FORCE_COLOR", "false"}}, false},
      {true, {{"FORCE_COLOR", "False"}}, true},
      {true, {{"FORCE_COLOR", "00"}}, true},
      {true, {{"CLICOLOR_FORCE", "0"}}, false},
      {true, {{"CLICOLOR_FORCE", "false"}}, false},
      {true, {{"CLICOLOR_FORCE", "False"}}, true},
      {false, {{"CLICOLOR_FORCE", "false"}}, false},
      {false, {{"CLICOLOR_FORCE", "false"}, {"FORCE_COLOR", "1"}}, false},
      {true, {{"CLICOLOR_FORCE", ""}, {"FORCE_COLOR", "0"}}, false},
      {true, {{"CLICOLOR_FORCE", "1"}, {"FORCE_COLOR", "0"}}, true},
      {false, {{"CLICOLOR_FORCE", "1"}, {"FORCE_COLOR", "false"}}, true},
      {true, {{"CLICOLOR_FORCE", "0"}, {"FORCE_COLOR", "false"}}, false},
  };
  for (const Case& c : cases) {
    const vesk::frontend::EnvLookup lookup =
        [&](std::string_view name) -> std::optional<std::string> {
      for (const auto& [key, value] : c.env) {
        if (key == name) return value;
      }
      return std::nullopt;
    };
    EXPECT_EQ(vesk::frontend::wants_style(c.terminal, lookup), c.styled)
        << c.terminal << " " << ::testing::PrintToString(c.env);
  }
}

// The README's table of styling rules says what the code declares, word for
// word.
TEST(Frontend, ReadmeStatesTheStyleRules) {
  std::ifstream file(VESK_README, std::ios::binary);
  ASSERT_TRUE(file) << VESK_README;
  const std::string readme{std::istreambuf_iterator<char>(file), {}};
  for (const auto& [name, rule] : vesk::frontend::kStyleEnvironment) {
    const std::string row = "| `" + std::string(name) + "` | " + std::string(rule) + " |";
    EXPECT_NE(readme.find(row), std::string::npos) << row;
  }
}

// What the README and the guides say of the version, the widths and the exit
// statuses is what the code declares.
TEST(Frontend, DocsStateTheDeclaredFacts) {
  const auto read = [](const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    return std::string{std::istreambuf_iterator<char>(file), {}};
  };
  const std::string readme = read(VESK_README);
  const std::string library = read(VESK_DOCS_DIR "/library.md");
  const std::string unicode = read(VESK_DOCS_DIR "/unicode.md");
  using vesk::argparse::kDefaultWidth;
  using vesk::frontend::kMaxWidth;
  const std::string version =
      std::string(vesk::cli::kProgramName) + " " + std::string(vesk::cli::kVersion);
  const std::vector<std::pair<const std::string*, std::string>> phrases = {
      {&readme, "`" + version + "`"},
      {&readme, "(at most " + std::to_string(kMaxWidth) + " columns)"},
      {&readme, "wrapped at " + std::to_string(kDefaultWidth) + " columns"},
      {&library, "width up to " + std::to_string(kMaxWidth) + " columns, else " +
                     std::to_string(kDefaultWidth)},
      {&unicode, "`kMinWidth`, " + std::to_string(vesk::argparse::kMinWidth) + " columns"},
      {&library, "statuses: " + std::to_string(vesk::frontend::kExitOk) + ", " +
                     std::to_string(vesk::frontend::kExitOutputFailed) +
                     " with a message when standard output fails, " +
                     std::to_string(vesk::frontend::kExitClosedOutput) + " when its"},
  };
  for (const auto& [text, phrase] : phrases) {
    EXPECT_NE(text->find(phrase), std::string::npos) << phrase;
  }
  // Every row of the README's table of outcomes ends with a declared status,
  // and every declared status has a row.
  std::set<int> rows;
  std::istringstream lines(readme);
  bool in_table = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("| outcome |")) in_table = true;
    if (!in_table) continue;
    if (!line.starts_with("|")) break;
    const std::size_t last = line.rfind(" |");
    const std::size_t cell = line.rfind("| ", last - 1);
    const std::string status = line.substr(cell + 2, last - cell - 2);
    if (!status.empty() && std::isdigit(static_cast<unsigned char>(status[0])) != 0) {
      rows.insert(std::stoi(status));
    }
  }
  std::set<int> declared;
  for (const auto& [status, meaning] : vesk::frontend::kExitStatuses) declared.insert(status);
  EXPECT_EQ(rows, declared);
}

// On a styled stream the labels are bold, red for the error and green for the
// tip; the offending word is yellow and the suggestion green.
TEST(Frontend, StylesTheWordAndTheSuggestion) {
  if (!vesk::testing::supports(Sink::kTerminal)) GTEST_SKIP() << "no terminal to capture";
  const RunOptions terminal{.err = Sink::kTerminal, .unset_env = {"NO_COLOR"}};
  const RunResult command = vesk_run({"sned"}, terminal);
  EXPECT_NE(command.err.find("unrecognized subcommand \x1b[33m'sned'\x1b[0m\n"), std::string::npos)
      << command.err;
  EXPECT_NE(command.err.find("a similar subcommand exists: \x1b[32m'send'\x1b[0m\n"),
            std::string::npos)
      << command.err;
  EXPECT_NE(command.err.find("\x1b[1m\x1b[31merror:\x1b[0m unrecognized"), std::string::npos)
      << command.err;
  EXPECT_NE(command.err.find("  \x1b[1m\x1b[32mtip:\x1b[0m a similar"), std::string::npos)
      << command.err;
  const RunResult twice = vesk_run({"stop", "--all", "--all"}, terminal);
  EXPECT_NE(twice.err.find("the argument \x1b[33m'--all'\x1b[0m cannot"), std::string::npos)
      << twice.err;
  const RunResult missing = vesk_run({"live", "fork", "a"}, terminal);
  EXPECT_NE(missing.err.find("not provided: \x1b[33m<NEW_ID>\x1b[0m"), std::string::npos)
      << missing.err;
}

// Control characters and escape sequences in a person's words reach the
// terminal escaped, never raw; a huge word is shown shortened.
TEST(Frontend, UserWordsAreShownEscapedAndBounded) {
  if (!vesk::testing::supports(Sink::kTerminal)) GTEST_SKIP() << "no terminal to capture";
  struct Case {
    std::vector<std::string> args;
    std::string shown;
  };
  const Case cases[] = {
      {{"\x1b[31mred"}, "'\\u{1b}[31mred'"},
      {{"poll", "x", "--timeout", "1\n2"}, "'1\\n2'"},
      {{"live", "start", "x", "--period", "\t\r\x7f"}, "'\\t\\r\\u{7f}'"},
      {{"send", "t",
        "--\xc2\x9b"
        "31m"},
       "'--\\u{9b}31m'"},  // a C1 control: CSI
      {{"setup", "x", "y", "\x1b]0;title\x07"}, "'\\u{1b}]0;title\\u{7}'"},
  };
  for (const Case& c : cases) {
    const RunResult r = vesk_run(c.args, {.err = Sink::kTerminal, .unset_env = {"NO_COLOR"}});
    EXPECT_EQ(r.exit_status, 2) << c.shown;
    const std::string err = unstyled(r.err);
    EXPECT_NE(err.find(c.shown), std::string::npos) << err;
    EXPECT_TRUE(std::all_of(err.begin(), err.end(), [](char ch) {
      return static_cast<unsigned char>(ch) >= 0x20 || ch == '\n';
    })) << err;
    EXPECT_EQ(err.find("\xc2\x9b"), std::string::npos) << err;
  }

  // 131,000 characters are shown as their start and end around an ellipsis.
  const std::string huge = "--" + std::string(131'000, 'x');
  const RunResult r = vesk_run({"live", "start", "id", huge});
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_LT(r.err.size(), 1000u) << r.err.substr(0, 1000);
  EXPECT_NE(r.err.find("'--xxxxxxxxxx"), std::string::npos) << r.err.substr(0, 1000);
  EXPECT_NE(r.err.find("x\u2026x"), std::string::npos) << r.err.substr(0, 1000);
}

// A sample of the conformance vectors through the binary: the outcome that
// expected.txt gives shows as the exit status and the streams.
TEST(Frontend, ConformanceSample) {
  const auto cases = vesk::testing::load_conformance(VESK_CONFORMANCE_DIR);
  const std::string help_start = "Carrier vesk messaging";
  std::size_t run = 0;
  for (std::size_t i = 0; i < cases.size(); i += 7) {
    const auto& c = cases[i];
    if (c.outcome == "open") continue;
    bool has_nul = false;
    for (const std::string& a : c.args) has_nul = has_nul || a.find('\0') != std::string::npos;
    if (has_nul) continue;
    ++run;
    const std::vector<std::string> args(c.args.begin() + 1, c.args.end());
    const RunResult r = vesk_run(args);
    const std::string where = "line " + std::to_string(c.line) + ": " + c.vector_text;
    if (c.outcome == "accepted") {
      EXPECT_EQ(r.exit_status, 0) << where << "\n" << r.err;
      if (c.has_rendering) {
        EXPECT_EQ(r.out, c.rendering + "\n") << where;
      }
      EXPECT_EQ(r.err, "") << where;
    } else if (c.outcome == "help" || c.outcome == "version") {
      EXPECT_EQ(r.exit_status, 0) << where << "\n" << r.err;
      if (c.outcome == "version") {
        EXPECT_EQ(r.out, kVersionLine) << where;
      }
      if (c.outcome == "help") {
        EXPECT_NE(r.out.find("Usage: vesk"), std::string::npos) << where;
      }
      EXPECT_EQ(r.err, "") << where;
    } else {
      EXPECT_EQ(r.exit_status, 2) << where << "\n" << r.out;
      EXPECT_EQ(r.out, "") << where;
      EXPECT_NE(r.err.find("Usage: vesk"), std::string::npos) << where << "\n" << r.err;
    }
  }
  EXPECT_GT(run, 400u);
}

}  // namespace
