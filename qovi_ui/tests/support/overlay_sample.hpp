// Overlays rendered by the real components for the hydration runtime's browser tests:
// each body holds a text field and a footer button that closes the overlay.
#pragma once

#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/alert_dialog/alert_dialog.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"
#include "qovi_ui/src/components/sheet/sheet.hpp"

namespace overlay_sample {

namespace ad = qovi_ui::components::alert_dialog::alert_dialog;
namespace btn = qovi_ui::components::button::button;
namespace dlg = qovi_ui::components::dialog::dialog;
namespace sh = qovi_ui::components::sheet::sheet;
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
  for (const auto& row : qovi_ui::components::dialog::recipe::kSizes)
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

}  // namespace overlay_sample
