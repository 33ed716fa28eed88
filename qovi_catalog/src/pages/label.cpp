// The Label page body, in document order.
#include "qovi_catalog/src/pages/label.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/checkbox/checkbox.hpp"
#include "qovi_ui/src/components/label/label.hpp"

namespace qovi_catalog::pages::label {

namespace {

using live_example::show;
using qovi_ui::checkbox::Checkbox;
using qovi_ui::checkbox::CheckboxState;
using qovi_ui::label::Label;

// The page's own plain text input (not the input component).
template <class W>
void text_input(qovi_core::web::WebContext<W>& cx, std::string_view type, std::string_view id,
                std::string_view placeholder) {
  // Type, id and placeholder are written unescaped into double-quoted attributes, so a double
  // quote in any of them would end the attribute early. The id has to equal the html_for of the
  // label written beside it.
  cx.chunk(R"(<input type=")");
  cx.chunk(type);
  cx.chunk(R"(" id=")");
  cx.chunk(id);
  cx.chunk(R"(" placeholder=")");
  cx.chunk(placeholder);
  // The leading quote ends the placeholder attribute. An input element has no closing tag, so
  // nothing has to follow it.
  cx.chunk(
      R"(" class="flex h-9 w-full rounded-md border border-input bg-transparent px-3 py-1 text-sm shadow-xs transition-colors placeholder:text-muted-foreground focus-visible:outline-none focus-visible:ring-[3px] focus-visible:ring-ring/50 focus-visible:border-ring">)");
}

// The has-[:checked] variants style the label itself while a checkbox inside it is checked, so the
// card changes colour through CSS alone, without script.
constexpr std::string_view kBlueCard =
    "hover:bg-accent/50 flex items-start gap-3 rounded-lg border p-3 cursor-pointer has-[:checked]:border-blue-600 has-[:checked]:bg-accent dark:has-[:checked]:border-blue-900 dark:has-[:checked]:bg-blue-950";
constexpr std::string_view kGreenCard =
    "hover:bg-accent/50 flex items-start gap-3 rounded-lg border p-3 cursor-pointer has-[:checked]:border-green-600 has-[:checked]:bg-green-50 dark:has-[:checked]:border-green-900 dark:has-[:checked]:bg-green-950";

// A whole card that toggles the checkbox it wraps.
template <class W>
void card_choice(qovi_core::web::WebContext<W>& cx, std::string_view card_class, const Checkbox& box,
                 std::string_view title, std::string_view description) {
  // Wrapping is enough to tie a label to its control in HTML, so no for attribute is written and a
  // click on the title or description toggles the box.
  cx.chunk(R"(<label class=")");
  cx.chunk(card_class);
  cx.chunk(R"(">)");
  show(cx, box);
  // The texts are spans given grid and block display, because a label may contain only
  // inline-level content and a div would be invalid there.
  cx.chunk(R"(<span class="grid gap-1.5 font-normal"><span class="block text-sm leading-none font-medium">)");
  cx.chunk(title);
  cx.chunk(R"(</span><span class="block text-muted-foreground text-sm">)");
  cx.chunk(description);
  cx.chunk("</span></span></label>");
}

// Both constants only open a div; whoever writes one must also write its closing tag.
constexpr std::string_view kRow = R"(<div class="flex items-center gap-2">)";
constexpr std::string_view kGroup = R"(<div class="space-y-2">)";

}  // namespace

// Ids must stay unique over the whole page, since a label's for attribute finds its control by id
// alone. The sections share one document, even though each looks self-contained.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using namespace demo_frame;
  const auto disabled = qovi_ir::reactive::ReactiveAttr<bool>::fixed(true);
  header(cx, "Label", "Renders an accessible label associated with controls.");

