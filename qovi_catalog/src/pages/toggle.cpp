// The Toggle page body, in document order.
#include "qovi_catalog/src/pages/toggle.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/inline_icons.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/toggle/toggle.hpp"

namespace qovi_catalog::pages::toggle {

namespace {

using live_example::Markup;
using live_example::show;
using qovi_ui::toggle::ToggleSize;
using qovi_ui::toggle::ToggleVariant;

using IconToggle = qovi_ui::toggle::Toggle<Markup>;
using WordToggle = qovi_ui::toggle::Toggle<std::string_view>;

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Toggle</h1><p class="text-lg text-muted-foreground mb-8">A two-state button that can be either on or off.</p>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Default</h2><p class="text-muted-foreground mb-4">Click to toggle between on and off states.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-4">)");
  show(cx, IconToggle{.aria_label = "Toggle bold", .children = {inline_icons::kBold}});
  show(cx, IconToggle{.aria_label = "Toggle italic", .children = {inline_icons::kItalic}});
  show(cx, IconToggle{.aria_label = "Toggle underline", .children = {inline_icons::kUnderline}});
  cx.chunk(R"(</div></div></section>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Pressed State</h2><p class="text-muted-foreground mb-4">Toggle initially in pressed (on) state.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-4">)");
  show(cx, IconToggle{.pressed = true, .aria_label = "Toggle bold", .children = {inline_icons::kBold}});
  cx.chunk(R"(</div></div></section>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Outline Variant</h2><p class="text-muted-foreground mb-4">Toggle with outline styling.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-4">)");
  show(cx, IconToggle{.variant = ToggleVariant::Outline, .aria_label = "Toggle bold", .children = {inline_icons::kBold}});
  show(cx, IconToggle{.pressed = true,
                      .variant = ToggleVariant::Outline,
                      .aria_label = "Toggle italic",
                      .children = {inline_icons::kItalic}});
  cx.chunk(R"(</div></div></section>)");

  // The bold icon grows with the toggle: 14, 16 and 18 pixels.
  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Sizes</h2><p class="text-muted-foreground mb-4">Toggle comes in three sizes: sm, default, and lg.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-4">)");
  show(cx, IconToggle{.size = ToggleSize::Sm, .aria_label = "Small toggle", .children = {inline_icons::kBold14}});
  show(cx, IconToggle{.size = ToggleSize::Default, .aria_label = "Default toggle", .children = {inline_icons::kBold}});
  show(cx, IconToggle{.size = ToggleSize::Lg, .aria_label = "Large toggle", .children = {inline_icons::kBold18}});
  cx.chunk(R"(</div></div></section>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">With Text</h2><p class="text-muted-foreground mb-4">Toggle with text content.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-4">)");
  show(cx, WordToggle{.aria_label = "Toggle bold", .children = "Bold"});
  show(cx, WordToggle{.variant = ToggleVariant::Outline, .aria_label = "Toggle italic", .children = "Italic"});
  cx.chunk(R"(</div></div></section>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Disabled</h2><p class="text-muted-foreground mb-4">Disabled toggles cannot be interacted with.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-4">)");
  show(cx, IconToggle{.disabled = true, .aria_label = "Disabled toggle", .children = {inline_icons::kBold}});
  show(cx, IconToggle{.pressed = true,
                      .disabled = true,
                      .aria_label = "Disabled pressed toggle",
                      .children = {inline_icons::kBold}});

  // Accessibility: a list of notes instead of an explanation and an example box.
  cx.chunk(R"(</div></div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Accessibility</h2><div class="bg-accent border border-border rounded-lg p-4"><ul class="list-disc list-inside text-sm text-accent-foreground space-y-1"><li>Uses aria-pressed to indicate the toggle state</li><li>Supports Enter and Space key to toggle</li><li>Disabled state prevents interaction</li><li>Use aria-label when toggle contains only an icon</li></ul></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Toggle", "toggle", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::toggle
