// The proxies to the outside server-rendering servers: their pages with the links to the
// in-process pages turned into links to the same engine's routes, their render API with
// five headers passed back, and the Node server's asset files. Each request makes its
// own upstream exchange; nothing is kept between requests and nothing is logged.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "qovi_demo/src/playground/engine_status.hpp"
#include "qovi_demo/src/playground/reply.hpp"

namespace qovi_demo::playground {

// The outside server's process as far as it is known, for the answer when the server does
// not answer; null when the playground started none.
using EngineRef = std::shared_ptr<const EngineStatus>;

// GET `url`, answer its body as HTML (decoded lossily, links rewritten for `engine`).
Fetch proxy_html(std::string url, std::string engine, EngineRef status = nullptr);
// POST `body` to `url` as JSON; pass back status, the copied render headers and the body.
Fetch proxy_render_to(std::string url, std::string body, EngineRef status = nullptr);
// GET `base` + "/_next/" + `path`; pass back status, content type and bytes.
Fetch proxy_node_assets(std::string_view base, std::string_view path, EngineRef status = nullptr);

// The building blocks, exposed for tests.

// The answer when no upstream answer arrived: 502 "Server not ready".
Response server_not_ready();
// The same, except once the engine's process has ended: 502 naming the engine and how it
// ended ("Hono server not running: exit status 1").
Response upstream_unreachable(const EngineStatus* engine);
// An upstream status from 100 to 999 is passed on; any other becomes 502.
int upstream_status(int status) noexcept;
// UTF-8 with every maximal invalid subsequence replaced by U+FFFD.
std::string decode_utf8_lossy(std::string_view bytes);
// "/showcase/airbnb/qovi" and then "/showcase/nike/qovi" replaced by the engine's paths.
std::string rewrite_showcase_links(std::string_view html, std::string_view engine);

}  // namespace qovi_demo::playground
