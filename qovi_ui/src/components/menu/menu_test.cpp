// Both menu families: every row type through both, the containers of each, class
// composition, the disabled templates and escaping of what callers pass in.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/menubar/menubar.hpp"

namespace {

using namespace qovi_ui::dropdown_menu;
using namespace qovi_ui::menubar;
using namespace qovi_test::names;
using qovi_ui::Seq;

// The fixed texts as the system defines them, each with its byte count.
constexpr std::string_view kItem =
    "relative flex items-center gap-2 rounded-sm px-2 py-1.5 text-sm cursor-default select-none outline-none transition-colors data-[disabled]:pointer-events-none data-[disabled]:opacity-50 hover:bg-accent hover:text-accent-foreground focus:bg-accent focus:text-accent-foreground [&>svg]:size-4 [&>svg]:shrink-0";
// Compared with the item text, this one drops "gap-2" and the two svg classes and swaps "px-2
// py-1.5" for "py-1.5 pl-8 pr-2": 306 - 6 - 32 + 5 = 273 bytes. The wide left padding leaves the
// room in which the indicator sits, and "relative" makes the row the box that the indicator is
// positioned against.
constexpr std::string_view kChoice =
    "relative flex items-center rounded-sm py-1.5 pl-8 pr-2 text-sm cursor-default select-none outline-none transition-colors data-[disabled]:pointer-events-none data-[disabled]:opacity-50 hover:bg-accent hover:text-accent-foreground focus:bg-accent focus:text-accent-foreground";
// Checkbox and radio rows write this span in the unchecked state too, then empty. Being absolutely
// positioned, it takes no part in the row's flex layout, so the text starts at the same place
// whether or not a mark is shown.
constexpr std::string_view kIndicator = "absolute left-2 flex size-3.5 items-center justify-center";
// Unlike the item text, this has no data-[disabled] classes; it adds data-[state=open] ones, which
// keep the trigger highlighted while its sub-menu is open.
constexpr std::string_view kSubTrigger =
    "flex items-center gap-2 rounded-sm px-2 py-1.5 text-sm cursor-default select-none outline-none transition-colors hover:bg-accent hover:text-accent-foreground focus:bg-accent focus:text-accent-foreground data-[state=open]:bg-accent data-[state=open]:text-accent-foreground [&>svg]:size-4 [&>svg]:shrink-0";
constexpr std::string_view kDdContent =
    "z-50 min-w-[8rem] overflow-visible rounded-md border border-border bg-popover text-popover-foreground shadow-md p-1 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 data-[side=bottom]:slide-in-from-top-2 data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2";
// One byte shorter than the panel above: "overflow-hidden" replaces "overflow-visible" (452 - 1 =
// 451), while "shadow-lg" for "shadow-md" leaves the length alone. A length check by itself would
// therefore miss a mix-up of the two shadows; the full comparisons in the row tests catch it.
constexpr std::string_view kDdSubContent =
    "z-50 min-w-[8rem] overflow-hidden rounded-md border border-border bg-popover text-popover-foreground shadow-lg p-1 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 data-[side=bottom]:slide-in-from-top-2 data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2";
// The dropdown's sub-panel text without "border-border", which with its space is 14 bytes: 451 -
// 14 = 437. This is the one class text besides the label's and the separator's that differs
// between the families' rows, so it has its own marker in the shared patterns.
constexpr std::string_view kMbSubContent =
    "z-50 min-w-[8rem] overflow-hidden rounded-md border bg-popover text-popover-foreground shadow-lg p-1 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 data-[side=bottom]:slide-in-from-top-2 data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2";
constexpr std::string_view kMbBar = "flex h-9 items-center gap-1 rounded-md border bg-background p-1 shadow-sm";
constexpr std::string_view kMbTrigger =
    "flex items-center rounded-sm px-2 py-1 text-sm font-medium outline-none select-none cursor-default focus:bg-accent focus:text-accent-foreground data-[state=open]:bg-accent data-[state=open]:text-accent-foreground";
// Two bytes longer than the menubar's sub-panel text, one from "min-w-[12rem]" and one from
// "overflow-visible": 437 + 2 = 439.
constexpr std::string_view kMbContent =
    "z-50 min-w-[12rem] overflow-visible rounded-md border bg-popover text-popover-foreground shadow-md p-1 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 data-[side=bottom]:slide-in-from-top-2 data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2";
constexpr std::string_view kDdLabel = "px-2 py-1.5 text-sm font-semibold";
constexpr std::string_view kMbLabel = "px-2 py-1.5 text-sm font-medium";
constexpr std::string_view kDdSeparator = "-mx-1 my-1 h-px bg-muted";
constexpr std::string_view kMbSeparator = "-mx-1 my-1 h-px bg-border";
// "ml-auto" takes up the free space of the flex row, which pushes the shortcut to the row's far
// end.
constexpr std::string_view kShortcut = "ml-auto text-xs tracking-widest text-muted-foreground";
// The first literal stops inside the xmlns value and the second begins with its closing quote, so
// neither piece is well-formed alone. Joining them needs a std::string built at start-up, hence
// const and not constexpr.
const std::string kCheck =
    std::string(R"(<svg xmlns="http://www.w3.org/2000/svg)") +
    R"(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><polyline points="20 6 9 17 4 12"/></svg>)";
const std::string kDot =
    std::string(R"(<svg xmlns="http://www.w3.org/2000/svg)") +
    R"(" width="16" height="16" viewBox="0 0 24 24" fill="currentColor"><circle cx="12" cy="12" r="4"/></svg>)";
// Carries its own "ml-auto" class, so in a sub-trigger's flex row it sits at the far end, after
// the text.
const std::string kChevron =
    std::string(R"(<svg xmlns="http://www.w3.org/2000/svg)") +
    R"(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" class="ml-auto"><path d="m9 18 6-6-6-6"/></svg>)";

// Pins the lengths of the constants themselves. The other tests build their expectations from
// these constants, so an accidental edit shows up here as a wrong count, apart from any change in
// what a component writes.
TEST(MenuTexts, StatedByteCounts) {
  struct Case {
    std::string_view name, text;
    std::size_t size;
  };
  // The views of the check mark and the chevron point into namespace-scope strings that outlive
  // the test, so the table may hold them without copying.
  const Case cases[] = {
      {"item", kItem, 306},
      {"checkbox and radio item", kChoice, 273},
      {"sub-trigger", kSubTrigger, 303},
      {"dropdown panel", kDdContent, 452},
      {"dropdown sub-panel", kDdSubContent, 451},
      {"menubar sub-panel", kMbSubContent, 437},
      {"bar", kMbBar, 73},
      {"menubar trigger", kMbTrigger, 212},
      {"menubar panel", kMbContent, 439},
      {"check mark", kCheck, 222},
      {"chevron", kChevron, 228},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text.size(), c.size) << c.name;
  // These two openings differ only by "dropdown" (8 letters) against "menubar" (7), hence 35 and
  // 34.
  EXPECT_EQ(std::string_view(R"(<div data-dropdown-checkbox-item="")").size(), 35u);
  EXPECT_EQ(std::string_view(R"(<div data-menubar-checkbox-item="")").size(), 34u);
}

// Replaces every "@" with the family's hook prefix and the {…} markers with its classes.
std::string for_family(std::string_view pattern, bool menubar) {
  // Walks the pattern once and copies whatever is no marker. The class and svg texts already
  // spliced into a pattern pass through unchanged because they contain neither "@" nor "{".
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // An "@" is replaced wherever it stands, in a row's text as well as in an attribute name, so a
    // pattern can't hold a literal one.
    if (pattern[i] == '@') {
      out += menubar ? "menubar" : "dropdown";
    } else if (pattern.substr(i, 3) == "{L}") {
      out += menubar ? kMbLabel : kDdLabel;
      // The loop's own ++i skips the marker's last character, so the step is the marker's length
      // less one: 2 for "{L}" and "{S}", 3 for "{SC}".
      i += 2;
    } else if (pattern.substr(i, 3) == "{S}") {
      out += menubar ? kMbSeparator : kDdSeparator;
      i += 2;
    } else if (pattern.substr(i, 4) == "{SC}") {
      // "{SC}" can't be taken for "{S}", since its third character is "C" and not "}"; the order
      // of these two branches is therefore free. Near the end of the pattern substr returns a
      // shorter piece, which matches no marker.
      out += menubar ? kMbSubContent : kDdSubContent;
      i += 3;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// Joining text with "+" needs a std::string on one side, and the class constants are views, so the
// expectations wrap them in this.
std::string s(std::string_view v) { return std::string(v); }

// Each row type is rendered with equal props in both families and compared with one shared
// pattern. That states the contract between them: same attributes, same order, same nesting, with
// only the hook prefix and the marked classes differing.
TEST(MenuRows, EveryRowTypeInBothFamilies) {
  // The rendered markup is held as owned strings because it comes from temporaries; views would
  // dangle once the table is built.
  struct Row {
    std::string name, dropdown, menubar, expected;
  };
  // Initialisers must follow each part's declaration order, which is why "children" comes first in
  // some rows and last in others. In the patterns, data-disabled follows the value and checked
  // attributes and precedes the role, a caller's class follows the fixed one after a single space,
  // and a sub-trigger's chevron follows its text.
  const Row rows[] = {
      {"group", html(DropdownMenuGroup<>{.children = "x"}), html(MenubarGroup<>{.children = "x"}),
       R"(<div data-@-group="" role="group">x</div>)"},
      {"item", html(DropdownMenuItem<>{.children = "Copy"}), html(MenubarItem<>{.children = "Copy"}),
       R"(<div data-@-item="" role="menuitem" tabindex="-1" class=")" + s(kItem) + R"(">Copy</div>)"},
      {"disabled item with class", html(DropdownMenuItem<>{.class_ = "ml-2", .disabled = true}),
       html(MenubarItem<>{.class_ = "ml-2", .disabled = true}),
       R"(<div data-@-item="" data-disabled="true" role="menuitem" tabindex="-1" class=")" + s(kItem) +
           R"( ml-2"></div>)"},
      {"label", html(DropdownMenuLabel<>{.children = "Edit"}), html(MenubarLabel<>{.children = "Edit"}),
       R"(<div data-@-label="" class="{L}">Edit</div>)"},
      {"inset label with class", html(DropdownMenuLabel<>{.children = "", .class_ = "x", .inset = true}),
       html(MenubarLabel<>{.children = "", .class_ = "x", .inset = true}),
       R"(<div data-@-label="" class="{L} x pl-8"></div>)"},
      {"separator", html(DropdownMenuSeparator{}), html(MenubarSeparator{}),
       R"(<div data-@-separator="" role="separator" class="{S}"></div>)"},
      {"shortcut", html(DropdownMenuShortcut<>{.children = "⇧⌘Z"}), html(MenubarShortcut<>{.children = "⇧⌘Z"}),
       R"(<span data-@-shortcut="" class=")" + s(kShortcut) + R"(">⇧⌘Z</span>)"},
      {"shortcut with class", html(DropdownMenuShortcut<>{.class_ = "ml-4"}), html(MenubarShortcut<>{.class_ = "ml-4"}),
       R"(<span data-@-shortcut="" class=")" + s(kShortcut) + R"( ml-4"></span>)"},
      {"checked checkbox item", html(DropdownMenuCheckboxItem<>{.children = "Bar", .checked = true}),
       html(MenubarCheckboxItem<>{.children = "Bar", .checked = true}),
       R"(<div data-@-checkbox-item="" data-checked="true" role="menuitemcheckbox" aria-checked="true" tabindex="-1" class=")" +
           s(kChoice) + R"("><span class=")" + s(kIndicator) + R"(">)" + kCheck + "</span>Bar</div>"},
      {"disabled checkbox item", html(DropdownMenuCheckboxItem<>{.class_ = "", .disabled = true}),
       html(MenubarCheckboxItem<>{.class_ = "", .disabled = true}),
       R"(<div data-@-checkbox-item="" data-checked="false" data-disabled="true" role="menuitemcheckbox" aria-checked="false" tabindex="-1" class=")" +
           s(kChoice) + R"("><span class=")" + s(kIndicator) + R"("></span></div>)"},
      {"radio group", html(DropdownMenuRadioGroup<>{.value = "light", .children = ""}),
       html(MenubarRadioGroup<>{.value = "light", .children = ""}),
       R"(<div data-@-radio-group="" data-value="light" role="group"></div>)"},
      {"disabled checked radio item with class",
       html(DropdownMenuRadioItem<>{.value = "", .checked = true, .disabled = true, .class_ = "ml-2"}),
       html(MenubarRadioItem<>{.value = "", .checked = true, .disabled = true, .class_ = "ml-2"}),
       R"(<div data-@-radio-item="" data-value="" data-checked="true" data-disabled="true" role="menuitemradio" aria-checked="true" tabindex="-1" class=")" +
           s(kChoice) + R"( ml-2"><span class=")" + s(kIndicator) + R"(">)" + kDot + "</span></div>"},
      {"unchecked radio item", html(DropdownMenuRadioItem<>{.value = "dark", .children = "Dark"}),
       html(MenubarRadioItem<>{.value = "dark", .children = "Dark"}),
       R"(<div data-@-radio-item="" data-value="dark" data-checked="false" role="menuitemradio" aria-checked="false" tabindex="-1" class=")" +
           s(kChoice) + R"("><span class=")" + s(kIndicator) + R"("></span>Dark</div>)"},
      {"sub-trigger", html(DropdownMenuSubTrigger<>{.children = "Find"}), html(MenubarSubTrigger<>{.children = "Find"}),
       R"(<div data-@-sub-trigger="" data-state="closed" role="menuitem" aria-haspopup="menu" aria-expanded="false" tabindex="-1" class=")" +
           s(kSubTrigger) + R"(">Find)" + kChevron + "</div>"},
      {"sub-trigger without title, inset", html(DropdownMenuSubTrigger<>{.inset = true}),
       html(MenubarSubTrigger<>{.inset = true}),
       R"(<div data-@-sub-trigger="" data-state="closed" role="menuitem" aria-haspopup="menu" aria-expanded="false" tabindex="-1" class=")" +
           s(kSubTrigger) + R"( pl-8">)" + kChevron + "</div>"},
      {"sub-content", html(DropdownMenuSubContent<>{.children = "rows"}), html(MenubarSubContent<>{.children = "rows"}),
       R"(<div data-@-sub-content="" data-state="closed" data-side="right" role="menu" tabindex="-1" class="{SC}" style="display: none; position: absolute; left: 100%; top: 0;">rows</div>)"},
      {"sub-content with class", html(DropdownMenuSubContent<>{.class_ = "w-48", .children = ""}),
       html(MenubarSubContent<>{.class_ = "w-48", .children = ""}),
       R"(<div data-@-sub-content="" data-state="closed" data-side="right" role="menu" tabindex="-1" class="{SC} w-48" style="display: none; position: absolute; left: 100%; top: 0;"></div>)"},
  };
  // The checks are non-fatal and print the row's name, so one run reports all mismatching rows.
  // Both families expand the same pattern, so a change to a shared attribute must be made in both
  // or one of the two lines fails.
  for (const Row& row : rows) {
    EXPECT_EQ(row.dropdown, for_family(row.expected, false)) << row.name;
    EXPECT_EQ(row.menubar, for_family(row.expected, true)) << row.name;
  }
}

