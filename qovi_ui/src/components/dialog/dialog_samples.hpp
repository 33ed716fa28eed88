// The dialog's samples: a dialog of each size with a title, a description, a field and a
// Done button that closes it; hostile texts in every value; a dialog without its corner
// close button and a bare overlay; the catalog page's profile form, sizes and confirmation.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"
#include "qovi_ui/src/components/overlay/sample_parts.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::dialog {

using namespace qovi_ui::dialog;
using qovi_ui::dialog::recipe::DialogSize;
using qovi_ui::samples::overlay::FieldAndDone;

// A dialog (id "sample") of size `Size`, opened by a trigger.
template <class W, DialogSize Size = DialogSize::Md>
RenderResult sized(WebContext<W>& cx) {
  auto body = [](WebContext<W>& c) -> RenderResult {
    auto heading = [](WebContext<W>& h) -> RenderResult {
      QOVI_TRY(DialogTitle<>{.children = "Edit profile"}.render(h));
      return DialogDescription<>{.children = "Make changes here."}.render(h);
    };
    QOVI_TRY(DialogHeader<decltype(heading)>{.children = heading}.render(c));
    return DialogFooter<FieldAndDone<DialogClose<qovi_ui::button::Button<>>>>{}.render(c);
  };
  using Content = DialogContent<decltype(body)>;
  return Dialog<DialogTrigger<>, Content>{.trigger = DialogTrigger<>{.children = "Open"},
                                          .content = Content{.size = Size, .children = body},
                                          .id = "sample"}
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
    using Close = DialogClose<qovi_ui::button::Button<>>;
    return DialogFooter<Close>{
        .children = Close{.class_ = kHostile, .children = qovi_ui::button::Button<>{.children = kHostile}}}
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

namespace detail {

// A footer button of the catalog page's dialogs: a closing one sits in a DialogClose,
// "Save Changes" stands alone.
struct FooterButton {
  std::string_view label;
  std::optional<qovi_ui::button::ButtonVariant> variant;  // unset: the default (solid)
  bool closes = true;
};

inline constexpr FooterButton kCancel{"Cancel", qovi_ui::button::ButtonVariant::Outline};
inline constexpr FooterButton kClose{"Close", qovi_ui::button::ButtonVariant::Outline};
inline constexpr FooterButton kBasicButtons[] = {kCancel, {"Save Changes", std::nullopt, false}};
inline constexpr FooterButton kCloseOnly[] = {kClose};
inline constexpr FooterButton kConfirmButtons[] = {kCancel, {"Confirm", qovi_ui::button::ButtonVariant::Solid}};

// The body of the profile dialog: two labelled text fields, one fixed run of markup.
inline constexpr std::string_view kProfileForm =
    R"(<div class="grid gap-4 py-4"><div class="grid grid-cols-4 items-center gap-4"><label class="text-right text-sm font-medium text-foreground">Name</label><input type="text" class="col-span-3 h-9 px-3 py-1 border border-input rounded-md bg-background text-foreground" placeholder="Maria Lopez"></div><div class="grid grid-cols-4 items-center gap-4"><label class="text-right text-sm font-medium text-foreground">Username</label><input type="text" class="col-span-3 h-9 px-3 py-1 border border-input rounded-md bg-background text-foreground" placeholder="@marialopez"></div></div>)";

struct Example {
  std::string_view id;
  std::string_view trigger;
  std::optional<DialogSize> size;  // unset: as wide as Md
  bool show_close;
  std::string_view title;
  std::string_view description;
  std::string_view body;  // fixed markup between the header and the footer
  std::span<const FooterButton> buttons;
};

inline constexpr Example kProfile[] = {{"basic-dialog", "Edit Profile", std::nullopt, true, "Edit Profile",
                                        "Make changes to your profile here. Click save when you're done.", kProfileForm,
                                        kBasicButtons}};
inline constexpr Example kSizeExamples[] = {
    {"size-sm-dialog",
     "Small",
     DialogSize::Sm,
     true,
     "Small Dialog",
     "This dialog uses the Sm size variant (max-w-sm).",
     {},
     kCloseOnly},
    {"size-md-dialog",
     "Medium (default)",
     DialogSize::Md,
     true,
     "Medium Dialog",
     "This dialog uses the Md size variant (max-w-lg). This is the default size.",
     {},
     kCloseOnly},
    {"size-lg-dialog",
     "Large",
     DialogSize::Lg,
     true,
     "Large Dialog",
     "This dialog uses the Lg size variant (max-w-2xl). Use this for dialogs with more content.",
     {},
     kCloseOnly},
};
inline constexpr Example kNoClose[] = {
    {"no-close-dialog",
     "Open Dialog",
     std::nullopt,
     false,
     "Confirm Action",
     "This dialog has no close button in the top-right corner. Use the buttons below to dismiss it.",
     {},
     kConfirmButtons}};

template <class W>
RenderResult footer_button(WebContext<W>& cx, const FooterButton& b) {
  const qovi_ui::button::Button<> button{.variant = b.variant, .children = b.label};
  if (b.closes) return DialogClose<qovi_ui::button::Button<>>{.children = button}.render(cx);
  return button.render(cx);
}

// The root, its trigger and the closed portal with the header, the body, the footer and
// (unless turned off) the corner close button.
template <class W>
RenderResult example(WebContext<W>& cx, const Example& e) {
  auto header = [&e](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(DialogTitle<>{.children = e.title}.render(c));
    return DialogDescription<>{.children = e.description}.render(c);
  };
  auto footer = [&e](WebContext<W>& c) -> RenderResult {
    for (const FooterButton& b : e.buttons) QOVI_TRY(footer_button(c, b));
    return {};
  };
  auto box = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(DialogHeader<decltype(header)>{.children = header}.render(c));
    c.chunk(e.body);
    return DialogFooter<decltype(footer)>{.children = footer}.render(c);
  };
  return Dialog<DialogTrigger<>, DialogContent<decltype(box)>>{.trigger = DialogTrigger<>{.children = e.trigger},
                                                               .content = DialogContent<decltype(box)>{.size = e.size,
                                                                                                       .show_close =
                                                                                                           e.show_close,
                                                                                                       .children = box},
                                                               .id = e.id}
      .render(cx);
}

// The examples of `Examples`, one after the other.
template <class W, const auto& Examples>
RenderResult examples(WebContext<W>& cx) {
  for (const Example& e : Examples) QOVI_TRY(example(cx, e));
  return {};
}

}  // namespace detail

// A dialog of each size.
QOVI_UI_SAMPLE_OF(md, sized<W>);
QOVI_UI_SAMPLE_OF(sm, sized<W, DialogSize::Sm>);
QOVI_UI_SAMPLE_OF(lg, sized<W, DialogSize::Lg>);
QOVI_UI_SAMPLE_OF(xl, sized<W, DialogSize::Xl>);
QOVI_UI_SAMPLE_OF(full, sized<W, DialogSize::Full>);

// The catalog page's dialogs: a profile form with Cancel and Save Changes; a small, a
// medium and a large dialog, each with a Close button; a confirmation without the corner
// close button.
QOVI_UI_SAMPLE_OF(profile, detail::examples<W, detail::kProfile>);
QOVI_UI_SAMPLE_OF(sizes, detail::examples<W, detail::kSizeExamples>);
QOVI_UI_SAMPLE_OF(no_close, detail::examples<W, detail::kNoClose>);

QOVI_UI_SAMPLES(md, sm, lg, xl, full, hostile, bare, profile, sizes, no_close);

}  // namespace qovi_ui::samples::dialog
