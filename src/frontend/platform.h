// The calls that differ between POSIX and Windows, for the reporting that
// programs share (vesk/frontend/report.h): setting the process up, reading
// the command line, asking whether a stream is a terminal and how wide it
// is, and writing to a stream. platform_posix.cpp and platform_windows.cpp
// implement it; which policy follows from the answers (styling, widths, exit
// statuses) lives in report.cpp. Internal.
//
// Streams are named by their POSIX descriptor numbers, kStandardOutput and
// kStandardError, on both platforms.

#ifndef VESK_FRONTEND_PLATFORM_H_
#define VESK_FRONTEND_PLATFORM_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/argparse/argv.h"
#include "vesk/frontend/report.h"  // prepare_process, which each platform defines

namespace vesk::frontend {

inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

enum class WriteStatus : unsigned char {
  kOk,
  kClosed,  // the reading end of the pipe is closed
  kFailed,  // any other error; last_error_text() tells which
};

// The program's arguments as UTF-8, element 0 first. POSIX hands them over
// as they are, in argv; Windows reads its UTF-16 command line and converts
// it to WTF-8 into `storage`, keeping unpaired surrogates. `storage` must
// outlive the view.
argparse::ArgvView command_line(int argc, char** argv, std::vector<std::string>& storage);

// The width in columns of the terminal behind `stream`: nullopt when it is
// no terminal, 0 when it is one of unknown width.
std::optional<std::size_t> terminal_width(int stream);

// Whether the terminal behind `stream` interprets ANSI styling sequences
// (on Windows, a console with virtual-terminal processing on).
bool terminal_accepts_styling(int stream);

// Writes all of `text` to `stream`, unbuffered and unchanged (no line-ending
// translation), resuming after short writes and interruptions.
WriteStatus write_all(int stream, std::string_view text);

// What made the last failed write fail, as a UTF-8 sentence.
std::string last_error_text();

}  // namespace vesk::frontend

#endif  // VESK_FRONTEND_PLATFORM_H_
