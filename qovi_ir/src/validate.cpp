/*
 * Builds the rule type's members from its table of kinds and writes rules out as JSON or debug
 * text. Each writer visits the rule's node, so the alternative held picks the output;
 * rules_to_json goes through write_rules, which calls serialize once per rule.
 */
#include "qovi_ir/src/validate.hpp"

#include "qovi_ir/src/debug.hpp"
#include "qovi_ir/src/json.hpp"

namespace qovi_ir::validate {

QOVI_IR_OUT_OF_LINE_DEFINITIONS(ValidationRule)
QOVI_IR_RECORD_CONSTRUCTOR(ValidationRule)
#define QOVI_IR_VALIDATION_RULE_FROM_RECORD(Name, ...) QOVI_IR_FROM_RECORD(ValidationRule, Name)
QOVI_IR_RULE_KINDS(QOVI_IR_VALIDATION_RULE_FROM_RECORD)

ValidationRule ValidationRule::when(Expr condition, ValidationRule rule) {
  return When{std::move(condition), std::move(rule)};
}

std::string_view ValidationRule::tag() const noexcept {
  return std::visit([](const auto& k) { return k.kTag; }, node);
}

void serialize(const ValidationRule& rule, qovi_core::shared::ByteBuf& out) {
  std::visit([&](const auto& k) { json::write_tagged(k, out); }, rule.node);
}

void write_rules(std::span<const ValidationRule> rules, qovi_core::shared::ByteBuf& out) {
  out.push('[');
  for (std::size_t i = 0; i < rules.size(); ++i) {
    // The comma precedes each rule after index 0, so none can trail the last one, which JSON would
    // reject.
    if (i) out.push(',');
    serialize(rules[i], out);
  }
  out.push(']');
}

qovi_core::shared::ByteBuf rules_to_json(std::span<const ValidationRule> rules) {
  qovi_core::shared::ByteBuf out(128);
  write_rules(rules, out);
  return out;
}

void write_debug(const ValidationRule& rule, std::string& out) {
  std::visit([&](const auto& k) { debug::write_record(k, out); }, rule.node);
}

}  // namespace qovi_ir::validate
