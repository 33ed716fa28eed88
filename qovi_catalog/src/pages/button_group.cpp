// The Button Group page body, in document order.
#include "qovi_catalog/src/pages/button_group.hpp"

#include <optional>
#include <string_view>
#include <utility>

#include "qovi_catalog/src/pages/inline_icons.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/button_group/button_group.hpp"

namespace qovi_catalog::pages::button_group {

namespace {

using qovi_ui::button_group::ButtonGroupOrientation;
using live_example::Markup;
using live_example::show;
using qovi_core::web::WebContext;
using qovi_ui::button::ButtonColor;
using qovi_ui::button::ButtonSize;
using qovi_ui::button::ButtonVariant;

// A group around the buttons that `children` writes.
template <class F>
qovi_ui::button_group::ButtonGroup<F> group(F children, ButtonGroupOrientation orientation = ButtonGroupOrientation::Horizontal) {
  return {.orientation = orientation, .children = std::move(children)};
}

// Three outline buttons showing the three icons, at the given size (unset: the default).
template <class W>
void outline_icons(WebContext<W>& cx, std::string_view first, std::string_view second, std::string_view third,
                   std::optional<ButtonSize> size = std::nullopt) {
  for (std::string_view icon : {first, second, third})
    show(cx, qovi_ui::button::Button<Markup>{.size = size, .variant = ButtonVariant::Outline, .children = {icon}});
}

template <class W>
void formatting_icons(WebContext<W>& cx, std::optional<ButtonSize> size = std::nullopt) {
  outline_icons(cx, inline_icons::kBold, inline_icons::kItalic, inline_icons::kUnderline, size);
}

// "Left", "Center" and "Right" as outline buttons of the given size (unset: the default).
template <class W>
void outline_labels(WebContext<W>& cx, std::optional<ButtonSize> size = std::nullopt) {
  for (std::string_view label : {"Left", "Center", "Right"})
    show(cx, qovi_ui::button::Button<>{.size = size, .variant = ButtonVariant::Outline, .children = label});
}

template <class W>
void secondary(WebContext<W>& cx, std::string_view label) {
  show(cx, qovi_ui::button::Button<>{.color = ButtonColor::Secondary, .variant = ButtonVariant::Solid, .children = label});
}

template <class W>
void separator(WebContext<W>& cx) {
  show(cx, qovi_ui::button_group::ButtonGroupSeparator{.orientation = ButtonGroupOrientation::Vertical});
}

template <class W>
void text_cell(WebContext<W>& cx, std::string_view text) {
  show(cx, qovi_ui::button_group::ButtonGroupText<>{.children = text});
}

}  // namespace

template <class W>
void content(WebContext<W>& cx) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Button Group</h1><p class="text-lg text-muted-foreground mb-8">Groups related buttons together with consistent styling.</p>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Orientation</h2><p class="text-muted-foreground mb-4">Button groups can be horizontal (default) or vertical.</p><div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(R"(<div><p class="text-sm text-muted-foreground mb-3">Horizontal</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) { formatting_icons(cx); }));
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-3">Vertical</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) { formatting_icons(cx); }, ButtonGroupOrientation::Vertical));
  cx.chunk(R"(</div></div></div></section>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Separator</h2><p class="text-muted-foreground mb-4">Buttons with variant outline do not need a separator since they have a border. For other variants, a separator is recommended.</p><div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(R"(<div><p class="text-sm text-muted-foreground mb-3">Outline (no separator needed)</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) { outline_labels(cx); }));
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-3">Solid with separator</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) {
         secondary(cx, "Left");
         separator(cx);
         secondary(cx, "Center");
         separator(cx);
         secondary(cx, "Right");
       }));
  cx.chunk(R"(</div></div></div></section>)");

  // The chevron buttons open nothing: plain buttons beside the main action.
  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Split Button</h2><p class="text-muted-foreground mb-4">Combine a primary action with a dropdown trigger.</p><div class="bg-card border border-border rounded-lg p-6 flex flex-wrap items-center justify-center gap-6">)");
  show(cx, group([](auto& cx) {
         show(cx, qovi_ui::button::Button<>{.variant = ButtonVariant::Outline, .children = "Save"});
         show(cx, qovi_ui::button::Button<Markup>{.size = ButtonSize::Icon,
                                     .variant = ButtonVariant::Outline,
                                     .children = {inline_icons::kChevronDown}});
       }));
  show(cx, group([](auto& cx) {
         show(cx, qovi_ui::button::Button<>{.variant = ButtonVariant::Solid, .children = "Deploy"});
         separator(cx);
         show(cx, qovi_ui::button::Button<Markup>{.size = ButtonSize::Icon,
                                     .variant = ButtonVariant::Solid,
                                     .children = {inline_icons::kChevronDown}});
       }));
  cx.chunk(R"(</div></section>)");

  // Groups in a group: the outer group's classes put the gap between them.
  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Nested</h2><p class="text-muted-foreground mb-4">Button groups can be nested to create toolbar-like layouts with spacing between groups.</p><div class="bg-card border border-border rounded-lg p-6 flex items-center justify-center">)");
  show(cx, group([](auto& cx) {
         show(cx, group([](auto& cx) { formatting_icons(cx); }));
         show(cx, group([](auto& cx) {
                outline_icons(cx, inline_icons::kAlignLeft, inline_icons::kAlignCentre, inline_icons::kAlignRight);
              }));
       }));
  cx.chunk(R"(</div></section>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Input Integration</h2><p class="text-muted-foreground mb-4">Combine inputs and buttons in a single group.</p><div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(R"(<div><p class="text-sm text-muted-foreground mb-3">Search</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) {
         cx.chunk(R"(<input type="text" placeholder="Search..." class="flex h-9 rounded-md border border-input bg-transparent px-3 py-1 text-sm transition-colors placeholder:text-muted-foreground focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-ring">)");
         show(cx, qovi_ui::button::Button<Markup>{.variant = ButtonVariant::Solid, .children = {inline_icons::kSearch}});
       }));
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-3">URL input with text labels</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) {
         text_cell(cx, "https://");
         cx.chunk(R"(<input type="text" placeholder="example" class="flex h-9 rounded-md border border-input bg-transparent px-3 py-1 text-sm transition-colors placeholder:text-muted-foreground focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-ring">)");
         text_cell(cx, ".com");
       }));
  cx.chunk(R"(</div></div></div></section>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">With Text</h2><p class="text-muted-foreground mb-4">ButtonGroupText displays non-interactive labels within a button group.</p><div class="bg-card border border-border rounded-lg p-6 flex flex-wrap items-center justify-center gap-6">)");
  show(cx, group([](auto& cx) {
         text_cell(cx, "Page");
         for (std::string_view label : {"1", "2", "3"})
           show(cx, qovi_ui::button::Button<>{.variant = ButtonVariant::Outline, .children = label});
       }));
  cx.chunk(R"(</div></section>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Size Variants</h2><p class="text-muted-foreground mb-4">Buttons within a group can use different sizes.</p><div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(R"(<div><p class="text-sm text-muted-foreground mb-3">Small</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) { outline_labels(cx, ButtonSize::Sm); }));
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-3">Default</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) { outline_labels(cx); }));
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-3">Large</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) { outline_labels(cx, ButtonSize::Lg); }));
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-3">Icon</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) { formatting_icons(cx, ButtonSize::Icon); }));
  cx.chunk(R"(</div></div></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Button Group", "button_group", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(WebContext<qovi_core::shared::ByteBuf>&);
template void content(WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::button_group
