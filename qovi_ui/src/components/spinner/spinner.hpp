// The spinner: an inline SVG arc that spins through its classes, with role="status". It
// stands alone, and the button writes one while it is loading.
//
// Example:
//   return Spinner{.size = SpinnerSize::Lg}.render(cx);
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/variant_rows.hpp"
#include "qovi_ui/src/variant_spec.hpp"

namespace qovi_ui::spinner {

enum class SpinnerSize : std::uint8_t { Sm, Default, Md, Lg, Xl };

inline constexpr std::string_view kBaseClass = "lucide lucide-loader-circle animate-spin shrink-0";

inline constexpr variant_rows::VariantRows<SpinnerSize, 5> kSizes{{
    {SpinnerSize::Sm, "Sm", "sm", "size-3"},
    {SpinnerSize::Default, "Default", "default", "size-4"},
    {SpinnerSize::Md, "Md", "md", "size-5"},
    {SpinnerSize::Lg, "Lg", "lg", "size-6"},
    {SpinnerSize::Xl, "Xl", "xl", "size-8"},
}};
static_assert(variant_rows::in_member_order(kSizes));

using SpinnerClasses = qovi_core::shared::ClassParts<3>;

// The spinner's markup for class parts built by the caller (none: no class attribute).
template <class W>
void write_spinner(qovi_core::web::WebContext<W>& cx, const SpinnerClasses& classes, std::optional<std::string_view> id) {
  cx.chunk(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round")");
  cx.classes(classes);
  cx.chunk(R"( role="status" aria-label="Loading")");
  cx.attr_if("id", id);
  // The path is left unclosed on purpose: the svg's end tag closes it.
  cx.chunk(R"(><path d="M21 12a9 9 0 1 1-6.219-8.56"></svg>)");
}

struct Spinner {
  SpinnerSize size = SpinnerSize::Default;
  std::optional<std::string_view> class_{};
  std::optional<std::string_view> id{};  // written when present, even empty

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    write_spinner(cx, SpinnerClasses{}.add(kBaseClass).add(variant_rows::row(kSizes, size).classes).add_user(class_), id);
    return {};
  }
};

namespace recipe {

using spinner::SpinnerSize;

struct SpinnerRecipe {
  std::string_view base = spinner::kBaseClass;
  std::optional<SpinnerSize> size{};

  std::vector<variant_spec::VariantDimension> variant_metadata() const {
    return {variant_rows::dimension(spinner::kSizes, "size", "SpinnerSize", SpinnerSize::Default, !size.has_value())};
  }
};

}  // namespace recipe

}  // namespace qovi_ui::spinner
