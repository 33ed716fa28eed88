// Triggers and effects: an effect runs its statements when its trigger fires in the
// browser and its condition, when it has one, holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "qovi_ir/src/detail/table.hpp"
#include "qovi_ir/src/expr.hpp"
#include "qovi_ir/src/stmt.hpp"
#include "qovi_ir/src/trigger_variants.inc"
#include "qovi_ir/src/types.hpp"

namespace qovi_ir::trigger {

using expr::Expr;
using expr::ExprBox;
using expr::OptExpr;
using stmt::Stmts;
using types::FieldId;
using types::Selector;
using types::SignalId;
using types::Text;

// A key and the modifiers that must be held; a false flag puts no condition on its
// modifier (Enter with all flags false also matches Control+Enter).
struct KeyFilter {
  QOVI_IR_RECORD_BODY(KeyFilter, (Text, key), (bool, ctrl), (bool, shift), (bool, alt), (bool, meta))
};

using U32 = std::uint32_t;
using OptKeyFilter = std::optional<KeyFilter>;
using OptSelector = std::optional<Selector>;
using SignalIds = std::vector<SignalId>;

struct Trigger {
  QOVI_IR_TRIGGER_VARIANTS(QOVI_IR_VARIANT)

  QOVI_IR_FAMILY_BODY(Trigger, QOVI_IR_TRIGGER_VARIANTS)
};

// `Mount`, or `Input { field: FieldId("email") }`.
void write_debug(const Trigger& t, std::string& out);

struct Effect {
  Trigger trigger;
  Stmts body;
  OptExpr condition;  // when present, the body runs only while it holds

  // Makes `c` the condition, dropping any condition the effect had.
  Effect with_condition(Expr c) && {
    condition.emplace(std::move(c));
    return std::move(*this);
  }
};

}  // namespace qovi_ir::trigger
