#include "frontend/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "frontend/style.h"

namespace vesk::frontend {

namespace {

std::optional<std::string> process_env(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace

argparse::TextOptions text_options_for(int fd) {
  argparse::TextOptions options{.width = kDefaultWidth, .styled = false};
  const bool terminal = isatty(fd) != 0;
  winsize size{};
  if (terminal && ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    options.width = std::min<std::size_t>(size.ws_col, kMaxWidth);
  }
  options.styled = wants_style(terminal, process_env);
  return options;
}

}  // namespace vesk::frontend
