// Running a program as a person's shell would, for tests: with its own
// argument vector, changes to the environment, and standard output and error
// each connected to a pipe, a terminal of a given width, a pipe whose reader
// has gone, or a full device. Both streams are read until the program ends.
// run_program_posix.cpp and run_program_windows.cpp implement it.

#ifndef VESK_TESTS_RUN_PROGRAM_H_
#define VESK_TESTS_RUN_PROGRAM_H_

#include <string>
#include <vector>

namespace vesk::testing {

enum class Sink {
  kPipe,        // captured
  kTerminal,    // a pseudo-terminal, captured (line ends as written, "\r\n" made "\n")
  kClosedPipe,  // a pipe whose reading end is already closed
  kFull,        // /dev/full: every write fails with ENOSPC
};

struct RunOptions {
  Sink out = Sink::kPipe;
  Sink err = Sink::kPipe;
  unsigned short columns = 80;           // the width of a terminal sink
  std::vector<std::string> set_env{};    // "NAME=VALUE"
  std::vector<std::string> unset_env{};  // "NAME"
  std::string argv0{};                   // element 0 of the vector; the program when empty
};

struct RunResult {
  int exit_status = -1;  // when the program exited
  int signal = 0;        // when a signal ended it
  std::string out;
  std::string err;
};

// Whether programs take their command line in UTF-16 (Windows). A word that
// is not UTF-8 then reaches the program with each stray byte as an unpaired
// surrogate (U+DC00 plus the byte), the nearest a command line can come.
#ifdef _WIN32
inline constexpr bool kUtf16CommandLine = true;
#else
inline constexpr bool kUtf16CommandLine = false;
#endif

// Whether this platform offers `sink`: Windows has pipes only (no
// pseudo-terminal that a test could read, no device whose writes all fail).
bool supports(Sink sink);

// Runs `program` with `args` (not including element 0). Throws
// std::runtime_error when it cannot be started.
RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const RunOptions& options = {});

}  // namespace vesk::testing

#endif  // VESK_TESTS_RUN_PROGRAM_H_
