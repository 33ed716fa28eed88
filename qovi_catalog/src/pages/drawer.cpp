// The Drawer page body, in document order, and the panels of its eleven drawers.
#include "qovi_catalog/src/pages/drawer.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/drawer/drawer.hpp"

namespace qovi_catalog::pages::drawer {

namespace {

namespace ui = qovi_ui::components::drawer::drawer;
namespace btn = qovi_ui::components::button::button;
using live_example::show;
using ui::DrawerDirection;
using ui::DrawerSize;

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

constexpr std::string_view kPlainBody =
    R"(<div class="p-4"><p class="text-muted-foreground">Content goes here...</p></div>)";
constexpr std::string_view kFillingBody =
    R"(<div class="p-4 flex-1 overflow-auto"><p class="text-muted-foreground">Content goes here...</p></div>)";

constexpr std::string_view kProfileForm =
    R"(<div class="p-4 pb-0"><div class="space-y-4"><div class="space-y-2"><label class="text-sm font-medium text-foreground">Name</label><input type="text" class="w-full h-9 px-3 py-1 border border-input rounded-md bg-background text-foreground" placeholder="Enter your name"></div><div class="space-y-2"><label class="text-sm font-medium text-foreground">Username</label><input type="text" class="w-full h-9 px-3 py-1 border border-input rounded-md bg-background text-foreground" placeholder="@username"></div></div></div>)";

constexpr std::string_view kNavigation =
    R"(<nav class="flex-1 p-4"><ul class="space-y-2"><li><a href="#" class="block px-4 py-2 rounded-md hover:bg-accent text-foreground">Home</a></li><li><a href="#" class="block px-4 py-2 rounded-md hover:bg-accent text-foreground">Products</a></li><li><a href="#" class="block px-4 py-2 rounded-md hover:bg-accent text-foreground">About</a></li><li><a href="#" class="block px-4 py-2 rounded-md hover:bg-accent text-foreground">Contact</a></li></ul></nav>)";

constexpr std::string_view kTerms =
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

constexpr std::string_view kVersionLine = R"(<p class="text-xs text-muted-foreground text-center">Version 1.0.0</p>)";

constexpr std::array<Panel, 11> kPanels{{
    {"Edit Profile", "Make changes to your profile here. Click save when you're done.", kProfileForm,
     Footer::Buttons, "Save Changes", "Cancel"},
    {"Top Drawer", "This drawer slides down from the top.", kPlainBody},
    {"Right Drawer", "This drawer slides in from the right.", kFillingBody},
    {"Bottom Drawer", "This drawer slides up from the bottom.", kPlainBody},
    {"Left Drawer", "This drawer slides in from the left.", kFillingBody},
    {"Small Drawer", std::nullopt,
     R"(<div class="p-4"><p class="text-sm text-muted-foreground">Width: 320px</p></div>)"},
    {"Medium Drawer", std::nullopt,
     R"(<div class="p-4"><p class="text-sm text-muted-foreground">Width: 384px (default)</p></div>)"},
    {"Large Drawer", std::nullopt,
     R"(<div class="p-4"><p class="text-sm text-muted-foreground">Width: 448px</p></div>)"},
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

constexpr std::array<Example, 11> kExamples{{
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
void write_panel(qovi_core::web::WebContext<W>& cx, const Panel& p) {
  auto header = [&p](auto& cx) {
    show(cx, ui::DrawerTitle<>{.children = p.title});
    if (p.description) show(cx, ui::DrawerDescription<>{.children = *p.description});
  };
  show(cx, ui::DrawerHeader<decltype(header)>{.children = header});
  cx.chunk(p.body);
  if (p.footer == Footer::Buttons) {
    // The confirming button has no hook; only the dismissing one closes the drawer.
    auto buttons = [&p](auto& cx) {
      show(cx, btn::Button<>{.variant = btn::ButtonVariant::Solid, .children = p.confirm});
      show(cx, ui::DrawerClose<btn::Button<>>{
                   .children = btn::Button<>{.variant = btn::ButtonVariant::Outline, .children = p.dismiss}});
    };
    show(cx, ui::DrawerFooter<decltype(buttons)>{.children = buttons});
  } else if (p.footer == Footer::Version) {
    show(cx, ui::DrawerFooter<live_example::Markup>{.children = {kVersionLine}});
  }
}

// Example I with panel I as the children of its content.
template <std::size_t I, class W>
void example(qovi_core::web::WebContext<W>& cx) {
  constexpr const Example& e = kExamples[I];
  constexpr auto panel = [](auto& cx) { write_panel(cx, kPanels[I]); };
  using Content = ui::DrawerContent<decltype(panel)>;
  show(cx, ui::Drawer<ui::DrawerTrigger<>, Content>{
               .trigger = ui::DrawerTrigger<>{.children = e.trigger},
               .content = Content{.direction = e.direction,
                                  .size = e.size,
                                  .show_handle = e.show_handle,
                                  .show_close = e.show_close,
                                  .children = panel},
               .id = e.id,
               .direction = e.direction});
}

// Examples First .. Last, one after the other.
template <std::size_t First, std::size_t Last, class W>
void examples(qovi_core::web::WebContext<W>& cx) {
  [&]<std::size_t... I>(std::index_sequence<I...>) { (example<First + I>(cx), ...); }(
      std::make_index_sequence<Last - First + 1>{});
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Drawer", "A slide-out panel that can appear from any edge of the screen.");
  demo_frame::section(cx, "Basic Bottom Drawer",
                      "The default drawer slides up from the bottom of the screen. Commonly used for mobile navigation and action sheets.");
  examples<0, 0>(cx);
  demo_frame::section_end(cx);
  demo_frame::section(cx, "Direction Variants", "Drawers can slide in from any edge of the screen.",
                      "flex flex-wrap gap-4");
  examples<1, 4>(cx);
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Size Variants", "Left and right drawers support size variants to control their width.",
                      "flex flex-wrap gap-4");
  examples<5, 8>(cx);
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Navigation Example", "A common use case for drawers is mobile navigation menus.");
  examples<9, 9>(cx);
  demo_frame::section_end(cx);
  demo_frame::section(cx, "Scrollable Content", "Drawers with long content automatically handle overflow.");
  examples<10, 10>(cx);
  demo_frame::section_end(cx);
  cx.chunk(R"(</div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Drawer", "drawer", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::drawer
