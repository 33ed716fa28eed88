// The JSON form of nodes: compact and pretty layouts, field order, nulls, actions,
// string escaping and the float form.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "qovi_ui/src/mobile/components.hpp"
#include "qovi_ui/src/mobile/json_writer.hpp"

namespace {

using namespace qovi_ui::mobile::components;
using qovi_ui::mobile::json::float32_text;
using qovi_ui::mobile::modifier::Color;
using qovi_ui::mobile::modifier::FontWeight;
using qovi_ui::mobile::modifier::HorizontalAlignment;
using qovi_ui::mobile::modifier::TextAlignment;
using qovi_ui::mobile::modifier::VerticalAlignment;

// Unwraps the result directly, so this helper and `pretty` suit only nodes that can be written. A
// test of a refusal has to look at the result itself.
std::string compact(const MobileComponent& n) { return n.to_json().value(); }
std::string pretty(const MobileComponent& n) { return n.to_json_pretty().value(); }

// JSON has no number for NaN or the infinities. The cases below expect null for them, the same
// text as for an absent value.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(MobileJson, CompactExampleOfTextInStack) {
  const auto node = VStackComponent{.spacing = 8.0f, .alignment = HorizontalAlignment::Leading}.child(
      TextComponent{.content = "Hi", .font_weight = FontWeight::Bold});
  // The whole text is compared, so the order of the fields is fixed as well: `type` first, then
  // the record's own fields, with `children` last. Unset optional fields are written as null
  // rather than left out, as the inner Text shows.
  EXPECT_EQ(compact(node),
            R"({"type":"VStack","spacing":8.0,"alignment":"Leading","children":[{"type":"Text","content":"Hi","font_size":null,"font_weight":"Bold","color":null,"alignment":null}]})");
}

