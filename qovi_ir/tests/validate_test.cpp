/*
 * Checks the JSON and debug forms of validation rules. A list holding one rule of each kind is
 * walked in step with the variant's alternatives, comparing the JSON keys and their order with a
 * table. Further tests pin exact strings for number formats, null values, escaping and nested
 * rules. The list and the variant must stay in the same order, or the walk pairs a rule with the
 * wrong kind.
 */
#include "qovi_ir/src/validate.hpp"

#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "qovi_ir/tests/support.hpp"

namespace {

using qovi_ir::expr::Expr;
using qovi_ir::validate::rules_to_json;
using qovi_ir::validate::ValidationRule;
using R = ValidationRule;
using qovi_ir_test::dbg;
using qovi_ir_test::json;

// Has static storage, so it outlives the rules built from it whether they copy the entries or
// refer to them.
constexpr qovi_ir::types::Text kExtensions[] = {".png", ".jpg"};

// One rule of every kind, in declaration order.
std::vector<ValidationRule> one_of_each() {
  // A new kind has to be added here at the same position as in the variant, because the key test
  // looks rules up by index.
  std::vector<ValidationRule> r;
  r.push_back(R::Required{"m"});
  r.push_back(R::MinLength{8, "m"});
  r.push_back(R::MaxLength{64, "m"});
  r.push_back(R::Length{5, "m"});
  r.push_back(R::LengthRange{2, 4, "m"});
  r.push_back(R::Min{0.5, "m"});
  // The bounds of Min, Max and Range are floating point, so this 10 is written as 10.0 in JSON,
  // unlike the integer lengths and item counts.
  r.push_back(R::Max{10, "m"});
  r.push_back(R::Range{1, 10, "m"});
  r.push_back(R::Integer{"m"});
  r.push_back(R::Positive{"m"});
  r.push_back(R::Negative{"m"});
  r.push_back(R::Email{"m"});
  r.push_back(R::Url{"m"});
  r.push_back(R::Phone{"m"});
  r.push_back(R::Pattern{"^a+$", "m"});
  r.push_back(R::Alphanumeric{"m"});
  r.push_back(R::Alpha{"m"});
  r.push_back(R::Numeric{"m"});
  r.push_back(R::Uuid{"m"});
  r.push_back(R::Slug{"m"});
  r.push_back(R::Date{std::nullopt, "m"});
  r.push_back(R::DateAfter{"2020-01-01", "m"});
  r.push_back(R::DateBefore{"2030-01-01", "m"});
  r.push_back(R::FutureDate{"m"});
  r.push_back(R::PastDate{"m"});
  r.push_back(R::Matches{"password", "m"});
  r.push_back(R::Different{"old", "m"});
  r.push_back(R::LessThan{"max", "m"});
  r.push_back(R::GreaterThan{"min", "m"});
  // Goes through the when() helper, which takes the condition and the inner rule; the finished
  // rule reaches its inner rule through a pointer-like member.
  r.push_back(R::when(Expr::Signal{"terms"}, R::Required{"m"}));
  r.push_back(R::RequiredIf{Expr::Signal{"a"}, "m"});
  r.push_back(R::RequiredIfField{"kind", "other", "m"});
  r.push_back(R::RequiredUnless{Expr::Signal{"a"}, "m"});
  r.push_back(R::MinItems{1, "m"});
  r.push_back(R::MaxItems{3, "m"});
  r.push_back(R::UniqueItems{"m"});
  r.push_back(R::MaxFileSize{10485760, "m"});
  // The message comes before the extension list here, and the debug text follows the same order.
  r.push_back(R::FileExtension{"m", kExtensions});
  r.push_back(R::MimeType{"m", kExtensions});
  r.push_back(R::Async{"/api/check", 300, "m"});
  r.push_back(R::Custom{Expr::FormValid{}, "m"});
  r.push_back(R::All{{R::Required{"m"}}});
  r.push_back(R::Any{{R::Email{"m"}, R::Phone{"m"}}, "m"});
  return r;
}

// Verifies three things per kind: "type" is the first key, its value is the kind's tag, and the
// remaining keys match the table in both content and order. For example, min_length must give
// type, min, message.
TEST(RuleJson, EveryKindWritesTypeThenExactlyItsKeys) {
  // Keys after "type", in order, by tag.
  const std::map<std::string, std::vector<std::string>> key_sets = {
      {"required", {"message"}},
      {"integer", {"message"}},
      {"positive", {"message"}},
      {"negative", {"message"}},
      {"email", {"message"}},
      {"url", {"message"}},
      {"phone", {"message"}},
      {"alphanumeric", {"message"}},
      {"alpha", {"message"}},
      {"numeric", {"message"}},
      {"uuid", {"message"}},
      {"slug", {"message"}},
      {"future_date", {"message"}},
      {"past_date", {"message"}},
      {"unique_items", {"message"}},
      {"file_extension", {"message"}},
      {"mime_type", {"message"}},
      {"min_length", {"min", "message"}},
      {"min_items", {"min", "message"}},
      {"max_length", {"max", "message"}},
      {"max_items", {"max", "message"}},
      {"length", {"len", "message"}},
      {"length_range", {"min", "max", "message"}},
      {"min", {"min", "message"}},
      {"max", {"max", "message"}},
      {"range", {"min", "max", "message"}},
      {"pattern", {"pattern", "message"}},
      {"date", {"format", "message"}},
      {"date_after", {"after", "message"}},
      {"date_before", {"before", "message"}},
      {"matches", {"other", "message"}},
      {"different", {"other", "message"}},
      {"less_than", {"other", "message"}},
      {"greater_than", {"other", "message"}},
      {"when", {"condition", "rule"}},
      {"required_if", {"condition", "message"}},
      {"required_unless", {"condition", "message"}},
      {"required_if_field", {"field", "value", "message"}},
      {"max_file_size", {"max_bytes", "message"}},
      {"async", {"endpoint", "debounce_ms", "message"}},
      {"custom", {"validate", "message"}},
      {"all", {"rules"}},
      {"any", {"rules", "message"}},
  };
  const auto rules = one_of_each();
  // Both sizes are checked before the walk, so a kind missing from the list or the table fails
  // here and rules[index] stays in range.
  ASSERT_EQ(rules.size(), 43u);
  ASSERT_EQ(key_sets.size(), 43u);
  std::size_t index = 0;
  qovi_ir_test::for_each_alternative<ValidationRule::Node>([&](auto tag) {
    using Kind = typename decltype(tag)::type;
    // The index moves on before any check runs. A fatal check below leaves just this call of the
    // lambda, so the next alternative is still compared with its own rule.
    const ValidationRule& rule = rules[index++];
    ASSERT_TRUE(std::holds_alternative<Kind>(rule.node)) << Kind::kTag;
    // The ordered parser keeps keys as they were written. The default nlohmann object sorts them
    // by name, which would put "message" ahead of "type" and make the order checks meaningless.
    const auto parsed = nlohmann::ordered_json::parse(json(rule));
    std::vector<std::string> keys;
    for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    // Guards front() below, which is undefined on an empty vector.
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), "type");
    EXPECT_EQ(parsed["type"], std::string(Kind::kTag));
    // The table lists just the keys after "type", so that one is removed before comparing.
    keys.erase(keys.begin());
    // Gives a readable failure with the tag; at() on the next line would throw for an unknown one.
    ASSERT_TRUE(key_sets.count(std::string(Kind::kTag))) << Kind::kTag;
    EXPECT_EQ(keys, key_sets.at(std::string(Kind::kTag))) << Kind::kTag;
  });
}

