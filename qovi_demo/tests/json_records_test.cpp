// Whole records: the sample inputs, object form against array form, defaults, key rules,
// ownership of texts, and what a caller learns from an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include <nlohmann/json.hpp>

#include "qovi_demo/tests/json_test_support.hpp"
#include "qovi_demo/tests/sample_documents.hpp"

namespace qovi_demo::json_types {
namespace {

using nlohmann::ordered_json;
using testing::outcome;

using Members = std::vector<std::pair<std::string, ordered_json>>;

// `v` rebuilt with every object, at any depth, turned by `rebuild` from its members
// (each already rebuilt) in the order they stand.
template <class F>
ordered_json rebuild_objects(const ordered_json& v, const F& rebuild) {
  if (v.is_object()) {
    Members members;
    for (const auto& [key, value] : v.items()) members.emplace_back(key, rebuild_objects(value, rebuild));
    return rebuild(members);
  }
  if (v.is_array()) {
    ordered_json arr = ordered_json::array();
    for (const auto& e : v) arr.push_back(rebuild_objects(e, rebuild));
    return arr;
  }
  return v;
}

// Every object turned into the array of its values, in the order they stand.
ordered_json to_array_form(const ordered_json& v) {
  return rebuild_objects(v, [](const Members& members) {
    ordered_json arr = ordered_json::array();
    for (const auto& [key, value] : members) arr.push_back(value);
    return arr;
  });
}

// Every object with its members in reverse order.
ordered_json reversed_keys(const ordered_json& v) {
  return rebuild_objects(v, [](const Members& members) {
    ordered_json obj = ordered_json::object();
    for (auto it = members.rbegin(); it != members.rend(); ++it) obj[it->first] = it->second;
    return obj;
  });
}

template <class T>
T read_ok(std::string_view text) {
  auto result = from_json<T>(text);
  EXPECT_TRUE(result.ok()) << result.error().to_string();
  return result.ok() ? std::move(result).value() : T{};
}

template <class T>
void expect_all_forms_equal(std::string_view sample) {
  const T from_object = read_ok<T>(sample);
  const ordered_json doc = ordered_json::parse(sample);
  EXPECT_EQ(read_ok<T>(to_array_form(doc).dump()), from_object);
  EXPECT_EQ(read_ok<T>(reversed_keys(doc).dump()), from_object);
  EXPECT_EQ(read_ok<T>(doc.dump()), from_object);
}

TEST(JsonRecords, ObjectAndArrayFormsReadToEqualRecords) {
  expect_all_forms_equal<ListingDataOwned>(samples::kListingJson);
  expect_all_forms_equal<NikeCatalogDataOwned>(samples::kNikeCatalogJson);
  expect_all_forms_equal<NikePdpDataOwned>(samples::kNikePdpJson);
  expect_all_forms_equal<HomeDataOwned>(samples::kHomeJson);
  expect_all_forms_equal<SearchDataOwned>(samples::kSearchJson);
}

TEST(JsonRecords, HomeWithEmptyListsInBothForms) {
  const auto object =
      read_ok<HomeDataOwned>(R"({"listings":[],"homes_sections":[],"experiences_sections":[],"services_sections":[]})");
  EXPECT_EQ(read_ok<HomeDataOwned>("[[],[],[],[]]"), object);
  EXPECT_TRUE(object.listings.empty() && object.services_sections.empty());
}

TEST(JsonRecords, ListingSampleValues) {
  const ListingDataOwned l = read_ok<ListingDataOwned>(samples::kListingJson);
  EXPECT_EQ(l.title, "Breathtaking Malibu Ocean View Sanctuary");
  EXPECT_EQ(l.overview_summary, "6 guests \u00b7 3 bedrooms \u00b7 3 beds \u00b7 3.5 baths");
  EXPECT_EQ(l.description.size(), 526u);
  EXPECT_NE(l.description.view().find("\n\n"), std::string::npos);
  EXPECT_EQ(l.nightly_rate, 1042u);
  EXPECT_EQ(l.photos.size(), 5u);
  EXPECT_EQ(l.photos[4].alt, "Kitchen and dining area framed by large windows");
  ASSERT_EQ(l.review_distribution.size(), 5u);
  EXPECT_EQ(l.review_distribution[0], (ReviewDistributionRow{"5", 96}));
  EXPECT_EQ(l.review_scores.check_in, "5.0");
  EXPECT_EQ(l.host.years_hosting, 7u);
  ASSERT_TRUE(l.cohost.has_value());
  EXPECT_EQ(l.booking.nights, 7u);
  EXPECT_EQ(l.booking.range_label, "Mar 18, 2026 - Mar 25, 2026");
}

TEST(JsonRecords, ProductDetailKeepsItsInputOrder) {
  const NikePdpDataOwned p = read_ok<NikePdpDataOwned>(samples::kNikePdpJson);
  EXPECT_EQ(p.style_code, "IM6673-100");
  ASSERT_EQ(p.colorways.size(), 7u);
  EXPECT_EQ(p.colorways[3].style_code.view().rfind("/images/nike/", 0), 0u);  // an image path
  EXPECT_TRUE(p.colorways[3].selected);
  EXPECT_EQ(p.sizes.size(), 21u);
  EXPECT_FALSE(p.sizes[5].available);
  EXPECT_TRUE(p.sizes[6].available);
  EXPECT_EQ(p.reviews[4].rating, 3);

  // The array form follows the declaration order, not the page's: element 6 is the style code.
  auto doc = to_array_form(ordered_json::parse(samples::kNikePdpJson));
  doc[6] = "XX0000-001";
  EXPECT_EQ(read_ok<NikePdpDataOwned>(doc.dump()).style_code, "XX0000-001");
}

TEST(JsonRecords, CohostAbsentOrNullIsNone) {
  auto doc = ordered_json::parse(samples::kListingJson);
  doc.erase("cohost");
  const ListingDataOwned absent = read_ok<ListingDataOwned>(doc.dump());
  EXPECT_FALSE(absent.cohost.has_value());
  doc["cohost"] = nullptr;
  EXPECT_EQ(read_ok<ListingDataOwned>(doc.dump()), absent);

  // In the array form the co-host's element must be there; null means none.
  auto arr = to_array_form(ordered_json::parse(samples::kListingJson));
  arr[23] = nullptr;
  EXPECT_EQ(read_ok<ListingDataOwned>(arr.dump()), absent);
  arr.erase(24);
  arr.erase(23);
  const std::string text = arr.dump();
  EXPECT_EQ(outcome<ListingDataOwned>(text),
            "invalid length 23, expected struct ListingDataOwned with 25 elements at line 1 column " +
                std::to_string(text.size()));
}

TEST(JsonRecords, CatalogDefaultsApplyOnlyToAbsentKeys) {
  const auto empty = read_ok<NikeCatalogDataOwned>(R"({"products":[]})");
  EXPECT_EQ(empty.title, "Men's Shoes & Sneakers");
  EXPECT_EQ(empty.title, default_nike_title());
  EXPECT_TRUE(empty.products.empty());
  EXPECT_EQ(read_ok<NikeCatalogDataOwned>(R"({"title":"","products":[]})").title, "");
  EXPECT_EQ(read_ok<NikeCatalogDataOwned>(R"(["Runners",[]])").title, "Runners");

  const auto minimal = read_ok<NikeProductOwned>(R"({"title":"a","subtitle":"b","price":"$1","image":"i"})");
  EXPECT_EQ(minimal.messaging, "");
  EXPECT_TRUE(minimal.colors.empty());
  EXPECT_EQ(minimal.color_count, "");
  const auto five = read_ok<NikeProductOwned>(R"(["a","b","$1","Just In","i"])");
  EXPECT_EQ(five.messaging, "Just In");
  EXPECT_TRUE(five.colors.empty());

  // Object-form and array-form products may be mixed in one list.
  const auto mixed = read_ok<NikeCatalogDataOwned>(
      R"({"products":[["a","b","$1","","i"],{"title":"a","subtitle":"b","price":"$1","image":"i"}]})");
  ASSERT_EQ(mixed.products.size(), 2u);
  EXPECT_EQ(mixed.products[0], mixed.products[1]);
}

TEST(JsonRecords, KeysAreComparedAfterDecodingAndExactly) {
  const auto scores = read_ok<ReviewScoresOwned>(
      R"({"\u0063leanliness":"1","acc\u0075racy":"2","check_in":"3","communication":"4","location":"5","value":"6"})");
  EXPECT_EQ(scores.cleanliness, "1");
  EXPECT_EQ(scores.accuracy, "2");
  EXPECT_EQ(outcome<ReviewScoresOwned>(
                R"({"Cleanliness":"1","accuracy":"2","check_in":"3","communication":"4","location":"5","value":"6"})"),
            "missing field `cleanliness` at line 1 column 96");
  // An escaped key is still a duplicate of the plain one.
  EXPECT_EQ(outcome<ReviewScoresOwned>(R"({"accuracy":"2","\u0061ccuracy":"2"})"),
            "duplicate field `accuracy` at line 1 column 31");
}

TEST(JsonRecords, UndeclaredKeysAreSkippedAtAnyDepth) {
  const std::string deep = R"({"a":[1,-2.5e3,{"b":[[[{"c":null}]],true,false,"\"x\\u00e9"]}],"d":{}})";
  const std::string text = R"({"overall":)" + deep + R"(,"cleanliness":"1","accuracy":"2","overall":)" + deep +
                           R"(,"check_in":"3","communication":"4","location":"5","value":"6","overall":[]})";
  const auto scores = read_ok<ReviewScoresOwned>(text);
  EXPECT_EQ(scores.value, "6");

  const auto listing_extra = read_ok<HomeListingOwned>(
      R"({"title":"t","location":"l","price_per_night":1,"rating":"4.9","property_type":"p","image":"i",)"
      R"("reviews_count":5,"beds":2,"baths":1})");
  EXPECT_EQ(listing_extra.price_per_night, 1u);

  // Skipped values are still validated in full.
  EXPECT_EQ(outcome<ReviewScoresOwned>(R"({"x":[1,{"y":tru}]})"), "expected ident at line 1 column 17");
  EXPECT_EQ(outcome<ReviewScoresOwned>(R"({"x":[1 2]})"), "expected `,` or `]` at line 1 column 9");
  EXPECT_EQ(outcome<ReviewScoresOwned>(R"({"x":{"y" 2}})"), "expected `:` at line 1 column 11");
  EXPECT_EQ(outcome<ReviewScoresOwned>(R"({"x":"\q"})"), "invalid escape at line 1 column 8");
  EXPECT_EQ(outcome<ReviewScoresOwned>(R"({"x":01})"), "invalid number at line 1 column 7");
  EXPECT_EQ(outcome<ReviewScoresOwned>(R"({"x":[)"), "EOF while parsing a list at line 1 column 6");
}

