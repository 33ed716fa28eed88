/*
 * Pins the debug text of statements, their options and match arms, along with the order of the
 * statement variants. Statements are built in place, with a helper turning loose ones into a body,
 * and the rendered text is compared as a whole string. A renamed field, a reordered field or a
 * changed optional layout therefore shows up as a failure. Larger statements nest smaller ones,
 * which also exercises the recursive printing.
 */
#include "qovi_ir/src/stmt.hpp"

#include <gtest/gtest.h>

#include "qovi_ir/tests/support.hpp"

namespace {

using qovi_ir::expr::Expr;
using qovi_ir::stmt::CacheMode;
using qovi_ir::stmt::Credentials;
using qovi_ir::stmt::FetchOptions;
using qovi_ir::stmt::LogLevel;
using qovi_ir::stmt::MatchArm;
using qovi_ir::stmt::Pattern;
using qovi_ir::stmt::ScrollBehavior;
using qovi_ir::stmt::Stmt;
using qovi_ir::stmt::Stmts;
using qovi_ir::types::ContentType;
using qovi_ir::types::Method;
using qovi_ir::types::ResponseType;
using qovi_ir::types::ToastLevel;
using qovi_ir_test::dbg;

// Builds a statement list from any number of arguments, each convertible to Stmt. The comma fold
// pushes them from left to right, so the list keeps the argument order. Pushing one at a time lets
// the arguments be moved, whereas a braced initializer list would copy its elements. With no
// arguments the result is empty.
template <class... S>
Stmts list(S... s) {
  Stmts out;
  (out.push_back(std::move(s)), ...);
  return out;
}

// Spot checks on a few positions guard the declaration order. Indexes count from zero, so
// names[14] is the fifteenth alternative. Inserting a variant in the middle changes the size and
// shifts the later names.
TEST(StmtTable, FiftyFiveVariantsInOrder) {
  std::vector<std::string_view> names;
  // The callback receives an empty tag object instead of a statement, so no variant has to be
  // constructed. The alternative is recovered from the tag's type and its static name is read.
  qovi_ir_test::for_each_alternative<Stmt::Node>([&](auto tag) { names.push_back(decltype(tag)::type::kName); });
  // Must be fatal, because the lines below index into the vector.
  ASSERT_EQ(names.size(), 55u);
  EXPECT_EQ(names.front(), "Let");
  EXPECT_EQ(names[14], "Fetch");
  EXPECT_EQ(names[33], "Select");
  EXPECT_EQ(names.back(), "Print");
}

// Covers the two layouts of an optional field: None when absent and Some(...) around the value
// when present. A duration of 2000 prints as Some(2000), while the plain 300 of Debounce prints
// bare.
TEST(StmtDebug, Examples) {
  EXPECT_EQ(dbg(Stmt(Stmt::SetSignal{"busy", Expr::Lit{true}})),
            R"(SetSignal { id: SignalId("busy"), value: Lit { value: Bool(true) } })");
  EXPECT_EQ(dbg(Stmt(Stmt::Debounce{"search", 300, {}})), R"(Debounce { key: "search", ms: 300, body: [] })");
  EXPECT_EQ(dbg(Stmt(Stmt::Toast{Expr::Lit{"Saved"}, ToastLevel::Success, std::nullopt})),
            R"(Toast { message: Lit { value: String("Saved") }, level: Success, duration_ms: None })");
  EXPECT_EQ(dbg(Stmt(Stmt::Toast{Expr::Lit{"x"}, ToastLevel::Error, 2000})),
            R"(Toast { message: Lit { value: String("x") }, level: Error, duration_ms: Some(2000) })");
  EXPECT_EQ(dbg(Stmt(Stmt::If{Expr::FormValid{}, list(Stmt::Break{}), std::nullopt})),
            "If { cond: FormValid, then: [Break], else_: None }");
  // Same statement as above but with an else branch, so the list is wrapped as Some([...]). An
  // absent branch is None, which differs from a branch that is present but empty.
  EXPECT_EQ(dbg(Stmt(Stmt::If{Expr::FormValid{}, list(Stmt::Break{}), list(Stmt::Continue{})})),
            "If { cond: FormValid, then: [Break], else_: Some([Continue]) }");
  EXPECT_EQ(dbg(Stmt(Stmt::For{"x", std::nullopt, Expr::Var{"xs"}, {}})),
            R"(For { var: VarId("x"), index_var: None, iter: Var { id: VarId("xs") }, body: [] })");
  EXPECT_EQ(dbg(Stmt(Stmt::For{"x", qovi_ir::types::VarId{"i"}, Expr::Var{"xs"}, list(Stmt::Return{})})),
            R"(For { var: VarId("x"), index_var: Some(VarId("i")), iter: Var { id: VarId("xs") }, body: [Return] })");
}

// Without fields there are no braces after the name. Enum values print the same way, as the bare
// enumerator name.
TEST(StmtDebug, VariantsWithoutFieldsPrintTheirName) {
  EXPECT_EQ(dbg(Stmt(Stmt::Break{})), "Break");
  EXPECT_EQ(dbg(Stmt(Stmt::ResetForm{})), "ResetForm");
  EXPECT_EQ(dbg(Stmt(Stmt::Print{})), "Print");
  EXPECT_EQ(dbg(Stmt(Stmt::HistoryForward{})), "HistoryForward");
  EXPECT_EQ(dbg(Pattern(Pattern::Wildcard{})), "Wildcard");
  EXPECT_EQ(dbg(Method::Post), "Post");
  EXPECT_EQ(dbg(Credentials::SameOrigin), "SameOrigin");
  EXPECT_EQ(dbg(CacheMode::OnlyIfCached), "OnlyIfCached");
  EXPECT_EQ(dbg(ToastLevel::Warning), "Warning");
  EXPECT_EQ(dbg(ScrollBehavior::Smooth), "Smooth");
  EXPECT_EQ(dbg(LogLevel::Debug), "Debug");
  EXPECT_EQ(dbg(ResponseType::Blob), "Blob");
}

TEST(StmtDebug, FetchMatchAndCallbacks) {
  // The values are positional and follow the order in which the expected text below lists the
  // fields. Near the end, 2 is the retry count and 500 the retry delay, two plain numbers that
  // would swap unnoticed by the compiler.
  FetchOptions options{Method::Post,
                       {{"Accept", Expr::Lit{"application/json"}}},
                       std::nullopt,
                       ContentType::Json,
                       ResponseType::Json,
                       Credentials::SameOrigin,
                       5000,
                       CacheMode::NoStore,
                       2,
                       500};
  EXPECT_EQ(dbg(options),
            R"(FetchOptions { method: Post, headers: [("Accept", Lit { value: String("application/json") })], body: None, content_type: Json, response_type: Json, credentials: SameOrigin, timeout_ms: Some(5000), cache: NoStore, retries: 2, retry_delay_ms: 500 })");

  // The options are passed without a move because they are rendered again for the expected text
  // below.
  Stmt fetch = Stmt::Fetch{Expr::Lit{"/api"}, options, list(Stmt::SetText{".out", Expr::Response{}}),
                           list(Stmt::Log{Expr::Error{}, LogLevel::Warn})};
  // The options part is spliced in from dbg(options), whose exact text was checked just above.
  // This expectation is thus about the fields around it and the two nested statement lists.
  EXPECT_EQ(dbg(fetch),
            R"(Fetch { url: Lit { value: String("/api") }, options: )" + dbg(options) +
                R"(, on_success: [SetText { selector: Selector(".out"), value: Response }], on_error: [Log { value: Error, level: Warn }] })");

  EXPECT_EQ(dbg(Stmt(Stmt::Match{Expr::Var{"x"}, {}})), R"(Match { expr: Var { id: VarId("x") }, arms: [] })");
  EXPECT_EQ(dbg(MatchArm{Pattern::Wildcard{}, {}}), "MatchArm { pattern: Wildcard, body: [] }");
  std::vector<MatchArm> arms;
  // The bare 1 becomes an integer value, so this arm prints Int(1) inside its Literal pattern.
  arms.push_back(MatchArm{Pattern::Literal{1}, list(Stmt::Break{})});
  arms.push_back(MatchArm{Pattern::Binding{"v"}, {}});
  arms.push_back(MatchArm{Pattern::Equals{Expr::Signal{"s"}}, {}});
  EXPECT_EQ(dbg(Stmt(Stmt::Match{Expr::Var{"x"}, std::move(arms)})),
            R"(Match { expr: Var { id: VarId("x") }, arms: [MatchArm { pattern: Literal { value: Int(1) }, body: [Break] }, MatchArm { pattern: Binding { var: VarId("v") }, body: [] }, MatchArm { pattern: Equals { value: Signal { id: SignalId("s") } }, body: [] }] })");

  // An empty cancel list prints as [], not None, because this branch is a plain list and not an
  // optional one like the else of If.
  EXPECT_EQ(dbg(Stmt(Stmt::Confirm{Expr::Lit{"Sure?"}, list(Stmt::SubmitForm{}), {}})),
            R"(Confirm { message: Lit { value: String("Sure?") }, on_confirm: [SubmitForm], on_cancel: [] })");
}

// Concentrates on field names and on quoting. A real newline in an event name must come out as a
// backslash and an n, and a quote inside a storage key must be escaped. The selector strings are
// wrapped as Selector("..."), while keys, events and properties print as plain quoted text.
TEST(StmtDebug, FieldNamesAndTexts) {
  struct Case {
    Stmt stmt;
    const char* debug;
  };
  const Case cases[] = {
      {Stmt::AddClass{".b", Expr::Lit{"on"}},
       R"(AddClass { selector: Selector(".b"), class: Lit { value: String("on") } })"},
      {Stmt::ToggleClass{".b", Expr::Lit{"on"}},
       R"(ToggleClass { selector: Selector(".b"), class: Lit { value: String("on") } })"},
      {Stmt::DispatchEvent{"#f", "saved", std::nullopt},
       R"(DispatchEvent { selector: Selector("#f"), event: "saved", detail: None })"},
      {Stmt::DispatchEvent{"#f", "x\ny", Expr::FormData{}},
       R"(DispatchEvent { selector: Selector("#f"), event: "x\ny", detail: Some(FormData) })"},
      {Stmt::RemoveLocalStorage{"a\"b"}, R"(RemoveLocalStorage { key: "a\"b" })"},
      {Stmt::PushState{Expr::Lit{"/x"}, true}, R"(PushState { url: Lit { value: String("/x") }, replace: true })"},
      {Stmt::ScrollTo{"#top", ScrollBehavior::Instant}, R"(ScrollTo { selector: Selector("#top"), behavior: Instant })"},
      {Stmt::Download{Expr::Lit{"/f"}, std::nullopt}, R"(Download { url: Lit { value: String("/f") }, filename: None })"},
      {Stmt::SetStyle{"#a", "color", Expr::Lit{"red"}},
       R"(SetStyle { selector: Selector("#a"), property: "color", value: Lit { value: String("red") } })"},
      {Stmt::Let{"n", Expr::Lit{1}}, R"(Let { var: VarId("n"), value: Lit { value: Int(1) } })"},
      {Stmt::SetFieldError{"email", Expr::Lit{"bad"}},
       R"(SetFieldError { id: FieldId("email"), error: Lit { value: String("bad") } })"},
      {Stmt::Delay{Expr::Lit{10}, {}}, R"(Delay { ms: Lit { value: Int(10) }, body: [] })"},
  };
  // The row already holds a Stmt, so the text is that of the variant itself, with no wrapper name
  // around it.
  for (const auto& c : cases) EXPECT_EQ(dbg(c.stmt), c.debug);
}

}  // namespace
