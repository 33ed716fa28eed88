// A form's behaviour built from the model's records, as a reader writes it: validation rules,
// expressions, statements, match patterns and triggers, each family's value made from one of
// its records. Prints the rules' JSON, the debug text of each value and the form's script;
// tools/header_examples/run.sh builds this with each compiler against the installed package
// (built by GCC) and compares their bytes, so a record's converting constructor must link
// from either.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_ir/src/codegen/js.hpp"
#include "qovi_ir/src/expr.hpp"
#include "qovi_ir/src/form.hpp"
#include "qovi_ir/src/stmt.hpp"
#include "qovi_ir/src/trigger.hpp"
#include "qovi_ir/src/validate.hpp"
#include "qovi_ir/src/value.hpp"

using qovi_ir::expr::Expr;
using qovi_ir::form::FieldDef;
using qovi_ir::form::FormIR;
using qovi_ir::stmt::MatchArm;
using qovi_ir::stmt::Pattern;
using qovi_ir::stmt::Stmt;
using qovi_ir::stmt::Stmts;
using qovi_ir::trigger::Effect;
using qovi_ir::trigger::Trigger;
using qovi_ir::validate::ValidationRule;
using qovi_ir::value::Value;

int main() {
  const std::vector<ValidationRule> rules = {
      ValidationRule::Required{"Tell us your e-mail"},
      ValidationRule::MinLength{6, "Too short"},
      ValidationRule::when(Expr::Not{Expr::FieldTouched{{"email"}}}, ValidationRule::Email{"Not an e-mail"}),
  };
  const Expr newsletter = Expr::And{Expr::Field{{"newsletter"}}, Expr::Eq{Expr::Field{{"plan"}}, Expr::Lit{Value("pro")}}};
  const Pattern pro = Pattern::Literal{Value("pro")};
  Stmts on_pro;
  on_pro.push_back(Stmt::Focus{{"#email"}});
  Stmts on_other;
  on_other.push_back(Stmt::ResetField{{"email"}});
  std::vector<MatchArm> arms;
  arms.push_back(MatchArm{pro, std::move(on_pro)});
  arms.push_back(MatchArm{Pattern::Wildcard{}, std::move(on_other)});
  Stmts body;
  body.push_back(Stmt::Match{Expr::Field{{"plan"}}, std::move(arms)});
  body.push_back(Stmt::If{newsletter, {}, std::nullopt});
  const Trigger click = Trigger::Click{{".save"}};

  FormIR form = FormIR::with_id("signup")
                    .with_field(FieldDef::named("email").with_rules(rules))
                    .with_effect(Effect{click, std::move(body), std::nullopt});

  qovi_core::shared::ByteBuf json;
  qovi_ir::validate::write_rules(rules, json);
  std::string debug;
  for (const ValidationRule& rule : rules) qovi_ir::validate::write_debug(rule, debug += '\n');
  qovi_ir::expr::write_debug(newsletter, debug += '\n');
  qovi_ir::stmt::write_debug(pro, debug += '\n');
  for (const Stmt& s : form.effects[0].body) qovi_ir::stmt::write_debug(s, debug += '\n');
  qovi_ir::trigger::write_debug(click, debug += '\n');
  const std::string script = qovi_ir::codegen::js::JsCodegen().generate(form);
  std::printf("%.*s\n%s\n%s\n", int(json.view().size()), json.view().data(), debug.c_str(), script.c_str());
  return 0;
}