// Keys of every length class the key look-up handles: none, up to 3 bytes, 4-7, 8-16, longer.
struct KeyLengths {
  Text k0, k1, k3, k4, k7, k8, k15, k16, k17, k40;

  static constexpr auto json_schema() {
    using R = KeyLengths;
    return record("KeyLengths", field("", &R::k0), field("a", &R::k1), field("ab_", &R::k3), field("abcd", &R::k4),
                  field("abcdefg", &R::k7), field("abcdefgh", &R::k8), field("abcdefghijklmno", &R::k15),
                  field("abcdefghijklmnop", &R::k16), field("abcdefghijklmnopq", &R::k17),
                  field("key_of_forty_bytes_abcdefghijklmnopqrst", &R::k40));
  }
  bool operator==(const KeyLengths&) const = default;
};

const std::vector<std::string>& key_lengths_keys() {
  static const std::vector<std::string> keys = {"",
                                                "a",
                                                "ab_",
                                                "abcd",
                                                "abcdefg",
                                                "abcdefgh",
                                                "abcdefghijklmno",
                                                "abcdefghijklmnop",
                                                "abcdefghijklmnopq",
                                                "key_of_forty_bytes_abcdefghijklmnopqrst"};
  return keys;
}

// An object of KeyLengths with `keys` in the order given, each value its key's position.
std::string key_lengths_object(const std::vector<std::string>& keys) {
  std::string json = "{";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i) json += ',';
    json += '"' + keys[i] + "\":\"" + std::to_string(i) + '"';
  }
  return json + "}";
}