  section(cx, "Basic", "A simple label with text.");
  cx.chunk(R"(<div class="space-y-4">)");
  // Without html_for this label names no control; it only shows the text style.
  show(cx, Label{.text = "Your email address"});
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "With Checkbox", "Labels work seamlessly with form controls using the for attribute.");
  cx.chunk(R"(<div class="space-y-4">)");
  cx.chunk(kRow);
  // The checkbox id and the label's html_for must be the same string, or clicking the text would
  // not toggle the box.
  show(cx, Checkbox{.id = "terms"});
  show(cx, Label{.text = "Accept terms and conditions", .html_for = "terms"});
  cx.chunk("</div>");
  cx.chunk(kRow);
  show(cx, Checkbox{.state = CheckboxState::Checked, .id = "newsletter"});
  show(cx, Label{.text = "Subscribe to newsletter", .html_for = "newsletter"});
  // Closes the second row and then the spaced column around both rows.
  cx.chunk("</div></div>");
  section_end(cx);

  section(cx, "With Input", "Labels are commonly used with text inputs.");
  cx.chunk(R"(<div class="space-y-4 max-w-sm">)");
  cx.chunk(kGroup);
  show(cx, Label{.text = "Email", .html_for = "email"});
  // The first "email" is the input type and the second is the id that the label above points to.
  text_input(cx, "email", "email", "you@example.com");
  cx.chunk("</div>");
  cx.chunk(kGroup);
  show(cx, Label{.text = "Password", .html_for = "password"});
  text_input(cx, "password", "password", "Enter password");
  cx.chunk("</div></div>");
  section_end(cx);

  section(cx, "Disabled State",
          "Labels automatically style when their associated input is disabled (using the peer-disabled utility).");
  cx.chunk(kRow);
  // The checkbox must come before its label, because the peer-disabled styles reach only siblings
  // that follow the disabled element.
  show(cx, Checkbox{.disabled = disabled, .id = "disabled-check"});
  show(cx, Label{.text = "This checkbox is disabled", .html_for = "disabled-check"});
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Custom Styling", "Labels can be customized with additional classes.");
  cx.chunk(R"(<div class="space-y-4">)");
  // These labels have no control; apart from the first, each differs only in the extra classes it
  // passes.
  show(cx, Label{.text = "Default label"});
  show(cx, Label{.text = "Red label", .class_ = "text-red-500"});
  show(cx, Label{.text = "Large label", .class_ = "text-lg"});
  show(cx, Label{.text = "Uppercase label", .class_ = "uppercase tracking-wider"});
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Card Style with Checkbox",
          "Labels can wrap checkboxes to create interactive card-style selections using has-[:checked] selectors.");
  cx.chunk(R"(<div class="space-y-4 max-w-md">)");
  // This card starts checked, so the selected colours show as soon as the page loads. Its box also
  // carries data-[state=checked] variants next to the checked: ones used by the other two cards.
  card_choice(cx, kBlueCard,
              Checkbox{.state = CheckboxState::Checked,
                       .id = "card-toggle-1",
                       .class_ =
                           "data-[state=checked]:border-blue-600 data-[state=checked]:bg-blue-600 checked:border-blue-600 checked:bg-blue-600 dark:checked:border-blue-700 dark:checked:bg-blue-700"},
              "Enable notifications", "You can enable or disable notifications at any time.");
  // Left unchecked on purpose of contrast: it uses the same card classes as the one above and so
  // shows their resting look.
  card_choice(cx, kBlueCard,
              Checkbox{.id = "card-toggle-2",
                       .class_ =
                           "checked:border-blue-600 checked:bg-blue-600 dark:checked:border-blue-700 dark:checked:bg-blue-700"},
              "Enable dark mode", "Switch to dark mode for a better viewing experience at night.");
  // The card and the box each carry their own green classes, so changing the colour means editing
  // kGreenCard and this class list together.
  card_choice(cx, kGreenCard,
              Checkbox{.state = CheckboxState::Checked,
                       .id = "card-toggle-3",
                       .class_ =
                           "checked:border-green-600 checked:bg-green-600 dark:checked:border-green-700 dark:checked:bg-green-700"},
              "Accept terms of service", "I agree to the terms of service and privacy policy.");
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Form Example", "A complete form using labels.");
  cx.chunk(R"(<form class="space-y-6 max-w-md">)");
  cx.chunk(kGroup);
  show(cx, Label{.text = "Full name", .html_for = "fullname"});
  text_input(cx, "text", "fullname", "John Doe");
  cx.chunk("</div>");
  cx.chunk(kGroup);
  // The id is "signup-email" because the With Input section already uses "email"; a repeated id
  // would make this label point to the earlier field.
  show(cx, Label{.text = "Email address", .html_for = "signup-email"});
  text_input(cx, "email", "signup-email", "you@example.com");
  cx.chunk("</div>");
  cx.chunk(kRow);
  show(cx, Checkbox{.id = "marketing"});
  show(cx, Label{.text = "Send me marketing emails", .html_for = "marketing"});
  cx.chunk("</div>");
  cx.chunk(kRow);
  show(cx, Checkbox{.id = "agree"});
  show(cx, Label{.text = "I agree to the terms of service", .html_for = "agree"});
  // Closes the last row and the form; the groups and rows before it have each closed themselves.
  cx.chunk("</div></form>");
  section_end(cx);

  page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  // Wrapping content in a generic lambda leaves the choice of writer to render_page.
  return render_page({"Label", "label", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Other source files can call content only with the writers instantiated here.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::label
