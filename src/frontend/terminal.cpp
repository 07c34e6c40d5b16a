#include "frontend/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace vesk::frontend {

namespace {

bool no_color() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && value[0] != '\0';
}

}  // namespace

argparse::TextOptions text_options_for(int fd) {
  argparse::TextOptions options{.width = kDefaultWidth, .styled = false};
  if (isatty(fd) == 0) return options;
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    options.width = std::min<std::size_t>(size.ws_col, kMaxWidth);
  }
  options.styled = !no_color();
  return options;
}

}  // namespace vesk::frontend
