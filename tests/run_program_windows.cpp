#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <thread>

#include "argparse/matching/wtf8.h"
#include "run_program.h"

namespace vesk::testing {

namespace {

// A handle that closes itself.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE h) : h_(h) {}
  Handle(Handle&& other) noexcept : h_(other.release()) {}
  Handle& operator=(Handle&& other) noexcept {
    reset(other.release());
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { reset(); }

  [[nodiscard]] HANDLE get() const { return h_; }
  HANDLE release() {
    const HANDLE h = h_;
    h_ = nullptr;
    return h;
  }
  void reset(HANDLE h = nullptr) {
    if (h_ != nullptr && h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    h_ = h;
  }

 private:
  HANDLE h_ = nullptr;
};

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": error " + std::to_string(GetLastError()));
}

// `bytes` in UTF-16, with each byte that starts no WTF-8 sequence made an
// unpaired surrogate, U+DC00 plus the byte (see kUtf16CommandLine).
std::wstring wide(std::string_view bytes) {
  std::wstring out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t length = 1;
    std::u16string units;
    for (; length <= 4 && i + length <= bytes.size(); ++length) {
      units = vesk::argparse::wtf8_to_utf16(bytes.substr(i, length));
      if (vesk::argparse::utf16_to_wtf8(units) == bytes.substr(i, length)) break;
    }
    if (length > 4 || i + length > bytes.size()) {
      out += static_cast<wchar_t>(0xDC00 + static_cast<unsigned char>(bytes[i]));
      ++i;
      continue;
    }
    out.append(units.begin(), units.end());
    i += length;
  }
  return out;
}

// `arg` quoted so that CommandLineToArgvW and the C runtime read it back.
void append_quoted(std::wstring& line, const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += arg;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are doubled only before a double quote.
    line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

std::wstring environment_block(const RunOptions& options) {
  std::wstring block;
  wchar_t* const strings = GetEnvironmentStringsW();
  for (const wchar_t* e = strings; *e != L'\0'; e += std::wcslen(e) + 1) {
    const std::wstring entry = e;
    const std::wstring name = entry.substr(0, entry.find(L'=', 1));
    bool drop = false;
    for (const std::string& unset : options.unset_env) drop = drop || wide(unset) == name;
    for (const std::string& set : options.set_env) {
      drop = drop || wide(set.substr(0, set.find('='))) == name;
    }
    if (!drop) block += entry + L'\0';
  }
  FreeEnvironmentStringsW(strings);
  for (const std::string& set : options.set_env) block += wide(set) + L'\0';
  block += L'\0';
  return block;
}

// The child's end of a sink (inheritable) and, where captured, ours.
struct Ends {
  Handle child;
  Handle ours;
};

Ends open_sink(Sink sink) {
  if (sink != Sink::kPipe && sink != Sink::kClosedPipe) {
    throw std::runtime_error("no such sink on Windows");
  }
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  if (CreatePipe(&read_end, &write_end, &inherit, 0) == 0) fail("CreatePipe");
  Ends ends{Handle(write_end), Handle(read_end)};
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  if (sink == Sink::kClosedPipe) ends.ours.reset();
  return ends;
}

void drain(HANDLE from, std::string& into) {
  if (from == nullptr) return;
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(from, buffer, sizeof buffer, &n, nullptr) != 0 && n > 0) into.append(buffer, n);
}

}  // namespace

bool supports(Sink sink) { return sink == Sink::kPipe || sink == Sink::kClosedPipe; }

RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const RunOptions& options) {
  Ends out = open_sink(options.out);
  Ends err = open_sink(options.err);
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  Handle null_in(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                             OPEN_EXISTING, 0, nullptr));

  std::wstring line;
  append_quoted(line, wide(options.argv0.empty() ? program : options.argv0));
  for (const std::string& a : args) {
    line += L' ';
    append_quoted(line, wide(a));
  }
  std::wstring environment = environment_block(options);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = null_in.get();
  startup.hStdOutput = out.child.get();
  startup.hStdError = err.child.get();
  PROCESS_INFORMATION process{};
  const std::wstring application = wide(program);
  // Under Wine, a child whose loader dies before the process is set up (it
  // could not map the shared user data page, which happens where Wine runs
  // with address randomisation: see the toolchain file) makes
  // CreateProcessW fail with ERROR_INTERNAL_ERROR. The program never ran,
  // so the start is tried again, a few times; any other failure, or one
  // that persists, is final.
  constexpr int kStartAttempts = 5;
  for (int attempt = 1;; ++attempt) {
    if (CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, environment.data(), nullptr,
                       &startup, &process) != 0) {
      break;
    }
    if (GetLastError() != ERROR_INTERNAL_ERROR || attempt == kStartAttempts) {
      fail("cannot start " + program);
    }
    std::fprintf(stderr, "note: starting %s failed under Wine (error 1359); try %d of %d\n",
                 program.c_str(), attempt + 1, kStartAttempts);
    Sleep(100 * attempt);
  }
  Handle process_handle(process.hProcess);
  Handle thread_handle(process.hThread);
  out.child.reset();
  err.child.reset();

  RunResult result;
  std::thread err_reader([&] { drain(err.ours.get(), result.err); });
  drain(out.ours.get(), result.out);
  err_reader.join();
  WaitForSingleObject(process_handle.get(), INFINITE);
  DWORD status = 0;
  if (GetExitCodeProcess(process_handle.get(), &status) == 0) fail("GetExitCodeProcess");
  result.exit_status = static_cast<int>(status);
  return result;
}

}  // namespace vesk::testing
