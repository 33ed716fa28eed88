// Test support for the demo pages: the section headings and the frame's start and end.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "qovi_core/tests/support/text.hpp"

namespace demo_page {

// The headings of every section (demo and notes), in order.
inline std::vector<std::string> headings(const std::string& page) {
  return qovi_test::values_between(page, R"(<h2 class="text-lg font-semibold text-foreground mb-2">)", "</h2>");
}

// The page with every class attribute taken out, so that attribute names can be searched
// for without matching class utilities ("disabled:opacity-50").
inline std::string without_classes(const std::string& page) {
  return std::regex_replace(page, std::regex(R"( class="[^"]*")"), "");
}

// The page opens its wrapper with the title and closes it after the last section; every
// demo section holds one card right after its description.
inline void expect_frame(const std::string& page, const std::vector<std::string>& demo_headings, bool centred = false) {
  using ::testing::EndsWith;
  using ::testing::StartsWith;
  EXPECT_THAT(page, StartsWith(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">)"));
  EXPECT_THAT(page, EndsWith("</section></div>"));
  const std::string card =
      centred ? R"(</p><div class="bg-card border border-border rounded-lg p-6 flex items-center justify-center">)"
              : R"(</p><div class="bg-card border border-border rounded-lg p-6">)";
  EXPECT_EQ(qovi_test::count(page, card), demo_headings.size());
  EXPECT_EQ(qovi_test::count(page, R"(<div class="bg-card )"), demo_headings.size());
  for (const std::string& heading : demo_headings)
    EXPECT_EQ(qovi_test::count(page, ">" + heading + "</h2>"), 1u) << heading;
}

// The frame (as `expect_frame` checks it) and every section heading in order: the demo
// sections, then the notes sections, which hold no card.
inline void expect_sections(const std::string& page, const std::vector<std::string>& demo_headings,
                            const std::vector<std::string>& notes_headings = {}, bool centred = false) {
  expect_frame(page, demo_headings, centred);
  std::vector<std::string> all = demo_headings;
  all.insert(all.end(), notes_headings.begin(), notes_headings.end());
  EXPECT_EQ(headings(page), all);
}

}  // namespace demo_page
