// Requests read one after the other into the one `Request` a connection keeps: nothing of
// an earlier, larger request shows in a later one, and the parser's limits hold.
#include "qovi_demo/src/playground/request_parser.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/asio/buffer.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qovi_demo::playground {
namespace {

namespace http = boost::beast::http;
using ::testing::ElementsAre;
using ::testing::Pair;

// Reads `raw` whole into `out`, in pieces of `piece` bytes as a socket might give them.
boost::beast::error_code read(std::string_view raw, Request& out, std::size_t piece = 7) {
  RequestParser parser(out);
  parser.eager(true);
  parser.body_limit(64);
  boost::beast::error_code ec;
  std::string pending;
  for (std::size_t at = 0; at < raw.size() && !parser.is_done(); at += piece) {
    pending.append(raw.substr(at, piece));
    const std::size_t used = parser.put(boost::asio::buffer(pending), ec);
    pending.erase(0, used);
    if (ec == http::error::need_more) ec = {};
    if (ec) return ec;
  }
  if (!parser.is_done()) return http::error::partial_message;
  return ec;
}

TEST(RequestParser, ALaterRequestShowsNothingOfAnEarlierOne) {
  Request r;
  ASSERT_FALSE(
      read("POST /api/render?x=1 HTTP/1.1\r\nHost: a\r\nContent-Type:  application/json \r\n"
           "X-Extra: 1\r\nContent-Length: 19\r\n\r\n{\"page\":\"listing\"} ",
           r));
  EXPECT_EQ(r.method, Method::Post);
  EXPECT_EQ(r.target, "/api/render?x=1");
  EXPECT_THAT(r.headers.items(), ElementsAre(Pair("Host", "a"), Pair("Content-Type", "application/json"),
                                             Pair("X-Extra", "1"), Pair("Content-Length", "19")));
  EXPECT_EQ(r.body, "{\"page\":\"listing\"} ");

  ASSERT_FALSE(read("GET /q HTTP/1.1\r\nHost: b\r\n\r\n", r));
  EXPECT_EQ(r.method, Method::Get);
  EXPECT_EQ(r.target, "/q");
  EXPECT_THAT(r.headers.items(), ElementsAre(Pair("Host", "b")));
  EXPECT_EQ(r.body, "");

  // A chunked body is joined; its trailer fields are read and dropped.
  ASSERT_FALSE(
      read("PATCH /c HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\nX-T: 1\r\n\r\n", r, 1));
  EXPECT_EQ(r.method, Method::Patch);
  EXPECT_THAT(r.headers.items(), ElementsAre(Pair("Transfer-Encoding", "chunked")));
  EXPECT_EQ(r.body, "abcde");
}

TEST(RequestParser, LimitsHold) {
  Request r;
  // A declared body over the limit is refused with the head read whole.
  RequestParser declared(r);
  declared.body_limit(64);
  boost::beast::error_code ec;
  const std::string head = "POST /big HTTP/1.1\r\nX-A: 1\r\nContent-Length: 65\r\n\r\n";
  declared.put(boost::asio::buffer(head), ec);
  EXPECT_EQ(ec, http::error::body_limit);
  EXPECT_EQ(r.target, "/big");
  EXPECT_THAT(r.headers.items(), ElementsAre(Pair("X-A", "1"), Pair("Content-Length", "65")));

  // Chunks over the limit, and a trailer field longer than a field may be.
  EXPECT_EQ(read("POST /c HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n41\r\n" + std::string(65, 'x') + "\r\n0\r\n\r\n",
                 r, 1000),
            http::error::body_limit);
  EXPECT_THROW(read("POST /c HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX-T: " + std::string(65534, 't') +
                        "\r\n\r\n",
                    r, 70000),
               std::length_error);
}

// A body is framed by its length or by chunks, with chunked the last coding: any other
// request naming a transfer coding is refused once its head is read, before any of what
// follows could be taken as its body or as a request of its own.
TEST(RequestParser, TransferCodingsMustEndInChunked) {
  const std::string smuggled = "GET /showcase HTTP/1.1\r\nHost: x\r\n\r\n";
  for (const char* codings : {"gzip", "xchunked", "chunked, identity", "", "Chunked, gzip"}) {
    SCOPED_TRACE(codings);
    Request r;
    EXPECT_EQ(read(std::string("POST /api/render HTTP/1.1\r\nTransfer-Encoding: ") + codings + "\r\n\r\n" + smuggled, r),
              http::error::bad_transfer_encoding);
    // A length beside such a coding frames nothing either.
    EXPECT_EQ(read(std::string("POST /x HTTP/1.1\r\nTransfer-Encoding: ") + codings + "\r\nContent-Length: 3\r\n\r\nabc",
                   r),
              http::error::bad_transfer_encoding);
  }
  // Chunked last, over one field or two, in any letter case: the chunks are the body.
  for (const char* fields :
       {"Transfer-Encoding: gzip, CHUNKED\r\n", "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n"}) {
    SCOPED_TRACE(fields);
    Request r;
    EXPECT_FALSE(read(std::string("POST /c HTTP/1.1\r\n") + fields + "\r\n3\r\nabc\r\n0\r\n\r\n", r));
    EXPECT_EQ(r.body, "abc");
  }
  // Chunked and then another coding in a later field.
  Request r;
  EXPECT_EQ(read("POST /c HTTP/1.1\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: gzip\r\n\r\n0\r\n\r\n", r),
            http::error::bad_transfer_encoding);
}

// A client waits for "100 Continue" when its HTTP/1.1 head names that expectation, in any
// letter case, alone or in a list, in one field or another; nothing else counts.
TEST(RequestParser, AnExpectationOfContinueIsNoted) {
  const std::pair<std::string, bool> cases[] = {
      {"POST /r HTTP/1.1\r\nExpect: 100-continue\r\n", true},
      {"POST /r HTTP/1.1\r\nexpect:  100-CONTINUE \r\n", true},
      {"POST /r HTTP/1.1\r\nExpect: x-later, 100-continue\r\n", true},
      {"POST /r HTTP/1.1\r\nExpect: x-later\r\nExpect: 100-continue\r\n", true},
      {"POST /r HTTP/1.0\r\nExpect: 100-continue\r\n", false},
      {"POST /r HTTP/1.1\r\nExpect: 100-continued\r\n", false},
      {"POST /r HTTP/1.1\r\nExpect: x-later\r\n", false},
      {"POST /r HTTP/1.1\r\nX-Expect: 100-continue\r\n", false},
      {"POST /r HTTP/1.1\r\n", false},
  };
  for (const auto& [head, expects] : cases) {
    SCOPED_TRACE(head);
    Request r;
    RequestParser parser(r);
    boost::beast::error_code ec;
    const std::string whole = head + "Content-Length: 3\r\n\r\n";
    parser.put(boost::asio::buffer(whole), ec);
    ASSERT_TRUE(parser.is_header_done()) << ec.message();
    EXPECT_EQ(parser.expects_continue(), expects);
  }
}

}  // namespace
}  // namespace qovi_demo::playground
