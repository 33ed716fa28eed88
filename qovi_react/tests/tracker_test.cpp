/*
 * Checks how the names of rendered islands are collected while a TrackingScope is open. Opening a
 * scope starts tracking on the current thread, each island rendered there adds its name once, and
 * finish returns the names and ends tracking. That state belongs to the thread and not to the
 * scope object, so an inner scope disturbs an outer one while other threads stay unaffected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "qovi_react/src/qovi_react.hpp"
#include "qovi_react/tests/render_support.hpp"

namespace {

using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;
using qovi_react::Island;
using qovi_react::TrackingScope;
using qovi_react::tracker::is_tracking;
using qovi_react_test::render_island;

// Lets comparisons ignore the order in which finish returns the names.
std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(Tracker, RecordsDistinctNamesOnlyInsideAScope) {
  render_island(Island("Before"));
  EXPECT_FALSE(is_tracking());
  std::vector<std::string> names;
  {
    TrackingScope scope;
    EXPECT_TRUE(is_tracking());
    render_island(Island("A"));
    render_island(Island("B"));
    render_island(Island("A"));
    // Tracking ends here and not at the closing brace, so "After" is left out although the scope
    // object still exists.
    names = std::move(scope).finish();
    EXPECT_FALSE(is_tracking());
    render_island(Island("After"));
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
    // This scope ends without finish, so its destructor alone has to stop tracking and discard the
    // name.
    TrackingScope scope;
    render_island(Island("Dropped"));
  }
  EXPECT_FALSE(is_tracking());
  // A new scope on the same thread would reveal "Dropped" if it had been left behind.
  TrackingScope next;
  render_island(Island("Kept"));
  EXPECT_EQ(std::move(next).finish(), std::vector<std::string>{"Kept"});
}

TEST(Tracker, OnlyTheOwningThreadRecords) {
  TrackingScope scope;
  // The new thread starts untracked even though a scope is open on the main one. Opening and
  // finishing a scope here must neither see nor end the main thread's scope.
  std::thread([] {
    EXPECT_FALSE(is_tracking());
    render_island(Island("OtherThread"));
    {
      TrackingScope own;
      render_island(Island("OwnScope"));
      EXPECT_EQ(std::move(own).finish(), std::vector<std::string>{"OwnScope"});
    }
  }).join();
  EXPECT_TRUE(is_tracking());
  render_island(Island("Here"));
  EXPECT_EQ(std::move(scope).finish(), std::vector<std::string>{"Here"});
}

TEST(Tracker, IslandsInsideChildrenAreRecorded) {
  TrackingScope scope;
  // "Inner" renders while "Outer" is still being written, so recording has to cope with one render
  // inside another.
  render_island(Island("Outer").children([](WebContext<ByteBuf>& cx) { return std::move(Island("Inner")).render(cx); }));
  EXPECT_EQ(sorted(std::move(scope).finish()), (std::vector<std::string>{"Inner", "Outer"}));
}

TEST(Tracker, ScopesDoNotNest) {
  TrackingScope outer;
  render_island(Island("First"));
  std::vector<std::string> inner_names;
  {
    TrackingScope inner;  // discards "First"
    render_island(Island("Second"));
    inner_names = std::move(inner).finish();
  }
  EXPECT_EQ(inner_names, std::vector<std::string>{"Second"});
  EXPECT_FALSE(is_tracking());  // the inner finish ended tracking for both
  // Finishing a scope whose tracking has already ended gives an empty list, not an error.
  EXPECT_TRUE(std::move(outer).finish().empty());
}

TEST(Tracker, FinishedScopeLeavesALaterScopeAlone) {
  // Held by pointer so that the test can destroy it after the second scope has opened.
  auto first = std::make_unique<TrackingScope>();
  (void)std::move(*first).finish();
  TrackingScope second;
  first.reset();  // the finished scope's end must not end the open one
  EXPECT_TRUE(is_tracking());
  // Recording "X" shows that the second scope still collects names, beyond the flag being set.
  render_island(Island("X"));
  EXPECT_EQ(std::move(second).finish(), std::vector<std::string>{"X"});
}

}  // namespace
