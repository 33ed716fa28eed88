// A kept-alive HTTP/1.1 connection to a server on loopback that POSTs JSON and reads each
// answer whole, head and body, exactly as the server sent it. Every wait is bounded.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qovi_bench {

class AnswerConnection {
 public:
  // `limit_seconds`: how long one wait for the server may take.
  explicit AnswerConnection(int port, int limit_seconds = 5) : port_(port), limit_seconds_(limit_seconds) {}
  ~AnswerConnection();
  AnswerConnection(const AnswerConnection&) = delete;
  AnswerConnection& operator=(const AnswerConnection&) = delete;

  // The whole answer to a POST of `json` to `path`, or nothing when the exchange failed;
  // the connection is then closed, and the next call opens another.
  std::optional<std::string> post(const std::string& path, const std::string& json);

 private:
  bool connect();
  void close();

  int port_;
  int limit_seconds_;
  int fd_ = -1;
};

// The value of the header `name` (letter case ignored) in the head of `answer`.
std::optional<std::string_view> answer_header(std::string_view answer, std::string_view name);

// The body of `answer`: what follows its head.
std::string_view answer_body(std::string_view answer);

}  // namespace qovi_bench
