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

using qovi_core::RenderResult;
using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;

namespace {

// Each piece tries a different way out of its place: the quotes end an attribute value, the angle
// bracket ends a tag, the closing div ends a parent, and the script would be a new element. The
// bare ampersand tests entity handling. An edit must not bring in a closing parenthesis followed
// by a double quote, which would end the raw string.
constexpr std::string_view kBad = R"(x" onmouseover='alert(1)' ></div><script>alert(2)</script>&)";

RenderResult dialogs(WebContext<ByteBuf>& cx) {
  // The bodies are generic lambdas, so they accept whatever context type the component passes on.
  // They need no capture because kBad is a constant at namespace scope.
  auto body = [](auto& c) -> RenderResult {
    auto heading = [](auto& h) -> RenderResult {
      // The extra parentheses matter: the preprocessor does not treat braces as grouping, so the
      // comma between the initializers would otherwise split the macro argument. Calls without
      // such a comma do without them.
      QOVI_TRY((qovi_ui::dialog::DialogTitle<>{.class_ = "mt-1", .children = kBad}.render(h)));
      return qovi_ui::dialog::DialogDescription<>{.children = kBad}.render(h);
    };
    QOVI_TRY(qovi_ui::dialog::DialogHeader<decltype(heading)>{.children = heading}.render(c));
    using Close = qovi_ui::dialog::DialogClose<qovi_ui::button::Button<>>;
    // The hostile text goes into an attribute through class_ and into element text through the
    // nested button, since the two places need different escaping.
    return qovi_ui::dialog::DialogFooter<Close>{.children = Close{.class_ = kBad, .children = qovi_ui::button::Button<>{.children = kBad}}}
        .render(c);
  };
  using Content = qovi_ui::dialog::DialogContent<decltype(body)>;
  // Each pass writes a complete dialog with the same body, so the size is the only thing that
  // varies.
  for (auto size : {qovi_ui::dialog::DialogSize::Sm, qovi_ui::dialog::DialogSize::Full}) {
    QOVI_TRY((qovi_ui::dialog::Dialog<qovi_ui::dialog::DialogTrigger<>, Content>{.trigger = qovi_ui::dialog::DialogTrigger<>{.children = kBad},
                                                        .content = Content{.size = size, .children = body},
                                                        .id = kBad}
                  .render(cx)));
  }
  // The overlay is also written by itself, outside a dialog.
  QOVI_TRY(qovi_ui::dialog::DialogOverlay{}.render(cx));
  // This covers the sparse form: no trigger, id or body is given, and the corner close button is
  // turned off.
  return qovi_ui::dialog::Dialog<>{.content = qovi_ui::dialog::DialogContent<>{.show_close = false}}.render(cx);
}

RenderResult alert_dialog(WebContext<ByteBuf>& cx) {
  auto body = [](auto& c) -> RenderResult {
    auto heading = [](auto& h) -> RenderResult {
      QOVI_TRY(qovi_ui::alert_dialog::AlertDialogTitle<>{.children = kBad}.render(h));
      return qovi_ui::alert_dialog::AlertDialogDescription<>{.children = kBad}.render(h);
    };
    auto buttons = [](auto& f) -> RenderResult {
      // Cancel keeps its default classes while the action adds one of its own, so both forms of
      // the class attribute are written.
      QOVI_TRY(qovi_ui::alert_dialog::AlertDialogCancel<>{.children = kBad}.render(f));
      return qovi_ui::alert_dialog::AlertDialogAction<>{.class_ = "w-full", .children = kBad}.render(f);
    };
    QOVI_TRY(qovi_ui::alert_dialog::AlertDialogHeader<decltype(heading)>{.children = heading}.render(c));
    return qovi_ui::alert_dialog::AlertDialogFooter<decltype(buttons)>{.children = buttons}.render(c);
  };
  using Content = qovi_ui::alert_dialog::AlertDialogContent<decltype(body)>;
  // The component's template arguments already fix the types of trigger and content, so plain
  // braces are enough here. This call is not inside the macro, so its commas need no extra
  // parentheses.
  return qovi_ui::alert_dialog::AlertDialog<qovi_ui::dialog::DialogTrigger<>, Content>{
      .trigger = {.children = kBad}, .content = {.children = body}, .id = kBad}
      .render(cx);
}

RenderResult sheets(WebContext<ByteBuf>& cx) {
  auto body = [](auto& c) -> RenderResult {
    auto heading = [](auto& h) -> RenderResult {
      QOVI_TRY(qovi_ui::sheet::SheetTitle<>{.children = kBad}.render(h));
      return qovi_ui::sheet::SheetDescription<>{.children = kBad}.render(h);
    };
    QOVI_TRY(qovi_ui::sheet::SheetHeader<decltype(heading)>{.children = heading}.render(c));
    // The close element takes the text directly as its child here, without the nested button that
    // the dialog and drawer footers use.
    return qovi_ui::sheet::SheetFooter<qovi_ui::sheet::SheetClose<>>{.children = qovi_ui::sheet::SheetClose<>{.class_ = kBad, .children = kBad}}.render(c);
  };
  using Content = qovi_ui::sheet::SheetContent<decltype(body)>;
  // One sheet is written for each listed side; a side added to the component has to be added here
  // to be covered.
  for (auto side : {qovi_ui::sheet::SheetSide::Top, qovi_ui::sheet::SheetSide::Right, qovi_ui::sheet::SheetSide::Bottom, qovi_ui::sheet::SheetSide::Left}) {
    QOVI_TRY((qovi_ui::sheet::Sheet<qovi_ui::sheet::SheetTrigger<>, Content>{.trigger = qovi_ui::sheet::SheetTrigger<>{.children = kBad},
                                                    .content = Content{.side = side, .children = body},
                                                    .id = kBad}
                  .render(cx)));
  }
  // An empty result means success; main tests it with ok().
  return {};
}

