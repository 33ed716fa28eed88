// Writes every overlay component, with hostile texts in every caller value, for the HTML
// check: a browser must build exactly the elements the markup writes.
#include <cstdio>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/alert_dialog/alert_dialog.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"
#include "qovi_ui/src/components/sheet/sheet.hpp"

namespace ad = qovi_ui::components::alert_dialog::alert_dialog;
namespace btn = qovi_ui::components::button::button;
namespace dlg = qovi_ui::components::dialog::dialog;
namespace sh = qovi_ui::components::sheet::sheet;
using qovi_core::RenderResult;
using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;

namespace {

constexpr std::string_view kBad = R"(x" onmouseover='alert(1)' ></div><script>alert(2)</script>&)";

RenderResult dialogs(WebContext<ByteBuf>& cx) {
  auto body = [](auto& c) -> RenderResult {
    auto heading = [](auto& h) -> RenderResult {
      QOVI_TRY((dlg::DialogTitle<>{.class_ = "mt-1", .children = kBad}.render(h)));
      return dlg::DialogDescription<>{.children = kBad}.render(h);
    };
    QOVI_TRY(dlg::DialogHeader<decltype(heading)>{.children = heading}.render(c));
    using Close = dlg::DialogClose<btn::Button<>>;
    return dlg::DialogFooter<Close>{.children = Close{.class_ = kBad, .children = btn::Button<>{.children = kBad}}}
        .render(c);
  };
  using Content = dlg::DialogContent<decltype(body)>;
  for (auto size : {dlg::DialogSize::Sm, dlg::DialogSize::Full}) {
    QOVI_TRY((dlg::Dialog<dlg::DialogTrigger<>, Content>{.trigger = dlg::DialogTrigger<>{.children = kBad},
                                                        .content = Content{.size = size, .children = body},
                                                        .id = kBad}
                  .render(cx)));
  }
  QOVI_TRY(dlg::DialogOverlay{}.render(cx));
  return dlg::Dialog<>{.content = dlg::DialogContent<>{.show_close = false}}.render(cx);
}

RenderResult alert_dialog(WebContext<ByteBuf>& cx) {
  auto body = [](auto& c) -> RenderResult {
    auto heading = [](auto& h) -> RenderResult {
      QOVI_TRY(ad::AlertDialogTitle<>{.children = kBad}.render(h));
      return ad::AlertDialogDescription<>{.children = kBad}.render(h);
    };
    auto buttons = [](auto& f) -> RenderResult {
      QOVI_TRY(ad::AlertDialogCancel<>{.children = kBad}.render(f));
      return ad::AlertDialogAction<>{.class_ = "w-full", .children = kBad}.render(f);
    };
    QOVI_TRY(ad::AlertDialogHeader<decltype(heading)>{.children = heading}.render(c));
    return ad::AlertDialogFooter<decltype(buttons)>{.children = buttons}.render(c);
  };
  using Content = ad::AlertDialogContent<decltype(body)>;
  return ad::AlertDialog<dlg::DialogTrigger<>, Content>{
      .trigger = {.children = kBad}, .content = {.children = body}, .id = kBad}
      .render(cx);
}

RenderResult sheets(WebContext<ByteBuf>& cx) {
  auto body = [](auto& c) -> RenderResult {
    auto heading = [](auto& h) -> RenderResult {
      QOVI_TRY(sh::SheetTitle<>{.children = kBad}.render(h));
      return sh::SheetDescription<>{.children = kBad}.render(h);
    };
    QOVI_TRY(sh::SheetHeader<decltype(heading)>{.children = heading}.render(c));
    return sh::SheetFooter<sh::SheetClose<>>{.children = sh::SheetClose<>{.class_ = kBad, .children = kBad}}.render(c);
  };
  using Content = sh::SheetContent<decltype(body)>;
  for (auto side : {sh::SheetSide::Top, sh::SheetSide::Right, sh::SheetSide::Bottom, sh::SheetSide::Left}) {
    QOVI_TRY((sh::Sheet<sh::SheetTrigger<>, Content>{.trigger = sh::SheetTrigger<>{.children = kBad},
                                                    .content = Content{.side = side, .children = body},
                                                    .id = kBad}
                  .render(cx)));
  }
  return {};
}

}  // namespace

int main() {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  for (auto part : {dialogs, alert_dialog, sheets}) {
    if (!part(cx).ok()) return 1;
  }
  const auto bytes = out.to_vec().str();
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() ? 0 : 1;
}
