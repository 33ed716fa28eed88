// The plain HTTP types: headers keep their texts inside the object while they fit and on
// the heap beyond, through copies, moves and clears; a request cleared for the next one
// on a connection keeps a small body's room and gives back a large one's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "qovi_demo/src/playground/http.hpp"

namespace qovi_demo::playground {
namespace {

using ::testing::ElementsAreArray;

std::vector<std::pair<std::string, std::string>> owned(const Headers& h) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [name, value] : h.items()) out.emplace_back(name, value);
  return out;
}

TEST(Headers, KeepOrderAndTextsThroughCopiesMovesAndClears) {
  // A few short headers stay inside the object; many long ones spill to the heap.
  for (const std::size_t count : {3u, 40u}) {
    SCOPED_TRACE(count);
    Headers h;
    std::vector<std::pair<std::string, std::string>> expected;
    for (std::size_t i = 0; i < count; ++i) {
      std::string name = "X-Name-" + std::to_string(i);
      std::string value = std::string(i % 7 * 9, 'v') + std::to_string(i);
      h.add(name, value);
      expected.emplace_back(std::move(name), std::move(value));
    }
    h.add("x-name-1", "second");  // a name may repeat; the first value is found
    expected.emplace_back("x-name-1", "second");
    EXPECT_EQ(h.find("X-NAME-1"), expected[1].second);
    EXPECT_EQ(h.find("absent"), std::nullopt);
    EXPECT_THAT(owned(h), ElementsAreArray(expected));

    const Headers copy = h;
    Headers moved = std::move(h);
    EXPECT_THAT(owned(copy), ElementsAreArray(expected));
    EXPECT_THAT(owned(moved), ElementsAreArray(expected));
    Headers assigned;
    assigned.add("old", "gone");
    assigned = moved;
    EXPECT_THAT(owned(assigned), ElementsAreArray(expected));

    moved.clear();
    EXPECT_TRUE(moved.empty());
    moved.add("content-type", "text/html; charset=utf-8");
    EXPECT_THAT(owned(moved),
                ElementsAreArray({std::pair<std::string, std::string>{"content-type", "text/html; charset=utf-8"}}));
  }
}

TEST(Request, ClearedForTheNextRequestKeepsOnlyASmallBodysRoom) {
  for (const std::size_t body_size : {std::size_t{4000}, Request::kKeptBodyRoom + 1}) {
    Request r;
    r.method = Method::Post;
    r.target = "/api/render?x=1";
    r.headers.add("content-type", "application/json");
    r.body.assign(body_size, 'b');
    r.clear();
    EXPECT_EQ(r.method, Method::Get);
    EXPECT_TRUE(r.target.empty());
    EXPECT_TRUE(r.headers.empty());
    EXPECT_TRUE(r.body.empty());
    if (body_size <= Request::kKeptBodyRoom)
      EXPECT_GE(r.body.capacity(), body_size);
    else
      EXPECT_LT(r.body.capacity(), Request::kKeptBodyRoom);
  }
}

}  // namespace
}  // namespace qovi_demo::playground
