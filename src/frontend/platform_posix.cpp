/*
 * Implements the platform calls with signals, isatty, ioctl and write(2). write_all leaves its
 * failure in errno, which last_error_text reads, so no other call may come between them.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "frontend/platform.h"

namespace vesk::frontend {

void prepare_process() {
  // A closed standard output shows as EPIPE from write(2), handled by the caller.
  std::signal(SIGPIPE, SIG_IGN);
}

argparse::ArgvView command_line(int argc, char** argv, std::vector<std::string>& /*storage*/) {
  return argparse::ArgvView(argc, argv);
}

std::optional<std::size_t> terminal_width(int stream) {
  if (isatty(stream) == 0) return std::nullopt;
  winsize size{};
  // A terminal that does not tell its size gives 0 rather than nullopt, so it still counts as a
  // terminal for styling.
  if (ioctl(stream, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

bool terminal_accepts_styling(int /*stream*/) { return true; }

WriteStatus write_all(int stream, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(stream, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno == EPIPE ? WriteStatus::kClosed : WriteStatus::kFailed;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return WriteStatus::kOk;
}

std::string last_error_text() { return std::strerror(errno); }

}  // namespace vesk::frontend
