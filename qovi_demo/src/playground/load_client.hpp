// The load test's HTTP client: POSTs over loopback with Boost.Beast on kept-alive
// connections, so that the client costs less per request than the servers it measures.
// A run with a concurrency of n goes on the URL's first n connections, opened on first use
// and kept for the next runs until the client turns to another URL; each connection sends
// its next request as soon as its answer is in, on the thread it belongs to. The
// connections are spread over threads of the client's own, one a connection up to one a
// processor, so that no one thread's reading of answers sets the rate, and no request waits
// for another thread to be woken. Every step of a request has a time limit, so a server
// that never answers fails the request instead of holding the run.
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
  // `max_threads` 0: as many as the machine has processors.
  explicit HttpLoadClient(LoadTimeouts timeouts = {}, unsigned max_threads = 0);
  ~HttpLoadClient() override;
  HttpLoadClient(const HttpLoadClient&) = delete;
  HttpLoadClient& operator=(const HttpLoadClient&) = delete;

  // One request on the URL's first connection, its answer read whole and not timed: the
  // connection stays open for the runs.
  void warm_up(const std::string& url, const std::string& body) override;
  std::vector<Exchange> run(const std::string& url, const std::string& body, std::size_t total,
                            std::size_t concurrency) override;
  double cpu_us() const override;

  // Connections opened so far, over all URLs (a reused connection is not counted again).
  std::size_t connections_opened() const;
  // Threads the client runs its connections on.
  std::size_t threads() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qovi_demo::playground
