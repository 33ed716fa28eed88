// The generic page checks over every catalog page in the registry, so that a page gets them
// by being registered.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_catalog/src/pages/registry.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"

namespace catalog_pages_test {

using qovi_catalog::pages::PageEntry;

class CatalogPage : public ::testing::TestWithParam<PageEntry> {};

TEST_P(CatalogPage, PassesTheGenericChecks) {
  qovi_catalog_test::expect_generic_page_checks(GetParam().slug, GetParam().render);
}

INSTANTIATE_TEST_SUITE_P(Registry, CatalogPage,
                         ::testing::ValuesIn(qovi_catalog::pages::page_entries().begin(),
                                             qovi_catalog::pages::page_entries().end()),
                         [](const ::testing::TestParamInfo<PageEntry>& info) {
                           std::string name;
                           for (char c : info.param.slug) name += (c >= 'a' && c <= 'z') ? c : '_';
                           return name == "_" ? std::string("home") : name;
                         });

TEST(CatalogRegistry, FindsPagesBySlugExactly) {
  ASSERT_NE(qovi_catalog::pages::find_page("/"), nullptr);
  EXPECT_EQ(qovi_catalog::pages::find_page("/")->slug, "/");
  EXPECT_EQ(qovi_catalog::pages::find_page("components_index")->slug, "components_index");
  EXPECT_EQ(qovi_catalog::pages::find_page("Components_index"), nullptr);
  EXPECT_EQ(qovi_catalog::pages::find_page(""), nullptr);
  EXPECT_EQ(qovi_catalog::pages::find_page("no_such_page"), nullptr);
}

// Every page of the site is built and registered, and each is named by a navigation table (so
// the generic checks above hold it to exactly one active item), except the overview and the
// blog, which the site's tables leave out on purpose.
TEST(CatalogRegistry, HoldsEveryPageOfTheSite) {
  EXPECT_EQ(qovi_catalog::pages::page_entries().size(), 56u);
  for (const PageEntry& entry : qovi_catalog::pages::page_entries()) {
    const bool unlisted = entry.slug == "/" || entry.slug == "blog";
    EXPECT_EQ(qovi_catalog_test::detail::a_table_names(entry.slug), !unlisted) << entry.slug;
  }
}

// Pages with one fault each, to show that the checks catch it.
qovi_core::shared::ByteBuf page_with(std::string_view body) {
  return qovi_catalog::pages::render_page({"Fault", "accordion", qovi_catalog::pages::SectionKind::Components},
                                          [body](auto& cx) { cx.chunk(body); });
}
qovi_core::shared::ByteBuf sound_page() { return page_with(R"(<label for="a">A</label><input id="a"> <b>x</b>)"); }
qovi_core::shared::ByteBuf unmatched_for() { return page_with(R"(<label for="b">A</label><input id="a">)"); }
qovi_core::shared::ByteBuf line_break() { return page_with("<div>\n  <p>x</p></div>"); }
qovi_core::shared::ByteBuf line_break_in_pre() { return page_with("<pre><span>a</span>\n<span>b</span></pre>"); }
qovi_core::shared::ByteBuf changing() {
  static int calls = 0;
  return page_with(++calls % 2 ? "<p>odd</p>" : "<p>even</p>");
}

TEST(GenericPageChecks, CatchEachFault) {
  qovi_catalog_test::expect_generic_page_checks("accordion", &sound_page);
  qovi_catalog_test::expect_generic_page_checks("accordion", &line_break_in_pre);
  EXPECT_NONFATAL_FAILURE(qovi_catalog_test::expect_generic_page_checks("accordion", &unmatched_for),
                          "for=\"b\" names no id");
  EXPECT_NONFATAL_FAILURE(qovi_catalog_test::expect_generic_page_checks("accordion", &line_break),
                          "line break between tags");
  EXPECT_NONFATAL_FAILURE(qovi_catalog_test::expect_generic_page_checks("accordion", &changing), "two renders differ");
  // The page marks "Accordion"; a slug no table names expects no active item.
  EXPECT_NONFATAL_FAILURE(qovi_catalog_test::expect_generic_page_checks("/", &sound_page), "active navigation items");
}

}  // namespace catalog_pages_test