// Keys are found whatever their length and order, and a key that differs from a declared
// one in any single byte, or by one byte more or less, is not taken for it: also right
// after objects that had the declared key at that place.
TEST(JsonRecords, KeysMatchOnlyExactlyAtEveryLengthAndPosition) {
  const std::vector<std::string>& keys = key_lengths_keys();
  std::vector<std::string> reversed(keys.rbegin(), keys.rend());
  for (const auto& order : {keys, reversed}) {
    // Three objects in a list: the later ones meet members in the order of the first.
    const std::string one = key_lengths_object(order);
    const auto list = read_ok<std::vector<KeyLengths>>("[" + one + "," + one + "," + one + "]");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].k0, order == keys ? "0" : "9");
    EXPECT_EQ(list[2].k40, order == keys ? "9" : "0");
    EXPECT_EQ(list[0], list[2]);
  }
  for (std::size_t k = 0; k < keys.size(); ++k) {
    std::vector<std::string> near;
    for (std::size_t at = 0; at < keys[k].size(); ++at) {
      std::string changed = keys[k];
      changed[at] = static_cast<char>(changed[at] ^ 0x01);
      near.push_back(changed);
    }
    near.push_back(keys[k] + "x");
    if (!keys[k].empty()) near.push_back(keys[k].substr(0, keys[k].size() - 1));
    for (const std::string& other : near) {
      if (std::find(keys.begin(), keys.end(), other) != keys.end()) continue;  // "" and "a" are both declared
      std::vector<std::string> with = keys;
      with[k] = other;
      const std::string good = key_lengths_object(keys);
      const std::string bad = key_lengths_object(with);
      auto result = from_json<std::vector<KeyLengths>>("[" + good + "," + good + "," + bad + "]");
      ASSERT_FALSE(result.ok()) << other;
      EXPECT_EQ(result.error().message, "missing field `" + keys[k] + "`") << other;
      EXPECT_EQ(result.error().path_string(), "2") << other;
    }
  }
  // Keys that agree in their length and first, middle and last bytes.
  const auto host = read_ok<HostInfoOwned>(
      R"({"response_time":"t","response_rate":"r","name":"n","photo":"p","review_count":1,"years_hosting":2,"bio":"b"})");
  EXPECT_EQ(host.response_rate, "r");
  EXPECT_EQ(host.response_time, "t");
}

