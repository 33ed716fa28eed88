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
#include "qovi_ui/src/components/drawer/drawer.hpp"
#include "qovi_ui/src/components/popover/popover.hpp"
#include "qovi_ui/src/components/sheet/sheet.hpp"
#include "qovi_ui/src/components/sonner/sonner.hpp"
#include "qovi_ui/src/components/tooltip/tooltip.hpp"

namespace ad = qovi_ui::alert_dialog;
namespace btn = qovi_ui::button;
namespace dlg = qovi_ui::dialog;
namespace dr = qovi_ui::drawer;
namespace po = qovi_ui::popover;
namespace sh = qovi_ui::sheet;
namespace so = qovi_ui::sonner;
namespace tt = qovi_ui::tooltip;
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

RenderResult drawers(WebContext<ByteBuf>& cx) {
  auto body = [](auto& c) -> RenderResult {
    auto heading = [](auto& h) -> RenderResult {
      QOVI_TRY(dr::DrawerTitle<>{.children = kBad}.render(h));
      return dr::DrawerDescription<>{.children = kBad}.render(h);
    };
    QOVI_TRY(dr::DrawerHeader<decltype(heading)>{.children = heading}.render(c));
    using Close = dr::DrawerClose<btn::Button<>>;
    return dr::DrawerFooter<Close>{.children = Close{.class_ = kBad, .children = btn::Button<>{.children = kBad}}}
        .render(c);
  };
  using Content = dr::DrawerContent<decltype(body)>;
  for (auto direction : {dr::DrawerDirection::Top, dr::DrawerDirection::Bottom, dr::DrawerDirection::Left,
                         dr::DrawerDirection::Right}) {
    QOVI_TRY((dr::Drawer<dr::DrawerTrigger<>, Content>{
        .trigger = dr::DrawerTrigger<>{.children = kBad},
        .content = Content{.direction = direction, .size = dr::DrawerSize::Lg, .show_close = true, .children = body},
        .id = kBad,
        .direction = direction,
        .should_scale_background = true}
                  .render(cx)));
  }
  return dr::DrawerHandle{}.render(cx);
}

RenderResult popovers(WebContext<ByteBuf>& cx) {
  auto body = [](auto& c) -> RenderResult {
    c.text(kBad);
    return po::PopoverClose<>{.class_ = kBad, .children = kBad}.render(c);
  };
  using Popover = po::Popover<std::string_view, decltype(body)>;
  for (bool open : {false, true}) {
    QOVI_TRY((Popover{.open = open,
                      .side = po::PopoverSide::Left,
                      .align = po::PopoverAlign::End,
                      .trigger = po::PopoverTrigger<>{.children = kBad},
                      .content = po::PopoverContent<decltype(body)>{.children = body}}
                  .render(cx)));
  }
  return {};
}

RenderResult tooltips(WebContext<ByteBuf>& cx) {
  for (auto delay : {tt::TooltipDelay::None, tt::TooltipDelay::Long}) {
    QOVI_TRY((tt::Tooltip<>{.delay = delay,
                            .trigger = tt::TooltipTrigger<>{.class_ = kBad, .children = kBad},
                            .content = tt::TooltipContent<>{.children = kBad}}
                  .render(cx)));
  }
  return {};
}

RenderResult toasters(WebContext<ByteBuf>& cx) {
  QOVI_TRY(so::Toaster{}.render(cx));
  return so::Toaster{.position = so::ToasterPosition::TopCenter,
                     .close_button = false,
                     .expand = false,
                     .rich_colors = true,
                     .class_ = kBad}
      .render(cx);
}

}  // namespace

int main() {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  for (auto part : {dialogs, alert_dialog, sheets, drawers, popovers, tooltips, toasters}) {
    if (!part(cx).ok()) return 1;
  }
  const auto bytes = out.to_vec().str();
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() ? 0 : 1;
}
