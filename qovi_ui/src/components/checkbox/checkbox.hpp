// The checkbox: one native <input type="checkbox">, no wrapper and no closing tag. Its look
// comes from a base, size and checked-colour class, the stylesheet (which draws the mark
// from data-slot="checkbox", the checked state and the data-indeterminate marker) and, for
// an icon other than the check mark, an inline style setting --checkbox-icon.
//
// Example:
//   return Checkbox{.state = CheckboxState::Checked, .id = "terms", .name = "terms"}.render(cx);
//
// It also carries the client form model's hooks: a field registration gives the name,
// data-field, data-rules and data-validate-on; the reactive disabled and aria-invalid
// attributes give their server-rendered state and, when bound, data-bind-* expressions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ir/src/form_handle.hpp"
#include "qovi_ir/src/reactive.hpp"
#include "qovi_ui/src/form_hooks.hpp"
#include "qovi_ui/src/variant_rows.hpp"
#include "qovi_ui/src/variant_spec.hpp"

namespace qovi_ui::checkbox {

using qovi_ir::form_handle::FieldRegistration;
using qovi_ir::reactive::ReactiveAttr;

enum class CheckboxState : std::uint8_t { Unchecked, Checked, Indeterminate };
enum class CheckboxSize : std::uint8_t { Sm, Default, Lg };
enum class CheckboxColor : std::uint8_t { Primary, Destructive, Success };
enum class CheckboxIcon : std::uint8_t { Check, Cross, Minus, Dot };

// Holds a "size-4" of its own, before the size part.
inline constexpr std::string_view kBaseClass =
    "peer size-4 shrink-0 rounded-[4px] border border-input bg-background shadow-xs focus-visible:outline-none focus-visible:ring-[3px] focus-visible:ring-ring/50 focus-visible:border-ring disabled:cursor-not-allowed disabled:opacity-50 aria-invalid:border-destructive aria-invalid:ring-destructive/20 dark:aria-invalid:ring-destructive/40 appearance-none cursor-pointer bg-[length:100%_100%] bg-center bg-no-repeat";

inline constexpr auto kSizes = variant_rows::three_sizes<CheckboxSize>("size-3.5", "size-4", "size-5");
inline constexpr variant_rows::VariantRows<CheckboxColor, 3> kColors{{
    {CheckboxColor::Primary, "Primary", "primary", "checked:bg-primary checked:border-primary"},
    {CheckboxColor::Destructive, "Destructive", "destructive", "checked:bg-destructive checked:border-destructive"},
    {CheckboxColor::Success, "Success", "success", "checked:bg-green-600 checked:border-green-600"},
}};
static_assert(variant_rows::in_member_order(kSizes) && variant_rows::in_member_order(kColors));

// The inline style of each icon: a data URL of the mark's SVG (the check mark is the
// stylesheet's default, so it writes none).
inline constexpr std::string_view kIconStyleStart = "--checkbox-icon: url('data:image/svg+xml,%3Csvg xmlns=%27";
inline constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";
inline constexpr std::string_view kCrossRest =
    "%27 viewBox=%270 0 24 24%27 fill=%27none%27 stroke=%27black%27 stroke-width=%273%27 stroke-linecap=%27round%27 stroke-linejoin=%27round%27%3E%3Cpath d=%27M18 6 6 18%27/%3E%3Cpath d=%27M6 6 18 18%27/%3E%3C/svg%3E')";
inline constexpr std::string_view kMinusRest =
    "%27 viewBox=%270 0 24 24%27 fill=%27none%27 stroke=%27black%27 stroke-width=%273%27 stroke-linecap=%27round%27 stroke-linejoin=%27round%27%3E%3Cpath d=%27M5 12h14%27/%3E%3C/svg%3E')";
inline constexpr std::string_view kDotRest =
    "%27 viewBox=%270 0 24 24%27%3E%3Ccircle cx=%2712%27 cy=%2712%27 r=%275%27 fill=%27black%27/%3E%3C/svg%3E')";
inline constexpr std::string_view kIconStyles[] = {
    {},
    qovi_core::shared::static_join<kIconStyleStart, kSvgNamespace, kCrossRest>,
    qovi_core::shared::static_join<kIconStyleStart, kSvgNamespace, kMinusRest>,
    qovi_core::shared::static_join<kIconStyleStart, kSvgNamespace, kDotRest>,
};

struct Checkbox {
  CheckboxState state = CheckboxState::Unchecked;
  ReactiveAttr<bool> disabled{};
  ReactiveAttr<bool> aria_invalid{};
  bool required = false;
  std::optional<CheckboxSize> size{};    // unset: Default
  std::optional<CheckboxColor> color{};  // unset: Primary
  std::optional<CheckboxIcon> icon{};    // unset: Check
  std::optional<std::string_view> id{};
  std::optional<std::string_view> name{};  // used when there is no registration
  std::optional<std::string_view> value{};
  std::optional<std::string_view> aria_label{};
  std::optional<std::string_view> aria_describedby{};
  std::optional<std::string_view> class_{};
  std::optional<FieldRegistration> registration{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    const std::string_view style = kIconStyles[static_cast<std::size_t>(icon.value_or(CheckboxIcon::Check))];
    // The name, the validation hooks and the bind expressions, derived before the first byte.
    const form_hooks::ControlHooks hooks(registration, name, disabled, aria_invalid);

    cx.chunk(R"(<input type="checkbox")");
    cx.classes(qovi_core::shared::ClassParts<4>{}
                   .add(kBaseClass)
                   .add(variant_rows::row(kSizes, size.value_or(CheckboxSize::Default)).classes)
                   .add(variant_rows::row(kColors, color.value_or(CheckboxColor::Primary)).classes)
                   .add_user(class_));
    if (!style.empty()) cx.attr_if("style", style);
    cx.attr_if("id", id);
    cx.attr_if("name", hooks.name());
    cx.attr_if("value", value);
    cx.flag("checked", state == CheckboxState::Checked);
    cx.flag("disabled", disabled.initial);
    cx.flag("required", required);
    cx.attr_if("aria-label", aria_label);
    cx.attr_if("aria-describedby", aria_describedby);
    // An ARIA state needs its value: a bare aria-invalid reads as false.
    if (aria_invalid.initial) cx.chunk(R"( aria-invalid="true")");
    cx.chunk(R"( data-slot="checkbox")");
    cx.flag("data-indeterminate", state == CheckboxState::Indeterminate);
    hooks.write(cx);  // data-field, data-rules, data-validate-on, data-bind-disabled, data-bind-aria-invalid
    cx.chunk(">");
    return {};
  }
};

namespace recipe {

using checkbox::CheckboxSize;

struct CheckboxRecipe {
  std::string_view base = checkbox::kBaseClass;
  std::optional<CheckboxSize> size{};

  std::vector<variant_spec::VariantDimension> variant_metadata() const {
    return {variant_rows::dimension(checkbox::kSizes, "size", "CheckboxSize", CheckboxSize::Default, !size)};
  }
};

}  // namespace recipe

}  // namespace qovi_ui::checkbox
