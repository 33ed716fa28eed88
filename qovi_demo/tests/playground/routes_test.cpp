// The route table without sockets: order, methods, the in-process pages and documents,
// and the upstream requests that the proxy routes make.
#include "qovi_demo/src/playground/routes.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_showcase/src/nike/product/product.hpp"
#include "qovi_demo/src/playground/showcase.hpp"
#include "qovi_demo/tests/playground/support.hpp"
#include "qovi_ui/src/runtime/qovi_css.hpp"
#include "qovi_ui/src/runtime/qovi_js.hpp"

namespace qovi_demo::playground {
namespace routes_test {

using namespace testing;

// Checks the playground's route table by building a Router from a fixed configuration and
// dispatching requests straight into it, with no socket in between. Each test builds its own
// router from test_config, whose two upstream bases differ only in port, so an expected URL shows
// which upstream a route chose. In-process routes are read through get and compared by status,
// headers and exact bytes. Proxy routes go through fetch_of, which stops at the Fetch that
// dispatch returns; one test then hands that Fetch a made-up upstream reply to see what the client
// would receive.
AppConfig test_config() {
  AppConfig c;
  c.demo_dir = "/nonexistent/qovi_demo";
  c.node_base = "http://localhost:41100";
  c.bun_base = "http://localhost:41200";
  return c;
}

TEST(RouteTable, PathsAndMethodsInRegistrationOrder) {
  const Router r = build_router(test_config());
  // The comparison is element by element, so a route added, dropped or moved in build_router needs
  // the same change at the same place here.
  const std::vector<std::string> expected = {"GET /",
                                             "GET /playground",
                                             "GET /playground/*path",
                                             "POST /api/render",
                                             "POST /api/loadtest",
                                             "GET /api/props",
                                             "GET /favicon.ico",
                                             "GET /qovi.css",
                                             "GET /qovi.js",
                                             "GET /assets/*path",
                                             "GET /fonts/:filename",
                                             "GET /images/airbnb/*path",
                                             "GET /images/nike/:filename",
                                             "GET /showcase",
                                             "GET /showcase/airbnb/qovi",
                                             "GET /showcase/airbnb/qovi/search",
                                             "GET /showcase/airbnb/qovi/listing",
                                             "GET /showcase/nike/qovi",
                                             "GET /showcase/nike/qovi/product",
                                             "POST /api/render-node",
                                             "GET /showcase/airbnb/node",
                                             "GET /showcase/airbnb/node/*path",
                                             "GET /showcase/nike/node",
                                             "GET /showcase/nike/node/*path",
                                             "GET /_next/*path",
                                             "POST /api/render-bun",
                                             "GET /showcase/airbnb/bun",
                                             "GET /showcase/airbnb/bun/*path",
                                             "GET /showcase/nike/bun",
                                             "GET /showcase/nike/bun/*path",
                                             "GET /showcase/airbnb",
                                             "GET /showcase/airbnb/search",
                                             "GET /showcase/airbnb/listing",
                                             "GET /showcase/nike",
                                             "GET /showcase/nike/product"};
  std::vector<std::string> actual;
  for (const Route& route : r.routes())
    actual.push_back(std::string(route.method == Method::Post ? "POST " : "GET ") + route.pattern);
  EXPECT_EQ(actual, expected);
  for (const Route& route : r.routes()) {
    // The expected body kind follows from the pattern alone. Of the 35 routes, the two JSON and
    // the two raw ones are exactly the four POST routes; the other 31 must read no body.
    const bool reads_json = route.pattern == "/api/render" || route.pattern == "/api/loadtest";
    const bool reads_raw = route.pattern == "/api/render-node" || route.pattern == "/api/render-bun";
    EXPECT_EQ(route.body, reads_json ? BodyKind::Json : reads_raw ? BodyKind::Raw : BodyKind::None) << route.pattern;
  }
}

TEST(RouteTable, InProcessPagesAnswerOnBothPaths) {
  const Router r = build_router(test_config());
  const std::pair<const char*, const char*> pairs[] = {
      {"/showcase/airbnb/qovi", "/showcase/airbnb"},
      {"/showcase/airbnb/qovi/search", "/showcase/airbnb/search"},
      {"/showcase/airbnb/qovi/listing", "/showcase/airbnb/listing"},
      {"/showcase/nike/qovi", "/showcase/nike"},
      {"/showcase/nike/qovi/product", "/showcase/nike/product"},
  };
  for (const auto& [first, second] : pairs) {
    SCOPED_TRACE(first);
    // The first address is checked in full; the second is tied to it by the byte comparison at the
    // end of the loop.
    const Response a = get(r, first);
    const Response b = get(r, second);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(content_type(a), "text/html; charset=utf-8");
    // One header in all means the content type checked above is the only one the handler sets.
    EXPECT_EQ(a.headers.items().size(), 1u);
    EXPECT_THAT(std::string(a.body.view()), StartsWith("<!DOCTYPE html>"));
    EXPECT_EQ(a.body.view(), b.body.view());
  }
  namespace showcase = qovi_showcase;
  // Ties one page of each brand to its renderer called without arguments. The loop above only
  // shows that two addresses agree with each other, which they would also do if both served the
  // same wrong page.
  EXPECT_EQ(get(r, "/showcase/airbnb").body.view(), showcase::airbnb::home::render().view());
  EXPECT_EQ(get(r, "/showcase/nike/product").body.view(), showcase::nike::product::render().view());
  // Patterns match exactly: a trailing slash is neither dropped nor redirected.
  EXPECT_EQ(get(r, "/showcase/airbnb/").status, 404);
}

TEST(RouteTable, FixedDocuments) {
  const Router r = build_router(test_config());
  const Response index = get(r, "/showcase");
  EXPECT_EQ(index.status, 200);
  EXPECT_EQ(content_type(index), "text/html; charset=utf-8");
  // The exact size of the index page. Any edit to its text changes this number, and
  // server_e2e_test.cpp expects the same 4814 bytes over a real connection.
  EXPECT_EQ(index.body.size(), 4814u);
  const std::string page(index.body.view());
  // The closing quote in each needle pins the end of the address: without it, a link to
  // /showcase/nike/node/product would also satisfy the search for /showcase/nike/node.
  for (const char* link : {"/showcase/airbnb/qovi\"", "/showcase/airbnb/node/search\"", "/showcase/airbnb/bun/listing\"",
                           "/showcase/nike/node\"", "/showcase/nike/bun/product\"", "href=\"/playground\""})
    EXPECT_THAT(page, HasSubstr(link));
  EXPECT_THAT(page, HasSubstr("<title>Qovi Showcases</title>"));

  const Response icon = get(r, "/favicon.ico");
  EXPECT_EQ(icon.status, 200);
  EXPECT_EQ(icon.headers.items().size(), 1u);
  EXPECT_EQ(content_type(icon), "image/x-icon");
  // Fatal, unlike the checks around it, because the lines below index into the body at fixed
  // offsets and must not run on a shorter one.
  ASSERT_EQ(icon.body.size(), 114525u);
  const std::string_view ico = icon.body.view();
  // The length is given because the literal holds zero bytes: built from the bare pointer, the
  // view would end at the first one and be empty. The bytes are three little-endian 16-bit
  // numbers: 0, then 1 for an icon, then 6 images.
  EXPECT_EQ(ico.substr(0, 6), std::string_view("\0\0\1\0\6\0", 6));  // an icon file of six images
  // The six directory entries: 16, 32, 48, 64, 128 and 256 (written 0) pixels square.
  const unsigned char widths[] = {16, 32, 48, 64, 128, 0};
  // Directory entries are 16 bytes each and start after the 6-byte header, with the width in the
  // first byte and the height in the second. For i = 2 that is offsets 38 and 39, both 48.
  for (int i = 0; i < 6; ++i) {
    // The cast matters for the 128-pixel entry: where char is signed, that byte would read as
    // -128.
    EXPECT_EQ(static_cast<unsigned char>(ico[6 + 16 * i]), widths[i]);
    EXPECT_EQ(static_cast<unsigned char>(ico[6 + 16 * i + 1]), widths[i]);
  }
  EXPECT_NE(ico.find("\x89PNG"), std::string_view::npos);  // the largest is a PNG
}

TEST(RouteTable, RuntimeScriptAndStylesheetFromMemory) {
  const Router r = build_router(test_config());
  struct Case {
    const char* path;
    const char* type;
    std::string_view bytes;
  };
  const Case cases[] = {
      {"/qovi.js", "application/javascript; charset=utf-8", qovi_ui::runtime::qovi_js()},
      {"/qovi.css", "text/css; charset=utf-8", qovi_ui::runtime::qovi_css()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Asked twice from one router, so that an answer which depended on an earlier request would
    // show.
    const Response first = get(r, c.path);
    const Response second = get(r, c.path);
    for (const Response* res : {&first, &second}) {
      EXPECT_EQ(res->status, 200);
      EXPECT_EQ(res->headers.items().size(), 1u);  // no caching or validation headers
      EXPECT_EQ(content_type(*res), c.type);
      EXPECT_EQ(res->body.view(), c.bytes);
    }
  }
  // The loop compares the routes with the same functions that supply the bytes, so it would pass
  // even if these returned the wrong text. The opening lines pin which document each one is.
  EXPECT_THAT(std::string(get(r, "/qovi.js").body.view()), StartsWith("/*\n * Qovi UI - Hydration Runtime\n"));
  EXPECT_THAT(std::string(get(r, "/qovi.css").body.view()), StartsWith("/*\n * Qovi UI - Component Stylesheet\n"));
}

TEST(RouteTable, PlaygroundPageOnEveryPlaygroundAddress) {
  // One fixed document whatever follows /playground/: the page reads its address itself.
  const Router r = build_router(test_config());
  for (const char* path : {"/", "/playground", "/playground/nike/nike-pdp", "/playground/anything/else"}) {
    SCOPED_TRACE(path);
    const Response page = get(r, path);
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.headers.items().size(), 1u);
    EXPECT_EQ(content_type(page), "text/html; charset=utf-8");
    EXPECT_EQ(page.body.view(), playground_document());
  }
  EXPECT_EQ(get(r, "/playground/").status, 404);
  const std::string page(playground_document());
  EXPECT_THAT(page, StartsWith("<!DOCTYPE html>\n<html lang=\"en\">"));
  for (const char* part : {"<title>Qovi Playground</title>", "data-engine=\"qovi\">Qovi (C++)</button>",
                           "id=\"open-route-link\" class=\"control\" href=\"/showcase/airbnb/qovi/listing\""})
    EXPECT_THAT(page, HasSubstr(part));
  // The page stands alone: no outside script, style sheet or font.
  for (const char* outside : {"http://", "https://", "<link", "<script src"})
    EXPECT_THAT(page, Not(HasSubstr(outside))) << outside;
}

// The upstream request of a proxy route, without sending it.
Fetch fetch_of(const Router& r, Method method, std::string target, std::string body = {}) {
  Request req = request(method, std::move(target), std::move(body));
  Reply reply = r.dispatch(req);
  // Not fatal, since gtest's ASSERT macros need a function that returns void. After a wrong kind
  // of reply the helper returns an empty Fetch, and the caller's own checks then fail as well.
  EXPECT_TRUE(std::holds_alternative<Fetch>(reply)) << req.target;
  if (auto* f = std::get_if<Fetch>(&reply)) return std::move(*f);
  return Fetch{};
}

TEST(RouteTable, ProxyRoutesAskTheirUpstream) {
  const Router r = build_router(test_config());
  // Airbnb pages sit at the upstream's root and Nike pages under /nike, so the proxy swaps its own
  // prefix for one of these: /showcase/nike/node/product becomes /nike/product. Paths under /_next
  // go to the Node server whole. The query is not passed on: /search?q=1 is asked as /search.
  struct Case {
    const char* target;
    const char* url;
  } cases[] = {
      {"/showcase/airbnb/node", "http://localhost:41100/"},
      {"/showcase/airbnb/node/search?q=1", "http://localhost:41100/search"},
      {"/showcase/airbnb/node/a%3Fb", "http://localhost:41100/a?b"},
      {"/showcase/nike/node", "http://localhost:41100/nike"},
      {"/showcase/nike/node/product", "http://localhost:41100/nike/product"},
      {"/_next/static/x.js", "http://localhost:41100/_next/static/x.js"},
      {"/showcase/airbnb/bun", "http://localhost:41200/"},
      {"/showcase/airbnb/bun/listing", "http://localhost:41200/listing"},
      {"/showcase/nike/bun", "http://localhost:41200/nike"},
      {"/showcase/nike/bun/product", "http://localhost:41200/nike/product"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const Fetch f = fetch_of(r, Method::Get, c.target);
    EXPECT_EQ(f.request.method, Method::Get);
    EXPECT_EQ(f.request.url, c.url);
    EXPECT_TRUE(f.request.body.empty());
  }
  EXPECT_EQ(get(r, "/showcase/airbnb/node/").status, 404);

  // Both render routes end at the same upstream path and differ only in the base. The body must
  // arrive byte for byte, labelled as JSON.
  for (auto [target, url] : {std::pair{"/api/render-node", "http://localhost:41100/api/render"},
                             std::pair{"/api/render-bun", "http://localhost:41200/api/render"}}) {
    const Fetch f = fetch_of(r, Method::Post, target, "{\"page\":\"home\"}");
    EXPECT_EQ(f.request.method, Method::Post);
    EXPECT_EQ(f.request.url, url);
    EXPECT_EQ(f.request.body, "{\"page\":\"home\"}");
    EXPECT_EQ(f.request.headers.find("content-type"), "application/json");
  }
}

TEST(RouteTable, HtmlProxyRewritesForItsEngine) {
  const Router r = build_router(test_config());
  Fetch f = fetch_of(r, Method::Get, "/showcase/nike/bun/product");
  UpstreamReply up;
  up.status = 404;
  up.headers.add("content-type", "text/html; charset=latin1");
  // One link for each brand, though the route asked is a Nike one: the rewrite follows the engine,
  // not the brand. Only the engine segment changes, so /search stays in place.
  up.body = "<a href=\"/showcase/nike/qovi\">x</a><a href=\"/showcase/airbnb/qovi/search\">";
  // Runs by hand the step that turns an upstream reply into the client's response. The 404 passes
  // through, while the content type becomes UTF-8 whatever charset the upstream named, here
  // latin1.
  const Response resp = f.finish(up);
  EXPECT_EQ(resp.status, 404);
  EXPECT_EQ(content_type(resp), "text/html; charset=utf-8");
  EXPECT_EQ(resp.body.view(), "<a href=\"/showcase/nike/bun\">x</a><a href=\"/showcase/airbnb/bun/search\">");
}

}  // namespace routes_test
}  // namespace qovi_demo::playground
