// The sheet: a dialog whose panel slides in from one edge of the screen. It writes the
// dialog's root, trigger, portal, overlay and close hooks, so the runtime's dialog handler
// opens and closes it; only its panel differs, marked data-sheet-content and carrying
// data-side, from which the stylesheet picks the slide animation of that edge.
//
// Example:
//   return Sheet{.trigger = SheetTrigger{.children = "Open"},
//                .content = SheetContent{.side = SheetSide::Left, .children = SheetTitle{.children = "Edit profile"}}}
//       .render(cx);
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"
#include "qovi_ui/src/components/overlay/parts.hpp"

namespace qovi_ui::sheet {

enum class SheetSide : std::uint8_t { Top, Right, Bottom, Left };

struct SideRow {
  SheetSide side;
  std::string_view text;     // written as data-side
  std::string_view classes;  // the panel's edge and extent
};

inline constexpr std::array<SideRow, 4> kSides{{
    {SheetSide::Top, "top", "inset-x-0 top-0 border-b border-border"},
    {SheetSide::Right, "right", "inset-y-0 right-0 h-full w-3/4 border-l border-border sm:max-w-sm"},
    {SheetSide::Bottom, "bottom", "inset-x-0 bottom-0 border-t border-border"},
    {SheetSide::Left, "left", "inset-y-0 left-0 h-full w-3/4 border-r border-border sm:max-w-sm"},
}};
static_assert(overlay::parts::in_enum_order(kSides, &SideRow::side));

inline constexpr std::string_view kPanelClass = "fixed z-50 flex flex-col gap-4 bg-background p-6 shadow-lg";

namespace detail {

struct TriggerPart : qovi_ui::dialog::detail::TriggerPart {};
struct TitlePart {
  static constexpr std::string_view kOpen = R"(<h2 data-slot="sheet-title")";
  static constexpr std::string_view kBase = "text-lg font-semibold text-foreground";
  static constexpr std::string_view kClose = "</h2>";
};
struct DescriptionPart {
  static constexpr std::string_view kOpen = R"(<p data-slot="sheet-description")";
  static constexpr std::string_view kBase = qovi_ui::dialog::kDescriptionClass;
  static constexpr std::string_view kClose = "</p>";
};
struct HeaderPart {
  static constexpr std::string_view kOpen = R"(<div data-slot="sheet-header" class="flex flex-col gap-1.5">)";
};
struct FooterPart {
  static constexpr std::string_view kOpen = R"(<div data-slot="sheet-footer" class="mt-auto flex flex-col gap-2">)";
};
struct ClosePart : qovi_ui::dialog::detail::ClosePart {};

}  // namespace detail

// The button that opens the sheet (the dialog's trigger hook).
template <class Children = std::string_view>
using SheetTrigger = overlay::parts::TextPart<detail::TriggerPart, Children>;
template <class Children = std::string_view>
using SheetTitle = overlay::parts::TextPart<detail::TitlePart, Children>;
template <class Children = std::string_view>
using SheetDescription = overlay::parts::TextPart<detail::DescriptionPart, Children>;
template <class Children = std::string_view>
using SheetHeader = overlay::parts::Section<detail::HeaderPart, Children>;
template <class Children = std::string_view>
using SheetFooter = overlay::parts::Section<detail::FooterPart, Children>;
// Makes any control inside it close the sheet.
template <class Children = std::string_view>
using SheetClose = overlay::parts::CloseWrapper<detail::ClosePart, Children>;

// The portal, the overlay and the panel on its edge, with the corner close button unless
// cleared.
template <class Children = std::string_view>
struct SheetContent {
  SheetSide side = SheetSide::Right;
  std::optional<std::string_view> class_{};
  bool show_close = true;
  Children children{};

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    const SideRow& row = kSides[static_cast<std::size_t>(self.side)];
    qovi_core::shared::ClassParts<3> classes;
    classes.add(kPanelClass).add(row.classes).add_user(self.class_);
    cx.chunk(qovi_ui::dialog::detail::kPortalOpen);
    cx.chunk(R"(<div data-sheet-content="" data-side=")");
    cx.attr(row.text);
    cx.chunk(R"(")");
    overlay::parts::write_panel_attrs(cx, classes);
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    overlay::parts::write_panel_end(
        cx, self.show_close,
        qovi_core::shared::joined<R"(<button type="button" data-dialog-close="" class=")",
                                  qovi_core::shared::piece<overlay::parts::kCloseButtonClass>, R"(")">);
    return {};
  }
};

// The root: the dialog's own, so the runtime's dialog handler drives the sheet. Always
// written closed.
template <class Trigger = SheetTrigger<>, class Content = SheetContent<>>
using Sheet = qovi_ui::dialog::Dialog<Trigger, Content>;

}  // namespace qovi_ui::sheet
