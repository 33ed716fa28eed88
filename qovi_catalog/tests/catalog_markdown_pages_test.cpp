// The Markdown versions of the overview, the card page and the showcase index, line by line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_catalog/src/pages/card_md.hpp"
#include "qovi_catalog/src/pages/home.hpp"
#include "qovi_catalog/src/pages/showcase_index.hpp"

namespace catalog_markdown_pages_test {

// The document split at line feeds; a final line feed leaves an empty last element.
std::vector<std::string> lines(const qovi_core::shared::ByteBuf& doc) {
  // Starts with one empty line so that back() is valid for the first character. An empty document
  // gives one empty string, and "a\nb\n" gives "a", "b" and "".
  std::vector<std::string> out(1);
  for (char c : doc.view()) {
    if (c == '\n')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// Each empty string between two entries is a blank line. The single one at the end means that the
// document ends with exactly one line feed.
TEST(MarkdownPages, ShowcaseIndex) {
  EXPECT_THAT(lines(qovi_catalog::pages::showcase_index::render_md()),
              ::testing::ElementsAre("# Showcase", "",
                                     "Standalone product recreations and design demos built on top of Qovi UI.", "",
                                     "## Airbnb", "",
                                     "A multi-page Airbnb recreation with home, search, and listing flows, tuned for Turbo-powered "
                                     "navigation.",
                                     "", "- [Open showcase](/showcase/airbnb)", "- [Search page](/showcase/airbnb/search)",
                                     "- [Listing page](/showcase/airbnb/listing)", ""));
}

// Neighbouring inline parts are joined without a space, hence "DismissView All" and the badge's
// code span running into the description. In the key line the underscores and pipes carry a
// backslash, and the raw string keeps those as written. The two empty strings at the end stand for
// two final line feeds.
TEST(MarkdownPages, CardPage) {
  EXPECT_THAT(lines(qovi_catalog::pages::card::render_md()),
              ::testing::ElementsAre("# Card", "", "Displays a card with header, content, and footer.", "",  //
                                     "## Basic Card", "",                                                    //
                                     "## Notifications", "", "You have 3 unread messages.", "",
                                     "Your recent notifications will appear here.", "", "DismissView All", "",  //
                                     "---", "",                                                                 //
                                     "## Stats Cards", "",                                                      //
                                     "## Total Revenue", "", "January - June 2024", "", "$45,231.89", "",       //
                                     "## Subscriptions", "", "Active subscribers", "", "+2,350", "",            //
                                     "## Active Now", "", "Current online users", "", "+573", "",               //
                                     "---", "",                                                                 //
                                     "## Card with Badge", "",                                                  //
                                     "## API Key", "", "`Active`Manage your API key and permissions.", "",
                                     R"(Key: sk\_live\_...xxxx \| Created: Mar 1, 2024 \| Last used: 2 hours ago)", "",
                                     ""));
}

TEST(MarkdownPages, Overview) {
  const qovi_core::shared::ByteBuf doc = qovi_catalog::pages::home::render_md();
  const std::vector<std::string> l = lines(doc);
  // An ASSERT, because the checks below index the lines and build ranges from them, which would
  // run past the end of a shorter document. The count is 4 lines of heading and introduction, 16
  // for the four features and 13 for the rest.
  ASSERT_EQ(l.size(), 33u);
  EXPECT_EQ(l[0], "# Qovi UI Components");
  EXPECT_THAT(l[2], ::testing::HasSubstr("1µs"));  // the micro sign, U+00B5
  EXPECT_THAT(l[2], ::testing::HasSubstr("C++"));
  // Four features take four lines each: heading, blank, text, blank. l[6] and l[18] are compared
  // with themselves, so for those two texts only the position is fixed and not the wording.
  EXPECT_THAT(std::vector<std::string>(l.begin() + 4, l.begin() + 20),
              ::testing::ElementsAre("## Type-Safe", "", l[6], "",  //
                                     "## Blazing Fast", "", "1 microsecond SSR. Compile-time optimization.", "",
                                     "## Accessible", "", "WAI-ARIA compliant. Keyboard navigation.", "",
                                     "## Composable", "", l[18], ""));
  // The list has the same six components in the same order as the links on the HTML home page,
  // each with a short description after a long dash.
  EXPECT_THAT(std::vector<std::string>(l.begin() + 20, l.end()),
              ::testing::ElementsAre("---", "", "## Components", "",
                                     "- [Accordion](/components/accordion) — Collapsible content",
                                     "- [Button](/components/button) — Interactive buttons",
                                     "- [Spinner](/components/spinner) — Loading indicators",
                                     "- [Dialog](/components/dialog) — Modal dialogs",
                                     "- [Tooltip](/components/tooltip) — Hover hints",
                                     "- [Popover](/components/popover) — Floating content", "", "", ""));
  // Checks on the raw bytes what the three empty strings above say: the last entry is followed by
  // exactly three line feeds.
  EXPECT_THAT(std::string(doc.view()), ::testing::EndsWith("content\n\n\n"));
}

}  // namespace catalog_markdown_pages_test
