// FormIR: everything one form does in the browser (signals, fields with their formats,
// rules and transforms, derived values, effects, submit handlers). The code generators
// read it; nothing here checks names or references.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "qovi_ir/src/expr.hpp"
#include "qovi_ir/src/stmt.hpp"
#include "qovi_ir/src/trigger.hpp"
#include "qovi_ir/src/types.hpp"
#include "qovi_ir/src/validate.hpp"
#include "qovi_ir/src/value.hpp"

namespace qovi_ir::form {

using expr::Expr;
using stmt::Stmts;
using trigger::Effect;
using types::SignalId;
using types::Text;
using validate::Transform;
using validate::ValidationRule;
using value::Value;

struct SignalDef {
  SignalId id;
  Value initial;
};

struct DerivedDef {
  Text name;
  Expr expr;
};

// How the browser reformats a field's value while the user types.
enum class FieldFormatKind : std::uint8_t { Phone, CreditCard, Expiry, Ssn, ZipCode, Cvc, Name, Currency, Custom };

struct FieldFormat {
  FieldFormatKind kind = FieldFormatKind::Phone;
  Text custom;  // a page's own format name, for Custom only

  static FieldFormat custom_format(Text name) { return {FieldFormatKind::Custom, name}; }
};

// "phone", "credit_card", ..., "custom": the word the form code generator writes.
constexpr std::string_view text(FieldFormatKind k) noexcept {
  constexpr std::string_view kWords[] = {"phone", "credit_card", "expiry",   "ssn",   "zip_code",
                                         "cvc",   "name",        "currency", "custom"};
  return kWords[static_cast<std::uint8_t>(k)];
}

// An absent list and an empty one differ: only a present on_submit asks for a submit
// handler.
struct FormOptions {
  std::optional<Stmts> on_submit;
  std::optional<Stmts> on_success;
  std::optional<Stmts> on_error;
  // The server endpoint the form posts to. Set, it asks for a submit handler too.
  std::optional<Text> submit_endpoint;
};

struct FieldDef {
  Text name;
  std::optional<FieldFormat> format;
  std::vector<ValidationRule> rules;
  std::vector<Transform> transforms;
  std::optional<Value> initial;  // absent: the empty text
  // Disabled while it holds. (Named apart from `disabled_when`, the method that sets it.)
  std::optional<Expr> disabled_condition;

  static FieldDef named(Text name) { return FieldDef{name, {}, {}, {}, {}, {}}; }

  FieldDef with_rules(std::vector<ValidationRule> r) && {
    rules = std::move(r);
    return std::move(*this);
  }
  FieldDef with_rule(ValidationRule r) && {
    rules.push_back(std::move(r));
    return std::move(*this);
  }
  FieldDef with_transforms(std::vector<Transform> t) && {
    transforms = std::move(t);
    return std::move(*this);
  }
  FieldDef disabled_when(Expr condition) && {
    disabled_condition.emplace(std::move(condition));
    return std::move(*this);
  }
};

struct FormIR {
  Text id;
  std::vector<SignalDef> signals;
  std::vector<FieldDef> fields;
  std::vector<DerivedDef> derived;
  std::vector<Effect> effects;
  FormOptions options;

  static FormIR with_id(Text id) { return FormIR{id, {}, {}, {}, {}, {}}; }

  FormIR with_field(FieldDef field) && {
    fields.push_back(std::move(field));
    return std::move(*this);
  }
  FormIR with_effect(Effect effect) && {
    effects.push_back(std::move(effect));
    return std::move(*this);
  }
  FormIR with_derived(Text name, Expr e) && {
    derived.push_back(DerivedDef{name, std::move(e)});
    return std::move(*this);
  }
  FormIR with_options(FormOptions o) && {
    options = std::move(o);
    return std::move(*this);
  }
};

}  // namespace qovi_ir::form