// The texts of one read lie back to back in storage of their own: each takes exactly its
// length, and none points into the document.
TEST(JsonRecords, TextsAreStoredWithExactlyTheirLength) {
  const std::string json =
      R"({"src":"/images/airbnb/external/some-long-file-name.jpeg","alt":"Escaped \"quote\" and \u00e9 in a long text"})";
  const auto photo = read_ok<ListingPhotoOwned>(json);
  EXPECT_EQ(photo.src, "/images/airbnb/external/some-long-file-name.jpeg");
  EXPECT_EQ(photo.alt, "Escaped \"quote\" and \u00e9 in a long text");
  EXPECT_EQ(photo.alt.data(), photo.src.data() + photo.src.size());
  const auto inside_json = [&](const Text& t) {
    return !std::less<const char*>()(t.data(), json.data()) &&
           std::less<const char*>()(t.data(), json.data() + json.size());
  };
  EXPECT_FALSE(inside_json(photo.src));
  EXPECT_FALSE(inside_json(photo.alt));
}

// Texts outlive their records and move between threads: each thread copies and drops them
// in its own order, mixed with texts of another read and one of their own; the storage goes
// with the last of them on whatever thread (the sanitizer build checks that no text is read
// after its storage went and that none is left behind).
// Lists of texts are read into room on the stack up to a point and go on the general way
// after it: every length around that point reads whole, and a fault on either side is
// named at its element.
TEST(JsonRecords, TextListsOfEveryLengthAroundTheStackRoom) {
  const auto texts = [](int n, int bad) {
    std::string json = "[";
    for (int i = 0; i < n; ++i)
      json += (i ? "," : "") + (i == bad ? std::string("5") : "\"t" + std::to_string(i) + "\"");
    return json + "]";
  };
  for (int n : {0, 1, 31, 32, 33, 70}) {
    const auto list = read_ok<std::vector<Text>>(texts(n, -1));
    ASSERT_EQ(list.size(), static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)], "t" + std::to_string(i));
  }
  const std::vector<std::pair<int, std::string>> faults = {
      {31, "invalid type: integer `5`, expected a string at line 1 column 178 @31"},
      {32, "invalid type: integer `5`, expected a string at line 1 column 184 @32"},
      {39, "invalid type: integer `5`, expected a string at line 1 column 226 @39"},
  };
  for (const auto& [bad, expected] : faults) {
    auto result = from_json<std::vector<Text>>(texts(40, bad));
    ASSERT_FALSE(result.ok()) << bad;
    EXPECT_EQ(result.error().to_string() + " @" + result.error().path_string(), expected);
  }
}

