/*
 * Exercises the router from a request to its answer, then the JSON body reader that handlers call.
 * The routing tests build the same small table, whose handlers echo the route's name and captures,
 * so that a response body shows which route ran and with what. The path is matched first, then the
 * method, then the body against its kind and size, and each stage has its own refusal: 404, 405,
 * 415 or 413. The last tests leave the router out and call the media type check and read_json_body
 * directly on requests they make up.
 */
#include "qovi_demo/src/playground/router.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qovi_demo/src/json_types/schema.hpp"
#include "qovi_demo/src/playground/json_body.hpp"
#include "qovi_demo/tests/playground/support.hpp"

namespace qovi_demo::playground {
namespace router_test {

using namespace testing;

// Each handler answers with its name and its captures, so a test sees which route ran.
Handler echo(std::string name) {
  // The name is captured by value because the handler outlives the call to `echo`. A capture the
  // route does not have reads as empty and is left out of the text.
  return [name](Request&, const Params& p) -> Reply {
    std::string text = name;
    for (const char* capture : {"name", "rest", "path"})
      if (!p.get(capture).empty()) text += std::string(" ") + capture + "=" + std::string(p.get(capture));
    return plain_text(200, text);
  };
}

Router sample_router() {
  Router r;
  r.get("/", echo("root"));
  r.get("/files/*rest", echo("files"));
  r.get("/files/readme", echo("readme"));
  r.get("/users/:name", echo("user"));
  r.get("/users/:name/posts", echo("posts"));
  r.post("/api/raw", BodyKind::Raw, echo("raw"));
  r.post("/api/json", BodyKind::Json, echo("json"));
  return r;
}

// Captures are decoded only after the path is split: "a%20b%2Fc+d" stays one segment and gives "a
// b/c+d", although it then contains a slash.
TEST(Router, MatchesLiteralNamedAndRestSegments) {
  const Router r = sample_router();
  struct Case {
    const char* target;
    int status;
    const char* body;
  } cases[] = {
      {"/", 200, "root"},
      {"/files/a", 200, "files rest=a"},
      {"/files/a/b/c.txt", 200, "files rest=a/b/c.txt"},
      {"/files/readme", 200, "readme"},  // a literal binds tighter than the rest
      {"/files/readme/x", 200, "files rest=readme/x"},
      {"/users/ann", 200, "user name=ann"},
      {"/users/ann/posts", 200, "posts name=ann"},
      {"/users/ann?sort=1", 200, "user name=ann"},       // the query is not part of the path
      {"/users/a%20b%2Fc+d", 200, "user name=a b/c+d"},  // decoded; plus stays plus
      {"/users/%zz", 200, "user name=%zz"},              // a malformed escape stays as it is
      {"/files/", 404, ""},                              // the rest is never empty
      {"/files", 404, ""},
      {"/users/", 404, ""},
      {"/users/ann/", 404, ""},  // no trailing-slash redirect
      {"/USERS/ann", 404, ""},   // no case folding
      {"/nothing", 404, ""},
      {"", 404, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const Response resp = get(r, c.target);
    EXPECT_EQ(resp.status, c.status);
    EXPECT_EQ(resp.body.view(), c.body);
    // An unmatched path gets a bare 404, without body or headers.
    if (c.status == 404) {
      EXPECT_TRUE(resp.headers.empty());
    }
  }
}

TEST(Router, CaptureThatIsNotUtf8IsRefused) {
  const Router r = sample_router();
  // The escapes are well formed but decode to bytes that are not UTF-8, so the request is refused
  // before the handler runs. Compare "%zz" above, which is no escape and is kept as text.
  const Response resp = get(r, "/users/%FF%FE");
  EXPECT_EQ(resp.status, 400);
  EXPECT_EQ(resp.body.view(), "Invalid URL: Invalid UTF-8 in `name`");
  // The message names the capture at fault. C3 opens a two-byte character, but 28 is a plain "("
  // and cannot complete it; C3 A9 in the next check can.
  EXPECT_EQ(get(r, "/files/ok/%C3%28").body.view(), "Invalid URL: Invalid UTF-8 in `rest`");
  EXPECT_EQ(get(r, "/users/%C3%A9").body.view(), "user name=\xC3\xA9");
}

// A 405 needs a path that has a route, only not for this method. Allow lists HEAD beside GET
// because GET routes answer it too, while a POST route lists POST alone.
TEST(Router, WrongMethodAnswers405WithAllow) {
  const Router r = sample_router();
  struct Case {
    Method method;
    const char* target;
    const char* allow;
  } cases[] = {
      {Method::Post, "/users/ann", "GET,HEAD"}, {Method::Delete, "/", "GET,HEAD"},
      {Method::Get, "/api/raw", "POST"},        {Method::Head, "/api/json", "POST"},
      {Method::Other, "/files/x", "GET,HEAD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Request req = request(c.method, c.target);
    const Response resp = response_of(r.dispatch(req));
    EXPECT_EQ(resp.status, 405);
    EXPECT_EQ(resp.header("allow"), c.allow);
    EXPECT_EQ(resp.body.size(), 0u);
  }
}

// The router leaves the GET handler's body in the reply to a HEAD request; it does not strip it.
TEST(Router, HeadRunsTheGetHandler) {
  const Router r = sample_router();
  Request req = request(Method::Head, "/users/bo");
  EXPECT_EQ(response_of(r.dispatch(req)).body.view(), "user name=bo");
}

TEST(Router, BodyLimitIsTwoMebibytes) {
  const Router r = sample_router();
  // The limit is inclusive: a body of exactly kBodyLimit bytes passes, one byte more is refused.
  Request at_limit = request(Method::Post, "/api/raw", std::string(kBodyLimit, 'x'));
  EXPECT_EQ(response_of(r.dispatch(at_limit)).status, 200);
  Request over = request(Method::Post, "/api/raw", std::string(kBodyLimit + 1, 'x'));
  const Response resp = response_of(r.dispatch(over));
  EXPECT_EQ(resp.status, 413);
  EXPECT_EQ(resp.body.view(), "Failed to buffer the request body: length limit exceeded");
  EXPECT_EQ(testing::content_type(resp), "text/plain; charset=utf-8");
}

TEST(Router, JsonRouteTestsContentTypeBeforeTheBodySize) {
  const Router r = sample_router();
  // One oversized request serves for both checks. Without a content type it gets 415; once the
  // header is added, the same body gets 413.
  Request req = request(Method::Post, "/api/json", std::string(kBodyLimit + 1, 'x'));
  Response resp = response_of(r.dispatch(req));
  EXPECT_EQ(resp.status, 415);
  EXPECT_EQ(resp.body.view(), "Expected request with `Content-Type: application/json`");
  req.headers.add("Content-Type", "application/json; charset=utf-8");
  EXPECT_EQ(response_of(r.dispatch(req)).status, 413);
}

// A subtype ending in "+json" counts as JSON, but it needs a name before the plus, so
// "application/+json" is refused. Letter case, parameters and surrounding spaces do not matter.
TEST(JsonBody, MediaTypes) {
  for (const char* yes : {"application/json", "Application/JSON", "application/json; charset=utf-8",
                          "application/vnd.api+json", " application/json "})
    EXPECT_TRUE(is_json_media_type(yes)) << yes;
  for (const char* no : {"", "text/json", "application/jsonx", "application/+json", "json", "text/plain",
                         "application/x-www-form-urlencoded"})
    EXPECT_FALSE(is_json_media_type(no)) << no;
}

// Both fields are required when read from JSON: the default of `count` does not stand in for a
// missing field, as the cases below show.
struct Probe {
  std::string page;
  std::uint32_t count = 0;
  static constexpr auto json_schema() {
    return json_types::record("Probe", json_types::field("page", &Probe::page),
                              json_types::field("count", &Probe::count));
  }
};

// Text that is not valid JSON gives 400, valid JSON of the wrong shape 422. The last case has both
// faults, a missing `count` and a stray comma inside an unknown field; the comma at column 23 is
// met first, so the answer is 400.
TEST(JsonBody, AnswersOfTheExtractor) {
  struct Case {
    const char* body;
    int status;
    const char* text;
  } cases[] = {
      {"", 400, "Failed to parse the request body as JSON: EOF while parsing a value at line 1 column 0"},
      {"{\"page\": \"a\", \"count\": 1} x", 400,
       "Failed to parse the request body as JSON: trailing characters at line 1 column 27"},
      {"{\"page\": 5, \"count\": 1}", 422,
       "Failed to deserialize the JSON body into the target type: page: invalid type: integer `5`, expected a "
       "string at line 1 column 10"},
      {"{\"page\": \"a\"}", 422,
       "Failed to deserialize the JSON body into the target type: missing field `count` at line 1 column 13"},
      {"{\"page\": \"a\", \"x\": [1,]}", 400,
       "Failed to parse the request body as JSON: x: trailing comma at line 1 column 23"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Request req = request(Method::Post, "/", c.body);
    req.headers.add("content-type", "application/json");
    auto read = read_json_body<Probe>(req);
    // std::get throws on the wrong alternative, so the test stops here if a bad body was accepted.
    ASSERT_TRUE(std::holds_alternative<Response>(read));
    const Response& resp = std::get<Response>(read);
    EXPECT_EQ(resp.status, c.status);
    EXPECT_EQ(resp.body.view(), c.text);
  }
  // Fields may come in any order, and a well-formed unknown one is skipped.
  Request ok = request(Method::Post, "/", "{\"count\": 3, \"page\": \"home\", \"extra\": [1]}");
  ok.headers.add("Content-Type", "application/json");
  auto read = read_json_body<Probe>(ok);
  ASSERT_TRUE(std::holds_alternative<Probe>(read));
  EXPECT_EQ(std::get<Probe>(read).page, "home");
  // The body is still good JSON, but without its content type it is refused.
  ok.headers = Headers{};
  EXPECT_EQ(std::get<Response>(read_json_body<Probe>(ok)).status, 415);
}

}  // namespace router_test
}  // namespace qovi_demo::playground
