// The sidebar family: the frame (provider, collapsible and fixed panels, inset, trigger,
// rail), the panel's sections and menu items, and the menu button's class spacing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/sidebar/sidebar.hpp"

namespace sidebar_test {

using namespace qovi_ui::sidebar;
using namespace qovi_test::names;

// Stops just before the quote that closes the xmlns value; kPanelIconText begins with that quote.
// Both are namespace-scope strings built at start-up, so this one has to stay defined above the
// one that reads it.
const std::string kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg)";
// The texts from here down are spelled out by hand instead of being read from the component, so an
// edit to a class list there shows up as a failed comparison and has to be repeated here.
constexpr std::string_view kProvider =
    "group/sidebar-wrapper flex min-h-svh w-full has-[[data-variant=inset]]:bg-sidebar";
// Holds the whole attribute with its leading space, so it joins straight onto the quote that
// closes data-state. The two custom properties set here are the widths that the gap and panel
// classes read through w-(--sidebar-width) and w-(--sidebar-width-icon).
constexpr std::string_view kProviderStyle = R"~( style="--sidebar-width: 16rem; --sidebar-width-icon: 3rem;")~";
constexpr std::string_view kGap =
    "relative w-(--sidebar-width) bg-transparent transition-[width] duration-200 ease-linear group-data-[collapsible=offcanvas]/sidebar-wrapper:w-0 group-data-[side=right]/sidebar-wrapper:rotate-180";
// Only the part shared by the collapsible panels. The tests append the side, then p-2 for the
// floating and inset variants, then the mode's class, then the caller's class, each after one
// space. The word peer lets kInset react to the panel, and group lets kInner do so.
constexpr std::string_view kPanel =
    "group peer fixed inset-y-0 z-10 hidden h-svh w-(--sidebar-width) transition-[left,right,width] duration-200 ease-linear md:flex text-sidebar-foreground";
// The floating look sits behind group-data selectors, so this text is the same for each variant;
// the variant reaches it through data-variant on the panel around it.
constexpr std::string_view kInner =
    "flex h-full w-full flex-col bg-sidebar group-data-[variant=floating]:rounded-lg group-data-[variant=floating]:border group-data-[variant=floating]:border-sidebar-border group-data-[variant=floating]:shadow-sm";
// The peer-data classes match only when an earlier sibling is marked peer, so the inset has to be
// written after the panel and at the same level.
constexpr std::string_view kInset =
    "relative flex min-h-svh flex-1 flex-col bg-background peer-data-[variant=inset]:min-h-[calc(100svh-var(--spacing)*4)] md:peer-data-[variant=inset]:m-2 md:peer-data-[state=collapsed]:peer-data-[variant=inset]:ml-2 md:peer-data-[variant=inset]:ml-0 md:peer-data-[variant=inset]:rounded-xl md:peer-data-[variant=inset]:shadow-sm";
constexpr std::string_view kTrigger =
    "inline-flex items-center justify-center gap-2 whitespace-nowrap rounded-md text-sm font-medium transition-colors hover:bg-accent hover:text-accent-foreground focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring disabled:pointer-events-none disabled:opacity-50 h-7 w-7";
// The cursor classes turn with side and state: on the left side it is w-resize while expanded and
// e-resize once data-state is collapsed, and the right side mirrors this.
constexpr std::string_view kRail =
    "absolute inset-y-0 z-20 hidden w-4 -translate-x-1/2 transition-all ease-linear after:absolute after:inset-y-0 after:left-1/2 after:w-[2px] hover:after:bg-sidebar-border group-data-[side=left]:-right-4 group-data-[side=right]:left-0 in-data-[side=left]:cursor-w-resize in-data-[side=right]:cursor-e-resize [[data-side=left][data-state=collapsed]_&]:cursor-e-resize [[data-side=right][data-state=collapsed]_&]:cursor-w-resize group-data-[collapsible=offcanvas]:translate-x-0 group-data-[collapsible=offcanvas]:after:left-full hover:group-data-[collapsible=offcanvas]:bg-sidebar [[data-side=left][data-collapsible=offcanvas]_&]:-right-2 [[data-side=right][data-collapsible=offcanvas]_&]:-left-2 sm:flex";
// Takes the place of the off-canvas offset when the mode is icon. It matches
// data-collapsible=icon, while the markup starts with that attribute empty and the mode in
// data-collapsible-mode, so the panel keeps its full width until the attribute is filled in.
constexpr std::string_view kIconPart =
    "data-[collapsible=icon]:w-(--sidebar-width-icon) data-[collapsible=icon]:overflow-hidden";