// A thread keeps the texts' storage of a read whose texts are all gone and gives it to its
// next read; storage that texts still use is never handed out again.
TEST(JsonRecords, StorageOfGoneTextsServesTheNextRead) {
  const auto read_photo = [](const std::string& src, const std::string& alt) {
    return read_ok<ListingPhotoOwned>(R"({"src":")" + src + R"(","alt":")" + alt + R"("})");
  };
  const auto kept = read_photo("kept-src", "kept-alt");
  const char* gone_at = nullptr;
  {
    const auto gone = read_photo("gone-src", "gone-alt");
    gone_at = gone.src.data();
  }
  const auto next = read_photo("next-src", "next-alt");
  EXPECT_EQ(next.src.data(), gone_at);
  const auto larger = read_photo(std::string(300, 's'), std::string(200, 'a'));
  EXPECT_EQ(kept.src, "kept-src");
  EXPECT_EQ(kept.alt, "kept-alt");
  EXPECT_EQ(next.src, "next-src");
  EXPECT_EQ(next.alt, "next-alt");
  EXPECT_EQ(larger.src, std::string(300, 's'));
  EXPECT_EQ(larger.alt, std::string(200, 'a'));
}

TEST(JsonRecords, TextsOutliveTheirRecordsOnOtherThreads) {
  std::vector<Text> kept;
  {
    const auto a = read_ok<ListingPhotoOwned>(R"({"src":"/a.jpg","alt":"first read"})");
    const auto b = read_ok<ListingPhotoOwned>(R"({"src":"/b.jpg","alt":"second read"})");
    kept = {a.src, b.alt, a.alt, Text("own"), b.src};
  }
  const std::vector<std::string> expected = {"/a.jpg", "second read", "first read", "own", "/b.jpg"};
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < 4; ++t) {
    threads.emplace_back([texts = kept, &expected, t] {
      for (std::size_t round = 0; round < 300; ++round) {
        std::vector<Text> copies = texts;
        std::rotate(copies.begin(), copies.begin() + static_cast<std::ptrdiff_t>((round + t) % copies.size()),
                    copies.end());
        copies.resize(round % copies.size());
      }
      for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], expected[i]);
    });
  }
  kept.erase(kept.begin(), kept.begin() + 3);
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(kept[0], "own");
  EXPECT_EQ(kept[1], "/b.jpg");
}

