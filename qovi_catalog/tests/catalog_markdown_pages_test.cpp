// The Markdown versions of the overview, the card page and the showcase index, line by line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_catalog/src/pages/showcase_index.hpp"

namespace {

// The document split at line feeds; a final line feed leaves an empty last element.
std::vector<std::string> lines(const qovi_core::shared::ByteBuf& doc) {
  std::vector<std::string> out(1);
  for (char c : doc.view()) {
    if (c == '\n')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

TEST(MarkdownPages, ShowcaseIndex) {
  EXPECT_THAT(lines(qovi_catalog::pages::showcase_index::render_md()),
              ::testing::ElementsAre(
                  "# Showcase", "", "Standalone product recreations and design demos built on top of Qovi UI.", "",
                  "## Airbnb", "",
                  "A multi-page Airbnb recreation with home, search, and listing flows, tuned for Turbo-powered "
                  "navigation.",
                  "", "- [Open showcase](/showcase/airbnb)", "- [Search page](/showcase/airbnb/search)",
                  "- [Listing page](/showcase/airbnb/listing)", ""));
}

}  // namespace
