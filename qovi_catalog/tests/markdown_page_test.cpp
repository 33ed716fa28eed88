// The Markdown page body: both stylesheets first, four rendered sources (the full
// document's fenced Rust highlighted by the code block) and the notes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/markdown_page.hpp"
#include "qovi_catalog/src/pages/syntax_theme.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace markdown_page_test {

using namespace qovi_catalog_test::page_test;
using qovi_catalog::pages::markdown_page::kMarkdownPageCss;

// Cuts the rendered Markdown page into its sources and checks each by its position: 0 is the full
// example, 1 the inline formatting, 2 the blockquote and 3 the lists. The frame around them, from
// the stylesheets to the closing notes, is compared on the whole body. The cutting relies on this
// start text, whose tag and trailing space keep it from matching the [data-markdown] selectors in
// the page's stylesheet. Tests that index a source first assert that there are four.
constexpr std::string_view kMarkdownStart = "<div data-markdown ";

std::string content() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::markdown_page::content(cx); });
}

// Each rendered source, from its wrapper to the end of its section's card.
std::vector<std::string> sources_of(const std::string& body) {
  // Holds copies, not views, because callers pass a temporary body that is gone once the call's
  // statement ends.
  std::vector<std::string> out;
  // Each search resumes one character past the last start. A source stops before the end tags of
  // its card and section, so its own wrapper's end tag stays in the piece.
  for (std::size_t at = body.find(kMarkdownStart); at != std::string::npos; at = body.find(kMarkdownStart, at + 1))
    out.push_back(body.substr(at, body.find("</div></section>", at) - at));
  return out;
}

TEST(MarkdownPage, PageStylesheetHasTwoRules) {
  // A line break, 60 characters for the first rule, a line break, 78 for the second and a last
  // line break make 141.
  EXPECT_EQ(kMarkdownPageCss.size(), 141u);
  EXPECT_EQ(kMarkdownPageCss,
            "\n[data-markdown] pre { background: #0d1117; color: #e6edf3; }\n[data-markdown] pre code { font-size: inherit; padding: 0; background: none; }\n");
}

TEST(MarkdownPage, StylesheetsThenHeadingThenSections) {
  const std::string body = content();
  const std::string head =
      "<div><style>" + std::string(qovi_catalog::pages::SYNTAX_THEME_CSS) + "</style><style>" +
      std::string(kMarkdownPageCss) +
      R"(</style><h1 class="text-3xl font-bold text-foreground mb-2">Markdown</h1><p class="text-lg text-muted-foreground mb-8">Renders CommonMark as styled HTML with tree-sitter syntax highlighting for code blocks.</p>)";
  // Comparing a prefix fixes the order as well: the syntax theme, then the page's own rules, then
  // the heading. A body shorter than the prefix fails the comparison instead of throwing.
  EXPECT_EQ(body.substr(0, head.size()), head);
  EXPECT_EQ(count(body, "<style>"), 2u);
  // Five headings for four sources, since "How It Works" holds the list of notes.
  EXPECT_EQ(qovi_test::values_between(body, R"(<h2 class="text-lg font-semibold text-foreground mb-2">)", "</h2>"),
            (std::vector<std::string>{"Full Example", "Inline Formatting", "Blockquote", "Lists", "How It Works"}));
  // Two sections have a sentence; the other two go straight to their card.
  EXPECT_EQ(qovi_test::values_between(body, R"(<p class="text-muted-foreground mb-4">)", "</p>"),
            (std::vector<std::string>{"A realistic markdown document with headings, lists, code, and more.",
                                      "Bold, italic, strikethrough, inline code, and links."}));
  // The card directly after the heading shows that no sentence stands between them.
  EXPECT_THAT(body, HasSubstr(R"(Blockquote</h2><div class="bg-card border border-border rounded-lg p-6">)"));
  EXPECT_THAT(body, HasSubstr(R"(Lists</h2><div class="bg-card border border-border rounded-lg p-6">)"));
  EXPECT_THAT(
      body,
      HasSubstr(
          "<li>Each element gets Tailwind prose classes for consistent typography</li><li>Fenced code blocks delegate to CodeBlock for tree-sitter highlighting</li><li>Tables, blockquotes, task lists, and horizontal rules all supported</li>"));
  const std::string end = "</ul></div></section></div>";
  EXPECT_EQ(body.substr(body.size() - end.size()), end);
}

