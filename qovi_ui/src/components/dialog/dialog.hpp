// The dialog: a modal window centred over a dimmed overlay, opened by its trigger. Every
// dialog is written closed with its portal hidden; the client runtime opens and closes it
// through the data-dialog-* hooks, moves the focus into the panel and keeps Tab there.
//
// Example:
//   #include "qovi_ui/src/components/button/button.hpp"
//   auto done = DialogClose{.children = qovi_ui::button::Button{.children = "Done"}};
//   return Dialog{.trigger = DialogTrigger{.children = "Edit profile"},
//                 .content = DialogContent{.children = qovi_ui::Seq{DialogTitle{.children = "Edit profile"}, done}}}
//       .render(cx);
//
// The body normally writes a DialogHeader (title and description), its own content and a
// DialogFooter whose buttons are wrapped in DialogClose. DialogClose itself is a plain
// wrapper that no keyboard reaches: give it a button, as above, not a bare text.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/components/dialog/recipe.hpp"
#include "qovi_ui/src/components/optional_part.hpp"
#include "qovi_ui/src/components/overlay/parts.hpp"

namespace qovi_ui::dialog {

using recipe::DialogSize;

inline constexpr std::string_view kPanelClass =
    "fixed left-1/2 top-1/2 z-50 -translate-x-1/2 -translate-y-1/2 grid w-full max-w-[calc(100%-2rem)] gap-4 border "
    "border-border bg-background p-6 shadow-lg duration-200 data-[state=open]:animate-in "
    "data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 "
    "data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 rounded-lg";
inline constexpr std::string_view kOverlayClass =
    "fixed inset-0 z-50 bg-black/50 data-[state=open]:animate-in data-[state=closed]:animate-out "
    "data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0";
// The trigger buttons of the dialog, the sheet, the drawer and the popover share it.
inline constexpr std::string_view kTriggerClass =
    "inline-flex items-center justify-center gap-2 whitespace-nowrap text-sm font-medium transition-all "
    "cursor-pointer rounded-md h-9 px-4 py-2 border border-input bg-background text-foreground shadow-xs "
    "hover:bg-accent hover:text-accent-foreground";
inline constexpr std::string_view kTitleClass = "text-lg font-semibold leading-none tracking-tight text-foreground";
inline constexpr std::string_view kDescriptionClass = "text-sm text-muted-foreground";

namespace detail {

// The overlay on its own: an empty element, closed before the panel opens.
inline constexpr std::string_view kOverlay =
    qovi_core::shared::joined<R"(<div data-dialog-overlay="" class=")", qovi_core::shared::piece<kOverlayClass>,
                              R"(" aria-hidden="true"></div>)">;

// The portal, always closed and hidden, holding the overlay; the panel follows.
inline constexpr std::string_view kPortalOpen =
    qovi_core::shared::joined<R"(<div data-dialog-portal="" data-state="closed" style="display: none;">)",
                              qovi_core::shared::piece<kOverlay>>;

struct TriggerPart {
  static constexpr std::string_view kOpen = R"(<button type="button" data-dialog-trigger="" aria-haspopup="dialog")";
  static constexpr std::string_view kBase = kTriggerClass;
  static constexpr std::string_view kClose = "</button>";
};
struct TitlePart {
  static constexpr std::string_view kOpen = R"(<h2 data-dialog-title="")";
  static constexpr std::string_view kBase = kTitleClass;
  static constexpr std::string_view kClose = "</h2>";
};
struct DescriptionPart {
  static constexpr std::string_view kOpen = R"(<p data-dialog-description="")";
  static constexpr std::string_view kBase = kDescriptionClass;
  static constexpr std::string_view kClose = "</p>";
};
struct HeaderPart {
  static constexpr std::string_view kOpen = R"(<div class="flex flex-col space-y-1.5 text-center sm:text-left">)";
};
struct FooterPart {
  static constexpr std::string_view kOpen =
      R"(<div class="flex flex-col-reverse sm:flex-row sm:justify-end sm:space-x-2">)";
};
struct ClosePart {
  static constexpr std::string_view kOpen = R"(<span data-dialog-close="")";
};

}  // namespace detail

// The button that opens the dialog (and closes it when open).
template <class Children = std::string_view>
using DialogTrigger = overlay::parts::TextPart<detail::TriggerPart, Children>;
template <class Children = std::string_view>
using DialogTitle = overlay::parts::TextPart<detail::TitlePart, Children>;
template <class Children = std::string_view>
using DialogDescription = overlay::parts::TextPart<detail::DescriptionPart, Children>;
template <class Children = std::string_view>
using DialogHeader = overlay::parts::Section<detail::HeaderPart, Children>;
template <class Children = std::string_view>
using DialogFooter = overlay::parts::Section<detail::FooterPart, Children>;
// Makes any control inside it close the dialog; the child (normally a Button) renders itself.
template <class Children = std::string_view>
using DialogClose = overlay::parts::CloseWrapper<detail::ClosePart, Children>;

// The overlay element alone, as the content writes it inside its portal.
struct DialogOverlay {
  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(detail::kOverlay);
    return {};
  }
};

// The portal, the overlay and the panel, with the corner close button unless cleared.
template <class Children = std::string_view>
struct DialogContent {
  std::optional<DialogSize> size{};  // absent: Md
  bool show_close = true;
  std::optional<std::string_view> class_{};
  Children children{};

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    qovi_core::shared::ClassParts<3> classes;
    classes.add(kPanelClass).add(recipe::DialogRecipe::size_class(self.size)).add_user(self.class_);
    cx.chunk(detail::kPortalOpen);
    cx.chunk(R"(<div data-dialog-content="")");
    overlay::parts::write_panel_attrs(cx, classes);
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    // The position classes are written twice on purpose.
    overlay::parts::write_panel_end(
        cx, self.show_close,
        qovi_core::shared::joined<
            R"(<button type="button" data-dialog-close="" class=")", qovi_core::shared::piece<overlay::parts::kCloseButtonClass>,
            R"( data-[state=open]:bg-accent data-[state=open]:text-muted-foreground absolute right-4 top-4")">);
    return {};
  }
};

// The root: the unit the runtime opens and closes (the sheet's root too). Always written
// closed.
template <class Trigger = DialogTrigger<>, class Content = DialogContent<>>
struct Dialog {
  OptionalPart<Trigger> trigger{};
  OptionalPart<Content> content{};
  std::optional<std::string_view> id{};  // a marker, written as data-dialog-id

  QOVI_UI_PARTS_RENDER(Trigger, Content)

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(R"(<div data-dialog-root="" data-state="closed")");
    cx.attr_if("data-dialog-id", self.id);
    cx.chunk(">");
    QOVI_TRY(overlay::parts::render_optional(cx, std::forward<Self>(self).trigger));
    QOVI_TRY(overlay::parts::render_optional(cx, std::forward<Self>(self).content));
    cx.chunk("</div>");
    return {};
  }
};

// A dialog given both its parts deduces their types, as `Dialog{.trigger = ..., .content = ...}`
// (and so does a sheet, whose root this is). The parts stay optional members, so a dialog
// written without them is still the bare root. A guide reads the initialisers by position:
// the parts come first, and a text is never taken for one.
template <DeducedPart Trigger, DeducedPart Content>
Dialog(Trigger, Content, std::optional<std::string_view> = {}) -> Dialog<Trigger, Content>;
Dialog(std::optional<std::string_view>)->Dialog<>;

}  // namespace qovi_ui::dialog
