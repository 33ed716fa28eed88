// The alert dialog's samples: one whose action closes it, hostile texts in every value,
// and the catalog page's two confirmations.
#pragma once

#include <string_view>

#include "qovi_ui/src/components/alert_dialog/alert_dialog.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"
#include "qovi_ui/src/components/overlay/sample_parts.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::alert_dialog {

using namespace qovi_ui::alert_dialog;
using qovi_ui::dialog::DialogTrigger;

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
  return AlertDialog<DialogTrigger<>, Content>{.trigger = {.children = "Delete"},
                                               .content = {.children = body},
                                               .id = "confirm"}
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
  return AlertDialog<DialogTrigger<>, Content>{.trigger = {.children = kHostile},
                                               .content = {.children = body},
                                               .id = kHostile}
      .render(cx);
}

namespace detail {

// What one confirmation of the catalog page says; everything else is the same in both.
struct Example {
  std::string_view id;
  std::string_view trigger;
  std::string_view title;
  std::string_view description;
  std::string_view confirm;
};

// The root, its trigger and the closed portal with the header (title, description) and the
// footer (cancel, then the confirming action, which is always destructive in look).
template <class W, const Example& E>
RenderResult confirmation(WebContext<W>& cx) {
  auto header = [](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(AlertDialogTitle<>{.children = E.title}.render(c));
    return AlertDialogDescription<>{.children = E.description}.render(c);
  };
  auto footer = [](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(AlertDialogCancel<>{.children = "Cancel"}.render(c));
    return AlertDialogAction<>{.children = E.confirm}.render(c);
  };
  auto box = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(AlertDialogHeader<decltype(header)>{.children = header}.render(c));
    return AlertDialogFooter<decltype(footer)>{.children = footer}.render(c);
  };
  return AlertDialog<DialogTrigger<>, AlertDialogContent<decltype(box)>>{.trigger = {.children = E.trigger},
                                                                         .content = {.children = box},
                                                                         .id = E.id}
      .render(cx);
}

// The catalog page's plain confirmation, and its confirmation of deleting an account.
inline constexpr Example kBasic{
    "basic-alert", "Show Dialog", "Are you absolutely sure?",
    "This action cannot be undone. This will permanently delete your account and remove your data from our servers.",
    "Continue"};
inline constexpr Example kDestructive{
    "destructive-alert", "Delete Account", "Delete Account",
    "Are you sure you want to delete your account? All of your data will be permanently removed. This action cannot be undone.",
    "Yes, delete account"};

}  // namespace detail

QOVI_UI_SAMPLE_OF(basic, detail::confirmation<W, detail::kBasic>);
QOVI_UI_SAMPLE_OF(destructive, detail::confirmation<W, detail::kDestructive>);

QOVI_UI_SAMPLES(confirm, hostile, basic, destructive);

}  // namespace qovi_ui::samples::alert_dialog
