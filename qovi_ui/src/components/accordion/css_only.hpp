// The accordion that needs no script: each item is a visually hidden checkbox (multiple
// mode) or radio (single mode) input, a label tied to it as the header, and a panel whose
// grid row the utility classes grow while the input is checked.
//
//   AccordionCSSOnly{.mode = AccordionCSSOnlyMode::Single, .name = "faq", .children = items}
//   AccordionCSSOnlyItem{.value = "faq-1", .title = "Q", .content = "A", .mode = ..., .name = "faq"}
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
#include "qovi_ui/src/components/part_markup.hpp"

namespace qovi_ui::accordion::css_only {

using qovi_core::shared::joined;
using qovi_core::shared::piece;

// Multiple: independent checkboxes. Single: radios sharing one name.
enum class AccordionCSSOnlyMode : std::uint8_t { Multiple, Single };

inline constexpr std::array<std::string_view, 2> kModeWords{"multiple", "single"};
inline constexpr std::array<std::string_view, 2> kInputTypes{"checkbox", "radio"};

inline constexpr std::string_view kItemClass = "border-b border-border group/item relative";
inline constexpr std::string_view kDisabledClass = "pointer-events-none opacity-50";
inline constexpr std::string_view kLabelClass =
    "flex flex-1 items-center justify-between py-4 text-sm font-medium text-foreground transition-all hover:underline text-left cursor-pointer";
inline constexpr std::string_view kPanelClass =
    "grid grid-rows-[0fr] transition-all duration-300 peer-checked:grid-rows-[1fr]";
inline constexpr std::string_view kContentClass = "pb-4 pt-0 text-sm text-muted-foreground";

namespace detail {
inline constexpr std::string_view kChevronTail =
    R"~(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" class="shrink-0 transition-transform duration-200 peer-checked:group-[]/item:rotate-180"><path d="m6 9 6 6 6-6"/></svg>)~";
inline constexpr std::string_view kChevron = joined<piece<part_markup::kSvgOpen>, piece<kChevronTail>>;

// The end of the input and the start of the label, one template per state: checked when
// rendered open, and disabled so that the keyboard cannot toggle a disabled item either.
inline constexpr std::string_view kInputEnd = R"( class="peer absolute opacity-0 -z-10"><label)";
inline constexpr std::string_view kInputEndOpen = R"( class="peer absolute opacity-0 -z-10" checked=""><label)";
inline constexpr std::string_view kInputEndDisabled = R"( class="peer absolute opacity-0 -z-10" disabled=""><label)";
inline constexpr std::string_view kInputEndOpenDisabled =
    R"( class="peer absolute opacity-0 -z-10" checked="" disabled=""><label)";

constexpr std::string_view input_end(bool open, bool disabled) noexcept {
  if (disabled) return open ? kInputEndOpenDisabled : kInputEndDisabled;
  return open ? kInputEndOpen : kInputEnd;
}
}  // namespace detail

// The root: a full-width box that marks the mode and the name its items share.
template <class Children = std::string_view>
struct AccordionCSSOnly {
  AccordionCSSOnlyMode mode = AccordionCSSOnlyMode::Multiple;
  std::string_view name{};  // the items' shared input name
  Children children{};

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div class="w-full" data-accordion-css-only="" data-mode=")");
    cx.attr(kModeWords[static_cast<std::size_t>(mode)]);
    cx.chunk(R"(" data-name=")");
    cx.attr(name);
    cx.chunk(R"(">)");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div>")
};

// One section. Its mode and name are the root's; nothing checks that they agree.
template <class Title = std::string_view, class Content = std::string_view>
struct AccordionCSSOnlyItem {
  std::string_view value{};  // the input's id and the label's for: unique in the document
  Title title{};
  Content content{};
  bool open = false;      // the input starts checked
  bool disabled = false;  // dimmed, ignores the pointer, and its input is disabled
  AccordionCSSOnlyMode mode = AccordionCSSOnlyMode::Multiple;
  std::string_view name{};
  std::optional<std::string_view> class_{};  // after the base class, before the disabled classes

  template <class W>
  requires qovi_core::render::WebRender<const Title&, W> && qovi_core::render::WebRender<const Content&, W>
      qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx)
  const {
    qovi_core::shared::ClassParts<3> parts;
    parts.add(kItemClass).add_user(class_);
    if (disabled) parts.add(kDisabledClass);
    cx.chunk("<div");
    cx.classes(parts);
    cx.chunk(R"(><input type=")");
    cx.attr(kInputTypes[static_cast<std::size_t>(mode)]);
    cx.chunk(R"(" name=")");
    cx.attr(name);
    cx.chunk(R"(" id=")");
    cx.attr(value);
    cx.chunk(R"(")");
    cx.chunk(detail::input_end(open, disabled));
    cx.chunk(R"( for=")");
    cx.attr(value);
    cx.chunk(joined<R"(" class=")", piece<kLabelClass>, R"(">)">);
    QOVI_TRY(qovi_core::render::render_child(cx, title));
    cx.chunk(joined<piece<detail::kChevron>, R"(</label><div class=")", piece<kPanelClass>,
                    R"("><div class="overflow-hidden"><div class=")", piece<kContentClass>, R"(">)">);
    QOVI_TRY(qovi_core::render::render_child(cx, content));
    cx.chunk("</div></div></div></div>");
    return {};
  }
};

}  // namespace qovi_ui::accordion::css_only
