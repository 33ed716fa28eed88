// FieldRegistration: how a form control takes part in client validation. Controls
// write its members into `name`, `data-field`, `data-rules` and `data-validate-on`.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "qovi_ir/src/types.hpp"
#include "qovi_ir/src/validate.hpp"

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

struct FieldRegistration {
  std::vector<ValidationRule> rules;  // their JSON list is the data-rules value
  Text name;                          // the field name
  std::optional<Text> field;          // the data-field value; absent writes none
  ValidateOn validate_on = ValidateOn::Blur;

  FieldRegistration with_rules(std::vector<ValidationRule> r) && {
    rules = std::move(r);
    return std::move(*this);
  }
};

}  // namespace qovi_ir::form_handle
