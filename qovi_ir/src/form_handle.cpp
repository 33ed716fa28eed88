/*
 * Turns a list of validation rules into JSON text once, while a RulesJson is being constructed,
 * for both kinds of list it accepts.
 */
#include "qovi_ir/src/form_handle.hpp"

#include <span>

#include "qovi_ir/src/validate.hpp"

namespace qovi_ir::form_handle {

namespace {

std::string rules_json(std::span<const ValidationRule> rules) {
  // The buffer is local, so its text is copied into a string that outlives it.
  const qovi_core::shared::ByteBuf json = validate::rules_to_json(rules);
  return std::string(json.view());
}

}  // namespace

RulesJson::RulesJson(std::initializer_list<ValidationRule> rules) : json_(rules_json(rules)) {}
RulesJson::RulesJson(const std::vector<ValidationRule>& rules) : json_(rules_json(rules)) {}

}  // namespace qovi_ir::form_handle
