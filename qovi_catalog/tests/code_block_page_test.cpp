// The Code Block page body: the theme stylesheet first, three code blocks (highlighted,
// plain, highlighted with an extra class) and the notes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/code_block.hpp"
#include "qovi_catalog/src/pages/syntax_theme.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/regex.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/code_block/highlight.hpp"

namespace code_block_page_test {

using namespace qovi_catalog_test::page_test;
using qovi_catalog::pages::SYNTAX_THEME_CSS;

// Stops before the attribute's value, so it finds a block whatever its language.
constexpr std::string_view kBlockStart = "<div data-code-block=";

// Renders the body with its stylesheet, which belongs to this page's content and not to the shared
// head.
std::string content() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::code_block::content(cx); });
}

// The code blocks of a body, each from its wrapper to its `</div>`.
std::vector<std::string> blocks_of(const std::string& body) {
  std::vector<std::string> out;
  // The 19 is the length of the three closing tags, 7 + 6 + 6, so each block includes its own end.
  // The markup inside has no such sequence, because angle brackets in a sample are escaped.
  for (std::size_t at = body.find(kBlockStart); at != std::string::npos; at = body.find(kBlockStart, at + 1))
    out.push_back(body.substr(at, body.find("</code></pre></div>", at) + 19 - at));
  return out;
}

// The text a block shows: its markup without tags, the four entities decoded.
std::string shown_text(std::string_view block) {
  // The 24 is the length of the opening code tag, so the text begins right behind it.
  const std::size_t start = block.find(R"(<code class="font-mono">)") + 24;
  const std::string_view code = block.substr(start, block.find("</code>") - start);
  std::string out;
  for (std::size_t i = 0; i < code.size(); ++i) {
    // A raw angle bracket can only start a tag here, since those of the sample are escaped. The
    // index moves to the end of the tag and the loop's own step goes past it.
    if (code[i] == '<') {
      i = code.find('>', i);
      continue;
    }
    // Each entity is decoded once and never looked at again, so a sample that itself spells out an
    // entity keeps that spelling.
    if (code[i] == '&') {
      for (auto [entity, c] :
           {std::pair<std::string_view, char>{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}})
        if (code.substr(i, entity.size()) == entity) {
          out += c;
          // One less than the entity's length, because the loop adds the last step: for an escaped
          // ampersand of five characters the index moves by 4 and then by 1.
          i += entity.size() - 1;
          break;
        }
      // An ampersand that starts none of the four is dropped and the characters after it are kept,
      // so an unexpected reference shows up as a wrong text or size.
      continue;
    }
    out += code[i];
  }
  return out;
}

TEST(SyntaxTheme, OneRulePerLineForEveryHighlightClass) {
  // The exact size catches an edit inside a rule that the pattern below would still accept.
  EXPECT_EQ(SYNTAX_THEME_CSS.size(), 962u);
  ASSERT_EQ(SYNTAX_THEME_CSS.front(), '\n');
  ASSERT_EQ(SYNTAX_THEME_CSS.back(), '\n');
  // The first and last characters are the line feeds checked above. Without them the text splits
  // into the 26 rules and no empty line.
  const std::vector<std::string> lines = qovi_test::lines_of(SYNTAX_THEME_CSS.substr(1, SYNTAX_THEME_CSS.size() - 2));
  ASSERT_EQ(lines.size(), 26u);
  // Each line must be a whole rule: a selector, then one or more declarations that each end in a
  // semicolon and a space. The braces stand in brackets because a bare one would open a repeat
  // count in an extended expression.
  for (const std::string& line : lines) EXPECT_THAT(line, qovi_test::FullyMatchesExtended(R"([^{}]+ [{] ([a-z-]+: [^;]+; )+[}])"));
  EXPECT_EQ(lines[0], "[data-code-block] { background: #0d1117; }");
  EXPECT_EQ(lines[25], ".hl-label { color: #e6edf3; }");
  // The line feed in front and the brace behind make the match cover the whole selector, so a
  // class whose name merely begins the same way is not counted.
  for (std::string_view hl : qovi_ui::code_block::HIGHLIGHT_CLASSES)
    EXPECT_EQ(count(SYNTAX_THEME_CSS, "\n." + std::string(hl) + " { "), 1u) << hl;
}

