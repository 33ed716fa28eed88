// Processes and sockets for the end-to-end tests: the server as a child process whose
// standard error is read line by line, a raw HTTP exchange over a socket, and a scripted
// upstream server. Every process a test starts is killed and reaped when its owner goes,
// and dies with the test program (PR_SET_PDEATHSIG) should that crash.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace qovi_demo::playground::testing {

using namespace std::chrono_literals;

// A temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  // Writes a file (creating its folders); `executable` sets the execute bits.
  void write(const std::filesystem::path& relative, std::string_view bytes, bool executable = false) const;

 private:
  std::filesystem::path path_;
};

class ChildProcess {
 public:
  // Starts `argv` with `env` added to the environment, in the folder `working_dir` when one
  // is given (else in this program's); standard error is captured.
  ChildProcess(std::vector<std::string> argv, std::vector<std::pair<std::string, std::string>> env = {},
               const std::filesystem::path& working_dir = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Lines of standard error until one starts with `prefix` (included) or the stream ends
  // or `limit` passes. Returns every line read so far. Lines before index `from` do not
  // count as found, so a caller can wait for the next line of a kind.
  std::vector<std::string> read_lines_until(std::string_view prefix, std::chrono::milliseconds limit = 20s,
                                            std::size_t from = 0);
  // Waits for the process to end and returns its exit status, or -1 on a signal.
  int wait_exit(std::chrono::milliseconds limit = 20s);
  void kill_now();

 private:
  pid_t pid_ = -1;
  int err_fd_ = -1;
  std::string pending_;
  std::vector<std::string> lines_;
  bool reaped_ = false;
};

// The playground's console line once it listens, followed by the port.
inline constexpr const char* kBanner = "  Qovi Playground running at http://localhost:";

// A playground program started by `command` (in `working_dir` when one is given), with its
// console lines up to the empty line after the banner, and the port the banner names (0 when
// none came within `limit`).
struct StartedServer {
  std::unique_ptr<ChildProcess> process;
  std::vector<std::string> lines;
  int port = 0;
};
StartedServer start_playground(std::vector<std::string> command,
                               std::vector<std::pair<std::string, std::string>> env = {},
                               std::chrono::milliseconds limit = 20s, const std::filesystem::path& working_dir = {});

// True once `pid` no longer runs (gone or a zombie), waiting at most `limit`.
bool process_ends(pid_t pid, std::chrono::milliseconds limit);

// A connected socket to 127.0.0.1:`port`, or -1.
int connect_loopback(int port);

// Sends `raw` to 127.0.0.1:`port`, ends the sending side, and returns everything the
// server sends until it closes the connection.
std::string send_raw(int port, std::string_view raw);

struct HttpReply {
  int status = 0;
  std::string head;  // status line and headers
  std::string body;
  std::optional<std::string> header(std::string_view name) const;
};
HttpReply parse_reply(const std::string& raw);
HttpReply http_get(int port, std::string_view target, std::string_view method = "GET");
HttpReply http_post(int port, std::string_view target, std::string_view body,
                    std::string_view content_type = "application/json");

// A listening socket on 127.0.0.1 with a port chosen by the system; held until destroyed.
class HeldPort {
 public:
  explicit HeldPort(int port = 0);
  ~HeldPort();
  int port() const { return port_; }
  int fd() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// `count` consecutive free ports on 127.0.0.1 (free when looked at).
int free_port_range(int count);

// An upstream that answers each request with `respond(request text)`; one request per
// connection. It records the requests it received.
class FakeUpstream {
 public:
  explicit FakeUpstream(std::function<std::string(const std::string&)> respond);
  ~FakeUpstream();
  int port() const { return listener_.port(); }
  std::vector<std::string> requests() const;

 private:
  void serve();
  HeldPort listener_;
  std::function<std::string(const std::string&)> respond_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace qovi_demo::playground::testing
