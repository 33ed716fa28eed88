// FieldRegistration: how a form control takes part in client validation. Controls
// write its members into `name`, `data-field`, `data-rules` and `data-validate-on`.
// A registration holds its rules as their JSON already, so a control that writes one
// needs none of the rules' types: who makes the rules includes validate.hpp.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qovi_ir/src/types.hpp"

namespace qovi_ir::validate {
struct ValidationRule;
}  // namespace qovi_ir::validate

namespace qovi_ir::form_handle {

using types::Text;
using validate::ValidationRule;

// When a control is validated.
enum class ValidateOn : std::uint8_t { Blur, Input, Change, Submit };

// "blur", "input", "change", "submit": the control's data-validate-on value.
constexpr std::string_view text(ValidateOn v) noexcept {
  constexpr std::string_view kWords[] = {"blur", "input", "change", "submit"};
  return kWords[static_cast<std::uint8_t>(v)];
}

// A field's rules as one compact JSON array (validate::write_rules), written when the
// registration is made; "[]" for none.
class RulesJson {
 public:
  RulesJson() = default;
  RulesJson(std::initializer_list<ValidationRule> rules);  // NOLINT: a list of rules converts
  RulesJson(const std::vector<ValidationRule>& rules);     // NOLINT

  std::string_view view() const noexcept { return json_; }

 private:
  std::string json_ = "[]";
};

struct FieldRegistration {
  RulesJson rules;            // the data-rules value
  Text name;                  // the field name
  std::optional<Text> field;  // the data-field value; absent writes none
  ValidateOn validate_on = ValidateOn::Blur;

  FieldRegistration with_rules(RulesJson r) && {
    rules = std::move(r);
    return std::move(*this);
  }
};

}  // namespace qovi_ir::form_handle
