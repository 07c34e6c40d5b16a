#include "frontend/terminal.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "frontend/platform.h"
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
  const std::optional<std::size_t> width = terminal_width(fd);
  const bool terminal = width.has_value();
  if (terminal && *width > 0) options.width = std::min(*width, kMaxWidth);
  // A terminal that cannot show styling (a console without virtual-terminal
  // processing) gets none, even when the environment asks for it.
  options.styled =
      wants_style(terminal, process_env) && (!terminal || terminal_accepts_styling(fd));
  return options;
}

}  // namespace vesk::frontend
