/*
 * Starts a child process with posix_spawn and collects its output and how it ended. run_program
 * opens one sink per stream, builds the environment and argument vectors, spawns, closes its
 * copies of the child's ends, and drains both streams before it waits. Waiting first could hang,
 * since a child blocked on a full pipe never exits. Descriptors are held in Fd objects, so an
 * exception on the way closes them.
 */
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "run_program.h"

extern char** environ;

namespace vesk::testing {

namespace {

// A file descriptor that closes itself.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.release()) {}
  // `other` gives up its descriptor before reset runs, so moving an Fd onto itself keeps it open:
  // fd_ is already -1 when reset looks at it.
  Fd& operator=(Fd&& other) noexcept {
    reset(other.release());
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(); }

  [[nodiscard]] int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

// Reads errno, so it must come straight after the call that failed.
[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

// The child's end of a sink and, where the output is captured, ours.
struct Ends {
  Fd child;
  Fd ours;
};

Ends open_sink(Sink sink, unsigned short columns) {
  Ends ends;
  int fds[2];
  switch (sink) {
    case Sink::kPipe:
    case Sink::kClosedPipe:
      // Close-on-exec keeps these numbers out of the child; the copies that dup2 makes at spawn do
      // not carry the flag.
      if (::pipe2(fds, O_CLOEXEC) != 0) fail("pipe");
      ends.ours = Fd(fds[0]);
      ends.child = Fd(fds[1]);
      // Closed before the spawn, so the child's first write already finds no reader. `ours` is
      // then -1, which drain skips, as it does for kFull.
      if (sink == Sink::kClosedPipe) ends.ours.reset();
      break;
    case Sink::kTerminal: {
      winsize size{};
      size.ws_col = columns;
      size.ws_row = 24;
      int master = -1;
      int slave = -1;
      if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) fail("openpty");
      ::fcntl(master, F_SETFD, FD_CLOEXEC);
      ::fcntl(slave, F_SETFD, FD_CLOEXEC);
      ends.ours = Fd(master);
      ends.child = Fd(slave);
      break;
    }
    case Sink::kFull: {
      const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
      if (fd < 0) fail("open /dev/full");
      ends.child = Fd(fd);
      break;
    }
  }
  return ends;
}

// Reads every open descriptor of `fds` into the matching string until each
// reports its end (a terminal's master reports EIO once the child is gone).
void drain(Fd* fds[2], std::string* outs[2]) {
  for (;;) {
    pollfd polls[2];
    nfds_t count = 0;
    int which[2];
    // Open streams are packed to the front, and `which` maps back: with only the second open, it
    // is polls[0] and which[0] is 1.
    for (int i = 0; i < 2; ++i) {
      if (fds[i]->get() < 0) continue;
      polls[count] = {fds[i]->get(), POLLIN, 0};
      which[count++] = i;
    }
    if (count == 0) return;
    if (::poll(polls, count, -1) < 0) {
      if (errno == EINTR) continue;
      fail("poll");
    }
    for (nfds_t k = 0; k < count; ++k) {
      // poll also reports hang-ups and errors, which were not asked for; the read below tells
      // remaining data from the end.
      if (polls[k].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(polls[k].fd, buffer, sizeof buffer);
      if (n > 0) {
        // An interrupted read leaves the descriptor open for the next round; any other failure
        // counts as the end of that stream.
        outs[which[k]]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        fds[which[k]]->reset();
      }
    }
  }
}

// Drops a "\r" only directly before "\n", so "a\r\r\nb" becomes "a\r\nb" and a lone "\r" stays.
std::string without_carriage_returns(std::string text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

}  // namespace

bool supports(Sink /*sink*/) { return true; }

RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const RunOptions& options) {
  Ends out = open_sink(options.out, options.columns);
  Ends err = open_sink(options.err, options.columns);

  std::vector<std::string> env_strings;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool drop = false;
    // Whole names are compared, so unsetting "TERM" leaves "TERMINFO" alone. Inherited entries
    // that set_env replaces go too, and a name in both lists ends up set.
    for (const std::string& unset : options.unset_env) drop = drop || unset == name;
    for (const std::string& set : options.set_env) {
      drop = drop || set.substr(0, set.find('=')) == name;
    }
    if (!drop) env_strings.push_back(entry);
  }
  env_strings.insert(env_strings.end(), options.set_env.begin(), options.set_env.end());

  std::vector<std::string> argv_strings{options.argv0.empty() ? program : options.argv0};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers refer into argv_strings, which must not change until the spawn is done.
  for (std::string& a : argv_strings) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : env_strings) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out.child.get(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.child.get(), STDERR_FILENO);
  pid_t pid = 0;
  // `program` is used as a path, without a PATH search, whatever argv0 says. The error comes back
  // as the result, hence the copy into errno below.
  const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    errno = rc;
    fail("cannot start " + program);
  }
  // While this process holds a writing end, the pipe never reports its end and drain would not
  // return.
  out.child.reset();
  err.child.reset();

  RunResult result;
  Fd* fds[2] = {&out.ours, &err.ours};
  std::string* outs[2] = {&result.out, &result.err};
  drain(fds, outs);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) fail("waitpid");
  }
  // A child killed by a signal keeps exit_status at -1.
  if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  if (options.out == Sink::kTerminal) result.out = without_carriage_returns(result.out);
  if (options.err == Sink::kTerminal) result.err = without_carriage_returns(result.err);
  return result;
}

}  // namespace vesk::testing
