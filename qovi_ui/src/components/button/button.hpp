// The button: one <button> whose look four independent axes choose (size, colour,
// variant, radius), with an optional loading spinner and hooks for client behaviour:
// JavaScript expressions in data-bind-disabled and data-bind-loading, which the forms
// runtime evaluates, and handler texts in data-onclick/-onblur/-onfocus (attribute-escaped).
// No script that ships with the components reads those three: what they do in the browser
// is up to the page's own scripts.
//
// Example:
//   QOVI_TRY(Button{.children = "Save"}.render(cx));
//   return Button{.size = ButtonSize::Sm, .variant = ButtonVariant::Outline, .children = "Cancel"}.render(cx);
//
// Its Markdown rendition writes only the label, with nothing that could read as HTML.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/md/context.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ir/src/reactive.hpp"
#include "qovi_ui/src/components/spinner/spinner.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/form_hooks.hpp"
#include "qovi_ui/src/variant_rows.hpp"

namespace qovi_ui::button {

using qovi_ir::reactive::ReactiveAttr;

enum class ButtonType : std::uint8_t { Button, Submit, Reset };
enum class ButtonSize : std::uint8_t { Sm, Md, Lg, Icon, IconSm, IconLg };
enum class ButtonColor : std::uint8_t { Primary, Secondary, Destructive };
enum class ButtonVariant : std::uint8_t { Solid, Outline, Ghost, Link };
enum class ButtonRadius : std::uint8_t { None, Sm, Md, Lg, Full };

inline constexpr std::string_view kBaseClass =
    "inline-flex items-center justify-center gap-2 whitespace-nowrap text-sm font-medium transition-all cursor-pointer disabled:pointer-events-none disabled:opacity-50 [&_svg]:pointer-events-none [&_svg:not([class*='size-'])]:size-4 shrink-0 [&_svg]:shrink-0 outline-none focus-visible:border-ring focus-visible:ring-ring/50 focus-visible:ring-[3px] aria-invalid:ring-destructive/20 dark:aria-invalid:ring-destructive/40 aria-invalid:border-destructive";

// Colour and variant together select one class part: [colour][variant].
inline constexpr std::array<std::array<std::string_view, 4>, 3> kColorVariantClasses{{
    {"bg-primary text-primary-foreground hover:bg-primary/90",
     "border border-primary bg-background text-primary shadow-xs hover:bg-primary/10 dark:bg-transparent dark:hover:bg-primary/20",
     "text-primary hover:bg-primary/10 hover:text-primary dark:hover:bg-primary/20",
     "text-primary underline-offset-4 hover:underline"},
    {"bg-secondary text-secondary-foreground hover:bg-secondary/80",
     "border border-input bg-background text-foreground shadow-xs hover:bg-accent hover:text-accent-foreground dark:bg-input/30 dark:border-input dark:hover:bg-input/50",
     "text-foreground hover:bg-accent hover:text-accent-foreground dark:hover:bg-accent/50",
     "text-foreground underline-offset-4 hover:underline"},
    {"bg-destructive text-white shadow-xs hover:bg-destructive/80 focus-visible:ring-destructive/20 dark:focus-visible:ring-destructive/40",
     "border border-destructive bg-background text-destructive shadow-xs hover:bg-destructive/10 dark:bg-transparent dark:hover:bg-destructive/20",
     "text-destructive hover:bg-destructive/10 hover:text-destructive dark:hover:bg-destructive/20",
     "text-destructive underline-offset-4 hover:underline"},
}};

inline constexpr variant_rows::VariantRows<ButtonType, 3> kTypes{{
    {ButtonType::Button, "Button", "button", ""},
    {ButtonType::Submit, "Submit", "submit", ""},
    {ButtonType::Reset, "Reset", "reset", ""},
}};
inline constexpr variant_rows::VariantRows<ButtonSize, 6> kSizes{{
    {ButtonSize::Sm, "Sm", "sm", "h-8 gap-1.5 px-3 has-[>svg]:px-2.5"},
    {ButtonSize::Md, "Md", "md", "h-9 px-4 py-2 has-[>svg]:px-3"},
    {ButtonSize::Lg, "Lg", "lg", "h-10 px-6 has-[>svg]:px-4"},
    {ButtonSize::Icon, "Icon", "icon", "size-9"},
    {ButtonSize::IconSm, "IconSm", "icon-sm", "size-8"},
    {ButtonSize::IconLg, "IconLg", "icon-lg", "size-10"},
}};
// A colour's own class is its Solid class, which the recipe reports.
inline constexpr variant_rows::VariantRows<ButtonColor, 3> kColors{{
    {ButtonColor::Primary, "Primary", "primary", kColorVariantClasses[0][0]},
    {ButtonColor::Secondary, "Secondary", "secondary", kColorVariantClasses[1][0]},
    {ButtonColor::Destructive, "Destructive", "destructive", kColorVariantClasses[2][0]},
}};
// A variant adds no class of its own: it picks the column of the colour table.
inline constexpr variant_rows::VariantRows<ButtonVariant, 4> kVariants{{
    {ButtonVariant::Solid, "Solid", "solid", ""},
    {ButtonVariant::Outline, "Outline", "outline", ""},
    {ButtonVariant::Ghost, "Ghost", "ghost", ""},
    {ButtonVariant::Link, "Link", "link", ""},
}};
inline constexpr variant_rows::VariantRows<ButtonRadius, 5> kRadii{{
    {ButtonRadius::None, "None", "none", "rounded-none"},
    {ButtonRadius::Sm, "Sm", "sm", "rounded-sm"},
    {ButtonRadius::Md, "Md", "md", "rounded-md"},
    {ButtonRadius::Lg, "Lg", "lg", "rounded-lg"},
    {ButtonRadius::Full, "Full", "full", "rounded-full"},
}};
static_assert(variant_rows::in_member_order(kTypes) && variant_rows::in_member_order(kSizes) &&
              variant_rows::in_member_order(kColors) && variant_rows::in_member_order(kVariants) &&
              variant_rows::in_member_order(kRadii));

namespace detail {

// The class attribute is written from three static pieces, each joined at compile time:
// `<button type="button" class="<base> `, then `<size> <radius> `, then the
// colour-and-variant class.
inline constexpr auto kOpenTags = variant_rows::row_chunks<kTypes, [](const auto& r) {
  return variant_rows::pieces(R"(<button type=")", r.text, R"(" class=")", kBaseClass, " ");
}>;

struct SizeAndRadius {
  std::string_view size, radius;
};
inline constexpr auto kSizeAndRadiusRows = [] {
  std::array<SizeAndRadius, kSizes.size() * kRadii.size()> rows{};
  for (std::size_t s = 0; s < kSizes.size(); ++s)
    for (std::size_t r = 0; r < kRadii.size(); ++r)
      rows[s * kRadii.size() + r] = {kSizes[s].classes, kRadii[r].classes};
  return rows;
}();
inline constexpr auto kSizeAndRadius = variant_rows::row_chunks<kSizeAndRadiusRows, [](const SizeAndRadius& p) {
  return variant_rows::pieces(p.size, " ", p.radius, " ");
}>;

}  // namespace detail

template <class Children = std::string_view>
struct Button {
  std::optional<ButtonSize> size{};        // unset: Md
  std::optional<ButtonColor> color{};      // unset: Primary
  std::optional<ButtonVariant> variant{};  // unset: Solid
  std::optional<ButtonRadius> radius{};    // unset: Md
  ButtonType button_type = ButtonType::Button;
  std::optional<std::string_view> class_{};
  std::optional<std::string_view> id{};
  ReactiveAttr<bool> disabled{};
  ReactiveAttr<bool> loading{};  // disables the button and shows a spinner before the label
  std::optional<std::string_view> on_click{};
  std::optional<std::string_view> on_blur{};
  std::optional<std::string_view> on_focus{};
  Children children{};  // a label or any render; the default writes nothing

