/*
 * Renders blocks to strings through `html`, exercising `CodeBlock::render` and `highlight_to_html`
 * together. One test fixes the whole output; the others match fragments, so unrelated markup can
 * change without breaking them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/code_block/code_block.hpp"

namespace {

using namespace qovi_ui::code_block;
using namespace qovi_test::names;

TEST(CodeBlock, PlainCode) {
  EXPECT_EQ(html(CodeBlock{.code = "a<b"}),
            R"(<div data-code-block="" data-lang="plain" class="relative rounded-lg border border-border overflow-hidden">)"
            R"(<pre class="overflow-x-auto p-4 text-sm leading-relaxed"><code class="font-mono">a&lt;b</code></pre></div>)");
}

TEST(CodeBlock, CallerClass) {
  struct Case {
    std::optional<std::string_view> class_;
    // Runs to the closing ">", so a stray space after the classes fails the match, also for an
    // empty class.
    std::string_view wrapper;
  };
  const Case cases[] = {
      {std::nullopt, R"(class="relative rounded-lg border border-border overflow-hidden">)"},
      {"", R"(class="relative rounded-lg border border-border overflow-hidden">)"},
      {"shadow-lg", R"(class="relative rounded-lg border border-border overflow-hidden shadow-lg">)"},
      {"a&b", R"(class="relative rounded-lg border border-border overflow-hidden a&amp;b">)"},  // escaped
  };
  for (const Case& c : cases)
    EXPECT_THAT(html(CodeBlock{.code = "x", .class_ = c.class_}), HasSubstr(std::string(c.wrapper)));
}

TEST(CodeBlock, EmptyCodeGivesAnEmptyCodeElement) {
  EXPECT_THAT(html(CodeBlock{}), HasSubstr(R"(<code class="font-mono"></code>)"));
  // Rust has no shortcut for empty code: the parser still runs, and its read callback reports zero
  // bytes.
  EXPECT_THAT(html(CodeBlock{.lang = CodeLang::Rust}), HasSubstr(R"(<code class="font-mono"></code>)"));
}

TEST(CodeBlock, PlainBodyUsesTheBlocksOwnEscaping) {
  // The explicit length keeps the embedded NUL, where a C-string constructor would stop; U+00A0
  // takes two of the 14 bytes.
  const std::string code("\"q\" 'a' \0 \xC2\xA0 &", 14);
  const std::string out = html(CodeBlock{.code = code});
  EXPECT_THAT(out, HasSubstr(std::string("<code class=\"font-mono\">&quot;q&quot; 'a' \0 \xC2\xA0 &amp;</code>", 48)));
  EXPECT_THAT(out, ::testing::Not(HasSubstr("<span")));
}

TEST(CodeBlock, RustIsHighlighted) {
  const std::string out = html(CodeBlock{.code = "fn main() {}", .lang = CodeLang::Rust});
  EXPECT_THAT(out, StartsWith(R"(<div data-code-block="" data-lang="rust" class=)"));
  // "fn" is bytes 0 to 2 and "main" 3 to 7, so `write_spans` closes the first span at 2 and writes
  // the space outside both.
  EXPECT_THAT(out,
              HasSubstr(
                  R"(<code class="font-mono"><span class="hl-keyword">fn</span> <span class="hl-function">main</span>)"));
}

}  // namespace
