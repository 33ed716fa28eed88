// The HTTP/1.1 client of the proxies: one new connection per exchange, no time limits,
// at most ten redirects followed, the header "accept: */*" on every request.
#pragma once

#include <utility>  // before Asio: its awaitable header uses std::exchange

#include <boost/asio/awaitable.hpp>

#include "qovi_demo/src/playground/upstream.hpp"

namespace qovi_demo::playground {

// Runs on the caller's executor.
boost::asio::awaitable<UpstreamResult> fetch_upstream(UpstreamRequest request);

}  // namespace qovi_demo::playground
