// The rows of a menu panel, written once for both menu families: groups, items, labels,
// separators, shortcuts, checkbox and radio items, and the parts of a sub-menu. A family
// is a traits type that names its hook prefix and the few classes it does not share
// (see DropdownFamily and MenubarFamily); each family's header gives the rows their names.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_ui::menu::rows {

using qovi_core::shared::joined;
using qovi_core::shared::piece;

// Classes and icons that both families share.
inline constexpr std::string_view kItemClass =
    "relative flex items-center gap-2 rounded-sm px-2 py-1.5 text-sm cursor-default select-none outline-none transition-colors data-[disabled]:pointer-events-none data-[disabled]:opacity-50 hover:bg-accent hover:text-accent-foreground focus:bg-accent focus:text-accent-foreground [&>svg]:size-4 [&>svg]:shrink-0";
inline constexpr std::string_view kChoiceItemClass =
    "relative flex items-center rounded-sm py-1.5 pl-8 pr-2 text-sm cursor-default select-none outline-none transition-colors data-[disabled]:pointer-events-none data-[disabled]:opacity-50 hover:bg-accent hover:text-accent-foreground focus:bg-accent focus:text-accent-foreground";  // checkbox and radio items
inline constexpr std::string_view kIndicatorClass = "absolute left-2 flex size-3.5 items-center justify-center";
inline constexpr std::string_view kShortcutClass = "ml-auto text-xs tracking-widest text-muted-foreground";
inline constexpr std::string_view kSubTriggerClass =
    "flex items-center gap-2 rounded-sm px-2 py-1.5 text-sm cursor-default select-none outline-none transition-colors hover:bg-accent hover:text-accent-foreground focus:bg-accent focus:text-accent-foreground data-[state=open]:bg-accent data-[state=open]:text-accent-foreground [&>svg]:size-4 [&>svg]:shrink-0";
inline constexpr std::string_view kInsetClass = "pl-8";

inline constexpr std::string_view kSvgOpen = R"(<svg xmlns="http://www.w3.org/2000/svg)";
inline constexpr std::string_view kCheckMark =
    joined<piece<kSvgOpen>,
           R"(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><polyline points="20 6 9 17 4 12"/></svg>)">;
inline constexpr std::string_view kDot =
    joined<piece<kSvgOpen>,
           R"(" width="16" height="16" viewBox="0 0 24 24" fill="currentColor"><circle cx="12" cy="12" r="4"/></svg>)">;
inline constexpr std::string_view kChevronRight =
    joined<piece<kSvgOpen>,
           R"(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" class="ml-auto"><path d="m9 18 6-6-6-6"/></svg>)">;

// The state words of checkbox and radio items, in data-checked and aria-checked.
constexpr std::string_view checked_word(bool checked) noexcept { return checked ? "true" : "false"; }

namespace detail {

// The children and the closing tag of a box whose opening markup is already written.
template <class W, class C>
qovi_core::RenderResult children_and_close(qovi_core::web::WebContext<W>& cx, const C& children) {
  QOVI_TRY(qovi_core::render::render_child(cx, children));
  cx.chunk("</div>");
  return {};
}

// A box that only holds its children: `open`, the children, "</div>".
template <class W, class C>
qovi_core::RenderResult box(qovi_core::web::WebContext<W>& cx, std::string_view open, const C& children) {
  cx.chunk(open);
  return children_and_close(cx, children);
}

// ` class="base[ user][ pl-8]"`: the caller's class when present and not empty, then the
// indent. The caller's class is attribute-escaped; the fixed parts are written as they are.
template <class W>
void class_attr(qovi_core::web::WebContext<W>& cx, std::string_view base, std::optional<std::string_view> user,
                bool inset = false) {
  qovi_core::shared::ClassParts<3> parts;
  parts.add(base).add_user(user);
  if (inset) parts.add(kInsetClass);
  cx.classes(parts);
}

// An item's whole markup after its opening chunk (for items with and without `inset`).
template <class W, class C>
qovi_core::RenderResult item_rest(qovi_core::web::WebContext<W>& cx, std::optional<std::string_view> user, bool inset,
                                  const C& children) {
  class_attr(cx, kItemClass, user, inset);
  cx.chunk(">");
  QOVI_TRY(qovi_core::render::render_child(cx, children));
  cx.chunk("</div>");
  return {};
}

// A checkbox or radio item from its state word on. `roles` closes data-checked, holds
// the disabled template's data-disabled when it applies, and opens aria-checked; `mark`
// is the indicator drawn while checked.
template <class W, class C>
qovi_core::RenderResult choice_rest(qovi_core::web::WebContext<W>& cx, bool checked, std::string_view roles,
                                    std::optional<std::string_view> user, std::string_view mark, const C& children) {
  const std::string_view word = checked_word(checked);
  cx.attr(word);
  cx.chunk(roles);
  cx.attr(word);
  cx.chunk(R"(" tabindex="-1")");
  class_attr(cx, kChoiceItemClass, user);
  cx.chunk(R"(><span class=")");
  cx.attr(kIndicatorClass);
  cx.chunk(R"(">)");
  if (checked) cx.chunk(mark);
  cx.chunk("</span>");
  QOVI_TRY(qovi_core::render::render_child(cx, children));
  cx.chunk("</div>");
  return {};
}

// An item's opening chunk, enabled and disabled.
template <class F>
inline constexpr std::string_view kItemOpen =
    joined<"<div data-", F::kHook, R"(-item="" role="menuitem" tabindex="-1")">;
template <class F>
inline constexpr std::string_view kItemOpenDisabled =
    joined<"<div data-", F::kHook, R"(-item="" data-disabled="true" role="menuitem" tabindex="-1")">;

}  // namespace detail