const std::string kPanelIconText =
    kSvg +
    R"~(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><rect width="18" height="18" x="3" y="3" rx="2"/><path d="M9 3v18"/></svg>)~";
// The first of up to four parts of the button's class: this base, the size, the variant and the
// caller's class. The size and variant parts may be empty; the class spacing test shows what
// happens to their spaces.
constexpr std::string_view kButton =
    "peer/menu-button flex w-full items-center gap-2 overflow-hidden rounded-md p-2 text-left text-sm outline-hidden ring-sidebar-ring transition-[width,height,padding] hover:bg-sidebar-accent hover:text-sidebar-accent-foreground focus-visible:ring-2 active:bg-sidebar-accent active:text-sidebar-accent-foreground disabled:pointer-events-none disabled:opacity-50 group-has-[[data-slot=sidebar-menu-action]]/menu-item:pr-8 aria-disabled:pointer-events-none aria-disabled:opacity-50 data-[active=true]:bg-sidebar-accent data-[active=true]:font-medium data-[active=true]:text-sidebar-accent-foreground data-[state=open]:hover:bg-sidebar-accent data-[state=open]:hover:text-sidebar-accent-foreground group-data-[collapsible=icon]:size-8! group-data-[collapsible=icon]:p-2! [&>span:last-child]:truncate [&>svg]:size-4 [&>svg]:shrink-0";
// The p-0! here competes with p-2! in kButton under the same icon-mode selector.
constexpr std::string_view kLg = "h-12 text-sm group-data-[collapsible=icon]:p-0!";
constexpr std::string_view kOutline =
    "bg-background shadow-[0_0_0_1px_hsl(var(--sidebar-border))] hover:bg-sidebar-accent hover:text-sidebar-accent-foreground hover:shadow-[0_0_0_1px_hsl(var(--sidebar-accent))]";
constexpr std::string_view kLabel =
    "flex h-8 shrink-0 items-center rounded-md px-2 text-xs font-medium text-sidebar-foreground/70 outline-hidden ring-sidebar-ring transition-[margin,opacity] duration-200 ease-linear focus-visible:ring-2 group-data-[collapsible=icon]:opacity-0";
constexpr std::string_view kSubButton =
    "flex h-7 min-w-0 -translate-x-px items-center gap-2 overflow-hidden rounded-md px-2 text-sidebar-foreground ring-sidebar-ring outline-hidden hover:bg-sidebar-accent hover:text-sidebar-accent-foreground focus-visible:ring-2 active:bg-sidebar-accent active:text-sidebar-accent-foreground data-[active=true]:bg-sidebar-accent data-[active=true]:text-sidebar-accent-foreground [&>span:last-child]:truncate [&>svg]:size-4 [&>svg]:shrink-0 text-sm group-data-[collapsible=icon]:hidden";

// Checks the copies above against fixed lengths, which catches a dropped or doubled character but
// not a swap of equal length. kIconPart, kLg and kSubButton have no row, so only the comparisons
// with rendered output cover them.
TEST(SidebarTexts, StatedByteCounts) {
  struct Case {
    // Views suffice because the constants have static storage, kPanelIconText included, and so
    // outlive the table.
    std::string_view name, text;
    std::size_t size;
  };
  // Sizes count everything between the raw string's delimiters. The provider style, for example,
  // is 8 for the space, name and opening quote, 23 for the first property, 1 for a space, 27 for
  // the second and 1 for the closing quote: 60.
  const Case cases[] = {
      {"provider", kProvider, 81},
      {"provider style", kProviderStyle, 60},
      {"gap", kGap, 193},
      {"panel", kPanel, 151},
      {"inner", kInner, 208},
      {"inset", kInset, 325},
      {"trigger", kTrigger, 286},
      {"rail", kRail, 699},
      {"trigger icon", kPanelIconText, 255},
      {"menu button", kButton, 824},
      {"outline", kOutline, 172},
      {"group label", kLabel, 240},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text.size(), c.size) << c.name;
  // Compares the component's own icon text byte for byte, which the length row cannot do. The
  // frame test relies on this same copy for the trigger's default content.
  EXPECT_EQ(kPanelIcon, kPanelIconText);
}