  QOVI_UI_CHILDREN_RENDER

  // The label as Markdown text (special characters, and "<", ">" and "&", escaped); nothing else.
  void render_md(qovi_core::md::MdContext& cx) const requires qovi_core::render::Text<Children> {
    cx.text_no_html(std::string_view(children));
  }

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    const std::size_t color_index = static_cast<std::size_t>(self.color.value_or(ButtonColor::Primary));
    const std::size_t variant_index = static_cast<std::size_t>(self.variant.value_or(ButtonVariant::Solid));
    const std::string disabled_js = form_hooks::bind_expression(self.disabled);
    const std::string loading_js = form_hooks::bind_expression(self.loading);

    const std::size_t size_and_radius = static_cast<std::size_t>(self.size.value_or(ButtonSize::Md)) * kRadii.size() +
                                        static_cast<std::size_t>(self.radius.value_or(ButtonRadius::Md));
    // The opening tag through the last fixed class: base, size, radius, colour and variant.
    cx.chunk(detail::kOpenTags[static_cast<std::size_t>(self.button_type)], detail::kSizeAndRadius[size_and_radius],
             kColorVariantClasses[color_index][variant_index]);
    cx.user_class(self.class_);
    cx.chunk(R"(")");
    cx.attr_if("id", self.id);
    cx.flag("disabled", self.disabled.initial || self.loading.initial);
    cx.attr_if("data-onclick", self.on_click);
    cx.attr_if("data-onblur", self.on_blur);
    cx.attr_if("data-onfocus", self.on_focus);
    form_hooks::write_bind(cx, R"( data-bind-disabled=")", disabled_js);
    form_hooks::write_bind(cx, R"( data-bind-loading=")", loading_js);
    cx.chunk(">");
    if (self.loading.initial) {
      // The small spinner, exactly as Spinner{.size = Sm} writes it.
      namespace sp = spinner;
      sp::write_spinner(
          cx, sp::SpinnerClasses{}.add(sp::kBaseClass).add(variant_rows::row(sp::kSizes, sp::SpinnerSize::Sm).classes),
          std::nullopt);
    }
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</button>");
    return {};
  }
};

}  // namespace qovi_ui::button
