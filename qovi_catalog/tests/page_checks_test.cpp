// The generic page checks' line-break scan: what it lets pass and what it reports.
#include <gtest/gtest.h>

#include <string>

#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/chat/chat.hpp"

namespace page_checks_test {

using qovi_catalog_test::detail::line_breaks_between_tags;

TEST(PageChecks, ReportsLineBreaksBetweenTags) {
  EXPECT_TRUE(line_breaks_between_tags("<div><p>a</p> <p>b\nc</p></div>").empty());
  EXPECT_EQ(line_breaks_between_tags("<div>\n<p>a</p></div>").size(), 1u);
  EXPECT_TRUE(line_breaks_between_tags("<pre>\n<b>a</b>\n</pre><textarea>\n</textarea>").empty());
}

// The chat input's own lines pass; a line break written after it does not.
TEST(PageChecks, AcceptsOnlyTheChatInputsOwnLines) {
  const std::string input = qovi_test::html(qovi_ui::chat::ChatInput{.placeholder = "Say"});
  ASSERT_NE(input.find('\n'), std::string::npos);
  EXPECT_TRUE(line_breaks_between_tags("<div>" + input + input + "</div>").empty());
  EXPECT_EQ(line_breaks_between_tags("<div>" + input + "\n<p>a</p></div>").size(), 1u);
  EXPECT_EQ(line_breaks_between_tags("<div>\n" + input + "</div>").size(), 1u);
}

}  // namespace page_checks_test
