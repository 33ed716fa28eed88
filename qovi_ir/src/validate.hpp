// ValidationRule: what a field's value must satisfy and the message shown when it does
// not. A list of rules travels to the browser as the JSON of a control's `data-rules`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_ir/src/detail/box.hpp"
#include "qovi_ir/src/detail/table.hpp"
#include "qovi_ir/src/expr.hpp"
#include "qovi_ir/src/types.hpp"
#include "qovi_ir/src/validate_kinds.inc"

namespace qovi_ir::validate {

using expr::Expr;
using expr::ExprBox;
using types::FieldId;
using types::Text;

struct ValidationRule;
using Count = std::size_t;
using Number = double;
using Bytes = std::uint64_t;
using Millis = std::uint32_t;
using OptText = std::optional<Text>;
using RuleBox = detail::Box<ValidationRule>;
using Rules = std::vector<ValidationRule>;
using AcceptedList = std::span<const Text>;

struct ValidationRule {
  // ValidationRule::Required, ::MinLength, ... one record per line of the table.
  QOVI_IR_RULE_KINDS(QOVI_IR_TAGGED_VARIANT)

  QOVI_IR_FAMILY_BODY(ValidationRule, QOVI_IR_RULE_KINDS)

  // The rule `rule` applied only while `condition` holds.
  static ValidationRule when(Expr condition, ValidationRule rule) {
    return When{std::move(condition), std::move(rule)};
  }

  std::string_view tag() const noexcept;
};

// {"type":"<tag>",<fields in order>}: counts as integers (8), numbers as floats (8.0,
// null when not finite), an absent optional text as null.
void serialize(const ValidationRule& rule, qovi_core::shared::ByteBuf& out);

// The rules as one compact JSON array, "[]" when empty. Rules are plain values, so
// writing them cannot fail: the output is always the whole list.
void write_rules(std::span<const ValidationRule> rules, qovi_core::shared::ByteBuf& out);

// write_rules into a new buffer (room for 128 bytes to start): a control's `data-rules`.
qovi_core::shared::ByteBuf rules_to_json(std::span<const ValidationRule> rules);

void write_debug(const ValidationRule& rule, std::string& out);

// Changes applied to a field's value, in order.
enum class Transform : std::uint8_t { Trim = 0, Lowercase = 1 };
constexpr std::string_view debug_name(Transform t) noexcept {
  return t == Transform::Trim ? std::string_view("Trim") : std::string_view("Lowercase");
}

}  // namespace qovi_ir::validate
