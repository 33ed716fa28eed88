/*
 * Checks the writers that turn text and Json values into JavaScript or JSON, which differ in how
 * much they escape. quote_js returns a complete quoted literal, while the others append to a
 * ByteBuf that the helpers written and json supply fresh for each call. write_script_json_text
 * changes only less-than signs in finished JSON, write_json_string_body leaves those alone, and
 * write_script_json escapes the most and returns false for values it cannot write.
 */
#include <gtest/gtest.h>

#include <string>

#include "qovi_react/src/js.hpp"

namespace {

using qovi_core::shared::ByteBuf;
using qovi_react::js::Json;
using qovi_react::js::quote_js;
using qovi_react::js::write_script_json;

// The six are the double quote, backslash, tab, newline, carriage return and less-than sign.
TEST(QuoteJs, EscapesOnlyTheSixCharacters) {
  EXPECT_EQ(quote_js(""), "\"\"");
  const std::string quoted = quote_js("\"\\\t\n\r");
  EXPECT_EQ(quoted, "\"\\\"\\\\\\t\\n\\r\"");
  // Five two-character escapes plus the two enclosing quotes make 12, which guards against a
  // miscounted expectation above.
  EXPECT_EQ(quoted.size(), 12u);
  // Other control characters and U+2028 pass through unchanged here, unlike in write_script_json.
  EXPECT_EQ(quote_js("it's a/b \x01 \u00e9 > & \u2028"), "\"it's a/b \x01 \u00e9 > & \u2028\"");
  // "<" never stands as it is, so no literal can close or confuse a script element.
  EXPECT_EQ(quote_js("</script><!--<script>"), R"("\u003c/script>\u003c!--\u003cscript>")");
}

// What `write(in, out)` writes into a fresh buffer.
template <class F>
std::string written(F write, std::string_view in) {
  ByteBuf out;
  write(in, out);
  return out.str();
}

TEST(JsonText, ReadyMadeJsonLessThanSigns) {
  auto text = [](std::string_view in) { return written(qovi_react::js::write_script_json_text, in); };
  EXPECT_EQ(text(""), "");
  EXPECT_EQ(text("{\"a\":1}"), "{\"a\":1}");
  EXPECT_EQ(text(R"({"a":"<!--<script>","b":"</SCRIPT >"})"), R"({"a":"\u003c!--\u003cscript>","b":"\u003c/SCRIPT >"})");
  EXPECT_EQ(text(R"(["\\<<"])"), R"(["\\\u003c\u003c"])");  // an escaped backslash stays apart
}

TEST(JsonText, StringBodies) {
  // The body comes without enclosing quotes; the caller has to add them.
  auto body = [](std::string_view in) { return written(qovi_react::js::write_json_string_body, in); };
  EXPECT_EQ(body("https://cdn.test/react@19?ts=1&x=2"), "https://cdn.test/react@19?ts=1&x=2");
  EXPECT_EQ(body("a\"b\\c\n\t\x01'</"), "a\\\"b\\\\c\\n\\t\\u0001'</");
  // The length is given because a view made from the pointer alone would be empty.
  EXPECT_EQ(body(std::string_view("\0", 1)), "\\u0000");
}

std::string json(const Json& v) {
  ByteBuf out;
  // A failed write is recorded, but the test carries on with whatever reached the buffer.
  EXPECT_TRUE(write_script_json(v, out));
  return out.str();
}

TEST(ScriptJson, StringEscapes) {
  struct Case {
    std::string in, out;
  };
  // Inputs with explicit lengths are built from raw bytes, so the NUL in "nul\0x" counts as one of
  // its five. U+2027 sits just before the escaped U+2028 and must stay as it is.
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
      {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
      {std::string("nul\0x", 5), "\"nul\\u0000x\""},
      {"<>&", "\"\\u003c\\u003e\\u0026\""},
      {"\u2028\u2029", "\"\\u2028\\u2029\""},
      {"\u00e9\u20ac\U0001F600\u2027", "\"\u00e9\u20ac\U0001F600\u2027\""},
      {"/'", "\"/'\""},
  };
  for (const Case& c : cases) EXPECT_EQ(json(Json(c.in)), c.out) << c.in;
}

TEST(ScriptJson, RejectsInvalidUtf8) {
  // In order: a lone continuation byte, overlong two- and three-byte forms, a surrogate, a code
  // point above U+10FFFF, a cut-off sequence and a byte UTF-8 never uses.
  const std::string bad[] = {"\x80",     "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                             "\xe2\x80", "ok\xff"};
  for (const std::string& s : bad) {
    ByteBuf out;
    EXPECT_FALSE(write_script_json(Json(s), out)) << s;
    ByteBuf key;
    // Member names are checked as strictly as values.
    EXPECT_FALSE(write_script_json(Json::object({{s, 1}}), key)) << s;
  }
}

TEST(ScriptJson, NumbersAndStructure) {
  EXPECT_EQ(json(Json(0)), "0");
  EXPECT_EQ(json(Json(-5)), "-5");
  EXPECT_EQ(json(Json(0.1)), "0.1");
  EXPECT_EQ(json(Json(1e100)), "1e+100");
  // JSON has no form for NaN, so null takes its place and the write still succeeds.
  EXPECT_EQ(json(Json(std::numeric_limits<double>::quiet_NaN())), "null");
  EXPECT_EQ(json(Json::array()), "[]");
  EXPECT_EQ(json(Json::object()), "{}");
  Json o = Json::object();
  o["z"] = 1;
  o["a"] = Json::array({true, false, nullptr, "s"});
  EXPECT_EQ(json(o), "{\"z\":1,\"a\":[true,false,null,\"s\"]}");  // insertion order
  ByteBuf out;
  // Binary data has no JSON form either, but here the write reports failure.
  EXPECT_FALSE(write_script_json(Json::binary({1, 2}), out));
}

}  // namespace