TEST(MarkdownPage, FullExampleHighlightsBothFences) {
  const std::vector<std::string> sources = sources_of(content());
  ASSERT_EQ(sources.size(), 4u);
  const std::string& full = sources[0];
  EXPECT_EQ(count(full, R"(<div data-code-block="" data-lang="rust")"), 2u);
  // The same count without the language shows that no block in another language is present.
  EXPECT_EQ(count(full, "data-code-block"), 2u);
  // The manifest lines are in the first block, highlighted like the component in the second.
  const std::size_t second = full.find("data-code-block", full.find("data-code-block") + 1);
  // Runs from the start of the source to the second block's attribute, so it takes in the text
  // before the first block too.
  const std::string manifest = full.substr(0, second);
  // The quotes are part of the highlighted string and are escaped as entities inside the span.
  EXPECT_THAT(manifest, HasSubstr(R"(<span class="hl-string">&quot;0.1&quot;</span>)"));
  EXPECT_THAT(full.substr(second), HasSubstr(R"(<span class="hl-keyword">struct</span>)"));
  // Multi-byte characters pass unchanged; the table has a header and four rows.
  EXPECT_EQ(count(full, "µs"), 4u);
  EXPECT_EQ(count(full, " — "), 4u);
  EXPECT_EQ(count(full, "<tr>"), 5u);
  EXPECT_THAT(full, HasSubstr(R"( href="/components">component catalog</a>)"));
}

TEST(MarkdownPage, BlockquoteHoldsQuoteAndAttributionAsTwoParagraphs) {
  const std::vector<std::string> sources = sources_of(content());
  ASSERT_EQ(sources.size(), 4u);
  const std::string& quote = sources[2];
  const std::size_t open = quote.find("<blockquote");
  const std::size_t close = quote.find("</blockquote>");
  // Both positions must be real before the cut below, because substr throws when its start is past
  // the end.
  ASSERT_NE(open, std::string::npos);
  ASSERT_NE(close, std::string::npos);
  const std::string inside = quote.substr(open, close - open);
  // Counted inside the quote alone, while the next line counts quotes in the whole source;
  // together they place both paragraphs in one blockquote.
  EXPECT_EQ(count(inside, "<p"), 2u);
  EXPECT_EQ(count(quote, "<blockquote"), 1u);
  EXPECT_THAT(inside, HasSubstr("— "));
}

TEST(MarkdownPage, ListsAndInlineFormatting) {
  const std::vector<std::string> sources = sources_of(content());
  ASSERT_EQ(sources.size(), 4u);
  // The tags are left open at the end so that attributes such as classes may follow the name.
  EXPECT_THAT(sources[1], HasSubstr("<strong"));
  EXPECT_THAT(sources[1], HasSubstr("<em"));
  EXPECT_THAT(sources[1], HasSubstr("<del"));
  EXPECT_THAT(sources[1], HasSubstr("<code"));
  EXPECT_THAT(sources[1], HasSubstr(R"(href="https://example.com")"));
  EXPECT_EQ(count(sources[3], "<ol"), 1u);
  EXPECT_EQ(count(sources[3], "<ul"), 1u);
  // Six items are shared by the one ordered and the one unordered list.
  EXPECT_EQ(count(sources[3], "<li"), 6u);
}

TEST(MarkdownPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("markdown", &qovi_catalog::pages::markdown_page::render);
}

}  // namespace markdown_page_test
