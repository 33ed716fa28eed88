#include "qovi_core/src/web/cursor.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "qovi_core/src/shared/write_buf.hpp"
#include "support/html.hpp"
#include "qovi_core/tests/support/test_names.hpp"

namespace cursor_test {

using qovi_core::web::Cursor;
using namespace qovi_test::names;
using qovi_core::web::WebContext;

// Values that take every path of the cursor: empty, very short (1 to 7 bytes) and short,
// clean or with something to escape (also the two-byte no-break space), longer than the short path takes, and
// longer than the cursor escapes in one go.
const std::string kLongClean(200, 'x');
const std::string kLongMarked =
    std::string(70, 'a') + "<&\"'>" + std::string(90, 'b') + "\xC2\xA0" + std::string("\0z", 2);
const std::string kVeryLong = std::string(3000, 'v') + "<>" + std::string(3000, 'w');  // escaped in slices
const std::string_view kValues[] = {"",
                                    "x",
                                    "ab",
                                    "<",
                                    "a&",
                                    "\xC2\xA0",
                                    "4.92",
                                    "\"5\"",
                                    "12345>7",
                                    "abcde\xC2",
                                    "Nike Air Max 90",
                                    "Men's \"Big\" <Bubble> & co",
                                    "a\xC2\xA0"
                                    "b\xC2",
                                    kLongClean,
                                    kLongMarked,
                                    kVeryLong};

const std::string kWideChunk(1500, 'c');

// The same writes, once through the context's verbs and once through a cursor on it.
template <class Cx>
void write_everything(Cx& cx) {
  cx.chunk(R"(<div class="card">)");
  for (std::string_view v : kValues) {
    cx.chunk("<p title=\"");
    cx.attr(v);
    cx.chunk("\">");
    cx.text(v);
    cx.chunk("</p>");
  }
  cx.chunk("");
  cx.num(std::uint8_t{0});
  cx.num(std::numeric_limits<std::uint64_t>::max());
  cx.num(std::numeric_limits<std::int64_t>::min());
  cx.num(-7);
  cx.num(std::numeric_limits<std::uint32_t>::max());
  cx.chunk(kWideChunk);  // larger than the room a nearly full buffer has left
  cx.chunk("</div>");
}

template <class W>
void through_context(WebContext<W>& cx) {
  write_everything(cx);
}

template <class W>
void through_cursor(WebContext<W>& page) {
  Cursor cx(page);
  write_everything(cx);
}

// `html` renders into a growable buffer that starts empty, a page writer, and a page writer
// three bytes from its block end: the cursor's room runs out in the first and the last.
TEST(Cursor, WritesTheBytesOfTheContextVerbsInEveryWriterAndEscapeSetting) {
  for (EscapeContext escape : {EscapeContext::Text, EscapeContext::Script, EscapeContext::Style}) {
    SCOPED_TRACE(static_cast<int>(escape));
    const std::string expected = html([](auto& cx) { through_context(cx); }, escape);
    EXPECT_EQ(html([](auto& cx) { through_cursor(cx); }, escape), expected);
  }
}

TEST(Cursor, EscapesValuesLikeTheContext) {
  const std::string out = html([](auto& page) {
    Cursor cx(page);
    cx.chunk("<a title=\"");
    cx.attr("Men's \"Big\" <Bubble>");
    cx.chunk("\">");
    cx.text("Men's \"Big\" <Bubble> &\xC2\xA0");
    cx.chunk("</a>");
  });
  EXPECT_EQ(out, "<a title=\"Men&#39;s &quot;Big&quot; &lt;Bubble&gt;\">Men's \"Big\" &lt;Bubble&gt; &amp;&nbsp;</a>");
}

// A value known to escape to itself goes out as it stands, at every length the inline copy
// takes and past it, also where the room runs out (a page writer near its block end).
TEST(Cursor, WritesVerbatimValuesAsTheyStand) {
  std::string values;
  for (std::size_t len = 0; len <= 130; ++len) {
    std::string v;
    for (std::size_t i = 0; i < len; ++i) v += static_cast<char>('a' + (len + i) % 26);
    values += v;
    const std::string out = html([&](auto& page) {
      Cursor cx(page);
      cx.chunk("<p>");
      cx.verbatim(v);
      cx.chunk("</p>");
    });
    EXPECT_EQ(out, "<p>" + v + "</p>") << len;
  }
  const std::string all = html([&](auto& page) {
    Cursor cx(page);
    for (std::size_t len = 0, at = 0; len <= 130; at += len, ++len)
      cx.verbatim(std::string_view(values).substr(at, len));
  });
  EXPECT_EQ(all, values);
}

// The position goes back to the writer when the cursor closes: later appends through the
// context follow the cursor's bytes.
TEST(Cursor, HandsItsEndBackWhenItCloses) {
  const std::string out = html([](auto& page) {
    page.chunk("<ul>");
    for (std::string_view item : {"one", "two"}) {
      Cursor cx(page);
      cx.chunk("<li>");
      cx.text(item);
      cx.chunk("</li>");
    }
    page.chunk("</ul>");
  });
  EXPECT_EQ(out, "<ul><li>one</li><li>two</li></ul>");
}

// A render that takes the context writes at the cursor's position, and the cursor goes on
// after it.
TEST(Cursor, LendsItsContextToARenderInBetween) {
  const std::string out = html([](auto& page) {
    Cursor cx(page);
    cx.chunk("<div>");
    cx.text("a");
    cx.with_context([](auto& inner) {
      inner.chunk("<p>");
      Cursor nested(inner);
      nested.text("b");
    });
    cx.chunk("</p>");
    cx.num(3u);
    cx.chunk("</div>");
  });
  EXPECT_EQ(out, "<div>a<p>b</p>3</div>");
}

// A writer without spare room (segments) gets every append through its context.
TEST(Cursor, PassesEverythingThroughForWritersWithoutSpareRoom) {
  using qovi_core::shared::ZeroCopyBuf;
  static_assert(!qovi_core::web::SpareRoomWriter<ZeroCopyBuf>);
  static_assert(qovi_core::web::SpareRoomWriter<qovi_core::shared::ByteBuf>);
  static_assert(qovi_core::web::SpareRoomWriter<qovi_core::shared::PageWriter>);
  ZeroCopyBuf direct, cursor;
  WebContext<ZeroCopyBuf> a(direct), b(cursor);
  through_context(a);
  through_cursor(b);
  EXPECT_EQ(cursor.to_vec().str(), direct.to_vec().str());
}

}  // namespace cursor_test
