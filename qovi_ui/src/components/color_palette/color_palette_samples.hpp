// The color picker's samples: two pickers over the same swatches, and hostile texts in
// every value.
#pragma once

#include <string_view>

#include "qovi_ui/src/components/color_palette/color_palette.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::color_palette {

using namespace qovi_ui::components::color_palette::color_palette;


// Two pickers: the first unset, with a swatch whose name holds a quote, an ampersand and
// angle brackets; the second set to its first swatch.
template <class W>
RenderResult pair(WebContext<W>& cx) {
  static constexpr Swatch kSwatches[] = {
      {"#ef4444", "Red"}, {"#22c55e", R"(Green "leaf" & <moss>)"}, {"#3b82f6", "Blue"}};
  QOVI_TRY((ColorPicker{.swatches = kSwatches, .name = "first", .placeholder = "Pick"}.render(cx)));
  return ColorPicker{.swatches = kSwatches, .name = "second", .placeholder = "Pick", .value = "#ef4444"}.render(cx);
}

// Hostile texts as a swatch's colour and name, and as the name, placeholder and value.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  const Swatch swatches[] = {{"#ef4444", "Red"}, {kHostileMarkup, kHostileMarkup}};
  return ColorPicker{.swatches = swatches, .name = kHostileMarkup, .placeholder = kHostileMarkup, .value = kHostileMarkup}.render(cx);
}

template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"pair", pair<W>},
    {"hostile", hostile<W>},
};

}  // namespace qovi_ui::samples::color_palette
