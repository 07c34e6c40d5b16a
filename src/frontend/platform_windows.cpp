#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <algorithm>
#include <cwchar>

#include "argparse/matching/wtf8.h"
#include "frontend/platform.h"

namespace vesk::frontend {

namespace {

HANDLE handle_of(int stream) {
  return GetStdHandle(stream == kStandardError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
}

// Whether `handle` is a console, with its mode.
bool is_console(HANDLE handle, DWORD& mode) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) == FILE_TYPE_CHAR && GetConsoleMode(handle, &mode) != 0;
}

std::u16string to_utf16(const wchar_t* text, std::size_t size) {
  return std::u16string(text, text + size);
}

// A console shows UTF-16: the UTF-8 text is converted and written as such,
// whatever the console's output code page.
bool write_console(HANDLE handle, std::string_view text) {
  const std::u16string units = argparse::wtf8_to_utf16(text);
  const std::wstring wide(units.begin(), units.end());
  std::size_t done = 0;
  while (done < wide.size()) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 1U << 15));
    DWORD written = 0;
    if (WriteConsoleW(handle, wide.data() + done, chunk, &written, nullptr) == 0) return false;
    done += written;
  }
  return true;
}

}  // namespace

void prepare_process() {
  // Nothing to do: there is no SIGPIPE, a closed pipe fails the write (see
  // write_all), and writes bypass the C runtime's text mode, so no "\n"
  // becomes "\r\n".
}

argparse::ArgvView command_line(int argc, char** argv, std::vector<std::string>& storage) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) return argparse::ArgvView(argc, argv);
  storage.clear();
  storage.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    storage.push_back(argparse::utf16_to_wtf8(to_utf16(words[i], std::wcslen(words[i]))));
  }
  LocalFree(static_cast<HLOCAL>(words));
  return argparse::ArgvView(std::span<const std::string>(storage));
}

std::optional<std::size_t> terminal_width(int stream) {
  const HANDLE handle = handle_of(stream);
  DWORD mode = 0;
  if (!is_console(handle, mode)) return std::nullopt;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(handle, &info) == 0) return 0;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  return columns > 0 ? static_cast<std::size_t>(columns) : 0;
}

bool terminal_accepts_styling(int stream) {
  const HANDLE handle = handle_of(stream);
  DWORD mode = 0;
  if (!is_console(handle, mode)) return false;
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) return true;
  // Consoles older than Windows 10 refuse the mode: they get plain text.
  return SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

WriteStatus write_all(int stream, std::string_view text) {
  const HANDLE handle = handle_of(stream);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WriteStatus::kFailed;
  }
  DWORD mode = 0;
  if (is_console(handle, mode)) {
    return write_console(handle, text) ? WriteStatus::kOk : WriteStatus::kFailed;
  }
  while (!text.empty()) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1U << 30));
    DWORD written = 0;
    if (WriteFile(handle, text.data(), chunk, &written, nullptr) == 0) {
      // Windows reports a pipe whose reader has gone as ERROR_NO_DATA (or
      // ERROR_BROKEN_PIPE); Wine as ERROR_PIPE_NOT_CONNECTED.
      const DWORD error = GetLastError();
      return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE ||
                     error == ERROR_PIPE_NOT_CONNECTED
                 ? WriteStatus::kClosed
                 : WriteStatus::kFailed;
    }
    text.remove_prefix(written);
  }
  return WriteStatus::kOk;
}

std::string last_error_text() {
  const DWORD error = GetLastError();
  wchar_t* buffer = nullptr;
  const DWORD size = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (size == 0 || buffer == nullptr) return "error " + std::to_string(error);
  std::string text = argparse::utf16_to_wtf8(to_utf16(buffer, size));
  LocalFree(static_cast<HLOCAL>(buffer));
  // The system's sentences end in a full stop and a line break.
  while (!text.empty() &&
         (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.')) {
    text.pop_back();
  }
  return text;
}

}  // namespace vesk::frontend
