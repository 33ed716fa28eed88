// The Dialog page body, in document order.
#include "qovi_catalog/src/pages/dialog.hpp"

#include <optional>
#include <span>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"

namespace qovi_catalog::pages::dialog {

namespace {

namespace ui = qovi_ui::components::dialog::dialog;
namespace btn = qovi_ui::components::button::button;
using live_example::show;
using ui::DialogSize;

// A footer button: a closing one sits in a DialogClose, "Save Changes" stands alone.
struct FooterButton {
  std::string_view label;
  std::optional<btn::ButtonVariant> variant;  // unset: the default (solid)
  bool closes = true;
};

constexpr FooterButton kCancel{"Cancel", btn::ButtonVariant::Outline};
constexpr FooterButton kClose{"Close", btn::ButtonVariant::Outline};
constexpr FooterButton kBasicButtons[] = {kCancel, {"Save Changes", std::nullopt, false}};
constexpr FooterButton kCloseOnly[] = {kClose};
constexpr FooterButton kConfirmButtons[] = {kCancel, {"Confirm", btn::ButtonVariant::Solid}};

// The body of the basic dialog: two labelled text fields, one fixed run of markup.
constexpr std::string_view kProfileForm =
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

constexpr Example kBasic{"basic-dialog", "Edit Profile", std::nullopt, true, "Edit Profile",
                         "Make changes to your profile here. Click save when you're done.", kProfileForm,
                         kBasicButtons};
constexpr Example kSizes[] = {
    {"size-sm-dialog", "Small", DialogSize::Sm, true, "Small Dialog",
     "This dialog uses the Sm size variant (max-w-sm).", {}, kCloseOnly},
    {"size-md-dialog", "Medium (default)", DialogSize::Md, true, "Medium Dialog",
     "This dialog uses the Md size variant (max-w-lg). This is the default size.", {}, kCloseOnly},
    {"size-lg-dialog", "Large", DialogSize::Lg, true, "Large Dialog",
     "This dialog uses the Lg size variant (max-w-2xl). Use this for dialogs with more content.", {}, kCloseOnly},
};
constexpr Example kNoClose{"no-close-dialog", "Open Dialog", std::nullopt, false, "Confirm Action",
                           "This dialog has no close button in the top-right corner. Use the buttons below to dismiss it.",
                           {}, kConfirmButtons};

template <class W>
void footer_button(qovi_core::web::WebContext<W>& cx, const FooterButton& b) {
  const btn::Button<> button{.variant = b.variant, .children = b.label};
  if (b.closes)
    show(cx, ui::DialogClose<btn::Button<>>{.children = button});
  else
    show(cx, button);
}

// The root, its trigger and the closed portal with the header, the body, the footer and
// (unless turned off) the corner close button.
template <class W>
void example(qovi_core::web::WebContext<W>& cx, const Example& e) {
  auto header = [&e](auto& cx) {
    show(cx, ui::DialogTitle<>{.children = e.title});
    show(cx, ui::DialogDescription<>{.children = e.description});
  };
  auto footer = [&e](auto& cx) {
    for (const FooterButton& b : e.buttons) footer_button(cx, b);
  };
  auto box = [&](auto& cx) {
    show(cx, ui::DialogHeader<decltype(header)>{.children = header});
    cx.chunk(e.body);
    show(cx, ui::DialogFooter<decltype(footer)>{.children = footer});
  };
  show(cx, ui::Dialog<ui::DialogTrigger<>, ui::DialogContent<decltype(box)>>{
               .trigger = ui::DialogTrigger<>{.children = e.trigger},
               .content = ui::DialogContent<decltype(box)>{.size = e.size, .show_close = e.show_close, .children = box},
               .id = e.id});
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Dialog",
                     "A modal overlay that requires user interaction, commonly used for confirmations, forms, and focused tasks.");
  demo_frame::section(cx, "Basic Dialog",
                      "A dialog with a trigger button, header with title and description, and a footer with cancel and save buttons.");
  example(cx, kBasic);
  demo_frame::section_end(cx);
  demo_frame::section(cx, "Sizes", "Dialogs support multiple size variants to fit different content needs.",
                      "flex flex-wrap gap-4");
  for (const Example& e : kSizes) example(cx, e);
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Without Close Button",
                      "Dialogs can hide the default close (X) button by setting show_close to false. Users must use the provided action buttons to dismiss.");
  example(cx, kNoClose);
  demo_frame::section_end(cx);
  cx.chunk(R"(</div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Dialog", "dialog", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::dialog