// Makes a string of a view so that + can chain it between literals; a literal and a view have no
// such operator.
std::string s(std::string_view v) { return std::string(v); }

// The collapsible template: gap, panel and inner element, all expanded.
std::string collapsible_panel(std::string_view side, std::string_view variant, std::string_view mode,
                              std::string_view classes, std::string_view body) {
  // The classes argument is the panel's full class text, base included, and body goes in
  // unescaped, so callers pass text as it should appear in the output. The mode fills
  // data-collapsible-mode only; data-collapsible stays empty because the panel is written
  // expanded. The gap comes first and carries the state too.
  return R"(<div data-slot="sidebar-gap" data-state="expanded" class=")" + s(kGap) +
         R"("></div><div data-slot="sidebar" data-side=")" + s(side) + R"(" data-variant=")" + s(variant) +
         R"(" data-collapsible="" data-collapsible-mode=")" + s(mode) + R"(" data-state="expanded" class=")" +
         s(classes) + R"("><div data-sidebar="sidebar" class=")" + s(kInner) + R"(">)" + s(body) + "</div></div>";
}

// Each row renders one mix of side, variant, mode and class and compares the whole output, so
// attribute order and spacing count as well as the values.
TEST(Sidebar, CollapsibleTemplates) {
  // Moves the panel out by its own width: with the provider's 16rem the offset becomes -16rem,
  // which puts it just past the left edge. The right-hand text below mirrors it.
  const std::string offcanvas_left = "data-[collapsible=offcanvas]:left-[calc(var(--sidebar-width)*-1)]";
  const std::string offcanvas_right = "data-[collapsible=offcanvas]:right-[calc(var(--sidebar-width)*-1)]";
  struct Case {
    const char* name;
    // Owning strings, because collapsible_panel returns by value and a view of its result would
    // dangle once the table is built.
    std::string out, expected;
  };
  // The third row also fixes the defaults: with no field but an empty class, the output says left,
  // sidebar and offcanvas. The fourth shows the full order: base, right-0, p-2 for floating, then
  // the right offset. An absent or empty class leaves no trailing space.
  const Case cases[] = {
      {"the catalog's panel: left, sidebar, icon, with class",
       html(Sidebar<>{.collapsible = SidebarCollapsible::Icon, .class_ = "!h-full", .children = "x"}),
       collapsible_panel("left", "sidebar", "icon", s(kPanel) + " left-0 " + s(kIconPart) + " !h-full", "x")},
      {"absent children leave the inner element empty", html(Sidebar<>{.collapsible = SidebarCollapsible::Icon}),
       collapsible_panel("left", "sidebar", "icon", s(kPanel) + " left-0 " + s(kIconPart), "")},
      {"empty class adds nothing", html(Sidebar<>{.class_ = ""}),
       collapsible_panel("left", "sidebar", "offcanvas", s(kPanel) + " left-0 " + offcanvas_left, "")},
      {"right, floating, off-canvas", html(Sidebar<>{.side = SidebarSide::Right, .variant = SidebarVariant::Floating}),
       collapsible_panel("right", "floating", "offcanvas", s(kPanel) + " right-0 p-2 " + offcanvas_right, "")},
      {"inset variant in icon mode",
       html(Sidebar<>{.variant = SidebarVariant::Inset, .collapsible = SidebarCollapsible::Icon}),
       collapsible_panel("left", "inset", "icon", s(kPanel) + " left-0 p-2 " + s(kIconPart), "")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.out, c.expected) << c.name;
}

// With None there is no gap, no inner element and no data-state; the children go straight into the
// one div, and data-collapsible reads none instead of being empty.
TEST(Sidebar, FixedTemplateIsOneElement) {
  EXPECT_EQ(html(Sidebar<>{.collapsible = SidebarCollapsible::None, .children = "x"}),
            R"(<div data-slot="sidebar" data-side="left" data-variant="sidebar" data-collapsible="none" class="flex h-full w-(--sidebar-width) flex-col bg-sidebar text-sidebar-foreground">x</div>)");
  // The side changes data-side alone here: the class gains no right-0, since a fixed panel stays
  // in the normal flow.
  EXPECT_EQ(html(Sidebar<>{.side = SidebarSide::Right, .collapsible = SidebarCollapsible::None, .class_ = "x"}),
            R"(<div data-slot="sidebar" data-side="right" data-variant="sidebar" data-collapsible="none" class="flex h-full w-(--sidebar-width) flex-col bg-sidebar text-sidebar-foreground x"></div>)");
}

TEST(Sidebar, FrameAsTheCatalogComposesIt) {
  // Generic lambdas serve as children because render is a template on the context's type, which
  // the test never names.
  auto inset_body = [](auto& cx) { return SidebarTrigger<>{}.render(cx); };
  // Writes the panel first and the inset second, so that the inset's peer-data classes find the
  // panel as an earlier sibling.
  auto frame = [&](auto& cx) -> RenderResult {
    QOVI_TRY((Sidebar<>{.collapsible = SidebarCollapsible::Icon, .class_ = "!h-full"}.render(cx)));
    return SidebarInset<decltype(inset_body)>{.class_ = "!min-h-0", .children = inset_body}.render(cx);
  };
  // The panel is written expanded whatever state the provider carries.
  const std::string out =
      html(SidebarProvider<decltype(frame)>{.state = "collapsed", .class_ = "h-full min-h-0", .children = frame});
  // The provider carries collapsed while collapsible_panel expects expanded on the gap and the
  // panel. Each part's own class lands on its own element: h-full min-h-0 on the provider, !h-full
  // on the panel, !min-h-0 on the inset. A trigger given no children writes the panel icon, then
  // the hidden label.
  EXPECT_EQ(out, R"(<div data-sidebar-provider="" data-state="collapsed")" + s(kProviderStyle) + R"( class=")" +
                     s(kProvider) + R"( h-full min-h-0">)" +
                     collapsible_panel("left", "sidebar", "icon", s(kPanel) + " left-0 " + s(kIconPart) + " !h-full", "") +
                     R"(<main data-slot="sidebar-inset" class=")" + s(kInset) +
                     R"( !min-h-0"><button type="button" data-slot="sidebar-trigger" data-sidebar-trigger="" class=")" +
                     s(kTrigger) + R"(">)" + kPanelIconText +
                     R"(<span class="sr-only">Toggle Sidebar</span></button></main></div>)");
}