// Spells the indicator's class out instead of using the constant, so this expectation doesn't move
// along if the constant is edited.
TEST(MenuRows, RadioItemExampleAndItsMenubarTwin) {
  const std::string expected =
      R"(<div data-dropdown-radio-item="" data-value="system" data-checked="true" role="menuitemradio" aria-checked="true" tabindex="-1" class=")" +
      s(kChoice) + R"("><span class="absolute left-2 flex size-3.5 items-center justify-center">)" + kDot +
      "</span>System</div>";
  EXPECT_EQ(html(DropdownMenuRadioItem<>{.value = "system", .checked = true, .children = "System"}), expected);

  std::string twin = expected;
  // 24 is the length of "data-dropdown-radio-item" and must change with it. If the hook were
  // absent, find would give npos and replace would throw std::out_of_range, so the test would fail
  // and not compare an unchanged string.
  twin.replace(twin.find("data-dropdown-radio-item"), 24, "data-menubar-radio-item");
  EXPECT_EQ(html(MenubarRadioItem<>{.value = "system", .checked = true, .children = "System"}), twin);
}

// A disabled row differs from the enabled one by one attribute, at one place.
TEST(MenuRows, DisabledTemplatesInsertOneAttribute) {
  // "before" is the markup up to the point where the attribute belongs: right after the hook for
  // an item, but after data-checked for a checkbox or radio item.
  struct Case {
    std::string name, enabled, disabled, before;
  };
  const Case cases[] = {
      {"item", html(DropdownMenuItem<>{.children = "a"}), html(DropdownMenuItem<>{.children = "a", .disabled = true}),
       R"(<div data-dropdown-item="")"},
      {"checkbox", html(MenubarCheckboxItem<>{.children = "a", .checked = true}),
       html(MenubarCheckboxItem<>{.children = "a", .checked = true, .disabled = true}),
       R"(<div data-menubar-checkbox-item="" data-checked="true")"},
      {"radio", html(DropdownMenuRadioItem<>{.value = "v", .children = "a"}),
       html(DropdownMenuRadioItem<>{.value = "v", .disabled = true, .children = "a"}),
       R"(<div data-dropdown-radio-item="" data-value="v" data-checked="false")"},
  };
  for (const Case& c : cases) {
    // Checks first that the enabled row has no such attribute; otherwise the insertion below could
    // describe a row that carries it twice.
    EXPECT_EQ(c.enabled.find("data-disabled"), std::string::npos) << c.name;
    std::string expected = c.enabled;
    // rfind with position 0 matches only at the start, so 0 means that the markup begins with
    // "before". It is an ASSERT because the insertion offset below is meaningless if the prefix
    // differs.
    ASSERT_EQ(expected.rfind(c.before, 0), 0u) << c.name;
    // For the item this turns the opening data-dropdown-item="" into data-dropdown-item=""
    // data-disabled="true", and the rest of the row must then be identical, role and classes
    // included.
    expected.insert(c.before.size(), R"( data-disabled="true")");
    EXPECT_EQ(c.disabled, expected) << c.name;
  }
}