TEST(CodeBlockPage, StylesheetThenHeadingThenSections) {
  const std::string body = content();
  // The stylesheet is put in unescaped, as the content of a style element is raw text and
  // references in it would not be decoded.
  const std::string head =
      "<div><style>" + std::string(SYNTAX_THEME_CSS) +
      R"(</style><h1 class="text-3xl font-bold text-foreground mb-2">Code Block</h1><p class="text-lg text-muted-foreground mb-8">Syntax-highlighted code blocks powered by tree-sitter.</p>)";
  // The comparison covers the whole beginning, so the style block must be the first thing in the
  // body and the heading must follow it directly.
  EXPECT_EQ(body.substr(0, head.size()), head);
  EXPECT_EQ(count(body, "<style>"), 1u);
  EXPECT_EQ(qovi_test::values_between(body, R"(<h2 class="text-lg font-semibold text-foreground mb-2">)", "</h2>"),
            (std::vector<std::string>{"Rust", "Plain Text", "Custom Styling", "How It Works"}));
  EXPECT_EQ(qovi_test::values_between(body, R"(<p class="text-muted-foreground mb-4">)", "</p>"),
            (std::vector<std::string>{"Rust code with full syntax highlighting.",
                                      "Falls back to plain text when no language is specified.",
                                      "Additional classes can be applied to the wrapper."}));
  // The last two notes and every closing tag after them, so that nothing can follow the notes
  // unnoticed.
  const std::string notes_end =
      "<li>Include SYNTAX_THEME_CSS once per page for GitHub Dark styling</li><li>Always built in: qovi_ui links libtree-sitter and compiles the Rust grammar</li></ul></div></section></div>";
  EXPECT_EQ(body.substr(body.size() - notes_end.size()), notes_end);
  // The note that names an element has to reach the page escaped, or the browser would treat it as
  // a tag.
  EXPECT_THAT(
      body,
      HasSubstr(
          R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">How It Works</h2><div class="bg-accent border border-border rounded-lg p-4"><ul class="list-disc list-inside text-sm text-accent-foreground space-y-1"><li>Uses tree-sitter for incremental, error-tolerant parsing</li><li>Same parsers used by Zed, Neovim, and GitHub</li><li>Tokens are wrapped in &lt;span&gt; elements with hl-* CSS classes</li>)"));
}

TEST(CodeBlockPage, PlainBlockIsWrittenAsItStands) {
  const std::vector<std::string> blocks = blocks_of(content());
  ASSERT_EQ(blocks.size(), 3u);
  // The whole block is compared, which is possible because plain text gets no token markup. The
  // language is written as "plain" when none was given.
  EXPECT_EQ(blocks[1],
            R"(<div data-code-block="" data-lang="plain" class="relative rounded-lg border border-border overflow-hidden"><pre class="overflow-x-auto p-4 text-sm leading-relaxed"><code class="font-mono">)"
            "$ catalog_page --serve 3000\nQovi UI Catalog running at http://localhost:3000\nRendered home in 42µs</code></pre></div>");
  EXPECT_THAT(blocks[1], Not(HasSubstr("<span")));
}

TEST(CodeBlockPage, RustBlocksAreHighlightedAndEscaped) {
  const std::vector<std::string> blocks = blocks_of(content());
  ASSERT_EQ(blocks.size(), 3u);
  // The first and third blocks are the Rust ones; the second is the plain console sample.
  for (std::size_t i : {0u, 2u}) {
    EXPECT_THAT(blocks[i], HasSubstr(R"(data-lang="rust")"));
    EXPECT_THAT(blocks[i], HasSubstr(R"(<span class="hl-keyword">let</span>)"));
  }
  // Only the third wrapper carries the extra class.
  EXPECT_THAT(blocks[0], HasSubstr(R"(class="relative rounded-lg border border-border overflow-hidden">)"));
  // The extra class is added after the wrapper's own classes and does not replace them.
  EXPECT_THAT(blocks[2], HasSubstr(R"(class="relative rounded-lg border border-border overflow-hidden shadow-lg">)"));
  EXPECT_EQ(count(content(), "shadow-lg"), 1u);
  // The annotation's ampersand and the literal's quotes reach the page as references.
  EXPECT_THAT(blocks[2], HasSubstr("&amp;"));
  // The literal is matched with both quotes in one piece, so the highlighter must not split it
  // into several spans.
  EXPECT_THAT(blocks[2], HasSubstr("&quot;hello world&quot;"));
  EXPECT_THAT(blocks[2], Not(HasSubstr("\"hello world\"")));
  // Highlighting and escaping have to be reversible: with tags removed and entities decoded, the
  // block gives back the sample exactly.
  EXPECT_EQ(shown_text(blocks[2]), "let x: i32 = 42;\nlet s: &str = \"hello world\";\nprintln!(\"{s}: {x}\");");
}

// The samples keep their sizes: the server sample 26 lines and 816 bytes, the console
// sample 3 lines and 99 bytes (98 characters), the bindings sample 3 lines and 67 bytes.
TEST(CodeBlockPage, SamplesKeepTheirSizes) {
  const std::vector<std::string> blocks = blocks_of(content());
  ASSERT_EQ(blocks.size(), 3u);
  // The sizes are bytes of the decoded text. The bindings sample has lines of 16, 28 and 21 bytes
  // and two line feeds, 67 in all; the console sample has 27, 48 and 22 and two more, 99, with its
  // one character of two bytes counted in full.
  const std::size_t bytes[] = {816, 99, 67};
  const std::size_t lines[] = {26, 3, 3};
  for (std::size_t i = 0; i < 3; ++i) {
    // Measuring the shown text and not the markup keeps these numbers independent of how the
    // highlighter divides a sample into tokens.
    const std::string text = shown_text(blocks[i]);
    EXPECT_EQ(text.size(), bytes[i]) << "block " << i + 1;
    // The samples have no line feed after their last line, so three lines go with only two line
    // feeds.
    EXPECT_EQ(qovi_test::lines_of(text).size(), lines[i]) << "block " << i + 1;
  }
  EXPECT_THAT(shown_text(blocks[0]), HasSubstr("eprintln!(\"connection closed: {addr}\")"));
}

// Line breaks between tags are reported by the generic checks except inside preformatted text,
// which is what lets the highlighted samples keep theirs.
TEST(CodeBlockPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("code_block", &qovi_catalog::pages::code_block::render);
}

}  // namespace code_block_page_test
