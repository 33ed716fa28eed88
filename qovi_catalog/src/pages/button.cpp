// The Button page body, in document order.
#include "qovi_catalog/src/pages/button.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/button/button.hpp"

namespace qovi_catalog::pages::button {

namespace {

using live_example::show;
using qovi_ui::button::ButtonColor;
using qovi_ui::button::ButtonRadius;
using qovi_ui::button::ButtonSize;
using qovi_ui::button::ButtonVariant;

using Button = qovi_ui::button::Button<>;

}  // namespace

// Each group varies one or two properties and leaves the rest at the component's defaults, so the
// buttons in a row differ only in what the section is about. Designated initialisers must follow
// the order of the fields in Button, so color stands before variant.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Button", "Interactive button component with multiple variants, colors, and sizes.");

  demo_frame::section(cx, "Variants", "Four visual styles: solid, outline, ghost, and link.", "flex flex-wrap gap-4");
  show(cx, Button{.variant = ButtonVariant::Solid, .children = "Solid"});
  show(cx, Button{.variant = ButtonVariant::Outline, .children = "Outline"});
  show(cx, Button{.variant = ButtonVariant::Ghost, .children = "Ghost"});
  show(cx, Button{.variant = ButtonVariant::Link, .children = "Link"});
  demo_frame::layout_section_end(cx);

  // Uses section_head instead of section because this example needs two rows in its card, so the
  // card and the rows are written by hand.
  demo_frame::section_head(cx, "Colors", "Primary, secondary, and destructive color schemes.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 space-y-4"><div class="flex flex-wrap gap-4">)");
  show(cx, Button{.color = ButtonColor::Primary, .variant = ButtonVariant::Solid, .children = "Primary"});
  show(cx, Button{.color = ButtonColor::Secondary, .variant = ButtonVariant::Solid, .children = "Secondary"});
  show(cx, Button{.color = ButtonColor::Destructive, .variant = ButtonVariant::Solid, .children = "Destructive"});
  // Closes the row of solid buttons and opens the row of outline ones, inside the same card.
  cx.chunk(R"(</div><div class="flex flex-wrap gap-4">)");
  show(cx, Button{.color = ButtonColor::Primary, .variant = ButtonVariant::Outline, .children = "Primary"});
  show(cx, Button{.color = ButtonColor::Secondary, .variant = ButtonVariant::Outline, .children = "Secondary"});
  show(cx, Button{.color = ButtonColor::Destructive, .variant = ButtonVariant::Outline, .children = "Destructive"});
  // Two hand-written divs are still open here, the second row and the card, and this call ends
  // them along with the section.
  demo_frame::layout_section_end(cx);

  // The row centres its items, so buttons of different heights line up on their middles.
  demo_frame::section(cx, "Sizes", "Four size options.", "flex flex-wrap items-center gap-4");
  show(cx, Button{.size = ButtonSize::Sm, .children = "Small"});
  show(cx, Button{.size = ButtonSize::Md, .children = "Medium"});
  show(cx, Button{.size = ButtonSize::Lg, .children = "Large"});
  // The icon size is shown with a single character in place of a word.
  show(cx, Button{.size = ButtonSize::Icon, .children = "\u2699"});  // a gear
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Border Radius", "Control the corner rounding.", "flex flex-wrap items-center gap-4");
  show(cx, Button{.radius = ButtonRadius::None, .children = "None"});
  show(cx, Button{.radius = ButtonRadius::Sm, .children = "Small"});
  show(cx, Button{.radius = ButtonRadius::Md, .children = "Medium"});
  show(cx, Button{.radius = ButtonRadius::Lg, .children = "Large"});
  show(cx, Button{.radius = ButtonRadius::Full, .children = "Full"});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "States", "Disabled and loading states.", "flex flex-wrap items-center gap-4");
  // The attribute is of a reactive type, so a constant state is given through fixed.
  show(cx, Button{.disabled = qovi_ui::button::ReactiveAttr<bool>::fixed(true), .children = "Disabled"});
  show(cx, Button{.loading = qovi_ui::button::ReactiveAttr<bool>::fixed(true),
                  .children = "Loading"});  // written disabled, spinner first
  // Ends the row, the card, the section and the page body by hand, in place of the
  // layout_section_end and page_end calls that close other pages. Adding either call after it
  // would close elements that are no longer open. A new section must go before this line, and the
  // States section then needs an end of its own.
  cx.chunk(R"(</div></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  // The frame is built by render_page, which calls back for the body, so content writes no
  // navigation of its own.
  return render_page({"Button", "button", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Both lines must stay in step with the extern declarations that other units rely on.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::button
