// The switch: an on/off control drawn as a track (the button, role="switch") with a
// sliding thumb (an empty span). The checked state is written as `aria-checked` and as
// `data-state` on both, so classes keyed on the state move the thumb; the client runtime
// finds it by `data-switch` and flips the state. It takes part in no form submission.
//
// Example:
//   return Switch{.checked = true, .id = "airplane", .aria_label = "Airplane mode"}.render(cx);
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/variant_rows.hpp"

// `switch` is a keyword, so the module is named switch_.
namespace qovi_ui::switch_ {

enum class SwitchSize : std::uint8_t { Sm, Default };

inline constexpr std::string_view kBaseClass =
    "peer inline-flex shrink-0 cursor-pointer items-center rounded-full border-2 border-transparent shadow-xs transition-colors focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2 focus-visible:ring-offset-background disabled:cursor-not-allowed disabled:opacity-50 data-[state=checked]:bg-primary data-[state=unchecked]:bg-input";
inline constexpr std::string_view kThumbBaseClass =
    "pointer-events-none block rounded-full bg-background shadow-lg ring-0 transition-transform data-[state=unchecked]:translate-x-0";

// Each size selects the track's class part (`classes`) and the thumb's.
inline constexpr variant_rows::VariantRows<SwitchSize, 2> kSizes{{
    {SwitchSize::Sm, "Sm", "sm", "h-4 w-7"},
    {SwitchSize::Default, "Default", "default", "h-5 w-9"},
}};
inline constexpr std::string_view kThumbSizeClasses[] = {
    "size-3 data-[state=checked]:translate-x-3",
    "size-4 data-[state=checked]:translate-x-4",
};
static_assert(variant_rows::in_member_order(kSizes) && std::size(kThumbSizeClasses) == kSizes.size());

struct Switch {
  bool checked = false;
  bool disabled = false;
  SwitchSize size = SwitchSize::Default;
  std::optional<std::string_view> id{};
  std::optional<std::string_view> name{};
  std::optional<std::string_view> aria_label{};  // written when present, even empty
  std::optional<std::string_view> class_{};      // the track's; the thumb takes none

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    const std::string_view state = checked ? "checked" : "unchecked";
    cx.chunk(R"(<button type="button" role="switch" aria-checked=")");
    cx.attr(checked ? "true" : "false");
    cx.chunk(R"(")");
    cx.attr_if("aria-label", aria_label);
    cx.chunk(R"( data-state=")");
    cx.attr(state);
    cx.chunk(R"(" data-switch="")");
    cx.attr_if("id", id);
    cx.attr_if("name", name);
    cx.flag("disabled", disabled);
    cx.classes(
        qovi_core::shared::ClassParts<3>{}.add(kBaseClass).add(variant_rows::row(kSizes, size).classes).add_user(class_));
    cx.chunk(R"(><span data-switch-thumb="" data-state=")");
    cx.attr(state);
    cx.chunk(R"(")");
    cx.classes(
        qovi_core::shared::ClassParts<2>{}.add(kThumbBaseClass).add(kThumbSizeClasses[static_cast<std::size_t>(size)]));
    cx.chunk("></span></button>");
    return {};
  }
};

}  // namespace qovi_ui::switch_
