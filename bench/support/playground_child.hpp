// qovi_playground started as a child of a benchmark, on ports of the benchmark's choosing,
// with its console read for the banner and then drained so the server never blocks on it.
// The child and the server-rendering apps it starts are ended with the object.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace qovi_bench {

struct PlaygroundChild {
  pid_t pid = -1;
  int port = 0;

  // Runs `program` with `args` (after its name) in a process group of its own.
  bool start(const char* program, const std::vector<std::string>& args) {
    int err[2];
    if (::pipe(err) != 0) return false;
    std::vector<char*> argv{const_cast<char*>("qovi_playground")};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid = ::fork();
    if (pid == 0) {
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
