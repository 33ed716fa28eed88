// The render, props and load-test routes through the route table, as the server calls
// them: the framework's refusals, the error bodies, the timing headers and the pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <string>
#include <thread>
#include <vector>

#include "qovi_core/tests/support/regex.hpp"
#include "qovi_demo/src/playground/default_props.hpp"
#include "qovi_demo/src/playground/routes.hpp"
#include "qovi_demo/tests/playground/support.hpp"

namespace qovi_demo::playground {
namespace api_routes_test {

using namespace testing;

// A loopback port that was free a moment ago and has nothing listening now.
int closed_port() {
  boost::asio::io_context io;
  // Port 0 lets the system choose. The port number is read before the acceptor is destroyed on
  // return, and from then on nothing listens there, so a connection is refused at once instead of
  // waiting for a timeout.
  const boost::asio::ip::tcp::acceptor probe(io, {boost::asio::ip::address_v4::loopback(), 0});
  return probe.local_endpoint().port();
}

// Points the two outside engines and this server's own HTTP port at closed ports, so a load test
// started from these routes finds no server at all and still has to answer.
AppConfig test_config() {
  AppConfig c;
  c.demo_dir = "/nonexistent/qovi_demo";
  c.node_base = "http://localhost:" + std::to_string(closed_port());
  c.bun_base = "http://localhost:" + std::to_string(closed_port());
  c.served_port->store(closed_port());
  return c;
}

const Router& router() {
  // Built at the first call and shared by every test here. Initialisation of a local static is
  // thread-safe, which matters because `TwoRendersAtOnce` may be the first to call this, from two
  // threads.
  static const Router r = build_router(test_config());
  return r;
}

Response post(std::string target, std::string body, std::string type = "application/json") {
  Request r = request(Method::Post, std::move(target), std::move(body));
  // An empty `type` leaves the header out altogether instead of sending an empty one; the 415 case
  // for a missing content type depends on this.
  if (!type.empty()) r.headers.add("content-type", std::move(type));
  return response_of(router().dispatch(r));
}

std::string body_of(const Response& r) { return std::string(r.body.view()); }

TEST(RenderRoute, RefusalsOfTheBodyReader) {
  const Response no_type = post("/api/render", R"({"page":"home"})", "");
  EXPECT_EQ(no_type.status, 415);
  EXPECT_EQ(body_of(no_type), "Expected request with `Content-Type: application/json`");
  EXPECT_EQ(content_type(no_type), "text/plain; charset=utf-8");

  const Response empty = post("/api/render", "");
  EXPECT_EQ(empty.status, 400);
  EXPECT_EQ(body_of(empty), "Failed to parse the request body as JSON: EOF while parsing a value at line 1 column 0");

  // The column is that of the offending value: in `{"page": 5}` the digit is the tenth character.
  const Response number = post("/api/render", R"({"page": 5})");
  EXPECT_EQ(number.status, 422);
  EXPECT_EQ(body_of(number),
            "Failed to deserialize the JSON body into the target type: page: invalid type: integer `5`, expected a "
            "string at line 1 column 10");

  // Too few elements is a mismatch with the target type, hence 422, while a surplus element gets
  // 400, the status of a body that can't be read as JSON.
  const Response short_array = post("/api/render", R"(["home"])");
  EXPECT_EQ(short_array.status, 422);
  EXPECT_THAT(body_of(short_array), HasSubstr("invalid length 1, expected struct RenderRequest with 2 elements"));
  EXPECT_EQ(post("/api/render", R"(["home",null,1])").status, 400);

  // The two sides of the limit of 2 MiB, 2097152 bytes. One byte more is refused with 413. The
  // second body is the 17 characters of `{"page":"search"}` padded with spaces to exactly the
  // limit, and it renders, since JSON allows white space after the value.
  EXPECT_EQ(post("/api/render", std::string(2 * 1024 * 1024 + 1, ' ')).status, 413);
  EXPECT_EQ(post("/api/render", R"({"page":"search"})" + std::string(2 * 1024 * 1024 - 17, ' ')).status, 200);
}

TEST(RenderRoute, ErrorsOfTheRenderAreJsonBodies) {
  // Page names match exactly, by case and without trimming, and the name is judged before the
  // props: the second case has bad props as well but reports the page. Columns in props errors
  // count from the start of the props text, not of the body. In the last case the string's closing
  // quote is character 20 of the props, though 23 more characters precede them in the body.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"page":"Home"})", R"({"error":"unknown page"})"},
      {R"({"page":" home","props":{"x":1}})", R"({"error":"unknown page"})"},
      {R"({"page":"home","props":{}})", R"({"error":"missing field `listings` at line 1 column 2"})"},
      {R"({"page":"home","props":7})",
       R"({"error":"invalid type: integer `7`, expected struct HomeDataOwned at line 1 column 1"})"},
      {R"({"page":"home","props":{"listings":"\u0001"}})",
       R"({"error":"invalid type: string \"\\u{1}\", expected a sequence at line 1 column 20"})"},
  };
  for (const auto& [body, error] : cases) {
    const Response r = post("/api/render", body);
    EXPECT_EQ(r.status, 400) << body;
    EXPECT_EQ(body_of(r), error) << body;
    EXPECT_EQ(content_type(r), "application/json");
    EXPECT_EQ(r.headers.items().size(), 1u);  // no timing headers
  }
}