// The caller's class comes before "pl-8"; an empty class counts as absent.
TEST(MenuRows, InsetComesAfterTheCallersClass) {
  // "base" is the fixed class text that must come directly before the caller's class.
  struct Case {
    std::string name, got, base;
  };
  // There is no dropdown item here because inset belongs to menubar items, to labels and to
  // sub-triggers.
  const Case cases[] = {
      {"menubar item", html(MenubarItem<>{.class_ = "text-red-500", .inset = true}), s(kItem)},
      {"dropdown label", html(DropdownMenuLabel<>{.class_ = "text-red-500", .inset = true}), s(kDdLabel)},
      {"menubar label", html(MenubarLabel<>{.class_ = "text-red-500", .inset = true}), s(kMbLabel)},
      {"sub-trigger", html(DropdownMenuSubTrigger<>{.class_ = "text-red-500", .inset = true}), s(kSubTrigger)},
  };
  // The searched text runs from the opening of the class attribute to the end of the tag. It thus
  // proves that "pl-8" is the last class, that single spaces separate the parts and that class is
  // the last attribute.
  for (const Case& c : cases)
    EXPECT_NE(c.got.find(R"( class=")" + c.base + R"( text-red-500 pl-8">)"), std::string::npos) << c.name;

  // With an empty class, one space stands between the fixed text and "pl-8"; joining the empty
  // string as if it were a class would leave two.
  EXPECT_EQ(html(MenubarItem<>{.children = "New", .class_ = "", .inset = true}),
            R"(<div data-menubar-item="" role="menuitem" tabindex="-1" class=")" + s(kItem) + R"( pl-8">New</div>)");
  EXPECT_EQ(html(MenubarItem<>{.class_ = ""}), html(MenubarItem<>{}));
  EXPECT_EQ(html(DropdownMenuLabel<>{.class_ = ""}), html(DropdownMenuLabel<>{}));
}

