// The least an HTTP/1.1 server can do per request: a keep-alive server on loopback that
// answers every request with the same bytes, read whole and sent with one call where the
// socket takes them. It runs on as many threads as the playground's I/O threads, each
// connection on one thread (given in turn), and is the baseline of the server's processor
// time per request: what the kernel and the sockets cost for answers of that size.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qovi_bench {

class FixedAnswerServer {
 public:
  // Listens on a free loopback port with `threads` serving threads.
  explicit FixedAnswerServer(unsigned threads);
  ~FixedAnswerServer();
  FixedAnswerServer(const FixedAnswerServer&) = delete;
  FixedAnswerServer& operator=(const FixedAnswerServer&) = delete;

  // The bytes of every answer from now on: a whole HTTP/1.1 response.
  void set_answer(std::string answer);
  int port() const { return port_; }
  // Processor time (user and system) the serving threads have used so far, in microseconds.
  double cpu_us() const;

 private:
  void accept_loop();
  void serve(int epoll_fd, std::atomic<pid_t>& tid);

  int listen_fd_ = -1;
  int port_ = 0;
  std::vector<std::unique_ptr<const std::string>> answers_;  // every answer set, kept to the end
  std::atomic<const std::string*> answer_{nullptr};
  std::atomic<bool> stop_{false};
  std::mutex connections_mutex_;
  std::vector<std::unique_ptr<struct FixedAnswerConnection>> connections_;  // closed at the end
  std::vector<int> epolls_;
  std::vector<std::atomic<pid_t>> tids_;
  std::vector<std::thread> threads_;
};

}  // namespace qovi_bench
