// The Alert Dialog page body, in document order.
#include "qovi_catalog/src/pages/alert_dialog.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/alert_dialog/alert_dialog.hpp"

namespace qovi_catalog::pages::alert_dialog {

namespace {

using live_example::show;
using qovi_ui::dialog::DialogTrigger;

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
    show(cx, qovi_ui::alert_dialog::AlertDialogTitle<>{.children = e.title});
    show(cx, qovi_ui::alert_dialog::AlertDialogDescription<>{.children = e.description});
  };
  auto footer = [&e](auto& cx) {
    show(cx, qovi_ui::alert_dialog::AlertDialogCancel<>{.children = "Cancel"});
    show(cx, qovi_ui::alert_dialog::AlertDialogAction<>{.children = e.confirm});
  };
  auto box = [&](auto& cx) {
    show(cx, qovi_ui::alert_dialog::AlertDialogHeader<decltype(header)>{.children = header});
    show(cx, qovi_ui::alert_dialog::AlertDialogFooter<decltype(footer)>{.children = footer});
  };
  show(cx, qovi_ui::alert_dialog::AlertDialog<DialogTrigger<>, qovi_ui::alert_dialog::AlertDialogContent<decltype(box)>>{
               .trigger = {.children = e.trigger}, .content = {.children = box}, .id = e.id});
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Alert Dialog</h1><p class="text-lg text-muted-foreground mb-8">A modal dialog that interrupts the user with important content and expects a response.</p><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Basic</h2><p class="text-muted-foreground mb-4">A simple alert dialog for confirming an action.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-4">)");
  confirmation(cx, kBasic);
  cx.chunk(R"(</div></div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Destructive</h2><p class="text-muted-foreground mb-4">An alert dialog for confirming a destructive action like deleting data.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-4">)");
  confirmation(cx, kDestructive);
  cx.chunk(R"(</div></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Alert Dialog", "alert_dialog", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::alert_dialog
