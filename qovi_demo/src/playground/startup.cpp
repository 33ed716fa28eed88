#include "qovi_demo/src/playground/startup.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "qovi_demo/src/playground/console.hpp"

extern char** environ;

namespace qovi_demo::playground {
namespace {

std::string os_error_text(int err) {
  return std::string(std::strerror(err)) + " (os error " + std::to_string(err) + ")";
}

// The program's path: as given when it holds a slash, else the first executable match on PATH.
std::optional<std::string> find_program(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const std::size_t colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    std::string candidate(dir.empty() ? std::string_view(".") : dir);
    candidate += '/';
    candidate += program;
    if (::access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate)) return candidate;
    if (colon == std::string_view::npos) return std::nullopt;
    dirs.remove_prefix(colon + 1);
  }
}

// The inherited environment with `added` set on top.
std::vector<std::string> child_environment(const std::vector<std::pair<std::string, std::string>>& added) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry = *e;
    bool replaced = false;
    for (const auto& [name, value] : added)
      if (entry.size() > name.size() && entry.substr(0, name.size()) == name && entry[name.size()] == '=')
        replaced = true;
    if (!replaced) env.emplace_back(entry);
  }
  for (const auto& [name, value] : added) env.push_back(name + "=" + value);
  return env;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

bool metadata_readable(const std::filesystem::path& path) {
  std::error_code ec;
  [[maybe_unused]] const auto status = std::filesystem::status(path, ec);
  return !ec;
}

}  // namespace

SpawnResult spawn_child(const ChildSpec& spec) {
  const auto program = find_program(spec.program);
  if (!program) return {std::nullopt, os_error_text(ENOENT)};
  std::vector<std::string> argv_texts{spec.program};
  argv_texts.insert(argv_texts.end(), spec.args.begin(), spec.args.end());
  std::vector<std::string> env_texts = child_environment(spec.env);
  std::vector<char*> argv = pointers(argv_texts);
  std::vector<char*> envp = pointers(env_texts);
  const std::string dir = spec.working_dir.string();

  const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null_fd < 0) return {std::nullopt, os_error_text(errno)};
  // The child reports a failed chdir or exec through this pipe; it closes on exec.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    const int err = errno;
    ::close(null_fd);
    return {std::nullopt, os_error_text(err)};
  }
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls from here to exec. The server's own handling of the
    // stopping signals is not the child's: until exec they end it as usual (an ignored one
    // stays ignored).
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction current {};
      if (::sigaction(sig, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) ::signal(sig, SIG_DFL);
    }
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);  // the server died before prctl took effect
    ::dup2(null_fd, STDOUT_FILENO);
    ::dup2(null_fd, STDERR_FILENO);
    int err = 0;
    if (::chdir(dir.c_str()) != 0)
      err = errno;
    else {
      ::execve(program->c_str(), argv.data(), envp.data());
      err = errno;
    }
    [[maybe_unused]] auto n = ::write(report[1], &err, sizeof err);
    ::_exit(127);
  }
  const int fork_err = errno;
  ::close(null_fd);
  ::close(report[1]);
  if (pid < 0) {
    ::close(report[0]);
    return {std::nullopt, os_error_text(fork_err)};
  }
  int child_err = 0;
  ssize_t n;
  do n = ::read(report[0], &child_err, sizeof child_err);
  while (n < 0 && errno == EINTR);
  ::close(report[0]);
  if (n == sizeof child_err) {
    ::waitpid(pid, nullptr, 0);
    return {std::nullopt, os_error_text(child_err)};
  }
  return {pid, {}};
}

std::string quoted_path(const std::filesystem::path& path) {
  std::string out = "\"";
  for (unsigned char c : path.string()) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u{%x}", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string exit_description(int wait_status) {
  if (WIFEXITED(wait_status)) return "exit status " + std::to_string(WEXITSTATUS(wait_status));
  if (WIFSIGNALED(wait_status)) {
    const int sig = WTERMSIG(wait_status);
    std::string out = "killed by signal " + std::to_string(sig);
    if (const char* abbrev = ::sigabbrev_np(sig)) out += std::string(" (SIG") + abbrev + ")";
    return out;
  }
  return "wait status " + std::to_string(wait_status);
}

