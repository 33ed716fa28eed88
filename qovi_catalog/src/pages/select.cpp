// The Select page body, in document order.
#include "qovi_catalog/src/pages/select.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/select/select.hpp"

namespace qovi_catalog::pages::select {

namespace {

using live_example::show;
using qovi_ui::select::Select;
using qovi_ui::select::SelectSize;

// One select in a narrow column.
template <class W>
void narrow(qovi_core::web::WebContext<W>& cx, const Select& control) {
  // Limits the control to 20rem (320px on the default scale); narrower screens still shrink it.
  cx.chunk(R"(<div class="max-w-xs">)");
  show(cx, control);
  cx.chunk("</div>");
}

// A select under a small caption paragraph.
template <class W>
void captioned(qovi_core::web::WebContext<W>& cx, std::string_view caption, const Select& control) {
  cx.chunk(R"(<div><p class="text-xs text-muted-foreground mb-2">)");
  // The caption goes through the same call as the tags around it, so it is written as markup: a
  // caption with "<" or "&" would have to arrive already escaped. The callers here pass plain
  // literals.
  cx.chunk(caption);
  cx.chunk("</p>");
  show(cx, control);
  cx.chunk("</div>");
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using namespace demo_frame;
  header(cx, "Select", "A dropdown selection component for choosing from a list of options.");

  section(cx, "Basic Usage", "A basic select with options.");
  // No value is given, so nothing is preselected and the placeholder supplies the prompt.
  narrow(cx, Select{.options = {{"apple", "Apple"}, {"banana", "Banana"}, {"cherry", "Cherry"}, {"durian", "Durian"}},
                    .placeholder = "Select a fruit"});
  section_end(cx);

  section(cx, "With Default Value", "A select with a pre-selected value.");
  // The value names an option by its first string, the submitted key "banana", not by its label
  // "Banana".
  narrow(cx, Select{.options = {{"apple", "Apple"}, {"banana", "Banana"}, {"cherry", "Cherry"}}, .value = "banana"});
  section_end(cx);

  section(cx, "Sizes", "Select comes in three sizes.");
  // This column holds all three captioned selects and carries the width limit itself, which is why
  // they do not go through narrow. It must be closed before section_end.
  cx.chunk(R"(<div class="flex flex-col gap-4 max-w-xs">)");
  // A single option, preselected, makes the control display the name of its own size.
  captioned(cx, "Small", Select{.options = {{"sm", "Small size"}}, .value = "sm", .size = SelectSize::Sm});
  captioned(cx, "Default",
            Select{.options = {{"default", "Default size"}}, .value = "default", .size = SelectSize::Default});
  captioned(cx, "Large", Select{.options = {{"lg", "Large size"}}, .value = "lg", .size = SelectSize::Lg});
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Disabled Options", "Individual options can be disabled.");
  // The third field of an option disables it, and leaving it out keeps the option selectable. Here
  // "out-of-stock" and "discontinued" are disabled, while "available" and "preorder" can be
  // chosen.
  narrow(cx, Select{.options = {{"available", "Available"},
                                {"out-of-stock", "Out of Stock (unavailable)", true},
                                {"preorder", "Pre-order"},
                                {"discontinued", "Discontinued", true}},
                    .placeholder = "Select availability"});
  section_end(cx);

  section(cx, "Disabled State", "The entire select can be disabled.");
  // Disables the control as a whole; the options carry no flag of their own. The attribute is a
  // ReactiveAttr, so a constant has to be wrapped with fixed.
  narrow(cx, Select{.options = {{"option1", "Option 1"}, {"option2", "Option 2"}},
                    .placeholder = "Disabled select",
                    .disabled = qovi_ui::select::ReactiveAttr<bool>::fixed(true)});
  section_end(cx);

  section(cx, "Form Example", "Select within a form with labels.");
  // The label's for="country" must equal the id of the select written next. If only one of them is
  // renamed, the label no longer names the control. The form and the field's div stay open after
  // this append.
  cx.chunk(
      R"(<form class="space-y-4 max-w-sm"><div class="space-y-2"><label for="country" class="text-sm font-medium text-foreground">Country</label>)");
  // Required, and without a preselected value, so the visitor has to make a choice. The id serves
  // the label, while the name is the key the form submits.
  show(cx, Select{.options = {{"us", "United States"},
                              {"uk", "United Kingdom"},
                              {"ca", "Canada"},
                              {"au", "Australia"},
                              {"de", "Germany"},
                              {"fr", "France"},
                              {"jp", "Japan"}},
                  .placeholder = "Select a country",
                  .id = "country",
                  .name = "country",
                  .required = true});
  // Ends the country field and opens the language field. Its for="language" is tied to the next
  // select's id in the same way.
  cx.chunk(
      R"(</div><div class="space-y-2"><label for="language" class="text-sm font-medium text-foreground">Preferred Language</label>)");
  // Starts on "en" and is not marked required, unlike the country field.
  show(cx,
       Select{.options = {{"en", "English"}, {"es", "Spanish"}, {"fr", "French"}, {"de", "German"}, {"ja", "Japanese"}},
              .value = "en",
              .id = "language",
              .name = "language"});
  // Closes the language field and then the form, both opened by hand above, before the section's
  // own end tags.
  cx.chunk("</div></form>");
  section_end(cx);

  section(cx, "With ARIA Label", "Accessible select with aria-label for screen readers.");
  // No visible label stands beside this select, so aria_label gives it its accessible name.
  narrow(cx, Select{.options = {{"newest", "Newest first"},
                                {"oldest", "Oldest first"},
                                {"name-asc", "Name A-Z"},
                                {"name-desc", "Name Z-A"}},
                    .value = "newest",
                    .aria_label = "Sort order"});
  section_end(cx);

  section(cx, "Custom Class", "Select with custom styling via className.");
  // The w-full class fills the narrow column, so the control is still held to the column's 20rem
  // limit.
  narrow(cx, Select{.options = {{"red", "Red Theme"}, {"blue", "Blue Theme"}, {"green", "Green Theme"}},
                    .placeholder = "Choose a theme",
                    .class_ = "w-full"});
  section_end(cx);

  page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  // The context type is left to render_page, and content is instantiated to match it.
  return render_page({"Select", "select", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// These are the writer types content can be linked with from other files, since its body is
// visible only here.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::select
