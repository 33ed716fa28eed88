/*
 * Drives a Markdown writer over a byte buffer and compares the exact bytes it leaves. Headings,
 * links and text append to one buffer, and a flag tells whether the output stands at the start of
 * a block, so the order of calls decides where blank lines go. Headings close their own block,
 * while text and links leave it open.
 */
#include "qovi_core/src/md/context.hpp"

#include <gtest/gtest.h>

#include "qovi_core/src/render/traits.hpp"

using qovi_core::md::MdContext;
using qovi_core::shared::ByteBuf;

TEST(MdContext, Headings) {
  ByteBuf out;
  MdContext md(out);
  md.heading(1, "Title *x*");
  // The number of signs stops at six, so 9 gives six.
  md.heading(9, "Deep");
  md.heading(0, "None");
  EXPECT_EQ(out.view(), "# Title *x*\n\n###### Deep\n\n None\n\n");
  EXPECT_TRUE(md.at_block_start);

  ByteBuf out2;
  MdContext based(out2);
  // The base level is added to the requested one: 2 + 1 gives three signs.
  based.base_level = 2;
  based.heading(1, "T");
  EXPECT_EQ(out2.view(), "### T\n\n");

  // The level is an 8-bit sum: 250 + 10 wraps to 4.
  ByteBuf out3;
  MdContext wrapped(out3);
  wrapped.base_level = 250;
  wrapped.heading(10, "W");
  wrapped.heading(6, "Z");  // 256 wraps to 0: no number sign
  EXPECT_EQ(out3.view(), "#### W\n\n Z\n\n");
}

static_assert(qovi_core::render::MdRender<std::string_view>, "text has a Markdown rendition");

TEST(MdContext, TextRenditionGoesThroughTheContext) {
  ByteBuf out;
  MdContext md(out);
  md.heading(2, "H");
  qovi_core::md::render_md(std::string_view("a_b"), md);
  EXPECT_EQ(out.view(), "## H\n\na\\_b");
  EXPECT_FALSE(md.at_block_start);
}

TEST(MdContext, LinksAndTextEscapeTheMarkdownSet) {
  ByteBuf out;
  MdContext md(out);
  // The label is escaped but the address is written as it stands.
  md.link("a*b", "https://x/a_b");
  EXPECT_FALSE(md.at_block_start);
  md.text(" a_b|c !-() #*[\\]`");
  EXPECT_EQ(out.view(), "[a\\*b](https://x/a_b) a\\_b\\|c !-() \\#\\*\\[\\\\\\]\\`");

  ByteBuf out2;
  MdContext fresh(out2);
  // Empty text opens no block, so a later end_block has nothing to close.
  fresh.text("");
  EXPECT_TRUE(fresh.at_block_start);
  EXPECT_TRUE(out2.empty());
}

TEST(MdContext, EndBlockWritesOneBlankLineOnlyAfterText) {
  ByteBuf out;
  MdContext md(out);
  md.end_block();  // at the start: nothing to end
  md.text("a");
  md.end_block();
  md.end_block();  // already ended
  md.heading(1, "H");
  md.end_block();  // a heading ends its own block
  EXPECT_EQ(out.view(), "a\n\n# H\n\n");
  EXPECT_TRUE(md.at_block_start);
}
