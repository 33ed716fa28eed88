// Run-time element values: attributes, boolean flags, the action and its parameters,
// children, the end tag, and escaping of every value.
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_ui/src/web/html_component.hpp"

namespace html_component_test {

using namespace qovi_ui::web::html_component;
using qovi_core::shared::ByteBuf;

// Takes the component by value because render is called on an rvalue and may consume it. A failed
// render is recorded without ending the test, so whatever reached the buffer is still returned.
std::string render(HtmlComponent c) {
  ByteBuf out;
  Context cx(out);
  EXPECT_TRUE(std::move(c).render(cx).ok());
  return out.str();
}

TEST(HtmlComponent, WritesTheElementWithChildrenInOrder) {
  HtmlComponent c =
      HtmlComponent{.tag = "section"}.class_("a").attr("id", "s1").bool_attr("hidden", false).bool_attr("inert", true);
  // text escapes its argument, so the ampersand comes out as an entity, while chunk passes its
  // markup through unchanged.
  c.children.push_back([](Context& cx) { cx.text("one & "); });
  c.children.push_back([](Context& cx) { cx.chunk("<b>two</b>"); });
  EXPECT_EQ(render(std::move(c)), R"(<section class="a" id="s1" inert>one &amp; <b>two</b></section>)");
}

TEST(HtmlComponent, ClassListsAndExtraClass) {
  const std::string_view more[] = {"c", "d"};
  // extra_class is written last although it is set before class_ and with_classes run, giving b c
  // d e.
  EXPECT_EQ(render(HtmlComponent{.tag = "div", .extra_class = "e"}.class_("b").with_classes(more)),
            R"(<div class="b c d e"></div>)");
  // An empty extra_class counts as set and yields an empty class attribute; when unset, as for br
  // below, no attribute is written.
  EXPECT_EQ(render(HtmlComponent{.tag = "div", .extra_class = ""}), R"(<div class=""></div>)");
}

TEST(HtmlComponent, VoidElementNameStillGetsAnEndTag) { EXPECT_EQ(render(HtmlComponent{.tag = "br"}), "<br></br>"); }

TEST(HtmlComponent, ActionParametersInKeyOrder) {
  // The keys start with b, but nlohmann's default object keeps them sorted, so a is written first.
  // A string value appears bare, without JSON quotes; the object is written as compact JSON whose
  // quotes are then escaped.
  const Action action{"save",
                      nlohmann::json::parse(
                          R"({"b": true, "a": 2.5, "c": "x", "d": null, "e": [1, 2], "f": {"g": 1}, "h": 3, "i": false})")};
  EXPECT_EQ(render(HtmlComponent{.tag = "button", .action = &action}),
            R"(<button data-action="save" data-param-a="2.5" data-param-b="true" data-param-c="x" )"
            R"(data-param-d="null" data-param-e="[1,2]" data-param-f="{&quot;g&quot;:1}" data-param-h="3" )"
            R"(data-param-i="false"></button>)");
}

TEST(HtmlComponent, ParametersThatAreNotAnObjectWriteOnlyTheAction) {
  const Action array{"go", nlohmann::json::parse("[1, 2]")};
  EXPECT_EQ(render(HtmlComponent{.tag = "a", .action = &array}), R"(<a data-action="go"></a>)");
  const Action number{"go", 7};
  EXPECT_EQ(render(HtmlComponent{.tag = "a", .action = &number}), R"(<a data-action="go"></a>)");
}

TEST(HtmlComponent, HostileValuesAreEscaped) {
  const Action action{R"(x"><script>)", {{"q", R"(a"b'c<d>&)"}}};
  EXPECT_EQ(render(HtmlComponent{.tag = "a", .action = &action}.attr("title", R"(" onclick="x)")),
            R"(<a title="&quot; onclick=&quot;x" data-action="x&quot;&gt;&lt;script&gt;" )"
            R"(data-param-q="a&quot;b&#39;c&lt;d&gt;&amp;"></a>)");
}

TEST(HtmlComponent, ParameterKeysThatWouldBreakTheTagAreLeftOut) {
  // nlohmann reads a brace list of pairs that each start with a string as an object, so this holds
  // five keys, of which one is written.
  const Action action{"go", {{"ok-key", 1}, {"bad key", 2}, {R"(x"y)", 3}, {"a>b", 4}, {"", 5}}};
  EXPECT_EQ(render(HtmlComponent{.tag = "a", .action = &action}), R"(<a data-action="go" data-param-ok-key="1"></a>)");
}

}  // namespace html_component_test
