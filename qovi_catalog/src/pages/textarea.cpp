// The Textarea page body, in document order.
#include "qovi_catalog/src/pages/textarea.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/textarea/textarea.hpp"

namespace qovi_catalog::pages::textarea {

namespace {

using live_example::show;
using qovi_ui::label::Label;
using qovi_ui::textarea::Textarea;
using qovi_ui::textarea::TextareaSize;

// A textarea under a small caption paragraph.
template <class W>
void captioned(qovi_core::web::WebContext<W>& cx, std::string_view caption, const Textarea& area) {
  // The caption is a paragraph, not a label, so it is not tied to the textarea. The sections that
  // show labelling use a Label with a matching id instead.
  cx.chunk(R"(<div><p class="text-xs text-muted-foreground mb-2">)");
  cx.chunk(caption);
  cx.chunk("</p>");
  show(cx, area);
  cx.chunk("</div>");
}

// One textarea in a narrow column.
template <class W>
void narrow(qovi_core::web::WebContext<W>& cx, const Textarea& area) {
  // The width limit sits on the wrapper, so the textarea itself carries no class that the example
  // did not ask for.
  cx.chunk(R"(<div class="max-w-sm">)");
  show(cx, area);
  cx.chunk("</div>");
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using namespace demo_frame;
  header(cx, "Textarea", "A multi-line text input field for longer form content.");

  section(cx, "Basic Usage", "A simple textarea with placeholder text.");
  narrow(cx, Textarea{.placeholder = "Type your message here..."});
  section_end(cx);

  section(cx, "With Default Value", "A textarea with pre-filled content.");
  narrow(cx, Textarea{.value = "This textarea has some default content that you can edit."});
  section_end(cx);

  section(cx, "Sizes", "Textarea comes in three sizes: small, default, and large.");
  // One column holds the three captioned areas, so the width limit is set once here and
  // captioned() adds none.
  cx.chunk(R"(<div class="flex flex-col gap-4 max-w-sm">)");
  captioned(cx, "Small", Textarea{.placeholder = "Small textarea", .size = TextareaSize::Sm});
  captioned(cx, "Default", Textarea{.placeholder = "Default textarea", .size = TextareaSize::Default});
  captioned(cx, "Large", Textarea{.placeholder = "Large textarea", .size = TextareaSize::Lg});
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Disabled State", "A textarea that cannot be edited.");
  // The disabled field takes a ReactiveAttr, unlike readonly and required, which are set with a
  // plain true further down. fixed(true) supplies the constant value.
  narrow(cx,
         Textarea{.value = "This textarea is disabled", .disabled = qovi_ui::textarea::ReactiveAttr<bool>::fixed(true)});
  section_end(cx);

  section(cx, "With Label", "Using the Label component with Textarea.");
  cx.chunk(R"(<div class="max-w-sm space-y-2">)");
  // The label works through equal strings: html_for must match the textarea's id, here "bio", for
  // a click on the label to focus the field.
  show(cx, Label{.text = "Your Bio", .html_for = "bio"});
  show(cx, Textarea{.placeholder = "Tell us about yourself...", .id = "bio"});
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Form Example", "Textarea in a form context with labels and descriptions.");
  // Opens both the form and its inner group; the chunk with the description closes them again. The
  // form has no action and no button, so it shows layout only.
  cx.chunk(R"(<form class="space-y-4 max-w-sm"><div class="space-y-2">)");
  show(cx, Label{.text = "Message", .html_for = "message"});
  // Two links depend on these strings. The id matches the label's html_for, and aria_describedby
  // matches the id of the paragraph written next, which screen readers announce with the field.
  // The name is the key under which a form would submit the value.
  show(cx, Textarea{.placeholder = "Enter your message...",
                    .name = "message",
                    .id = "message",
                    .aria_describedby = "message-description",
                    .required = true});
  cx.chunk(
      R"(<p id="message-description" class="text-xs text-muted-foreground">Your message will be reviewed by our team.</p></div></form>)");
  section_end(cx);

  section(cx, "With Character Limits", "Using minlength and maxlength attributes.");
  cx.chunk(R"(<div class="max-w-sm space-y-2">)");
  show(cx, Label{.text = "Feedback (10-500 characters)", .html_for = "feedback"});
  // The limits repeat the 10-500 in the label, so change both together. Browsers stop typing at
  // maxlength but check minlength during form validation, and an empty field passes that check
  // because required is not set.
  show(cx, Textarea{.placeholder = "Share your feedback...", .id = "feedback", .minlength = "10", .maxlength = "500"});
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Readonly", "A textarea that displays content but cannot be edited.");
  // In HTML a readonly field can still be focused and is submitted with its form, while a disabled
  // one is neither. That is why this example is separate from the disabled one.
  narrow(cx, Textarea{.value = "This content is read-only. You can select and copy the text, but you cannot modify it.",
                      .readonly = true});
  section_end(cx);

  section(cx, "Custom Class", "Adding custom styling via the class prop.");
  // The resize-none class is Tailwind's for turning off the browser's drag handle. The field is
  // named class_ because class is a C++ keyword.
  narrow(cx, Textarea{.placeholder = "This textarea cannot be resized", .class_ = "resize-none"});
  section_end(cx);

  page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Textarea", "textarea", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Callers in other source files link with these, since they cannot instantiate content themselves.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::textarea
