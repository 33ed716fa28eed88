// The label and the textarea: whole outputs, attribute order, registrations, bindings,
// sizes, wrap words and escaping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/textarea/textarea.hpp"
#include "qovi_ui/tests/form_class_texts.hpp"
#include "qovi_ui/tests/form_test_support.hpp"

namespace {

using namespace form_test;
using namespace qovi_test::names;
using qovi_ui::label::Label;
using namespace qovi_ui::textarea;
namespace texts = form_class_texts;

// Left open inside the class attribute, so each test continues with the closing quote or with a
// space and a user class.
const std::string kLabelOpen = R"(<label class=")" + std::string(texts::kLabelBase);

TEST(Label, TextOnly) {
  EXPECT_EQ(html(Label{.text = "Email"}), kLabelOpen + R"(" data-slot="label">Email</label>)");
  // A label without text still writes its element, and for and id are absent when unset.
  EXPECT_EQ(html(Label{}), kLabelOpen + R"(" data-slot="label"></label>)");
}

// The output order is class, for, id, data-slot, whatever the order of the struct's members, where
// class_ is last.
TEST(Label, ForBeforeIdAndUserClassSecond) {
  EXPECT_EQ(html(Label{.text = "Terms", .html_for = "terms", .id = "terms-label", .class_ = "text-red-600"}),
            kLabelOpen + R"( text-red-600" for="terms" id="terms-label" data-slot="label">Terms</label>)");
  // Set but empty differs by field: for and id are written with empty values, while an empty class
  // leaves no trace, not even a space.
  EXPECT_EQ(html(Label{.html_for = "", .id = "", .class_ = ""}),
            kLabelOpen + R"(" for="" id="" data-slot="label"></label>)");
}

TEST(Label, HostileTexts) {
  // The same input has two expected forms, one for the attributes for and id and one for the text
  // between the tags.
  EXPECT_EQ(html(Label{.text = kHostile, .html_for = kHostile, .id = kHostile}),
            kLabelOpen + R"(" for=")" + std::string(kHostileAttr) + R"(" id=")" + std::string(kHostileAttr) +
                R"(" data-slot="label">)" + std::string(kHostileText) + "</label>");
  // The text follows the escape mode; attributes do not.
  EXPECT_EQ(html(Label{.text = "a</script>", .html_for = "<"}, EscapeContext::Script),
            kLabelOpen + R"(" for="&lt;" data-slot="label">a<\/script></label>)");
}

// The classes of a textarea with no size given: base, one space, then the default size. Like the
// label's opening, it has no closing quote.
const std::string kTextareaClass = std::string(texts::kTextareaBase) + " " + std::string(texts::kTextareaDefault);

// Unset fields write nothing at all: no name, no wrap, no flags, only the class and data-slot.
TEST(Textarea, NewRecord) {
  EXPECT_EQ(html(Textarea{}), R"(<textarea class=")" + kTextareaClass + R"(" data-slot="textarea"></textarea>)");
}

// Name is set both directly and through the registration, and the registration wins: "message" is
// written and "not-written" must not appear. The two bound flags each write their present state
// (disabled, aria-invalid="true") and also a data-bind attribute with the expression that drives
// it.
TEST(Textarea, EveryFieldInItsFixedOrder) {
  const Textarea textarea{.value = "Hello",
                          .placeholder = "Type here",
                          .name = "not-written",
                          .id = "msg",
                          .class_ = "resize-none",
                          .rows = "4",
                          .cols = "40",
                          .minlength = "10",
                          .maxlength = "500",
                          .aria_label = "Message",
                          .aria_describedby = "msg-help",
                          .required = true,
                          .readonly = true,
                          .autofocus = true,
                          .size = TextareaSize::Lg,
                          .wrap = TextareaWrap::Hard,
                          .disabled = bound(valid_and_dirty(), true),
                          .aria_invalid = bound(Binding::field("msg", "hasError"), true),
                          .registration = registration("message", "message", ValidateOn::Change)};
  // The order of the output is not that of the members: id, name and placeholder lead, disabled
  // comes before required, and the sizes follow the flags. The registration's data attributes come
  // after data-slot, and the bindings close the tag. The value is not an attribute but the text
  // between the tags.
  EXPECT_EQ(html(textarea),
            R"(<textarea class=")" + std::string(texts::kTextareaBase) + " " + std::string(texts::kTextareaLg) +
                R"( resize-none" id="msg" name="message" placeholder="Type here" disabled required readonly)"
                R"( autofocus rows="4" cols="40" minlength="10" maxlength="500" wrap="hard" aria-label="Message")"
                R"( aria-describedby="msg-help" aria-invalid="true" data-slot="textarea" data-field="message")"
                R"( data-rules="[]" data-validate-on="change" data-bind-disabled=")" +
                std::string(kValidAndDirtyAttr) + R"(" data-bind-aria-invalid="fields.msg.hasError">Hello</textarea>)");
}

