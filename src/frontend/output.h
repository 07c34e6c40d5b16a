// Writing a whole text to a file descriptor.
//
// Writes go straight to write(2), with no buffering, so the outcome of each
// is known when it returns. A reader that has gone away (EPIPE) is told apart
// from other failures, since a program usually ends quietly on it. SIGPIPE
// must be ignored for EPIPE to be seen rather than the process being killed.

#ifndef VESK_FRONTEND_OUTPUT_H_
#define VESK_FRONTEND_OUTPUT_H_

#include <string_view>

namespace vesk::frontend {

enum class WriteStatus : unsigned char {
  kOk,
  kClosed,  // the reading end of the pipe or socket is closed
  kFailed,  // any other error; errno tells which
};

// Writes all of `text` to `fd`, resuming after short writes and EINTR.
WriteStatus write_all(int fd, std::string_view text);

}  // namespace vesk::frontend

#endif  // VESK_FRONTEND_OUTPUT_H_
