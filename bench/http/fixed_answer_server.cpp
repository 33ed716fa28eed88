/*
 * A thread accepts connections and hands them in turn to the serving threads, which each wait on
 * an epoll set of their own, cut whole requests from the bytes read and send back the current
 * answer. Connection state needs no lock while serving, since after registration one thread alone
 * works on it. The answer is shared through an atomic pointer, and the stop flag is seen at the
 * latest after a wait of 100 ms. Thread ids are recorded so that processor time can be read per
 * thread from /proc.
 */
#include "bench/http/fixed_answer_server.hpp"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <utility>

namespace qovi_bench {

// One connection: what it has read of the next request, and how much of the answer is sent.
struct FixedAnswerConnection {
  int fd = -1;
  // May hold part of a request, or several sent back to back.
  std::string in;
  const std::string* answer = nullptr;  // the one being sent
  std::size_t sent = 0;
};

namespace {

// The length of the whole first request in `in` (head and body), or 0 while it is incomplete.
std::size_t request_length(const std::string& in) {
  // For "POST / HTTP/1.1", "Content-Length: 2" and the body "{}", the blank line's marker starts
  // at 34, so the whole is 34 + 4 + 2 = 40 bytes; with 39 read the result is still 0.
  const std::size_t end = in.find("\r\n\r\n");
  if (end == std::string::npos) return 0;
  std::size_t body = 0;
  std::string_view head(in.data(), end);
  for (std::size_t at = 0; at < head.size();) {
    std::size_t next = head.find("\r\n", at);
    // The last header line has no line end inside `head`, which stops before the blank line.
    if (next == std::string_view::npos) next = head.size();
    const std::string_view line = head.substr(at, next - at);
    constexpr std::string_view kLength = "content-length:";
    if (line.size() > kLength.size() && strncasecmp(line.data(), kLength.data(), kLength.size()) == 0)
      body = std::strtoul(std::string(line.substr(kLength.size())).c_str(), nullptr, 10);
    at = next + 2;
  }
  const std::size_t whole = end + 4 + body;
  return in.size() >= whole ? whole : 0;
}

double task_cpu_us(pid_t tid) {
  std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(in)), {});
  // The thread's name stands in parentheses and may itself hold spaces or parentheses, so fields
  // are counted from the last one: the first after it is field 3, and 14 and 15 are user and
  // system time in clock ticks.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; fields >> field && i <= 15; ++i)
    if (i == 14 || i == 15) ticks += std::stod(field);
  return ticks * 1e6 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

}  // namespace

// The ids get their full size here because the threads keep references to the elements; the extra
// last one is the accepting thread's.
FixedAnswerServer::FixedAnswerServer(unsigned threads) : tids_(threads + 1) {
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);  // wrk, started meanwhile, gets none of ours
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // Port 0 lets the kernel choose, and getsockname tells which it chose. On failure `port_` stays
  // 0 and no thread starts.
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_fd_, 1024) != 0 ||
      ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    return;
  port_ = ntohs(addr.sin_port);
  // Every epoll set exists before the first thread starts, as the threads read this vector.
  for (unsigned i = 0; i < threads; ++i) epolls_.push_back(::epoll_create1(EPOLL_CLOEXEC));
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this, i] { serve(epolls_[i], tids_[i]); });
  threads_.emplace_back([this] { accept_loop(); });
}

FixedAnswerServer::~FixedAnswerServer() {
  stop_ = true;
  // Joined before any descriptor is closed, so no thread can still be using one.
  for (std::thread& t : threads_) t.join();
  for (const auto& c : connections_)
    if (c->fd >= 0) ::close(c->fd);
  for (int fd : epolls_) ::close(fd);
  if (listen_fd_ >= 0) ::close(listen_fd_);
}

void FixedAnswerServer::set_answer(std::string answer) {
  // Earlier answers stay because a connection may be partway through sending one. Calls must not
  // overlap: the vector has no lock.
  answers_.push_back(std::make_unique<const std::string>(std::move(answer)));
  answer_.store(answers_.back().get(), std::memory_order_release);
}

double FixedAnswerServer::cpu_us() const {
  double sum = 0;
  // An id is 0 until its thread has started.
  for (const auto& tid : tids_)
    if (const pid_t t = tid.load(); t != 0) sum += task_cpu_us(t);
  return sum;
}

void FixedAnswerServer::accept_loop() {
  tids_.back() = ::gettid();
  for (std::size_t turn = 0; !stop_;) {
    pollfd p{listen_fd_, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) continue;
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    FixedAnswerConnection* c = nullptr;
    {
      const std::lock_guard lock(connections_mutex_);
      c = connections_.emplace_back(std::make_unique<FixedAnswerConnection>()).get();
    }
    // Set before registration, since the serving thread may get an event at once.
    c->fd = fd;
    epoll_event ev{};
    // One edge-triggered registration covers both directions, so a send cut short resumes on the
    // next writable event without another epoll_ctl.
    ev.events = EPOLLIN | EPOLLOUT | EPOLLET;
    ev.data.ptr = c;
    if (::epoll_ctl(epolls_[turn++ % epolls_.size()], EPOLL_CTL_ADD, fd, &ev) != 0) ::close(std::exchange(c->fd, -1));
  }
}

void FixedAnswerServer::serve(int epoll_fd, std::atomic<pid_t>& tid) {
  tid = ::gettid();
  epoll_event events[64];
  char buf[16384];
  while (!stop_) {
    const int n = ::epoll_wait(epoll_fd, events, 64, 100);
    for (int i = 0; i < n; ++i) {
      auto* c = static_cast<FixedAnswerConnection*>(events[i].data.ptr);
      if (c->fd < 0) continue;
      // Read only when told that bytes came: every arrival brings another event, so a read
      // that finds nothing is never made for the next request.
      bool readable = (events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) != 0;
      // The order matters: finish the answer under way, then take a request already buffered, and
      // only then read, so requests sent back to back are answered one by one in order.
      for (;;) {
        if (const std::string* answer = c->answer) {
          const ssize_t w = ::send(c->fd, answer->data() + c->sent, answer->size() - c->sent, MSG_NOSIGNAL);
          // The socket is full; `sent` keeps the place for the next event.
          if (w < 0 && errno == EAGAIN) break;
          if (w < 0) {
            ::close(std::exchange(c->fd, -1));
            break;
          }
          c->sent += static_cast<std::size_t>(w);
          if (c->sent < answer->size()) continue;
          c->answer = nullptr;
        }
        if (const std::size_t whole = request_length(c->in)) {
          c->in.erase(0, whole);
          // Loaded once per request, so a change of answer never mixes two in one response. An
          // answer must be set before requests come: with none, the request is dropped unanswered.
          c->answer = answer_.load(std::memory_order_acquire);
          c->sent = 0;
          continue;
        }
        if (!readable) break;
        const ssize_t r = ::recv(c->fd, buf, sizeof buf, 0);
        if (r < 0 && errno == EAGAIN) break;
        if (r <= 0) {
          ::close(std::exchange(c->fd, -1));
          break;
        }
        // A full buffer means more may be waiting: of 20000 bytes, the first read takes 16384 and
        // the second 3616, which ends the reading.
        readable = static_cast<std::size_t>(r) == sizeof buf;
        c->in.append(buf, static_cast<std::size_t>(r));
      }
    }
  }
}

}  // namespace qovi_bench
