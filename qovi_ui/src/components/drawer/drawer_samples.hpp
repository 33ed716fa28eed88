// The drawer's samples: a drawer from each direction with its handle, its corner close
// button, a field and a Done button that closes it; hostile texts in every value from
// each direction, and a handle on its own; the catalog page's eleven drawers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/drawer/drawer.hpp"
#include "qovi_ui/src/components/overlay/sample_parts.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::drawer {

using namespace qovi_ui::drawer;
using qovi_ui::drawer::recipe::DrawerSize;
using qovi_ui::samples::overlay::FieldAndDone;

// A drawer from `Direction`, opened by a trigger.
template <class W, DrawerDirection Direction = DrawerDirection::Bottom>
RenderResult from(WebContext<W>& cx) {
  using Body = FieldAndDone<DrawerClose<qovi_ui::button::Button<>>>;
  using Content = DrawerContent<Body>;
  return Drawer<DrawerTrigger<>, Content>{.trigger = DrawerTrigger<>{.children = "Open"},
                                          .content =
                                              Content{.direction = Direction, .show_close = true, .children = Body{}},
                                          .direction = Direction}
      .render(cx);
}

// Hostile texts in the trigger, the title, the description, the close button and the id,
// from each direction, large and scaling the page behind; then a handle on its own.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  auto body = [](WebContext<W>& c) -> RenderResult {
    auto heading = [](WebContext<W>& h) -> RenderResult {
      QOVI_TRY(DrawerTitle<>{.children = kHostile}.render(h));
      return DrawerDescription<>{.children = kHostile}.render(h);
    };
    QOVI_TRY(DrawerHeader<decltype(heading)>{.children = heading}.render(c));
    using Close = DrawerClose<qovi_ui::button::Button<>>;
    return DrawerFooter<Close>{
        .children = Close{.class_ = kHostile, .children = qovi_ui::button::Button<>{.children = kHostile}}}
        .render(c);
  };
  using Content = DrawerContent<decltype(body)>;
  for (auto direction : {DrawerDirection::Top, DrawerDirection::Bottom, DrawerDirection::Left, DrawerDirection::Right}) {
    QOVI_TRY((Drawer<DrawerTrigger<>, Content>{
        .trigger = DrawerTrigger<>{.children = kHostile},
        .content = Content{.direction = direction, .size = DrawerSize::Lg, .show_close = true, .children = body},
        .id = kHostile,
        .direction = direction,
        .should_scale_background = true}
                  .render(cx)));
  }
  return DrawerHandle{}.render(cx);
}

