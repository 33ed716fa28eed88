// Builders for a form, a statement list and a field. Each call takes the builder,
// appends or replaces one thing, and returns it, so calls chain; `build()` hands over
// what was built.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "qovi_ir/src/form.hpp"

namespace qovi_ir::builder::form {

using ::qovi_ir::form::FieldDef;
using ::qovi_ir::form::FormIR;
using ::qovi_ir::stmt::Stmt;
using ::qovi_ir::stmt::Stmts;
using ::qovi_ir::trigger::Effect;
using ::qovi_ir::trigger::Trigger;
using ::qovi_ir::types::FieldId;
using ::qovi_ir::types::Selector;
using ::qovi_ir::types::SignalId;
using ::qovi_ir::types::Text;
using ::qovi_ir::validate::Transform;
using ::qovi_ir::validate::ValidationRule;

// Assembles form definitions by value through calls that work only on an rvalue: each one moves
// the partial result out of its builder into the one it returns. A chain can therefore start from
// a temporary, while a named builder has to be passed through std::move and assigned again to go
// on. Statement lists finished by BlockBuilder serve as effect bodies, as the submit, success and
// error handlers, and as the bodies of debounce statements. In each builder the shorthand calls
// end in one general append call, so entries keep the order of the chain.
class FormBuilder {
 public:
  explicit FormBuilder(Text id) : form_(FormIR::with_id(id)) {}

  // Effects are appended in call order, with no condition.
  FormBuilder effect(Trigger trigger, Stmts body) && {
    // Effects with the same trigger are not merged: two on_click calls with one selector leave two
    // entries, in call order.
    form_.effects.push_back(Effect{std::move(trigger), std::move(body), std::nullopt});
    // Inside the method *this is an lvalue, so without std::move the return would copy the whole
    // form at every link of the chain.
    return std::move(*this);
  }
  FormBuilder on_mount(Stmts body) && { return std::move(*this).effect(Trigger::Mount{}, std::move(body)); }
  FormBuilder on_input(FieldId field, Stmts body) && {
    return std::move(*this).effect(Trigger::Input{field}, std::move(body));
  }
  FormBuilder on_change(FieldId field, Stmts body) && {
    return std::move(*this).effect(Trigger::Change{field}, std::move(body));
  }
  FormBuilder on_blur(FieldId field, Stmts body) && {
    return std::move(*this).effect(Trigger::Blur{field}, std::move(body));
  }
  FormBuilder on_click(Selector selector, Stmts body) && {
    return std::move(*this).effect(Trigger::Click{selector}, std::move(body));
  }
  FormBuilder on_signal_change(SignalId signal, Stmts body) && {
    return std::move(*this).effect(Trigger::SignalChange{signal}, std::move(body));
  }

  // The handlers replace: the last call wins, and an empty list is present.
  FormBuilder on_submit(Stmts body) && {
    // A second call discards the first body, so two blocks meant for submit have to be joined into
    // one list beforehand.
    form_.options.on_submit = std::move(body);
    return std::move(*this);
  }
  FormBuilder on_success(Stmts body) && {
    form_.options.on_success = std::move(body);
    return std::move(*this);
  }
  FormBuilder on_error(Stmts body) && {
    form_.options.on_error = std::move(body);
    return std::move(*this);
  }

  // A field with its name and rules and nothing else.
  FormBuilder field_with_rules(Text name, std::vector<ValidationRule> rules) && {
    // Names are not compared with the fields already present: using one twice gives two entries.
    form_.fields.push_back(FieldDef::named(name).with_rules(std::move(rules)));
    return std::move(*this);
  }

  // Comes last in a chain, since it leaves the builder with a moved-from form.
  FormIR build() && { return std::move(form_); }

 private:
  FormIR form_;
};

// Collects statements in the order of the calls. Calling build() at once gives an empty list,
// which on_submit still stores as a present handler.
class BlockBuilder {
 public:
  BlockBuilder() = default;

  BlockBuilder stmt(Stmt s) && {
    stmts_.push_back(std::move(s));
    return std::move(*this);
  }
  BlockBuilder show(Selector s) && { return std::move(*this).stmt(Stmt::Show{s}); }
  BlockBuilder hide(Selector s) && { return std::move(*this).stmt(Stmt::Hide{s}); }
  BlockBuilder focus(Selector s) && { return std::move(*this).stmt(Stmt::Focus{s}); }
  // The body belongs to this one statement. In debounce(key, 300, body).show(s) the show is a
  // sibling that follows the debounce, not a part of its body.
  BlockBuilder debounce(Text key, std::uint32_t ms, Stmts body) && {
    return std::move(*this).stmt(Stmt::Debounce{key, ms, std::move(body)});
  }
  BlockBuilder prevent_default() && { return std::move(*this).stmt(Stmt::PreventDefault{}); }
  // The whole form, never one field.
  BlockBuilder reset() && { return std::move(*this).stmt(Stmt::ResetForm{}); }
  BlockBuilder submit() && { return std::move(*this).stmt(Stmt::SubmitForm{}); }

  Stmts build() && { return std::move(stmts_); }

 private:
  Stmts stmts_;
};

// Rules and transforms are appended in call order; every message comes from the caller.
class FieldBuilder {
 public:
  explicit FieldBuilder(Text name) : field_(FieldDef::named(name)) {}

  // Appends without looking for a rule of the same kind, so required(a).required(b) keeps both, a
  // first.
  FieldBuilder validate(ValidationRule rule) && {
    field_.rules.push_back(std::move(rule));
    return std::move(*this);
  }
  FieldBuilder required(Text message) && { return std::move(*this).validate(ValidationRule::Required{message}); }
  FieldBuilder min_length(std::size_t min, Text message) && {
    return std::move(*this).validate(ValidationRule::MinLength{min, message});
  }
  FieldBuilder max_length(std::size_t max, Text message) && {
    return std::move(*this).validate(ValidationRule::MaxLength{max, message});
  }
  FieldBuilder email(Text message) && { return std::move(*this).validate(ValidationRule::Email{message}); }
  FieldBuilder pattern(Text pattern, Text message) && {
    return std::move(*this).validate(ValidationRule::Pattern{pattern, message});
  }
  // The other field is held by its id alone; this builder knows no form in which to look it up.
  FieldBuilder matches(FieldId other, Text message) && {
    return std::move(*this).validate(ValidationRule::Matches{other, message});
  }
  // Nothing is requested while building: the endpoint and the delay are only recorded in the rule.
  FieldBuilder validate_async(Text endpoint, std::uint32_t debounce_ms, Text message) && {
    return std::move(*this).validate(ValidationRule::Async{endpoint, debounce_ms, message});
  }

  // Transforms and rules sit in separate lists, so their order relative to each other is not kept:
  // trim().required(m) and required(m).trim() build the same field.
  FieldBuilder transform(Transform t) && {
    field_.transforms.push_back(t);
    return std::move(*this);
  }
  FieldBuilder trim() && { return std::move(*this).transform(Transform::Trim); }
  FieldBuilder lowercase() && { return std::move(*this).transform(Transform::Lowercase); }

  FieldDef build() && { return std::move(field_); }

 private:
  FieldDef field_;
};

}  // namespace qovi_ir::builder::form
