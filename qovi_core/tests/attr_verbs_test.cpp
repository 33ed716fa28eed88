// The attribute verbs (`attr_if`, `flag`, `classes`, `user_class`), `raw` and the chunk run, on the
// context and on a cursor: the same bytes through both, in every writer `html` renders into.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/src/web/cursor.hpp"
#include "qovi_core/tests/support/html.hpp"

namespace attr_verbs_test {

using qovi_core::shared::ClassParts;
using qovi_core::web::Cursor;
using qovi_core::web::WebContext;
using qovi_test::html;

// Runs `write` once on the context and once on a cursor over it; both must give the same
// bytes, which are returned.
template <class Write>
std::string both_ways(Write write) {
  // The callable is run several times, so it must write the same bytes each time and leave what it
  // captures unchanged.
  const std::string direct = html([&](auto& cx) { write(cx); });
  const std::string cursor = html([&](auto& cx) {
    // Closes when this lambda returns, which hands its end position back to the writer before the
    // page is read.
    Cursor c(cx);
    write(c);
  });
  EXPECT_EQ(cursor, direct) << "the cursor wrote other bytes than the context";
  // Returned even after a mismatch, so the caller's own comparison judges the bytes of the
  // context.
  return direct;
}

// 605 bytes with the five special ones in the middle, far past the escaper's short path; as an
// attribute value they grow to 624.
const std::string kLongMarked = std::string(300, 'a') + "\"<>&'" + std::string(300, 'b');

TEST(AttrVerbs, AttrIfWritesThePairOnlyWhenTheValueIsPresent) {
  struct Case {
    std::optional<std::string_view> value;
    // Owns its text, because the long case is put together at run time and a view of it would
    // dangle.
    std::string expected;
  };
  const Case cases[] = {
      {std::nullopt, "<p>"},
      {"", R"(<p title="">)"},  // present but empty: still written
      {"Nike Air", R"(<p title="Nike Air">)"},
      {R"(a"b'c<d>e&f)", R"(<p title="a&quot;b&#39;c&lt;d&gt;e&amp;f">)"},
      {"\" onmouseover=\"alert(1)", R"~(<p title="&quot; onmouseover=&quot;alert(1)">)~"},
      {kLongMarked, "<p title=\"" + std::string(300, 'a') + "&quot;&lt;&gt;&amp;&#39;" + std::string(300, 'b') + "\">"},
  };
  for (const Case& c : cases) {
    // Cut to 40 characters, or the long case would flood the trace.
    SCOPED_TRACE(c.expected.substr(0, 40));
    EXPECT_EQ(both_ways([&](auto& cx) {
                cx.chunk("<p");
                cx.attr_if("title", c.value);
                cx.chunk(">");
              }),
              c.expected);
  }
}

TEST(AttrVerbs, AttrIfWritesTheNameAsItStands) {
  EXPECT_EQ(both_ways([](auto& cx) {
              cx.chunk("<div");
              cx.attr_if("data-should-scale-background-id", std::optional<std::string_view>("7"));
              cx.attr_if("aria-describedby", std::optional<std::string_view>("x y"));
              // An absent value drops the whole attribute with its leading space, so the closing
              // bracket follows the previous quote directly.
              cx.attr_if("id", std::optional<std::string_view>());
              cx.chunk(">");
            }),
            R"(<div data-should-scale-background-id="7" aria-describedby="x y">)");
}

TEST(AttrVerbs, FlagWritesABareNameOnlyWhenOn) {
  EXPECT_EQ(both_ways([](auto& cx) {
              cx.chunk("<input");
              cx.flag("disabled", true);
              cx.flag("required", false);
              // Without a second argument the flag counts as on.
              cx.flag("data-force-mount");
              cx.chunk(">");
            }),
            "<input disabled data-force-mount>");
}

TEST(AttrVerbs, ClassesJoinTheOwnPartsAndEscapeOnlyTheCallersClass) {
  struct Case {
    // Room for three parts; adding one more than the capacity stops the program.
    ClassParts<3> parts;
    std::string_view expected;
  };
  // Parts come out in the order they were added, whoever they belong to. With no parts at all the
  // attribute is left out, and an empty class from the caller adds no trailing space.
  const Case cases[] = {
      {ClassParts<3>{}, "<b>"},
      {ClassParts<3>{}.add("base").add("v").add_user(std::string_view("")), R"(<b class="base v">)"},
      {ClassParts<3>{}.add("base").add_user(std::nullopt), R"(<b class="base">)"},
      // The component's own go as they stand, also with characters that escaping would change.
      {ClassParts<3>{}.add("[&>svg]:x").add_user(std::string_view(R"(w" onclick="x)")),
       R"(<b class="[&>svg]:x w&quot; onclick=&quot;x">)"},
      {ClassParts<3>{}.add_user(std::string_view("<u>")).add("[&_p]:a"), R"(<b class="&lt;u&gt; [&_p]:a">)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(both_ways([&](auto& cx) {
                cx.chunk("<b");
                cx.classes(c.parts);
                cx.chunk(">");
              }),
              c.expected);
  }
}

TEST(AttrVerbs, UserClassFollowsTheOwnClassesAfterOneSpace) {
  struct Case {
    std::optional<std::string_view> user;
    std::string_view expected;
  };
  const Case cases[] = {
      {std::nullopt, R"(<i class="own">)"},
      {"", R"(<i class="own">)"},
      {"w-full", R"(<i class="own w-full">)"},
      {R"("><script>&')", R"(<i class="own &quot;&gt;&lt;script&gt;&amp;&#39;">)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(both_ways([&](auto& cx) {
                // Leaves the class value open: user_class adds only a space and the escaped text,
                // and the chunk after it closes the quote. A quote in the caller's class becomes
                // &quot; and so cannot end the value early.
                cx.chunk(R"(<i class="own)");
                cx.user_class(c.user);
                cx.chunk(R"(">)");
              }),
              c.expected);
  }
}

TEST(AttrVerbs, AChunkRunWritesItsPiecesBackToBack) {
  const std::string wide(5000, 'w');  // larger than a page writer's block
  // Literals, an empty piece and a view whose length is known only at run time share one call; the
  // empty piece adds nothing.
  EXPECT_EQ(both_ways([&](auto& cx) { cx.chunk("<a", "", R"( class="x)", std::string_view(wide), R"(">)"); }),
            "<a class=\"x" + wide + "\">");
}

TEST(AttrVerbs, RawCopiesMarkupMadeAtRunTimeAsItStands) {
  // Ends in an entity that is already escaped: escaping it again would give "&amp;amp;".
  const std::string made = "<b>" + std::string(5000, 'r') + "</b>&amp;";  // larger than a block
  EXPECT_EQ(both_ways([&](auto& cx) {
              cx.chunk("<p>");
              cx.raw(made);
              cx.raw("");
              cx.chunk("</p>");
            }),
            "<p>" + made + "</p>");
}

}  // namespace attr_verbs_test
