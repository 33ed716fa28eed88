// The load test's HTTP client: POSTs over loopback with Boost.Beast, every request of a
// batch on its own connection, all of them in flight together on one private I/O context.
// Every step of a request has a time limit, so a server that never answers fails the
// request instead of holding the batch.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "qovi_demo/src/playground/loadtest.hpp"

namespace qovi_demo::playground {

// How long each step of one request may take; a step over its time fails the request.
struct LoadTimeouts {
  std::chrono::milliseconds connect{5'000};
  std::chrono::milliseconds send{10'000};
  std::chrono::milliseconds head{30'000};  // from the request sent to the whole response head
  std::chrono::milliseconds body{30'000};  // from the head to the end of the body
};

class HttpLoadClient final : public LoadClient {
 public:
  explicit HttpLoadClient(LoadTimeouts timeouts = {});
  ~HttpLoadClient() override;
  HttpLoadClient(const HttpLoadClient&) = delete;
  HttpLoadClient& operator=(const HttpLoadClient&) = delete;

  void warm_up(const std::string& url, const std::string& body) override;
  std::vector<Exchange> batch(const std::string& url, const std::string& body, std::size_t count,
                              RoundtripEnd end) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qovi_demo::playground
