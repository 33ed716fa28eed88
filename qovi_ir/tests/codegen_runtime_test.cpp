// The forms runtime text, its minifier and the URL generated modules import it from.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "qovi_ir/src/codegen/runtime.hpp"
#include "qovi_ir/tests/minify_cases.hpp"

namespace {

using qovi_ir::codegen::runtime::generate_runtime;
using qovi_ir::codegen::runtime::generate_runtime_minified;
using qovi_ir::codegen::runtime::minify;
using qovi_ir::codegen::runtime::runtime_url;

TEST(RuntimeUrl, BaseOrScript) {
  EXPECT_EQ(runtime_url(std::nullopt), "https://cdn.qovi.dev/v0.1.0/qovi.min.js");
  EXPECT_EQ(runtime_url("https://example.org/forms"), "https://example.org/forms/v0.1.0/qovi.min.js");
  EXPECT_EQ(runtime_url("https://example.org/"), "https://example.org//v0.1.0/qovi.min.js");
  EXPECT_EQ(runtime_url("/static/app.js"), "/static/app.js");
  EXPECT_EQ(runtime_url(".js"), ".js");
  EXPECT_EQ(runtime_url("/static/app.JS"), "/static/app.JS/v0.1.0/qovi.min.js");
  EXPECT_EQ(runtime_url(""), "/v0.1.0/qovi.min.js");
}

TEST(Minifier, Table) {
  const std::pair<const char*, const char*> cases[] = {
      {"return x;", "return x;"},
      {"a = b;", "a=b;"},
      {"foo\n    bar", "foo bar"},
      {"  lead", "lead"},
      {"x \n\t y", "x y"},
      {"a  (b)", "a(b)"},
      {"a // note\nb", "a b"},
      {"a /* note */ b", "a b"},
      // A comment between two words still separates them.
      {"a/* x */b", "a b"},
      {"return // why\nvalue;", "return value;"},
      {"a; // note\n(b)", "a;(b)"},
      {"/* a // b */c", "c"},
      {"// a /* b\nc", "c"},
      {"s = 'a // b /* c';", "s='a // b /* c';"},
      {"s = \"x  y\";", "s=\"x  y\";"},
      {"t = `a ${ b }  c`;", "t=`a ${ b }  c`;"},
      {"s = 'it\\'s  x';", "s='it\\'s  x';"},
      {"s = \"a'b\" + c;", "s=\"a'b\"+c;"},
      // An even run of backslashes does not escape the quote: the string closes.
      {"s = '\\\\'; t = 1;", "s='\\\\';t=1;"},
      {"s = 'a\\\\\\'b  c';", "s='a\\\\\\'b  c';"},
      // A quote after a backslash outside a string does not open one.
      {"a \\' b", "a\\'b"},
      // Unicode white space and identifiers.
      {"a\xC2\xA0"
       "b",
       "a b"},
      {"\xC3\xA9t\xC3\xA9 \xE2\x80\x83 x", "\xC3\xA9t\xC3\xA9 x"},
      {"a\xE2\x80\xA8"
       "b",
       "a b"},
      {"", ""},
      // Operator characters that would join into another token keep a space apart.
      {"a - -b", "a- -b"},
      {"a + +b", "a+ +b"},
      {"a -/* c */-b", "a- -b"},
      {"a - - -b", "a- - -b"},
      {"x = / /.test(s)", "x=/ /.test(s)"},
      {"a - +b + -c", "a-+b+-c"},
      {"i ++ ;", "i++;"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(minify(in), out) << in;
}

// A regular-expression literal is one token where one may stand: its quotes, slashes and
// spaces are copied, and what follows it is compacted as code; a "/" after an operand
// stays a division.
TEST(Minifier, RegularExpressions) {
  const std::pair<const char*, const char*> cases[] = {
      {"a = /it's/.test(s); b = 'x  y';", "a=/it's/.test(s);b='x  y';"},
      {"(v) => !v || /^[a-z']+$/u.test(v) || 'a  b' || \"c // d\"", "(v)=>!v||/^[a-z']+$/u.test(v)||'a  b'||\"c // d\""},
      {"p = /a\\/\\/b/; // c\nq = 1;", "p=/a\\/\\/b/;q=1;"},
      {"p = /[/']/g; q = \"a  b\";", "p=/[/']/g;q=\"a  b\";"},
      {"p = /a b/; q = x", "p=/a b/;q=x"},
      {"if (!/\"/.test(s)) x = 1;", "if(!/\"/.test(s))x=1;"},
      {"return /'/.test(s)", "return/'/.test(s)"},
      {"f(/'/, '  ')", "f(/'/,'  ')"},
      {"x = a ? /'/ : /\"/;", "x=a?/'/:/\"/;"},
      {"}\n/'/.test(s); t = ' '", "}/'/.test(s);t=' '"},
      // Divisions.
      {"x = a / b / c; s = 'it  s'", "x=a/b/c;s='it  s'"},
      {"x = (a) / 2 / (b); s = 'q  q'", "x=(a)/2/(b);s='q  q'"},
      {"x = xs[0] / 2; s = '  '", "x=xs[0]/2;s='  '"},
      {"x = i++ / 2; s = '  '", "x=i++/2;s='  '"},
      {"x = 'a' / 2; s = '  '", "x='a'/2;s='  '"},
      {"x = 10 / 2 / 5", "x=10/2/5"},
      // No end on its line: not a regular expression.
      {"a = / b\nc", "a=/b c"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(minify(in), out) << in;
}

// A "/" divides or starts a regular expression as JavaScript reads it; node checks that
// each minified text gives what its source gives.
TEST(Minifier, DivisionOrRegularExpression) {
  for (const auto& c : qovi_ir_test::kMinifyCases) EXPECT_EQ(minify(c.source), c.minified) << c.source;
}

TEST(Runtime, TextAndMinifiedText) {
  const std::string whole = generate_runtime();
  EXPECT_TRUE(
      whole.starts_with("/*\n * Qovi Forms Runtime\n * Shared library for form handling, validation, and reactivity\n"));
  for (const char* banner : {"// Utilities", "// Input Formatters", "// Credit Card Detection", "// Toast Notifications",
                             "// Validation Error", "// Form Class", "// Reactive Bindings", "// Auto-initialization"})
    EXPECT_NE(whole.find(banner), std::string::npos) << banner;
  const std::string min = generate_runtime_minified();
  EXPECT_EQ(min, minify(whole));
  EXPECT_EQ(min.find('\n'), std::string::npos);
  EXPECT_EQ(min.find("Qovi Forms Runtime"), std::string::npos);
  EXPECT_TRUE(min.starts_with("export const $=(selector,root=document)=>root.querySelector(selector);"));
}

}  // namespace
