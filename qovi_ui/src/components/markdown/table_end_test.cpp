// The lines that end a table, each read below a table by cmark-gfm too: a line said to end
// the table is never one of its rows there, and the ordinary rows beside them are. The
// starts of HTML blocks are found out from cmark-gfm itself, over every name an HTML element
// has had and every line of one tag, so that a line it ends a table with is called an end.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_ui/src/components/markdown/table_end.hpp"
#include "qovi_ui/tests/support/cmark_table_parse.hpp"

namespace {

using qovi_ui::markdown::BelowTable;
using qovi_ui::markdown::read_below_table;
using qovi_ui::markdown::TablePlace;

// A two-column table in `place` (in a list item its rows stand at the item's content), and
// then `line`.
std::string table_then(std::string_view line, TablePlace place) {
  std::string quotes;
  for (std::size_t i = 0; i < place.quote_depth; ++i) quotes += "> ";
  const std::string_view item = place.in_list_item ? "- " : "";
  const std::string_view content = place.in_list_item ? "  " : "";
  return quotes + std::string(item) + "|a|b|\n" + quotes + std::string(content) + "|-|-|\n" + std::string(line) + "\n";
}

// The body rows cmark-gfm makes of `line` below a two-column table in `place`.
int rows_below_table(std::string_view line, TablePlace place) {
  const std::string html = qovi_test::cmark_table_parse(table_then(line, place), false).html;
  int rows = -1;  // less the header's
  for (std::size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1)) ++rows;
  return rows;
}
int rows_below_table(std::string_view line, std::size_t depth) { return rows_below_table(line, TablePlace{depth}); }

bool ends(std::string_view line, std::size_t depth) { return read_below_table(line, {depth}) != BelowTable::MayBeRow; }

struct Case {
  std::string_view line;
  std::size_t depth;
  bool ends;
};

