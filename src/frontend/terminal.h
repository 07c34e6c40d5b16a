// How text for one output stream should look.
//
// A stream that is a terminal gets its own width (capped at kMaxWidth, so that
// help on a wide terminal keeps lines a reader can follow); any other stream
// (a pipe, a file, a closed descriptor) gets 80 columns. Whether the text is
// styled follows the environment as style.h says: on a terminal unless
// NO_COLOR is set or TERM is `dumb`, and elsewhere only when forced.

#ifndef VESK_FRONTEND_TERMINAL_H_
#define VESK_FRONTEND_TERMINAL_H_

#include <cstddef>

#include "vesk/argparse/help.h"

namespace vesk::frontend {

inline constexpr std::size_t kDefaultWidth = 80;
inline constexpr std::size_t kMaxWidth = 100;

// The text options for writing to the file descriptor `fd`.
argparse::TextOptions text_options_for(int fd);

}  // namespace vesk::frontend

#endif  // VESK_FRONTEND_TERMINAL_H_
