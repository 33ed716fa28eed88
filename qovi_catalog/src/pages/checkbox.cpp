// The Checkbox page body, in document order.
#include "qovi_catalog/src/pages/checkbox.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/checkbox/checkbox.hpp"

namespace qovi_catalog::pages::checkbox {

namespace {

using live_example::show;
using qovi_ui::checkbox::Checkbox;
using qovi_ui::checkbox::CheckboxColor;
using qovi_ui::checkbox::CheckboxIcon;
using qovi_ui::checkbox::CheckboxSize;
using qovi_ui::checkbox::CheckboxState;

constexpr CheckboxState kChecked = CheckboxState::Checked;

// One checkbox of a captioned row, centred over its caption.
template <class W>
void captioned(qovi_core::web::WebContext<W>& cx, const Checkbox& box, std::string_view caption) {
  // The box and its caption share one centred div, so a row places them as a single item.
  cx.chunk(R"(<div class="text-center">)");
  show(cx, box);
  demo_frame::caption(cx, caption);
  cx.chunk("</div>");
}

// A checkbox and the page's own label for it.
template <class W>
void labelled(qovi_core::web::WebContext<W>& cx, const Checkbox& box, std::string_view label_class,
              std::string_view text) {
  // The box must carry an id, because it is dereferenced below without a check. The label's for
  // attribute repeats that id, which is what ties the two together: a box with id "terms" gets a
  // label with for="terms".
  cx.chunk(R"(<div class="flex items-center gap-2">)");
  show(cx, box);
  cx.chunk(R"(<label for=")");
  cx.chunk(*box.id);
  cx.chunk(R"(" class=")");
  // The class and the text go out through chunk as they stand, so they have to be page literals
  // with reserved characters already escaped.
  cx.chunk(label_class);
  cx.chunk(R"(">)");
  cx.chunk(text);
  cx.chunk("</label></div>");
}

// The peer-disabled classes react to a preceding sibling, so they depend on labelled writing the
// box before the label.
constexpr std::string_view kListLabel =
    "text-sm font-medium text-foreground leading-none peer-disabled:cursor-not-allowed peer-disabled:opacity-70";
constexpr std::string_view kFormLabel = "text-sm text-foreground";
// Opens a div that the section using it must close itself before calling section_end, which
// accounts only for the card and the section.
constexpr std::string_view kRow = R"(<div class="flex items-center gap-8">)";

}  // namespace

// Sections follow one pattern: open the card, open a row or stack, write the boxes, close the row,
// close the section. Ids carry a prefix per section, such as "state-" or "size-", or a distinct
// word, which keeps them unique within the page.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using namespace demo_frame;
  // One fixed value that both boxes of the Disabled section share.
  const auto disabled = qovi_ui::checkbox::ReactiveAttr<bool>::fixed(true);
  header(cx, "Checkbox", "A control that allows the user to toggle between checked and unchecked states.");