TEST(Sidebar, ProviderTriggerRailAndInsetParts) {
  // The state is free text, not an enumeration, so it is escaped: a quote inside it becomes an
  // entity and cannot end the attribute.
  EXPECT_EQ(html(SidebarProvider<>{.state = R"(a"b)"}), R"(<div data-sidebar-provider="" data-state="a&quot;b")" +
                                                            s(kProviderStyle) + R"( class=")" + s(kProvider) +
                                                            R"("></div>)");
  // The rail has no content, so aria-label gives it its name, and tabindex -1 keeps it out of the
  // tab order.
  EXPECT_EQ(html(SidebarRail{}),
            R"(<button type="button" data-slot="sidebar-rail" data-sidebar-rail="" aria-label="Toggle Sidebar" tabindex="-1" class=")" +
                s(kRail) + R"("></button>)");
  EXPECT_EQ(html(SidebarRail{.class_ = "x"}),
            R"(<button type="button" data-slot="sidebar-rail" data-sidebar-rail="" aria-label="Toggle Sidebar" tabindex="-1" class=")" +
                s(kRail) + R"( x"></button>)");
  // Children given to the trigger replace the icon and are escaped, but the screen-reader label
  // still follows them. The empty class again adds no space.
  EXPECT_EQ(html(SidebarTrigger<std::string_view>{.class_ = "", .children = "<"}),
            R"(<button type="button" data-slot="sidebar-trigger" data-sidebar-trigger="" class=")" + s(kTrigger) +
                R"(">&lt;<span class="sr-only">Toggle Sidebar</span></button>)");
  EXPECT_EQ(html(SidebarInset<>{}), R"(<main data-slot="sidebar-inset" class=")" + s(kInset) + R"("></main>)");
}