namespace detail {

// What ends a panel: nothing, a confirming and a dismissing button, or the version line.
enum class Footer : std::uint8_t { None, Buttons, Version };

// One drawer's panel: a header (title, description when there is one), a fixed body and
// its footer.
struct Panel {
  std::string_view title;
  std::optional<std::string_view> description;
  std::string_view body;
  Footer footer = Footer::None;
  std::string_view confirm{};  // the button footer's labels
  std::string_view dismiss{};
};

inline constexpr std::string_view kPlainBody =
    R"(<div class="p-4"><p class="text-muted-foreground">Content goes here...</p></div>)";
inline constexpr std::string_view kFillingBody =
    R"(<div class="p-4 flex-1 overflow-auto"><p class="text-muted-foreground">Content goes here...</p></div>)";

inline constexpr std::string_view kProfileForm =
    R"(<div class="p-4 pb-0"><div class="space-y-4"><div class="space-y-2"><label class="text-sm font-medium text-foreground">Name</label><input type="text" class="w-full h-9 px-3 py-1 border border-input rounded-md bg-background text-foreground" placeholder="Enter your name"></div><div class="space-y-2"><label class="text-sm font-medium text-foreground">Username</label><input type="text" class="w-full h-9 px-3 py-1 border border-input rounded-md bg-background text-foreground" placeholder="@username"></div></div></div>)";

inline constexpr std::string_view kNavigation =
    R"(<nav class="flex-1 p-4"><ul class="space-y-2"><li><a href="#" class="block px-4 py-2 rounded-md hover:bg-accent text-foreground">Home</a></li><li><a href="#" class="block px-4 py-2 rounded-md hover:bg-accent text-foreground">Products</a></li><li><a href="#" class="block px-4 py-2 rounded-md hover:bg-accent text-foreground">About</a></li><li><a href="#" class="block px-4 py-2 rounded-md hover:bg-accent text-foreground">Contact</a></li></ul></nav>)";

inline constexpr std::string_view kTerms =
    R"(<div class="flex-1 overflow-auto p-4"><div class="space-y-4 text-sm text-muted-foreground">)"
    R"(<p>Lorem ipsum dolor sit amet, consectetur adipiscing elit. Sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.</p>)"
    R"(<p>Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat.</p>)"
    R"(<p>Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla pariatur.</p>)"
    R"(<p>Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt mollit anim id est laborum.</p>)"
    R"(<p>Sed ut perspiciatis unde omnis iste natus error sit voluptatem accusantium doloremque laudantium.</p>)"
    R"(<p>Nemo enim ipsam voluptatem quia voluptas sit aspernatur aut odit aut fugit.</p>)"
    R"(<p>Neque porro quisquam est, qui dolorem ipsum quia dolor sit amet, consectetur, adipisci velit.</p>)"
    R"(<p>Sed quia non numquam eius modi tempora incidunt ut labore et dolore magnam aliquam quaerat voluptatem.</p>)"
    R"(</div></div>)";

inline constexpr std::string_view kVersionLine =
    R"(<p class="text-xs text-muted-foreground text-center">Version 1.0.0</p>)";

inline constexpr std::array<Panel, 11> kPanels{{
    {"Edit Profile", "Make changes to your profile here. Click save when you're done.", kProfileForm, Footer::Buttons,
     "Save Changes", "Cancel"},
    {"Top Drawer", "This drawer slides down from the top.", kPlainBody},
    {"Right Drawer", "This drawer slides in from the right.", kFillingBody},
    {"Bottom Drawer", "This drawer slides up from the bottom.", kPlainBody},
    {"Left Drawer", "This drawer slides in from the left.", kFillingBody},
    {"Small Drawer", std::nullopt, R"(<div class="p-4"><p class="text-sm text-muted-foreground">Width: 320px</p></div>)"},
    {"Medium Drawer", std::nullopt,
     R"(<div class="p-4"><p class="text-sm text-muted-foreground">Width: 384px (default)</p></div>)"},
    {"Large Drawer", std::nullopt, R"(<div class="p-4"><p class="text-sm text-muted-foreground">Width: 448px</p></div>)"},
    {"Extra Large Drawer", std::nullopt,
     R"(<div class="p-4"><p class="text-sm text-muted-foreground">Width: 512px</p></div>)"},
    {"Navigation", std::nullopt, kNavigation, Footer::Version},
    {"Terms of Service", "Please read carefully before accepting.", kTerms, Footer::Buttons, "Accept", "Decline"},
}};

// One drawer of the page; its panel is the panel of the same number. Top and bottom drawers
// show the handle, left and right ones the corner close button.
struct Example {
  std::string_view id;
  std::string_view trigger;
  DrawerDirection direction;
  std::optional<DrawerSize> size;  // left and right only
  bool show_handle;
  bool show_close;
};

inline constexpr std::array<Example, 11> kExamples{{
    {"basic-drawer", "Open Bottom Drawer", DrawerDirection::Bottom, std::nullopt, true, false},
    {"top-drawer", "Top", DrawerDirection::Top, std::nullopt, true, false},
    {"right-drawer", "Right", DrawerDirection::Right, DrawerSize::Md, false, true},
    {"bottom-drawer", "Bottom", DrawerDirection::Bottom, std::nullopt, true, false},
    {"left-drawer", "Left", DrawerDirection::Left, DrawerSize::Md, false, true},
    {"size-sm-drawer", "Small (w-80)", DrawerDirection::Right, DrawerSize::Sm, false, true},
    {"size-md-drawer", "Medium (w-96)", DrawerDirection::Right, DrawerSize::Md, false, true},
    {"size-lg-drawer", "Large (w-[28rem])", DrawerDirection::Right, DrawerSize::Lg, false, true},
    {"size-xl-drawer", "XL (w-[32rem])", DrawerDirection::Right, DrawerSize::Xl, false, true},
    {"nav-drawer", "Open Menu", DrawerDirection::Left, DrawerSize::Sm, false, true},
    {"scroll-drawer", "Open Scrollable Drawer", DrawerDirection::Right, DrawerSize::Md, false, true},
}};

template <class W>
RenderResult write_panel(WebContext<W>& cx, const Panel& p) {
  auto header = [&p](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(DrawerTitle<>{.children = p.title}.render(c));
    if (p.description) QOVI_TRY(DrawerDescription<>{.children = *p.description}.render(c));
    return {};
  };
  QOVI_TRY(DrawerHeader<decltype(header)>{.children = header}.render(cx));
  cx.chunk(p.body);
  if (p.footer == Footer::Buttons) {
    // The confirming button has no hook; only the dismissing one closes the drawer.
    auto buttons = [&p](WebContext<W>& c) -> RenderResult {
      QOVI_TRY(
          (qovi_ui::button::Button<>{.variant = qovi_ui::button::ButtonVariant::Solid, .children = p.confirm}.render(c)));
      return DrawerClose<qovi_ui::button::Button<>>{
          .children =
              qovi_ui::button::Button<>{.variant = qovi_ui::button::ButtonVariant::Outline, .children = p.dismiss}}
          .render(c);
    };
    return DrawerFooter<decltype(buttons)>{.children = buttons}.render(cx);
  }
  if (p.footer == Footer::Version) {
    auto version = [](WebContext<W>& c) { c.chunk(kVersionLine); };
    return DrawerFooter<decltype(version)>{.children = version}.render(cx);
  }
  return {};
}

// Example I with panel I as the children of its content.
template <std::size_t I, class W>
RenderResult example(WebContext<W>& cx) {
  constexpr const Example& e = kExamples[I];
  constexpr auto panel = [](WebContext<W>& c) { return write_panel(c, kPanels[I]); };
  using Content = DrawerContent<decltype(panel)>;
  return Drawer<DrawerTrigger<>, Content>{.trigger = DrawerTrigger<>{.children = e.trigger},
                                          .content = Content{.direction = e.direction,
                                                             .size = e.size,
                                                             .show_handle = e.show_handle,
                                                             .show_close = e.show_close,
                                                             .children = panel},
                                          .id = e.id,
                                          .direction = e.direction}
      .render(cx);
}

// Examples First .. Last, one after the other.
template <std::size_t First, std::size_t Last, class W>
RenderResult examples(WebContext<W>& cx) {
  RenderResult result;
  [&]<std::size_t... I>(std::index_sequence<I...>) { (void)((result = example<First + I>(cx)).ok() && ...); }
  (std::make_index_sequence<Last - First + 1>{});
  return result;
}

}  // namespace detail

QOVI_UI_SAMPLE_OF(bottom, from<W>);
QOVI_UI_SAMPLE_OF(top, from<W, DrawerDirection::Top>);
QOVI_UI_SAMPLE_OF(left, from<W, DrawerDirection::Left>);
QOVI_UI_SAMPLE_OF(right, from<W, DrawerDirection::Right>);

// The catalog page's drawers: a profile form from the bottom; one from each edge; the four
// widths; a navigation menu; a long text that scrolls.
QOVI_UI_SAMPLE_OF(profile, detail::examples<0, 0, W>);
QOVI_UI_SAMPLE_OF(edges, detail::examples<1, 4, W>);
QOVI_UI_SAMPLE_OF(widths, detail::examples<5, 8, W>);
QOVI_UI_SAMPLE_OF(navigation, detail::examples<9, 9, W>);
QOVI_UI_SAMPLE_OF(scrolling, detail::examples<10, 10, W>);

QOVI_UI_SAMPLES(bottom, top, left, right, hostile, profile, edges, widths, navigation, scrolling);

}  // namespace qovi_ui::samples::drawer
