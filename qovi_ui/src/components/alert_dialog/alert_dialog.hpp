// The alert dialog: a modal confirmation closed by one of two footer buttons, a cancel
// and a confirming action. In the browser it is a dialog: its root carries the dialog's
// root hook beside its own marker, its trigger is a DialogTrigger, and its portal, overlay,
// panel and buttons carry the dialog's hooks. It has no corner close button.
//
// Example:
//   #include "qovi_ui/src/components/dialog/dialog.hpp"
//   auto body = qovi_ui::Seq{AlertDialogTitle{.children = "Delete the account?"},
//                            AlertDialogCancel{.children = "Cancel"}, AlertDialogAction{.children = "Delete"}};
//   return AlertDialog{.trigger = qovi_ui::dialog::DialogTrigger{.children = "Delete account"},
//                      .content = AlertDialogContent{.children = body}, .id = "delete"}
//       .render(cx);
#pragma once

#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"
#include "qovi_ui/src/components/overlay/parts.hpp"

namespace qovi_ui::alert_dialog {

inline constexpr std::string_view kActionClass =
    "inline-flex items-center justify-center gap-2 whitespace-nowrap rounded-md text-sm font-medium "
    "transition-colors h-9 px-4 py-2 bg-destructive text-destructive-foreground shadow-xs "
    "hover:bg-destructive/90 focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";
inline constexpr std::string_view kCancelClass =
    "inline-flex items-center justify-center gap-2 whitespace-nowrap rounded-md text-sm font-medium "
    "transition-colors h-9 px-4 py-2 border border-input bg-background text-foreground shadow-xs "
    "hover:bg-accent hover:text-accent-foreground focus-visible:outline-none focus-visible:ring-2 "
    "focus-visible:ring-ring";

namespace detail {

// The portal and overlay of a dialog, then the panel at the dialog's default width.
inline constexpr std::string_view kContentOpen =
    qovi_core::shared::joined<qovi_core::shared::piece<qovi_ui::dialog::detail::kPortalOpen>,
                              R"(<div data-dialog-content="" class=")", qovi_core::shared::piece<qovi_ui::dialog::kPanelClass>,
                              R"( max-w-lg" role="alertdialog" aria-modal="true" tabindex="-1">)">;

struct TitlePart : qovi_ui::dialog::detail::TitlePart {};
struct DescriptionPart : qovi_ui::dialog::detail::DescriptionPart {};
struct CancelPart {
  static constexpr std::string_view kOpen = R"(<button type="button" data-dialog-close="")";
  static constexpr std::string_view kBase = kCancelClass;
  static constexpr std::string_view kClose = "</button>";
};
struct ActionPart {
  static constexpr std::string_view kOpen = R"(<button type="button" data-dialog-close="")";
  static constexpr std::string_view kBase = kActionClass;
  static constexpr std::string_view kClose = "</button>";
};
struct HeaderPart : qovi_ui::dialog::detail::HeaderPart {};
struct FooterPart : qovi_ui::dialog::detail::FooterPart {};

}  // namespace detail

template <class Children = std::string_view>
using AlertDialogTitle = overlay::parts::TextPart<detail::TitlePart, Children>;
template <class Children = std::string_view>
using AlertDialogDescription = overlay::parts::TextPart<detail::DescriptionPart, Children>;
// Both footer buttons close the dialog; the cancel is outlined, the action destructive.
template <class Children = std::string_view>
using AlertDialogCancel = overlay::parts::TextPart<detail::CancelPart, Children>;
template <class Children = std::string_view>
using AlertDialogAction = overlay::parts::TextPart<detail::ActionPart, Children>;
template <class Children = std::string_view>
using AlertDialogHeader = overlay::parts::Section<detail::HeaderPart, Children>;
template <class Children = std::string_view>
using AlertDialogFooter = overlay::parts::Section<detail::FooterPart, Children>;

// The portal, the overlay and the panel (role alertdialog, no close button).
template <class Children = std::string_view>
struct AlertDialogContent {
  Children children{};

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(detail::kContentOpen);
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</div></div>");
    return {};
  }
};

// The root: the alert marker, then the dialog root hook; always written closed.
template <class Trigger = qovi_ui::dialog::DialogTrigger<>, class Content = AlertDialogContent<>>
struct AlertDialog {
  Trigger trigger{};
  Content content{};
  std::string_view id{};  // a marker, written as data-dialog-id

  QOVI_UI_PARTS_RENDER(Trigger, Content)

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(R"(<div data-alert-dialog-root="" data-dialog-root="" data-state="closed" data-dialog-id=")");
    cx.attr(self.id);
    cx.chunk(R"(">)");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).trigger));
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).content));
    cx.chunk("</div>");
    return {};
  }
};

}  // namespace qovi_ui::alert_dialog
