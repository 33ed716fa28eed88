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

using qovi_core::RenderResult;

// A field, then a Done button (id "done") inside a close wrapper of family `Close`.
template <class Close>
struct FieldAndDone {
  template <class W>
  RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<input id="field" aria-label="Name">)");
    return Close{.children = qovi_ui::button::Button<>{.id = "done", .children = "Done"}}.render(cx);
  }
};

// A dialog with a title and the field; `size` names a DialogSize ("sm" .. "full").
template <class W>
RenderResult dialog(qovi_core::web::WebContext<W>& cx, std::string_view size = "md") {
  auto body = [](auto& c) -> RenderResult {
    auto heading = [](auto& h) -> RenderResult {
      QOVI_TRY(qovi_ui::dialog::DialogTitle<>{.children = "Edit profile"}.render(h));
      return qovi_ui::dialog::DialogDescription<>{.children = "Make changes here."}.render(h);
    };
    QOVI_TRY(qovi_ui::dialog::DialogHeader<decltype(heading)>{.children = heading}.render(c));
    return qovi_ui::dialog::DialogFooter<FieldAndDone<qovi_ui::dialog::DialogClose<qovi_ui::button::Button<>>>>{}.render(c);
  };
  using Content = qovi_ui::dialog::DialogContent<decltype(body)>;
  Content content{.children = body};
  for (const auto& row : qovi_ui::dialog::recipe::kSizes)
    if (row.text == size) content.size = row.member;
  return qovi_ui::dialog::Dialog<qovi_ui::dialog::DialogTrigger<>, Content>{
      .trigger = qovi_ui::dialog::DialogTrigger<>{.children = "Open"}, .content = content, .id = "sample"}
      .render(cx);
}

// An alert dialog whose action closes it.
template <class W>
RenderResult alert_dialog(qovi_core::web::WebContext<W>& cx) {
  auto body = [](auto& c) -> RenderResult {
    auto buttons = [](auto& f) -> RenderResult {
      QOVI_TRY(qovi_ui::alert_dialog::AlertDialogCancel<>{.children = "Cancel"}.render(f));
      return qovi_ui::alert_dialog::AlertDialogAction<>{.children = "Continue"}.render(f);
    };
    QOVI_TRY(qovi_ui::alert_dialog::AlertDialogTitle<>{.children = "Are you sure?"}.render(c));
    return qovi_ui::alert_dialog::AlertDialogFooter<decltype(buttons)>{.children = buttons}.render(c);
  };
  using Content = qovi_ui::alert_dialog::AlertDialogContent<decltype(body)>;
  return qovi_ui::alert_dialog::AlertDialog<qovi_ui::dialog::DialogTrigger<>, Content>{
      .trigger = {.children = "Delete"}, .content = {.children = body}, .id = "confirm"}
      .render(cx);
}

// A sheet on `side` ("top", "right", "bottom" or "left").
template <class W>
RenderResult sheet(qovi_core::web::WebContext<W>& cx, std::string_view side = "right") {
  using Content = qovi_ui::sheet::SheetContent<FieldAndDone<qovi_ui::sheet::SheetClose<qovi_ui::button::Button<>>>>;
  Content content{.children = FieldAndDone<qovi_ui::sheet::SheetClose<qovi_ui::button::Button<>>>{}};
  for (const auto& row : qovi_ui::sheet::kSides)
    if (row.text == side) content.side = row.side;
  return qovi_ui::sheet::Sheet<qovi_ui::sheet::SheetTrigger<>, Content>{.trigger = qovi_ui::sheet::SheetTrigger<>{.children = "Open"}, .content = content}
      .render(cx);
}

// A drawer from `direction` ("top", "bottom", "left" or "right") with its handle and
// corner close button.
template <class W>
RenderResult drawer(qovi_core::web::WebContext<W>& cx, std::string_view direction = "bottom") {
  using Content = qovi_ui::drawer::DrawerContent<FieldAndDone<qovi_ui::drawer::DrawerClose<qovi_ui::button::Button<>>>>;
  Content content{.show_close = true, .children = FieldAndDone<qovi_ui::drawer::DrawerClose<qovi_ui::button::Button<>>>{}};
  for (const auto& row : qovi_ui::drawer::kDirections)
    if (row.text == direction) content.direction = row.direction;
  return qovi_ui::drawer::Drawer<qovi_ui::drawer::DrawerTrigger<>, Content>{
      .trigger = qovi_ui::drawer::DrawerTrigger<>{.children = "Open"}, .content = content, .direction = content.direction}
      .render(cx);
}

// A popover holding the field and a close marker (id "close"), written open when asked.
template <class W>
RenderResult popover(qovi_core::web::WebContext<W>& cx, bool open = false) {
  auto body = [](auto& c) -> RenderResult {
    c.chunk(R"(<input id="field" aria-label="Width">)");
    return qovi_ui::popover::PopoverClose<>{.class_ = "ml-2", .children = "Close"}.render(c);
  };
  return qovi_ui::popover::Popover<std::string_view, decltype(body)>{.open = open,
                                                       .trigger = qovi_ui::popover::PopoverTrigger<>{.children = "Open"},
                                                       .content = qovi_ui::popover::PopoverContent<decltype(body)>{.children = body}}
      .render(cx);
}

// A tooltip whose delay is `delay` ("none", "short", "normal" or "long").
template <class W>
RenderResult tooltip(qovi_core::web::WebContext<W>& cx, std::string_view delay = "normal") {
  constexpr std::string_view kNames[] = {"none", "short", "normal", "long"};
  qovi_ui::tooltip::Tooltip<> tip{.trigger = qovi_ui::tooltip::TooltipTrigger<>{.children = "Hover"},
                    .content = qovi_ui::tooltip::TooltipContent<>{.children = "Hint"}};
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i] == delay) tip.delay = static_cast<qovi_ui::tooltip::TooltipDelay>(i);
  return tip.render(cx);
}

// A toast region; the flags "rich", "no-close" and "top" change it from the defaults.
template <class W>
RenderResult toaster(qovi_core::web::WebContext<W>& cx, bool rich, bool no_close, bool top) {
  return qovi_ui::sonner::Toaster{.position = top ? qovi_ui::sonner::ToasterPosition::TopCenter : qovi_ui::sonner::ToasterPosition::BottomRight,
                     .close_button = !no_close,
                     .rich_colors = rich}
      .render(cx);
}

}  // namespace overlay_sample