// Unlike the other parts, the button keeps the separators of empty class parts, so runs of spaces
// in the expected texts are deliberate and must not be tidied.
TEST(SidebarMenuButton, ClassSpacingAndTemplates) {
  // Ends before data-active because the trigger form puts data-collapsible-trigger between the
  // two.
  const std::string open = R"(<button type="button" data-slot="sidebar-menu-button")";
  struct Case {
    const char* name;
    SidebarMenuButton<> button;
    std::string expected;
  };
  // The base is followed by a space, the size, a space and the variant. Default size and variant
  // are both empty, which leaves two spaces at the end. A caller's class brings its own space, so
  // x follows three. With lg only the variant is empty, so two spaces stand between kLg and the
  // class.
  const Case cases[] = {
      // Empty size and variant parts keep their spaces.
      {"default, default, no class",
       {},
       open + R"( data-active="false" data-size="default" class=")" + s(kButton) + R"(  "></button>)"},
      {"empty class is no part",
       {.class_ = ""},
       open + R"( data-active="false" data-size="default" class=")" + s(kButton) + R"(  "></button>)"},
      {"default, default, with class",
       {.class_ = "x"},
       open + R"( data-active="false" data-size="default" class=")" + s(kButton) + R"(   x"></button>)"},
      {"lg with class",
       {.size = SidebarMenuButtonSize::Lg, .class_ = "data-[state=open]:bg-sidebar-accent"},
       open + R"( data-active="false" data-size="lg" class=")" + s(kButton) + " " + s(kLg) +
           R"(  data-[state=open]:bg-sidebar-accent"></button>)"},
      {"sm outline, active",
       {.size = SidebarMenuButtonSize::Sm, .active = true, .variant = SidebarMenuButtonVariant::Outline},
       open + R"( data-active="true" data-size="sm" class=")" + s(kButton) + " h-7 text-xs " + s(kOutline) +
           R"("></button>)"},
      {"trigger form with children",
       {.collapsible_trigger = true, .children = "<span>"},
       open + R"( data-collapsible-trigger="" data-active="false" data-size="default" class=")" + s(kButton) +
           R"(  ">&lt;span&gt;</button>)"},
  };
  for (const Case& c : cases) EXPECT_EQ(html(c.button), c.expected) << c.name;
}

// The team switcher's button, inside a dropdown trigger that writes it unchanged.
TEST(SidebarMenuButton, InsideADropdownTrigger) {
  using qovi_ui::dropdown_menu::DropdownMenuTrigger;
  using Button = SidebarMenuButton<std::string_view>;
  // Designated initialisers have to follow the order of declaration, so children comes before
  // class_ for the trigger but after it for the button.
  const DropdownMenuTrigger<Button> trigger{
      .children = Button{.size = SidebarMenuButtonSize::Lg,
                         .class_ = "data-[state=open]:bg-sidebar-accent data-[state=open]:text-sidebar-accent-foreground",
                         .children = "Acme Inc"},
      .class_ = "w-full"};
  // w-full stays on the wrapping span and the button's own class on the button. The two spaces
  // after kLg are those around the empty default variant, the same as when the button is rendered
  // alone.
  EXPECT_EQ(html(trigger),
            R"(<span data-dropdown-trigger="" aria-haspopup="menu" aria-expanded="false" class="w-full">)"
            R"(<button type="button" data-slot="sidebar-menu-button" data-active="false" data-size="lg" class=")" +
                s(kButton) + " " + s(kLg) +
                R"(  data-[state=open]:bg-sidebar-accent data-[state=open]:text-sidebar-accent-foreground">Acme Inc</button></span>)");
}

TEST(SidebarSections, MenuItemTemplates) {
  struct Case {
    const char* name;
    SidebarMenuItem<> item;
    // Each expected text is a single literal with static storage, so a view is enough here, unlike
    // in the tables that join strings.
    std::string_view expected;
  };
  // Without collapsible the open flag has no effect and no state is written. With it the item
  // gains data-collapsible-root, a data-state of open or closed, and group/collapsible, which
  // comes before the caller's class.
  const Case cases[] = {
      {"plain ignores open",
       {.open = true, .children = "x"},
       R"(<li data-slot="sidebar-menu-item" class="group/menu-item relative">x</li>)"},
      {"plain with class", {.class_ = "x"}, R"(<li data-slot="sidebar-menu-item" class="group/menu-item relative x"></li>)"},
      {"collapsible closed",
       {.collapsible = true},
       R"(<li data-slot="sidebar-menu-item" data-collapsible-root="" data-state="closed" class="group/menu-item relative group/collapsible"></li>)"},
      {"collapsible open with class",
       {.collapsible = true, .open = true, .class_ = "x"},
       R"(<li data-slot="sidebar-menu-item" data-collapsible-root="" data-state="open" class="group/menu-item relative group/collapsible x"></li>)"},
  };
  for (const Case& c : cases) EXPECT_EQ(html(c.item), c.expected) << c.name;
}

