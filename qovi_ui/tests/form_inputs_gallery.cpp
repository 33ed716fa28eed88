// Writes every form input component, with hostile texts in every value, for the HTML check.
#include <cstdio>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/field/field.hpp"
#include "qovi_ui/src/components/input/input.hpp"
#include "qovi_ui/src/components/input_otp/input_otp.hpp"
#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/radio_group/radio_group.hpp"
#include "qovi_ui/src/components/select/select.hpp"
#include "qovi_ui/src/components/textarea/textarea.hpp"

using qovi_core::RenderResult;
using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;
using qovi_ir::form_handle::FieldRegistration;
using qovi_ir::reactive::Binding;
using qovi_ir::reactive::ReactiveAttr;
using qovi_ui::label::Label;

namespace {

// The double quote ends a double-quoted attribute, the single quotes do the same for single-quoted
// ones, the tags try to close the parent and open a script, and the last character is a bare
// ampersand. The raw literal lets the quotes stand without backslashes.
constexpr std::string_view kBad = R"(x" onmouseover='alert(1)' ></div><script>alert(2)</script>&)";

// The expression itself carries both kinds of quote, ampersands and a closing select tag, so
// reactive attributes are tested with awkward text too. The last argument is the initial value:
// the flag starts as true.
ReactiveAttr<bool> bound() {
  return ReactiveAttr<bool>::bound(
      Binding::templated(R"($ && "</select>'")", Binding::And{Binding::form_state("isValid"), Binding::field("a", "dirty")}),
      true);
}

// Puts the text in three places: the rule's message, the name and the field. The rules vector is
// local, so it is moved into the result.
FieldRegistration registration() {
  std::vector<qovi_ir::validate::ValidationRule> rules;
  rules.push_back(qovi_ir::validate::ValidationRule::Required{kBad});
  return FieldRegistration{.rules = std::move(rules), .name = kBad, .field = kBad};
}

// The lambdas are built from the inside out, since each wrapper needs the type of its child
// through decltype. They capture each other by reference, which holds because all rendering ends
// before this function returns.
RenderResult gallery(WebContext<ByteBuf>& cx) {
  auto field_body = [](WebContext<ByteBuf>& c) -> RenderResult {
    // The doubled parentheses are needed: the preprocessor doesn't group by braces, so the commas
    // between initializers would otherwise split the macro's argument. The plain "email" matches
    // the id of the input below.
    QOVI_TRY((qovi_ui::field::FieldLabel{.html_for = "email", .disabled = true, .checked = true, .children = kBad}.render(c)));
    QOVI_TRY((qovi_ui::input::Input{.input_type = qovi_ui::input::InputType::Email, .id = "email", .value = kBad, .placeholder = kBad,
                        .required = true, .pattern = kBad, .aria_label = kBad, .disabled = bound(),
                        .aria_invalid = bound(), .registration = registration()}
                  .render(c)));
    QOVI_TRY((qovi_ui::field::FieldDescription{.children = kBad}.render(c)));
    QOVI_TRY((qovi_ui::field::FieldError{.children = kBad}.render(c)));
    // Uses plain ids as well, so the label still points at the textarea "msg" that follows.
    QOVI_TRY((Label{.text = kBad, .html_for = "msg", .id = "msg-label"}.render(c)));
    QOVI_TRY((qovi_ui::textarea::Textarea{.value = kBad, .placeholder = kBad, .id = "msg", .wrap = qovi_ui::textarea::TextareaWrap::Soft,
                           .disabled = bound(), .aria_invalid = bound(), .registration = registration()}
                  .render(c)));
    // The first option's value equals the select's value, so the hostile text is also the current
    // choice. The second option is plain and sets its third member.
    QOVI_TRY((qovi_ui::select::Select{.options = {{kBad, kBad}, {"b", "B", true}},
                          .value = kBad,
                          .placeholder = kBad,
                          .id = "fruit",
                          .aria_label = kBad,
                          .required = true,
                          .disabled = bound(),
                          .invalid = bound(),
                          .registration = registration()}
                  .render(c)));
    return qovi_ui::field::FieldSeparator{.children = kBad}.render(c);
  };
  auto items = [](WebContext<ByteBuf>& c) -> RenderResult {
    // The item repeats the name and value given to the group below, and its id "r1" is what the
    // next label refers to.
    QOVI_TRY((qovi_ui::radio_group::RadioGroupItem{.value = kBad, .name = kBad, .id = "r1", .checked = true, .disabled = bound(),
                                 .aria_invalid = bound(), .aria_label = kBad}
                  .render(c)));
    return Label{.text = kBad, .html_for = "r1"}.render(c);
  };
  auto group = [&](WebContext<ByteBuf>& c) -> RenderResult {
    return qovi_ui::radio_group::RadioGroup<decltype(items)>{.name = kBad, .value = kBad, .required = true, .aria_label = kBad,
                                           .registration = registration(), .children = items}
        .render(c);
  };
  auto slots = [](WebContext<ByteBuf>& c) -> RenderResult {
    // Ten slots, indexes 0 to 9, to agree with the max_length of 10 set on the root at the end.
    for (std::uint32_t i = 0; i < 10; ++i) {
      // Written before slot 5, so the separator splits the code into 0 to 4 and 5 to 9.
      if (i == 5) QOVI_TRY((qovi_ui::input_otp::InputOTPSeparator{.children = kBad}.render(c)));
      QOVI_TRY((qovi_ui::input_otp::InputOTPSlot{.index = i}.render(c)));
    }
    return {};
  };
  auto code = [&](WebContext<ByteBuf>& c) -> RenderResult { return qovi_ui::input_otp::InputOTPGroup<decltype(slots)>{.children = slots}.render(c); };
  auto set = [&](WebContext<ByteBuf>& c) -> RenderResult {
    QOVI_TRY((qovi_ui::field::FieldLegend{.children = kBad}.render(c)));
    // Three children in order: a field marked invalid with the text controls, a horizontal field
    // with the radio group, then a title.
    auto fields = [&](WebContext<ByteBuf>& g) -> RenderResult {
      QOVI_TRY((qovi_ui::field::Field<decltype(field_body)>{.invalid = true, .children = field_body}.render(g)));
      auto content = [&](WebContext<ByteBuf>& f) -> RenderResult {
        return qovi_ui::field::FieldContent<decltype(group)>{.children = group}.render(f);
      };
      QOVI_TRY((qovi_ui::field::Field<decltype(content)>{.orientation = qovi_ui::field::FieldOrientation::Horizontal, .children = content}
                    .render(g)));
      return qovi_ui::field::FieldTitle{.children = kBad}.render(g);
    };
    return qovi_ui::field::FieldGroup<decltype(fields)>{.children = fields}.render(c);
  };
  // The field set and the one-time code are siblings at the top level; if the first fails, the
  // second isn't rendered.
  QOVI_TRY((qovi_ui::field::FieldSet<decltype(set)>{.children = set}.render(cx)));
  return qovi_ui::input_otp::InputOTP<decltype(code)>{.max_length = 10, .id = "otp", .name = kBad, .value = kBad,
                                       .aria_label = kBad, .disabled = true, .children = code}
      .render(cx);
}

}  // namespace

// Output is collected in memory and written only after the whole gallery has rendered, so a
// failure gives exit code 1 and an empty stdout instead of half a page.
int main() {
  ByteBuf out;
  // The context writes into the buffer, so the buffer is declared first and outlives it.
  WebContext<ByteBuf> cx(out);
  if (!gallery(cx).ok()) return 1;
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
