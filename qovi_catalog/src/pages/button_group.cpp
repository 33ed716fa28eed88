// The Button Group page body, in document order.
#include "qovi_catalog/src/pages/button_group.hpp"

#include <optional>
#include <string_view>
#include <utility>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/button_group/button_group.hpp"
#include "qovi_ui/src/components/sample_icons.hpp"

namespace qovi_catalog::pages::button_group {

namespace {

namespace inline_icons = qovi_ui::samples::icons;
using qovi_ui::button_group::ButtonGroupOrientation;
using live_example::Markup;
using live_example::show;
using qovi_core::web::WebContext;
using qovi_ui::button::ButtonColor;
using qovi_ui::button::ButtonSize;
using qovi_ui::button::ButtonVariant;

// A group around the buttons that `children` writes.
template <class F>
qovi_ui::button_group::ButtonGroup<F> group(F children,
                                            ButtonGroupOrientation orientation = ButtonGroupOrientation::Horizontal) {
  // The type F is deduced from the lambda, so each call site gets a ButtonGroup type of its own.
  // The callback is moved into the returned aggregate, which therefore holds the callback itself.
  // Nothing is written here: output starts when the result is handed to show.
  return {.orientation = orientation, .children = std::move(children)};
}

// Three outline buttons showing the three icons, at the given size (unset: the default).
template <class W>
void outline_icons(WebContext<W>& cx, std::string_view first, std::string_view second, std::string_view third,
                   std::optional<ButtonSize> size = std::nullopt) {
  // Button<Markup> takes the icon string as ready HTML, where the plain Button<> used for labels
  // takes text. The order of the arguments is the order on the page.
  for (std::string_view icon : {first, second, third})
    show(cx, qovi_ui::button::Button<Markup>{.size = size, .variant = ButtonVariant::Outline, .children = {icon}});
}

// Bold, italic and underline, the trio behind the orientation, nesting and icon-size examples. A
// change here shows in all of those. An unset size travels through outline_icons into the button
// as nullopt, so the component decides the default and not this page.
template <class W>
void formatting_icons(WebContext<W>& cx, std::optional<ButtonSize> size = std::nullopt) {
  outline_icons(cx, inline_icons::kBold, inline_icons::kItalic, inline_icons::kUnderline, size);
}

// "Left", "Center" and "Right" as outline buttons of the given size (unset: the default).
template <class W>
void outline_labels(WebContext<W>& cx, std::optional<ButtonSize> size = std::nullopt) {
  // The fixed label order gives three buttons that differ in text alone, so the outline row can be
  // compared with the separated solid row, which spells out the same words.
  for (std::string_view label : {"Left", "Center", "Right"})
    show(cx, qovi_ui::button::Button<>{.size = size, .variant = ButtonVariant::Outline, .children = label});
}

// A solid button in the secondary colour. It sets the variant explicitly because the separator
// example depends on a style other than outline.
template <class W>
void secondary(WebContext<W>& cx, std::string_view label) {
  show(cx,
       qovi_ui::button::Button<>{.color = ButtonColor::Secondary, .variant = ButtonVariant::Solid, .children = label});
}

// The orientation is that of the dividing line, not of the group: a row of buttons is split by a
// vertical line. Both groups that call this are horizontal. A vertical group would need the
// orientation passed in, as it is fixed here.
template <class W>
void separator(WebContext<W>& cx) {
  show(cx, qovi_ui::button_group::ButtonGroupSeparator{.orientation = ButtonGroupOrientation::Vertical});
}

// A text label inside a group, used for the two ends of the URL field and for the word before the
// page numbers. It has no click behaviour or size option at this level.
template <class W>
void text_cell(WebContext<W>& cx, std::string_view text) {
  show(cx, qovi_ui::button_group::ButtonGroupText<>{.children = text});
}

}  // namespace

// Writes straight into cx from top to bottom, so the order of the calls is the order of the page.
// Tags opened in one chunk are closed in a later one, with components written between them. When a
// section is added or moved, its opening and closing pieces must move together.
template <class W>
void content(WebContext<W>& cx) {
  demo_frame::header(cx, "Button Group", "Groups related buttons together with consistent styling.");

  demo_frame::section_head(cx, "Orientation", "Button groups can be horizontal (default) or vertical.");
  // This card holds two captioned examples, each made of an outer div and a centring div. The
  // chunk between the examples closes two divs and opens two more, and the last chunk closes
  // three: the centring div, the example and the card.
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(
      R"(<div><p class="text-sm text-muted-foreground mb-3">Horizontal</p><div class="flex items-center justify-center">)");
  // The lambda captures nothing and takes its own cx, which hides the outer one. Children have to
  // be written to the context the group passes in, so that they land between the group's own tags.
  show(cx, group([](auto& cx) { formatting_icons(cx); }));
  cx.chunk(
      R"(</div></div><div><p class="text-sm text-muted-foreground mb-3">Vertical</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) { formatting_icons(cx); }, ButtonGroupOrientation::Vertical));
  cx.chunk(R"(</div></div></div></section>)");

  demo_frame::section_head(
      cx, "Separator",
      "Buttons with variant outline do not need a separator since they have a border. For other variants, a separator is recommended.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(
      R"(<div><p class="text-sm text-muted-foreground mb-3">Outline (no separator needed)</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) { outline_labels(cx); }));
  cx.chunk(
      R"(</div></div><div><p class="text-sm text-muted-foreground mb-3">Solid with separator</p><div class="flex items-center justify-center">)");
  // The group does not add separators by itself, so they are written out between neighbours: three
  // buttons take two separators, with none at either end.
  show(cx, group([](auto& cx) {
         secondary(cx, "Left");
         separator(cx);
         secondary(cx, "Center");
         separator(cx);
         secondary(cx, "Right");
       }));
  cx.chunk(R"(</div></div></div></section>)");

  // The chevron buttons open nothing: plain buttons beside the main action.
  demo_frame::section_head(cx, "Split Button", "Combine a primary action with a dropdown trigger.");
  // Here the card itself is the flex row and the two groups are its direct children. That leaves a
  // single div open, so section_end can finish the section in place of the longer closing chunk
  // used above.
  cx.chunk(
      R"(<div class="bg-card border border-border rounded-lg p-6 flex flex-wrap items-center justify-center gap-6">)");
  show(cx, group([](auto& cx) {
         show(cx, qovi_ui::button::Button<>{.variant = ButtonVariant::Outline, .children = "Save"});
         // The chevron is markup and takes the Icon size, while the button beside it keeps the
         // default size and a text label. No separator is written in this pair, since both buttons
         // are outline and bring their own border.
         show(cx, qovi_ui::button::Button<Markup>{.size = ButtonSize::Icon,
                                                  .variant = ButtonVariant::Outline,
                                                  .children = {inline_icons::kChevronDown}});
       }));
  show(cx, group([](auto& cx) {
         show(cx, qovi_ui::button::Button<>{.variant = ButtonVariant::Solid, .children = "Deploy"});
         // Two solid buttons have no border to tell them apart, so this pair needs the separator
         // that the outline pair leaves out.
         separator(cx);
         show(cx, qovi_ui::button::Button<Markup>{.size = ButtonSize::Icon,
                                                  .variant = ButtonVariant::Solid,
                                                  .children = {inline_icons::kChevronDown}});
       }));
  demo_frame::section_end(cx);

  // Groups in a group: the outer group's classes put the gap between them.
  demo_frame::section(cx, "Nested",
                      "Button groups can be nested to create toolbar-like layouts with spacing between groups.",
                      demo_frame::Card::Centred);
  // The outer callback shows two further groups, and each inner callback again writes to the
  // context given to it. The formatting icons and the alignment icons stay separate groups, which
  // is what makes room for a gap between them.
  show(cx, group([](auto& cx) {
         show(cx, group([](auto& cx) { formatting_icons(cx); }));
         show(cx, group([](auto& cx) {
                outline_icons(cx, inline_icons::kAlignLeft, inline_icons::kAlignCentre, inline_icons::kAlignRight);
              }));
       }));
  demo_frame::section_end(cx);

  demo_frame::section_head(cx, "Input Integration", "Combine inputs and buttons in a single group.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(
      R"(<div><p class="text-sm text-muted-foreground mb-3">Search</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) {
         // The field is written as raw HTML among the group's children, showing that a group
         // accepts elements other than buttons. An input is a void element in HTML, so no closing
         // tag follows.
         cx.chunk(
             R"(<input type="text" placeholder="Search..." class="flex h-9 rounded-md border border-input bg-transparent px-3 py-1 text-sm transition-colors placeholder:text-muted-foreground focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-ring">)");
         show(cx, qovi_ui::button::Button<Markup>{.variant = ButtonVariant::Solid, .children = {inline_icons::kSearch}});
       }));
  cx.chunk(
      R"(</div></div><div><p class="text-sm text-muted-foreground mb-3">URL input with text labels</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) {
         // The three children are written in reading order, so the fixed texts stand on either
         // side of the editable part and the row reads as one address.
         text_cell(cx, "https://");
         cx.chunk(
             R"(<input type="text" placeholder="example" class="flex h-9 rounded-md border border-input bg-transparent px-3 py-1 text-sm transition-colors placeholder:text-muted-foreground focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-ring">)");
         text_cell(cx, ".com");
       }));
  cx.chunk(R"(</div></div></div></section>)");

  demo_frame::section_head(cx, "With Text", "ButtonGroupText displays non-interactive labels within a button group.");
  cx.chunk(
      R"(<div class="bg-card border border-border rounded-lg p-6 flex flex-wrap items-center justify-center gap-6">)");
  show(cx, group([](auto& cx) {
         text_cell(cx, "Page");
         // The label comes before the loop so that it leads the row. The page numbers are strings
         // because a button's children are text.
         for (std::string_view label : {"1", "2", "3"})
           show(cx, qovi_ui::button::Button<>{.variant = ButtonVariant::Outline, .children = label});
       }));
  demo_frame::section_end(cx);

  demo_frame::section_head(cx, "Size Variants", "Buttons within a group can use different sizes.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(
      R"(<div><p class="text-sm text-muted-foreground mb-3">Small</p><div class="flex items-center justify-center">)");
  // The size is given to each button through outline_labels, not to the group. The row for the
  // default size below leaves the argument out, so it follows the component if that default
  // changes.
  show(cx, group([](auto& cx) { outline_labels(cx, ButtonSize::Sm); }));
  cx.chunk(
      R"(</div></div><div><p class="text-sm text-muted-foreground mb-3">Default</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) { outline_labels(cx); }));
  cx.chunk(
      R"(</div></div><div><p class="text-sm text-muted-foreground mb-3">Large</p><div class="flex items-center justify-center">)");
  show(cx, group([](auto& cx) { outline_labels(cx, ButtonSize::Lg); }));
  cx.chunk(
      R"(</div></div><div><p class="text-sm text-muted-foreground mb-3">Icon</p><div class="flex items-center justify-center">)");
  // The Icon size is meant for a square button with a symbol, so this row switches from the word
  // labels to the formatting icons.
  show(cx, group([](auto& cx) { formatting_icons(cx, ButtonSize::Icon); }));
  // Besides the three divs and the section, this last chunk closes one div more than the earlier
  // ones: the page wrapper left open since the header. A section added after this point would fall
  // outside the wrapper, so that final tag has to move with the end of the page.
  cx.chunk(R"(</div></div></div></section></div>)");
}

// Renders the whole page into a buffer. The generic lambda is needed because a function template
// cannot be passed by name without fixing its writer type; this way render_page supplies the
// context and content is instantiated to match.
qovi_core::shared::ByteBuf render() {
  return render_page({"Button Group", "button_group", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// The body of content is defined in this source file, so other translation units can link only
// against writer types instantiated here. A further writer type needs its own line.
template void content(WebContext<qovi_core::shared::ByteBuf>&);
template void content(WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::button_group
