// Stmt: the statement language of the model, what runs in the browser when an effect
// fires or a form handler is called. Statements have no JSON form, only a debug text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "qovi_ir/src/detail/box.hpp"
#include "qovi_ir/src/detail/table.hpp"
#include "qovi_ir/src/expr.hpp"
#include "qovi_ir/src/stmt_variants.inc"
#include "qovi_ir/src/types.hpp"
#include "qovi_ir/src/value.hpp"

namespace qovi_ir::stmt {

using expr::Expr;
using expr::ExprBox;
using expr::NamedExprs;
using expr::OptExpr;
using types::ContentType;
using types::FieldId;
using types::Method;
using types::ResponseType;
using types::Selector;
using types::SignalId;
using types::Text;
using types::ToastLevel;
using types::VarId;
using value::Value;

QOVI_IR_ENUM(Credentials, SameOrigin, Include, Omit)
QOVI_IR_ENUM(CacheMode, Default, NoCache, NoStore, ForceCache, OnlyIfCached)
QOVI_IR_ENUM(LogLevel, Log, Info, Warn, Error, Debug)
QOVI_IR_ENUM(ScrollBehavior, Smooth, Instant, Auto)

using U8 = std::uint8_t;
using U32 = std::uint32_t;
using OptU32 = std::optional<std::uint32_t>;
using OptVarId = std::optional<VarId>;

struct Stmt;
using Stmts = std::vector<Stmt>;
using OptStmts = std::optional<Stmts>;

// What a match arm compares the value with.
#define QOVI_IR_PATTERN_VARIANTS(X) \
  X(Wildcard) \
  X(Literal, (Value, value)) \
  X(Binding, (VarId, var)) \
  X(Equals, (ExprBox, value))

struct Pattern {
  QOVI_IR_PATTERN_VARIANTS(QOVI_IR_VARIANT)
  QOVI_IR_FAMILY_BODY(Pattern, QOVI_IR_PATTERN_VARIANTS)
};

struct MatchArm {
  QOVI_IR_RECORD_BODY(MatchArm, (Pattern, pattern), (Stmts, body))
};
using MatchArms = std::vector<MatchArm>;

// How a Fetch sends its request; the model keeps no defaults, every field is given.
struct FetchOptions {
  QOVI_IR_RECORD_BODY(FetchOptions, (Method, method), (NamedExprs, headers), (OptExpr, body),
                      (ContentType, content_type), (ResponseType, response_type), (Credentials, credentials),
                      (OptU32, timeout_ms), (CacheMode, cache), (U8, retries), (U32, retry_delay_ms))
};

// Variants are records, as expressions are: Stmt::SetSignal{"busy", Expr::Lit{true}}.
struct Stmt {
  QOVI_IR_STMT_VARIANTS(QOVI_IR_VARIANT)

  QOVI_IR_FAMILY_BODY(Stmt, QOVI_IR_STMT_VARIANTS)
};

// `Break`, or `Debounce { key: "search", ms: 300, body: [] }`.
void write_debug(const Stmt& s, std::string& out);
void write_debug(const Pattern& p, std::string& out);

}  // namespace qovi_ir::stmt
