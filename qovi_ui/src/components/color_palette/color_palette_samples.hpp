// The color picker's samples: two pickers over the same swatches, hostile texts in every
// value, and the catalog page's palettes.
#pragma once

#include <string_view>

#include "qovi_ui/src/components/color_palette/color_palette.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::color_palette {

using namespace qovi_ui::color_palette;

// Two pickers: the first unset, with a swatch whose name holds a quote, an ampersand and
// angle brackets; the second set to its first swatch.
template <class W>
RenderResult pair(WebContext<W>& cx) {
  static constexpr Swatch kSwatches[] = {{"#ef4444", "Red"}, {"#22c55e", R"(Green "leaf" & <moss>)"}, {"#3b82f6", "Blue"}};
  QOVI_TRY((ColorPicker{.swatches = kSwatches, .name = "first", .placeholder = "Pick"}.render(cx)));
  return ColorPicker{.swatches = kSwatches, .name = "second", .placeholder = "Pick", .value = "#ef4444"}.render(cx);
}

// Hostile texts as a swatch's colour and name, and as the name, placeholder and value.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  const Swatch swatches[] = {{"#ef4444", "Red"}, {kHostileMarkup, kHostileMarkup}};
  return ColorPicker{.swatches = swatches, .name = kHostileMarkup, .placeholder = kHostileMarkup, .value = kHostileMarkup}
      .render(cx);
}

// The catalog page's palettes. Values are written in upper case, as the pickers' selected
// values are: the lookup compares bytes.
inline constexpr Swatch kThemeSwatches[] = {
    {"#DC2626", "Red"},    {"#D97706", "Amber"},  {"#16A34A", "Green"},   {"#2563EB", "Blue"},
    {"#7C3AED", "Violet"}, {"#E11D48", "Rose"},   {"#059669", "Emerald"}, {"#0891B2", "Cyan"},
    {"#EA580C", "Orange"}, {"#4F46E5", "Indigo"}, {"#C026D3", "Fuchsia"}, {"#65A30D", "Lime"},
};
inline constexpr Swatch kBrandSwatches[] = {
    {"#0F172A", "Slate 900"}, {"#1E293B", "Slate 800"}, {"#334155", "Slate 700"},
    {"#475569", "Slate 600"}, {"#64748B", "Slate 500"}, {"#94A3B8", "Slate 400"},
};
inline constexpr Swatch kPastelSwatches[] = {
    {"#FEE2E2", "Rose 100"}, {"#FEF3C7", "Amber 100"},  {"#D1FAE5", "Emerald 100"},
    {"#DBEAFE", "Blue 100"}, {"#EDE9FE", "Violet 100"}, {"#FCE7F3", "Pink 100"},
};

// Twelve theme colours, blue selected.
template <class W>
RenderResult theme(WebContext<W>& cx) {
  return ColorPicker{.swatches = kThemeSwatches, .name = "theme_color", .placeholder = "Pick a color", .value = "#2563EB"}
      .render(cx);
}

// Six slate tones, the second selected.
template <class W>
RenderResult brand(WebContext<W>& cx) {
  return ColorPicker{.swatches = kBrandSwatches, .name = "brand_color", .placeholder = "Brand color", .value = "#1E293B"}
      .render(cx);
}

// Six pastels, none selected.
template <class W>
RenderResult pastels(WebContext<W>& cx) {
  return ColorPicker{.swatches = kPastelSwatches, .name = "tag_color", .placeholder = "Pick a pastel"}.render(cx);
}

// A background and a text colour picker, side by side on the page.
template <class W>
RenderResult background(WebContext<W>& cx) {
  return ColorPicker{.swatches = kPastelSwatches, .name = "bg_color", .placeholder = "Background", .value = "#DBEAFE"}.render(
      cx);
}

template <class W>
RenderResult text(WebContext<W>& cx) {
  return ColorPicker{.swatches = kBrandSwatches, .name = "text_color", .placeholder = "Text color", .value = "#0F172A"}
      .render(cx);
}

QOVI_UI_SAMPLES(pair, hostile, theme, brand, pastels, background, text);

}  // namespace qovi_ui::samples::color_palette