TEST(JsonRecords, StringEscapesDecode) {
  const auto photo = read_ok<ListingPhotoOwned>(R"({"src":"\"\\\/\b\f\n\r\t","alt":"\u00e9\u20AC\ud83d\ude00\u0000"})");
  EXPECT_EQ(photo.src, "\"\\/\b\f\n\r\t");
  EXPECT_EQ(photo.alt, std::string("\u00e9\u20ac\U0001F600") + std::string(1, '\0'));
  // Raw UTF-8 passes through unchanged.
  EXPECT_EQ(read_ok<ListingPhotoOwned>("[\"caf\u00e9 \U0001F600\",\"\u2013\"]").src, "caf\u00e9 \U0001F600");
}

TEST(JsonRecords, ReadValueStopsAfterTheValue) {
  const std::string text = "  {\"name\":\"Ana\",\"photo\":\"/p.jpg\"}  , more";
  std::size_t pos = 0;
  auto cohost = read_value<CohostInfoOwned>(text, pos);
  ASSERT_TRUE(cohost.ok()) << cohost.error().to_string();
  EXPECT_EQ(cohost.value().name, "Ana");
  EXPECT_EQ(pos, text.find('}') + 1);
  EXPECT_EQ(outcome<CohostInfoOwned>(text), "trailing characters at line 1 column 36");
  // Whitespace around a whole document is fine.
  EXPECT_EQ(outcome<CohostInfoOwned>(" \r\n\t[\"a\",\"b\"]\r\n "), "ok");
  // A start past the end reads as the end of the text, never past it.
  std::size_t past = text.size() + 10;
  auto none = read_value<CohostInfoOwned>(text, past);
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.error().message.substr(0, 25), "EOF while parsing a value");
  EXPECT_EQ(past, text.size() + 10);
}

TEST(JsonRecords, ErrorsCarryCategoryAndMemberPath) {
  auto shape = from_json<HomeDataOwned>(R"({"listings":[["t","l",1,"r","p","i"],{"title":5}]})");
  ASSERT_FALSE(shape.ok());
  EXPECT_EQ(shape.error().category, ErrorCategory::Data);
  EXPECT_FALSE(shape.error().is_syntax());
  EXPECT_EQ(shape.error().path_string(), "listings.1.title");

  auto missing = from_json<HomeDataOwned>(R"({"listings":[{"title":"a"}]})");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().path_string(), "listings.0");

  auto syntax = from_json<SearchDataOwned>(R"({"filters":["a" "b"]})");
  ASSERT_FALSE(syntax.ok());
  EXPECT_EQ(syntax.error().category, ErrorCategory::Syntax);
  EXPECT_EQ(syntax.error().path_string(), "filters");  // between elements: the list's path

  auto eof = from_json<SearchDataOwned>(R"({"filters":["a")");
  ASSERT_FALSE(eof.ok());
  EXPECT_EQ(eof.error().category, ErrorCategory::Eof);
  EXPECT_TRUE(eof.error().is_syntax());
  EXPECT_EQ(eof.error().path_string(), "filters");

  auto in_skipped = from_json<SearchDataOwned>(R"({"w\u0069de":[1,}]})");
  ASSERT_FALSE(in_skipped.ok());
  EXPECT_EQ(in_skipped.error().path_string(), "wide");

  auto trailing = from_json<HomeDataOwned>(R"([[],[],[],[]] 1)");
  ASSERT_FALSE(trailing.ok());
  EXPECT_EQ(trailing.error().to_string(), "trailing characters at line 1 column 15");
  EXPECT_TRUE(trailing.error().path.empty());
}

// A request body that keeps one member as unread JSON text for another reader.
struct RequestLike {
  std::string page;
  std::optional<RawJson> props;

  static constexpr auto json_schema() {
    return record("RequestLike", field("page", &RequestLike::page), field("props", &RequestLike::props));
  }
};

