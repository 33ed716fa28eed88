// Helpers for the playground's handler tests: requests in memory and the parts of a reply
// (with the matchers; a test outside this namespace takes both through `using namespace testing;`).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "qovi_demo/src/playground/router.hpp"
#include "qovi_demo/tests/playground/matchers.hpp"

namespace qovi_demo::playground::testing {

inline Request request(Method method, std::string target, std::string body = {}) {
  Request r;
  r.method = method;
  r.target = std::move(target);
  r.body = std::move(body);
  return r;
}

// The response of a reply that must be finished at once. A transient body (a page left in
// the thread's writer, which the server sends at once) is copied, so that the response
// outlives the next render and the thread.
inline Response response_of(Reply reply) {
  if (auto* offload = std::get_if<Offload>(&reply)) return offload->work();
  EXPECT_TRUE(std::holds_alternative<Response>(reply)) << "the reply is an upstream exchange";
  auto* r = std::get_if<Response>(&reply);
  if (!r) return Response{};
  if (r->body.is_transient()) r->body = Body(std::string(r->body.view()));
  return std::move(*r);
}

inline Response get(const Router& router, std::string target) {
  Request r = request(Method::Get, std::move(target));
  return response_of(router.dispatch(r));
}

inline std::string content_type(const Response& r) { return std::string(r.header("content-type").value_or("<none>")); }

}  // namespace qovi_demo::playground::testing
