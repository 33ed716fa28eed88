// Run-time elements: the opening tag's class, attribute and boolean parts, the end tag,
// and attribute values escaped.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/web/html_builder.hpp"

namespace html_builder_test {

using qovi_ui::web::html_builder::close_tag;
using qovi_ui::web::html_builder::ElementBuilder;
using qovi_test::html;

constexpr std::array<std::string_view, 2> kClasses{"card", "p-4"};

// Renders a builder's opening tag through `html`, which renders each value several times.
auto opening(ElementBuilder b) {
  return [b](auto& cx) { ElementBuilder(b).open(cx); };
}

TEST(ElementBuilder, WritesClassesAttributesAndBooleansInOrder) {
  EXPECT_EQ(html(opening(ElementBuilder{.tag = "div", .classes = kClasses, .extra_class = "mt-2"}
                             .attr("id", "main")
                             .attr("data-x", "1")
                             .bool_attr("hidden", true)
                             .bool_attr("inert", true))),
            R"(<div class="card p-4 mt-2" id="main" data-x="1" hidden inert>)");
  EXPECT_EQ(html(opening(ElementBuilder{.tag = "br"})), "<br>");
}

TEST(ElementBuilder, ClassAttributeEdges) {
  // No classes and an empty extra class: an empty class attribute.
  EXPECT_EQ(html(opening(ElementBuilder{.tag = "p", .extra_class = ""})), R"(<p class="">)");
  // Classes and an empty extra class: the trailing space is kept.
  EXPECT_EQ(html(opening(ElementBuilder{.tag = "p", .classes = kClasses, .extra_class = ""})),
            R"(<p class="card p-4 ">)");
  EXPECT_EQ(html(opening(ElementBuilder{.tag = "p", .extra_class = "x"})), R"(<p class="x">)");
  EXPECT_EQ(html(opening(ElementBuilder{.tag = "p", .classes = kClasses})), R"(<p class="card p-4">)");
}

TEST(ElementBuilder, AFalseBooleanLeavesNoTrace) {
  EXPECT_EQ(html(opening(ElementBuilder{.tag = "input"}.bool_attr("checked", false).attr("type", "checkbox"))),
            R"(<input type="checkbox">)");
}

TEST(ElementBuilder, AttributeValuesAreEscapedAndSafeValuesUnchanged) {
  EXPECT_EQ(html(opening(ElementBuilder{.tag = "a"}.attr("title", R"(x" onmouseover="alert(1)' <&>)"))),
            R"(<a title="x&quot; onmouseover=&quot;alert(1)&#39; &lt;&amp;&gt;">)");
  EXPECT_EQ(html(opening(ElementBuilder{.tag = "a"}.attr("href", "/docs/a-b_c?d=1#e"))),
            R"(<a href="/docs/a-b_c?d=1#e">)");
}

TEST(ElementBuilder, SelfCloseWritesTheSameBytesAsOpen) {
  const ElementBuilder b = ElementBuilder{.tag = "img", .classes = kClasses}.attr("src", "/a.png");
  EXPECT_EQ(html([b](auto& cx) { ElementBuilder(b).self_close(cx); }), html(opening(b)));
}

TEST(CloseTag, WritesTheEndTag) {
  EXPECT_EQ(html([](auto& cx) { close_tag("section", cx); }), "</section>");
}

}  // namespace html_builder_test