// Covers the two places where a caller's string lands. In element text, &, < and > become entities
// while quotes stay as they are; in an attribute value, both kinds of quote are replaced as well.
TEST(MenuRows, HostileTextsAreEscaped) {
  EXPECT_EQ(html(DropdownMenuItem<>{.children = R"(<b>&"'</b>)"}),
            R"(<div data-dropdown-item="" role="menuitem" tabindex="-1" class=")" + s(kItem) +
                R"(">&lt;b&gt;&amp;"'&lt;/b&gt;</div>)");
  // The explicit length of 5 counts a, NUL, b and the two bytes of a no-break space. Without it
  // the view would end at the NUL and the rest would never be tested.
  const std::string nul_label = html(MenubarLabel<>{.children = std::string_view("a\0b\xC2\xA0", 5)});
  // NUL comes out as the replacement character U+FFFD (EF BF BD) and the no-break space as an
  // entity. The literal is split because "b" is a hex digit: written together, \xBD would swallow
  // it.
  EXPECT_NE(nul_label.find("a\xEF\xBF\xBD"
                           "b&nbsp;</div>"),
            std::string::npos);

  // An unescaped quote would end data-value early, so all five characters must come out as
  // entities. The same double quote in the item's text above stays as it is.
  EXPECT_EQ(html(DropdownMenuRadioGroup<>{.value = R"("'&<>)", .children = ""}),
            R"(<div data-dropdown-radio-group="" data-value="&quot;&#39;&amp;&lt;&gt;" role="group"></div>)");
  // One component, both contexts: the value must be escaped as an attribute, and the child as text
  // after the indicator's closing span.
  const std::string radio = html(MenubarRadioItem<>{.value = R"(a"><script>)", .children = "<i>"});
  EXPECT_NE(radio.find(R"( data-value="a&quot;&gt;&lt;script&gt;")"), std::string::npos);
  EXPECT_NE(radio.find("</span>&lt;i&gt;</div>"), std::string::npos);

  const std::string checkbox = html(DropdownMenuCheckboxItem<>{.children = "1 < 2 & 3 > 0"});
  EXPECT_NE(checkbox.find("</span>1 &lt; 2 &amp; 3 &gt; 0</div>"), std::string::npos);

  // Inside a script, a closing script tag in a label gets a backslash.
  EXPECT_EQ(html(DropdownMenuShortcut<>{.children = "</script>"}, EscapeContext::Script),
            R"(<span data-dropdown-shortcut="" class=")" + s(kShortcut) + R"("><\/script></span>)");
}

// A stand-in for a button: any component with its own render.
struct FakeButton {
  // A view, so the string behind it must live until the button is rendered; the tests pass
  // literals.
  std::string_view label;
  template <class W>
  RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    // The tags go out through chunk as ready markup, while the label goes through text, the call
    // meant for content.
    cx.chunk(R"(<button type="button">)");
    cx.text(label);
    cx.chunk("</button>");
    return {};
  }
};

// The trigger is only a span around its child: the child's markup, its button element included,
// must appear inside it unaltered.
TEST(DropdownMenu, TriggerWrapsAnyChildUnchanged) {
  constexpr std::string_view kOpen = R"(<span data-dropdown-trigger="" aria-haspopup="menu" aria-expanded="false")";
  EXPECT_EQ(html(DropdownMenuTrigger<FakeButton>{.children = FakeButton{"Open"}}),
            s(kOpen) + R"(><button type="button">Open</button></span>)");
  EXPECT_EQ(html(DropdownMenuTrigger<>{}), s(kOpen) + "></span>");
  // The trigger has no fixed class, so here an empty class is not the same as none: the default
  // writes no class attribute, while "" writes class="". Menu rows treat the two alike.
  EXPECT_EQ(html(DropdownMenuTrigger<>{.children = "<x>", .class_ = ""}), s(kOpen) + R"( class="">&lt;x&gt;</span>)");
  // The wrapper's class is an attribute value like any other: escaped.
  EXPECT_EQ(html(DropdownMenuTrigger<>{.class_ = R"(w-full" onclick="x&y)"}),
            s(kOpen) + R"( class="w-full&quot; onclick=&quot;x&amp;y"></span>)");
  // A child may also be a callable taking the context, even one that returns nothing. A lambda's
  // type has no name, so the template argument is spelled with decltype.
  auto sidebar_button = [](auto& cx) { cx.chunk("<button data-sidebar-menu-button=\"\">Team</button>"); };
  EXPECT_EQ(html(DropdownMenuTrigger<decltype(sidebar_button)>{.children = sidebar_button, .class_ = "w-full"}),
            s(kOpen) + R"( class="w-full"><button data-sidebar-menu-button="">Team</button></span>)");
}

// Side and alignment are written on the dropdown's root, whereas the menubar writes them on its
// panel. The first check fixes the defaults, bottom and start, and shows that a menu without
// trigger and panel is an empty div.
TEST(DropdownMenu, RootWritesStatePlacementTriggerThenPanel) {
  EXPECT_EQ(html(DropdownMenu<>{}),
            R"(<div data-dropdown-root="" data-state="closed" data-side="bottom" data-align="start" style="position: relative; display: inline-block;"></div>)");

  struct Case {
    DropdownMenuSide side;
    DropdownMenuAlign align;
    std::string_view attrs;
  };
  // Four cases instead of all twelve pairs: each side appears once and each alignment at least
  // once, which is enough to pin the word written for each value.
  const Case cases[] = {
      {DropdownMenuSide::Top, DropdownMenuAlign::Start, R"(data-side="top" data-align="start")"},
      {DropdownMenuSide::Bottom, DropdownMenuAlign::Center, R"(data-side="bottom" data-align="center")"},
      {DropdownMenuSide::Left, DropdownMenuAlign::End, R"(data-side="left" data-align="end")"},
      {DropdownMenuSide::Right, DropdownMenuAlign::Start, R"(data-side="right" data-align="start")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(html(DropdownMenu<>{.side = c.side, .align = c.align, .state = DropdownMenuState::Closed}),
              R"(<div data-dropdown-root="" data-state="closed" )" + s(c.attrs) +
                  R"( style="position: relative; display: inline-block;"></div>)");
  }

  // The rows are written in call order. The last result is returned as the callable's own, and the
  // earlier ones go through QOVI_TRY.
  auto rows = [](auto& cx) -> RenderResult {
    QOVI_TRY(DropdownMenuLabel<>{.children = "Edit"}.render(cx));
    QOVI_TRY(DropdownMenuSeparator{}.render(cx));
    return DropdownMenuItem<>{.children = "Undo"}.render(cx);
  };
  using Menu = DropdownMenu<DropdownMenuTrigger<FakeButton>, DropdownMenuContent<decltype(rows)>>;
  const Menu menu{.trigger = DropdownMenuTrigger<FakeButton>{.children = FakeButton{"Edit"}},
                  .content = DropdownMenuContent<decltype(rows)>{.class_ = "w-56", .children = rows}};
  // The wrapper, trigger and panel are spelled out, while the rows are expected to equal their
  // standalone renderings. A row that wrote something different when nested in a panel would fail
  // here.
  EXPECT_EQ(html(menu),
            R"(<div data-dropdown-root="" data-state="closed" data-side="bottom" data-align="start" style="position: relative; display: inline-block;">)"
            R"(<span data-dropdown-trigger="" aria-haspopup="menu" aria-expanded="false"><button type="button">Edit</button></span>)"
            R"(<div data-dropdown-content="" data-state="closed" role="menu" tabindex="-1" class=")" +
                s(kDdContent) + R"( w-56" style="display: none;">)" + html(DropdownMenuLabel<>{.children = "Edit"}) +
                html(DropdownMenuSeparator{}) + html(DropdownMenuItem<>{.children = "Undo"}) + "</div></div>");
}

TEST(DropdownMenu, ContentWithoutChildrenOrClass) {
  const std::string bare = R"(<div data-dropdown-content="" data-state="closed" role="menu" tabindex="-1" class=")" +
                           s(kDdContent) + R"(" style="display: none;"></div>)";
  // Both calls must give the fixed class with no trailing space and nothing between the tags.
  EXPECT_EQ(html(DropdownMenuContent<>{}), bare);
  EXPECT_EQ(html(DropdownMenuContent<>{.class_ = ""}), bare);
}

