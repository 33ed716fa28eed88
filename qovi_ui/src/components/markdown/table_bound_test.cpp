// The table bound against cmark-gfm's own reading: within the bound the guard changes no
// table (random texts of table characters render alike with it and without it), and the
// texts that make the table extension's work grow with their square are read in a time
// that grows as they do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <string_view>

#include "qovi_ui/src/components/markdown/table_bound.hpp"
#include "qovi_ui/tests/support/cmark_table_parse.hpp"

namespace {

using namespace qovi_ui::markdown;

using qovi_test::cmark_table_parse;

std::string cmark_html(std::string_view text, bool guarded) { return cmark_table_parse(text, guarded).html; }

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
    const auto guarded = cmark_table_parse(text, true);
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

std::string repeat(std::string_view line, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += line;
  return lines;
}

// Lines of random pieces below tables, indented by spaces and tabs after their quote
// markers, which stand with and without their optional blank: where cmark-gfm ends a table
// at an indented line (code), so does the guard, and no table changes.
TEST(TableBound, ChangesNoTableAboveIndentedLines) {
  constexpr std::string_view kPieces[] = {"|",  "|",  "-",   "a",    " ",    "  ",  "    ", "\t",
                                          ">",  "> ", ">\t", "\n",   "\n",   "|-|", "|a|",  "\n|a|b|\n|-|-|\n",
                                          "# ", "- ", "1. ", "   >", "\t\t", "<br>"};
  expect_guard_sound_on_random_texts(kPieces, 91, 5000);
}

// A table above many lines that end it: the first line below its rows opens another block
// (HTML, or code when indented four columns past the table's quotes) and so ends the
// table, and no line from there on is charged to it. The table stays a table, as it is
// without the guard, and its charge stays within its own rows.
TEST(TableBound, KeepsATableAboveTheLinesThatEndIt) {
  struct Case {
    std::size_t columns;
    std::string below;
    std::string_view quote = "";
  };
  std::string pipes_within_the_bound;
  for (int i = 0; i < 100; ++i) pipes_within_the_bound += " w|";
  const Case cases[] = {
      {128, repeat("<br>\n", 100)},
      {40, repeat("<br>\n", 150)},
      {40, repeat("> <br />\n", 150), "> "},
      {16, "<ul>\n" + repeat("  item\n", 1998) + "</ul>\n"},
      {16, repeat("<a href=\"x\">\n</a>\n", 1000)},
      {128, "<!--\n" + repeat("|x|y|\n", 2000) + "-->\n"},
      {128, repeat("    x\n", 60)},
      {128, repeat("\tx | y\n", 60)},
      {128, repeat("  \tx\n", 60)},
      {40, repeat(">     x\n", 150), "> "},
      {40, repeat(">\t\tx\n", 150), "> "},
      {40, repeat("> > \t  x\n", 150), "> > "},
      {3, "# H" + pipes_within_the_bound + "\n"},
      {3, "<x-card title=\"" + pipes_within_the_bound + "\">\n"},
      {3, "    x" + pipes_within_the_bound + "\n"},
  };
  for (const Case& c : cases) {
    std::string text;
    for (const std::string_view cell : {"h|", "-|", "1|"})
      text += std::string(c.quote) + "|" + repeat(cell, static_cast<int>(c.columns)) + "\n";
    text += c.below;
    const auto guarded = cmark_table_parse(text, true);
    EXPECT_EQ(guarded.html, cmark_html(text, false)) << c.columns << " columns above " << c.below.substr(0, 20);
    EXPECT_THAT(guarded.html, ::testing::HasSubstr("<table>"));
    EXPECT_LE(guarded.charged_cells, table_cells_in(guarded.html) + c.columns);
  }
}

// A table, then directly a line that ends it and holds many pipes: cmark-gfm's table
// extension splits that line into cells (at a cost in the square of their number) before
// the block it opens closes the table. Past the bound the table is its text, and the
// parse does the work of the same text with a blank line before that line, which no table
// reads: counted in the parse's allocations, which grow with the cells it reads.
TEST(TableBound, ALineThatEndsATableIsReadWithinTheBound) {
  struct Case {
    std::string_view lead;    // of every line, the table's and the end line's
    std::string_view start;   // of the end line
    std::string_view finish;  // of the end line
  };
  const Case cases[] = {
      {"", "# H", ""},   {"", "<x-card title=\"", "\">"},
      {"", "    x", ""}, {"", "\t", ""},
      {"> ", "# H", ""}, {"> ", "    x", ""},
      {"> ", "> x", ""}, {"", "- x", ""},
  };
  for (const std::size_t bytes : {std::size_t{64} << 10, std::size_t{1} << 20}) {
    std::string pipes;
    for (int i = 0; pipes.size() < bytes; ++i) pipes += " w" + std::to_string(i) + " |";
    for (const Case& c : cases) {
      std::string table;
      for (const std::string_view row : {"|a|b|c|\n", "|-|-|-|\n", "|1|2|3|\n"})
        table += std::string(c.lead) + std::string(row);
      const std::string end_line = std::string(c.lead) + std::string(c.start) + pipes + std::string(c.finish) + "\n";
      const auto directly = cmark_table_parse(table + end_line, true);
      const auto after_blank = cmark_table_parse(table + std::string(c.lead) + "\n" + end_line, true);
      EXPECT_LE(directly.allocations, 2 * after_blank.allocations + 64) << bytes << " bytes of " << c.lead << c.start;
      EXPECT_EQ(directly.html.find("<table>"), std::string::npos) << bytes << " bytes of " << c.lead << c.start;
      EXPECT_THAT(after_blank.html, ::testing::HasSubstr("<table>"));
    }
  }
}

// A table led by `first` on its header line and by `rest` on the lines below: a header of
// `columns` cells "h0" to "hN", a delimiter row, and `rows` rows of cells "c0" to "cN".
std::string led_table(std::string_view first, std::string_view rest, std::size_t columns, int rows) {
  std::string header = std::string(first) + "|", delimiter = std::string(rest) + "|", row = "|";
  for (std::size_t i = 0; i < columns; ++i) {
    header += " h" + std::to_string(i) + " |";
    delimiter += "---|";
    row += " c" + std::to_string(i) + " |";
  }
  return header + "\n" + delimiter + "\n" + repeat(std::string(rest) + row + "\n", rows);
}

// Where a table stands: the lead of its header line and that of the lines below it.
struct Lead {
  std::string_view first;
  std::string_view rest;
};
constexpr Lead kLeads[] = {
    {"", ""},         {"> ", "> "},         {"> > ", "> > "},       {"> > > ", "> > > "}, {">", ">"},
    {">>", ">>"},     {">\t", ">\t"},       {" >  > ", "> >"},      {"   > ", "   > "},   {"> - ", ">   "},
    {"- > ", "  > "}, {"> > - ", "> >   "}, {"1. > > ", "   > > "},
};

// A table in block quotes, and in list items among them, has the columns cmark-gfm reads
// after its quote markers: at the bound it is the table cmark-gfm makes, past it its text.
TEST(TableBound, QuotedTablesHaveTheColumnsOfTheirText) {
  for (const Lead& lead : kLeads) {
    const std::string shown = ::testing::PrintToString(std::string(lead.first));
    const std::string at_bound = led_table(lead.first, lead.rest, kMaxTableColumns, 1);
    const std::string guarded = cmark_html(at_bound, true);
    EXPECT_TRUE(guarded == cmark_html(at_bound, false)) << shown << " renders otherwise than in cmark-gfm";
    EXPECT_TRUE(guarded.find("<th>h127</th>\n</tr>") != std::string::npos) << shown << " has no 128-column table";

    const std::string past = led_table(lead.first, lead.rest, kMaxTableColumns + 1, 1);
    EXPECT_TRUE(cmark_html(past, false).find("<th>h128</th>") != std::string::npos) << shown;
    EXPECT_TRUE(cmark_html(past, true).find("<table") == std::string::npos) << shown << " opens a 129-column table";
  }
}

// The other bounds hold for a quoted table as for one at the top: a row wider than the
// bound, a line that ends the table with more cells than the bound, and rows of more cells
// than the text has bytes each keep the table from opening; at the bound the table opens.
TEST(TableBound, QuotedTablesKeepTheOtherBounds) {
  auto cells = [](std::size_t count) {
    std::string row = "|";
    for (std::size_t i = 0; i < count; ++i) row += " w |";
    return row;
  };
  auto heading = [](std::size_t count) {
    std::string line = "# H";
    for (std::size_t i = 1; i < count; ++i) line += " | w";
    return line;
  };
  for (const Lead& lead : kLeads) {
    const std::string rest(lead.rest);
    const std::string table = led_table(lead.first, lead.rest, 4, 1);
    struct Case {
      std::string text;
      bool opens;
    };
    const Case cases[] = {
        {table + rest + cells(kMaxTableColumns) + "\n", true},
        {table + rest + cells(kMaxTableColumns + 1) + "\n", false},
        {table + rest + heading(kMaxTableColumns) + "\n", true},
        {table + rest + heading(kMaxTableColumns + 1) + "\n", false},
        {led_table(lead.first, lead.rest, 16, 100), true},
        {led_table(lead.first, lead.rest, 16, 100) + repeat(rest + "x\n", 3000), false},
    };
    for (const Case& c : cases) {
      const std::string shown = ::testing::PrintToString(std::string(lead.first)) + " " +
                                ::testing::PrintToString(c.text.substr(c.text.rfind('\n', c.text.size() - 2) + 1, 30));
      const std::string guarded = cmark_html(c.text, true);
      EXPECT_TRUE(cmark_html(c.text, false).find("<table>") != std::string::npos) << shown;
      if (c.opens) {
        EXPECT_TRUE(guarded == cmark_html(c.text, false)) << shown << " renders otherwise than in cmark-gfm";
      } else {
        EXPECT_TRUE(guarded.find("<table") == std::string::npos) << shown << " opens a table past the bound";
      }
    }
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
