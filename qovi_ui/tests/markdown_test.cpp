/*
 * Checks the exact markup, utility classes included, that the Markdown component produces for
 * small inputs. Most tests go through body, which renders a full component, checks the wrapper and
 * returns what lies inside, so expected strings hold only the inner markup. Tables of input and
 * output pairs run through expect_bodies. The last test calls render_events directly from several
 * threads and compares its output with body's. A change to a class string in the component has to
 * be repeated in the expected strings here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/markdown/markdown.hpp"

namespace {

using namespace qovi_ui::components::markdown::markdown;
using qovi_test::html;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Matches the wrapper only while class_ is unset, since a set class_ adds to this same attribute.
// The Wrapper test therefore compares whole output instead of using body.
constexpr std::string_view kOpen = R"(<div data-markdown class="max-w-none text-foreground">)";
constexpr std::string_view kClose = "</div>";

// The markup inside the wrapper.
std::string body(std::string_view content) {
  // Both ends are cut by length, so the result means something only when the two checks hold.
  // Those checks do not stop the test, and a changed wrapper shows up as failures here as well as
  // in the callers.
  const std::string out = html(Markdown{.content = content});
  EXPECT_THAT(out, StartsWith(std::string(kOpen)));
  EXPECT_TRUE(out.ends_with(kClose));
  return out.substr(kOpen.size(), out.size() - kOpen.size() - kClose.size());
}

struct Case {
  std::string_view markdown;
  std::string_view html;
};

// Takes a pointer range so that tables of different lengths share one loop. A mismatch prints its
// Markdown source, which identifies the row, and the remaining rows still run.
void expect_bodies(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) EXPECT_EQ(body(c->markdown), c->html) << c->markdown;
}

TEST(Markdown, Wrapper) {
  EXPECT_EQ(html(Markdown{}), R"(<div data-markdown class="max-w-none text-foreground"></div>)");
  // An empty class_ still counts as set: the joining space is written and stays at the end of the
  // attribute.
  EXPECT_EQ(html(Markdown{.class_ = ""}), R"(<div data-markdown class="max-w-none text-foreground "></div>)");
  EXPECT_EQ(html(Markdown{.content = "x", .class_ = "prose a&b"}),
            R"(<div data-markdown class="max-w-none text-foreground prose a&amp;b"><p class="leading-7 mb-4">x</p></div>)");
}

TEST(Markdown, Blocks) {
  // The T over a single equals sign is an underlined heading and must give the same markup as a
  // heading written with one hash.
  const Case cases[] = {
      {"# Title", R"(<h1 class="text-3xl font-bold tracking-tight mt-8 mb-4 first:mt-0">Title</h1>)"},
      {"## T", R"(<h2 class="text-2xl font-semibold tracking-tight mt-8 mb-3 border-b border-border pb-2">T</h2>)"},
      {"### T", R"(<h3 class="text-xl font-semibold mt-6 mb-2">T</h3>)"},
      {"#### T", R"(<h4 class="text-lg font-semibold mt-6 mb-2">T</h4>)"},
      {"##### T", R"(<h5 class="text-base font-semibold mt-4 mb-1">T</h5>)"},
      {"###### T", R"(<h6 class="text-sm font-semibold mt-4 mb-1 text-muted-foreground">T</h6>)"},
      {"T\n=", R"(<h1 class="text-3xl font-bold tracking-tight mt-8 mb-4 first:mt-0">T</h1>)"},
      {"> q", R"(<blockquote class="border-l-4 border-border pl-4 italic text-muted-foreground my-4">)"
              R"(<p class="leading-7 mb-4">q</p></blockquote>)"},
      {"***", R"(<hr class="border-t border-border my-8" />)"},
      {"a\n\nb", R"(<p class="leading-7 mb-4">a</p><p class="leading-7 mb-4">b</p>)"},
  };
  expect_bodies(std::begin(cases), std::end(cases));
}

TEST(Markdown, Inlines) {
  // In text, double quotes are escaped but the apostrophe is left alone. Entities already in the
  // source come out once, not escaped a second time. Two spaces before a newline give a line break
  // element, while a bare newline stays a newline. An image gets an empty alt, and its description
  // follows the tag as rendered inline content, emphasis included.
  const Case cases[] = {
      {R"(say "hi", it's & <)", R"(<p class="leading-7 mb-4">say &quot;hi&quot;, it's &amp; &lt;</p>)"},
      {"&amp; &lt;", R"(<p class="leading-7 mb-4">&amp; &lt;</p>)"},
      {"*a* **b** ~~c~~",
       R"(<p class="leading-7 mb-4"><em class="italic">a</em> <strong class="font-semibold">b</strong> )"
       R"(<del class="line-through text-muted-foreground">c</del></p>)"},
      {"`a<b`", R"(<p class="leading-7 mb-4"><code class="px-1.5 py-0.5 rounded-md bg-muted text-sm font-mono">a&lt;b</code></p>)"},
      {"a  \nb", R"(<p class="leading-7 mb-4">a<br />b</p>)"},
      {"a\nb", "<p class=\"leading-7 mb-4\">a\nb</p>"},
      {R"([a](u "t"))",
       R"(<p class="leading-7 mb-4"><a class="text-primary underline underline-offset-4 hover:text-primary/80" href="u" title="t">a</a></p>)"},
      {"[a](u)", R"(<p class="leading-7 mb-4"><a class="text-primary underline underline-offset-4 hover:text-primary/80" href="u">a</a></p>)"},
      {"![pic](u)", R"(<p class="leading-7 mb-4"><img class="rounded-lg my-4 max-w-full" src="u" alt="" />pic</p>)"},
      {R"(![a *b*](u "t"))",
       R"(<p class="leading-7 mb-4"><img class="rounded-lg my-4 max-w-full" src="u" alt="" title="t" />a <em class="italic">b</em></p>)"},
  };
  expect_bodies(std::begin(cases), std::end(cases));
}

TEST(Markdown, Autolinks) {
  // Ends inside the open href quote, so each expectation continues with the destination, the
  // closing quote and the link text.
  constexpr std::string_view a = R"(<a class="text-primary underline underline-offset-4 hover:text-primary/80" href=")";
  const std::string p = R"(<p class="leading-7 mb-4">)";
  EXPECT_EQ(body("<http://a.b/c?d&e>"), p + std::string(a) + R"(http://a.b/c?d&amp;e">http://a.b/c?d&amp;e</a></p>)");
  // An e-mail autolink's destination is the address as written.
  EXPECT_EQ(body("mail <x@y.z> now"), p + "mail " + std::string(a) + R"(x@y.z">x@y.z</a> now</p>)");
  // The carriage return is dropped and the address on the second line is still recognised.
  EXPECT_EQ(body("a\r\nb <x@y.z>"), p + "a\nb " + std::string(a) + R"(x@y.z">x@y.z</a></p>)");
  EXPECT_EQ(body("> - <x@y.z>"), R"(<blockquote class="border-l-4 border-border pl-4 italic text-muted-foreground my-4">)"
                                 R"(<ul class="list-disc pl-6 mb-4 space-y-1"><li class="leading-7">)" +
                                     std::string(a) + R"(x@y.z">x@y.z</a></li></ul></blockquote>)");
  // Written destinations keep their scheme.
  EXPECT_EQ(body("<mailto:x@y.z>"), p + std::string(a) + R"(mailto:x@y.z">mailto:x@y.z</a></p>)");
  // The label is a plain address but the destination was written with a scheme, so only the href
  // shows it.
  EXPECT_EQ(body("[x@y.z](mailto:x@y.z)"), p + std::string(a) + R"(mailto:x@y.z">x@y.z</a></p>)");
  // Bare addresses and www. names are text: the extended autolinks are off.
  EXPECT_EQ(body("www.a.com x@y.z"), p + "www.a.com x@y.z</p>");
}

TEST(Markdown, Lists) {
  // A blank line between items makes the list loose, which wraps each item's content in a
  // paragraph; without it the text sits directly in the item. An ordered list starting at 3 gives
  // the same opening tag as one starting at 1, so the start number is not carried over.
  const Case cases[] = {
      {"- a\n- b", R"(<ul class="list-disc pl-6 mb-4 space-y-1"><li class="leading-7">a</li><li class="leading-7">b</li></ul>)"},
      {"- a\n\n- b", R"(<ul class="list-disc pl-6 mb-4 space-y-1"><li class="leading-7"><p class="leading-7 mb-4">a</p></li>)"
                     R"(<li class="leading-7"><p class="leading-7 mb-4">b</p></li></ul>)"},
      {"1. a", R"(<ol class="list-decimal pl-6 mb-4 space-y-1"><li class="leading-7">a</li></ol>)"},
      {"3. a", R"(<ol class="list-decimal pl-6 mb-4 space-y-1"><li class="leading-7">a</li></ol>)"},
      {"- a\n  - b", R"(<ul class="list-disc pl-6 mb-4 space-y-1"><li class="leading-7">a<ul class="list-disc pl-6 mb-4 space-y-1">)"
                     R"(<li class="leading-7">b</li></ul></li></ul>)"},
      {"- [x] done",
       R"(<ul class="list-disc pl-6 mb-4 space-y-1"><li class="leading-7"><input type="checkbox" checked disabled class="mr-2" />done</li></ul>)"},
      {"- [ ] todo",
       R"(<ul class="list-disc pl-6 mb-4 space-y-1"><li class="leading-7"><input type="checkbox" disabled class="mr-2" />todo</li></ul>)"},
      // In a loose list the marker stands inside the item's first paragraph.
      {"- [x] a\n\n  more\n- [ ] b",
       R"(<ul class="list-disc pl-6 mb-4 space-y-1"><li class="leading-7"><p class="leading-7 mb-4">)"
       R"(<input type="checkbox" checked disabled class="mr-2" />a</p><p class="leading-7 mb-4">more</p></li>)"
       R"(<li class="leading-7"><p class="leading-7 mb-4"><input type="checkbox" disabled class="mr-2" />b</p></li></ul>)"},
  };
  expect_bodies(std::begin(cases), std::end(cases));
}

TEST(Markdown, Tables) {
  // Body rows follow the head directly, with no tbody element. Column alignment leaves no trace: B
  // is marked right-aligned in the source, yet its header keeps the same left-aligned class as A.
  // A table without body rows ends right after its head.
  const Case cases[] = {
      {"| A |\n|---|\n| 1 |",
       R"(<table class="w-full border-collapse my-4 text-sm"><thead><tr><th class="border border-border px-4 py-2 font-semibold text-left bg-muted">A</th></tr></thead>)"
       R"(<tr><td class="border border-border px-4 py-2">1</td></tr></table>)"},
      {"| A | B |\n|:--|--:|\n| 1 | *2* |\n| 3 | 4 |",
       R"(<table class="w-full border-collapse my-4 text-sm"><thead><tr>)"
       R"(<th class="border border-border px-4 py-2 font-semibold text-left bg-muted">A</th>)"
       R"(<th class="border border-border px-4 py-2 font-semibold text-left bg-muted">B</th></tr></thead>)"
       R"(<tr><td class="border border-border px-4 py-2">1</td><td class="border border-border px-4 py-2"><em class="italic">2</em></td></tr>)"
       R"(<tr><td class="border border-border px-4 py-2">3</td><td class="border border-border px-4 py-2">4</td></tr></table>)"},
      {"| A |\n|---|",
       R"(<table class="w-full border-collapse my-4 text-sm"><thead><tr><th class="border border-border px-4 py-2 font-semibold text-left bg-muted">A</th></tr></thead></table>)"},
  };
  expect_bodies(std::begin(cases), std::end(cases));
}

TEST(Markdown, RustFencesBecomeCodeBlocks) {
  for (std::string_view info : {"rust", "rs"}) {
    const std::string out = body("```" + std::string(info) + "\nfn main() {}\n```");
    // Only the start, up to the first highlighted keyword, and the end are pinned, which leaves
    // the highlighter free in how it marks the rest of the line.
    EXPECT_THAT(out, StartsWith(R"(<div data-code-block="" data-lang="rust" class="relative rounded-lg border border-border overflow-hidden mb-4">)"
                                R"(<pre class="overflow-x-auto p-4 text-sm leading-relaxed"><code class="font-mono"><span class="hl-keyword">fn</span>)"));
    EXPECT_TRUE(out.ends_with("\n</code></pre></div>")) << out;
  }
  // A fence left open runs to the end of the text and is still written.
  EXPECT_THAT(body("```rs\nlet a = 1;"), HasSubstr(R"(data-lang="rust")"));
}

TEST(Markdown, OtherCodeIsPlain) {
  // The newline needs an ordinary literal, because a raw string would keep the backslash and the n
  // as two characters.
  const std::string plain =
      R"(<pre class="overflow-x-auto rounded-lg border border-border p-4 text-sm leading-relaxed mb-4 font-mono"><code>a &lt; &quot;b&quot;)"
      "\n</code></pre>";
  // Highlighting needs the whole info string to match exactly: a capital R, or anything after
  // rust, falls back to plain code. The indented form has no final newline in its source, yet its
  // output ends with one like the fenced forms.
  for (std::string_view md : {"```Rust\na < \"b\"\n```", "```rust,ignore\na < \"b\"\n```", "```rust ignore\na < \"b\"\n```",
                              "```\na < \"b\"\n```", "~~~python\na < \"b\"\n~~~", "    a < \"b\""})
    EXPECT_EQ(body(md), plain) << md;
  // An empty fence has no line to end, so no newline appears inside the code element.
  EXPECT_EQ(body("```\n```"), R"(<pre class="overflow-x-auto rounded-lg border border-border p-4 text-sm leading-relaxed mb-4 font-mono"><code></code></pre>)");
}

// The text is trusted author content: inline HTML passes, HTML blocks are dropped, and
// destinations are escaped but not judged.
TEST(Markdown, AuthorHtmlAndDestinations) {
  // Position decides what happens to a script tag: at the start of a line it opens an HTML block
  // and disappears, while after other text it is inline and passes through. The md delimiter is
  // needed where the text itself contains a closing parenthesis followed by a quote, which would
  // end a plain raw string early.
  const Case cases[] = {
      {"a <b>x</b>", R"(<p class="leading-7 mb-4">a <b>x</b></p>)"},
      {"<div>\nhidden\n</div>\n\nafter", R"(<p class="leading-7 mb-4">after</p>)"},
      {"<script>alert(1)</script>", ""},
      {"x <script>alert(1)</script>", R"(<p class="leading-7 mb-4">x <script>alert(1)</script></p>)"},
      {"[c](javascript:alert(1))",
       R"md(<p class="leading-7 mb-4"><a class="text-primary underline underline-offset-4 hover:text-primary/80" href="javascript:alert(1)">c</a></p>)md"},
      {R"md([c](<a"b> "t\"x"))md",
       R"md(<p class="leading-7 mb-4"><a class="text-primary underline underline-offset-4 hover:text-primary/80" href="a&quot;b" title="t&quot;x">c</a></p>)md"},
      {R"md(![x](a"><script>))md",
       R"(<p class="leading-7 mb-4"><img class="rounded-lg my-4 max-w-full" src="a&quot;&gt;&lt;script&gt;" alt="" />x</p>)"},
  };
  expect_bodies(std::begin(cases), std::end(cases));
}

TEST(Markdown, OddInputIsWritten) {
  // The explicit length keeps the text after the NUL, where a view built from the pointer alone
  // would stop. The NUL becomes U+FFFD, three bytes in UTF-8. The literal is split before b
  // because b is a hex digit and would otherwise be read as part of the last escape.
  EXPECT_EQ(body(std::string_view("a\0b", 3)), "<p class=\"leading-7 mb-4\">a\xEF\xBF\xBD" "b</p>");
  EXPECT_EQ(body("a\r\nb"), "<p class=\"leading-7 mb-4\">a\nb</p>");
  EXPECT_EQ(body("\n\n\n"), "");
}

// Parses on several threads at once keep every extension.
TEST(Markdown, ConcurrentRendersAgree) {
  std::string doc;
  for (int i = 0; i < 200; ++i) doc += "a ~~b~~ c\n\n| A |\n|---|\n| 1 |\n\n";
  // Rendered once before any thread starts, as the reference for all of them.
  const std::string expected = body(doc);
  // Without this check, runs that all lost strikethrough would still agree with each other and
  // pass.
  ASSERT_THAT(expected, HasSubstr("<del"));
  // One counter per thread, so the increments need no lock. The vector keeps its size while the
  // threads run, since each holds a reference to its own element.
  std::vector<int> mismatches(4, 0);
  std::vector<std::thread> threads;
  for (int& count : mismatches)
    threads.emplace_back([&count, &doc, &expected] {
      // Four threads with 20 rounds each make 80 renders that can overlap.
      for (int i = 0; i < 20; ++i) {
        qovi_core::shared::ByteBuf buf;
        // Writes the inner markup without the wrapper, which is why it can be compared with what
        // body returned.
        render_events(doc, buf);
        if (buf.view() != expected) ++count;
      }
    });
  // The joins must come before the counters are read and before doc and expected go out of scope,
  // as the threads use all of them by reference.
  for (std::thread& t : threads) t.join();
  for (int count : mismatches) EXPECT_EQ(count, 0);
}

}  // namespace
