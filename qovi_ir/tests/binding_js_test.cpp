// binding_to_js: the data-bind-* expression language, checked by text and by node.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "qovi_ir/src/reactive.hpp"

namespace {

using qovi_ir::reactive::Binding;
using qovi_ir::reactive::binding_to_js;

// One binding with the exact expression expected from it. The name labels a failure and also
// follows // in the script given to node, so it must hold no line break.
struct Case {
  const char* name;
  Binding binding;
  const char* js;
};

// Both the text comparison and the node check walk this table, so each expected text must also
// parse as JavaScript. Not, And and Or wrap their operands in parentheses, while a template pastes
// the inner text as it is: "$ + $$" over formState.submitCount gives that text three times, the
// last two run together.
Case expression_cases[] = {
    {"form state", Binding::form_state("isValid"), "formState.isValid"},
    {"field state", Binding::field("email", "hasError"), "fields.email.hasError"},
    {"not", Binding::Not{Binding::field("email", "hasError")}, "!(fields.email.hasError)"},
    {"not not", Binding::Not{Binding(Binding::Not{Binding::form_state("isValid")})}, "!(!(formState.isValid))"},
    {"and", Binding::And{Binding::form_state("isValid"), Binding::form_state("isDirty")},
     "(formState.isValid) && (formState.isDirty)"},
    {"or", Binding::Or{Binding::form_state("isValid"), Binding::form_state("isDirty")},
     "(formState.isValid) || (formState.isDirty)"},
    {"template", Binding::templated("$ > 0", Binding::form_state("submitCount")), "formState.submitCount > 0"},
    {"template twice", Binding::templated("$ + $$", Binding::form_state("submitCount")),
     "formState.submitCount + formState.submitCountformState.submitCount"},
    {"template without $", Binding::templated("true", Binding::form_state("x")), "true"},
    {"template in template", Binding::templated("$ === 1", Binding::templated("$ ? 1 : 0", Binding::field("a", "dirty"))),
     "fields.a.dirty ? 1 : 0 === 1"},
    {"template inside and",
     Binding::And{Binding::templated("$ > 2", Binding::form_state("submitCount")),
                  Binding::Not{Binding::field("a", "touched")}},
     "(formState.submitCount > 2) && (!(fields.a.touched))"},
    // A static binding nested in another stands for `undefined`, so the expression stays
    // valid JavaScript.
    {"not static", Binding::Not{Binding()}, "!(undefined)"},
    {"and with static left", Binding::And{Binding(), Binding::form_state("isValid")},
     "(undefined) && (formState.isValid)"},
    {"template of static", Binding::templated("$ === undefined", Binding()), "undefined === undefined"},
};

TEST(BindingToJs, Expressions) {
  for (const auto& c : expression_cases) EXPECT_EQ(binding_to_js(c.binding), c.js) << c.name;
}

// A static binding gives an empty text at the top level, unlike the undefined it gives when
// nested. Several of these texts would not parse as JavaScript, so they cannot move into
// expression_cases.
TEST(BindingToJs, TextsAreCopiedAsTheyAre) {
  EXPECT_EQ(binding_to_js(Binding()), "");
  EXPECT_EQ(binding_to_js(Binding::form_state("")), "formState.");
  EXPECT_EQ(binding_to_js(Binding::field("a\"b", "<&>")), "fields.a\"b.<&>");
  // A "$" inside the inner expression is not replaced again.
  EXPECT_EQ(binding_to_js(Binding::templated("[$]", Binding::field("$x", "value"))), "[fields.$x.value]");
}

#ifdef QOVI_NODE_PATH
// Each expression as the browser runtime evaluates it: the body "return (" + js + ")"
// of a function of formState and fields, one per line. node --check must accept them.
TEST(BindingToJs, NodeAcceptsEveryExpression) {
  // The process id keeps test processes that run at the same time from sharing one file.
  const auto file = std::filesystem::temp_directory_path() / ("qovi_binding_js_" + std::to_string(::getpid()) + ".js");
  {
    // The stream's own block closes it, and so flushes the file, before node reads it.
    std::ofstream js(file);
    for (const auto& c : expression_cases)
      js << "(function (formState, fields) { return (" << binding_to_js(c.binding) << "); }); // " << c.name << "\n";
  }
  // Node reports syntax errors on standard error; 2>&1 brings them onto the pipe, where popen can
  // read them.
  const std::string cmd = std::string(QOVI_NODE_PATH) + " --check " + file.string() + " 2>&1";
  std::string output;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) output += buf;
    // The pipe is read to its end first, so node cannot block on a full one. pclose then waits for
    // node and returns its status, 0 when the file parses.
    EXPECT_EQ(::pclose(p), 0) << output;
  } else {
    ADD_FAILURE() << "cannot run node";
  }
  std::filesystem::remove(file);
}
#endif

}  // namespace