TEST(MobileJson, CompactFormOfEveryKind) {
  struct Case {
    MobileComponent node;
    const char* json;
  };
  // Beyond the names, the table fixes a few forms. An empty child list is written as []. An action
  // with data is an object with one member named after it, while DismissModal, which has no data,
  // is a bare string. Params are written as arrays of two strings, which keeps their order and
  // lets the key k appear twice; an object could not hold both reliably. A spacing or length that
  // is NaN or infinite becomes null, so reading the text back cannot restore it.
  const Case cases[] = {
      {HStackComponent{.spacing = 4.0f, .alignment = VerticalAlignment::Top},
       R"({"type":"HStack","spacing":4.0,"alignment":"Top","children":[]})"},
      {ZStackComponent{}, R"({"type":"ZStack","alignment":null,"children":[]})"},
      {ScrollViewComponent{.axis = ScrollAxis::Horizontal, .shows_indicators = false},
       R"({"type":"ScrollView","axis":"Horizontal","shows_indicators":false,"children":[]})"},
      {ScrollViewComponent{.axis = ScrollAxis::Vertical},
       R"({"type":"ScrollView","axis":"Vertical","shows_indicators":true,"children":[]})"},
      {TextComponent{.content = "x",
                     .font_size = 12.5f,
                     .font_weight = FontWeight::Semibold,
                     .color = Color::Custom,
                     .alignment = TextAlignment::Trailing},
       R"({"type":"Text","content":"x","font_size":12.5,"font_weight":"Semibold","color":"Custom","alignment":"Trailing"})"},
      {TextComponent{.content = ""},
       R"({"type":"Text","content":"","font_size":null,"font_weight":null,"color":null,"alignment":null})"},
      {ImageComponent{.name = "logo", .content_mode = ImageContentMode::Fill},
       R"({"type":"Image","name":"logo","content_mode":"Fill"})"},
      {AsyncImageComponent{.url = "https://x.test/a.png", .placeholder = "p"},
       R"({"type":"AsyncImage","url":"https://x.test/a.png","placeholder":"p","content_mode":null})"},
      {ButtonComponent{.label = "Go", .action = {Action::Navigate{"/home"}}, .variant = ButtonVariant::Destructive},
       R"({"type":"Button","label":"Go","action":{"Navigate":{"route":"/home"}},"variant":"Destructive"})"},
      {ButtonComponent{.label = "M", .action = {Action::ShowModal{"m1"}}},
       R"({"type":"Button","label":"M","action":{"ShowModal":{"modal_id":"m1"}},"variant":null})"},
      {ButtonComponent{.label = "X", .action = {Action::DismissModal{}}, .variant = ButtonVariant::Plain},
       R"({"type":"Button","label":"X","action":"DismissModal","variant":"Plain"})"},
      {ButtonComponent{.label = "C", .action = {Action::Custom{"h", {}}}},
       R"({"type":"Button","label":"C","action":{"Custom":{"handler":"h","params":[]}},"variant":null})"},
      {ButtonComponent{.label = "C", .action = {Action::Custom{"h", {{"k", "1"}, {"k", "2"}}}}},
       R"({"type":"Button","label":"C","action":{"Custom":{"handler":"h","params":[["k","1"],["k","2"]]}},"variant":null})"},
      {TextFieldComponent{.placeholder = "Name", .binding = "name"},
       R"({"type":"TextField","placeholder":"Name","binding":"name"})"},
      {ToggleComponent{.label = "On", .binding = "on"}, R"({"type":"Toggle","label":"On","binding":"on"})"},
      {SpacerComponent{}, R"({"type":"Spacer","min_length":null})"},
      {SpacerComponent{kNaN}, R"({"type":"Spacer","min_length":null})"},
      {SpacerComponent{-kInf}, R"({"type":"Spacer","min_length":null})"},
      {SpacerComponent{16.0f}, R"({"type":"Spacer","min_length":16.0})"},
      {DividerComponent{}, R"({"type":"Divider"})"},
      {NavigationStackComponent{}, R"({"type":"NavigationStack","children":[]})"},
      {NavigationLinkComponent{.destination = "/d", .label = "L"},
       R"({"type":"NavigationLink","destination":"/d","label":"L"})"},
      {ListComponent{}.child(DividerComponent{}), R"({"type":"List","children":[{"type":"Divider"}]})"},
      {SectionComponent{.header = "H"}, R"({"type":"Section","header":"H","footer":null,"children":[]})"},
      {VStackComponent{.spacing = kInf}, R"({"type":"VStack","spacing":null,"alignment":null,"children":[]})"},
  };
  // A mismatch does not stop the loop, so one run shows every kind whose form has changed.
  for (const Case& c : cases) EXPECT_EQ(compact(c.node), c.json);
}

TEST(MobileJson, PrettyLayout) {
  // Each level indents by two spaces, a space follows the colon, and no newline ends the text.
  EXPECT_EQ(pretty(DividerComponent{}), "{\n  \"type\": \"Divider\"\n}");
  EXPECT_EQ(pretty(VStackComponent{}.child(DividerComponent{})),
            "{\n"
            "  \"type\": \"VStack\",\n"
            "  \"spacing\": null,\n"
            "  \"alignment\": null,\n"
            "  \"children\": [\n"
            "    {\n"
            "      \"type\": \"Divider\"\n"
            "    }\n"
            "  ]\n"
            "}");
  // An empty array stays on one line as [], while a filled one puts each element on its own line.
  EXPECT_EQ(pretty(ListComponent{}), "{\n  \"type\": \"List\",\n  \"children\": []\n}");
  // Each param pair is an array of its own and is broken over lines too. Its strings sit five
  // levels deep (node, action, Custom, params, pair), hence ten spaces.
  EXPECT_EQ(pretty(ButtonComponent{.label = "Go",
                                   .action = {Action::Custom{"h", {{"k", "v"}}}},
                                   .variant = ButtonVariant::Primary}),
            "{\n"
            "  \"type\": \"Button\",\n"
            "  \"label\": \"Go\",\n"
            "  \"action\": {\n"
            "    \"Custom\": {\n"
            "      \"handler\": \"h\",\n"
            "      \"params\": [\n"
            "        [\n"
            "          \"k\",\n"
            "          \"v\"\n"
            "        ]\n"
            "      ]\n"
            "    }\n"
            "  },\n"
            "  \"variant\": \"Primary\"\n"
            "}");
  // An action without data is a plain string, so it opens no level of its own.
  EXPECT_EQ(pretty(ButtonComponent{.label = "X", .action = {Action::DismissModal{}}}),
            "{\n  \"type\": \"Button\",\n  \"label\": \"X\",\n  \"action\": \"DismissModal\",\n  \"variant\": null\n}");
}

TEST(MobileJson, StringEscaping) {
  // Mixes characters that need an escape with ones that must pass through. Take care when editing:
  // a C++ hex escape takes in every hex digit that follows, so a letter a to f or a digit straight
  // after \x01 would become part of it.
  const std::string content = "say \"hi\" \\ a/b\nλ\x01\x7f\t\b\f\r\x1f";
  EXPECT_EQ(compact(TextComponent{.content = content}),
            "{\"type\":\"Text\",\"content\":\"say \\\"hi\\\" \\\\ a/b\\nλ\\u0001\x7f\\t\\b\\f\\r\\u001f\","
            "\"font_size\":null,\"font_weight\":null,\"color\":null,\"alignment\":null}");
}

TEST(MobileJson, FloatForm) {
  struct Case {
    float value;
    const char* text;
  };
  // The digits are the fewest that still identify the float. 123456789 is stored as 123456792, and
  // the eight digits 12345679 are enough, so a zero fills the last place: 123456790.0. Whole
  // numbers in plain notation get ".0", which marks them as floats. In the table, 1e12 and 1e-6
  // are still plain, while 1e13 and 1e-7 switch to an exponent, written without a plus sign or
  // padding and without ".0" on a one-digit mantissa. The sign of negative zero is kept.
  const Case cases[] = {
      {8.0f, "8.0"},
      {1e13f, "1e13"},
      {1000000000000.0f, "1000000000000.0"},
      {1.5e-7f, "1.5e-7"},
      {0.001234f, "0.001234"},
      {-0.0f, "-0.0"},
      {0.0f, "0.0"},
      {16.0f, "16.0"},
      {250.0f, "250.0"},
      {12.5f, "12.5"},
      {-2.5f, "-2.5"},
      {0.1f, "0.1"},
      {0.3f, "0.3"},
      {1e20f, "1e20"},
      {1e-5f, "0.00001"},
      {1e-6f, "0.000001"},
      {1e-7f, "1e-7"},
      {1234567.0f, "1234567.0"},
      {123456789.0f, "123456790.0"},
      {3.4028235e38f, "3.4028235e38"},
      {1e-45f, "1e-45"},
      {-1.25e15f, "-1.25e15"},
      {1234567.5f, "1234567.5"},
  };
  // The streamed value tells which case failed, since the loop goes on after a mismatch.
  for (const Case& c : cases) EXPECT_EQ(float32_text(c.value), c.text) << c.value;
}

}  // namespace
