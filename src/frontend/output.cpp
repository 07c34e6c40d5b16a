/*
 * Loops over write(2) until the text is used up or an error other than EINTR stops it, leaving
 * errno for the caller.
 */
#include "frontend/output.h"

#include <unistd.h>

#include <cerrno>

namespace vesk::frontend {

WriteStatus write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno == EPIPE ? WriteStatus::kClosed : WriteStatus::kFailed;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return WriteStatus::kOk;
}

}  // namespace vesk::frontend
