#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/markdown/markdown.hpp"
#include "qovi_ui/tests/support/small_stack.hpp"

namespace {

using namespace qovi_ui::markdown;
using namespace qovi_test::names;

constexpr std::string_view kOpen = R"(<div data-markdown class="max-w-none text-foreground">)";
constexpr std::string_view kClose = "</div>";

// The markup inside the wrapper, in the default form or the verbatim one.
std::string body(std::string_view content, bool verbatim = false) {
  const std::string out = html(Markdown{.content = content, .verbatim = verbatim});
  EXPECT_THAT(out, StartsWith(std::string(kOpen)));
  EXPECT_TRUE(out.ends_with(kClose));
  return out.substr(kOpen.size(), out.size() - kOpen.size() - kClose.size());
}

struct Case {
  std::string_view markdown;
  std::string_view html;
};

void expect_bodies(const Case* begin, const Case* end, bool verbatim = false) {
  for (const Case* c = begin; c != end; ++c) EXPECT_EQ(body(c->markdown, verbatim), c->html) << c->markdown;
}

TEST(Markdown, Wrapper) {
  EXPECT_EQ(html(Markdown{}), R"(<div data-markdown class="max-w-none text-foreground"></div>)");
  EXPECT_EQ(html(Markdown{.class_ = ""}), R"(<div data-markdown class="max-w-none text-foreground "></div>)");
  EXPECT_EQ(html(Markdown{.content = "x", .class_ = "prose a&b"}),
            R"(<div data-markdown class="max-w-none text-foreground prose a&amp;b"><p class="leading-7 mb-4">x</p></div>)");
}

TEST(Markdown, Blocks) {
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
  const Case cases[] = {
      {R"(say "hi", it's & <)", R"(<p class="leading-7 mb-4">say &quot;hi&quot;, it's &amp; &lt;</p>)"},
      {"&amp; &lt;", R"(<p class="leading-7 mb-4">&amp; &lt;</p>)"},
      {"*a* **b** ~~c~~", R"(<p class="leading-7 mb-4"><em class="italic">a</em> <strong class="font-semibold">b</strong> )"
                          R"(<del class="line-through text-muted-foreground">c</del></p>)"},
      {"`a<b`",
       R"(<p class="leading-7 mb-4"><code class="px-1.5 py-0.5 rounded-md bg-muted text-sm font-mono">a&lt;b</code></p>)"},
      {"a  \nb", R"(<p class="leading-7 mb-4">a<br />b</p>)"},
      {"a\nb", "<p class=\"leading-7 mb-4\">a\nb</p>"},
      {R"([a](u "t"))",
       R"(<p class="leading-7 mb-4"><a class="text-primary underline underline-offset-4 hover:text-primary/80" href="u" title="t">a</a></p>)"},
      {"[a](u)",
       R"(<p class="leading-7 mb-4"><a class="text-primary underline underline-offset-4 hover:text-primary/80" href="u">a</a></p>)"},
      {"![pic](u)", R"(<p class="leading-7 mb-4"><img class="rounded-lg my-4 max-w-full" src="u" alt="" />pic</p>)"},
      {R"(![a *b*](u "t"))",
       R"(<p class="leading-7 mb-4"><img class="rounded-lg my-4 max-w-full" src="u" alt="" title="t" />a <em class="italic">b</em></p>)"},
  };
  expect_bodies(std::begin(cases), std::end(cases));
}

TEST(Markdown, Autolinks) {
  constexpr std::string_view a = R"(<a class="text-primary underline underline-offset-4 hover:text-primary/80" href=")";
  const std::string p = R"(<p class="leading-7 mb-4">)";
  EXPECT_EQ(body("<http://a.b/c?d&e>"), p + std::string(a) + R"(http://a.b/c?d&amp;e">http://a.b/c?d&amp;e</a></p>)");
  // An e-mail autolink's destination is the address as written.
  EXPECT_EQ(body("mail <x@y.z> now"), p + "mail " + std::string(a) + R"(x@y.z">x@y.z</a> now</p>)");
  EXPECT_EQ(body("a\r\nb <x@y.z>"), p + "a\nb " + std::string(a) + R"(x@y.z">x@y.z</a></p>)");
  EXPECT_EQ(body("> - <x@y.z>"), R"(<blockquote class="border-l-4 border-border pl-4 italic text-muted-foreground my-4">)"
                                 R"(<ul class="list-disc pl-6 mb-4 space-y-1"><li class="leading-7">)" +
                                     std::string(a) + R"(x@y.z">x@y.z</a></li></ul></blockquote>)");
  // Written destinations keep their scheme.
  EXPECT_EQ(body("<mailto:x@y.z>"), p + std::string(a) + R"(mailto:x@y.z">mailto:x@y.z</a></p>)");
  EXPECT_EQ(body("[x@y.z](mailto:x@y.z)"), p + std::string(a) + R"(mailto:x@y.z">x@y.z</a></p>)");
  // Bare addresses and www. names are text: the extended autolinks are off.
  EXPECT_EQ(body("www.a.com x@y.z"), p + "www.a.com x@y.z</p>");
}

TEST(Markdown, Lists) {
  const Case cases[] = {
      {"- a\n- b",
       R"(<ul class="list-disc pl-6 mb-4 space-y-1"><li class="leading-7">a</li><li class="leading-7">b</li></ul>)"},
      {"- a\n\n- b", R"(<ul class="list-disc pl-6 mb-4 space-y-1"><li class="leading-7"><p class="leading-7 mb-4">a</p></li>)"
                     R"(<li class="leading-7"><p class="leading-7 mb-4">b</p></li></ul>)"},
      {"1. a", R"(<ol class="list-decimal pl-6 mb-4 space-y-1"><li class="leading-7">a</li></ol>)"},
      {"3. a", R"(<ol class="list-decimal pl-6 mb-4 space-y-1"><li class="leading-7">a</li></ol>)"},
      {"- a\n  - b",
       R"(<ul class="list-disc pl-6 mb-4 space-y-1"><li class="leading-7">a<ul class="list-disc pl-6 mb-4 space-y-1">)"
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

// `rows` rows of `columns` cells "a", the second row a delimiter row.
std::string pipe_table(std::size_t columns, std::size_t rows) {
  std::string header = "|", delimiter = "|";
  for (std::size_t i = 0; i < columns; ++i) {
    header += "a|";
    delimiter += "-|";
  }
  std::string out = header + "\n" + delimiter;
  for (std::size_t i = 2; i < rows; ++i) out += "\n" + header;
  return out;
}

// A table wider than the bound, or with more cells than its text has bytes, is one
// paragraph of its text; tables up to the bound, and tables in code, stay as they are.
TEST(Markdown, TablesPastTheBoundAreText) {
  const std::string p = R"(<p class="leading-7 mb-4">)";
  const std::string pre =
      R"(<pre class="overflow-x-auto rounded-lg border border-border p-4 text-sm leading-relaxed mb-4 font-mono"><code>)";
  const std::string table = R"(<table class="w-full border-collapse my-4 text-sm">)";
  const std::string ordinary = "| A |\n|---|\n| 1 |";
  const std::string ordinary_html = body(ordinary);
  std::string one_cell_rows = "|a|b|c|d|\n|-|-|-|-|";
  for (int i = 0; i < 3000; ++i) one_cell_rows += "\nx";

  for (const std::string& text :
       {pipe_table(129, 3), pipe_table(20000, 2), pipe_table(2000, 200), "> " + pipe_table(200, 2), one_cell_rows})
    EXPECT_THAT(body(text), StartsWith(text.starts_with(">") ? "<blockquote" : p)) << text.substr(0, 40);
  EXPECT_EQ(body(pipe_table(200, 3)), p + pipe_table(200, 3) + "</p>") << "the text shows as written";
  EXPECT_EQ(body("a|" + pipe_table(200, 2).substr(1) + "|"), p + "a|" + pipe_table(200, 2).substr(1) + "|</p>");

  EXPECT_THAT(body(pipe_table(128, 3)), StartsWith(table));
  EXPECT_THAT(body(pipe_table(4, 1000)), StartsWith(table));
  // In block quotes the bound is the same: a quote marker opens no cell.
  const std::string quote = R"(<blockquote class="border-l-4 border-border pl-4 italic text-muted-foreground my-4">)";
  for (const auto& [markers, quotes] : {std::pair{"> ", quote}, std::pair{"> > ", quote + quote}}) {
    auto quoted = [markers](std::string text) {
      for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        text.insert(at + 1, markers);
      return markers + text;
    };
    EXPECT_THAT(body(quoted(pipe_table(128, 3))), StartsWith(quotes + table)) << markers;
    EXPECT_THAT(body(quoted(pipe_table(129, 3))), StartsWith(quotes + p)) << markers;
  }
  EXPECT_EQ(body("```\n" + pipe_table(200, 2) + "\n```"), pre + pipe_table(200, 2) + "\n</code></pre>");
  const std::string wide = pipe_table(200, 2);
  const std::string indented = "    " + wide.substr(0, wide.find('\n')) + "\n    " + wide.substr(wide.find('\n') + 1);
  EXPECT_EQ(body(indented), pre + wide + "\n</code></pre>");
  // Ordinary tables around a bounded one keep their markup.
  EXPECT_EQ(body(ordinary + "\n\n" + pipe_table(200, 2) + "\n\n" + ordinary),
            ordinary_html + p + pipe_table(200, 2) + "</p>" + ordinary_html);
}

// A row of `columns` cells "a", and a delimiter row of as many columns.
std::string header_row(std::size_t columns) { return pipe_table(columns, 2).substr(0, 2 * columns + 1); }
std::string delimiter_row(std::size_t columns) { return pipe_table(columns, 2).substr(2 * columns + 2); }

// A header row, then `delimiters` delimiter rows, of `columns` columns.
std::string delimiter_rows(std::size_t columns, int delimiters) {
  std::string out = header_row(columns);
  for (int i = 0; i < delimiters; ++i) out += "\n" + delimiter_row(columns);
  return out;
}

// The bound holds on the lines the parser reads, whatever it reads them as after a refusal:
// a second or third delimiter row, a wide line anywhere in the paragraph above a table, a
// wide row under a narrow header. Each of these is the paragraph of its text as written,
// at a third of the width as at the full width, so thrice the columns write thrice the bytes.
TEST(Markdown, TableBoundHoldsOnWhatTheParserReads) {
  const std::string p = R"(<p class="leading-7 mb-4">)";
  for (const std::size_t columns : {20000u, 60000u}) {
    const std::string wide = header_row(columns);
    const std::string shapes[] = {
        delimiter_rows(columns, 2),
        delimiter_rows(columns, 3),
        "text\n" + delimiter_rows(columns, 3).substr(wide.size() + 1),
        wide + "\n|a|\n|-|\n|1|",
        "|a|b|\n|-|-|\n" + wide,
    };
    for (const std::string& text : shapes) EXPECT_EQ(body(text), p + text + "</p>") << columns << text.substr(0, 20);
  }
}

// A table ends for the bound where it ends for the parser: at a heading, a fence, a list, a
// quote, an HTML block or indented code right below its rows, not only at the next blank
// line. So
// documents without blank lines keep every table, however many, and a table whose rows the
// text's bytes cannot pay for is still refused, whatever follows them.
TEST(Markdown, TablesEndWhereTheParserEndsThem) {
  auto tables = [](const std::string& html) {
    std::size_t count = 0;
    for (std::size_t at = html.find("<table"); at != std::string::npos; at = html.find("<table", at + 1)) ++count;
    return count;
  };
  for (const int sections : {30, 300}) {
    std::string text;
    for (int i = 0; i < sections; ++i) {
      text += "### Section " + std::to_string(i) + "\n| Name | Kind | Size | Note |\n|---|---|---:|---|\n";
      for (int row = 0; row < 10; ++row) text += "| item " + std::to_string(row) + " | plain | 10 | fine |\n";
    }
    EXPECT_EQ(tables(body(text)), static_cast<std::size_t>(sections)) << sections << " sections";
  }

  const std::string table = pipe_table(10, 5) + "\n";
  std::string fence = "```\n", list, quote, html_block = "<div>\n", code, tab_code;
  for (int i = 0; i < 3000; ++i) fence += "| " + std::to_string(i) + " | x |\n";
  for (int i = 0; i < 2000; ++i) list += "- item | " + std::to_string(i) + "\n";
  for (int i = 0; i < 3000; ++i) quote += "> a | b | c\n";
  for (int i = 0; i < 3000; ++i) html_block += "a | b | c\n";
  for (int i = 0; i < 3000; ++i) code += "    x\n";
  for (int i = 0; i < 3000; ++i) tab_code += "\tx\n";
  for (const std::string& after : {fence, list, quote, html_block, "# Heading\n" + quote, code, tab_code}) {
    const std::string out = body(table + after);
    EXPECT_THAT(out, StartsWith(R"(<table class="w-full border-collapse my-4 text-sm">)")) << after.substr(0, 20);
    EXPECT_EQ(tables(out), 1u) << after.substr(0, 20);
  }

  std::string unpaid = "|a|b|c|d|\n|-|-|-|-|";
  for (int i = 0; i < 3000; ++i) unpaid += "\nx";
  for (const std::string_view after : {"", "\n# Heading", "\n```\ncode\n```", "\n- item"})
    EXPECT_THAT(body(unpaid + std::string(after)), StartsWith(R"(<p class="leading-7 mb-4">|a|b|c|d|)")) << after;
}

// The line that ends a table is split into cells by the parser's table extension too: a
// table directly above a heading of more cells than the bound is its text, and the heading
// stays a heading; with fewer, or with a blank line between, the table stays.
TEST(Markdown, TheLineThatEndsATableCountsWithIt) {
  const std::string table = "| A | B |\n|---|---|\n| 1 | 2 |\n";
  auto heading = [](int cells) {
    std::string line = "# H";
    for (int i = 1; i < cells; ++i) line += " | w";
    return line;
  };
  EXPECT_THAT(body(table + heading(128)), StartsWith("<table"));
  EXPECT_THAT(body(table + "\n" + heading(100000)), StartsWith("<table"));
  const std::string past = body(table + heading(100000));
  EXPECT_THAT(past, StartsWith(R"(<p class="leading-7 mb-4">| A | B |)"));
  EXPECT_THAT(past, HasSubstr(R"(</p><h1 class="text-3xl font-bold tracking-tight mt-8 mb-4 first:mt-0">H | w)"));
}

// An escaped pipe is text, in a header as in a row: it splits no cell.
TEST(Markdown, EscapedPipesAreNotCells) {
  std::string escaped;
  for (int i = 0; i < 200; ++i) escaped += "x\\|";
  const std::string cell = R"(<td class="border border-border px-4 py-2">)";
  const std::string out = body("|a|b|\n|-|-|\n|" + escaped + "|y|");
  EXPECT_THAT(out, StartsWith(R"(<table class="w-full border-collapse my-4 text-sm">)"));
  std::string unescaped;
  for (int i = 0; i < 200; ++i) unescaped += "x|";
  EXPECT_THAT(out, HasSubstr(cell + unescaped + "</td>" + cell + "y</td>"));
  EXPECT_THAT(body("|" + escaped + "|b|\n|-|-|\n|1|2|"), StartsWith("<table"));
}

// A table past the bound is left as the parser reads it without tables: nothing is added
// to its text, also inside a code span that crosses its delimiter row, and a delimiter row
// the parser would not read as one (its header has another number of cells) is text anyway.
TEST(Markdown, BoundedTablesAreWrittenAsTheyStand) {
  const std::string p = R"(<p class="leading-7 mb-4">)";
  const std::string delimiter = delimiter_row(200);
  std::string header = "|`a";
  for (int i = 1; i < 200; ++i) header += "|a";
  const std::string span = body(header + "|\n" + delimiter + "\n|b`|");
  EXPECT_THAT(span, HasSubstr("<code class=\"px-1.5 py-0.5 rounded-md bg-muted text-sm font-mono\">a|a"));
  EXPECT_THAT(span, HasSubstr(delimiter + " |b</code>"));
  EXPECT_THAT(span, Not(HasSubstr("\\")));
  EXPECT_EQ(body("a\n" + delimiter), p + "a\n" + delimiter + "</p>");
}

TEST(Markdown, RustFencesBecomeCodeBlocks) {
  for (std::string_view info : {"rust", "rs"}) {
    const std::string out = body("```" + std::string(info) + "\nfn main() {}\n```");
    EXPECT_THAT(
        out,
        StartsWith(
            R"(<div data-code-block="" data-lang="rust" class="relative rounded-lg border border-border overflow-hidden mb-4">)"
            R"(<pre class="overflow-x-auto p-4 text-sm leading-relaxed"><code class="font-mono"><span class="hl-keyword">fn</span>)"));
    EXPECT_TRUE(out.ends_with("\n</code></pre></div>")) << out;
  }
  // A fence left open runs to the end of the text and is still written.
  EXPECT_THAT(body("```rs\nlet a = 1;"), HasSubstr(R"(data-lang="rust")"));
}

TEST(Markdown, OtherCodeIsPlain) {
  const std::string plain =
      R"(<pre class="overflow-x-auto rounded-lg border border-border p-4 text-sm leading-relaxed mb-4 font-mono"><code>a &lt; &quot;b&quot;)"
      "\n</code></pre>";
  for (std::string_view md :
       {"```Rust\na < \"b\"\n```", "```rust,ignore\na < \"b\"\n```", "```rust ignore\na < \"b\"\n```",
        "```\na < \"b\"\n```", "~~~python\na < \"b\"\n~~~", "    a < \"b\""})
    EXPECT_EQ(body(md), plain) << md;
  EXPECT_EQ(body("```\n```"),
            R"(<pre class="overflow-x-auto rounded-lg border border-border p-4 text-sm leading-relaxed mb-4 font-mono"><code></code></pre>)");
}

// In the verbatim form the text is the caller's own: inline HTML passes, HTML blocks are
// dropped, and destinations are escaped but not judged.
TEST(Markdown, AuthorHtmlAndDestinations) {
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
  expect_bodies(std::begin(cases), std::end(cases), true);
}

TEST(Markdown, DestinationsAllowedAsABrowserReadsTheirScheme) {
  struct Case {
    std::string_view url;
    bool link;
    bool image;
  };
  const Case cases[] = {
      {"https://a.b/c", true, true},
      {"HTTP://a.b", true, true},
      {"mailto:x@y.z", true, true},
      {"/path?q=1", true, true},
      {"path/x:y", true, true},
      {"#top", true, true},
      {"?q=a:b", true, true},
      {"", true, true},
      {"x@y.z", true, true},
      {"//cdn.example/x.png", true, true},
      {"javascript:alert(1)", false, false},
      {"JaVaScRiPt:alert(1)", false, false},
      {" \x01javascript:x", false, false},
      {"java\tscript:x", false, false},
      {"java\nscript:x", false, false},
      {"javascript\r:x", false, false},
      {"vbscript:msgbox", false, false},
      {"data:text/html,<script>", false, false},
      {"data:image/png;base64,AAAA", false, true},
      {"DATA:Image/svg+xml,<svg>", false, true},
      {"da\tta:im\tage/png,x", false, true},
      {"data:imagex", false, false},
      {"file:///etc/passwd", false, false},
      {"ftp://a.b", false, false},
      {"c:\\windows", false, false},
      {"a+b.c-d:x", false, false},
      {"1a:x", true, true},
      {"java script:x", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(destination_allowed(c.url, false), c.link) << c.url;
    EXPECT_EQ(destination_allowed(c.url, true), c.image) << c.url;
  }
}

// By default nothing of the text reaches the page as markup: HTML is escaped or dropped,
// and destinations with other schemes are written empty.
TEST(Markdown, HostileTextIsWrittenSafely) {
  const std::string p = R"(<p class="leading-7 mb-4">)";
  const std::string a = R"(<a class="text-primary underline underline-offset-4 hover:text-primary/80" href=")";
  const std::string img = R"(<img class="rounded-lg my-4 max-w-full" src=")";
  const std::string cases[][2] = {
      {"a <b>x</b>", p + "a &lt;b&gt;x&lt;/b&gt;</p>"},
      {"x <img src=x onerror=alert(1)>", p + "x &lt;img src=x onerror=alert(1)&gt;</p>"},
      {"x <script>alert(1)</script>", p + "x &lt;script&gt;alert(1)&lt;/script&gt;</p>"},
      {"<script>alert(1)</script>", ""},
      {"<div onclick=\"x\">\nhidden\n</div>\n\nafter", p + "after</p>"},
      {"x <!-- c --> <?php ?> <![CDATA[y]]>", p + "x &lt;!-- c --&gt; &lt;?php ?&gt; &lt;![CDATA[y]]&gt;</p>"},
      {"[c](javascript:alert(1))", p + a + R"(">c</a></p>)"},
      {"[c](JAVASCRIPT:alert(1) \"t\")", p + a + R"(" title="t">c</a></p>)"},
      {"[c](<java\tscript:alert(1)>)", p + a + R"(">c</a></p>)"},
      {"[c](jav&#x61;script&colon;alert(1))", p + a + R"(">c</a></p>)"},
      {"[c](&#106;avascript:alert(1))", p + a + R"(">c</a></p>)"},
      {"[c](vbscript:msgbox)", p + a + R"(">c</a></p>)"},
      {"[c](data:text/html;base64,PHNjcmlwdD4=)", p + a + R"(">c</a></p>)"},
      {"<javascript:alert(1)>", p + a + R"(">javascript:alert(1)</a></p>)"},
      {"[c]\n\n[c]: javascript:alert(1)", p + a + R"(">c</a></p>)"},
      {"![i](javascript:alert(1))", p + img + R"(" alt="" />i</p>)"},
      {"![i](data:text/html,x)", p + img + R"(" alt="" />i</p>)"},
      {"![i](data:image/png;base64,AA)", p + img + R"(data:image/png;base64,AA" alt="" />i</p>)"},
      {"[c](https://a.b/?q=\"x\")", p + a + R"(https://a.b/?q=&quot;x&quot;">c</a></p>)"},
      {"[c](#top) [d](/x)", p + a + R"(#top">c</a> )" + a + R"(/x">d</a></p>)"},
  };
  for (const auto& [markdown, expected] : cases) EXPECT_EQ(body(markdown), expected) << markdown;
}

// A Rust fence goes through the highlighter, which recurses nowhere: long identifiers
// render on a small stack.
TEST(Markdown, LongRustFenceOnASmallStack) {
  const std::string caps(100000, 'A');
  std::string out;
  qovi_test::run_on_small_stack([&] { out = body("```rust\nfn f() { let a = " + caps + "; }\n```"); });
  EXPECT_THAT(out, HasSubstr(R"(<span class="hl-constructor">)" + caps + "</span>"));
}

// A Rust fence the highlighter gives up on is still a Rust code block, its code escaped
// without spans.
TEST(Markdown, PathologicalRustFenceIsWrittenPlain) {
  for (const std::string& code : {std::string(100 * 1024, '\''), std::string(50000 * 2, '#')}) {
    std::string fence = code;
    if (code[0] == '#')
      for (std::size_t i = 0; i < fence.size(); i += 2) fence[i] = 'r';
    const std::string out = body("```rust\n" + fence + "\n```");
    EXPECT_THAT(out, StartsWith(R"(<div data-code-block="" data-lang="rust")"));
    EXPECT_THAT(out, HasSubstr(R"(<code class="font-mono">)" + fence + "\n</code>"));
    EXPECT_THAT(out, Not(HasSubstr("<span")));
  }
}

// A Rust fence whose highlighting was cancelled in the middle of its code (once a crash).
TEST(Markdown, CancelledRustFenceIsWrittenPlain) {
  std::ifstream in(QOVI_UI_FUZZ_CORPUS "/markdown/rust_fence_cancelled_parse.md", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_EQ(text.size(), 131u);
  const std::string out = body(text);
  EXPECT_THAT(out, StartsWith(R"(<div data-code-block="" data-lang="rust")"));
  EXPECT_THAT(out, Not(HasSubstr("<span")));
}

TEST(Markdown, OddInputIsWritten) {
  EXPECT_EQ(body(std::string_view("a\0b", 3)),
            "<p class=\"leading-7 mb-4\">a\xEF\xBF\xBD"
            "b</p>");
  EXPECT_EQ(body("a\r\nb"), "<p class=\"leading-7 mb-4\">a\nb</p>");
  EXPECT_EQ(body("\n\n\n"), "");
}

// Parses on several threads at once keep every extension.
TEST(Markdown, ConcurrentRendersAgree) {
  std::string doc;
  for (int i = 0; i < 200; ++i) doc += "a ~~b~~ c\n\n| A |\n|---|\n| 1 |\n\n";
  const std::string expected = body(doc);
  ASSERT_THAT(expected, HasSubstr("<del"));
  std::vector<int> mismatches(4, 0);
  std::vector<std::thread> threads;
  for (int& count : mismatches)
    threads.emplace_back([&count, &doc, &expected] {
      for (int i = 0; i < 20; ++i) {
        qovi_core::shared::ByteBuf buf;
        render_events(doc, buf);
        if (buf.view() != expected) ++count;
      }
    });
  for (std::thread& t : threads) t.join();
  for (int count : mismatches) EXPECT_EQ(count, 0);
}

}  // namespace
