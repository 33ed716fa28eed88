// The Alert Dialog page body, in document order.
#include "qovi_catalog/src/pages/alert_dialog.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/alert_dialog/alert_dialog.hpp"

namespace qovi_catalog::pages::alert_dialog {

namespace {

namespace ui = qovi_ui::components::alert_dialog::alert_dialog;
using live_example::show;
using qovi_ui::components::dialog::dialog::DialogTrigger;

// What one confirmation dialog of the page says; everything else is the same in both.
struct Example {
  std::string_view id;
  std::string_view trigger;
  std::string_view title;
  std::string_view description;
  std::string_view confirm;
};

constexpr Example kBasic{
    "basic-alert", "Show Dialog", "Are you absolutely sure?",
    "This action cannot be undone. This will permanently delete your account and remove your data from our servers.",
    "Continue"};
constexpr Example kDestructive{
    "destructive-alert", "Delete Account", "Delete Account",
    "Are you sure you want to delete your account? All of your data will be permanently removed. This action cannot be undone.",
    "Yes, delete account"};

// The root, its trigger and the closed portal with the header (title, description) and the
// footer (cancel, then the confirming action, which is always destructive in look).
template <class W>
void confirmation(qovi_core::web::WebContext<W>& cx, const Example& e) {
  auto header = [&e](auto& cx) {
    show(cx, ui::AlertDialogTitle<>{.children = e.title});
    show(cx, ui::AlertDialogDescription<>{.children = e.description});
  };
  auto footer = [&e](auto& cx) {
    show(cx, ui::AlertDialogCancel<>{.children = "Cancel"});
    show(cx, ui::AlertDialogAction<>{.children = e.confirm});
  };
  auto box = [&](auto& cx) {
    show(cx, ui::AlertDialogHeader<decltype(header)>{.children = header});
    show(cx, ui::AlertDialogFooter<decltype(footer)>{.children = footer});
  };
  show(cx, ui::AlertDialog<DialogTrigger<>, ui::AlertDialogContent<decltype(box)>>{
               .trigger = {.children = e.trigger}, .content = {.children = box}, .id = e.id});
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Alert Dialog",
                     "A modal dialog that interrupts the user with important content and expects a response.");
  demo_frame::section(cx, "Basic", "A simple alert dialog for confirming an action.", "flex items-center gap-4");
  confirmation(cx, kBasic);
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Destructive", "An alert dialog for confirming a destructive action like deleting data.",
                      "flex items-center gap-4");
  confirmation(cx, kDestructive);
  cx.chunk(R"(</div></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Alert Dialog", "alert_dialog", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::alert_dialog
