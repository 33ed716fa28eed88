// The radio group: `RadioGroup`, the group element around markup the caller writes, and
// `RadioGroupItem`, one native radio button. The two are independent: the caller writes
// the items inside the group's children, gives each the group's name and labels it.
//
// Example:
//   auto items = [](decltype(cx) c) -> qovi_core::RenderResult {
//     QOVI_TRY((RadioGroupItem{.value = "free", .name = "plan", .id = "free", .checked = true}.render(c)));
//     return RadioGroupItem{.value = "pro", .name = "plan", .id = "pro"}.render(c);
//   };
//   return RadioGroup{.name = "plan", .children = items}.render(cx);
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ir/src/form_handle.hpp"
#include "qovi_ir/src/reactive.hpp"
#include "qovi_ui/src/form_hooks.hpp"
#include "qovi_ui/src/variant_rows.hpp"

namespace qovi_ui::radio_group {

using qovi_ir::form_handle::FieldRegistration;
using qovi_ir::reactive::binding_to_js;
using qovi_ir::reactive::ReactiveAttr;

enum class RadioGroupOrientation : std::uint8_t { Vertical, Horizontal };

inline constexpr variant_rows::VariantRows<RadioGroupOrientation, 2> kOrientations{{
    {RadioGroupOrientation::Vertical, "Vertical", "vertical", "grid gap-3"},
    {RadioGroupOrientation::Horizontal, "Horizontal", "horizontal", "flex flex-row flex-wrap items-center gap-4"},
}};
static_assert(variant_rows::in_member_order(kOrientations));

enum class RadioGroupItemSize : std::uint8_t { Sm, Default, Lg };
inline constexpr auto kItemSizes = variant_rows::three_sizes<RadioGroupItemSize>("size-3.5", "size-4", "size-5");

// The base already holds size-4; the size part follows it in any case.
inline constexpr std::string_view kItemBaseClass =
    R"(aspect-square size-4 shrink-0 rounded-full border border-input shadow-xs appearance-none cursor-pointer focus-visible:outline-none focus-visible:ring-[3px] focus-visible:ring-ring/50 focus-visible:border-ring disabled:cursor-not-allowed disabled:opacity-50 aria-invalid:border-destructive aria-invalid:ring-destructive/20 dark:aria-invalid:ring-destructive/40 checked:border-primary checked:bg-primary bg-center bg-no-repeat)";

template <class Children = std::string_view>
struct RadioGroup {
  std::string_view name{};                  // data-name, also when empty
  std::optional<std::string_view> value{};  // a hook only: it checks no item
  RadioGroupOrientation orientation = RadioGroupOrientation::Vertical;
  bool required = false;
  std::optional<std::string_view> aria_label{};
  std::optional<std::string_view> class_{};
  // As for the other controls: its name replaces the group's and it gives the
  // data-field, data-rules and data-validate-on hooks.
  std::optional<FieldRegistration> registration{};
  Children children{};

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    qovi_core::shared::ClassParts<2> classes;
    classes.add(variant_rows::row(kOrientations, self.orientation).classes).add_user(self.class_);
    const form_hooks::FieldHooks hooks(self.registration, self.name);

    cx.chunk(R"(<div role="radiogroup")");
    cx.classes(classes);
    cx.chunk(R"( data-slot="radio-group" data-name=")");
    cx.attr(*hooks.name());  // the group's own name is always there
    cx.chunk(R"(")");
    cx.attr_if("data-value", self.value);
    hooks.write(cx);
    // A vertical group writes no orientation.
    if (self.orientation == RadioGroupOrientation::Horizontal) cx.chunk(R"( data-orientation="horizontal")");
    cx.attr_if("aria-label", self.aria_label);
    // With a value: browsers read a bare aria-required as false.
    if (self.required) cx.chunk(R"( aria-required="true")");
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</div>");
    return {};
  }
};

struct RadioGroupItem {
  std::string_view value{};
  std::string_view name{};  // the group's name
  std::optional<std::string_view> id{};
  bool checked = false;
  ReactiveAttr<bool> disabled{};
  ReactiveAttr<bool> aria_invalid{};
  std::optional<std::string_view> aria_label{};
  std::optional<std::string_view> aria_describedby{};
  std::optional<RadioGroupItemSize> size{};  // absent writes the Default size
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    qovi_core::shared::ClassParts<3> classes;
    classes.add(kItemBaseClass)
        .add(variant_rows::row(kItemSizes, size.value_or(RadioGroupItemSize::Default)).classes)
        .add_user(class_);
    const form_hooks::BindExpressions binds(disabled, aria_invalid);

    cx.chunk(R"(<input type="radio")");
    cx.classes(classes);
    cx.attr_if("id", id);
    cx.chunk(R"( name=")");
    cx.attr(name);
    cx.chunk(R"(" value=")");
    cx.attr(value);
    cx.chunk(R"(")");
    cx.flag("checked", checked);
    cx.flag("disabled", disabled.initial);
    cx.attr_if("aria-label", aria_label);
    cx.attr_if("aria-describedby", aria_describedby);
    // With a value: browsers and the aria-invalid: style variants read a bare one as false.
    if (aria_invalid.initial) cx.chunk(R"( aria-invalid="true")");
    cx.chunk(R"( data-slot="radio-group-item")");
    binds.write(cx);
    cx.chunk(">");
    return {};
  }
};

}  // namespace qovi_ui::radio_group
