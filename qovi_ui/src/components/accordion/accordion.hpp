// The accordion: stacked items, each a heading button over a panel. Every item is written
// closed; the client runtime opens the items named by the root's value at page load and
// handles clicks and keys by the data-accordion-* hooks.
//
// Example:
//   auto faq = qovi_ui::Seq{AccordionTrigger{.children = "Is it accessible?"},
//                           AccordionContent{.children = "Yes: it follows the WAI-ARIA pattern."}};
//   return Accordion{.collapsible = true, .value = "a11y", .children = AccordionItem{.value = "a11y", .children = faq}}
//       .render(cx);
//
// Containers also offer open_tag(cx) and close_tag(cx), for callers that write their children in
// place between the two.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/components/part_markup.hpp"

namespace qovi_ui::accordion {

// Whether one item or several may be open at a time.
enum class AccordionType : std::uint8_t { Single, Multiple };

inline constexpr std::array<std::string_view, 2> kTypeWords{"single", "multiple"};

inline constexpr std::string_view kRootClass = "w-full";
inline constexpr std::string_view kItemClass = "border-b border-border";
inline constexpr std::string_view kTriggerClass =
    "flex flex-1 items-center justify-between py-4 text-sm font-medium text-foreground transition-all hover:underline text-left [&[data-state=open]>svg]:rotate-180";
inline constexpr std::string_view kContentClass =
    "overflow-hidden text-sm text-muted-foreground data-[state=closed]:animate-accordion-up data-[state=open]:animate-accordion-down";

namespace detail {
inline constexpr std::string_view kChevronTail =
    R"~(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" class="shrink-0 transition-transform duration-200"><path d="m6 9 6 6 6-6"/></svg>)~";
inline constexpr std::string_view kChevron =
    qovi_core::shared::joined<qovi_core::shared::piece<part_markup::kSvgOpen>, qovi_core::shared::piece<kChevronTail>>;
}  // namespace detail

// The root: the scope of its items, with the type, collapsibility and the values to open.
template <class Children = std::string_view>
struct Accordion {
  AccordionType type = AccordionType::Single;
  bool collapsible = false;                  // the only open item of a single accordion may close
  std::optional<std::string_view> value{};   // items opened at page load, comma-separated
  std::optional<std::string_view> class_{};  // after "w-full"
  Children children{};                       // the items

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-accordion-root="" data-type=")");
    cx.attr(kTypeWords[static_cast<std::size_t>(type)]);
    cx.chunk(R"(" data-collapsible=")");
    cx.attr(part_markup::flag_word(collapsible));
    cx.chunk(R"(")");
    cx.attr_if("data-value", value);
    part_markup::class_attr(cx, kRootClass, class_);
    cx.chunk(">");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div>")
};

// One item: a trigger followed by its panel, always written closed.
template <class Children = std::string_view>
struct AccordionItem {
  std::string_view value{};  // matched against the root's value
  bool disabled = false;     // the runtime will not open it
  Children children{};

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-accordion-item="" data-value=")");
    cx.attr(value);
    cx.chunk(R"(" data-state="closed" data-disabled=")");
    cx.attr(part_markup::flag_word(disabled));
    cx.chunk(R"(" class="border-b border-border">)");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div>")
};

// The heading button of an item, with its chevron.
template <class Children = std::string_view>
struct AccordionTrigger {
  std::optional<std::string_view> class_{};
  Children children{};  // the label

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(R"(<h3 class="flex"><button type="button" data-accordion-trigger="" aria-expanded="false")");
    part_markup::class_attr(cx, kTriggerClass, self.class_);
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk(detail::kChevron);
    cx.chunk("</button></h3>");
    return {};
  }
};

// The panel of an item, hidden until the runtime opens it.
template <class Children = std::string_view>
struct AccordionContent {
  std::optional<std::string_view> class_{};
  Children children{};

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-accordion-content="" data-state="closed" role="region" hidden="")");
    part_markup::class_attr(cx, kContentClass, class_);
    cx.chunk(R"(><div class="pb-4 pt-0">)");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div></div>")
};

}  // namespace qovi_ui::accordion
