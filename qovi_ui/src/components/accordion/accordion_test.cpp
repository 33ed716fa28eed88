// Both accordions: the scripted one written closed with its hooks (single and multiple),
// and the one without script in its open, closed and disabled templates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/accordion/accordion.hpp"
#include "qovi_ui/src/components/accordion/css_only.hpp"

namespace accordion_test {

using namespace qovi_ui::accordion;
using namespace qovi_ui::accordion::css_only;
using namespace qovi_test::names;

// Stops just before the closing quote of the xmlns value, so whatever is appended has to begin
// with that quote. Both chevrons below do. It must also stay above them: these strings are built
// at start-up in the order they are defined.
const std::string kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg)";
// The class text is spelled out here instead of taken from the component, so changing the
// component's classes fails a test until this copy is changed as well.
constexpr std::string_view kTrigger =
    "flex flex-1 items-center justify-between py-4 text-sm font-medium text-foreground transition-all hover:underline text-left [&[data-state=open]>svg]:rotate-180";
constexpr std::string_view kContent =
    "overflow-hidden text-sm text-muted-foreground data-[state=closed]:animate-accordion-up data-[state=open]:animate-accordion-down";
// The arrow drawn inside every scripted trigger. It carries no rotation class of its own; the
// trigger's class turns the svg when data-state is open.
const std::string kChevron =
    kSvg +
    R"~(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" class="shrink-0 transition-transform duration-200"><path d="m6 9 6 6 6-6"/></svg>)~";
constexpr std::string_view kCssItem = "border-b border-border group/item relative";
constexpr std::string_view kCssLabel =
    "flex flex-1 items-center justify-between py-4 text-sm font-medium text-foreground transition-all hover:underline text-left cursor-pointer";
// The row rests at 0fr and grows to 1fr while an earlier sibling marked "peer" is checked. The
// expected markup therefore keeps the input ahead of the panel under the same parent.
constexpr std::string_view kCssPanel = "grid grid-rows-[0fr] transition-all duration-300 peer-checked:grid-rows-[1fr]";
constexpr std::string_view kCssContent = "pb-4 pt-0 text-sm text-muted-foreground";
// Same drawing as kChevron plus one more class for the checked state. That class and its leading
// space are 38 bytes, which is the gap between the 262 and 300 checked below.
const std::string kCssChevron =
    kSvg +
    R"~(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" class="shrink-0 transition-transform duration-200 peer-checked:group-[]/item:rotate-180"><path d="m6 9 6 6 6-6"/></svg>)~";

// Checks the expected texts themselves before they are used in whole-page comparisons. A slip in a
// long literal shows up here as a wrong size or class, not as a mismatch buried in a page of
// markup.
TEST(AccordionTexts, StatedByteCounts) {
  EXPECT_EQ(kChevron.size(), 262u);
  EXPECT_EQ(kCssChevron.size(), 300u);
  // Compares characters, not addresses, so the two copies may live apart but must agree byte for
  // byte.
  EXPECT_EQ(kTrigger, qovi_ui::accordion::kTriggerClass);
  EXPECT_EQ(kContent, qovi_ui::accordion::kContentClass);
}

// Builds the expected closed trigger. The label goes in as given, so callers pass it already
// escaped, and extra is glued straight onto the class list, so it needs its own leading space: "
// x" gives "... rotate-180 x".
std::string trigger(std::string_view label, std::string_view extra = "") {
  return std::string(R"(<h3 class="flex"><button type="button" data-accordion-trigger="" aria-expanded="false" class=")") +
         std::string(kTrigger) + std::string(extra) + R"(">)" + std::string(label) + kChevron + "</button></h3>";
}
// Builds the expected closed panel under the same two conventions as trigger(). The extra class
// lands on the outer region, never on the inner padding box.
std::string content(std::string_view text, std::string_view extra = "") {
  return std::string(R"(<div data-accordion-content="" data-state="closed" role="region" hidden="" class=")") +
         std::string(kContent) + std::string(extra) + R"("><div class="pb-4 pt-0">)" + std::string(text) + "</div></div>";
}

