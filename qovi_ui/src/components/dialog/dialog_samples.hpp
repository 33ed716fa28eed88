// The dialog's samples: a dialog of each size with a title, a description, a field and a
// Done button that closes it; hostile texts in every value; a dialog without its corner
// close button and a bare overlay.
#pragma once

#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"
#include "qovi_ui/src/components/overlay/sample_parts.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::dialog {

using namespace qovi_ui::components::dialog::dialog;
using qovi_ui::components::dialog::recipe::DialogSize;
using qovi_ui::samples::overlay::FieldAndDone;
namespace btn = qovi_ui::components::button::button;

// A dialog (id "sample") of size `Size`, opened by a trigger.
template <class W, DialogSize Size = DialogSize::Md>
RenderResult sized(WebContext<W>& cx) {
  auto body = [](WebContext<W>& c) -> RenderResult {
    auto heading = [](WebContext<W>& h) -> RenderResult {
      QOVI_TRY(DialogTitle<>{.children = "Edit profile"}.render(h));
      return DialogDescription<>{.children = "Make changes here."}.render(h);
    };
    QOVI_TRY(DialogHeader<decltype(heading)>{.children = heading}.render(c));
    return DialogFooter<FieldAndDone<DialogClose<btn::Button<>>>>{}.render(c);
  };
  using Content = DialogContent<decltype(body)>;
  return Dialog<DialogTrigger<>, Content>{
      .trigger = DialogTrigger<>{.children = "Open"}, .content = Content{.size = Size, .children = body}, .id = "sample"}
      .render(cx);
}

// Hostile texts in the trigger, the title, the description, the id and the close button,
// at the smallest and the full size.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  auto body = [](WebContext<W>& c) -> RenderResult {
    auto heading = [](WebContext<W>& h) -> RenderResult {
      QOVI_TRY((DialogTitle<>{.class_ = "mt-1", .children = kHostile}.render(h)));
      return DialogDescription<>{.children = kHostile}.render(h);
    };
    QOVI_TRY(DialogHeader<decltype(heading)>{.children = heading}.render(c));
    using Close = DialogClose<btn::Button<>>;
    return DialogFooter<Close>{.children = Close{.class_ = kHostile, .children = btn::Button<>{.children = kHostile}}}
        .render(c);
  };
  using Content = DialogContent<decltype(body)>;
  for (auto size : {DialogSize::Sm, DialogSize::Full}) {
    QOVI_TRY((Dialog<DialogTrigger<>, Content>{.trigger = DialogTrigger<>{.children = kHostile},
                                               .content = Content{.size = size, .children = body},
                                               .id = kHostile}
                  .render(cx)));
  }
  return {};
}

// A bare overlay, then a dialog with neither trigger nor corner close button.
template <class W>
RenderResult bare(WebContext<W>& cx) {
  QOVI_TRY(DialogOverlay{}.render(cx));
  return Dialog<>{.content = DialogContent<>{.show_close = false}}.render(cx);
}

template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"md", sized<W>},
    {"sm", sized<W, DialogSize::Sm>},
    {"lg", sized<W, DialogSize::Lg>},
    {"xl", sized<W, DialogSize::Xl>},
    {"full", sized<W, DialogSize::Full>},
    {"hostile", hostile<W>},
    {"bare", bare<W>},
};

}  // namespace qovi_ui::samples::dialog