void watch_child(pid_t pid, std::shared_ptr<EngineStatus> engine) {
  std::thread([pid, engine = std::move(engine)] {
    int status = 0;
    pid_t waited;
    do waited = ::waitpid(pid, &status, 0);
    while (waited < 0 && errno == EINTR);
    const int err = errno;
    const std::string how = waited == pid ? exit_description(status) : "status unknown (" + os_error_text(err) + ")";
    engine->ended(how);
    console_line("  " + engine->name() + " (pid " + std::to_string(pid) + ") stopped: " + how + "\n");
  }).detach();
}

void start_children(const std::filesystem::path& app_folder, const StartOptions& options,
                    const std::shared_ptr<Engines>& engines, std::FILE* log) {
  if (!metadata_readable(app_folder)) {
    std::fprintf(log, "  Hono app not found at %s, skipping\n", quoted_path(app_folder).c_str());
    return;
  }
  // React's production build: the development build renders several times slower, and
  // every comparison would measure that. The children listen where the server does:
  // loopback only unless --host says otherwise.
  ChildSpec node{"node",
                 {"--import", "tsx", "server.ts"},
                 app_folder,
                 {{"NODE_ENV", "production"}, {"HOST", options.host}}};
  if (options.node_port != 3100) node.env.emplace_back("PORT", std::to_string(options.node_port));
  std::fprintf(log, "  Starting Hono SSR server on port %d...\n", options.node_port);
  std::fflush(log);
  SpawnResult started = spawn_child(node);
  if (started.pid) {
    std::fprintf(log, "  Hono server starting (pid %d)\n", static_cast<int>(*started.pid));
    std::fflush(log);  // before any line of its end
    watch_child(*started.pid, {engines, &engines->node});
  } else {
    std::fprintf(log, "  Warning: Could not start Hono server: %s\n", started.error.c_str());
  }

  if (!metadata_readable(app_folder)) return;
  ChildSpec bun{"bun",
                {"run", "server.ts"},
                app_folder,
                {{"NODE_ENV", "production"}, {"PORT", std::to_string(options.bun_port)}, {"HOST", options.host}}};
  std::fprintf(log, "  Starting Bun SSR server on port %d...\n", options.bun_port);
  std::fflush(log);
  started = spawn_child(bun);
  if (started.pid) {
    std::fprintf(log, "  Bun server starting (pid %d)\n", static_cast<int>(*started.pid));
    std::fflush(log);
    watch_child(*started.pid, {engines, &engines->bun});
  } else {
    std::fprintf(log, "  Warning: Could not start Bun server: %s\n", started.error.c_str());
  }
  std::fflush(log);
}

std::optional<Listener> bind_first_free_port(const std::string& host, int first_port, int last_port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  if (::inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1) return std::nullopt;
  for (int port = first_port; port <= last_port; ++port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd, SOMAXCONN) == 0)
      return Listener{fd, port};
    ::close(fd);
  }
  return std::nullopt;
}

void open_in_browser(const std::string& url, std::FILE* log) {
  auto no_browser = [url, log] {
    std::fprintf(log, "  No browser could be opened: visit %s\n", url.c_str());
    std::fflush(log);
  };
  // Without a graphical session xdg-open falls back to a text browser, which would take
  // the terminal the server runs in.
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
  };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) return no_browser();
  std::error_code ec;
  ChildSpec opener{"xdg-open", {url}, std::filesystem::current_path(ec), {}};
  const SpawnResult started = spawn_child(opener);
  if (!started.pid) return no_browser();
  // Some launchers stay until the browser closes: reap it aside, so serving starts now.
  std::thread([pid = *started.pid, no_browser] {
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) no_browser();
  }).detach();
}

}  // namespace qovi_demo::playground