// Compares the whole page in one string, so attribute order, the lack of whitespace between items
// and the nesting are all pinned. The second item is disabled, yet its expected trigger comes from
// the same helper: only data-disabled on the item differs.
TEST(Accordion, SingleAccordionWritesEveryItemClosed) {
  auto items = [](auto& cx) -> RenderResult {
    auto first = [](auto& c) -> RenderResult {
      QOVI_TRY(AccordionTrigger<>{.children = "Is it accessible?"}.render(c));
      return AccordionContent<>{.children = "Yes."}.render(c);
    };
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // initialisers, since the preprocessor does not treat braces as grouping. The trigger calls
    // above have a single initialiser and do without.
    QOVI_TRY((AccordionItem<decltype(first)>{.value = "item-1", .children = first}.render(cx)));
    auto second = [](auto& c) -> RenderResult {
      QOVI_TRY(AccordionTrigger<>{.children = "Styled?"}.render(c));
      return AccordionContent<>{.children = "Yes & no."}.render(c);
    };
    return AccordionItem<decltype(second)>{.value = "item-2", .disabled = true, .children = second}.render(cx);
  };
  // The item named by the root's value is still written closed: opening is the runtime's.
  const Accordion<decltype(items)> root{.type = AccordionType::Single,
                                        .collapsible = true,
                                        .value = "item-1",
                                        .children = items};
  // The ampersand in "Yes & no." must come out as &amp;, while the fixed markup around it is
  // untouched.
  EXPECT_EQ(
      html(root),
      R"(<div data-accordion-root="" data-type="single" data-collapsible="true" data-value="item-1" class="w-full">)"
      R"(<div data-accordion-item="" data-value="item-1" data-state="closed" data-disabled="false" class="border-b border-border">)" +
          trigger("Is it accessible?") + content("Yes.") +
          R"(</div><div data-accordion-item="" data-value="item-2" data-state="closed" data-disabled="true" class="border-b border-border">)" +
          trigger("Styled?") + content("Yes &amp; no.") + "</div></div>");
}

