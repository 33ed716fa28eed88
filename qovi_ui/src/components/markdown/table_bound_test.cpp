// The table bound against cmark-gfm's own reading: within the bound the guard changes no
// table (random texts of table characters render alike with it and without it), and the
// texts that make the table extension's work grow with their square are read in a time
// that grows as they do.
#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "qovi_ui/src/components/markdown/table_bound.hpp"

namespace {

using namespace qovi_ui::markdown;

// cmark-gfm's HTML of `text` with its table extension, the guard asked first or not at all,
// and the cells the guard charged to the tables it let open.
struct Parse {
  std::string html;
  std::size_t charged_cells = 0;
};

Parse cmark_parse(std::string_view text, bool guarded) {
  cmark_gfm_core_extensions_ensure_registered();
  cmark_parser* parser = cmark_parser_new(CMARK_OPT_DEFAULT);
  TableBound bound(text);
  if (guarded) bound.attach(parser);
  cmark_parser_attach_syntax_extension(parser, cmark_find_syntax_extension("table"));
  cmark_parser_feed(parser, text.data(), text.size());
  cmark_node* document = cmark_parser_finish(parser);
  char* html = cmark_render_html(document, CMARK_OPT_DEFAULT, cmark_parser_get_syntax_extensions(parser));
  Parse out{html, bound.table_cells()};
  std::free(html);
  cmark_node_free(document);
  cmark_parser_free(parser);
  return out;
}

std::string cmark_html(std::string_view text, bool guarded) { return cmark_parse(text, guarded).html; }

// The cells of the tables in cmark-gfm's HTML, header cells and padded ones included.
std::size_t table_cells_in(std::string_view html) {
  std::size_t cells = 0;
  for (const std::string_view tag : {"<th", "<td"})
    for (std::size_t at = html.find(tag); at != std::string_view::npos; at = html.find(tag, at + 1))
      cells += at + 3 < html.size() && (html[at + 3] == '>' || html[at + 3] == ' ');
  return cells;
}

// Texts of up to 59 random pieces: the guard changes none of them (each renders as the
// unguarded parser renders it), and its charge covers every cell the tables in it have.
void expect_guard_sound_on_random_texts(std::span<const std::string_view> pieces, std::uint32_t seed, int count) {
  std::mt19937 random(seed);
  for (int i = 0; i < count; ++i) {
    std::string text;
    for (std::uint32_t n = random() % 60; n > 0; --n) text += pieces[random() % pieces.size()];
    const Parse guarded = cmark_parse(text, true);
    ASSERT_EQ(guarded.html, cmark_html(text, false)) << ::testing::PrintToString(text);
    ASSERT_LE(table_cells_in(guarded.html), guarded.charged_cells) << ::testing::PrintToString(text);
  }
}

TEST(TableBound, ChangesNoTableWithinTheBound) {
  constexpr std::string_view kPieces[] = {"|",  "|",  "|",  "-",    "-",  "-",  ":",  "\\",  "`",   "a",   " ",
                                          "\n", "\n", "> ", "\r\n", "\r", "  ", "- ", "|-|", "|a|", "\\|", "#"};
  expect_guard_sound_on_random_texts(kPieces, 72, 20000);
}

// The guard charges a table only the lines it can hold, ending it where the parser surely
// does; the charge still covers every cell the table extension makes, whatever blocks,
// quotes and indents follow the rows.
TEST(TableBound, ChargesEveryCellOfTheTablesItLetsOpen) {
  constexpr std::string_view kPieces[] = {"|",   "|",    "|",         "-",    "-",    ":",     "a",         " ",
                                          "\n",  "\n",   "> ",        "\r\n", "  ",   "- ",    "|-|",       "|a|",
                                          "\\|", "# ",   "```",       "~~~",  "1. ",  "<div ", "***",       "<!--",
                                          "\t",  "    ", "\n|-|-|\n", "<br>", "<ul>", "</a>",  "<a b='c'>", "<br/>\n"};
  expect_guard_sound_on_random_texts(kPieces, 80, 5000);
}

// A table above many lines of HTML: the first line below its rows opens an HTML block and
// so ends the table, and no line from there on is charged to it. The table stays a table,
// as it is without the guard, and its charge stays within its own rows.
TEST(TableBound, KeepsATableAboveLinesOfHtml) {
  auto repeat = [](std::string_view line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += line;
    return lines;
  };
  struct Case {
    std::size_t columns;
    std::string below;
    std::string_view quote = "";
  };
  const Case cases[] = {
      {128, repeat("<br>\n", 100)},
      {40, repeat("<br>\n", 150)},
      {40, repeat("> <br />\n", 150), "> "},
      {16, "<ul>\n" + repeat("  item\n", 1998) + "</ul>\n"},
      {16, repeat("<a href=\"x\">\n</a>\n", 1000)},
      {128, "<!--\n" + repeat("|x|y|\n", 2000) + "-->\n"},
  };
  for (const Case& c : cases) {
    std::string text;
    for (const std::string_view cell : {"h|", "-|", "1|"})
      text += std::string(c.quote) + "|" + repeat(cell, static_cast<int>(c.columns)) + "\n";
    text += c.below;
    const Parse guarded = cmark_parse(text, true);
    EXPECT_EQ(guarded.html, cmark_html(text, false)) << c.columns << " columns above " << c.below.substr(0, 20);
    EXPECT_THAT(guarded.html, ::testing::HasSubstr("<table>"));
    EXPECT_LE(guarded.charged_cells, table_cells_in(guarded.html) + c.columns);
  }
}

// Delimiter rows of one and two columns in turn: each reads the one above it as its header
// and fails, and cmark-gfm reads the whole paragraph again at each. Guarded, it is one
// paragraph of the text, read in a time that grows as the text does.
TEST(TableBound, AParagraphOfFailingDelimiterRowsIsText) {
  std::string text;
  for (int i = 0; i < 40000; ++i) text += i % 2 ? "|-|\n" : "|-|-|\n";
  const std::string html = cmark_html(text, true);
  EXPECT_THAT(html, ::testing::StartsWith("<p>|-|-|\n|-|\n"));
  EXPECT_EQ(html.find("<table"), std::string::npos);
}

}  // namespace
