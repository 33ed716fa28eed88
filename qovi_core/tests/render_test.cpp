/*
 * Renders small components into byte buffers and checks the bytes, the errors and the state left
 * in the context. A parent component writes its opening chunk, passes the same context to its
 * children through render_child, then writes its closing chunk. That context carries the writer,
 * the escape setting and the id counter, so nested renders share all three. An error returns early
 * through each parent, and a scope object puts the escape setting back on the way out.
 */
#include "qovi_core/src/render/traits.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "qovi_core/src/shared/html_node.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/tests/support/html.hpp"

using namespace qovi_core;
using namespace qovi_core::shared;
using qovi_core::render::render_child;
using qovi_core::web::EscapeContext;
using qovi_core::web::EscapeScope;
using qovi_core::web::WebContext;

namespace {

// A component generic over its children: opening chunk, children, closing chunk.
template <class Children>
struct Box {
  Children children;
  template <class W>
  RenderResult render(WebContext<W>& cx) && {
    cx.writer.extend_static("<div data-box=\"\">");
    // Returns at once when the child fails, so the closing chunk below is skipped. The move fits
    // the && on render: a box is used up by one render.
    QOVI_TRY(render_child(cx, std::move(children)));
    cx.writer.extend_static("</div>");
    return {};
  }
};
// Deduces the child type by value, so a named lambda passed to Box is copied into it, not
// referenced.
template <class C>
Box(C) -> Box<C>;

// A props script: contents rendered under the Script context, then restored.
template <class Children>
struct PropsScript {
  Children children;
  template <class W>
  RenderResult render(WebContext<W>& cx) && {
    cx.writer.extend_static("<script type=\"application/json\">");
    {
      // The inner braces end the scope before the closing tag is written. Its destructor also runs
      // when QOVI_TRY returns early, so a failed child can't leave the Script setting behind.
      EscapeScope<W> scope(cx, EscapeContext::Script);
      QOVI_TRY(render_child(cx, std::move(children)));
    }
    cx.writer.extend_static("</script>");
    return {};
  }
};
template <class C>
PropsScript(C) -> PropsScript<C>;

TEST(Render, TextChildrenAreEscapedByContext) {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  ASSERT_TRUE(render_child(cx, Box{std::string_view("a<b")}).ok());
  // In a script only the slash of the closing tag gets a backslash. The ampersand stays as it is,
  // since entities aren't decoded there.
  ASSERT_TRUE(render_child(cx, PropsScript{std::string_view("x</script>&")}).ok());
  EXPECT_EQ(out.view(), "<div data-box=\"\">a&lt;b</div><script type=\"application/json\">x<\\/script>&</script>");
  EXPECT_EQ(cx.escape, EscapeContext::Text);
}

TEST(Render, ContextVerbsWriteChunksTextAttributesAndNumbers) {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  cx.chunk("<p title=\"");
  cx.attr("a\"'<&");
  cx.chunk("\">");
  cx.text("x<y & \"z\"");
  cx.chunk(" ");
  cx.num(0u);
  cx.chunk(" ");
  cx.num(std::uint64_t{18446744073709551615u});
  cx.chunk(" ");
  cx.num(-7);
  cx.chunk(" ");
  // The lowest value has no positive counterpart in 64 bits, so plain negation before writing the
  // digits would overflow.
  cx.num(std::int64_t{INT64_MIN});
  cx.chunk("</p>");
  EXPECT_EQ(out.view(),
            "<p title=\"a&quot;&#39;&lt;&amp;\">x&lt;y &amp; \"z\" 0 18446744073709551615 -7 "
            "-9223372036854775808</p>");
}

TEST(Render, TextVerbFollowsTheEscapeSettingAndAttrDoesNot) {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  {
    EscapeScope<ByteBuf> scope(cx, EscapeContext::Script);
    // The lone < in a<b passes through, and the end tag is matched whatever its case.
    cx.text("a<b</SCRIPT>");
    cx.attr("<");
  }
  {
    EscapeScope<ByteBuf> scope(cx, EscapeContext::Style);
    cx.text("a<b</style>");
  }
  EXPECT_EQ(out.view(), "a<b<\\/SCRIPT>&lt;a<b<\\/style>");
}

TEST(Render, HtmlHelperRendersValuesCallablesAndTextAcrossWriters) {
  using qovi_test::html;
  EXPECT_EQ(html(Box{std::string_view("a<b")}), "<div data-box=\"\">a&lt;b</div>");
  EXPECT_EQ(html([](auto& cx) {
              cx.chunk("<i>");
              cx.num(42u);
              cx.chunk("</i>");
            }),
            "<i>42</i>");
  EXPECT_EQ(html("x</script>", EscapeContext::Script), "x<\\/script>");
  const std::string long_text(1000, 'y');
  EXPECT_EQ(html(std::string_view(long_text)), long_text);
}

// Ids count up through one render, nested renders included, and every render starts again.
TEST(Render, IdsAreUniqueWithinARenderAndRestartPerRender) {
  // The counter belongs to the context, and each call builds a new one, so both calls start at 0.
  const auto ids_of_one_render = [] {
    ByteBuf out;
    WebContext<ByteBuf> cx(out);
    std::vector<std::uint32_t> ids{cx.next_id()};
    // Captures the vector by reference, so the copy held by Box still adds to the same list: 0
    // from outside, 1 and 2 from inside, then 3.
    auto take = [&ids](auto& inner) {
      ids.push_back(inner.next_id());
      ids.push_back(inner.next_id());
    };
    EXPECT_TRUE(render_child(cx, Box{take}).ok());
    ids.push_back(cx.next_id());
    return ids;
  };
  EXPECT_EQ(ids_of_one_render(), (std::vector<std::uint32_t>{0, 1, 2, 3}));
  EXPECT_EQ(ids_of_one_render(), (std::vector<std::uint32_t>{0, 1, 2, 3}));
}

TEST(Render, EscapeContextIsRestoredInsideOtherContexts) {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  // Starts from Style, not the default Text, so the check tells restoring the previous setting
  // apart from resetting to the default.
  cx.escape = EscapeContext::Style;
  ASSERT_TRUE(render_child(cx, PropsScript{std::string_view("a")}).ok());
  EXPECT_EQ(cx.escape, EscapeContext::Style);
}

TEST(Render, AFailingChildStopsItsParent) {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  auto failing = [](WebContext<ByteBuf>& c) -> RenderResult {
    // Writes before failing, to show that output already written stays in the buffer.
    c.writer.extend_static("partial");
    return WriteError::OutOfCapacity;
  };
  RenderResult r = render_child(cx, Box{failing});
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.error(), WriteError::OutOfCapacity);
  EXPECT_EQ(out.view(), "<div data-box=\"\">partial");  // no closing chunk