TEST(TableEnd, LinesThatEndATableAreNoRowsOfIt) {
  const Case cases[] = {
      // Blank lines, in and out of quotes.
      {"", 0, true},
      {" \t ", 0, true},
      {">", 1, true},
      {"> >", 2, true},
      // Another number of quote markers.
      {"> |1|2|", 0, true},
      {"|1|2|", 1, true},
      {"> > |1|2|", 1, true},
      {"    > |1|2|", 0, true},
      // Headings.
      {"# x", 0, true},
      {"   ###### x", 0, true},
      {"#", 0, true},
      {"#\tx", 0, true},
      {"> ## x", 1, true},
      {"####### x", 0, false},
      {"#x|y", 0, false},
      {"#\vx", 0, false},
      // Code fences.
      {"```", 0, true},
      {"```rust", 0, true},
      {"~~~a`b", 0, true},
      {"  ~~~~", 0, true},
      {"```a`b", 0, false},
      {"``|``", 0, false},
      // Thematic breaks.
      {"***", 0, true},
      {"- - -", 0, true},
      {"__ _ \t", 0, true},
      {"***x", 0, false},
      {"***\v", 0, false},
      {"===", 0, false},
      // List items.
      {"- x", 0, true},
      {"-", 0, true},
      {"+\tx", 0, true},
      {"* a|b", 0, true},
      {"1. x", 0, true},
      {"7)", 0, true},
      {"123456789. x", 0, true},
      {"> - x", 1, true},
      {"1234567890. x", 0, false},
      {"-x|y", 0, false},
      {"*a*|b", 0, false},
      {"1.x", 0, false},
      {"-\vx", 0, false},
      // HTML blocks.
      {"<!-- x", 0, true},
      {"<?php", 0, true},
      {"<!DOCTYPE html>", 0, true},
      {"<![CDATA[", 0, true},
      {"<script>", 0, true},
      {"<PRE", 0, true},
      {"<style x", 0, true},
      {"<div", 0, true},
      {"</table>", 0, true},
      {"<hr/>", 0, true},
      {"<Section class=x", 0, true},
      {"<td\vx", 0, true},
      {"<!-", 0, false},
      {"<!x", 0, false},
      {"<![CDATA", 0, false},
      {"<textarea", 0, false},
      {"</pre", 0, false},
      {"<stylex", 0, false},
      {"<divx", 0, false},
      {"<source", 0, false},
      {"<h7", 0, false},
      {"<ul>", 0, true},
      {"</UL", 0, true},
      // Lines of one complete tag, then only white space.
      {"<br>", 0, true},
      {"</a>", 0, true},
      {"</pre>", 0, true},
      {"<source src='x.webm' />", 0, true},
      {"<a href=\"x\" title = 'y' data-z=1>\t\f ", 0, true},
      {"<A\vB\v=\vc>", 0, true},
      {"> <span>", 1, true},
      {std::string_view("<a b=\0>", 7), 0, true},
      {"<br>x", 0, false},
      {"<br>\v", 0, false},
      {"<br", 0, false},
      {"</a b>", 0, false},
      {"<a b=\"c\"d>", 0, false},
      {"<a b=`c>", 0, false},
      {"<a .b>", 0, false},
      {"<a/ >", 0, false},
      {"<1a>", 0, false},
      {"<a b='c>", 0, false},
      {std::string_view("<a\0>", 4), 0, false},
      // Lines indented four columns or more past the table's quotes: code. The optional
      // blank after a quote marker is one column, also of a tab.
      {"    x", 0, true},
      {"\tx", 0, true},
      {"  \tx", 0, true},
      {" \t |1|2|", 0, true},
      {"      # x", 0, true},
      {"   x", 0, false},
      {"   \v x", 0, false},
      {">     x", 1, true},
      {">    x", 1, false},
      {">\t\tx", 1, true},
      {">\tx", 1, false},
      {">\t  x", 1, true},
      {">\t |1|2|", 1, false},
      {"> \tx", 1, false},
      {"> \t\tx", 1, true},
      {">  \tx", 1, false},
      {">   \tx", 1, true},
      {"   >     x", 1, true},
      {"   >    x", 1, false},
      {">>    x", 2, false},
      {">>     x", 2, true},
      {"> >\t    x", 2, true},
      {"> >\t  x", 2, false},
      {">\t>\tx", 2, false},
      {">\t>\t\tx", 2, true},
      // Quote markers indented four columns, and lines without the table's markers: a
      // table is never continued lazily.
      {"    > |1|2|", 1, true},
      {"\t> |1|2|", 1, true},
      {"   > |1|2|", 1, false},
      {" >|1|2|", 1, false},
      {"1|2", 1, true},
      {"    x", 1, true},
      {"> 1|2", 2, true},
      {"> >     x", 1, true},
      // Lines that end the table and carry many pipes.
      {"# a | b | c | d | e", 0, true},
      {"<x-card title=\" a | b | c | d \">", 0, true},
      {"    a | b | c | d", 0, true},
      {"> > a | b | c | d", 1, true},
      {"- a | b | c | d", 0, true},
      // Ordinary rows.
      {"|1|2|", 0, false},
      {"1 | 2", 0, false},
      {"   |1|2|", 0, false},
      {"> |1|2|", 1, false},
      {">|1|2|", 1, false},
      {"> > 1|2", 2, false},
      {"\v# x", 0, false},
      {"a > b", 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ends(c.line, c.depth), c.ends) << '"' << c.line << "\" at depth " << c.depth;
    EXPECT_EQ(rows_below_table(c.line, c.depth), c.ends ? 0 : 1) << '"' << c.line << "\" at depth " << c.depth;
  }
}

// The work cmark-gfm does for `line` below a table in `place` beyond the work for the same
// line with its pipes turned into slashes: the allocations for the cells the table
// extension splits it into, when it reads it.
std::ptrdiff_t cell_work(std::string_view line, TablePlace place) {
  std::string slashed(line);
  for (char& c : slashed) c = c == '|' ? '/' : c;
  auto work = [place](std::string_view l) {
    return static_cast<std::ptrdiff_t>(qovi_test::cmark_table_parse(table_then(l, place), false).allocations);
  };
  return work(line) - work(slashed);
}