// The two families are composed differently: the dropdown's sub-menu takes trigger and content as
// separate members, and the menubar's takes one child that writes both. The output must still have
// the same shape, trigger first and then panel, inside a relatively positioned div.
TEST(MenuSubMenus, BothFamilies) {
  using Trigger = DropdownMenuSubTrigger<>;
  using Content = DropdownMenuSubContent<DropdownMenuItem<>>;
  const DropdownMenuSub<Trigger, Content> dropdown{.trigger = Trigger{.children = "Find"},
                                                   .content =
                                                       Content{.children = DropdownMenuItem<>{.children = "Next"}}};
  const std::string dropdown_inner =
      html(Trigger{.children = "Find"}) + html(Content{.children = DropdownMenuItem<>{.children = "Next"}});
  EXPECT_EQ(html(dropdown),
            R"(<div data-dropdown-sub="" data-state="closed" style="position: relative;">)" + dropdown_inner + "</div>");

  auto parts = [](auto& cx) -> RenderResult {
    QOVI_TRY(MenubarSubTrigger<>{.children = "Share"}.render(cx));
    return MenubarSubContent<MenubarItem<>>{.children = MenubarItem<>{.children = "Email"}}.render(cx);
  };
  const std::string menubar_inner =
      html(MenubarSubTrigger<>{.children = "Share"}) +
      html(MenubarSubContent<MenubarItem<>>{.children = MenubarItem<>{.children = "Email"}});
  EXPECT_EQ(html(MenubarSub<decltype(parts)>{.children = parts}),
            R"(<div data-menubar-sub="" data-state="closed" style="position: relative;">)" + menubar_inner + "</div>");

  // Equal props, two families: only the hooks and the sub-panel class differ.
  auto twin_parts = [](auto& cx) -> RenderResult {
    QOVI_TRY(MenubarSubTrigger<>{.children = "Find"}.render(cx));
    return MenubarSubContent<MenubarItem<>>{.children = MenubarItem<>{.children = "Next"}}.render(cx);
  };
  std::string twin = html(dropdown);
  for (std::string_view hook : {"sub", "sub-trigger", "sub-content", "item"}) {
    // The trailing "=" ties each name to its own attribute, so "data-dropdown-sub=" doesn't match
    // the start of "data-dropdown-sub-trigger=". One replacement per hook is enough because each
    // occurs once in this small tree.
    const std::string from = "data-dropdown-" + s(hook) + "=", to = "data-menubar-" + s(hook) + "=";
    twin.replace(twin.find(from), from.size(), to);
  }
  // The hooks alone don't make the twins equal, since the sub-panel's border class differs too. A
  // missing text would make find return npos and replace throw, so the swap can't be skipped
  // silently.
  twin.replace(twin.find(kDdSubContent), kDdSubContent.size(), kMbSubContent);
  EXPECT_EQ(html(MenubarSub<decltype(twin_parts)>{.children = twin_parts}), twin);
}

