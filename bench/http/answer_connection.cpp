/*
 * Posts JSON to a server on the loopback address over one blocking socket and returns the raw
 * answer, head and body together. The socket is opened on the first post and reused while
 * exchanges succeed; a failed one closes it, so the next post starts on a new connection. The two
 * free functions then cut a header or the body out of that answer as views into the caller's
 * bytes, which must outlive them.
 */
#include "bench/http/answer_connection.hpp"

#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace qovi_bench {

namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

}  // namespace

AnswerConnection::~AnswerConnection() { close(); }

// Resetting the descriptor to -1 makes a second call harmless, so the destructor can run after a
// failure has already closed the socket.
void AnswerConnection::close() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

// Expects no open socket, because the descriptor is overwritten; `post` checks this first.
bool AnswerConnection::connect() {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return false;
  // A server that stops answering fails the exchange instead of holding the caller.
  const timeval limit{limit_seconds_, 0};
  ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port_));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return true;
  close();
  return false;
}

// Returns an answer whatever its status code; `nullopt` means that the exchange itself failed.
std::optional<std::string> AnswerConnection::post(const std::string& path, const std::string& json) {
  if (fd_ < 0 && !connect()) return std::nullopt;
  const std::string request = "POST " + path +
                              " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
                              std::to_string(json.size()) + "\r\n\r\n" + json;
  // A partial send counts as failure. `MSG_NOSIGNAL` turns a write to a closed connection into an
  // error instead of a SIGPIPE that would end the process.
  if (::send(fd_, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
    close();
    return std::nullopt;
  }
  std::string in;
  char buf[65536];
  for (;;) {
    const std::size_t head_end = in.find(kHeadEnd);
    if (head_end != std::string::npos) {
      const std::optional<std::string_view> length = answer_header(in, "content-length");
      if (!length) break;
      // With the blank line at offset 80 and a length of 20, the answer is whole at 80 + 4 + 20 =
      // 104 bytes. The value is copied because `strtoul` needs a terminated string.
      const std::size_t whole = head_end + kHeadEnd.size() + std::strtoul(std::string(*length).c_str(), nullptr, 10);
      if (in.size() >= whole) {
        if (in.size() > whole) break;  // no second answer was asked for
        return in;
      }
    }
    // Zero means the server closed the connection, a negative result an error or the time limit;
    // either way the answer is incomplete.
    const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n <= 0) break;
    in.append(buf, static_cast<std::size_t>(n));
  }
  close();
  return std::nullopt;
}

std::optional<std::string_view> answer_header(std::string_view answer, std::string_view name) {
  const std::string_view head = answer.substr(0, answer.find(kHeadEnd));
  // Starting at the first line break skips the status line.
  for (std::size_t at = head.find("\r\n"); at != std::string_view::npos;) {
    const std::size_t start = at + 2;
    const std::size_t end = std::min(head.find("\r\n", start), head.size());
    const std::string_view line = head.substr(start, end - start);
    // The length test comes first, as it keeps both the index and the comparison within the line.
    if (line.size() > name.size() && line[name.size()] == ':' &&
        ::strncasecmp(line.data(), name.data(), name.size()) == 0) {
      std::string_view value = line.substr(name.size() + 1);
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      return value;
    }
    // The break that ends this line also opens the next one, so the search resumes on it.
    at = end < head.size() ? end : std::string_view::npos;
  }
  return std::nullopt;
}

// An answer without a complete head and one with an empty body both give an empty view.
std::string_view answer_body(std::string_view answer) {
  const std::size_t head_end = answer.find(kHeadEnd);
  return head_end == std::string_view::npos ? std::string_view() : answer.substr(head_end + kHeadEnd.size());
}

}  // namespace qovi_bench