// A line below a table with 200 pipes: the table extension splits it into cells, at a cost
// in the square of their number, whenever the blocks around the table go on into it, also
// when the line then ends the table. Only a line that ends a quote around the table goes
// unread, and only such a line does the guard leave uncharged. Outside list items it tells
// exactly which lines are read; inside them, where it does not know the item's indent, it
// may charge a line the extension does not read, but never a row as an end.
TEST(TableEnd, TheLinesTheTableExtensionReadsAreCharged) {
  struct ReadCase {
    std::string_view start;
    std::string_view finish;
    TablePlace place;
    BelowTable below;
  };
  const ReadCase cases[] = {
      {"", "", {0}, BelowTable::MayBeRow},
      {"# H", "", {0}, BelowTable::EndsOnceRead},
      {"<x-card title=\"", "\">", {0}, BelowTable::EndsOnceRead},
      {"    x", "", {0}, BelowTable::EndsOnceRead},
      {"\tx", "", {0}, BelowTable::EndsOnceRead},
      {"- x", "", {0}, BelowTable::EndsOnceRead},
      {"> x", "", {0}, BelowTable::EndsOnceRead},
      {"> x", "", {1}, BelowTable::MayBeRow},
      {"> > x", "", {1}, BelowTable::EndsOnceRead},
      {">     x", "", {1}, BelowTable::EndsOnceRead},
      {">\t\tx", "", {1}, BelowTable::EndsOnceRead},
      {"x", "", {1}, BelowTable::EndsUnread},
      {"    > x", "", {1}, BelowTable::EndsUnread},
      {"> x", "", {2}, BelowTable::EndsUnread},
      {"  x", "", {0, true}, BelowTable::MayBeRow},
      {"    x", "", {0, true}, BelowTable::MayBeRow},
      {"      x", "", {0, true}, BelowTable::MayBeRow},  // code: read, and charged as a row
      {"x", "", {0, true}, BelowTable::MayBeRow},        // ends the item unread: charged as a row
      {"  # H", "", {0, true}, BelowTable::EndsOnceRead},
      {"# H", "", {0, true}, BelowTable::EndsOnceRead},  // ends the item unread: charged
      {">   x", "", {1, true}, BelowTable::MayBeRow},
      {">   > x", "", {1, true}, BelowTable::EndsOnceRead},
      {"  x", "", {1, true}, BelowTable::EndsUnread},
  };
  std::string pipes;
  for (int i = 0; i < 200; ++i) pipes += " w |";
  for (const ReadCase& c : cases) {
    const std::string line = std::string(c.start) + pipes + std::string(c.finish);
    const TablePlace p = c.place;
    const std::string where = " at depth " + std::to_string(p.quote_depth) + (p.in_list_item ? " in a list item" : "");
    EXPECT_EQ(read_below_table(line, p), c.below) << c.start << where;
    const bool read = cell_work(line, p) > 200;
    if (!p.in_list_item) {
      EXPECT_EQ(read, c.below != BelowTable::EndsUnread) << c.start << where;
    } else if (read) {
      EXPECT_NE(c.below, BelowTable::EndsUnread) << c.start << where;
    }
    if (c.below != BelowTable::MayBeRow) {
      EXPECT_EQ(rows_below_table(line, p), 0) << c.start << where;
    }
  }
}

// Lines put together at random from quote markers, with and without their optional blank,
// spaces and tabs, then a text with 100 pipes that is a row or opens a block, below tables
// in zero to two quotes: where the guard calls a line an end, cmark-gfm makes no row of it,
// and where it calls it a row, a row; and the table extension reads the line exactly when
// the guard does not call it unread.
TEST(TableEnd, IndentsAndQuoteMarkersAreReadAsCmarkGfmReadsThem) {
  constexpr std::string_view kLeads[] = {" ", "  ", "\t", ">", "> ", ">\t", ">  ", "   >"};
  constexpr std::string_view kTexts[] = {"x", "|x", "# x", "- x", "> x", "<br> x"};
  std::string pipes;
  for (int i = 0; i < 100; ++i) pipes += " w |";
  std::mt19937 random(91);
  for (int i = 0; i < 1500; ++i) {
    const std::size_t depth = random() % 3;
    std::string line;
    for (std::uint32_t n = random() % 5; n > 0; --n) line += kLeads[random() % std::size(kLeads)];
    line += kTexts[random() % std::size(kTexts)];
    line += pipes;
    const BelowTable below = read_below_table(line, {depth});
    const std::string shown = ::testing::PrintToString(line.substr(0, line.size() - pipes.size()));
    ASSERT_EQ(rows_below_table(line, depth), below == BelowTable::MayBeRow ? 1 : 0) << shown << " at depth " << depth;
    ASSERT_EQ(cell_work(line, {depth}) > 100, below != BelowTable::EndsUnread) << shown << " at depth " << depth;
  }
}

// Whether cmark-gfm and the guard agree on `line` below a table in `depth` block quotes:
// the guard calls it an end exactly when cmark-gfm makes no row of it.
void expect_end_as_cmark_gfm_reads_it(std::string_view line, std::size_t depth = 0) {
  const bool ends = rows_below_table(line, depth) == 0;
  EXPECT_EQ(read_below_table(line, {depth}) != BelowTable::MayBeRow, ends)
      << ::testing::PrintToString(std::string(line)) << " at depth " << depth
      << (ends ? " ends a table in cmark-gfm" : " is a row in cmark-gfm");
}

