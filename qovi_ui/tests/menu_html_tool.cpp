// Writes a dropdown menu and a menubar with every kind of row, for the HTML check.
#include <cstdio>
#include <type_traits>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/menubar/menubar.hpp"

namespace dd = qovi_ui::components::dropdown_menu::dropdown_menu;
namespace mb = qovi_ui::components::menubar::menubar;
namespace rows = qovi_ui::components::menu::rows;
using qovi_core::RenderResult;

namespace {

// One row of every kind, in family F.
template <class F>
struct AllRows {
  template <class W>
  RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    QOVI_TRY((rows::Label<F>{.children = "My <account>", .inset = true}.render(cx)));
    QOVI_TRY((rows::Separator<F>{}.render(cx)));
    auto undo = [](auto& c) -> RenderResult {
      c.text("Undo & redo");
      return rows::Shortcut<F>{.children = "⌘Z"}.render(c);
    };
    QOVI_TRY((rows::Group<F, rows::Item<F, decltype(undo)>>{.children = {.children = undo}}.render(cx)));
    QOVI_TRY((rows::Item<F>{.children = "Disabled", .disabled = true}.render(cx)));
    QOVI_TRY((rows::CheckboxItem<F>{.children = "Status bar", .checked = true}.render(cx)));
    QOVI_TRY((rows::CheckboxItem<F>{.children = "Panel", .disabled = true}.render(cx)));
    auto radios = [](auto& c) -> RenderResult {
      QOVI_TRY((rows::RadioItem<F>{.value = "light", .children = "Light"}.render(c)));
      return rows::RadioItem<F>{.value = "system", .checked = true, .children = "System"}.render(c);
    };
    QOVI_TRY((rows::RadioGroup<F, decltype(radios)>{.value = "system", .children = radios}.render(cx)));
    if constexpr (std::is_same_v<F, dd::DropdownFamily>) {
      using Sub = dd::DropdownMenuSub<dd::DropdownMenuSubTrigger<>, dd::DropdownMenuSubContent<dd::DropdownMenuItem<>>>;
      return Sub{.trigger = {.children = "More \"tools\""}, .content = {.children = {.children = "Save page"}}}.render(cx);
    } else {
      auto sub = [](auto& c) -> RenderResult {
        QOVI_TRY((mb::MenubarSubTrigger<>{.children = "More \"tools\""}.render(c)));
        return mb::MenubarSubContent<mb::MenubarItem<>>{.children = {.children = "Save page"}}.render(c);
      };
      return mb::MenubarSub<decltype(sub)>{.children = sub}.render(cx);
    }
  }
};

struct Button {
  template <class W>
  RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<button type="button">Open</button>)");
    return {};
  }
};

template <class W>
RenderResult page(qovi_core::web::WebContext<W>& cx) {
  using Trigger = dd::DropdownMenuTrigger<Button>;
  using Content = dd::DropdownMenuContent<AllRows<dd::DropdownFamily>>;
  QOVI_TRY((dd::DropdownMenu<Trigger, Content>{.trigger = Trigger{.children = Button{}, .class_ = "w-full"},
                                               .content = Content{.children = AllRows<dd::DropdownFamily>{}}}
                .render(cx)));
  auto menu = [](auto& c) -> RenderResult {
    QOVI_TRY(mb::MenubarTrigger<>{.children = "File"}.render(c));
    return mb::MenubarContent<AllRows<mb::MenubarFamily>>{}.render(c);
  };
  return mb::Menubar<mb::MenubarMenu<decltype(menu)>>{.children = {.children = menu}}.render(cx);
}

}  // namespace

int main() {
  qovi_core::shared::ByteBuf buf;
  qovi_core::web::WebContext<qovi_core::shared::ByteBuf> cx(buf);
  if (!page(cx).ok()) return 1;
  std::fwrite(buf.view().data(), 1, buf.view().size(), stdout);
  return 0;
}