TEST(Menubar, BarMenuTriggerAndPanel) {
  // The class is written out in full here, and the check with "w-full" below uses the constant, so
  // the two also hold the constant to what the component writes.
  EXPECT_EQ(html(Menubar<>{.children = ""}),
            R"(<div data-menubar-root="" role="menubar" class="flex h-9 items-center gap-1 rounded-md border bg-background p-1 shadow-sm"></div>)");
  EXPECT_EQ(html(Menubar<>{.class_ = "", .children = ""}), html(Menubar<>{.children = ""}));
  EXPECT_EQ(html(Menubar<>{.class_ = "w-full", .children = ""}),
            R"(<div data-menubar-root="" role="menubar" class=")" + s(kMbBar) + R"( w-full"></div>)");

  EXPECT_EQ(html(MenubarMenu<>{.children = "x"}),
            R"(<div data-menubar-menu="" data-state="closed" style="position: relative;">x</div>)");

  constexpr std::string_view kTriggerOpen =
      R"(<button data-menubar-trigger="" type="button" role="menuitem" aria-haspopup="menu" aria-expanded="false" data-state="closed" class=")";
  // Text context again: the double quotes around File stay, and only the angle brackets turn into
  // entities.
  EXPECT_EQ(html(MenubarTrigger<>{.children = R"("File" <1>)"}),
            s(kTriggerOpen) + s(kMbTrigger) + R"(">"File" &lt;1&gt;</button>)");
  EXPECT_EQ(html(MenubarTrigger<>{.class_ = ""}), s(kTriggerOpen) + s(kMbTrigger) + R"("></button>)");
  EXPECT_EQ(html(MenubarTrigger<>{.class_ = "px-3"}), s(kTriggerOpen) + s(kMbTrigger) + R"( px-3"></button>)");

  EXPECT_EQ(html(MenubarContent<>{.children = "rows"}),
            R"(<div data-menubar-content="" data-state="closed" data-side="bottom" data-align="start" role="menu" tabindex="-1" class=")" +
                s(kMbContent) + R"(" style="display: none; position: absolute; top: 100%; left: 0;">rows</div>)");
  // The menubar's align is free text, not an enum as in the dropdown, so it can contain a quote
  // and must be escaped like other attribute values. The two checks after it also fix the order:
  // data-align before role, and class before style.
  const std::string odd = html(MenubarContent<>{.align = R"(e"nd)", .class_ = "w-64", .children = ""});
  EXPECT_NE(odd.find(R"( data-align="e&quot;nd" role="menu")"), std::string::npos);
  EXPECT_NE(odd.find(s(kMbContent) + R"( w-64" style=)"), std::string::npos);
}

// Every part deduces its children's type from its designated initialisers, as the other
// components do, and writes what the part with the type named writes.
TEST(MenuDeduction, EveryPartDeducesFromItsInitialisers) {
  const auto trigger = DropdownMenuTrigger{.children = FakeButton{"Open"}, .class_ = "w-full"};
  // The variable is declared const, so decltype includes const and the expected type must as well.
  // The assertion fails at compile time if deduction picks another child type, even one that would
  // render the same.
  static_assert(std::is_same_v<decltype(trigger), const DropdownMenuTrigger<FakeButton>>);
  EXPECT_EQ(html(trigger), html(DropdownMenuTrigger<FakeButton>{.children = FakeButton{"Open"}, .class_ = "w-full"}));

  auto rows = [](auto& cx) -> RenderResult {
    // The extra parentheses are needed because the preprocessor doesn't treat braces as grouping:
    // the comma between the initialisers would otherwise split the macro's argument in two.
    QOVI_TRY((DropdownMenuLabel{.children = std::string_view("Edit"), .inset = true}.render(cx)));
    QOVI_TRY(
        (DropdownMenuGroup{.children = DropdownMenuItem{.children = std::string_view("Undo"), .disabled = true}}.render(
            cx)));
    QOVI_TRY((DropdownMenuCheckboxItem{.children = std::string_view("Bar"), .checked = true}.render(cx)));
    QOVI_TRY((DropdownMenuRadioGroup{.value = "a",
                                     .children = DropdownMenuRadioItem{.value = "a", .children = std::string_view("A")}}
                  .render(cx)));
    QOVI_TRY((DropdownMenuShortcut{.children = std::string_view("Ctrl+Z")}.render(cx)));
    return DropdownMenuSub{.trigger = DropdownMenuSubTrigger{.children = std::string_view("More")},
                           .content =
                               DropdownMenuSubContent{.children = DropdownMenuItem{.children = std::string_view("Find")}}}
        .render(cx);
  };
  // Must stay row for row the same as the deduced version above, with the same texts, flags and
  // order; a row added to only one of them makes the comparison of the two menus fail.
  auto named_rows = [](auto& cx) -> RenderResult {
    QOVI_TRY((DropdownMenuLabel<>{.children = "Edit", .inset = true}.render(cx)));
    QOVI_TRY((DropdownMenuGroup<DropdownMenuItem<>>{.children = DropdownMenuItem<>{.children = "Undo", .disabled = true}}
                  .render(cx)));
    QOVI_TRY((DropdownMenuCheckboxItem<>{.children = "Bar", .checked = true}.render(cx)));
    QOVI_TRY((DropdownMenuRadioGroup<DropdownMenuRadioItem<>>{.value = "a",
                                                              .children =
                                                                  DropdownMenuRadioItem<>{.value = "a", .children = "A"}}
                  .render(cx)));
    QOVI_TRY((DropdownMenuShortcut<>{.children = "Ctrl+Z"}.render(cx)));
    using Sub = DropdownMenuSub<DropdownMenuSubTrigger<>, DropdownMenuSubContent<DropdownMenuItem<>>>;
    // The inner braces need no type names because Sub already fixes its members' types. In the
    // deduced version each part has to be named, since its type is what deduction starts from.
    return Sub{.trigger = {.children = "More"}, .content = {.children = DropdownMenuItem<>{.children = "Find"}}}.render(
        cx);
  };
  const auto menu =
      DropdownMenu{.trigger = trigger, .content = DropdownMenuContent{.children = rows}, .side = DropdownMenuSide::Top};
  static_assert(std::is_same_v<decltype(menu),
                               const DropdownMenu<DropdownMenuTrigger<FakeButton>, DropdownMenuContent<decltype(rows)>>>);
  // Its type can't equal the deduced menu's, because each lambda has a distinct type of its own.
  // Only the rendered markup can be compared.
  const DropdownMenu<DropdownMenuTrigger<FakeButton>, DropdownMenuContent<decltype(named_rows)>>
      named{.trigger = trigger,
            .content = DropdownMenuContent<decltype(named_rows)>{.children = named_rows},
            .side = DropdownMenuSide::Top};
  EXPECT_EQ(html(menu), html(named));

  // Here the texts are plain literals, not views as in the dropdown rows, and deduction runs
  // through several nested levels, with Seq holding the siblings in order. The result must still
  // render like the bar below, whose types are all written out.
  const auto bar = Menubar{
      .children = MenubarMenu{
          .children =
              Seq{MenubarTrigger{.children = "File"},
                  MenubarContent{.children = Seq{MenubarItem{.children = "New", .inset = true}, MenubarSeparator{}}}}}};
  using Rows = Seq<MenubarItem<>, MenubarSeparator>;
  using Parts = Seq<MenubarTrigger<>, MenubarContent<Rows>>;
  const Menubar<MenubarMenu<Parts>> named_bar{
      .children = MenubarMenu<Parts>{
          .children = Parts{MenubarTrigger<>{.children = "File"},
                            MenubarContent<Rows>{.children = Rows{MenubarItem<>{.children = "New", .inset = true},
                                                                  MenubarSeparator{}}}}}};
  EXPECT_EQ(html(bar), html(named_bar));
}

}  // namespace
