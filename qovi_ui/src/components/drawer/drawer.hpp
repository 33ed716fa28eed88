// The drawer: a panel that slides in from one edge over a dimmed overlay and can be dragged
// back out by its handle. Every drawer is written closed with its portal hidden; the
// client runtime opens, closes, traps the focus in and drags it through the data-drawer-*
// hooks (its own, not the dialog's).
//
// Example:
//   return Drawer{.trigger = DrawerTrigger{.children = "Open"},
//                 .content = DrawerContent{.direction = DrawerDirection::Right,
//                                          .children = DrawerTitle{.children = "Move goal"}},
//                 .direction = DrawerDirection::Right}
//       .render(cx);
//
// The root's direction and the content's are separate props; callers give both the same.
#pragma once

#include <array>
#include <cstddef>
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
#include "qovi_ui/src/components/drawer/recipe.hpp"
#include "qovi_ui/src/components/optional_part.hpp"
#include "qovi_ui/src/components/overlay/parts.hpp"

namespace qovi_ui::drawer {

using recipe::DrawerSize;

// The edge the drawer slides in from.
enum class DrawerDirection : std::uint8_t { Top, Bottom, Left, Right };

struct DirectionRow {
  DrawerDirection direction;
  std::string_view text;          // written as data-direction
  std::string_view classes;       // the panel's edge and slide animation
  std::string_view handle_class;  // the handle faces the middle of the screen
  bool handle_after;              // a top drawer's handle follows the children
  bool sized;                     // left and right drawers take the size's width class
};

inline constexpr std::array<DirectionRow, 4> kDirections{{
    {DrawerDirection::Top, "top",
     "inset-x-0 top-0 rounded-b-[10px] mb-24 max-h-[96%] data-[state=closed]:slide-out-to-top "
     "data-[state=open]:slide-in-from-top",
     "mx-auto mb-4 h-2 w-[100px] shrink-0 rounded-full bg-muted", true, false},
    {DrawerDirection::Bottom, "bottom",
     "inset-x-0 bottom-0 rounded-t-[10px] mt-24 max-h-[96%] data-[state=closed]:slide-out-to-bottom "
     "data-[state=open]:slide-in-from-bottom",
     "mx-auto mt-4 h-2 w-[100px] shrink-0 rounded-full bg-muted", false, false},
    {DrawerDirection::Left, "left",
     "inset-y-0 left-0 h-full rounded-r-[10px] data-[state=closed]:slide-out-to-left "
     "data-[state=open]:slide-in-from-left",
     "mx-auto mt-4 h-2 w-[100px] shrink-0 rounded-full bg-muted", false, true},
    {DrawerDirection::Right, "right",
     "inset-y-0 right-0 h-full rounded-l-[10px] data-[state=closed]:slide-out-to-right "
     "data-[state=open]:slide-in-from-right",
     "mx-auto mt-4 h-2 w-[100px] shrink-0 rounded-full bg-muted", false, true},
}};
static_assert(overlay::parts::in_enum_order(kDirections, &DirectionRow::direction));

constexpr const DirectionRow& direction_row(DrawerDirection d) noexcept {
  return kDirections[static_cast<std::size_t>(d)];
}

inline constexpr std::string_view kPanelClass =
    "fixed z-50 flex flex-col bg-background border border-border shadow-lg transition-transform duration-300 "
    "ease-in-out data-[state=open]:animate-in data-[state=closed]:animate-out";
inline constexpr std::string_view kOverlayClass =
    "fixed inset-0 z-50 bg-black/80 data-[state=open]:animate-in data-[state=closed]:animate-out "
    "data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0";

namespace detail {

// The portal, always closed and hidden, its empty overlay, and the panel's opening.
inline constexpr std::string_view kPortalOpen = qovi_core::shared::joined<
    R"(<div data-drawer-portal="" data-state="closed" style="display: none;"><div data-drawer-overlay="" class=")",
    qovi_core::shared::piece<kOverlayClass>, R"(" aria-hidden="true"></div><div data-drawer-content="" data-direction=")">;

template <class W>
void write_handle(qovi_core::web::WebContext<W>& cx, std::string_view handle_class) {
  cx.chunk(R"(<div data-drawer-handle="" class=")");
  cx.attr(handle_class);
  cx.chunk(R"("></div>)");
}

struct TriggerPart {
  static constexpr std::string_view kOpen = R"(<button type="button" data-drawer-trigger="" aria-haspopup="dialog")";
  static constexpr std::string_view kBase = qovi_ui::dialog::kTriggerClass;
  static constexpr std::string_view kClose = "</button>";
};
struct TitlePart {
  static constexpr std::string_view kOpen = R"(<h2 data-drawer-title="")";
  static constexpr std::string_view kBase = qovi_ui::dialog::kTitleClass;
  static constexpr std::string_view kClose = "</h2>";
};
struct DescriptionPart {
  static constexpr std::string_view kOpen = R"(<p data-drawer-description="")";
  static constexpr std::string_view kBase = qovi_ui::dialog::kDescriptionClass;
  static constexpr std::string_view kClose = "</p>";
};
struct HeaderPart {
  static constexpr std::string_view kOpen = R"(<div class="grid gap-1.5 p-4 text-center sm:text-left">)";
};
struct FooterPart {
  static constexpr std::string_view kOpen = R"(<div class="mt-auto flex flex-col gap-2 p-4">)";
};
struct ClosePart {
  static constexpr std::string_view kOpen = R"(<span data-drawer-close="")";
};

}  // namespace detail