// A plain grouping box inside a panel; it has no class.
template <class F, class C = std::string_view>
struct Group {
  C children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    return detail::box(cx, joined<"<div data-", F::kHook, R"(-group="" role="group">)">, children);
  }
};

// An actionable row.
template <class F, class C = std::string_view>
struct Item {
  C children{};
  std::optional<std::string_view> class_{};
  bool disabled = false;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(disabled ? detail::kItemOpenDisabled<F> : detail::kItemOpen<F>);
    return detail::item_rest(cx, class_, false, children);
  }
};

// An actionable row that can be indented ("pl-8" after the caller's class).
template <class F, class C = std::string_view>
struct InsetItem {
  C children{};
  std::optional<std::string_view> class_{};
  bool disabled = false;
  bool inset = false;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(disabled ? detail::kItemOpenDisabled<F> : detail::kItemOpen<F>);
    return detail::item_rest(cx, class_, inset, children);
  }
};

// A heading row.
template <class F, class C = std::string_view>
struct Label {
  C children{};
  std::optional<std::string_view> class_{};
  bool inset = false;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(joined<"<div data-", F::kHook, R"(-label="")">);
    detail::class_attr(cx, F::kLabelClass, class_, inset);
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, children));
    cx.chunk("</div>");
    return {};
  }
};

// A one-pixel rule between groups of rows; always the same bytes.
template <class F>
struct Separator {
  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(
        joined<"<div data-", F::kHook, R"(-separator="" role="separator" class=")", piece<F::kSeparatorClass>, R"("></div>)">);
    return {};
  }
};

// The keyboard-shortcut hint at the end of an item's row.
template <class F, class C = std::string_view>
struct Shortcut {
  C children{};
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(joined<"<span data-", F::kHook, R"(-shortcut="")">);
    detail::class_attr(cx, kShortcutClass, class_);
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, children));
    cx.chunk("</span>");
    return {};
  }
};

// A row with an on/off state and a check mark while on.
template <class F, class C = std::string_view>
struct CheckboxItem {
  std::optional<std::string_view> class_{};
  C children{};
  bool checked = false;
  bool disabled = false;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(joined<"<div data-", F::kHook, R"(-checkbox-item="" data-checked=")">);
    return detail::choice_rest(cx, checked,
                               disabled ? R"(" data-disabled="true" role="menuitemcheckbox" aria-checked=")"
                                        : R"(" role="menuitemcheckbox" aria-checked=")",
                               class_, kCheckMark, children);
  }
};

// The box around radio items; `value` is the selected option's value.
template <class F, class C = std::string_view>
struct RadioGroup {
  std::string_view value{};
  C children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(joined<"<div data-", F::kHook, R"(-radio-group="" data-value=")">);
    cx.attr(value);
    cx.chunk(R"(" role="group">)");
    return detail::children_and_close(cx, children);
  }
};

// One option of a radio group, with a dot while it is the selected one.
template <class F, class C = std::string_view>
struct RadioItem {
  std::string_view value{};
  bool checked = false;
  bool disabled = false;
  std::optional<std::string_view> class_{};
  C children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(joined<"<div data-", F::kHook, R"(-radio-item="" data-value=")">);
    cx.attr(value);
    cx.chunk(R"(" data-checked=")");
    return detail::choice_rest(cx, checked,
                               disabled ? R"(" data-disabled="true" role="menuitemradio" aria-checked=")"
                                        : R"(" role="menuitemradio" aria-checked=")",
                               class_, kDot, children);
  }
};

// The row that opens a sub-menu: a title and a chevron pointing right.
template <class F, class C = std::string_view>
struct SubTrigger {
  C children{};
  std::optional<std::string_view> class_{};
  bool inset = false;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(
        joined<"<div data-", F::kHook,
               R"(-sub-trigger="" data-state="closed" role="menuitem" aria-haspopup="menu" aria-expanded="false" tabindex="-1")">);
    detail::class_attr(cx, kSubTriggerClass, class_, inset);
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, children));
    cx.chunk(joined<piece<kChevronRight>, "</div>">);
    return {};
  }
};

// A sub-menu's panel, hidden and placed at the right edge of the sub-menu's box.
template <class F, class C = std::string_view>
struct SubContent {
  std::optional<std::string_view> class_{};
  C children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(
        joined<"<div data-", F::kHook, R"(-sub-content="" data-state="closed" data-side="right" role="menu" tabindex="-1")">);
    detail::class_attr(cx, F::kSubContentClass, class_);
    cx.chunk(R"( style="display: none; position: absolute; left: 100%; top: 0;">)");
    return detail::children_and_close(cx, children);
  }
};

}  // namespace qovi_ui::menu::rows
