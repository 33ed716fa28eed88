/*
 * Runs programs and talks raw HTTP over loopback sockets so tests can watch a real server from
 * outside. start_playground forks a ChildProcess, reads its standard error through a pipe until
 * the banner, and takes the port from it. http_get and http_post build a request as text, send_raw
 * exchanges it on a fresh connection, and parse_reply splits what came back. FakeUpstream plays
 * the other side: its own thread accepts on a HeldPort and shares the recorded requests with the
 * test under a mutex.
 */
#include "qovi_demo/tests/playground/process.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>

extern char** environ;

namespace qovi_demo::playground::testing {
namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device rd;
  // The process id keeps test programs running at once apart, and the random number keeps apart
  // several folders within one program.
  path_ = fs::temp_directory_path() / ("qovi-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports failure without throwing, which matters because an exception
  // leaving a destructor ends the program.
  fs::remove_all(path_, ec);
}

void TempDir::write(const fs::path& relative, std::string_view bytes, bool executable) const {
  const fs::path p = path_ / relative;
  fs::create_directories(p.parent_path());
  // The stream is a temporary, so the file is flushed and closed at the end of this statement.
  // Linux refuses to execute a file that is still open for writing.
  std::ofstream(p, std::ios::binary) << bytes;
  // These bits replace the file's mode and come to 0750.
  if (executable) fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

ChildProcess::ChildProcess(std::vector<std::string> argv, std::vector<std::pair<std::string, std::string>> env,
                           const fs::path& working_dir) {
  std::vector<std::string> env_texts;
  for (char** e = environ; *e; ++e) {
    std::string_view entry = *e;
    bool replaced = false;
    // An inherited entry is dropped when its name is overridden. Comparing with the "=" included
    // keeps a longer name: overriding PATH does not drop PATHEXT=x.
    for (auto& [n, v] : env)
      if (entry.substr(0, n.size() + 1) == n + "=") replaced = true;
    if (!replaced) env_texts.emplace_back(entry);
  }
  for (auto& [n, v] : env) env_texts.push_back(n + "=" + v);
  // The pointers are taken only once env_texts is complete, because a later push_back could move
  // the strings they point into. Both arrays end in a null pointer, as execve requires.
  std::vector<char*> args, envp;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  for (auto& e : env_texts) envp.push_back(e.data());
  envp.push_back(nullptr);
  int pipe_fds[2];
  // Close-on-exec keeps the pipe ends out of other programs started later. The dup2 copy made in
  // the child does not carry the flag, so standard error survives execve.
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) std::abort();
  const pid_t parent = ::getpid();
  pid_ = ::fork();
  if (pid_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died between fork and prctl, no death signal would come any more, so the child
    // compares parent ids and leaves by itself.
    if (::getppid() != parent) ::_exit(127);
    ::dup2(pipe_fds[1], STDERR_FILENO);
    // The folder changes before execve, so a relative program path is resolved from working_dir.
    // Failing here or in execve shows up as exit status 127.
    if (!working_dir.empty() && ::chdir(working_dir.c_str()) != 0) ::_exit(127);
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  err_fd_ = pipe_fds[0];
}

ChildProcess::~ChildProcess() {
  kill_now();
  if (err_fd_ >= 0) ::close(err_fd_);
}

void ChildProcess::kill_now() {
  // Once reaped, the process id may belong to an unrelated process, so it must not be signalled
  // again. This also makes a second call harmless.
  if (pid_ > 0 && !reaped_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    reaped_ = true;
  }
}

std::vector<std::string> ChildProcess::read_lines_until(std::string_view prefix, std::chrono::milliseconds limit,
                                                        std::size_t from) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Lines read by earlier calls are searched first, so a match that already arrived returns
  // without touching the pipe.
  for (std::size_t i = from; i < lines_.size(); ++i)
    if (lines_[i].substr(0, prefix.size()) == prefix) return lines_;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{err_fd_, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The time left is clamped to 0 because poll takes a negative timeout as waiting forever. A
    // timeout or an error ends the wait with the lines read so far.
    if (::poll(&p, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0) break;
    char buf[4096];
    const ssize_t n = ::read(err_fd_, buf, sizeof buf);
    if (n <= 0) break;
    pending_.append(buf, static_cast<std::size_t>(n));
    bool found = false;
    // Complete lines move to lines_ and an unfinished one stays in pending_ for the next read:
    // "ab\ncd" yields "ab" and keeps "cd". The loop goes on after a match, so the result can hold
    // lines beyond the one asked for.
    for (std::size_t nl; (nl = pending_.find('\n')) != std::string::npos;) {
      lines_.push_back(pending_.substr(0, nl));
      pending_.erase(0, nl + 1);
      if (lines_.back().substr(0, prefix.size()) == prefix) found = true;
    }
    if (found) break;
  }
  return lines_;
}

// Polls with WNOHANG until the child is reaped, and returns -2 when the limit passes with the
// child still unreaped. The short read in the loop also serves as the pause between polls.
int ChildProcess::wait_exit(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      // Recorded so that kill_now, and with it the destructor, leaves this process id alone.
      reaped_ = true;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Drain standard error meanwhile, so a full pipe cannot hold the process.
    read_lines_until("\x01", 20ms);
  }
  return -2;
}

StartedServer start_playground(std::vector<std::string> command, std::vector<std::pair<std::string, std::string>> env,
                               std::chrono::milliseconds limit, const fs::path& working_dir) {
  StartedServer s;
  s.process = std::make_unique<ChildProcess>(std::move(command), std::move(env), working_dir);
  s.lines = s.process->read_lines_until(kBanner, limit);
  for (std::size_t i = 0; i < s.lines.size(); ++i)
    if (s.lines[i].rfind(kBanner, 0) == 0) {
      // The digits directly after the banner text are the port, and atoi stops at the first
      // character that is not a digit.
      s.port = std::atoi(s.lines[i].c_str() + std::strlen(kBanner));
      // The empty line after the banner (maybe read with it); one before it does not count.
      s.lines = s.process->read_lines_until("", 10s, i + 1);
      break;
    }
  return s;
}

bool process_ends(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The body runs before the deadline is checked, so even a zero limit looks once.
  do {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return true;
    // The stat line reads like "123 (name) Z ...". The name may itself contain parentheses or
    // spaces, so the last ")" is sought, and the state letter stands two characters after it.
    const std::size_t close = text.rfind(')');
    if (close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z') return true;
    std::this_thread::sleep_for(10ms);  // polling a process that is not ours: no event to wait on
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

namespace {}  // namespace

// The caller owns the returned descriptor and must close it.
int connect_loopback(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  timeval tv{30, 0};  // a hung server fails the test instead of hanging it
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  return fd;
}

namespace {

void send_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a closed peer into an error return, where SIGPIPE would end the test
    // program. One send may take only part of the bytes, hence the loop.
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Collects bytes until the peer closes, an error occurs or a receive timeout set on the socket
// expires; in each case what came so far is returned.
std::string read_all(int fd) {
  std::string out;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return out;
    out.append(buf, static_cast<std::size_t>(n));
  }
}

}  // namespace

std::string send_raw(int port, std::string_view raw) {
  const int fd = connect_loopback(port);
  // An empty answer makes parse_reply give status 0, which is how a refused connection reaches
  // callers of http_get and http_post.
  if (fd < 0) return {};
  send_all(fd, raw);
  ::shutdown(fd, SHUT_WR);  // nothing more comes: a server waiting for more sees the end
  std::string out = read_all(fd);
  ::close(fd);
  return out;
}

// Walks the lines after the status line and returns the first match, ignoring case and skipping
// spaces before the value. The lengths must agree, so "x-a" does not match "x-ab".
std::optional<std::string> HttpReply::header(std::string_view name) const {
  std::size_t at = head.find("\r\n");
  while (at != std::string::npos && at + 2 < head.size()) {
    const std::size_t end = head.find("\r\n", at + 2);
    // The last header has no line break after it, since parse_reply cuts it off. end is then npos,
    // and substr stops at the end of head.
    const std::string line = head.substr(at + 2, end - at - 2);
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos && colon == name.size() &&
        ::strncasecmp(line.c_str(), std::string(name).c_str(), name.size()) == 0) {
      std::size_t v = colon + 1;
      while (v < line.size() && line[v] == ' ') ++v;
      return line.substr(v);
    }
    at = end;
  }
  return std::nullopt;
}

HttpReply parse_reply(const std::string& raw) {
  HttpReply r;
  const std::size_t end = raw.find("\r\n\r\n");
  // Twelve characters are the least that hold "HTTP/1.1 200"; the status starts at offset 9.
  // Anything shorter, or without the blank line, leaves the default reply with status 0.
  if (raw.size() < 12 || end == std::string::npos) return r;
  r.status = std::atoi(raw.c_str() + 9);
  r.head = raw.substr(0, end);
  r.body = raw.substr(end + 4);
  return r;
}

HttpReply http_get(int port, std::string_view target, std::string_view method) {
  // "connection: close" is needed because send_raw reads until the server closes the connection.
  std::string req =
      std::string(method) + " " + std::string(target) + " HTTP/1.1\r\nhost: localhost\r\nconnection: close\r\n\r\n";
  return parse_reply(send_raw(port, req));
}

HttpReply http_post(int port, std::string_view target, std::string_view body, std::string_view content_type) {
  std::string req = "POST " + std::string(target) + " HTTP/1.1\r\nhost: localhost\r\nconnection: close\r\n";
  if (!content_type.empty()) req += "content-type: " + std::string(content_type) + "\r\n";
  req += "content-length: " + std::to_string(body.size()) + "\r\n\r\n";
  req += body;
  return parse_reply(send_raw(port, req));
}

HeldPort::HeldPort(int port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // With port 0 the system picks one at bind, and getsockname then writes the real number into
  // addr.
  socklen_t len = sizeof addr;
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 128) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  port_ = ntohs(addr.sin_port);
}

HeldPort::~HeldPort() {
  if (fd_ >= 0) ::close(fd_);
}

int free_port_range(int count) {
  std::random_device rd;
  for (int attempt = 0; attempt < 200; ++attempt) {
    const int first = 20000 + static_cast<int>(rd() % 10000);
    bool all = true;
    // Each probe binds the port and releases it at once. For count 3 and first 20500 it tries
    // 20500, 20501 and 20502, and one failure leads to a new random start.
    for (int p = first; p < first + count && all; ++p) all = HeldPort(p).ok();
    if (all) return first;
  }
  return -1;
}

FakeUpstream::FakeUpstream(std::function<std::string(const std::string&)> respond)
    : respond_(std::move(respond)),
      thread_([this] { serve(); }) {}

FakeUpstream::~FakeUpstream() {
  // The flag is set before the shutdown, so when accept4 wakes with an error the thread sees it
  // and returns; join then waits for that.
  stop_ = true;
  ::shutdown(listener_.fd(), SHUT_RDWR);
  thread_.join();
}

std::vector<std::string> FakeUpstream::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void FakeUpstream::serve() {
  while (!stop_) {
    const int fd = ::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      if (stop_) return;
      continue;
    }
    // Read the head, then the body by its content-length.
    std::string req;
    char buf[65536];
    std::size_t want = std::string::npos;
    // want stays npos until the head is complete, then becomes the full request size. A head of 50
    // bytes with content-length 10 gives 50 + 4 + 10 = 64. A client that stops early leaves a
    // shorter request, which is still recorded and answered.
    while (req.size() < want) {
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.append(buf, static_cast<std::size_t>(n));
      const std::size_t end = req.find("\r\n\r\n");
      if (end != std::string::npos && want == std::string::npos) {
        std::size_t length = 0;
        std::string lower = req.substr(0, end);
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::size_t cl = lower.find("content-length:");
        if (cl != std::string::npos) length = std::strtoul(lower.c_str() + cl + 15, nullptr, 10);
        want = end + 4 + length;
      }
    }
    {
      // Recording comes before answering, so a client holding the reply finds its request in
      // requests(). The lock is released before respond_ runs, on this thread.
      std::lock_guard lock(mutex_);
      requests_.push_back(req);
    }
    send_all(fd, respond_(req));
    ::shutdown(fd, SHUT_WR);
    read_all(fd);  // until the client closes
    ::close(fd);
  }
}

}  // namespace qovi_demo::playground::testing
