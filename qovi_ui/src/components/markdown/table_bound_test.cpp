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
#include <string>
#include <string_view>

#include "qovi_ui/src/components/markdown/table_bound.hpp"

namespace {

using namespace qovi_ui::markdown;

// cmark-gfm's HTML of `text` with its table extension, the guard asked first or not at all.
std::string cmark_html(std::string_view text, bool guarded) {
  cmark_gfm_core_extensions_ensure_registered();
  cmark_parser* parser = cmark_parser_new(CMARK_OPT_DEFAULT);
  TableBound bound(text);
  if (guarded) bound.attach(parser);
  cmark_parser_attach_syntax_extension(parser, cmark_find_syntax_extension("table"));
  cmark_parser_feed(parser, text.data(), text.size());
  cmark_node* document = cmark_parser_finish(parser);
  char* html = cmark_render_html(document, CMARK_OPT_DEFAULT, cmark_parser_get_syntax_extensions(parser));
  std::string out(html);
  std::free(html);
  cmark_node_free(document);
  cmark_parser_free(parser);
  return out;
}

TEST(TableBound, ChangesNoTableWithinTheBound) {
  constexpr std::string_view kPieces[] = {"|",  "|",  "|",  "-",    "-",  "-",  ":",  "\\",  "`",   "a",   " ",
                                          "\n", "\n", "> ", "\r\n", "\r", "  ", "- ", "|-|", "|a|", "\\|", "#"};
  std::mt19937 random(72);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (std::uint32_t n = random() % 60; n > 0; --n) text += kPieces[random() % std::size(kPieces)];
    ASSERT_EQ(cmark_html(text, true), cmark_html(text, false)) << ::testing::PrintToString(text);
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
