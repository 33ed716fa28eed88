// The button group family: `ButtonGroup` joins adjacent controls into one strip (its
// classes take the inner corners and doubled borders off its direct children),
// `ButtonGroupText` is a muted text box that sits in the strip like a button, and
// `ButtonGroupSeparator` a thin divider between members.
//
// Example:
//   #include "qovi_ui/src/components/button/button.hpp"
//   using qovi_ui::button::Button;
//   return ButtonGroup{.children = qovi_ui::Seq{Button{.children = "Archive"}, ButtonGroupSeparator{},
//                                               ButtonGroupText{.children = "3 selected"}}}
//       .render(cx);
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/variant_rows.hpp"
#include "qovi_ui/src/variant_spec.hpp"

namespace qovi_ui::button_group {

enum class ButtonGroupOrientation : std::uint8_t { Horizontal, Vertical };

// A focused child is raised above its neighbours, which touch it and could otherwise cover its
// focus ring. A group that directly contains another group puts a gap between its members.
inline constexpr std::string_view kBaseClass =
    "flex w-fit items-stretch [&>*]:focus-visible:z-10 [&>*]:focus-visible:relative [&>[data-slot=select-trigger]:not([class*='w-'])]:w-fit [&>input]:flex-1 has-[select[aria-hidden=true]:last-child]:[&>[data-slot=select-trigger]:last-of-type]:rounded-r-md has-[>[data-slot=button-group]]:gap-2";
inline constexpr std::string_view kTextClass =
    "bg-muted text-muted-foreground flex items-center gap-2 rounded-md border border-input px-3 text-sm font-medium [&_svg]:pointer-events-none [&_svg:not([class*='size-'])]:size-4";
// The separator's class follows its own data-orientation.
inline constexpr std::string_view kSeparatorClass =
    "bg-input relative !m-0 self-stretch w-px data-[orientation=horizontal]:w-auto data-[orientation=horizontal]:h-px";

// Each child but the first loses its leading corners and leading border, and each but the last its
// trailing corners. Of three children the middle one ends up with no rounding, while a lone child
// is both first and last and keeps everything.
inline constexpr variant_rows::VariantRows<ButtonGroupOrientation, 2> kOrientations{{
    {ButtonGroupOrientation::Horizontal, "Horizontal", "horizontal",
     "[&>*:not(:first-child)]:rounded-l-none [&>*:not(:first-child)]:border-l-0 [&>*:not(:last-child)]:rounded-r-none"},
    {ButtonGroupOrientation::Vertical, "Vertical", "vertical",
     "flex-col [&>*:not(:first-child)]:rounded-t-none [&>*:not(:first-child)]:border-t-0 [&>*:not(:last-child)]:rounded-b-none"},
}};
// The build stops if the rows are not in the order of the enum's members, so a new orientation
// needs its row in the matching place.
static_assert(variant_rows::in_member_order(kOrientations));

// Writes one div and renders the children straight into it. The strip's classes reach only direct
// children, so an element wrapped around several members would be styled in their place.
template <class Children = std::string_view>
struct ButtonGroup {
  ButtonGroupOrientation orientation = ButtonGroupOrientation::Horizontal;
  std::optional<std::string_view> class_{};
  std::optional<std::string_view> id{};
  Children children{};  // buttons, inputs, text boxes, separators, nested groups

  // Provides the public render that callers use; the struct itself defines only the private write.
  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    // The data attribute and the layout classes come from the same row, so they cannot disagree.
    const auto& row = variant_rows::row(kOrientations, self.orientation);
    cx.chunk(R"(<div role="group" data-slot="button-group" data-orientation=")");
    cx.attr(row.text);
    cx.chunk(R"(")");
    // The list has room for three parts, base, orientation and user class, so a further part needs
    // a larger size.
    cx.classes(qovi_core::shared::ClassParts<3>{}.add(kBaseClass).add(row.classes).add_user(self.class_));
    cx.attr_if("id", self.id);
    cx.chunk(">");
    // The children may be moved from here when the group is a temporary. An error returns at once,
    // leaving the div already written but not closed.
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</div>");
    return {};
  }
};

// Follows the same steps as the group, but has no orientation and brings its own border and
// rounding, which the enclosing strip then trims as it does for a button.
template <class Children = std::string_view>
struct ButtonGroupText {
  std::optional<std::string_view> class_{};
  std::optional<std::string_view> id{};
  Children children{};

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    // The chunk ends inside the class attribute, so that the user class can follow before the
    // closing quote is written.
    cx.chunk(qovi_core::shared::joined<R"(<div class=")", qovi_core::shared::piece<kTextClass>>);
    cx.user_class(self.class_);
    cx.chunk(R"(")");
    cx.attr_if("id", self.id);
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</div>");
    return {};
  }
};

struct ButtonGroupSeparator {
  // Describes the line itself, not the group: a vertical line divides a horizontal strip. The
  // group's orientation is not consulted, so a vertical group must be given separators set to
  // Horizontal.
  std::optional<ButtonGroupOrientation> orientation{};  // unset: Vertical
  std::optional<std::string_view> class_{};
  std::optional<std::string_view> id{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-slot="button-group-separator" data-orientation=")");
    // Only the row's text is used; its classes style a group's children and have no place on a
    // divider.
    cx.attr(variant_rows::row(kOrientations, orientation.value_or(ButtonGroupOrientation::Vertical)).text);
    // Starts with the quote that closes data-orientation.
    cx.chunk(qovi_core::shared::joined<R"(" role="separator" class=")", qovi_core::shared::piece<kSeparatorClass>>);
    cx.user_class(class_);
    cx.chunk(R"(")");
    cx.attr_if("id", id);
    cx.chunk("></div>");
    return {};
  }
};

namespace recipe {

using button_group::ButtonGroupOrientation;

// Reports the orientation axis only and composes no classes.
struct ButtonGroupRecipe {
  std::optional<ButtonGroupOrientation> orientation{};

  std::vector<variant_spec::VariantDimension> variant_metadata() const {
    // Horizontal is reported as the default whatever the recipe holds; the last argument is true
    // only while no orientation is chosen.
    return {variant_rows::dimension(button_group::kOrientations, "orientation", "ButtonGroupOrientation",
                                    ButtonGroupOrientation::Horizontal, !orientation)};
  }
};

}  // namespace recipe

}  // namespace qovi_ui::button_group
