// The proxies' answers to upstream answers made up in memory.
#include "qovi_demo/src/playground/proxy.hpp"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "qovi_demo/tests/playground/support.hpp"

namespace qovi_demo::playground {
namespace proxy_test {

using testing::content_type;

// Builds an upstream answer by hand. Headers are added in the order listed, and a name may be
// given twice, as the render test does.
UpstreamReply reply(int status, std::string body,
                    std::initializer_list<std::pair<const char*, const char*>> headers = {}) {
  UpstreamReply r;
  r.status = status;
  r.body = std::move(body);
  for (auto [n, v] : headers) r.headers.add(n, v);
  return r;
}

TEST(Proxy, NoAnswerIsServerNotReady) {
  // The three proxies are put through the same check. Nothing is sent to these addresses here:
  // finish is called directly, and nullopt takes the place of an upstream that gave no answer.
  for (Fetch f : {proxy_html("http://localhost:1/", "node"), proxy_render_to("http://localhost:1/api/render", ""),
                  proxy_node_assets("http://localhost:1", "a.js")}) {
    const Response r = f.finish(std::nullopt);
    EXPECT_EQ(r.status, 502);
    EXPECT_EQ(r.body.view(), "Server not ready");
    EXPECT_EQ(content_type(r), "text/plain; charset=utf-8");
  }
}

// No answer from an engine whose process has ended says so, by name; one that still runs
// (or that the playground did not start) is not ready yet. An answer passes either way.
TEST(Proxy, NoAnswerFromAnEndedEngineIsNotRunning) {
  // One status object is shared by the fetches, so a single ended() call changes what all three
  // kinds report.
  auto engine = std::make_shared<EngineStatus>("Bun server");
  // Makes new fetches on each call, so the second loop works with ones created after the engine
  // ended.
  const auto fetches = [&] {
    return std::vector<Fetch>{proxy_html("http://localhost:1/", "bun", engine),
                              proxy_render_to("http://localhost:1/api/render", "", engine),
                              proxy_node_assets("http://localhost:1", "a.js", engine)};
  };
  for (Fetch& f : fetches()) EXPECT_EQ(f.finish(std::nullopt).body.view(), "Server not ready");
  engine->ended("exit status 3");
  for (Fetch& f : fetches()) {
    const Response r = f.finish(std::nullopt);
    EXPECT_EQ(r.status, 502);
    // The text joins the name given to EngineStatus with the reason given to ended().
    EXPECT_EQ(r.body.view(), "Bun server not running: exit status 3");
    EXPECT_EQ(content_type(r), "text/plain; charset=utf-8");
    UpstreamReply answered;
    answered.status = 200;
    // The same fetch is finished a second time, now with an answer, to show that the ended engine
    // matters only when no answer came.
    EXPECT_EQ(f.finish(answered).status, 200);
  }
}

// The bounds are tested from both sides: 100 and 999 pass unchanged, while 99 and 1000 turn into
// 502, as does 0.
TEST(Proxy, StatusPassesWhenItIsThreeDigits) {
  EXPECT_EQ(upstream_status(100), 100);
  EXPECT_EQ(upstream_status(404), 404);
  EXPECT_EQ(upstream_status(999), 999);
  EXPECT_EQ(upstream_status(99), 502);
  EXPECT_EQ(upstream_status(1000), 502);
  EXPECT_EQ(upstream_status(0), 502);
}

// A run of bytes that could still begin a valid character counts as one error, and a byte that
// cannot continue it starts a new one. E2 82 before "A" therefore gives one replacement mark,
// while ED A0 80 gives three, because A0 may not follow ED.
TEST(Proxy, LossyUtf8ReplacesEachMaximalInvalidSubpart) {
  // Some literals are split after an escape because a hex escape takes in every hex digit that
  // follows: "\xFFb" in one piece would be read as a single, too large number.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "plain \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // two lone continuations
      {"\xE2\x82"
       "A",
       "\xEF\xBF\xBD"
       "A"},                                                                     // a truncated sequence is one
      {"\xF0\x9F\x98", "\xEF\xBF\xBD"},                                          // cut at the end
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                  // overlong lead byte
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // a surrogate
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(decode_utf8_lossy(c.in), c.out);
}

TEST(Proxy, HtmlAnswerIsRewrittenUtf8) {
  // The page has links with and without a further path, one inside a script, and two different
  // showcases. It ends in "qovix" and a byte that is not valid UTF-8.
  const std::string page =
      "<a href=\"/showcase/airbnb/qovi\"></a><a href=\"/showcase/airbnb/qovi/search\"></a>"
      "<script>go('/showcase/airbnb/qovi')</script><a href=\"/showcase/nike/qovi/product\"></a>"
      "x/showcase/airbnb/qovix \xFF";
  Fetch f = proxy_html("http://localhost:1/", "node");
  EXPECT_EQ(f.request.method, Method::Get);
  // The upstream names another charset, but the body is decoded as UTF-8 all the same: the final
  // FF becomes the replacement mark, and the answer declares utf-8.
  const Response r = f.finish(reply(200, page, {{"content-type", "text/html; charset=iso-8859-1"}, {"x-a", "b"}}));
  EXPECT_EQ(r.status, 200);
  // Only the content type remains; x-a is not passed on.
  EXPECT_EQ(r.headers.items().size(), 1u);
  EXPECT_EQ(content_type(r), "text/html; charset=utf-8");
  // The match is on the text of the path without a check for where the name ends, so "qovix"
  // becomes "nodex".
  EXPECT_EQ(r.body.view(),
            "<a href=\"/showcase/airbnb/node\"></a><a href=\"/showcase/airbnb/node/search\"></a>"
            "<script>go('/showcase/airbnb/node')</script><a href=\"/showcase/nike/node/product\"></a>"
            "x/showcase/airbnb/nodex \xEF\xBF\xBD");
  // The replacement does not scan what it inserted.
  EXPECT_EQ(rewrite_showcase_links("/showcase/nike/qovi/showcase/nike/qovi", "qovi"),
            "/showcase/nike/qovi/showcase/nike/qovi");
}

// Covers both directions: the request is a JSON POST even with an empty body, and the answer keeps
// the upstream's status and body along with the chosen headers.
TEST(Proxy, RenderAnswerCopiesFiveHeadersFirstValueOnly) {
  Fetch f = proxy_render_to("http://localhost:1/api/render", "");
  EXPECT_EQ(f.request.method, Method::Post);
  EXPECT_EQ(f.request.headers.find("Content-Type"), "application/json");
  EXPECT_TRUE(f.request.body.empty());
  // The upstream sends x-render-us twice in different case, includes a header that must not pass,
  // and lists the others in an order unlike the one expected below.
  const Response r = f.finish(reply(400, "{\"error\":\"x\"}",
                                    {{"X-Render-Us", "12.5"},
                                     {"x-render-us", "99"},
                                     {"Content-Type", "application/json"},
                                     {"x-html-size", "1234"},
                                     {"x-other", "no"},
                                     {"x-e2e-us", "20.000"},
                                     {"x-deser-us", "1.5"}}));
  EXPECT_EQ(r.status, 400);
  // The order here is the proxy's own, not the upstream's: x-html-size arrives before x-e2e-us but
  // is answered last. Of the two x-render-us values the first, 12.5, is kept.
  const std::vector<Header> expected = {{"content-type", "application/json"},
                                        {"x-render-us", "12.5"},
                                        {"x-deser-us", "1.5"},
                                        {"x-e2e-us", "20.000"},
                                        {"x-html-size", "1234"}};
  // ElementsAreArray compares order and length as well, so an extra header such as x-other would
  // fail the test.
  EXPECT_THAT(r.headers.items(), ::testing::ElementsAreArray(expected));
  EXPECT_EQ(r.body.view(), "{\"error\":\"x\"}");

  // Headers the upstream did not send are left out; no empty or default ones take their place.
  const Response bare = proxy_render_to("u", "").finish(reply(200, "<p>"));
  EXPECT_TRUE(bare.headers.empty());
  EXPECT_EQ(bare.body.view(), "<p>");
}

// A usable upstream type is copied as it is, and a missing or non-ASCII one becomes
// application/octet-stream. A tab inside the value is accepted.
TEST(Proxy, AssetContentTypeMustBeVisibleAscii) {
  struct Case {
    // The optional tells a missing header from an empty one: nullopt gets the fallback type, while
    // an empty value is passed on as empty.
    std::optional<std::string> upstream;
    const char* answered;
  } cases[] = {
      {"text/javascript", "text/javascript"},     {"text/css;\tcharset=utf-8", "text/css;\tcharset=utf-8"},  {"", ""},
      {std::nullopt, "application/octet-stream"}, {"text/plain; name=\xC3\xA9", "application/octet-stream"},
  };
  for (const Case& c : cases) {
    Fetch f = proxy_node_assets("http://localhost:1", "static/app.js");
    // The asset path is appended below /_next/ on the upstream's base address.
    EXPECT_EQ(f.request.url, "http://localhost:1/_next/static/app.js");
    // The explicit length of 5 keeps the leading zero byte, where a plain C string would end at
    // once. Status 203 shows that the code is passed through and not set to 200.
    UpstreamReply up = reply(203, std::string("\0\1bin", 5));
    if (c.upstream) up.headers.add("Content-Type", *c.upstream);
    const Response r = f.finish(up);
    EXPECT_EQ(r.status, 203);
    EXPECT_EQ(r.headers.items().size(), 1u);
    EXPECT_EQ(content_type(r), c.answered);
    // The body is compared with its length given, so a proxy that cut it at the zero byte would
    // fail.
    EXPECT_EQ(r.body.view(), std::string_view("\0\1bin", 5));
  }
}

}  // namespace proxy_test
}  // namespace qovi_demo::playground
