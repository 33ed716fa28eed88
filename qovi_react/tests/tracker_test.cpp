#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "qovi_react/src/qovi_react.hpp"

namespace {

using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;
using qovi_react::Island;
using qovi_react::TrackingScope;
using qovi_react::tracker::is_tracking;

void render(Island island) {
  ByteBuf buf;
  WebContext<ByteBuf> cx(buf);
  ASSERT_TRUE(std::move(island).render(cx).ok());
}

std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(Tracker, RecordsDistinctNamesOnlyInsideAScope) {
  render(Island("Before"));
  EXPECT_FALSE(is_tracking());
  std::vector<std::string> names;
  {
    TrackingScope scope;
    EXPECT_TRUE(is_tracking());
    render(Island("A"));
    render(Island("B"));
    render(Island("A"));
    names = std::move(scope).finish();
    EXPECT_FALSE(is_tracking());
    render(Island("After"));
  }
  EXPECT_EQ(sorted(names), (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(is_tracking());
}

TEST(Tracker, FinishWithoutIslandsIsEmpty) {
  TrackingScope scope;
  EXPECT_TRUE(std::move(scope).finish().empty());
}

TEST(Tracker, DroppingTheScopeDiscardsNames) {
  {
    TrackingScope scope;
    render(Island("Dropped"));
  }
  EXPECT_FALSE(is_tracking());
  TrackingScope next;
  render(Island("Kept"));
  EXPECT_EQ(std::move(next).finish(), std::vector<std::string>{"Kept"});
}

TEST(Tracker, OnlyTheOwningThreadRecords) {
  TrackingScope scope;
  std::thread([] {
    EXPECT_FALSE(is_tracking());
    render(Island("OtherThread"));
    {
      TrackingScope own;
      render(Island("OwnScope"));
      EXPECT_EQ(std::move(own).finish(), std::vector<std::string>{"OwnScope"});
    }
  }).join();
  EXPECT_TRUE(is_tracking());
  render(Island("Here"));
  EXPECT_EQ(std::move(scope).finish(), std::vector<std::string>{"Here"});
}

TEST(Tracker, IslandsInsideChildrenAreRecorded) {
  TrackingScope scope;
  render(Island("Outer").children([](WebContext<ByteBuf>& cx) { return std::move(Island("Inner")).render(cx); }));
  EXPECT_EQ(sorted(std::move(scope).finish()), (std::vector<std::string>{"Inner", "Outer"}));
}

TEST(Tracker, ScopesDoNotNest) {
  TrackingScope outer;
  render(Island("First"));
  std::vector<std::string> inner_names;
  {
    TrackingScope inner;  // discards "First"
    render(Island("Second"));
    inner_names = std::move(inner).finish();
  }
  EXPECT_EQ(inner_names, std::vector<std::string>{"Second"});
  EXPECT_FALSE(is_tracking());  // the inner finish ended tracking for both
  EXPECT_TRUE(std::move(outer).finish().empty());
}

TEST(Tracker, FinishedScopeLeavesALaterScopeAlone) {
  auto first = std::make_unique<TrackingScope>();
  (void)std::move(*first).finish();
  TrackingScope second;
  first.reset();  // the finished scope's end must not end the open one
  EXPECT_TRUE(is_tracking());
  render(Island("X"));
  EXPECT_EQ(std::move(second).finish(), std::vector<std::string>{"X"});
}

}  // namespace