// The button that opens the drawer (and closes it when open).
template <class Children = std::string_view>
using DrawerTrigger = overlay::parts::TextPart<detail::TriggerPart, Children>;
template <class Children = std::string_view>
using DrawerTitle = overlay::parts::TextPart<detail::TitlePart, Children>;
template <class Children = std::string_view>
using DrawerDescription = overlay::parts::TextPart<detail::DescriptionPart, Children>;
template <class Children = std::string_view>
using DrawerHeader = overlay::parts::Section<detail::HeaderPart, Children>;
template <class Children = std::string_view>
using DrawerFooter = overlay::parts::Section<detail::FooterPart, Children>;
// Makes any control inside it close the drawer; the child (normally a Button) renders itself.
template <class Children = std::string_view>
using DrawerClose = overlay::parts::CloseWrapper<detail::ClosePart, Children>;

// A drag handle on its own, with the class the content gives the handle of `direction`.
// The content writes its own handle; this is for panels laid out by hand.
struct DrawerHandle {
  DrawerDirection direction = DrawerDirection::Bottom;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    detail::write_handle(cx, direction_row(direction).handle_class);
    return {};
  }
};

// The portal, the overlay and the panel on its edge, with the drag handle on the side that
// faces the middle of the screen and the corner close button when asked for.
template <class Children = std::string_view>
struct DrawerContent {
  DrawerDirection direction = DrawerDirection::Bottom;
  std::optional<DrawerSize> size{};  // left and right only; absent: Md
  std::optional<std::string_view> class_{};
  bool show_handle = true;
  bool show_close = false;
  Children children{};

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    const DirectionRow& row = direction_row(self.direction);
    qovi_core::shared::ClassParts<4> classes;
    classes.add(kPanelClass).add(row.classes);
    if (row.sized) classes.add(recipe::DrawerRecipe::size_class(self.size));
    classes.add_user(self.class_);
    const bool handle_before = self.show_handle && !row.handle_after;
    const bool handle_after = self.show_handle && row.handle_after;

    cx.chunk(detail::kPortalOpen);
    cx.attr(row.text);
    cx.chunk(R"(")");
    overlay::parts::write_panel_attrs(cx, classes);
    if (handle_before) detail::write_handle(cx, row.handle_class);
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    if (handle_after) detail::write_handle(cx, row.handle_class);
    // The position classes are written twice on purpose.
    overlay::parts::write_panel_end(cx, self.show_close,
                                    qovi_core::shared::joined<R"(<button type="button" data-drawer-close="" class=")",
                                                              qovi_core::shared::piece<overlay::parts::kCloseButtonClass>,
                                                              R"( absolute right-4 top-4")">);
    return {};
  }
};

// The root: the unit the runtime opens, closes and looks up the other parts in. Always
// written closed.
template <class Trigger = DrawerTrigger<>, class Content = DrawerContent<>>
struct Drawer {
  OptionalPart<Trigger> trigger{};
  OptionalPart<Content> content{};
  std::optional<std::string_view> id{};  // a marker, written as data-drawer-id
  DrawerDirection direction = DrawerDirection::Bottom;
  bool should_scale_background = false;  // a marker no script reads

  QOVI_UI_PARTS_RENDER(Trigger, Content)

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(R"(<div data-drawer-root="" data-state="closed")");
    cx.attr_if("data-drawer-id", self.id);
    cx.chunk(R"( data-direction=")");
    cx.attr(direction_row(self.direction).text);
    cx.chunk(R"(")");
    cx.flag("data-should-scale-background", self.should_scale_background);
    cx.chunk(">");
    QOVI_TRY(overlay::parts::render_optional(cx, std::forward<Self>(self).trigger));
    QOVI_TRY(overlay::parts::render_optional(cx, std::forward<Self>(self).content));
    cx.chunk("</div>");
    return {};
  }
};

// A drawer given both its parts deduces their types, as `Drawer{.trigger = ..., .content = ...}`.
// The parts stay optional members, so a drawer written without them is still the bare root
// (`Drawer<>{}`).
template <class... A>
requires HasTwoParts<A...> Drawer(A...)
->Drawer<DeducedPartAt<0, A...>, DeducedPartAt<1, A...>>;
template <class... A>
requires HasNoParts<A...> Drawer(A...)
->Drawer<>;

}  // namespace qovi_ui::drawer
