// The alert dialog's samples: one whose action closes it, and hostile texts in every value.
#pragma once

#include "qovi_ui/src/components/alert_dialog/alert_dialog.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"
#include "qovi_ui/src/components/overlay/sample_parts.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::alert_dialog {

using namespace qovi_ui::components::alert_dialog::alert_dialog;
using qovi_ui::components::dialog::dialog::DialogTrigger;

// A confirmation (id "confirm") whose Cancel and Continue buttons close it.
template <class W>
RenderResult confirm(WebContext<W>& cx) {
  auto body = [](WebContext<W>& c) -> RenderResult {
    auto buttons = [](WebContext<W>& f) -> RenderResult {
      QOVI_TRY(AlertDialogCancel<>{.children = "Cancel"}.render(f));
      return AlertDialogAction<>{.children = "Continue"}.render(f);
    };
    QOVI_TRY(AlertDialogTitle<>{.children = "Are you sure?"}.render(c));
    return AlertDialogFooter<decltype(buttons)>{.children = buttons}.render(c);
  };
  using Content = AlertDialogContent<decltype(body)>;
  return AlertDialog<DialogTrigger<>, Content>{
      .trigger = {.children = "Delete"}, .content = {.children = body}, .id = "confirm"}
      .render(cx);
}

// Hostile texts in the trigger, the title, the description, the buttons and the id.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  auto body = [](WebContext<W>& c) -> RenderResult {
    auto heading = [](WebContext<W>& h) -> RenderResult {
      QOVI_TRY(AlertDialogTitle<>{.children = kHostile}.render(h));
      return AlertDialogDescription<>{.children = kHostile}.render(h);
    };
    auto buttons = [](WebContext<W>& f) -> RenderResult {
      QOVI_TRY(AlertDialogCancel<>{.children = kHostile}.render(f));
      return AlertDialogAction<>{.class_ = "w-full", .children = kHostile}.render(f);
    };
    QOVI_TRY(AlertDialogHeader<decltype(heading)>{.children = heading}.render(c));
    return AlertDialogFooter<decltype(buttons)>{.children = buttons}.render(c);
  };
  using Content = AlertDialogContent<decltype(body)>;
  return AlertDialog<DialogTrigger<>, Content>{
      .trigger = {.children = kHostile}, .content = {.children = body}, .id = kHostile}
      .render(cx);
}

template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"confirm", confirm<W>},
    {"hostile", hostile<W>},
};

}  // namespace qovi_ui::samples::alert_dialog
