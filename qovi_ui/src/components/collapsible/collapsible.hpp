// The collapsible: one panel shown and hidden under a button. The root holds the state;
// the content is always written closed and the client runtime syncs it with the root at
// page load, then toggles both on click, Enter or Space. The sidebar's collapsible menu
// item and its menu button in trigger form write the same hooks.
//
// Example:
//   auto body = [](decltype(cx) c) -> qovi_core::RenderResult {
//     QOVI_TRY(CollapsibleTrigger{.children = "Show the repositories"}.render(c));
//     return CollapsibleContent{.children = "@radix-ui/colors"}.render(c);
//   };
//   return Collapsible{.open = true, .class_ = "w-[350px] space-y-2", .children = body}.render(cx);
//
// Root and content also offer open_tag(cx) and close_tag(cx), for callers that write their
// children in place between the two.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/part_markup.hpp"

namespace qovi_ui::collapsible {

inline constexpr std::string_view kContentClass = "overflow-hidden data-[state=closed]:hidden";

// The root and the trigger have an empty base class: their class attribute is always
// written, ` class=""` alone or one space before the caller's class (intended).
inline constexpr std::string_view kRootClass = "";
inline constexpr std::string_view kTriggerClass = "";

namespace detail {
// The trigger's and the content's opening chunk, base class and closing chunk.
QOVI_UI_PART_SLOT(TriggerSlot, R"(<button type="button" data-slot="collapsible-trigger" data-collapsible-trigger="")",
                  kTriggerClass, "</button>");
QOVI_UI_PART_SLOT(ContentSlot, R"(<div data-slot="collapsible-content" data-collapsible-content="" data-state="closed")",
                  kContentClass, "</div>");
}  // namespace detail

constexpr std::string_view state_word(bool open) noexcept { return open ? "open" : "closed"; }

template <class Children = std::string_view>
struct Collapsible {
  bool open = false;  // the state at page load
  bool disabled = false;
  std::optional<std::string_view> id{};
  std::optional<std::string_view> class_{};
  Children children{};  // the trigger, the content and anything around them

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-slot="collapsible" data-collapsible-root="" data-state=")");
    cx.attr(state_word(open));
    cx.chunk(R"(" data-disabled=")");
    cx.attr(part_markup::flag_word(disabled));
    cx.chunk(R"(")");
    cx.attr_if("id", id);
    part_markup::class_attr(cx, kRootClass, class_);
    cx.chunk(">");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div>")
};

// The button that toggles the nearest enclosing root. It writes no ARIA state.
template <class Children = std::string_view>
using CollapsibleTrigger = part_markup::ClassedPart<detail::TriggerSlot, Children>;

// The panel, written closed whatever the root says; its class hides it while closed.
template <class Children = std::string_view>
using CollapsibleContent = part_markup::ClassedPart<detail::ContentSlot, Children>;

}  // namespace qovi_ui::collapsible