  // With three arguments this picks the overload that takes a Card, which opens a plain card and
  // no layout box. That is why section_end, and not layout_section_end, closes it.
  section(cx, "States", "Checkboxes support three states: unchecked, checked, and indeterminate.");
  cx.chunk(kRow);
  // No state is set, so this box shows the component's default state.
  captioned(cx, Checkbox{.id = "state-unchecked"}, "Unchecked");
  captioned(cx, Checkbox{.state = kChecked, .id = "state-checked"}, "Checked");
  captioned(cx, Checkbox{.state = CheckboxState::Indeterminate, .id = "state-indeterminate"}, "Indeterminate");
  // Closes the div from kRow; the card and the section are still open after it.
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Colors", "Checkboxes support different color variants for the checked state.");
  cx.chunk(kRow);
  // The colours apply to the checked state, so each box in this row is checked to make its colour
  // visible.
  captioned(cx, Checkbox{.state = kChecked, .color = CheckboxColor::Primary, .id = "color-primary"}, "Primary");
  captioned(cx, Checkbox{.state = kChecked, .color = CheckboxColor::Destructive, .id = "color-destructive"},
            "Destructive");
  captioned(cx, Checkbox{.state = kChecked, .color = CheckboxColor::Success, .id = "color-success"}, "Success");
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Icon Variants", "Checkboxes support different icon variants for the checked state.");
  cx.chunk(kRow);
  // Every box here is checked too, since the icon variants concern the checked state.
  captioned(cx, Checkbox{.state = kChecked, .icon = CheckboxIcon::Check, .id = "icon-check"}, "Check (default)");
  captioned(cx, Checkbox{.state = kChecked, .icon = CheckboxIcon::Cross, .id = "icon-cross"}, "Cross");
  captioned(cx, Checkbox{.state = kChecked, .icon = CheckboxIcon::Minus, .id = "icon-minus"}, "Minus");
  captioned(cx, Checkbox{.state = kChecked, .icon = CheckboxIcon::Dot, .id = "icon-dot"}, "Dot");
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "With Label", "Checkboxes can be combined with labels for accessibility.");
  cx.chunk(R"(<div class="space-y-4">)");
  labelled(cx, Checkbox{.id = "terms"}, kListLabel, "Accept terms and conditions");
  labelled(cx, Checkbox{.state = kChecked, .id = "newsletter"}, kListLabel, "Subscribe to newsletter");
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Sizes", "Checkboxes come in three sizes.");
  cx.chunk(kRow);
  captioned(cx, Checkbox{.state = kChecked, .size = CheckboxSize::Sm, .id = "size-sm"}, "Small");
  captioned(cx, Checkbox{.state = kChecked, .size = CheckboxSize::Default, .id = "size-default"}, "Default");
  captioned(cx, Checkbox{.state = kChecked, .size = CheckboxSize::Lg, .id = "size-lg"}, "Large");
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Disabled", "Checkboxes can be disabled to prevent interaction.");
  cx.chunk(kRow);
  // These items are written by hand because their text is a plain span, not a label bound to the
  // box.
  cx.chunk(R"(<div class="flex items-center gap-2">)");
  show(cx, Checkbox{.disabled = disabled, .id = "disabled-unchecked"});
  // Finishes the first item and opens the second, so the next box lands in a div of its own.
  cx.chunk(
      R"(<span class="text-sm text-muted-foreground">Disabled unchecked</span></div><div class="flex items-center gap-2">)");
  show(cx, Checkbox{.state = kChecked, .disabled = disabled, .id = "disabled-checked"});
  // The two closing divs end the second item and the row.
  cx.chunk(R"(<span class="text-sm text-muted-foreground">Disabled checked</span></div></div>)");
  section_end(cx);

  section(cx, "Form Example", "A typical form with multiple checkboxes.");
  // Leaves the form and its inner list open; both are closed together after the last box.
  cx.chunk(
      R"(<form class="space-y-4 max-w-sm"><p class="text-sm font-medium text-foreground mb-2">Select your interests:</p><div class="space-y-3">)");
  // The four boxes share the name "interests" and differ in id and value. The id binds each label
  // to its own box, while name and value belong to the form data.
  labelled(cx, Checkbox{.state = kChecked, .id = "tech", .name = "interests", .value = "tech"}, kFormLabel, "Technology");
  labelled(cx, Checkbox{.id = "design", .name = "interests", .value = "design"}, kFormLabel, "Design");
  labelled(cx, Checkbox{.id = "business", .name = "interests", .value = "business"}, kFormLabel, "Business");
  labelled(cx, Checkbox{.state = kChecked, .id = "science", .name = "interests", .value = "science"}, kFormLabel,
           "Science");
  cx.chunk("</div></form>");
  section_end(cx);

  // Closes the wrapper opened by header, after the last section has closed its own tags.
  page_end(cx);
}

// The lambda is generic so that render_page can pass its own context type to content.
qovi_core::shared::ByteBuf render() {
  return render_page({"Checkbox", "checkbox", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// The body of content is defined only in this source file, so code elsewhere can link only against
// these two writer types.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::checkbox
