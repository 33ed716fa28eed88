// The playground's JSON APIs: POST /api/render (a page from posted or default props, with
// its timing headers), GET /api/props (the default props document) and POST /api/loadtest.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qovi_demo/src/json_types/read.hpp"
#include "qovi_demo/src/playground/http.hpp"
#include "qovi_demo/src/playground/loadtest.hpp"
#include "qovi_demo/src/playground/reply.hpp"

namespace qovi_demo::playground {

// The exact text of a JSON value where it stands in the text being read: valid as long
// as that text is.
struct JsonTextView {
  std::string_view json;
};

// The body of POST /api/render. `props` is the exact text of its value in the body;
// absent and null both mean the page's default props.
struct RenderRequest {
  std::string page;
  std::optional<JsonTextView> props;

  static constexpr auto json_schema() {
    using R = RenderRequest;
    return json_types::record("RenderRequest", json_types::field("page", &R::page),
                              json_types::field("props", &R::props));
  }
};

}  // namespace qovi_demo::playground

namespace qovi_demo::json_types {

// A value read as its text, checked and skipped, not copied.
template <>
struct ValueKind<playground::JsonTextView> {
  static bool read(Reader& r, playground::JsonTextView& out) { return r.skip_value(out.json); }
};

}  // namespace qovi_demo::json_types

namespace qovi_demo::playground {

// 400 with the compact body {"error":message}.
Response err_response_str(std::string_view message);

// POST /api/render: a short page is rendered at once, on the calling thread, its answer
// left in the thread's writer (a transient body); a long one on the blocking pool. A
// successful answer writes its timing line to standard error.
Reply render_page(Request& request);

// GET /api/props: the default props document as it stands.
Response default_props();

// The 409 refusal of a load test asked for while another one runs.
inline constexpr std::string_view kLoadTestRunning =
    "a load test is already running: wait for its answer, then ask again";

// POST /api/loadtest against the given render URLs. The whole test runs on a thread of its
// own, so the workers and the blocking pool keep serving the requests it sends to this
// server; one test runs at a time.
Reply loadtest(Request& request, const LoadTargets& targets);

}  // namespace qovi_demo::playground
