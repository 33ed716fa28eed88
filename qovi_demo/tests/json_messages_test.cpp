// Shape faults: exact messages with positions, for each field kind and record form.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "qovi_demo/tests/json_test_support.hpp"
#include "qovi_demo/tests/sample_documents.hpp"

namespace qovi_demo::json_types {
namespace {

using testing::expect_outcomes;
using testing::outcome;

// A rejected scalar is reported at its last character: in {"rating":4.92} the number fills columns
// 11 to 14, hence 14. A list or object is refused before its bracket is consumed, so the column is
// that of the colon, 10. Floating point values are printed in normalized form without an exponent:
// 1e16 becomes 10000000000000000.0 and -0.5e-3 becomes -0.0005.
TEST(JsonMessages, TextFields) {
  expect_outcomes<HomeListingOwned>(
      "home listing",
      {
          {R"({"rating":4.92})", "invalid type: floating point `4.92`, expected a string at line 1 column 14"},
          {R"({"rating":120})", "invalid type: integer `120`, expected a string at line 1 column 13"},
          {R"({"rating":true})", "invalid type: boolean `true`, expected a string at line 1 column 14"},
          {R"({"rating":null})", "invalid type: null, expected a string at line 1 column 14"},
          {R"({"rating":[]})", "invalid type: sequence, expected a string at line 1 column 10"},
          {R"({"rating":{}})", "invalid type: map, expected a string at line 1 column 10"},
          {R"({"rating":-0.5e-3})", "invalid type: floating point `-0.0005`, expected a string at line 1 column 17"},
          {R"({"rating":1e16})",
           "invalid type: floating point `10000000000000000.0`, expected a string at line 1 column 14"},
          {R"({"rating":2e-7})", "invalid type: floating point `0.0000002`, expected a string at line 1 column 14"},
      });
}

// "Invalid value" means an integer outside the field's range; "invalid type" means something that
// is not read as an integer. A fraction or an exponent makes a number floating point even when its
// value is whole, and so does -0. An integer beyond 64 bits also turns into floating point:
// 18446744073709551616 is 2^64 and prints as its shortest digits padded with zeros, while
// -9223372036854775808 still fits a signed 64-bit integer and stays one.
TEST(JsonMessages, UnsignedFields) {
  expect_outcomes<SearchListingOwned>(
      "search listing",
      {
          {R"({"price_per_night":1042.0})", "invalid type: floating point `1042.0`, expected u32 at line 1 column 25"},
          {R"({"price_per_night":1e3})", "invalid type: floating point `1000.0`, expected u32 at line 1 column 22"},
          {R"({"price_per_night":-0})", "invalid type: floating point `-0.0`, expected u32 at line 1 column 21"},
          {R"({"price_per_night":350.5})", "invalid type: floating point `350.5`, expected u32 at line 1 column 24"},
          {R"({"price_per_night":4294967296})", "invalid value: integer `4294967296`, expected u32 at line 1 column 29"},
          {R"({"price_per_night":-1})", "invalid value: integer `-1`, expected u32 at line 1 column 21"},
          {R"({"price_per_night":18446744073709551616})",
           "invalid type: floating point `18446744073709552000.0`, expected u32 at line 1 column 39"},
          {R"({"price_per_night":-9223372036854775808})",
           "invalid value: integer `-9223372036854775808`, expected u32 at line 1 column 39"},
          {R"({"price_per_night":"1042"})", "invalid type: string \"1042\", expected u32 at line 1 column 25"},
          {R"({"price_per_night":null})", "invalid type: null, expected u32 at line 1 column 23"},
          {R"({"beds":256})", "invalid value: integer `256`, expected u8 at line 1 column 11"},
          {R"({"beds":-1})", "invalid value: integer `-1`, expected u8 at line 1 column 10"},
          {R"({"beds":4.5})", "invalid type: floating point `4.5`, expected u8 at line 1 column 11"},
      });
}

// The largest values must be read unchanged; the rejected neighbours 4294967296 and 256 are
// covered in the test above.
TEST(JsonMessages, UnsignedBoundsRead) {
  auto max = from_json<SearchListingOwned>(
      R"({"title":"","location":"","price_per_night":4294967295,"rating":"","reviews_count":0,)"
      R"("property_type":"","beds":255,"baths":0,"image":""})");
  ASSERT_TRUE(max.ok()) << max.error().to_string();
  EXPECT_EQ(max.value().price_per_night, 4294967295u);
  EXPECT_EQ(max.value().beds, 255);
  EXPECT_EQ(max.value().reviews_count, 0u);

  // A record may also be written as an array of its values in declaration order. The last index is
  // the largest 64-bit unsigned value.
  auto indexes = from_json<HomeSectionOwned>(R"(["a","",[0,6,18446744073709551615]])");
  ASSERT_TRUE(indexes.ok()) << indexes.error().to_string();
  EXPECT_EQ(indexes.value().listing_indexes, (std::vector<std::uint64_t>{0, 6, 18446744073709551615ull}));
  // The message calls the element type usize, although the values are held as std::uint64_t.
  EXPECT_EQ(outcome<HomeSectionOwned>(R"(["a","",[-1]])"),
            "invalid value: integer `-1`, expected usize at line 1 column 11");
}

// Null does not stand for an empty list, and a wrong element is reported at the element, not at
// the list.
TEST(JsonMessages, ListsPairsAndFlags) {
  expect_outcomes<SearchDataOwned>(
      "search", {
                    {R"({"filters":null})", "invalid type: null, expected a sequence at line 1 column 15"},
                    {R"({"filters":{}})", "invalid type: map, expected a sequence at line 1 column 11"},
                    {R"({"filters":["a",7]})", "invalid type: integer `7`, expected a string at line 1 column 17"},
                });
  // A pair that is too short gives a length error at its closing bracket, but one that is too long
  // gives "trailing characters" at the first extra element. In [["5",96,1]] the extra 1 stands at
  // column 33. A comma with nothing after it has its own message, at the bracket that follows.
  // Strings quoted in a message are escaped again, so "x\"y" keeps its backslash.
  expect_outcomes<ListingDataOwned>(
      "listing",
      {
          {R"({"review_distribution":[["5"]]})", "invalid length 1, expected a tuple of size 2 at line 1 column 29"},
          {R"({"review_distribution":[[]]})", "invalid length 0, expected a tuple of size 2 at line 1 column 26"},
          {R"({"review_distribution":[["5",96,1]]})", "trailing characters at line 1 column 33"},
          {R"({"review_distribution":[["5",96,]]})", "trailing comma at line 1 column 33"},
          {R"({"review_distribution":[[5,96]]})", "invalid type: integer `5`, expected a string at line 1 column 26"},
          {R"({"review_distribution":[["5",256]]})", "invalid value: integer `256`, expected u8 at line 1 column 32"},
          {R"({"review_distribution":[{"5":96}]})", "invalid type: map, expected a tuple of size 2 at line 1 column 24"},
          {R"({"review_scores":null})", "invalid type: null, expected struct ReviewScoresOwned at line 1 column 21"},
          {R"({"photos":[null]})", "invalid type: null, expected struct ListingPhotoOwned at line 1 column 15"},
          {R"({"cohost":false})", "invalid type: boolean `false`, expected struct CohostInfoOwned at line 1 column 15"},
          {R"({"cohost":""})", "invalid type: string \"\", expected struct CohostInfoOwned at line 1 column 12"},
          {"null", "invalid type: null, expected struct ListingDataOwned at line 1 column 4"},
          {R"("x\"y")", "invalid type: string \"x\\\"y\", expected struct ListingDataOwned at line 1 column 6"},
          {"7", "invalid type: integer `7`, expected struct ListingDataOwned at line 1 column 1"},
      });
  // Flags take only true and false; neither the text "true" nor the number 1 is converted.
  expect_outcomes<SizeOwned>("size",
                             {
                                 {R"({"label":"M 9","available":"true"})",
                                  "invalid type: string \"true\", expected a boolean at line 1 column 33"},
                                 {R"({"label":"M 9","available":null})",
                                  "invalid type: null, expected a boolean at line 1 column 31"},
                                 {R"(["M 9",1])", "invalid type: integer `1`, expected a boolean at line 1 column 8"},
                             });
}

// A repeated key is refused as soon as it is read, while an absent key can only be noticed when
// the record ends. This decides which fault is reported when a document has several.
TEST(JsonMessages, DuplicateAndMissingFields) {
  // The column is where reading stands after skipping whitespace and taking a closing brace if one
  // comes next. The repeated "title" ends at column 20: a colon right behind it leaves 20, a space
  // before the colon gives 21, and a closing brace gives 21 as well.
  expect_outcomes<ListingDataOwned>("listing",
                                    {
                                        // The earlier null of the optional co-host counts as present.
                                        {R"({"cohost":null,"cohost":{"name":"a","photo":"b"}})",
                                         "duplicate field `cohost` at line 1 column 23"},
                                        // The repeated key's value is not examined.
                                        {R"({"title":"a","title":5})", "duplicate field `title` at line 1 column 20"},
                                        {R"({"title":"a","title" : 5})", "duplicate field `title` at line 1 column 21"},
                                        {R"({"title":"a","title"})", "duplicate field `title` at line 1 column 21"},
                                    });
  // Absent keys are reported at the closing brace, in declaration order and one at a time: the
  // first document lacks several keys but names only `check_in`. The brace of the third document
  // is its 132nd character, with the space before it counted.
  expect_outcomes<BookingDefaultsOwned>(
      "booking", {
                     {"{\n  \"checkout\": \"b\",\n  \"nights\": 1\n}", "missing field `check_in` at line 4 column 1"},
                     {"{}", "missing field `check_in` at line 1 column 2"},
                     {R"({"check_in":"a","checkout":"b","check_in_display":"c","checkout_display":"d",)"
                      R"("range_label":"e","guests":"f","free_cancel_date":"g" })",
                      "missing field `nights` at line 1 column 132"},
                     // A value error comes before any absent key.
                     {R"({"nights":-1})", "invalid value: integer `-1`, expected u32 at line 1 column 12"},
                 });
  expect_outcomes<HomeDataOwned>("home", {{"{}", "missing field `listings` at line 1 column 2"}});
  expect_outcomes<SearchDataOwned>("search", {{"{}", "missing field `title` at line 1 column 2"}});
  // Either key can be the absent one; the message follows the key that is missing, whatever the
  // other holds.
  expect_outcomes<ColorwayOwned>("colorway",
                                 {
                                     {R"({"style_code":"/images/nike/a.png"})",
                                      "missing field `selected` at line 1 column 35"},
                                     {R"({"selected":true})", "missing field `style_code` at line 1 column 17"},
                                 });
}

// The listing sample without two keys reports the first in declaration order, at the
// closing brace on the document's last line.
TEST(JsonMessages, FirstMissingKeyOfTheListing) {
  // The ordered variant keeps the sample's key order, so the text differs from the sample only by
  // the edits made here.
  auto doc = nlohmann::ordered_json::parse(samples::kListingJson);
  // Erased in the opposite order to their declaration, to show that the report does not depend on
  // it.
  doc.erase("booking");
  doc.erase("title");
  const std::string text = doc.dump(2);
  // An indented dump ends with the closing brace alone on its line and no newline after it, so the
  // line count is the newlines plus one.
  const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
  EXPECT_EQ(outcome<ListingDataOwned>(text), "missing field `title` at line " + std::to_string(lines) + " column 1");
  // The key is added back at the end of the object, after keys declared later; the order of keys
  // in the document does not matter.
  doc["title"] = "t";  // now only the last field is absent
  // A compact dump is a single line ending in the closing brace, so the brace's column equals the
  // size of the text.
  EXPECT_EQ(outcome<ListingDataOwned>(doc.dump()),
            "missing field `booking` at line 1 column " + std::to_string(doc.dump().size()));

  // Starts again from the intact sample, this time with a fault inside a list element.
  doc = nlohmann::ordered_json::parse(samples::kListingJson);
  doc["photos"][1].erase("alt");
  auto result = from_json<ListingDataOwned>(doc.dump());
  ASSERT_FALSE(result.ok());
  // The message field holds the bare text; the position is not part of it.
  EXPECT_EQ(result.error().message, "missing field `alt`");
  // The path leads to the record that lacks the key, counting list elements from 0, and does not
  // include the missing key itself.
  EXPECT_EQ(result.error().path_string(), "photos.1");
}

// In array form values are matched by position, so a missing or extra element shows up as a length
// fault or as trailing characters, not as a missing field.
TEST(JsonMessages, ArrayFormLengths) {
  auto doc = nlohmann::ordered_json::parse(samples::kListingJson);
  nlohmann::ordered_json arr = nlohmann::ordered_json::array();
  // Dropping the keys gives a valid array form only while the sample lists its keys in declaration
  // order. A field added to the record must therefore go to the same place in the sample.
  for (auto& [key, value] : doc.items()) arr.push_back(value);

  // Removes the booking, the last of the 25 values. The length fault is reported at the closing
  // bracket, which is the last character.
  arr.erase(arr.size() - 1);  // 24 elements
  std::string text = arr.dump();
  EXPECT_EQ(outcome<ListingDataOwned>(text),
            "invalid length 24, expected struct ListingDataOwned with 25 elements at line 1 column " +
                std::to_string(text.size()));
  // Putting the booking back completes the record, so only the added 1 is in excess.
  arr.push_back(doc["booking"]);
  arr.push_back(1);  // 26 elements
  text = arr.dump();
  // The offset is that of the comma, counted from 0, while columns count from 1. With the comma at
  // offset 10 its column is 11 and the extra element's is 12, hence the 2 added below.
  const auto extra = text.rfind(",1]");
  EXPECT_EQ(outcome<ListingDataOwned>(text), "trailing characters at line 1 column " + std::to_string(extra + 2));

  // Six texts are needed. Five end at column 31 with the closing bracket; a seventh is refused at
  // its opening quote, column 38, before its value matters.
  expect_outcomes<ReviewScoresOwned>(
      "scores", {
                    {R"(["4.9","4.9","5.0","5.0","4.9"])",
                     "invalid length 5, expected struct ReviewScoresOwned with 6 elements at line 1 column 31"},
                    {R"(["4.9","4.9","5.0","5.0","4.9","4.8","x"])", "trailing characters at line 1 column 38"},
                    {R"(["4.9","4.9","5.0","5.0","4.9","4.8",])", "trailing comma at line 1 column 38"},
                });
  // An empty array is a record with no values, so the length is 0 and the column is that of the
  // closing bracket.
  expect_outcomes<NikePdpDataOwned>(
      "pdp", {
                 {"[]", "invalid length 0, expected struct NikePdpDataOwned with 19 elements at line 1 column 2"},
             });
  expect_outcomes<HomeDataOwned>("home",
                                 {{"[[],[],[]]",
                                   "invalid length 3, expected struct HomeDataOwned with 4 elements at line 1 column 10"}});
}

// Absent keys with defaults take them; the length message names the first required field
// without an element.
TEST(JsonMessages, DefaultsOfTheProductGrid) {
  // The title has a default, so "[]" passes over it and fails at `products`, which is why the
  // length given is 1 and not 0. A default covers only an absent title: an explicit null is still
  // a wrong type. `products` has no default in either form, though the list may be empty.
  expect_outcomes<NikeCatalogDataOwned>(
      "catalog",
      {
          {"[]", "invalid length 1, expected struct NikeCatalogDataOwned with 2 elements at line 1 column 2"},
          {R"(["Shoes"])", "invalid length 1, expected struct NikeCatalogDataOwned with 2 elements at line 1 column 9"},
          {"{}", "missing field `products` at line 1 column 2"},
          {R"({"title":null,"products":[]})", "invalid type: null, expected a string at line 1 column 13"},
          {R"({"products":[],"products":[]})", "duplicate field `products` at line 1 column 25"},
          {R"({"products":{}})", "invalid type: map, expected a sequence at line 1 column 12"},
          {R"({"products":["Air"]})", "invalid type: string \"Air\", expected struct NikeProductOwned at line 1 column 18"},
          {R"({"products":[{"title":"a","subtitle":"b"}]})", "missing field `price` at line 1 column 41"},
          {R"({"products":[{"title":"a","subtitle":"b","price":120}]})",
           "invalid type: integer `120`, expected a string at line 1 column 52"},
      });
  // Three elements give length 4, because the absent fourth value takes its default and the fifth
  // is the first required one without an element. Keys are compared with their case: "Title" is
  // skipped as an unknown key, which leaves `title` missing.
  expect_outcomes<NikeProductOwned>(
      "product",
      {
          {R"(["a","b","c"])", "invalid length 4, expected struct NikeProductOwned with 7 elements at line 1 column 13"},
          {R"(["a","b","c","","i",[],"",8])", "trailing characters at line 1 column 27"},
          {R"({"Title":"x","subtitle":"b","price":"c","image":"i"})", "missing field `title` at line 1 column 52"},
      });
}

// The review count and average rating are texts in this record, so bare numbers are refused, while
// a review's own rating is an integer of at most 255.
TEST(JsonMessages, ProductDetailFields) {
  expect_outcomes<NikePdpDataOwned>(
      "pdp",
      {
          {R"({"review_count":50})", "invalid type: integer `50`, expected a string at line 1 column 18"},
          {R"({"avg_rating":4.5})", "invalid type: floating point `4.5`, expected a string at line 1 column 17"},
          {R"({"whats_new":["a",7]})", "invalid type: integer `7`, expected a string at line 1 column 19"},
          {R"({"reviews":[{"rating":256}]})", "invalid value: integer `256`, expected u8 at line 1 column 25"},
          {R"({"reviews":[{"rating":4.5}]})", "invalid type: floating point `4.5`, expected u8 at line 1 column 25"},
          {R"({"reviews":[{"rating":5,"rating":5}]})", "duplicate field `rating` at line 1 column 32"},
      });
}

// The product detail record in full: every list may be empty, `recommended` is examined
// last, elements skip keys they do not declare, and the array form counts 19 fields.
TEST(JsonMessages, ProductDetailRecordAsAWhole) {
  // The 13 text members without the surrounding braces, so that the documents below can add
  // different lists to them.
  const std::string texts =
      R"("title":"","subtitle":"","current_price":"","original_price":"","discount_pct":"","color_name":"",)"
      R"("style_code":"","description":"","reason_to_buy":"","weight":"","drop":"","avg_rating":"","review_count":"")";
  // Starts with a comma because it is appended directly to the texts.
  const std::string empty_lists = R"(,"benefits":[],"whats_new":[],"sizes":[],"colorways":[],"reviews":[])";
  EXPECT_EQ(outcome<NikePdpDataOwned>("{" + texts + empty_lists + R"(,"recommended":[]})"), "ok");

  // Only `recommended` is absent, so the report cannot be about another field.
  const std::string without_recommended = "{" + texts + empty_lists + "}";
  EXPECT_EQ(outcome<NikePdpDataOwned>(without_recommended),
            "missing field `recommended` at line 1 column " + std::to_string(without_recommended.size()));
  // A fault inside a member that stands before the closing brace comes first.
  const std::string bad_size = "{" + texts + R"(,"sizes":[["M 9",1]]})";
  // This document also lacks `recommended` and four other lists, but the wrong flag is met while
  // reading, before absent keys are looked for. Adding 2 to the comma's offset gives the column of
  // the 1.
  EXPECT_EQ(outcome<NikePdpDataOwned>(bad_size), "invalid type: integer `1`, expected a boolean at line 1 column " +
                                                     std::to_string(bad_size.find(",1]") + 2));

  // Undeclared keys are skipped together with nested values, and repeating one, as with `icon`, is
  // no duplicate fault. The two reviews show that object and array form may be mixed within one
  // list.
  const auto elements = from_json<NikePdpDataOwned>(
      "{" + texts +
      R"(,"benefits":[{"title":"a","icon":{"x":[1,{"y":null}]},"description":"b","icon":[]}],"whats_new":["n"],)"
      R"("sizes":[{"label":"M 9","stock":[1,2],"available":true}],)"
      R"("colorways":[{"name":"White","style_code":"/images/nike/w.png","selected":false}],)"
      R"("reviews":[{"author":"a","date":"d","title":"t","body":"b","rating":0,"helpful":{"yes":3}},)"
      R"(["a","d","t","b",255]],)"
      R"("recommended":[{"title":"t","subtitle":"s","price":"$1","image":"i","href":"/r"}]})");
  // Stops here on a failure, since value() below needs a successful result; the reader's error is
  // printed with it.
  ASSERT_TRUE(elements.ok()) << elements.error().to_string();
  const NikePdpDataOwned& p = elements.value();
  // Compares whole elements, so a skipped key that disturbed a declared field would show up here.
  EXPECT_EQ(p.benefits, (std::vector<BenefitOwned>{{"a", "b"}}));
  EXPECT_EQ(p.sizes, (std::vector<SizeOwned>{{"M 9", true}}));
  EXPECT_EQ(p.colorways, (std::vector<ColorwayOwned>{{"/images/nike/w.png", false}}));
  // The size must be established before the two elements are accessed by index.
  ASSERT_EQ(p.reviews.size(), 2u);
  EXPECT_EQ(p.reviews[0].rating, 0);
  // Both ends of the 8-bit range are taken; the reader sets no narrower limit on a rating.
  EXPECT_EQ(p.reviews[1].rating, 255);
  EXPECT_EQ(p.recommended, (std::vector<RecommendedOwned>{{"t", "s", "$1", "i"}}));

  // Array form: 13 texts and 5 lists are one value short.
  std::string eighteen = "[";
  // Each text brings its own comma, so the last one already separates the texts from the first
  // list.
  for (int i = 0; i < 13; ++i) eighteen += "\"\",";
  eighteen += "[],[],[],[],[]]";
  EXPECT_EQ(outcome<NikePdpDataOwned>(eighteen),
            "invalid length 18, expected struct NikePdpDataOwned with 19 elements at line 1 column " +
                std::to_string(eighteen.size()));
  // Swapping the closing bracket for a comma, an empty list and a new bracket supplies the 19th
  // value, which proves that the length was the only fault.
  EXPECT_EQ(outcome<NikePdpDataOwned>(eighteen.substr(0, eighteen.size() - 1) + ",[]]"), "ok");
}

}  // namespace
}  // namespace qovi_demo::json_types
