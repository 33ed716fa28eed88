// The entries of the button, button group, toggle, one-time-code input and radio group
// pages: each body in its frame, under its title, with its own navigation item active.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_catalog/src/layout/nav.hpp"
#include "qovi_catalog/src/pages/button.hpp"
#include "qovi_catalog/src/pages/button_group.hpp"
#include "qovi_catalog/src/pages/input_otp.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_catalog/src/pages/radio_group.hpp"
#include "qovi_catalog/src/pages/registry.hpp"
#include "qovi_catalog/src/pages/toggle.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace component_page_entries_test {

namespace pages = qovi_catalog::pages;
using namespace qovi_catalog_test::page_test;
using qovi_catalog::layout::NavItem;
using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;

// The body to render is a template argument, so each page's content function, instantiated for
// ByteBuf, is named at the call. Every call writes into a new buffer through its own context, and
// no output carries over between pages.
template <void (*Content)(WebContext<ByteBuf>&)>
std::string body() {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  Content(cx);
  return out.str();
}

TEST(ComponentPageEntries, BodyInTheFrameUnderTitleWithOwnItemActive) {
  struct Case {
    std::string_view slug, title, nav_label;
    std::string body;
  };
  // All bodies are rendered here, before any full page is looked up. They serve as the expected
  // middle part of the pages below.
  const Case cases[] = {
      {"button", "Button", "Button", body<&pages::button::content<ByteBuf>>()},
      {"button_group", "Button Group", "Button Group", body<&pages::button_group::content<ByteBuf>>()},
      {"toggle", "Toggle", "Toggle", body<&pages::toggle::content<ByteBuf>>()},
      {"input_otp", "Input OTP", "Input OTP", body<&pages::input_otp::content<ByteBuf>>()},
      {"radio_group", "Radio Group", "Radio Group", body<&pages::radio_group::content<ByteBuf>>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slug);
    const pages::PageEntry* entry = pages::find_page(c.slug);
    // A slug that is not registered ends the whole test here, so the cases after it do not run.
    ASSERT_NE(entry, nullptr);
    // Copied into a string in the same expression, since the result of render is not kept.
    const std::string page(entry->render().view());
    EXPECT_THAT(page, HasSubstr("<title>" + std::string(c.title) + " - Qovi UI</title>"));
    // Matching to the end of the page fixes both sides of the body: nothing may stand between the
    // main element's wrapper and the body, and only the closing tags and the tools script may
    // follow.
    EXPECT_THAT(page, EndsWith(R"(<main class="flex-1 overflow-y-auto"><div class="max-w-4xl mx-auto p-8">)" + c.body +
                               "</div></main></div></body></html>" + std::string(pages::kToolsScript)));
    // The count shows that a single item is active and the next check shows which one, by its link
    // and label. Neither is enough alone, as a second active item would still pass the next check.
    EXPECT_EQ(count(page, NavItem::kActiveClass), 1u);
    EXPECT_THAT(page, HasSubstr(R"(<li><a href="/components/)" + std::string(c.slug) + R"(" class=")" +
                                std::string(NavItem::kActiveClass) + "\">" + std::string(c.nav_label) + "</a></li>"));
  }
}

}  // namespace component_page_entries_test
