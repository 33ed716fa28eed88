/*
 * Pins how values and identifiers are written as JSON and as debug text. Floats get a table with a
 * column for each form, because the two disagree for some small numbers and for values that are
 * not finite. The remaining tests cover integers, string escaping, arrays, objects and identifier
 * types.
 */
#include "qovi_ir/src/value.hpp"

// GCC 12 with the sanitizers reports moved-from variant storage of the nested array
// temporaries below as maybe uninitialized; it is not (ASan runs these cases clean).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "qovi_ir/src/types.hpp"
#include "qovi_ir/tests/support.hpp"

namespace {

using qovi_ir::value::Value;
using qovi_ir_test::dbg;
using qovi_ir_test::json;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The debug column holds just the number; the loop adds the surrounding Float(...).
struct FloatCase {
  double value;
  const char* json;
  const char* debug;
};

// Rows sit on both sides of the switch to exponent form. At the large end both texts switch
// between 1e15 and 1e16. At the small end they differ: 0.00001 stays plain in JSON but is 1e-5 in
// debug text, and from 0.000001 down both use an exponent. Infinities and NaN become null in JSON.
TEST(FloatLayout, JsonAndDebugTextTable) {
  const FloatCase cases[] = {
      {1.0, "1.0", "1.0"},
      {0.0, "0.0", "0.0"},
      {-0.0, "-0.0", "-0.0"},
      {100.0, "100.0", "100.0"},
      {1200.0, "1200.0", "1200.0"},
      {1e15, "1000000000000000.0", "1000000000000000.0"},
      {1e16, "1e16", "1e16"},
      {1.5e16, "1.5e16", "1.5e16"},
      {12.34, "12.34", "12.34"},
      {1.5, "1.5", "1.5"},
      {-1.5, "-1.5", "-1.5"},
      {0.5, "0.5", "0.5"},
      {0.001234, "0.001234", "0.001234"},
      {0.0001, "0.0001", "0.0001"},
      {0.00001, "0.00001", "1e-5"},
      {0.000012, "0.000012", "1.2e-5"},
      {0.000001, "1e-6", "1e-6"},
      {1.5e-7, "1.5e-7", "1.5e-7"},
      {1.234e33, "1.234e33", "1.234e33"},
      {5e-324, "5e-324", "5e-324"},
      {-2.5e-10, "-2.5e-10", "-2.5e-10"},
      {1.7976931348623157e308, "1.7976931348623157e308", "1.7976931348623157e308"},
      {0.1 + 0.2, "0.30000000000000004", "0.30000000000000004"},
      {123456789012345680.0, "1.2345678901234568e17", "1.2345678901234568e17"},
      {kInf, "null", "inf"},
      {-kInf, "null", "-inf"},
      {kNaN, "null", "NaN"},
  };
  for (const auto& c : cases) {
    // Failures are labelled with the debug text, since three rows share the JSON text null.
    EXPECT_EQ(json(Value(c.value)), c.json) << c.debug;
    EXPECT_EQ(dbg(Value(c.value)), std::string("Float(") + c.debug + ")") << c.json;
  }
}

// An integer and a float of equal value stay distinct: 1 gives "1" and 1.0 gives "1.0".
TEST(ValueJson, ScalarsAndTexts) {
  EXPECT_EQ(json(Value()), "null");
  EXPECT_EQ(json(Value(true)), "true");
  EXPECT_EQ(json(Value(false)), "false");
  EXPECT_EQ(json(Value(1)), "1");
  EXPECT_EQ(json(Value(1.0)), "1.0");
  EXPECT_EQ(json(Value(-42)), "-42");
  EXPECT_EQ(json(Value(std::numeric_limits<std::int64_t>::min())), "-9223372036854775808");
  EXPECT_EQ(json(Value(std::numeric_limits<std::int64_t>::max())), "9223372036854775807");
  EXPECT_EQ(json(Value("\t\x1f")), "\"\\t\\u001f\"");
  EXPECT_EQ(json(Value("q\"b\\s\b\f\n\r")), R"("q\"b\\s\b\f\n\r")");
  // The slash, the DEL character and non-ASCII text pass through unescaped.
  EXPECT_EQ(json(Value("é/\x7f")), "\"é/\x7f\"");
  // The explicit length of 3 keeps the embedded zero byte; a plain C string would end after the a.
  EXPECT_EQ(json(Value(std::string_view("a\0b", 3))), "\"a\\u0000b\"");
}

// An object is written as an array of [key, value] pairs. That preserves order and repeated keys,
// and makes an empty object look the same as an empty array.
TEST(ValueJson, ArraysAndObjectsKeepOrder) {
  EXPECT_EQ(json(Value(Value::Array{})), "[]");
  EXPECT_EQ(json(Value(Value::Object{})), "[]");
  EXPECT_EQ(json(Value(Value::Object{{"a", 1}, {"b", true}})), R"([["a",1],["b",true]])");
  EXPECT_EQ(json(Value(Value::Object{{"x", Value()}})), R"([["x",null]])");
  EXPECT_EQ(json(Value(Value::Object{{"a", 1}, {"a", 2}})), R"([["a",1],["a",2]])");
  EXPECT_EQ(json(Value(Value::Array{Value(Value::Object{{"k", Value(Value::Array{})}})})), R"([[["k",[]]]])");
  EXPECT_EQ(json(Value(Value::Array{1, 1.0, "s", Value()})), R"([1,1.0,"s",null])");
}

TEST(ValueDebug, RecordForm) {
  EXPECT_EQ(dbg(Value()), "Null");
  EXPECT_EQ(dbg(Value(true)), "Bool(true)");
  EXPECT_EQ(dbg(Value(-3)), "Int(-3)");
  EXPECT_EQ(dbg(Value(1.5)), "Float(1.5)");
  EXPECT_EQ(dbg(Value("a")), R"(String("a"))");
  EXPECT_EQ(dbg(Value(Value::Array{1, Value()})), "Array([Int(1), Null])");
  EXPECT_EQ(dbg(Value(Value::Object{{"k", 1}})), R"(Object([("k", Int(1))]))");
  EXPECT_EQ(dbg(Value("a\"b\\c\nd\te\x01")), R"(String("a\"b\\c\nd\te\u{1}"))");
}

// JSON carries just the quoted string, so identifiers of different types look alike there; the
// debug text keeps the type name.
TEST(Identifiers, JsonAndDebugText) {
  using namespace qovi_ir::types;
  EXPECT_EQ(json(SignalId{"busy"}), R"("busy")");
  EXPECT_EQ(json(FieldId{"e\"mail"}), R"("e\"mail")");
  EXPECT_EQ(json(VarId{"item"}), R"("item")");
  EXPECT_EQ(dbg(VarId{"item"}), R"(VarId("item"))");
  EXPECT_EQ(dbg(FieldId{"email"}), R"(FieldId("email"))");
  EXPECT_EQ(dbg(SignalId{"busy"}), R"(SignalId("busy"))");
  EXPECT_EQ(dbg(Selector{".total"}), R"(Selector(".total"))");
  EXPECT_EQ(dbg(Method::Post), "Post");
  EXPECT_EQ(dbg(ContentType::UrlEncoded), "UrlEncoded");
  EXPECT_EQ(dbg(ToastLevel::Warning), "Warning");
}

}  // namespace
