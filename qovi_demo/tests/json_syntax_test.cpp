// Malformed text: every syntax message with its line and column, numbers, escapes and the
// nesting limit.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <system_error>

#include "qovi_demo/src/json_types/describe.hpp"
#include "qovi_demo/tests/json_test_support.hpp"

namespace qovi_demo::json_types {
namespace {

using testing::Case;
using testing::expect_outcomes;
using testing::outcome;

TEST(JsonSyntax, EveryMessageWithItsPosition) {
  // A stray byte is reported at its own column, an early end at the last byte present. Bad UTF-8
  // is reported at the closing quote: the string opens at column 10, the letter is 11, the byte ff
  // is 12 and the message says 13. A raw tab is reported where it stands. When the text ends after
  // a comma, the message asks for a value and no longer names the list or object.
  const std::vector<Case> cases = {
      {"", "EOF while parsing a value at line 1 column 0"},
      {" \n\t ", "EOF while parsing a value at line 2 column 2"},
      {R"({"title":)", "EOF while parsing a value at line 1 column 9"},
      {R"({"title":"a",)", "EOF while parsing a value at line 1 column 13"},
      {R"({"filters":["a")", "EOF while parsing a list at line 1 column 15"},
      {R"({"filters":["a",)", "EOF while parsing a value at line 1 column 16"},
      {R"({"title":"a")", "EOF while parsing an object at line 1 column 12"},
      {R"({"title")", "EOF while parsing an object at line 1 column 8"},
      {R"({"title":"ab)", "EOF while parsing a string at line 1 column 12"},
      {R"({"title":"a\u12)", "EOF while parsing a string at line 1 column 15"},
      {R"({"title" "a"})", "expected `:` at line 1 column 10"},
      {"{\n  \"title\" 5\n}", "expected `:` at line 2 column 11"},
      {R"({"filters":["a" "b"]})", "expected `,` or `]` at line 1 column 17"},
      {R"({"title":"a" "subtitle":"b"})", "expected `,` or `}` at line 1 column 14"},
      {R"({"title":nul})", "expected ident at line 1 column 13"},
      {R"({"title":trUe})", "expected ident at line 1 column 12"},
      {R"({"title":fals)", "EOF while parsing a value at line 1 column 13"},
      {R"({"title":})", "expected value at line 1 column 10"},
      {R"({"title":+1})", "expected value at line 1 column 10"},
      {R"({title:"a"})", "expected `\"` at line 1 column 2"},
      {R"({"title":"a", subtitle:"b"})", "expected `\"` at line 1 column 15"},
      {R"({"title":"a\x"})", "invalid escape at line 1 column 13"},
      {R"({"title":"\u12G4"})", "invalid escape at line 1 column 16"},
      {R"({"filters":[01]})", "invalid number at line 1 column 14"},
      {R"({"title":01})", "invalid number at line 1 column 11"},
      {R"({"title":-x})", "invalid number at line 1 column 11"},
      {R"({"title":1.})", "invalid number at line 1 column 12"},
      {R"({"title":1.e5})", "invalid number at line 1 column 12"},
      {R"({"title":1e+})", "invalid number at line 1 column 13"},
      {R"({"title":1e400})", "number out of range at line 1 column 14"},
      {R"({"title":1e99999999999})", "number out of range at line 1 column 21"},
      {"{\"title\":\"a\xff\"}", "invalid unicode code point at line 1 column 13"},
      {"{\"title\":\"\xed\xa0\x80\"}", "invalid unicode code point at line 1 column 14"},
      {"{\"title\":\"a\tb\"}", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 12"},
      {R"({1:"a"})", "key must be a string at line 1 column 2"},
      {R"({,})", "key must be a string at line 1 column 2"},
      {R"({"title":"\udc00"})", "lone leading surrogate in hex escape at line 1 column 16"},
      {R"({"title":"\ud800\u0041"})", "lone leading surrogate in hex escape at line 1 column 22"},
      {R"({"title":"\ud800x"})", "unexpected end of hex escape at line 1 column 17"},
      {R"({"title":"\ud800\n"})", "unexpected end of hex escape at line 1 column 18"},
      {R"({"title":"a",})", "trailing comma at line 1 column 14"},
      {R"({"filters":["a",]})", "trailing comma at line 1 column 17"},
      // Skipped members give the same messages as declared ones.
      {R"({"extra":[1,]})", "trailing comma at line 1 column 13"},
      {R"({"extra":{"a":1,}})", "trailing comma at line 1 column 17"},
      {R"({"extra":{"a":1,"b":]}})", "expected value at line 1 column 21"},
      {R"({"extra":[[1],]})", "trailing comma at line 1 column 15"},
      {R"({"extra":{"a":1,)", "EOF while parsing a value at line 1 column 16"},
  };
  // The syntax fault ends the read before the object closes, so no expected text speaks of absent
  // fields. A malformed number given for the title is likewise a syntax fault and not a wrong
  // type, because the number is read before its type is judged.
  expect_outcomes<SearchDataOwned>("search", cases);
  // The object is complete at column 13, so the second brace at 14 is text after the value.
  EXPECT_EQ(outcome<RawJson>(R"({"title":"a"}})"), "trailing characters at line 1 column 14");
  // White space after the value is skipped before the check for leftovers, which is why the two
  // newlines pass and the position is that of the x.
  EXPECT_EQ(outcome<RawJson>("{\"title\":\"a\"}\n\nx"), "trailing characters at line 3 column 1");
  // A byte-order mark is not whitespace.
  EXPECT_EQ(outcome<SearchDataOwned>("\xef\xbb\xbf{}"), "expected value at line 1 column 1");
}

// The numbers are well formed but are read as a string, so the type error shows how the reader
// classified and rewrote them.
TEST(JsonSyntax, NumbersAsFoundParts) {
  // A whole number outside the 64-bit integer range turns into floating point:
  // -9223372036854775809 is one below the signed minimum and loses its last digits. Too small a
  // magnitude becomes zero and keeps its sign, so -5e-400 gives -0.0, whereas the too large 1e400
  // of the test above is an error. For 1.5e300 the text is 15 followed by 299 zeros, 301 digits in
  // total.
  const std::vector<Case> cases = {
      {"1042.0", "floating point `1042.0`"},
      {"0.1", "floating point `0.1`"},
      {"-1.5E+2", "floating point `-150.0`"},
      {"123456789012345678", "integer `123456789012345678`"},
      {"-9223372036854775809", "floating point `-9223372036854776000.0`"},
      {"1e-7", "floating point `0.0000001`"},
      {"0.00001", "floating point `0.00001`"},
      {"1.5e300", "floating point `15" + std::string(299, '0') + ".0`"},
      {"5e-400", "floating point `0.0`"},
      {"-5e-400", "floating point `-0.0`"},
      {"0e99999999999", "floating point `0.0`"},
      {"1e-99999999999", "floating point `0.0`"},
      {"4.9e-324", "floating point `0." + std::string(323, '0') + "5`"},
      {"123456789012345678901234567890", "floating point `123456789012345680000000000000.0`"},
  };
  for (const Case& c : cases) {
    // The number is the whole text and the error points at its last byte, so the column equals the
    // input's length: 6 for 1042.0.
    EXPECT_EQ(outcome<std::string>(c.input),
              "invalid type: " + c.expected + ", expected a string at line 1 column " + std::to_string(c.input.size()))
        << c.input;
  }
}

// Plain integers take a short path; every form at its edges reads as the full grammar
// reads it: the value, or the same fault at the same place.
TEST(JsonSyntax, IntegersAtTheEdgesOfTheShortPath) {
  // These texts end right at the number or one byte after it. A whole number that does not fit is
  // an invalid value, but 7E1 is an invalid type although 70 would fit, since an exponent makes it
  // floating point.
  expect_outcomes<std::uint8_t>("u8", {
                                          {"0", "ok"},
                                          {"255", "ok"},
                                          {"256", "invalid value: integer `256`, expected u8 at line 1 column 3"},
                                          {"01", "invalid number at line 1 column 2"},
                                          {"00", "invalid number at line 1 column 2"},
                                          {"7.", "EOF while parsing a value at line 1 column 2"},
                                          {"7e", "EOF while parsing a value at line 1 column 2"},
                                          {"7E1", "invalid type: floating point `70.0`, expected u8 at line 1 column 3"},
                                          {" 9 ", "ok"},
                                          {"9x", "trailing characters at line 1 column 2"},
                                      });
  // Nineteen nines exceed the signed 64-bit maximum but still fit unsigned. 18446744073709551615
  // is the largest value that fits; one more turns into floating point, so the fault becomes a
  // wrong type and not a value out of range.
  expect_outcomes<std::uint64_t>(
      "usize", {
                   {"9999999999999999999", "ok"},
                   {"18446744073709551615", "ok"},
                   {"18446744073709551616",
                    "invalid type: floating point `18446744073709552000.0`, expected usize at line 1 column 20"},
                   {"1000000000000000000000",
                    "invalid type: floating point `1000000000000000000000.0`, expected usize at line 1 column 22"},
               });
  // Followed by more text, where nothing stops the short path at the end of the text.
  const std::string room(8, ' ');
  // The added spaces must change neither the result nor the column. Seven and eight digits are
  // both here because an eight-byte read still sees the byte after a seven-digit number, but sees
  // nothing except digits in an eight-digit one.
  const std::vector<Case> u8_cases = {
      {"0", "ok"},
      {"255", "ok"},
      {"256", "invalid value: integer `256`, expected u8 at line 1 column 3"},
      {"01", "invalid number at line 1 column 2"},
      {"00", "invalid number at line 1 column 2"},
      {"7.5", "invalid type: floating point `7.5`, expected u8 at line 1 column 3"},
      {"0.0", "invalid type: floating point `0.0`, expected u8 at line 1 column 3"},
      {"7e1", "invalid type: floating point `70.0`, expected u8 at line 1 column 3"},
      {"7E1", "invalid type: floating point `70.0`, expected u8 at line 1 column 3"},
      {"9x", "trailing characters at line 1 column 2"},
      {"-1", "invalid value: integer `-1`, expected u8 at line 1 column 2"},
      {"1234567", "invalid value: integer `1234567`, expected u8 at line 1 column 7"},
      {"12345678", "invalid value: integer `12345678`, expected u8 at line 1 column 8"},
  };
  for (const Case& c : u8_cases) EXPECT_EQ(outcome<std::uint8_t>(c.input + room), c.expected) << c.input;
  // This is 2 to the power 32, one more than the type holds, with ten digits and so column 10.
  EXPECT_EQ(outcome<std::uint32_t>("4294967296" + room),
            "invalid value: integer `4294967296`, expected u32 at line 1 column 10");
  // An outcome of ok would hide a wrongly computed number, so the values themselves are compared
  // here. They run from one digit to ten, with 9999999 and 10000000 on the two sides of the
  // eight-digit step and the largest 32-bit value last.
  for (std::uint32_t v : {0u, 7u, 42u, 255u, 1234567u, 9999999u, 10000000u, 4294967295u}) {
    auto read = from_json<std::uint32_t>(std::to_string(v) + room);
    // A failed read has no value to look at, so the test stops here before asking for it.
    ASSERT_TRUE(read.ok()) << v;
    EXPECT_EQ(read.value(), v);
  }
}

// Compact lists of short integers take a short path onto the stack; every form at the
// edges of that path reads as the full grammar reads it, followed by more text or not (the
// path needs eight bytes to read).
TEST(JsonSyntax, IntegerListsAtTheEdgesOfTheShortPath) {
  // The same text is read with two element types, because a number too large for the small type
  // may be fine for the large one. The expected text is ok followed by the values, or the error
  // followed by @ and the index of the element at fault.
  struct ListCase {
    std::string input, as_u8, as_u64;
  };
  // The index appears when an element itself is bad: in [1,256] the second element fails, giving
  // @1. Faults of the list's own punctuation, such as a trailing comma or a stray byte after an
  // element, carry no index. Bytes fa and ff after a digit check that values above the ASCII range
  // are not taken for digits or separators.
  const std::vector<ListCase> cases = {
      {"[0,7,42,255]", "ok 0 7 42 255", "ok 0 7 42 255"},
      {"[1234567,0]", "invalid value: integer `1234567`, expected u8 at line 1 column 8 @0", "ok 1234567 0"},
      {"[12345678,1]", "invalid value: integer `12345678`, expected u8 at line 1 column 9 @0", "ok 12345678 1"},
      {"[9999999,9999999]", "invalid value: integer `9999999`, expected u8 at line 1 column 8 @0", "ok 9999999 9999999"},
      {"[01,2]", "invalid number at line 1 column 3 @0", "invalid number at line 1 column 3 @0"},
      {"[1,02]", "invalid number at line 1 column 5 @1", "invalid number at line 1 column 5 @1"},
      {"[00]", "invalid number at line 1 column 3 @0", "invalid number at line 1 column 3 @0"},
      {"[0]", "ok 0", "ok 0"},
      {"[1,256]", "invalid value: integer `256`, expected u8 at line 1 column 6 @1", "ok 1 256"},
      {"[1.5]", "invalid type: floating point `1.5`, expected u8 at line 1 column 4 @0",
       "invalid type: floating point `1.5`, expected usize at line 1 column 4 @0"},
      {"[1,2e1]", "invalid type: floating point `20.0`, expected u8 at line 1 column 6 @1",
       "invalid type: floating point `20.0`, expected usize at line 1 column 6 @1"},
      {"[1,-1]", "invalid value: integer `-1`, expected u8 at line 1 column 5 @1",
       "invalid value: integer `-1`, expected usize at line 1 column 5 @1"},
      {"[1 ,2]", "ok 1 2", "ok 1 2"},
      {"[1, 2]", "ok 1 2", "ok 1 2"},
      {"[ 1]", "ok 1", "ok 1"},
      {"[ ]", "ok", "ok"},
      {"[1,]", "trailing comma at line 1 column 4", "trailing comma at line 1 column 4"},
      {"[1\xff]", "expected `,` or `]` at line 1 column 3", "expected `,` or `]` at line 1 column 3"},
      {"[1\xfa,2]", "expected `,` or `]` at line 1 column 3", "expected `,` or `]` at line 1 column 3"},
      {"[1x]", "expected `,` or `]` at line 1 column 3", "expected `,` or `]` at line 1 column 3"},
      {"[1,2]]", "trailing characters at line 1 column 6", "trailing characters at line 1 column 6"},
      {"[1,\"2\"]", "invalid type: string \"2\", expected u8 at line 1 column 6 @1",
       "invalid type: string \"2\", expected usize at line 1 column 6 @1"},
  };
  // The second argument serves as a type tag: its value is ignored and its type becomes the
  // element type of the vector.
  auto read = [](const std::string& text, auto element) {
    auto result = from_json<std::vector<decltype(element)>>(text);
    if (!result.ok()) {
      // The path is empty for a fault of the list itself, and then the @ part is left out.
      const std::string path = result.error().path_string();
      return result.error().to_string() + (path.empty() ? "" : " @" + path);
    }
    std::string values = "ok";
    // An 8-bit element is promoted to int by to_string, so it prints as a number and not as a
    // character. An empty list leaves just ok.
    for (auto v : result.value()) values += " " + std::to_string(v);
    return values;
  };
  for (const ListCase& c : cases) {
    // The bare text may be too short for an eight-byte read, while twelve spaces give room for one
    // even at the closing bracket. Both must give the same result.
    for (const std::string& text : {c.input, c.input + std::string(12, ' ')}) {
      EXPECT_EQ(read(text, std::uint8_t{}), c.as_u8) << text;
      EXPECT_EQ(read(text, std::uint64_t{}), c.as_u64) << text;
    }
  }
  // The end of the text inside a list, with and without room for the short path.
  EXPECT_EQ(read("[1,2", std::uint8_t{}), "EOF while parsing a list at line 1 column 4");
  // Exactly eight bytes remain from the second element on, and they are digits up to the end of
  // the text, so the number runs out without a separator after it.
  EXPECT_EQ(read("[1,22222222", std::uint64_t{}), "EOF while parsing a list at line 1 column 11");
  // After the comma an element is due, so the message changes from list to value.
  EXPECT_EQ(read("[1,2,", std::uint8_t{}), "EOF while parsing a value at line 1 column 5");

  // Longer lists than the short path keeps on the stack, and a fault past that point.
  std::string many = "[";
  // The expected text grows in step with the input, so the order of the elements is checked too.
  std::string values = "ok";
  // Multiplying by 7 modulo 256 stays within the 8-bit range and mixes one, two and three digits:
  // index 36 gives 252 and index 37 gives 3.
  for (int i = 0; i < 150; ++i) {
    many += (i ? "," : "") + std::to_string(i * 7 % 256);
    values += " " + std::to_string(i * 7 % 256);
  }
  EXPECT_EQ(read(many + "]  ", std::uint8_t{}), values);
  // The text so far has 533 bytes: a bracket, 149 commas and 383 digits. The added comma is 534,
  // the zero 535 and the offending 9 is 536. The index 150 shows that the count of elements
  // carries on past the stack buffer.
  EXPECT_EQ(read(many + ",09]  ", std::uint8_t{}), "invalid number at line 1 column 536 @150");
  // Here the number is well formed, so the error comes at its last digit, one column further on.
  EXPECT_EQ(read(many + ",300]  ", std::uint8_t{}),
            "invalid value: integer `300`, expected u8 at line 1 column 537 @150");
}

// Whatever its magnitude, a floating-point found part is written out with a decimal point
// and no exponent, and reads back to the same number.
TEST(JsonSyntax, FloatFoundPartsAreDecimalAndRoundTrip) {
  // The list opens with the smallest subnormal, the smallest normal and the largest finite double,
  // where writing without an exponent needs the most digits.
  std::vector<double> values = {5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 0.1, 1.0 / 3.0, 4.92};
  // The steps run from -320, which is subnormal, to 303. Powers need not be exact, since the text
  // is compared with the computed double and not with the decimal it stands for.
  for (int e = -320; e <= 308; e += 7) {
    values.push_back(std::pow(10.0, e));
    values.push_back(-1.2345678901234567 * std::pow(10.0, e));
  }
  for (double v : values) {
    const std::string s = shortest_float(v);
    EXPECT_NE(s.find('.'), std::string::npos) << s;
    EXPECT_EQ(s.find_first_of("eE"), std::string::npos) << s;
    double back = 0.0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), back);
    // Parsing stops quietly at the first character that does not fit, so the end pointer must be
    // checked as well, or a number with junk after it would pass.
    EXPECT_TRUE(res.ec == std::errc() && res.ptr == s.data() + s.size()) << s;
    // Exact equality is intended: a tolerance would hide a lost last digit.
    EXPECT_EQ(back, v) << s;
  }
}

TEST(JsonSyntax, FoundTextsAreQuotedWithEscapes) {
  // Newline, tab and carriage return have short escapes, and other control characters are written
  // in hexadecimal without leading zeros. The single quote stays as it is.
  EXPECT_EQ(quoted_text("a\"b\\c\nd\te\r\x01\x7f'"), R"("a\"b\\c\nd\te\r\u{1}\u{7f}'")");
  // The accented letter is kept, but the invisible zero-width space is written as an escape so
  // that it shows in a message.
  EXPECT_EQ(quoted_text("caf\u00e9\u200b"), "\"caf\u00e9\\u{200b}\"");
  // The JSON escape is decoded to a real newline first and escaped again for the message. The
  // column counts the six bytes of the source text.
  EXPECT_EQ(outcome<std::uint32_t>(R"("a\nb")"), R"(invalid type: string "a\nb", expected u32 at line 1 column 6)");
}

// A record type that nests itself, to reach the nesting limit through typed values.
struct Tree {
  // A record can also be read from an array of its fields in order. Nested brackets therefore
  // alternate: the odd levels are records and the even ones are their lists of kids, so two
  // brackets make a valid empty Tree and one makes a record with no elements.
  std::vector<Tree> kids;
  static constexpr auto json_schema() { return record("Tree", field("kids", &Tree::kids)); }
};

TEST(JsonSyntax, NestingLimit) {
  // Opening brackets come first, so the column of an opening bracket equals its depth.
  auto nested = [](std::size_t n) { return std::string(n, '[') + std::string(n, ']'); };
  // 126 is even, so the innermost pair is an empty list of kids and the text is valid.
  EXPECT_EQ(outcome<Tree>(nested(126)), "ok");
  // The 127th level is read (here an empty record: a length fault, not the limit).
  EXPECT_EQ(outcome<Tree>(nested(127)), "invalid length 0, expected struct Tree with 1 elements at line 1 column 128");
  // The limit is hit on opening the 128th level, before anything inside it is read.
  EXPECT_EQ(outcome<Tree>(nested(128)), "recursion limit exceeded at line 1 column 128");
  // A million brackets fail at the same column, which shows that the reader stops at the limit and
  // does not recurse on through the text.
  EXPECT_EQ(outcome<Tree>(std::string(1000000, '[')), "recursion limit exceeded at line 1 column 128");

  // Skipped members count from the depth at which they stand.
  auto skipped = [&](std::size_t n) { return "{\"kids\":[],\"x\":" + nested(n) + "}"; };
  // The enclosing object is one level, so 126 skipped levels bring the depth to 127, the deepest
  // allowed.
  EXPECT_EQ(outcome<Tree>(skipped(126)), "ok");
  // Fifteen bytes come before the skipped value, so its 127th bracket is at column 142.
  EXPECT_EQ(outcome<Tree>(skipped(127)), "recursion limit exceeded at line 1 column 142");
  // With five bytes in front, the same bracket is at column 132.
  EXPECT_EQ(outcome<Tree>("{\"x\":" + std::string(1000000, '[')), "recursion limit exceeded at line 1 column 132");
  // Raw text has no record shape to satisfy, so 127 levels read without the length fault seen
  // above.
  EXPECT_EQ(outcome<RawJson>(nested(127)), "ok");
  EXPECT_EQ(outcome<RawJson>(nested(128)), "recursion limit exceeded at line 1 column 128");
}

}  // namespace
}  // namespace qovi_demo::json_types