TEST(Textarea, SizesWrapsAndClasses) {
  EXPECT_EQ(html(Textarea{.size = TextareaSize::Default}), html(Textarea{}));
  EXPECT_EQ(html(Textarea{.class_ = ""}), html(Textarea{}));
  // The closing quote right after the Sm classes shows that they replace the default size's
  // classes and that nothing trails them.
  EXPECT_THAT(html(Textarea{.size = TextareaSize::Sm}),
              HasSubstr(std::string(texts::kTextareaBase) + " " + std::string(texts::kTextareaSm) + R"(")"));
  const std::pair<TextareaWrap, const char*> wraps[] = {{TextareaWrap::Soft, "soft"},
                                                        {TextareaWrap::Hard, "hard"},
                                                        {TextareaWrap::Off, "off"}};
  // Each word is matched from the quote that ends the class up to the end of the tag, so wrap must
  // be the only attribute between class and data-slot.
  for (const auto& [wrap, word] : wraps)
    EXPECT_THAT(html(Textarea{.wrap = wrap}),
                HasSubstr(std::string(R"(" wrap=")") + word + R"(" data-slot="textarea">)"));
}

// The value is the element's content, so a raw closing tag in it would end the textarea early.
// Here "</textarea>" becomes "&lt;/textarea&gt;": the brackets are escaped and the slash is kept.
TEST(Textarea, ValueIsTextAndCannotEndTheElement) {
  EXPECT_EQ(html(Textarea{.value = ""}), html(Textarea{}));
  EXPECT_EQ(html(Textarea{.value = "a</textarea><b>"}),
            R"(<textarea class=")" + kTextareaClass + R"(" data-slot="textarea">a&lt;/textarea&gt;&lt;b&gt;</textarea>)");
  // An empty id, placeholder or rows is still written as an empty attribute, unlike an empty
  // class, which disappears.
  EXPECT_EQ(html(Textarea{.placeholder = "", .id = "", .rows = ""}),
            R"(<textarea class=")" + kTextareaClass +
                R"(" id="" placeholder="" rows="" data-slot="textarea"></textarea>)");
}

// Rows, cols, minlength and maxlength are texts too, not numbers, so they need the same attribute
// escaping as the rest. Without a registration the name comes from the field itself. Only the
// value uses the text form.
TEST(Textarea, HostileTextsAreEscaped) {
  const std::string_view h = kHostile;
  const std::string a(kHostileAttr);
  EXPECT_EQ(html(Textarea{.value = h,
                          .placeholder = h,
                          .name = h,
                          .id = h,
                          .rows = h,
                          .cols = h,
                          .minlength = h,
                          .maxlength = h,
                          .aria_label = h,
                          .aria_describedby = h}),
            R"(<textarea class=")" + kTextareaClass + R"(" id=")" + a + R"(" name=")" + a + R"(" placeholder=")" + a +
                R"(" rows=")" + a + R"(" cols=")" + a + R"(" minlength=")" + a + R"(" maxlength=")" + a +
                R"(" aria-label=")" + a + R"(" aria-describedby=")" + a + R"(" data-slot="textarea">)" +
                std::string(kHostileText) + "</textarea>");
  // The rule's message sits in JSON inside an attribute, so the JSON's own quotes become &quot;
  // and the message "<&>" becomes "&lt;&amp;&gt;", escaped once. The "}]" closes the rule and the
  // list of rules just before the attribute's quote.
  EXPECT_THAT(html(Textarea{.registration = registration_with_message("<&>")}),
              HasSubstr(R"(&quot;message&quot;:&quot;&lt;&amp;&gt;&quot;}]")"));
}

TEST(Textarea, StaticFlagsWithoutBindings) {
  // Fixed values write the same disabled and aria-invalid="true" as bound ones, but no data-bind
  // attributes, as there is no expression to follow.
  EXPECT_EQ(html(Textarea{.disabled = ReactiveAttr<bool>::fixed(true), .aria_invalid = ReactiveAttr<bool>::fixed(true)}),
            R"(<textarea class=")" + kTextareaClass +
                R"(" disabled aria-invalid="true" data-slot="textarea"></textarea>)");
  // A form-state binding is written under "formState.", whereas the field binding in the full test
  // above comes out as "fields.msg.hasError".
  EXPECT_EQ(binding_to_js(Binding::form_state("isValid")), "formState.isValid");
}

}  // namespace
