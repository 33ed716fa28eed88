// The load test's HTTP client: POSTs over loopback with Boost.Beast, every request of a
// batch on its own connection, all of them in flight together on one private I/O context.
// No time limit is set: a server that never answers holds the batch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qovi_demo/src/playground/loadtest.hpp"

namespace qovi_demo::playground {

class HttpLoadClient final : public LoadClient {
 public:
  HttpLoadClient();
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
