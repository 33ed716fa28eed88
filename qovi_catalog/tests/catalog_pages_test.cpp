// The generic page checks over every catalog page in the registry, so that a page gets them
// by being registered.
#include <gtest/gtest.h>

#include <string>

#include "qovi_catalog/src/pages/registry.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"

namespace {

using qovi_catalog::pages::PageEntry;

class CatalogPage : public ::testing::TestWithParam<PageEntry> {};

TEST_P(CatalogPage, PassesTheGenericChecks) {
  qovi_catalog_test::expect_generic_page_checks(GetParam().slug, GetParam().render);
}

INSTANTIATE_TEST_SUITE_P(Registry, CatalogPage, ::testing::ValuesIn(qovi_catalog::pages::page_entries().begin(),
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

}  // namespace