// Covers the plain containers, which share one pattern: a tag with its data-slot, a fixed class,
// then the caller's class after one space if it is not empty.
TEST(SidebarSections, SimpleSections) {
  struct Case {
    const char* name;
    std::string out;
    std::string expected;
  };
  // The group row passes an empty class and the others mostly none, with the same result. In the
  // escaped label, A<B & C comes out with entities for the angle bracket and the ampersand.
  const Case cases[] = {
      {"header", html(SidebarHeader<>{.children = "h"}),
       R"(<div data-slot="sidebar-header" class="flex flex-col gap-2 p-2">h</div>)"},
      {"footer with class", html(SidebarFooter<>{.class_ = "x"}),
       R"(<div data-slot="sidebar-footer" class="flex flex-col gap-2 p-2 x"></div>)"},
      {"content", html(SidebarContent<>{}),
       R"(<div data-slot="sidebar-content" class="flex min-h-0 flex-1 flex-col gap-2 overflow-auto group-data-[collapsible=icon]:overflow-hidden"></div>)"},
      {"group", html(SidebarGroup<>{.class_ = ""}),
       R"(<div data-slot="sidebar-group" class="relative flex w-full min-w-0 flex-col p-2"></div>)"},
      {"menu", html(SidebarMenu<>{}), R"(<ul data-slot="sidebar-menu" class="flex w-full min-w-0 flex-col gap-1"></ul>)"},
      {"label without text", html(SidebarGroupLabel<>{}),
       R"(<div data-slot="sidebar-group-label" class=")" + s(kLabel) + R"("></div>)"},
      {"label text escaped", html(SidebarGroupLabel<>{.children = "A<B & C"}),
       R"(<div data-slot="sidebar-group-label" class=")" + s(kLabel) + R"(">A&lt;B &amp; C</div>)"},
      {"sub-menu", html(SidebarMenuSub<>{}),
       R"(<ul data-slot="sidebar-menu-sub" class="mx-3.5 flex min-w-0 translate-x-px flex-col gap-1 border-l border-sidebar-border px-2.5 py-0.5 group-data-[collapsible=icon]:hidden"></ul>)"},
      {"sub-item", html(SidebarMenuSubItem<>{}),
       R"(<li data-slot="sidebar-menu-sub-item" class="group/menu-sub-item relative"></li>)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.out, c.expected) << c.name;
  // For these two parts only the element and the start of the slot name are checked, so their
  // class lists can change without failing this test.
  for (const std::string& opening : {html(SidebarGroupContent<>{}), html(SidebarMenuBadge<>{})})
    EXPECT_THAT(opening, StartsWith("<div data-slot=\"sidebar-"));
  // The explicit type matters: a button without one submits the form around it. The same holds for
  // the menu action below.
  EXPECT_THAT(html(SidebarGroupAction<>{}),
              StartsWith(R"(<button type="button" data-slot="sidebar-group-action" class=")"));
  EXPECT_THAT(html(SidebarMenuAction<>{}),
              StartsWith(R"(<button type="button" data-slot="sidebar-menu-action" class=")"));
  // Entities are not decoded inside a style element, so the text there is escaped with a backslash
  // instead; a plain closing tag would end the element early.
  EXPECT_THAT(html(SidebarGroupLabel<>{.children = "</style>"}, EscapeContext::Style), HasSubstr(R"(<\/style>)"));
}

TEST(SidebarSections, SubButtonTargets) {
  // Starts with the quote that closes href and ends inside the class value, so a row can add a
  // caller's class before closing it.
  const std::string cls = R"(" class=")" + s(kSubButton);
  EXPECT_EQ(html(SidebarMenuSubButton<>{.href = "#", .children = "History"}),
            R"(<a data-slot="sidebar-menu-sub-button" data-active="false" href="#)" + cls + R"(">History</a>)");
  // In the target only the ampersand changes; the slash and the question mark stay as they are.
  EXPECT_EQ(html(SidebarMenuSubButton<>{.active = true, .href = "/a?b&c", .class_ = "x"}),
            R"(<a data-slot="sidebar-menu-sub-button" data-active="true" href="/a?b&amp;c)" + cls + R"( x"></a>)");
  // A target that would run script is written empty.
  EXPECT_EQ(html(SidebarMenuSubButton<>{.href = "\njavascript:alert(1)"}),
            R"(<a data-slot="sidebar-menu-sub-button" data-active="false" href=")" + cls + R"("></a>)");
}

TEST(SidebarSections, SkeletonWithAndWithoutIcon) {
  const std::string plain = html(SidebarMenuSkeleton{});
  EXPECT_THAT(plain, StartsWith(R"(<div data-slot="sidebar-menu-skeleton" class=")"));
  // The text bar is the last child and carries its width as a custom property, so the output ends
  // with its tag and the outer one.
  EXPECT_THAT(plain, EndsWith(R"( style="--skeleton-width: 60%"></div></div>)"));
  // The size check below adds up what this call changes: 2 bytes for the space and x, 20 for the
  // placeholder's empty tag pair, and the length of its class.
  const std::string with_icon = html(SidebarMenuSkeleton{.show_icon = true, .class_ = "x"});
  // The placeholder comes first, directly after the outer tag that ends in the caller's class.
  EXPECT_THAT(with_icon, HasSubstr(R"( x"><div class=")"));
  // Only the icon placeholder differs.
  EXPECT_EQ(with_icon.size(),
            plain.size() + 2 + std::string(R"(<div class=""></div>)").size() + kSkeletonIconClass.size());
}

// The panel, the menu entry and the menu button deduce their children from their designated
// initialisers and write what the same parts with the types named write; children left out
// write what empty ones do.
TEST(SidebarDeduction, EveryPartDeducesFromItsInitialisers) {
  // Deduction runs from the inside out: the literal makes the button hold a const char*, and each
  // container then takes the type of the part it is given.
  const auto panel = Sidebar{.collapsible = SidebarCollapsible::Icon,
                             .children = SidebarMenu{
                                 .children = SidebarMenuItem{.collapsible = true,
                                                             .children = SidebarMenuButton{.active = true,
                                                                                           .collapsible_trigger = true,
                                                                                           .children = "Home"}}}};
  using Button = SidebarMenuButton<const char*>;
  using Named = Sidebar<SidebarMenu<SidebarMenuItem<Button>>>;
  // The const comes from const auto. Comparing types here matters because two different types
  // could still render the same text.
  static_assert(std::is_same_v<decltype(panel), const Named>);
  // Once the outer type is named, the inner braces need no type names.
  const Named named{.collapsible = SidebarCollapsible::Icon,
                    .children = {
                        .children = {.collapsible = true,
                                     .children =
                                         Button{.active = true, .collapsible_trigger = true, .children = "Home"}}}};
  EXPECT_EQ(html(panel), html(named));
  // The left side uses the default child type and the right side passes an empty text, so this
  // shows that absent and empty children render alike.
  EXPECT_EQ(html(Sidebar<>{}), html(Sidebar{.children = ""}));
  EXPECT_EQ(html(SidebarMenuItem<>{.open = true}), html(SidebarMenuItem{.open = true, .children = ""}));
  EXPECT_EQ(html(SidebarMenuButton<>{.active = true}), html(SidebarMenuButton{.active = true, .children = ""}));

  // A section holding another section is not taken for its copy; an owning text is kept by
  // value, and a lone view text is the class or the text.
  const auto inset = SidebarInset{.children = SidebarTrigger{.children = SidebarPanelIcon{}}};
  // Passing SidebarPanelIcon explicitly gives the same type as SidebarTrigger with no argument, so
  // the icon is the trigger's default child type.
  static_assert(std::is_same_v<decltype(inset), const SidebarInset<SidebarTrigger<>>>);
  EXPECT_EQ(html(inset), html(SidebarInset<SidebarTrigger<>>{.children = SidebarTrigger<>{}}));
  const auto label = SidebarGroupLabel{.children = std::string("Team <a>")};
  // The label was built from a temporary string. Deducing std::string keeps the text inside the
  // label; a view would point at freed memory by the time it is rendered.
  static_assert(std::is_same_v<decltype(label), const SidebarGroupLabel<std::string>>);
  EXPECT_EQ(html(label), html(SidebarGroupLabel<>{.children = "Team <a>"}));
  // One literal alone, whether class or text, gives the default type. Only with both present does
  // the text deduce as const char*, as the last assertion shows.
  static_assert(std::is_same_v<decltype(SidebarGroupLabel{.class_ = "x"}), SidebarGroupLabel<>>);
  static_assert(std::is_same_v<decltype(SidebarGroupLabel{.children = "x"}), SidebarGroupLabel<>>);
  static_assert(
      std::is_same_v<decltype(SidebarGroupLabel{.class_ = "x", .children = "y"}), SidebarGroupLabel<const char*>>);
}

}  // namespace sidebar_test
