// The Color Picker page body, in document order, and the page's three swatch tables.
#include "qovi_catalog/src/pages/color_palette.hpp"

#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_catalog/src/pages/picker_frame.hpp"
#include "qovi_ui/src/components/color_palette/color_palette.hpp"

namespace qovi_catalog::pages::color_palette {

namespace {

using live_example::show;
using picker_frame::Row;

// Values are written in upper case, as the pickers' selected values are: the lookup
// compares bytes.
constexpr qovi_ui::color_palette::Swatch kThemeSwatches[] = {
    {"#DC2626", "Red"},
    {"#D97706", "Amber"},
    {"#16A34A", "Green"},
    {"#2563EB", "Blue"},
    {"#7C3AED", "Violet"},
    {"#E11D48", "Rose"},
    {"#059669", "Emerald"},
    {"#0891B2", "Cyan"},
    {"#EA580C", "Orange"},
    {"#4F46E5", "Indigo"},
    {"#C026D3", "Fuchsia"},
    {"#65A30D", "Lime"},
};
constexpr qovi_ui::color_palette::Swatch kBrandSwatches[] = {
    {"#0F172A", "Slate 900"},
    {"#1E293B", "Slate 800"},
    {"#334155", "Slate 700"},
    {"#475569", "Slate 600"},
    {"#64748B", "Slate 500"},
    {"#94A3B8", "Slate 400"},
};
constexpr qovi_ui::color_palette::Swatch kPastelSwatches[] = {
    {"#FEE2E2", "Rose 100"},
    {"#FEF3C7", "Amber 100"},
    {"#D1FAE5", "Emerald 100"},
    {"#DBEAFE", "Blue 100"},
    {"#EDE9FE", "Violet 100"},
    {"#FCE7F3", "Pink 100"},
};

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  picker_frame::title(cx, "Color Picker", "A button that opens a popover grid for selecting a color. Includes a hidden form input.");

  picker_frame::section(cx, "Default", "Click the trigger to open the color panel. Selection updates the preview and hidden input.");
  show(cx, qovi_ui::color_palette::ColorPicker{.swatches = kThemeSwatches,
                           .name = "theme_color",
                           .placeholder = "Pick a color",
                           .value = "#2563EB"});
  cx.chunk(picker_frame::kEndSection);

  picker_frame::section(cx, "Brand palette", "A smaller palette for brand color selection.");
  show(cx, qovi_ui::color_palette::ColorPicker{.swatches = kBrandSwatches,
                           .name = "brand_color",
                           .placeholder = "Brand color",
                           .value = "#1E293B"});
  cx.chunk(picker_frame::kEndSection);

  picker_frame::section(cx, "Pastels", "Light tones for backgrounds or tags.");
  show(cx, qovi_ui::color_palette::ColorPicker{.swatches = kPastelSwatches, .name = "tag_color", .placeholder = "Pick a pastel"});
  cx.chunk(picker_frame::kEndSection);

  picker_frame::section(cx, "Multiple pickers", "Each picker is independent — useful for assigning foreground and background colors.", Row::Wrapping);
  picker_frame::column(cx, "Background");
  show(cx, qovi_ui::color_palette::ColorPicker{.swatches = kPastelSwatches,
                           .name = "bg_color",
                           .placeholder = "Background",
                           .value = "#DBEAFE"});
  cx.chunk(picker_frame::kEndColumn);
  picker_frame::column(cx, "Text");
  show(cx, qovi_ui::color_palette::ColorPicker{.swatches = kBrandSwatches,
                           .name = "text_color",
                           .placeholder = "Text color",
                           .value = "#0F172A"});
  cx.chunk(picker_frame::kEndColumn);
  cx.chunk(picker_frame::kEndSection);
  cx.chunk(picker_frame::kPageEnd);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Color Picker", "color_palette", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::color_palette