TEST(JsonRecords, RawMembersKeepTheirText) {
  auto with = from_json<RequestLike>(R"({"page":"home","props": {"listings" : [1, {"a":"\u0062"}]} })");
  ASSERT_TRUE(with.ok()) << with.error().to_string();
  ASSERT_TRUE(with.value().props.has_value());
  EXPECT_EQ(with.value().props->json, R"({"listings" : [1, {"a":"\u0062"}]})");
  auto null_props = from_json<RequestLike>(R"({"page":"home","props":null})");
  ASSERT_TRUE(null_props.ok());
  EXPECT_FALSE(null_props.value().props.has_value());
  EXPECT_FALSE(from_json<RequestLike>(R"({"page":"home"})").value().props.has_value());
  EXPECT_EQ(outcome<RequestLike>(R"({"page": 5})"), "invalid type: integer `5`, expected a string at line 1 column 10");
}

// In compact text a member whose key is the one expected there is taken with one comparison
// of its comma, key and colon. Every change around a member, in the third of four objects
// (so the order is learned), reads as the general path reads it: the same record or the
// same fault at the same place.
TEST(JsonRecords, CompactMembersReadAsSpacedOnes) {
  struct Edit {
    std::string from, to, expected;
  };
  const std::string good =
      R"({"baths":2,"beds":3,"image":"/images/a.jpg","location":"Malibu, California","price_per_night":350,)"
      R"("property_type":"Entire home","rating":"4.92","reviews_count":128,"title":"Malibu Beach House"})";
  const std::vector<Edit> edits = {
      {R"(,"beds":3)", R"(,"beds":3,"beds":3)", "duplicate field `beds` at line 1 column 415 @2"},
      {R"(,"beds":3)", R"(,"beds" :3)", "ok"},
      {R"(,"beds":3)", R"(,"beds": 3)", "ok"},
      {R"(,"beds":3)", R"(, "beds":3)", "ok"},
      {R"(,"beds":3)", R"( ,"beds":3)", "ok"},
      {R"(,"beds":3)", R"(,"bed":3)", "missing field `beds` at line 1 column 581 @2"},
      {R"(,"beds":3)", R"(,"bedsx":3)", "missing field `beds` at line 1 column 583 @2"},
      {R"(,"beds":3)", R"(,"beds"3)", "expected `:` at line 1 column 407 @2"},
      {R"(,"beds":3)", R"(,"beds",3)", "expected `:` at line 1 column 407 @2"},
      {R"(,"beds":3)", R"(,,"beds":3)", "key must be a string at line 1 column 401 @2"},
      {R"(,"beds":3)", R"(,"beds":3})", "missing field `title` at line 1 column 409 @2"},
      {R"({"baths":2)", R"({ "baths":2)", "ok"},
      {R"({"baths":2)", R"({"baths":2,"baths":2)", "duplicate field `baths` at line 1 column 407 @2"},
      {R"({"baths":2)", R"({"baths" :2)", "ok"},
      {R"(,"title":"Malibu Beach House")", R"(,"title":"Malibu Beach House","title":"x")",
       "duplicate field `title` at line 1 column 589 @2"},
      {R"(,"price_per_night":350)", R"(,"price_per_night":350,"price_per_night":350)",
       "duplicate field `price_per_night` at line 1 column 504 @2"},
      {R"(,"price_per_night":350)", R"(,"price_per_nigh":350)", "missing field `price_per_night` at line 1 column 581 @2"},
      {R"(,"beds":3)", R"(,"be\u0064s":3)", "ok"},
  };
  for (const Edit& e : edits) {
    std::string bad = good;
    bad.replace(bad.find(e.from), e.from.size(), e.to);
    auto result = from_json<std::vector<SearchListingOwned>>("[" + good + "," + good + "," + bad + "," + good + "]");
    const std::string got = result.ok() ? "ok" : result.error().to_string() + " @" + result.error().path_string();
    EXPECT_EQ(got, e.expected) << e.to;
    if (result.ok()) {
      EXPECT_EQ(result.value()[2], result.value()[0]) << e.to;
    }
  }
}

}  // namespace
}  // namespace qovi_demo::json_types
