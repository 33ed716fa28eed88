// qovi_playground started as a child of a benchmark, on ports of the benchmark's choosing,
// with its console read for the banner and then drained so the server never blocks on it.
// The child and the server-rendering apps it starts are ended with the object, or with the
// benchmark when a signal ends that first.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace qovi_bench {

// A TCP port on the loopback interface that is free when asked: the system's pick, let go
// at once for a child to bind.
inline int free_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  ::close(fd);
  return port;
}

struct PlaygroundChild {
  pid_t pid = -1;
  int port = 0;

  // Runs `program` with `args` (after its name) in a process group of its own. Should the
  // calling thread end first (the benchmark killed by a signal), the child is sent SIGTERM,
  // and it ends the apps it started as it goes.
  bool start(const char* program, const std::vector<std::string>& args) {
    int err[2];
    if (::pipe(err) != 0) return false;
    std::vector<char*> argv{const_cast<char*>("qovi_playground")};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    pid = ::fork();
    if (pid == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (::getppid() != parent) ::_exit(127);  // the benchmark ended before prctl took effect
      ::setpgid(0, 0);
      ::dup2(err[1], STDERR_FILENO);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, STDOUT_FILENO);
      ::execv(program, argv.data());
      ::_exit(127);
    }
    ::close(err[1]);
    std::FILE* console = ::fdopen(err[0], "r");
    char line[4096];
    const std::string banner = "running at http://localhost:";
    while (port == 0 && std::fgets(line, sizeof line, console)) {
      const std::string text = line;
      if (const auto at = text.find(banner); at != std::string::npos) port = std::stoi(text.substr(at + banner.size()));
    }
    // The render API writes a line per request: keep reading so the server never blocks.
    std::thread([console] {
      char rest[4096];
      while (std::fgets(rest, sizeof rest, console)) {
      }
      std::fclose(console);
    }).detach();
    return port != 0;
  }

  ~PlaygroundChild() {
    if (pid > 0) {
      ::kill(-pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
  }
};

}  // namespace qovi_bench