RenderResult drawers(WebContext<ByteBuf>& cx) {
  auto body = [](auto& c) -> RenderResult {
    auto heading = [](auto& h) -> RenderResult {
      QOVI_TRY(qovi_ui::drawer::DrawerTitle<>{.children = kBad}.render(h));
      return qovi_ui::drawer::DrawerDescription<>{.children = kBad}.render(h);
    };
    QOVI_TRY(qovi_ui::drawer::DrawerHeader<decltype(heading)>{.children = heading}.render(c));
    using Close = qovi_ui::drawer::DrawerClose<qovi_ui::button::Button<>>;
    return qovi_ui::drawer::DrawerFooter<Close>{.children = Close{.class_ = kBad, .children = qovi_ui::button::Button<>{.children = kBad}}}
        .render(c);
  };
  using Content = qovi_ui::drawer::DrawerContent<decltype(body)>;
  for (auto direction : {qovi_ui::drawer::DrawerDirection::Top, qovi_ui::drawer::DrawerDirection::Bottom, qovi_ui::drawer::DrawerDirection::Left,
                         qovi_ui::drawer::DrawerDirection::Right}) {
    // The direction is set on both the content and the drawer, and both take it from the loop
    // variable so that they agree. With show_close on, the panel has a corner close button besides
    // the one in the footer.
    QOVI_TRY((qovi_ui::drawer::Drawer<qovi_ui::drawer::DrawerTrigger<>, Content>{
        .trigger = qovi_ui::drawer::DrawerTrigger<>{.children = kBad},
        .content = Content{.direction = direction, .size = qovi_ui::drawer::DrawerSize::Lg, .show_close = true, .children = body},
        .id = kBad,
        .direction = direction,
        .should_scale_background = true}
                  .render(cx)));
  }
  // The handle is written once by itself, with its default settings.
  return qovi_ui::drawer::DrawerHandle{}.render(cx);
}

RenderResult popovers(WebContext<ByteBuf>& cx) {
  auto body = [](auto& c) -> RenderResult {
    // Here the hostile text goes straight into the context rather than through a component, so the
    // escaping of text() itself is covered.
    c.text(kBad);
    return qovi_ui::popover::PopoverClose<>{.class_ = kBad, .children = kBad}.render(c);
  };
  using Popover = qovi_ui::popover::Popover<std::string_view, decltype(body)>;
  // Both the closed and the open state are written, since the state may change the markup.
  for (bool open : {false, true}) {
    QOVI_TRY((Popover{.open = open,
                      .side = qovi_ui::popover::PopoverSide::Left,
                      .align = qovi_ui::popover::PopoverAlign::End,
                      .trigger = qovi_ui::popover::PopoverTrigger<>{.children = kBad},
                      .content = qovi_ui::popover::PopoverContent<decltype(body)>{.children = body}}
                  .render(cx)));
  }
  return {};
}

RenderResult tooltips(WebContext<ByteBuf>& cx) {
  for (auto delay : {qovi_ui::tooltip::TooltipDelay::None, qovi_ui::tooltip::TooltipDelay::Long}) {
    QOVI_TRY((qovi_ui::tooltip::Tooltip<>{.delay = delay,
                            .trigger = qovi_ui::tooltip::TooltipTrigger<>{.class_ = kBad, .children = kBad},
                            .content = qovi_ui::tooltip::TooltipContent<>{.children = kBad}}
                  .render(cx)));
  }
  return {};
}

RenderResult toasters(WebContext<ByteBuf>& cx) {
  QOVI_TRY(qovi_ui::sonner::Toaster{}.render(cx));
  // The first toaster uses only defaults; this one sets its options explicitly and carries the
  // hostile text in its class, the only free text it is given.
  return qovi_ui::sonner::Toaster{.position = qovi_ui::sonner::ToasterPosition::TopCenter,
                     .close_button = false,
                     .expand = false,
                     .rich_colors = true,
                     .class_ = kBad}
      .render(cx);
}

}  // namespace

int main() {
  ByteBuf out;
  // One context serves all the parts, so their markup collects in a single buffer in call order.
  // The buffer is declared first and so outlives the context.
  WebContext<ByteBuf> cx(out);
  // The element type is deduced from the braced list, so each part must have exactly the same
  // signature.
  for (auto part : {dialogs, alert_dialog, sheets, drawers, popovers, tooltips, toasters}) {
    // The buffer is printed only after the loop, so a failing part gives exit code 1 and no
    // partial page on standard output.
    if (!part(cx).ok()) return 1;
  }
  const auto bytes = out.to_vec().str();
  // A short write also counts as failure, so a truncated page cannot pass for a complete one.
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() ? 0 : 1;
}
