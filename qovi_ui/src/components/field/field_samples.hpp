// The field layout's sample: a field set holding every form input component, with
// hostile texts in every value and bindings and rules from the behaviour model.
#pragma once

#include <utility>
#include <vector>

#include "qovi_ir/src/form_handle.hpp"
#include "qovi_ir/src/reactive.hpp"
#include "qovi_ir/src/validate.hpp"
#include "qovi_ui/src/components/field/field.hpp"
#include "qovi_ui/src/components/input/input.hpp"
#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/radio_group/radio_group.hpp"
#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/select/select.hpp"
#include "qovi_ui/src/components/textarea/textarea.hpp"

namespace qovi_ui::samples::field {

using namespace qovi_ui::field;
using qovi_ir::form_handle::FieldRegistration;
using qovi_ir::reactive::Binding;
using qovi_ir::reactive::ReactiveAttr;
using qovi_ui::label::Label;

// A flag bound to the form's validity and a field's state, through a hostile template.
inline ReactiveAttr<bool> bound() {
  // One binding sits inside another: the template text wraps an `And` of the form's `isValid` and
  // the `dirty` state of field "a". The text carries `</select>` and both kinds of quote, so
  // written unescaped it would close the select or end a quoted attribute early. The raw string
  // spares the backslashes.
  return ReactiveAttr<bool>::bound(Binding::templated(R"($ && "</select>'")", Binding::And{Binding::form_state("isValid"),
                                                                                           Binding::field("a", "dirty")}),
                                   true);
}

// A registration whose name, field and required-rule message are hostile.
inline FieldRegistration registration() {
  // Each call builds its own vector, so the input, the text area, the select and the radio group
  // each get a separate registration.
  std::vector<qovi_ir::validate::ValidationRule> rules;
  rules.push_back(qovi_ir::validate::ValidationRule::Required{kHostile});
  // The local list is not used again, so it is moved. Designated initialisers must follow the
  // declaration order of the members, here rules, name, field.
  return FieldRegistration{.rules = std::move(rules), .name = kHostile, .field = kHostile};
}

// A field set with a legend and a group of two fields and a title: the first (invalid)
// holds a label, an e-mail input, a description, an error, a label, a text area, a select
// and a separator; the second (horizontal) a radio group of one item and its label.
template <class W>
RenderResult hostile_set(WebContext<W>& cx) {
  // Captures nothing and writes to the context it is handed, so it depends on no local of
  // `hostile_set`.
  auto field_body = [](WebContext<W>& c) -> RenderResult {
    // The inner pair of parentheses keeps the commas between the braces from being read as
    // separators of the macro's arguments. `html_for` is the plain "email" because it has to match
    // the id of the input that follows.
    QOVI_TRY((FieldLabel{.html_for = "email", .disabled = true, .checked = true, .children = kHostile}.render(c)));
    QOVI_TRY((qovi_ui::input::Input{.input_type = qovi_ui::input::InputType::Email,
                                    .id = "email",
                                    .value = kHostile,
                                    .placeholder = kHostile,
                                    .required = true,
                                    .pattern = kHostile,
                                    .aria_label = kHostile,
                                    .disabled = bound(),
                                    .aria_invalid = bound(),
                                    .registration = registration()}
                  .render(c)));
    QOVI_TRY((FieldDescription{.children = kHostile}.render(c)));
    QOVI_TRY((FieldError{.children = kHostile}.render(c)));
    QOVI_TRY((Label{.text = kHostile, .html_for = "msg", .id = "msg-label"}.render(c)));
    // Takes the id "msg" that the label just before it points to; that label has an id of its own,
    // "msg-label", so the two ids stay distinct.
    QOVI_TRY((qovi_ui::textarea::Textarea{.value = kHostile,
                                          .placeholder = kHostile,
                                          .id = "msg",
                                          .wrap = qovi_ui::textarea::TextareaWrap::Soft,
                                          .disabled = bound(),
                                          .aria_invalid = bound(),
                                          .registration = registration()}
                  .render(c)));
    // The selected value is the same constant as both texts of the first option, so the match
    // between value and option is made on hostile text. The second option is plain and also sets
    // the third member.
    QOVI_TRY((qovi_ui::select::Select{.options = {{kHostile, kHostile}, {"b", "B", true}},
                                      .value = kHostile,
                                      .placeholder = kHostile,
                                      .id = "fruit",
                                      .aria_label = kHostile,
                                      .required = true,
                                      .disabled = bound(),
                                      .invalid = bound(),
                                      .registration = registration()}
                  .render(c)));
    // The last piece is returned directly, so its result becomes the result of the whole body.
    return FieldSeparator{.children = kHostile}.render(c);
  };
  // The item's id "r1" is what the label after it names. Its name and value are the same constant
  // as the group's, so item and group agree.
  auto items = [](WebContext<W>& c) -> RenderResult {
    QOVI_TRY((qovi_ui::radio_group::RadioGroupItem{.value = kHostile,
                                                   .name = kHostile,
                                                   .id = "r1",
                                                   .checked = true,
                                                   .disabled = bound(),
                                                   .aria_invalid = bound(),
                                                   .aria_label = kHostile}
                  .render(c)));
    return Label{.text = kHostile, .html_for = "r1"}.render(c);
  };
  // Captures `items` by reference, as the closures below capture their locals. They are valid only
  // while `hostile_set` is running, which is when the final render call is made.
  auto group = [&](WebContext<W>& c) -> RenderResult {
    return qovi_ui::radio_group::RadioGroup<decltype(items)>{.name = kHostile,
                                                             .value = kHostile,
                                                             .required = true,
                                                             .aria_label = kHostile,
                                                             .registration = registration(),
                                                             .children = items}
        .render(c);
  };
  // The legend goes first because HTML takes a legend as the caption of a field set when it is a
  // child of it, by custom the first one.
  auto set = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY((FieldLegend{.children = kHostile}.render(c)));
    // The context parameters here and in `content` are named `g` and `f`, so they do not hide the
    // `c` of the enclosing closure.
    auto fields = [&](WebContext<W>& g) -> RenderResult {
      QOVI_TRY((Field<decltype(field_body)>{.invalid = true, .children = field_body}.render(g)));
      // Adds one more layer, so the radio group is nested as horizontal field, field content,
      // radio group, item.
      auto content = [&](WebContext<W>& f) -> RenderResult {
        return FieldContent<decltype(group)>{.children = group}.render(f);
      };
      QOVI_TRY((Field<decltype(content)>{.orientation = FieldOrientation::Horizontal, .children = content}.render(g)));
      return FieldTitle{.children = kHostile}.render(g);
    };
    return FieldGroup<decltype(fields)>{.children = fields}.render(c);
  };
  // Up to here closures have only been defined and nothing is written. This call starts the
  // output, which runs through the nested closures in order: legend, first field, second field,
  // title.
  return FieldSet<decltype(set)>{.children = set}.render(cx);
}

QOVI_UI_SAMPLES(hostile_set);

}  // namespace qovi_ui::samples::field