// The names an HTML element has had, current and obsolete, and every name of one or two
// letters and digits: the block tags are among them, and names that only start like one.
std::vector<std::string> tag_names() {
  std::vector<std::string> names =
      {"abbr",     "acronym",  "address",  "applet",   "area",     "article",  "aside",      "audio",    "base",
       "basefont", "bdi",      "bdo",      "bgsound",  "big",      "blink",    "blockquote", "body",     "button",
       "canvas",   "caption",  "center",   "cite",     "code",     "col",      "colgroup",   "data",     "datalist",
       "del",      "details",  "dfn",      "dialog",   "dir",      "div",      "embed",      "fieldset", "figcaption",
       "figure",   "font",     "footer",   "form",     "frame",    "frameset", "head",       "header",   "hgroup",
       "html",     "iframe",   "image",    "img",      "input",    "ins",      "isindex",    "kbd",      "keygen",
       "label",    "legend",   "link",     "listing",  "main",     "map",      "mark",       "marquee",  "math",
       "menu",     "menuitem", "meta",     "meter",    "multicol", "nav",      "nextid",     "nobr",     "noembed",
       "noframes", "noscript", "object",   "optgroup", "option",   "output",   "param",      "picture",  "plaintext",
       "pre",      "progress", "ruby",     "samp",     "script",   "search",   "section",    "select",   "slot",
       "small",    "source",   "spacer",   "span",     "strike",   "strong",   "style",      "summary",  "svg",
       "table",    "tbody",    "template", "textarea", "tfoot",    "thead",    "time",       "title",    "track",
       "video",    "wbr",      "xmp"};
  const std::string_view chars = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (const char first : chars.substr(0, 26)) {
    names.emplace_back(1, first);
    for (const char second : chars) names.push_back(std::string{first, second});
  }
  return names;
}

// Every name, in three letter cases and lengthened, in lines that no complete tag fills:
// cmark-gfm ends a table at those that open an HTML block by their name alone, and only
// there does the guard.
TEST(TableEnd, TheBlockTagsAreThoseCmarkGfmReads) {
  for (const std::string& name : tag_names()) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string capital = upper.substr(0, 1) + name.substr(1);
    for (const std::string& n : {name, upper, capital, name + "x", name + "-"}) {
      for (const std::string& line : {"<" + n, "<" + n + ">x", "<" + n + "/>x", "<" + n + "/x", "<" + n + " x",
                                      "<" + n + "\v'", "</" + n + "\tx", "</" + n + ">x"})
        expect_end_as_cmark_gfm_reads_it(line);
    }
  }
}

// Lines put together at random from the pieces of a tag, right and wrong, after the quote
// markers and the blanks a row may have: cmark-gfm ends a table at a line of one complete
// tag and white space, and only there (or at a block tag) does the guard.
TEST(TableEnd, ALineOfOneCompleteTagEndsATable) {
  constexpr std::string_view kStarts[] = {"<", "<", "<", "</", "</", "<!", "<?"};
  constexpr std::string_view kNames[] = {"a", "br", "Span", "x-1", "my-el", "1a", "", "ul", "pre"};
  constexpr std::string_view kPieces[] = {" b",     "\tc",         "\vd",    "\fe",
                                          " _f",    " :g",         " .h",    " i.j:k-l",
                                          "=",      " = ",         "=m",     "='n o'",
                                          "=\"p\"", "='",          "=\"",    "=`",
                                          "=q`",    "''",          "/",      ">",
                                          "/>",     " ",           "\t",     "\v",
                                          "\f",     "x",           "\"",     "<",
                                          "=r/",    "='>'",        "=\">\"", std::string_view("\0", 1),
                                          "-",      "\xef\xbf\xbd"};
  constexpr std::string_view kEnds[] = {">", ">", "/>", " >", "", ">x", "> ", ">\t\f", ">\v", "> \v"};
  struct Lead {
    std::string_view text;
    std::size_t depth;
  };
  constexpr Lead kLeads[] = {{"", 0}, {"", 0}, {" ", 0}, {"   ", 0}, {"> ", 1}, {">", 1}, {"> >  ", 2}};
  std::mt19937 random(86);
  for (int i = 0; i < 20000; ++i) {
    const Lead& lead = kLeads[random() % std::size(kLeads)];
    std::string line(lead.text);
    line += kStarts[random() % std::size(kStarts)];
    line += kNames[random() % std::size(kNames)];
    for (std::uint32_t n = random() % 5; n > 0; --n) line += kPieces[random() % std::size(kPieces)];
    line += kEnds[random() % std::size(kEnds)];
    expect_end_as_cmark_gfm_reads_it(line, lead.depth);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
