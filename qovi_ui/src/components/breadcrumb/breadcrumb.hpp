// The breadcrumb: the path to the current page as a navigation landmark holding an
// ordered list of links, separators, an optional ellipsis and the current page. Pure
// markup: every element names its part in data-slot, and nothing is scripted.
//
// Example:
//   auto items = [](decltype(cx) c) -> qovi_core::RenderResult {
//     QOVI_TRY((BreadcrumbItem{.children = BreadcrumbLink{.href = "/", .children = "Home"}}.render(c)));
//     QOVI_TRY(BreadcrumbSeparator{}.render(c));
//     return BreadcrumbItem{.children = BreadcrumbPage{.children = "Settings"}}.render(c);
//   };
//   return Breadcrumb{.children = BreadcrumbList{.children = items}}.render(cx);
//
// Containers also offer open_tag(cx) and close_tag(cx), for callers that write their
// children in place between the two.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/optional_part.hpp"
#include "qovi_ui/src/components/part_markup.hpp"

namespace qovi_ui::breadcrumb {

using qovi_core::shared::joined;
using qovi_core::shared::piece;

inline constexpr std::string_view kListClass =
    "flex flex-wrap items-center gap-1.5 break-words text-sm text-muted-foreground sm:gap-2.5";
inline constexpr std::string_view kItemClass = "inline-flex items-center gap-1.5";
inline constexpr std::string_view kLinkClass = "transition-colors hover:text-foreground";
inline constexpr std::string_view kPageClass = "font-normal text-foreground";
inline constexpr std::string_view kSeparatorClass = "[&>svg]:h-3.5 [&>svg]:w-3.5";
inline constexpr std::string_view kEllipsisClass = "flex h-9 w-9 items-center justify-center";

namespace detail {
// The list's and an item's opening chunk, base class and closing chunk.
QOVI_UI_PART_SLOT(ListSlot, R"(<ol data-slot="breadcrumb-list")", kListClass, "</ol>");
QOVI_UI_PART_SLOT(ItemSlot, R"(<li data-slot="breadcrumb-item")", kItemClass, "</li>");

inline constexpr std::string_view kMoreTail =
    R"~(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><circle cx="12" cy="12" r="1"/><circle cx="19" cy="12" r="1"/><circle cx="5" cy="12" r="1"/></svg>)~";
}  // namespace detail

inline constexpr std::string_view kChevronRight = part_markup::kChevronRight;
inline constexpr std::string_view kMoreHorizontal = joined<piece<part_markup::kSvgOpen>, piece<detail::kMoreTail>>;

// The landmark. It takes no class.
template <class Children = std::string_view>
struct Breadcrumb {
  Children children{};  // one BreadcrumbList

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<nav aria-label="breadcrumb" data-slot="breadcrumb">)");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</nav>")
};

// The ordered list: items with a separator between each two neighbours.
template <class Children = std::string_view>
using BreadcrumbList = part_markup::ClassedPart<detail::ListSlot, Children>;

// One entry: a link, an ellipsis or the current page.
template <class Children = std::string_view>
using BreadcrumbItem = part_markup::ClassedPart<detail::ItemSlot, Children>;

// A link to an ancestor. A javascript: or vbscript: target is written as href="", so a
// breadcrumb never runs script.
template <class Children = std::string_view>
struct BreadcrumbLink {
  std::optional<std::string_view> class_{};
  std::optional<std::string_view> href{};  // absent writes no href
  Children children{};                     // the label

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<a data-slot="breadcrumb-link")");
    part_markup::class_attr(cx, kLinkClass, class_);
    if (href) part_markup::safe_href(cx, *href);
    cx.chunk(">");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</a>")
};

// The current page: text marked as the current link, not a link.
template <class Children = std::string_view>
struct BreadcrumbPage {
  std::optional<std::string_view> class_{};
  Children children{};

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<span data-slot="breadcrumb-page" role="link" aria-disabled="true" aria-current="page")");
    part_markup::class_attr(cx, kPageClass, class_);
    cx.chunk(">");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</span>")
};

// A list entry of its own between two items: the caller's content, or a chevron.
template <class Children = std::string_view>
struct BreadcrumbSeparator {
  std::optional<std::string_view> class_{};
  OptionalPart<Children> children{};  // absent writes the chevron

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(R"(<li data-slot="breadcrumb-separator" role="presentation" aria-hidden="true")");
    part_markup::class_attr(cx, kSeparatorClass, self.class_);
    cx.chunk(">");
    if (self.children) {
      QOVI_TRY(qovi_core::render::render_child(cx, *std::forward<Self>(self).children));
    } else {
      cx.chunk(kChevronRight);
    }
    cx.chunk("</li>");
    return {};
  }
};

// A separator given its content deduces the content's type, as
// `BreadcrumbSeparator{.children = Slash{}}`. The content stays an optional member, since an
// absent one writes the chevron. A guide reads the initialisers by position (see TextView).
template <class C>
BreadcrumbSeparator(C) -> BreadcrumbSeparator<std::conditional_t<TextView<C>, std::string_view, C>>;
template <class Class, class C>
BreadcrumbSeparator(Class, C) -> BreadcrumbSeparator<C>;

// Collapsed levels: three dots and the hidden label "More".
struct BreadcrumbEllipsis {
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<span data-slot="breadcrumb-ellipsis" role="presentation" aria-hidden="true")");
    part_markup::class_attr(cx, kEllipsisClass, class_);
    cx.chunk(joined<">", piece<kMoreHorizontal>, R"(<span class="sr-only">More</span></span>)">);
    return {};
  }
};

}  // namespace qovi_ui::breadcrumb
