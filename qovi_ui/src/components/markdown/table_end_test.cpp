// The lines that end a table, each read below a table by cmark-gfm too: a line said to end
// the table is never one of its rows there, and the ordinary rows beside them are.
#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "qovi_ui/src/components/markdown/table_end.hpp"

namespace {

using qovi_ui::markdown::line_ends_table;

// The body rows cmark-gfm makes of `line` below a two-column table in `depth` block quotes.
int rows_below_table(std::string_view line, std::size_t depth) {
  std::string quotes;
  for (std::size_t i = 0; i < depth; ++i) quotes += "> ";
  const std::string text = quotes + "|a|b|\n" + quotes + "|-|-|\n" + std::string(line) + "\n";
  cmark_gfm_core_extensions_ensure_registered();
  cmark_parser* parser = cmark_parser_new(CMARK_OPT_DEFAULT);
  cmark_parser_attach_syntax_extension(parser, cmark_find_syntax_extension("table"));
  cmark_parser_feed(parser, text.data(), text.size());
  cmark_node* document = cmark_parser_finish(parser);
  char* html = cmark_render_html(document, CMARK_OPT_DEFAULT, cmark_parser_get_syntax_extensions(parser));
  int rows = -1;  // less the header's
  for (const char* at = std::strstr(html, "<tr>"); at; at = std::strstr(at + 1, "<tr>")) ++rows;
  std::free(html);
  cmark_node_free(document);
  cmark_parser_free(parser);
  return rows;
}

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
    EXPECT_EQ(line_ends_table(c.line, c.depth), c.ends) << '"' << c.line << "\" at depth " << c.depth;
    EXPECT_EQ(rows_below_table(c.line, c.depth), c.ends ? 0 : 1) << '"' << c.line << "\" at depth " << c.depth;
  }
}

// Every block tag ends a table, by either of its tags; the names cmark-gfm does not read as
// block tags ("source") are left to the table.
TEST(TableEnd, EveryBlockTagEndsATable) {
  for (const std::string_view name :
       {"address",  "article",    "aside",  "base",    "basefont", "blockquote", "body",     "caption",  "center",
        "col",      "colgroup",   "dd",     "details", "dialog",   "dir",        "div",      "dl",       "dt",
        "fieldset", "figcaption", "figure", "footer",  "form",     "frame",      "frameset", "h1",       "h2",
        "h3",       "h4",         "h5",     "h6",      "head",     "header",     "hr",       "html",     "iframe",
        "legend",   "li",         "link",   "main",    "menu",     "menuitem",   "nav",      "noframes", "ol",
        "optgroup", "option",     "p",      "param",   "section",  "summary",    "table",    "tbody",    "td",
        "tfoot",    "th",         "thead",  "title",   "tr",       "track"}) {
    for (const std::string& line : {"<" + std::string(name) + ">", "</" + std::string(name) + " x"}) {
      EXPECT_TRUE(line_ends_table(line, 0)) << line;
      EXPECT_EQ(rows_below_table(line, 0), 0) << line;
    }
  }
}

}  // namespace
