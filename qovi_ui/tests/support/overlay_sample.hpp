// Overlays rendered by the real components for the hydration runtime's browser tests:
// each body holds a text field and a footer button that closes the overlay.
#pragma once

#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/alert_dialog/alert_dialog.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"
#include "qovi_ui/src/components/drawer/drawer.hpp"
#include "qovi_ui/src/components/popover/popover.hpp"
#include "qovi_ui/src/components/sheet/sheet.hpp"
#include "qovi_ui/src/components/sonner/sonner.hpp"
#include "qovi_ui/src/components/tooltip/tooltip.hpp"

namespace overlay_sample {

namespace ad = qovi_ui::alert_dialog;
namespace btn = qovi_ui::button;
namespace dlg = qovi_ui::dialog;
namespace dr = qovi_ui::drawer;
namespace po = qovi_ui::popover;
namespace sh = qovi_ui::sheet;
namespace so = qovi_ui::sonner;
namespace tt = qovi_ui::tooltip;
using qovi_core::RenderResult;

// A field, then a Done button (id "done") inside a close wrapper of family `Close`.
template <class Close>
struct FieldAndDone {
  template <class W>
  RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<input id="field" aria-label="Name">)");
    return Close{.children = btn::Button<>{.id = "done", .children = "Done"}}.render(cx);
  }
};

// A dialog with a title and the field; `size` names a DialogSize ("sm" .. "full").
template <class W>
RenderResult dialog(qovi_core::web::WebContext<W>& cx, std::string_view size = "md") {
  auto body = [](auto& c) -> RenderResult {
    auto heading = [](auto& h) -> RenderResult {
      QOVI_TRY(dlg::DialogTitle<>{.children = "Edit profile"}.render(h));
      return dlg::DialogDescription<>{.children = "Make changes here."}.render(h);
    };
    QOVI_TRY(dlg::DialogHeader<decltype(heading)>{.children = heading}.render(c));
    return dlg::DialogFooter<FieldAndDone<dlg::DialogClose<btn::Button<>>>>{}.render(c);
  };
  using Content = dlg::DialogContent<decltype(body)>;
  Content content{.children = body};
  for (const auto& row : qovi_ui::dialog::recipe::kSizes)
    if (row.text == size) content.size = row.member;
  return dlg::Dialog<dlg::DialogTrigger<>, Content>{
      .trigger = dlg::DialogTrigger<>{.children = "Open"}, .content = content, .id = "sample"}
      .render(cx);
}

// An alert dialog whose action closes it.
template <class W>
RenderResult alert_dialog(qovi_core::web::WebContext<W>& cx) {
  auto body = [](auto& c) -> RenderResult {
    auto buttons = [](auto& f) -> RenderResult {
      QOVI_TRY(ad::AlertDialogCancel<>{.children = "Cancel"}.render(f));
      return ad::AlertDialogAction<>{.children = "Continue"}.render(f);
    };
    QOVI_TRY(ad::AlertDialogTitle<>{.children = "Are you sure?"}.render(c));
    return ad::AlertDialogFooter<decltype(buttons)>{.children = buttons}.render(c);
  };
  using Content = ad::AlertDialogContent<decltype(body)>;
  return ad::AlertDialog<dlg::DialogTrigger<>, Content>{
      .trigger = {.children = "Delete"}, .content = {.children = body}, .id = "confirm"}
      .render(cx);
}

// A sheet on `side` ("top", "right", "bottom" or "left").
template <class W>
RenderResult sheet(qovi_core::web::WebContext<W>& cx, std::string_view side = "right") {
  using Content = sh::SheetContent<FieldAndDone<sh::SheetClose<btn::Button<>>>>;
  Content content{.children = FieldAndDone<sh::SheetClose<btn::Button<>>>{}};
  for (const auto& row : sh::kSides)
    if (row.text == side) content.side = row.side;
  return sh::Sheet<sh::SheetTrigger<>, Content>{.trigger = sh::SheetTrigger<>{.children = "Open"}, .content = content}
      .render(cx);
}

// A drawer from `direction` ("top", "bottom", "left" or "right") with its handle and
// corner close button.
template <class W>
RenderResult drawer(qovi_core::web::WebContext<W>& cx, std::string_view direction = "bottom") {
  using Content = dr::DrawerContent<FieldAndDone<dr::DrawerClose<btn::Button<>>>>;
  Content content{.show_close = true, .children = FieldAndDone<dr::DrawerClose<btn::Button<>>>{}};
  for (const auto& row : dr::kDirections)
    if (row.text == direction) content.direction = row.direction;
  return dr::Drawer<dr::DrawerTrigger<>, Content>{
      .trigger = dr::DrawerTrigger<>{.children = "Open"}, .content = content, .direction = content.direction}
      .render(cx);
}

// A popover holding the field and a close marker (id "close"), written open when asked.
template <class W>
RenderResult popover(qovi_core::web::WebContext<W>& cx, bool open = false) {
  auto body = [](auto& c) -> RenderResult {
    c.chunk(R"(<input id="field" aria-label="Width">)");
    return po::PopoverClose<>{.class_ = "ml-2", .children = "Close"}.render(c);
  };
  return po::Popover<std::string_view, decltype(body)>{.open = open,
                                                       .trigger = po::PopoverTrigger<>{.children = "Open"},
                                                       .content = po::PopoverContent<decltype(body)>{.children = body}}
      .render(cx);
}

// A tooltip whose delay is `delay` ("none", "short", "normal" or "long").
template <class W>
RenderResult tooltip(qovi_core::web::WebContext<W>& cx, std::string_view delay = "normal") {
  constexpr std::string_view kNames[] = {"none", "short", "normal", "long"};
  tt::Tooltip<> tip{.trigger = tt::TooltipTrigger<>{.children = "Hover"},
                    .content = tt::TooltipContent<>{.children = "Hint"}};
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i] == delay) tip.delay = static_cast<tt::TooltipDelay>(i);
  return tip.render(cx);
}

// A toast region; the flags "rich", "no-close" and "top" change it from the defaults.
template <class W>
RenderResult toaster(qovi_core::web::WebContext<W>& cx, bool rich, bool no_close, bool top) {
  return so::Toaster{.position = top ? so::ToasterPosition::TopCenter : so::ToasterPosition::BottomRight,
                     .close_button = !no_close,
                     .rich_colors = rich}
      .render(cx);
}

}  // namespace overlay_sample