TEST(RenderRoute, EveryPageFromItsDefaultsWithTimingHeaders) {
  for (const char* page : {"home", "search", "listing", "nike-catalog", "nike-pdp"}) {
    // The extra `engine` member shows that members the request doesn't know are ignored, not
    // refused.
    const Response r = post("/api/render", std::string(R"({"page":")") + page + R"(","engine":"x"})");
    ASSERT_EQ(r.status, 200) << page << ": " << body_of(r);
    std::vector<std::string> names;
    for (const auto& [name, value] : r.headers.items()) names.emplace_back(name);
    // `ElementsAre` fixes the order of the headers as well as their names, so adding or moving one
    // fails here.
    EXPECT_THAT(names, ElementsAre("content-type", "x-render-us", "x-deser-us", "x-e2e-us", "x-html-size"));
    EXPECT_EQ(content_type(r), "text/html; charset=utf-8");
    for (const char* timing : {"x-render-us", "x-deser-us", "x-e2e-us"})
      EXPECT_THAT(std::string(*r.header(timing)), qovi_test::FullyMatchesExtended("[0-9]+\\.[0-9]{3}")) << timing;
    EXPECT_EQ(*r.header("x-html-size"), std::to_string(r.body.size()));
    EXPECT_THAT(body_of(r), StartsWith("<!DOCTYPE html>"));
  }
  // Null props are no props; posted props are read as sent, in either form.
  EXPECT_EQ(body_of(post("/api/render", R"({"page":"home","props":null})")),
            body_of(post("/api/render", R"({"page":"home"})")));
  // Puts the page's own default text in the second place of the array form; the result must equal
  // the page rendered without props, byte for byte. Timings travel in headers only, so bodies can
  // be compared this way.
  const std::string home_props = *default_props_for("home");
  EXPECT_EQ(body_of(post("/api/render", R"(["home",)" + home_props + "]")),
            body_of(post("/api/render", R"({"page":"home"})")));
}

TEST(RenderRoute, PostedTextsComeBackEscaped) {
  const std::string props =
      R"x({"title":"<script>alert(1)</script>","subtitle":"\"'&","stay_info":"</h1>","filters":["<b>"],"listings":[]})x";
  const Response r = post("/api/render", R"({"page":"search","props":)" + props + "}");
  ASSERT_EQ(r.status, 200) << body_of(r);
  const std::string html = body_of(r);
  EXPECT_THAT(html, HasSubstr("&lt;script&gt;alert(1)&lt;/script&gt;"));
  EXPECT_THAT(html, Not(HasSubstr("<script>alert(1)")));
  // Searches the whole page, not just the filter, so it also relies on the page's own markup
  // having no bare `<b>` tag.
  EXPECT_THAT(html, Not(HasSubstr("<b>")));
}

TEST(RenderRoute, PagesWithoutBoundAreRefused) {
  // Gives 20001 indexes, all naming card 0. With the one listing and the one section that makes
  // the 20003 of the message. The indexes take only about 40 KB, far below the body limit, so the
  // refusal comes from the size of the page asked for and not from the size of the request.
  std::string indexes = "0";
  for (int i = 0; i < 20000; ++i) indexes += ",0";
  const std::string props = R"({"listings":[["a","b",1,"c","d","e"]],"homes_sections":[["t","",[)" + indexes +
                            R"(]]],"experiences_sections":[],"services_sections":[]})";
  const Response r = post("/api/render", R"({"page":"home","props":)" + props + "}");
  EXPECT_EQ(r.status, 422);
  EXPECT_EQ(content_type(r), "application/json");
  EXPECT_EQ(body_of(r), R"({"error":"page too large: 20003 cards and list entries, at most 10000"})");
}