// Shows that an integer limit stays an integer while a floating one keeps its decimal point:
// MaxLength 8 gives 8, but Max 8 gives 8.0. An infinite bound and an absent date format both
// become null. File extensions are left out of the JSON, so the client-side form carries just the
// message.
TEST(RuleJson, Examples) {
  std::vector<ValidationRule> list;
  list.push_back(R::Required{"m"});
  list.push_back(R::MinLength{8, "m"});
  EXPECT_EQ(rules_to_json(list).view(),
            R"([{"type":"required","message":"m"},{"type":"min_length","min":8,"message":"m"}])");
  // An empty list is still a valid JSON array.
  EXPECT_EQ(rules_to_json({}).view(), "[]");

  struct Case {
    ValidationRule rule;
    const char* json;
  };
  const Case cases[] = {
      {R::Range{1, 10, "m"}, R"({"type":"range","min":1.0,"max":10.0,"message":"m"})"},
      {R::Date{std::nullopt, "m"}, R"({"type":"date","format":null,"message":"m"})"},
      {R::Date{"YYYY-MM-DD", "m"}, R"({"type":"date","format":"YYYY-MM-DD","message":"m"})"},
      {R::when(Expr::Signal{"terms"}, R::Required{"m"}),
       R"({"type":"when","condition":{"type":"signal","id":"terms"},"rule":{"type":"required","message":"m"}})"},
      {R::All{{}}, R"({"type":"all","rules":[]})"},
      {R::FileExtension{"m", kExtensions}, R"({"type":"file_extension","message":"m"})"},
      {R::MimeType{"m", {}}, R"({"type":"mime_type","message":"m"})"},
      {R::Min{std::numeric_limits<double>::infinity(), "m"}, R"({"type":"min","min":null,"message":"m"})"},
      {R::Min{0.5, "m"}, R"({"type":"min","min":0.5,"message":"m"})"},
      {R::Min{1e16, "m"}, R"({"type":"min","min":1e16,"message":"m"})"},
      {R::Max{8, "m"}, R"({"type":"max","max":8.0,"message":"m"})"},
      {R::MaxLength{8, "m"}, R"({"type":"max_length","max":8,"message":"m"})"},
      {R::MaxFileSize{10485760, "m"}, R"({"type":"max_file_size","max_bytes":10485760,"message":"m"})"},
      {R::Async{"/check", 250, "m"}, R"({"type":"async","endpoint":"/check","debounce_ms":250,"message":"m"})"},
      {R::Required{"say \"hi\"\\\nnow é"}, R"({"type":"required","message":"say \"hi\"\\\nnow é"})"},
      {R::Any{{R::Email{"e"}}, "m"}, R"({"type":"any","rules":[{"type":"email","message":"e"}],"message":"m"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(json(c.rule), c.json);
}

// A rule inside another is written as a full object with its own "type", at whatever depth. Here a
// when holds an any, which holds another when.
TEST(RuleJson, NestedRulesAreWrittenRecursively) {
  // Built from the inside out, since each outer rule takes over the one before it by move.
  ValidationRule inner_when = R::when(Expr::Signal{"b"}, R::Required{"r"});
  ValidationRule any = R::Any{{std::move(inner_when)}, "m"};
  ValidationRule outer = R::when(Expr::Signal{"a"}, std::move(any));
  EXPECT_EQ(json(outer),
            R"({"type":"when","condition":{"type":"signal","id":"a"},"rule":{"type":"any","rules":[{"type":"when","condition":{"type":"signal","id":"b"},"rule":{"type":"required","message":"r"}}],"message":"m"}})");

  // when applied twice nests: the outer rule's rule is the inner when.
  ValidationRule twice = R::when(Expr::Signal{"x"}, R::when(Expr::Signal{"y"}, R::Email{"m"}));
  // std::get throws if the outer node is not a When, so the test also fails when the nesting has
  // been flattened.
  const auto& outer_when = std::get<R::When>(twice.node);
  EXPECT_EQ(outer_when.rule->tag(), "when");
  EXPECT_EQ(json(twice),
            R"({"type":"when","condition":{"type":"signal","id":"x"},"rule":{"type":"when","condition":{"type":"signal","id":"y"},"rule":{"type":"email","message":"m"}}})");
}

// The text "[]" needs two bytes, so a capacity of 128 shows that the room is reserved up front and
// does not come from growth. A larger capacity is accepted too.
TEST(RuleJson, ListStartsWithRoomFor128Bytes) { EXPECT_GE(rules_to_json({}).capacity(), 128u); }

// The debug form includes the file extensions, which the JSON form omits. An absent date format
// reads None here and null in JSON.
TEST(RuleDebug, RecordForm) {
  EXPECT_EQ(dbg(ValidationRule(R::MinLength{8, "m"})), R"(MinLength { min: 8, message: "m" })");
  EXPECT_EQ(dbg(ValidationRule(R::Date{std::nullopt, "m"})), R"(Date { format: None, message: "m" })");
  EXPECT_EQ(dbg(ValidationRule(R::FileExtension{"m", kExtensions})),
            R"(FileExtension { message: "m", extensions: [".png", ".jpg"] })");
}

}  // namespace