// Each row sets only the fields it is about and leaves the others at their defaults, so the
// expected text also pins those defaults: single, not collapsible, no data-value.
TEST(Accordion, RootAttributesAndClass) {
  struct Case {
    const char* name;
    Accordion<> root;
    std::string_view expected;
  };
  // An absent value drops data-value altogether, while an empty one writes data-value="". The
  // class behaves differently: absent and empty both leave "w-full" alone, with no trailing space.
  // The comma in a list of values passes through unescaped.
  const Case cases[] = {
      {"multiple, not collapsible, no value",
       {.type = AccordionType::Multiple},
       R"(<div data-accordion-root="" data-type="multiple" data-collapsible="false" class="w-full"></div>)"},
      {"empty value is still written",
       {.value = ""},
       R"(<div data-accordion-root="" data-type="single" data-collapsible="false" data-value="" class="w-full"></div>)"},
      {"several values, escaped",
       {.type = AccordionType::Multiple, .value = R"(a,b&"'<>)"},
       R"(<div data-accordion-root="" data-type="multiple" data-collapsible="false" data-value="a,b&amp;&quot;&#39;&lt;&gt;" class="w-full"></div>)"},
      {"empty class adds nothing",
       {.class_ = ""},
       R"(<div data-accordion-root="" data-type="single" data-collapsible="false" class="w-full"></div>)"},
      {"class after the base",
       {.class_ = "x", .children = "<p>"},
       R"(<div data-accordion-root="" data-type="single" data-collapsible="false" class="w-full x">&lt;p&gt;</div>)"},
  };
  // EXPECT lets the loop go on after a mismatch, so one run reports every failing row, each under
  // its name.
  for (const Case& c : cases) EXPECT_EQ(html(c.root), c.expected) << c.name;
}

// Renders the parts on their own, outside a root or item, which shows that their markup does not
// depend on a parent.
TEST(Accordion, TriggerAndPanelParts) {
  EXPECT_EQ(html(AccordionTrigger<>{}), trigger(""));
  EXPECT_EQ(html(AccordionTrigger<>{.class_ = ""}), trigger(""));
  // In text only <, > and & are replaced and the quotes around c stay as they are. In an attribute
  // quotes are replaced too, as the item's data-value below shows.
  EXPECT_EQ(html(AccordionTrigger<>{.class_ = "x", .children = R"(a < b & "c")"}),
            trigger(R"(a &lt; b &amp; "c")", " x"));
  EXPECT_EQ(html(AccordionContent<>{}), content(""));
  EXPECT_EQ(html(AccordionContent<>{.class_ = "x", .children = "1 > 0"}), content("1 &gt; 0", " x"));
  EXPECT_EQ(html(AccordionItem<>{.value = R"("'&)"}),
            R"(<div data-accordion-item="" data-value="&quot;&#39;&amp;" data-state="closed" data-disabled="false" class="border-b border-border"></div>)");
  // Inside a script element the sequence </ would end that element early, so the slash gets a
  // backslash. The choice follows the context passed to html, not the component.
  EXPECT_THAT(html(AccordionTrigger<>{.children = "</script>"}, EscapeContext::Script), HasSubstr(R"(<\/script>)"));
}

// A caller may write the tags itself and put its own content between them. This holds that path to
// the same bytes as render, so a new root attribute has to appear in both.
TEST(Accordion, OpenAndCloseTagsMatchTheRender) {
  const Accordion<> root{.type = AccordionType::Multiple, .value = "a", .class_ = "x", .children = "body"};
  EXPECT_EQ(html([&](auto& cx) {
              root.open_tag(cx);
              cx.text("body");
              root.close_tag(cx);
            }),
            html(root));
}

// The item without script, as written from its parts.
std::string css_item(std::string_view classes, std::string_view type, std::string_view input_state,
                     std::string_view title = "Title", std::string_view body = "Body") {
  // The name "faq" and the id "faq-1" are fixed here, so the item under test must use them. All
  // arguments are inserted as given: text already escaped, and input_state with a leading space,
  // as in ( checked=""), because it follows the input's class directly.
  return std::string(R"(<div class=")") + std::string(classes) + R"("><input type=")" + std::string(type) +
         R"(" name="faq" id="faq-1" class="peer absolute opacity-0 -z-10")" + std::string(input_state) +
         R"(><label for="faq-1" class=")" + std::string(kCssLabel) + R"(">)" + std::string(title) + kCssChevron +
         R"(</label><div class=")" + std::string(kCssPanel) + R"("><div class="overflow-hidden"><div class=")" +
         std::string(kCssContent) + R"(">)" + std::string(body) + "</div></div></div></div>";
}

TEST(AccordionCssOnly, OpenClosedAndDisabledTemplates) {
  // Held as a std::string so that the rows can append to it with +, which a string_view does not
  // offer.
  const std::string base(kCssItem);
  struct Case {
    const char* name;
    AccordionCSSOnlyItem<> item;
    std::string expected;
  };
  // The common starting point, matching the name, id, title and body that css_item assumes. The
  // mode is left at its default, which is why the rows expect a checkbox unless they ask for
  // Single.
  const AccordionCSSOnlyItem<> plain{.value = "faq-1", .title = "Title", .content = "Body", .name = "faq"};
  // Changes a copy and returns it, so plain stays as it was and no row can affect the next.
  auto with = [&](auto change) {
    AccordionCSSOnlyItem<> item = plain;
    change(item);
    return item;
  };
  // The class order is base, then the caller's class, then the disabled pair: "x" on a disabled
  // item gives "... relative x pointer-events-none opacity-50". When both states apply, checked
  // comes before disabled.
  const Case cases[] = {
      {"closed checkbox", plain, css_item(base, "checkbox", "")},
      {"open checkbox", with([](auto& i) { i.open = true; }), css_item(base, "checkbox", R"( checked="")")},
      {"closed radio", with([](auto& i) { i.mode = AccordionCSSOnlyMode::Single; }), css_item(base, "radio", "")},
      {"open radio", with([](auto& i) { i.mode = AccordionCSSOnlyMode::Single, i.open = true; }),
       css_item(base, "radio", R"( checked="")")},
      // A disabled item ignores the pointer and its input is disabled, so the keyboard
      // cannot toggle it either.
      {"disabled with class", with([](auto& i) { i.disabled = true, i.class_ = "x"; }),
       css_item(base + " x pointer-events-none opacity-50", "checkbox", R"( disabled="")")},
      {"open and disabled", with([](auto& i) { i.disabled = true, i.open = true; }),
       css_item(base + " pointer-events-none opacity-50", "checkbox", R"( checked="" disabled="")")},
      {"empty class adds nothing", with([](auto& i) { i.class_ = ""; }), css_item(base, "checkbox", "")},
      {"class escaped", with([](auto& i) { i.class_ = R"(a"b)"; }), css_item(base + " a&quot;b", "checkbox", "")},
      {"absent title and content", with([](auto& i) { i.title = {}, i.content = {}; }),
       css_item(base, "checkbox", "", "", "")},
      {"empty title writes the same", with([](auto& i) { i.title = "", i.content = {}; }),
       css_item(base, "checkbox", "", "", "")},
      {"text escaped", with([](auto& i) { i.title = "<b>", i.content = R"("&")"; }),
       css_item(base, "checkbox", "", "&lt;b&gt;", R"("&amp;")")},
  };
  for (const Case& c : cases) EXPECT_EQ(html(c.item), c.expected) << c.name;
}

// The id and the label's for must be escaped alike, or the label would no longer point at its
// input once the page is parsed.
TEST(AccordionCssOnly, ValuesAreEscapedInEveryAttribute) {
  const std::string out = html(AccordionCSSOnlyItem<>{.value = R"(a"&<)", .name = R"(n'>)"});
  EXPECT_THAT(out, HasSubstr(R"( name="n&#39;&gt;" id="a&quot;&amp;&lt;")"));
  EXPECT_THAT(out, HasSubstr(R"(<label for="a&quot;&amp;&lt;")"));
  // With nothing set, name, id and for are still written, as empty attributes.
  const std::string empty = html(AccordionCSSOnlyItem<>{});
  EXPECT_THAT(empty, HasSubstr(R"( name="" id="")"));
  EXPECT_THAT(empty, HasSubstr(R"(<label for="")"));
  // In a script context the text follows that context while attributes stay attribute-escaped.
  const std::string script = html(AccordionCSSOnlyItem<>{.value = "<", .title = "</script>"}, EscapeContext::Script);
  EXPECT_THAT(script, HasSubstr(R"(id="&lt;")"));
  EXPECT_THAT(script, HasSubstr(R"(<\/script>)"));
}

TEST(AccordionCssOnly, RootWithItemsOfBothModes) {
  auto items = [](auto& cx) -> RenderResult {
    QOVI_TRY(
        (AccordionCSSOnlyItem<>{.value = "s-1", .open = true, .mode = AccordionCSSOnlyMode::Single, .name = "s"}.render(
            cx)));
    // Several open radios of one group are all written checked: nothing reconciles them.
    return AccordionCSSOnlyItem<>{.value = "s-2", .open = true, .mode = AccordionCSSOnlyMode::Single, .name = "s"}.render(
        cx);
  };
  // The mode and name are given again on the root because it does not hand them down; its own
  // copies end up only in data-mode and data-name.
  const std::string out =
      html(AccordionCSSOnly<decltype(items)>{.mode = AccordionCSSOnlyMode::Single, .name = "s", .children = items});
  EXPECT_THAT(out,
              ::testing::StartsWith(
                  R"(<div class="w-full" data-accordion-css-only="" data-mode="single" data-name="s"><div class=")"));
  // Five closing tags: the content box, the clipping box, the panel and the item, then the root.
  // One fewer would mean the root was left open.
  EXPECT_THAT(out, ::testing::EndsWith("</div></div></div></div></div>"));
  EXPECT_THAT(out, HasSubstr(R"(id="s-1" class="peer absolute opacity-0 -z-10" checked="">)"));
  EXPECT_THAT(out, HasSubstr(R"(id="s-2" class="peer absolute opacity-0 -z-10" checked="">)"));
  // A root without children still writes a complete empty box, in the default multiple mode.
  EXPECT_EQ(html(AccordionCSSOnly<>{.name = R"(&")"}),
            R"(<div class="w-full" data-accordion-css-only="" data-mode="multiple" data-name="&amp;&quot;"></div>)");
}

// The accordion, its parts and the script-free item deduce their children from their
// designated initialisers and write what the same parts with the types named write; a text
// child left out writes what an empty one does.
TEST(AccordionDeduction, EveryPartDeducesFromItsInitialisers) {
  using qovi_ui::Seq;
  // No template arguments are written: each part takes its type from its initialiser, and a string
  // literal deduces as const char*, not as the default string_view.
  const auto root =
      Accordion{.collapsible = true,
                .value = "a",
                .children = AccordionItem{.value = "a",
                                          .children = Seq{AccordionTrigger{.children = "Is it styled?"},
                                                          AccordionContent{.class_ = "x", .children = "Yes."}}}};
  using Parts = Seq<AccordionTrigger<const char*>, AccordionContent<const char*>>;
  using Named = Accordion<AccordionItem<Parts>>;
  // Pins the deduced type exactly, const included because root is declared const. A change in
  // deduction stops the build here instead of altering behaviour quietly.
  static_assert(std::is_same_v<decltype(root), const Named>);
  const Named named{.collapsible = true,
                    .value = "a",
                    .children = {.value = "a",
                                 .children = Parts{AccordionTrigger<const char*>{.children = "Is it styled?"},
                                                   AccordionContent<const char*>{.class_ = "x", .children = "Yes."}}}};
  EXPECT_EQ(html(root), html(named));

  const auto item = AccordionCSSOnlyItem{.value = "s1", .title = "Title", .content = "Body", .open = true};
  static_assert(std::is_same_v<decltype(item), const AccordionCSSOnlyItem<const char*, const char*>>);
  // Here the two sides have different types, const char* against string_view, so the comparison
  // shows that both kinds of text render the same.
  EXPECT_EQ(html(item), html(AccordionCSSOnlyItem<>{.value = "s1", .title = "Title", .content = "Body", .open = true}));

  // The left sides hold a default string_view and the right sides a pointer to an empty literal;
  // both must write no text at all.
  EXPECT_EQ(html(Accordion<>{}), html(Accordion{.children = ""}));
  EXPECT_EQ(html(AccordionTrigger<>{}), html(AccordionTrigger{.children = ""}));
  EXPECT_EQ(html(AccordionContent<>{}), html(AccordionContent{.children = ""}));
  EXPECT_EQ(html(AccordionCSSOnlyItem<>{.value = "s"}),
            html(AccordionCSSOnlyItem{.value = "s", .title = "", .content = ""}));
}

}  // namespace accordion_test