  ByteBuf out2;
  WebContext<ByteBuf> cx2(out2);
  // The error leaves PropsScript in the middle of its Script scope, yet the setting must be Text
  // again afterwards.
  EXPECT_FALSE(render_child(cx2, PropsScript{failing}).ok());
  EXPECT_EQ(cx2.escape, EscapeContext::Text);
  EXPECT_EQ(display(WriteError::OutOfCapacity), "buffer out of capacity");
}

TEST(Render, StaticNodes) {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  ConstHtml node{[](WebContext<ByteBuf>& c) -> RenderResult {
    c.writer.extend_static("<hr>");
    return {};
  }};
  EXPECT_TRUE(render_child(cx, node).ok());
  ConstHtml failing{[](WebContext<ByteBuf>&) -> RenderResult { return WriteError::OutOfCapacity; }};
  EXPECT_FALSE(render_child(cx, failing).ok());

  std::string captured = "<i>";
  // Holds its own copy of the string, so the section doesn't depend on the local variable when it
  // is rendered later.
  auto section = optimized_html<ByteBuf>([captured](WebContext<ByteBuf>& c) -> RenderResult {
    c.writer.extend(captured);
    return {};
  });
  EXPECT_TRUE(render_child(cx, Box{std::move(section)}).ok());
  EXPECT_EQ(out.view(), "<hr><div data-box=\"\"><i></div>");
}

TEST(Render, SameRenderIntoBothWritersGivesSameBytes) {
  auto page = [](auto& cx) -> RenderResult {
    // The tags alone take 17 + 6 bytes a round, over 115,000 in total, far more than the 4096
    // given to the chained writer below.
    for (int i = 0; i < 5000; ++i) {
      QOVI_TRY(render_child(cx, Box{std::string_view("x & y \xC2\xA0")}));
      cx.writer.write_u32(static_cast<std::uint32_t>(i));
    }
    return {};
  };
  ByteBuf vec;
  WebContext<ByteBuf> a(vec);
  ASSERT_TRUE(page(a).ok());
  ChainedBumpWriter<4096> chained;
  WebContext<ChainedBumpWriter<4096>> b(chained);
  ASSERT_TRUE(page(b).ok());
  // Taking the string uses up the chained writer, so this comes after the last render into it.
  EXPECT_EQ(std::move(chained).into_string().view(), vec.view());
}

}  // namespace