TEST(RenderRoute, TwoRendersAtOnce) {
  // Each thread writes a response of its own, and both are read only after the joins, so the test
  // adds no race itself. Equal bodies show that neither render mixed its output into the other's.
  Response a, b;
  std::thread first([&] { a = post("/api/render", R"({"page":"listing"})"); });
  std::thread second([&] { b = post("/api/render", R"({"page":"listing"})"); });
  first.join();
  second.join();
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(b.status, 200);
  EXPECT_EQ(body_of(a), body_of(b));
}

TEST(PropsRoute, TheDocumentAsItStands) {
  Request req = request(Method::Get, "/api/props");
  const Response r = response_of(router().dispatch(req));
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(content_type(r), "application/json");
  EXPECT_EQ(r.body.view(), default_props_json());
  EXPECT_THAT(body_of(r), StartsWith("{\n  \"home\": {"));
}

TEST(LoadTestRoute, RefusedRequests) {
  EXPECT_EQ(post("/api/loadtest", R"({"page":"home"})", "text/plain").status, 415);
  // A missing field is known only when the object closes, so the column is that of the closing
  // brace, the sixteenth character.
  const Response missing = post("/api/loadtest", R"({"iterations":5})");
  EXPECT_EQ(missing.status, 422);
  EXPECT_EQ(body_of(missing),
            "Failed to deserialize the JSON body into the target type: missing field `page` at line 1 column 16");
  const Response not_struct = post("/api/loadtest", "7");
  EXPECT_EQ(not_struct.status, 422);
  EXPECT_THAT(body_of(not_struct), HasSubstr("expected struct LoadTestRequest"));
  EXPECT_EQ(post("/api/loadtest", R"(["home",1,2,3])").status, 400);

  // This body has the right types, so it passes the reader; the limits are checked afterwards and
  // answer 400 with a JSON error, unlike the plain text of the reader's 422.
  const Response zero = post("/api/loadtest", R"({"page":"home","concurrency":0})");
  EXPECT_EQ(zero.status, 400);
  EXPECT_EQ(body_of(zero), R"({"error":"concurrency must be at least 1"})");
  // One above the largest number accepted.
  const Response many = post("/api/loadtest", R"({"page":"home","iterations":10001})");
  EXPECT_EQ(many.status, 400);
  EXPECT_EQ(body_of(many), R"({"error":"iterations must be at most 10000"})");
  const Response unknown = post("/api/loadtest", R"({"page":"nope","iterations":5})");
  EXPECT_EQ(unknown.status, 400);
  EXPECT_EQ(body_of(unknown), R"({"error":"unknown page"})");
}

TEST(LoadTestRoute, SmallTestWithEveryServerDown) {
  const Response r = post("/api/loadtest", R"({"page":"home","iterations":5,"concurrency":2})");
  ASSERT_EQ(r.status, 200) << body_of(r);
  EXPECT_EQ(content_type(r), "application/json");
  const auto answer = nlohmann::json::parse(body_of(r));
  for (const char* engine : {"qovi", "react", "bun"}) {
    // Requests that failed still count towards the total. The round trip is only required not to
    // be negative, because refused connections leave no time to report.
    EXPECT_EQ(answer[engine]["total_requests"], 5) << engine;
    EXPECT_GE(answer[engine]["roundtrip_us"]["min"].get<double>(), 0.0) << engine;
  }
  EXPECT_GT(answer["qovi"]["ssr_us"]["min"].get<double>(), 0.0);  // the page was written in process
  // These times come from the outside servers' answers; without any answer they stay at zero.
  EXPECT_EQ(answer["react"]["ssr_us"]["max"], 0.0);
  EXPECT_EQ(answer["bun"]["ssr_us"]["max"], 0.0);
}

// Each load test waits for its connections at every engine: none of those waits may miss
// its wake-up, however soon the connections end (here at once, every server being down).
TEST(LoadTestRoute, ManyShortTestsEachEnd) {
  // Repeats because a missed wake-up depends on timing and a single run could pass by luck. If one
  // happened, the request would hang rather than return a wrong status.
  for (int i = 0; i < 60; ++i) {
    const Response r = post("/api/loadtest", R"({"page":"home","iterations":2,"concurrency":2})");
    ASSERT_EQ(r.status, 200) << "test " << i << ": " << body_of(r);
  }
}

}  // namespace api_routes_test
}  // namespace qovi_demo::playground
