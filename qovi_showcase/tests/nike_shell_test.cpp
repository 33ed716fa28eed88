// The sportswear shell: document start, stylesheet, header, footer, closing script and
// the filter panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_showcase/src/nike/filters.hpp"
#include "qovi_showcase/src/nike/shell.hpp"
#include "qovi_showcase/tests/support.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_core/tests/support/html.hpp"

namespace nike_shell_test {

using namespace qovi_showcase_test;

namespace nike = qovi_showcase::nike;

// The exact bytes a document must begin with, up to and including the newline after the viewport
// tag; the title follows with nothing between. This is the test's own copy, so a changed opening
// in the renderer fails here.
constexpr std::string_view kOpening =
    "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"UTF-8\"/>\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\"/>\n";

// Runs render_document_start through the html helper and returns the text it wrote. The lambda
// captures the three views by reference, so the texts behind them must live until html returns.
std::string document_start(std::string_view title, std::string_view description, std::string_view css) {
  return html([&](auto& cx) { nike::render_document_start(title, description, css, cx); });
}

// Compares the whole output, so one added or moved byte fails. The apostrophe stays as it is in
// the title, which is element text, but becomes an entity in the description, which sits inside a
// quoted attribute.
TEST(NikeDocumentStart, WritesTheFixedOpeningThenTitleDescriptionAndStylesheet) {
  // Checks the constant itself first: 64 bytes through the charset line and 72 for the viewport
  // line. ASSERT ends the test here, so a slip in the constant is not reported as a rendering
  // difference.
  ASSERT_EQ(kOpening.size(), 136u);
  EXPECT_EQ(document_start("Men's Shoes & Sneakers", "it's <new>", "a>b{color:red}"),
            std::string(kOpening) +
                "<title>Men's Shoes &amp; Sneakers</title><meta name=\"description\" content=\"it&#39;s &lt;new&gt;\">"
                "<style>a>b{color:red}</style></head><body class=\"nike-page\">");
}

// Empty input drops nothing: the title element, the content attribute and the style element are
// all still written, with nothing inside.
TEST(NikeDocumentStart, EmptyTitleAndDescriptionGiveEmptyElements) {
  const std::string out = document_start("", "", "");
  EXPECT_THAT(out, HasSubstr("<title></title><meta name=\"description\" content=\"\"><style></style>"));
}

// Browsers do not decode entities inside a style element, so an escaped quote or child combinator
// would break the rules. The real stylesheet must therefore appear byte for byte.
TEST(NikeDocumentStart, StylesheetIsWrittenUnescaped) {
  const std::string out = document_start("T", "D", nike::NIKE_CSS);
  EXPECT_THAT(out, HasSubstr("<style>" + std::string(nike::NIKE_CSS) + "</style>"));
}

// The rules that the pages' classes rely on, in stylesheet order.
TEST(NikeStylesheet, HoldsTheRulesInOrder) {
  // Entries are plain substrings, and each search starts after the previous match, so their
  // position here matters. The 768px query is listed twice and must occur twice: once after the
  // disclaimer rule and again after the 1024px query.
  const std::vector<std::string_view> in_order = {
      ":root {",
      "--nike-grey-400: #CCCCCC;",
      "*, *::before, *::after {",
      "body.nike-page {",
      "/* ---------- Top bar ---------- */",
      ".nike-topbar {",
      "/* ---------- Header / Nav ---------- */",
      ".nike-header {",
      "position: sticky;",
      "/* ---------- Page layout ---------- */",
      ".nike-page-container {",
      "/* ---------- Filter sidebar ---------- */",
      ".nike-filter-group.collapsed .nike-filter-group__title svg {",
      ".nike-checkbox.is-checked::after {",
      "/* ---------- Product grid ---------- */",
      ".nike-grid__items {",
      "@media (max-width: 1200px) {",
      "/* ---------- Product card ---------- */",
      ".nike-card__img-wrap {",
      "/* ---------- Colorway swatches ---------- */",
      ".nike-swatch {",
      "/* ---------- Footer ---------- */",
      ".nike-footer {",
      "/* ---------- Disclaimer ---------- */",
      ".nike-disclaimer {",
      "@media (max-width: 768px) {",
      "Product Detail Page (PDP)",
      "/* ---------- Breadcrumbs ---------- */",
      "/* ---------- Hero (image + info) ---------- */",
      ".nike-pdp__gallery {",
      "/* ---------- Product info ---------- */",
      "/* ---------- Price ---------- */",
      "/* ---------- Color selector ---------- */",
      ".nike-pdp__color-chip.selected {",
      "/* ---------- Size selector ---------- */",
      ".nike-pdp__size.disabled {",
      ".nike-pdp__size.selected {",
      "/* ---------- Buttons ---------- */",
      "/* ---------- Shipping ---------- */",
      "/* ---------- Sections ---------- */",
      "/* ---------- Benefits ---------- */",
      "/* ---------- What's New ---------- */",
      "/* ---------- Product Details ---------- */",
      "/* ---------- Reviews ---------- */",
      ".nike-pdp__review-card {",
      "/* ---------- Recommended carousel ---------- */",
      ".nike-pdp__rec-card {",
      "/* ---------- PDP responsive ---------- */",
      "@media (max-width: 1024px) {",
      "@media (max-width: 768px) {",
  };
  const std::string_view css = nike::NIKE_CSS;
  std::size_t at = 0;
  for (std::string_view rule : in_order) {
    const std::size_t found = css.find(rule, at);
    // Has to stop at the first miss: npos plus the rule's length wraps round, so a missing 7-byte
    // rule would set the next search to offset 6.
    ASSERT_NE(found, std::string_view::npos) << "missing or out of order: " << rule;
    // Steps past the whole match; starting again at its first byte would let a repeated entry find
    // the same text twice.
    at = found + rule.size();
  }
  // The list above already finds four media queries, so a total of four rules out a fifth.
  EXPECT_EQ(count(css, "@media"), 4u);
  // The stylesheet goes into the page unescaped, so this text inside it would end the style
  // element early.
  EXPECT_THAT(css, Not(HasSubstr("</style")));
}

TEST(NikeHeader, BrandBarThenHeaderWithNavigation) {
  const std::string out = html([](auto& cx) { nike::render_header(cx); });
  EXPECT_THAT(out, StartsWith(
                       R"(<div class="nike-topbar"><div class="nike-topbar__brands"><a href="#" aria-label="Jordan">)"));
  // Four links take three separators, none before the first or after the last. The match runs on
  // into the header, so nothing may be written between the two bars.
  EXPECT_THAT(
      out,
      HasSubstr(
          R"(<div class="nike-topbar__links"><a href="#">Find a Store</a><span class="nike-topbar__sep">|</span><a href="#">Help</a><span class="nike-topbar__sep">|</span><a href="#">Join Us</a><span class="nike-topbar__sep">|</span><a href="#">Sign In</a></div></div><header class="nike-header"><a href="/showcase/nike/qovi" class="nike-logo" aria-label="Nike home">)"));
  EXPECT_THAT(
      out,
      HasSubstr(
          R"(<nav class="nike-nav"><a href="/showcase/nike/qovi">Men</a><a href="/showcase/nike/qovi">Women</a><a href="/showcase/nike/qovi">Kids</a><a href="/showcase/nike/qovi">Jordan</a><a href="/showcase/nike/qovi">NikeSKIMS</a><a href="/showcase/nike/qovi">Sport</a></nav>)"));
  EXPECT_THAT(out, HasSubstr(R"(<span>Search</span></div><a href="#" aria-label="Favorites">)"));
  EXPECT_THAT(out, EndsWith("</a></div></header>"));
  // Every link but the logo and the six navigation links points to "#".
  EXPECT_EQ(count(out, "href=\"/showcase/nike/qovi\""), 7u);
  EXPECT_EQ(count(out, "href=\"#\""), 8u);
  // The pattern stops at the width attribute, so icons of different sizes count alike.
  EXPECT_EQ(count(out, R"(<svg aria-hidden="true" focusable="false" viewBox="0 0 24 24" role="img" width=)"), 6u);
}

// The size catches a change of length anywhere, while the three matches fix the text at the start,
// inside and at the end. Output stops at the footer's end tag, so the body and html elements still
// need closing.
TEST(NikeFooter, IsOneFixedChunkThatLeavesTheDocumentOpen) {
  const std::string out = html([](auto& cx) { nike::render_footer(cx); });
  EXPECT_EQ(out.size(), 1444u);
  EXPECT_THAT(
      out,
      StartsWith(
          R"(<p class="nike-disclaimer"><strong>Disclaimer: </strong>This is an unofficial technology demo built with <a href="/">Qovi UI</a> to showcase)"));
  EXPECT_THAT(out,
              HasSubstr(
                  R"(<div class="nike-footer__col"><div class="nike-footer__heading">Help</div><a href="#">Get Help</a>)"));
  EXPECT_THAT(
      out,
      EndsWith(
          R"(<div><a href="#">Guides</a><a href="#">Terms of Use</a><a href="#">Privacy Policy</a></div></div></footer>)"));
}

// This constant closes the body that render_document_start opens, so it belongs last in a page,
// after the footer.
TEST(NikeClosingScript, BindsFiltersAndEndsTheDocument) {
  EXPECT_EQ(nike::NIKE_CLOSING_SCRIPT.size(), 581u);
  EXPECT_THAT(nike::NIKE_CLOSING_SCRIPT, StartsWith("<script>\n// Collapsible filter groups\n"));
  EXPECT_THAT(nike::NIKE_CLOSING_SCRIPT, HasSubstr("\n// Checkbox toggles\n"));
  EXPECT_THAT(nike::NIKE_CLOSING_SCRIPT, EndsWith("</script></body></html>"));
  // An HTML parser ends a script at the first such text, even within a string or comment, so the
  // single match has to be the real end tag.
  EXPECT_EQ(count(nike::NIKE_CLOSING_SCRIPT, "</script"), 1u);
}

TEST(NikeFilters, PanelHoldsShoesTheSixGroupsAndColors) {
  const std::string out = html([](auto& cx) { nike::render_filters(cx); });
  EXPECT_THAT(
      out,
      StartsWith(
          R"(<aside class="nike-filters"><div class="nike-filter-group"><div class="nike-filter-group__title">Shoes</div></div><div class="nike-filter-group"><div class="nike-filter-group__title">Gender<svg )"));
  EXPECT_THAT(out, EndsWith("</div></div></aside>"));
  EXPECT_EQ(count(out, R"(<div class="nike-filter-group">)"), 8u);
  // One chevron fewer than there are groups, because the Shoes title is written without one.
  EXPECT_EQ(count(out, "<svg "), 7u);
  // One term for each of the six groups between Shoes and Colors, 31 rows in all.
  EXPECT_EQ(count(out, R"(<label class="nike-filter-item">)"), 3u + 4 + 2 + 5 + 11 + 6);
  // Only the "Men" row starts checked.
  EXPECT_EQ(count(out, "is-checked"), 1u);
  EXPECT_THAT(
      out,
      HasSubstr(
          R"(<label class="nike-filter-item"><span class="nike-checkbox is-checked"></span><span>Men</span></label>)"));
  EXPECT_THAT(out, HasSubstr(R"(Sale &amp; Offers<svg )"));
  EXPECT_THAT(out, HasSubstr("<span>Training &amp; Gym</span>"));
  EXPECT_THAT(out, HasSubstr("<span>$25 - $50</span>"));
  EXPECT_THAT(
      out,
      HasSubstr(
          R"(<div class="nike-filter-colors"><div class="nike-filter-color" style="background:#111" title="Black"></div>)"));
  // The gradient contains a parenthesis followed by a quote, which would end a plain raw string,
  // hence the x delimiter.
  EXPECT_THAT(out,
              HasSubstr(
                  R"x(style="background:conic-gradient(red, yellow, lime, aqua, blue, magenta, red)" title="Multi-Color")x"));
  // The quote right after the class name keeps the enclosing nike-filter-colors element out of the
  // count.
  EXPECT_EQ(count(out, R"(<div class="nike-filter-color" )"), 12u);
}

// With no items, the chevron is followed only by the end tags of the title and the group; no empty
// container is written. The title is escaped here too.
TEST(NikeFilters, GroupWithoutItemsIsItsTitleAlone) {
  const nike::NikeFilterGroup group{.title = "A<B", .items = {}};
  EXPECT_EQ(html([&](auto& cx) { nike::render_filter_group(group, cx); }),
            R"(<div class="nike-filter-group"><div class="nike-filter-group__title">A&lt;B)" +
                std::string(nike::detail::kChevron) + "</div></div>");
}

}  // namespace nike_shell_test
