// Reading the mobile model back from JSON: round trips, mismatch messages and the
// nesting limit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_ui/src/mobile/json_reader.hpp"

namespace {

using namespace qovi_ui::mobile::components;
using namespace qovi_ui::mobile::screen;
using qovi_ui::mobile::json::from_value;
using qovi_ui::mobile::json::kMaxDepth;
using qovi_ui::mobile::json::read;
using qovi_ui::mobile::modifier::Color;
using qovi_ui::mobile::modifier::FontWeight;
using qovi_ui::mobile::modifier::HorizontalAlignment;
using qovi_ui::mobile::modifier::Modifier;
using qovi_ui::mobile::modifier::TextAlignment;
using qovi_ui::mobile::modifier::VerticalAlignment;
using ::testing::HasSubstr;

// One tree that holds every kind, every action and most optional fields.
MobileComponent every_kind() {
  // The values are picked to survive a round trip. NaN and the infinities are left out, because
  // they are written as null and would come back as absent. The text holds a tab, quotes and a
  // non-ASCII letter to exercise the escapes, and the repeated key k checks that params come back
  // as a list of pairs. A new kind should be added here, or the round trip will not cover it.
  return NavigationStackComponent{}.child(
      ScrollViewComponent{.axis = ScrollAxis::Horizontal, .shows_indicators = false}
          .child(VStackComponent{.spacing = 0.001234f, .alignment = HorizontalAlignment::Center}
                     .child(TextComponent{.content = "Tab\t\"q\" λ",
                                          .font_size = 1e13f,
                                          .font_weight = FontWeight::Black,
                                          .color = Color::Clear,
                                          .alignment = TextAlignment::Center})
                     .child(ImageComponent{.name = "i", .content_mode = ImageContentMode::Fit})
                     .child(AsyncImageComponent{.url = "u", .placeholder = "p", .content_mode = std::nullopt}))
          .child(HStackComponent{.spacing = -0.0f, .alignment = VerticalAlignment::Bottom}
                     .child(ButtonComponent{.label = "a",
                                            .action = {Action::Navigate{"/r"}},
                                            .variant = ButtonVariant::Secondary})
                     .child(ButtonComponent{.label = "b", .action = {Action::ShowModal{"m"}}})
                     .child(ButtonComponent{.label = "c", .action = {Action::DismissModal{}}})
                     .child(ButtonComponent{.label = "d", .action = {Action::Custom{"h", {{"k", "v"}, {"k", ""}}}}}))
          .child(ZStackComponent{}.child(TextFieldComponent{"ph", "b"}).child(ToggleComponent{"l", "t"}))
          .child(ListComponent{}
                     .child(SpacerComponent{1.5e-7f})
                     .child(DividerComponent{})
                     .child(NavigationLinkComponent{"/d", "L"})
                     .child(SectionComponent{.header = "H", .footer = std::nullopt})));
}

TEST(MobileReader, ReadsBackWhatTheWriterWrote) {
  const MobileComponent tree = every_kind();
  // Both layouts must read back to the same tree, so whitespace must not matter.
  for (const std::string& text : {tree.to_json().value(), tree.to_json_pretty().value()}) {
    auto back = read<MobileComponent>(text);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(*back, tree);
    // Not redundant after the comparison above: the tree holds a spacing of -0.0, which equals
    // 0.0, so a lost sign would show only in the text.
    EXPECT_EQ(back->to_json().value(), tree.to_json().value());
  }
}

TEST(MobileReader, ReadsRecordsEnumsAndActionsAlone) {
  EXPECT_EQ(read<Color>(R"("Purple")").value(), Color::Purple);
  EXPECT_EQ(read<Modifier>(R"("Opacity")").value(), Modifier::Opacity);
  EXPECT_EQ(read<ButtonVariant>(R"("Destructive")").value(), ButtonVariant::Destructive);
  // The one action without data is read from a bare string, the same form in which it is written.
  EXPECT_EQ(read<Action>(R"("DismissModal")").value(), Action{Action::DismissModal{}});
  EXPECT_EQ(read<Action>(R"({"Custom":{"handler":"h","params":[["a","b"]]}})").value(),
            (Action{Action::Custom{"h", {{"a", "b"}}}}));
  // Optional fields may be left out; unknown members are skipped.
  EXPECT_EQ(read<TextComponent>(R"({"content":"x","extra":[1,2]})").value(), TextComponent{.content = "x"});
  // A record without fields is read from null when it stands alone; as a node it is an object with
  // only its `type`.
  EXPECT_EQ(read<DividerComponent>("null").value(), DividerComponent{});
  // `type` may come after the other members, so the reader cannot rely on having seen it first.
  EXPECT_EQ(read<MobileComponent>(R"({"children":[],"type":"List"})").value(), MobileComponent(ListComponent{}));
}

// The reader's message for a text it refuses.
template <class T>
std::string message_of(const char* text) {
  auto r = read<T>(text);
  // If the text is read after all, the marker makes the comparison fail with a readable value
  // instead of asking a success for its error.
  return r ? std::string("(read)") : r.error().message;
}

TEST(MobileReader, MismatchesNameWhatWasExpected) {
  // A mismatch names first what was found, with its value for strings, numbers and booleans, and
  // then what was wanted.
  EXPECT_EQ(message_of<VStackComponent>(R"("x")"), R"(invalid type: string "x", expected struct VStackComponent)");
  EXPECT_EQ(message_of<SectionComponent>("[]"), "invalid type: sequence, expected struct SectionComponent");
  EXPECT_EQ(message_of<DividerComponent>("3"), "invalid type: integer `3`, expected unit struct DividerComponent");
  EXPECT_EQ(message_of<ScrollAxis>("{}"), "invalid type: map, expected enum ScrollAxis");
  // A number in place of an enum asks for a variant identifier, while the map above is answered
  // with the enum's name.
  EXPECT_EQ(message_of<Color>("7"), "invalid type: integer `7`, expected variant identifier");
  // The message lists every variant, so adding or renaming a weight changes this text. The same
  // holds for the list of node kinds below.
  EXPECT_EQ(message_of<FontWeight>(R"("Heavyish")"),
            "unknown variant `Heavyish`, expected one of `Ultralight`, `Thin`, `Light`, `Regular`, `Medium`, "
            "`Semibold`, `Bold`, `Heavy`, `Black`");
  EXPECT_EQ(message_of<Action>("true"), "invalid type: boolean `true`, expected enum Action");
  // The variant name was accepted here, so the message is about its payload: an object with the
  // fields is needed, not the route alone.
  EXPECT_EQ(message_of<Action>(R"({"Navigate":"/x"})"),
            R"(invalid type: string "/x", expected struct variant Action::Navigate)");
  EXPECT_EQ(message_of<Action>(R"({"Custom":[]})"), "invalid type: sequence, expected struct variant Action::Custom");
  // A bare name fits only an action without data. ShowModal needs its id, so the form that works
  // for DismissModal is refused.
  EXPECT_EQ(message_of<Action>(R"("ShowModal")"),
            "invalid type: unit variant, expected struct variant Action::ShowModal");
  EXPECT_EQ(message_of<MobileComponent>("[]"), "invalid type: sequence, expected internally tagged enum MobileComponent");
  // An object passes the first check, then its tag is looked up. A missing tag, an unknown tag and
  // a missing field of a known kind each give a message of their own.
  EXPECT_EQ(message_of<MobileComponent>(R"({"children":[]})"), "missing field `type`");
  EXPECT_EQ(message_of<MobileComponent>(R"({"type":"Grid"})"),
            "unknown variant `Grid`, expected one of `VStack`, `HStack`, `ZStack`, `ScrollView`, `Text`, `Image`, "
            "`AsyncImage`, `Button`, `TextField`, `Toggle`, `Spacer`, `Divider`, `NavigationStack`, "
            "`NavigationLink`, `List`, `Section`");
  EXPECT_EQ(message_of<MobileComponent>(R"({"type":"Text"})"), "missing field `content`");
  // A repeated field is refused rather than letting the last one win, although unknown members are
  // skipped.
  EXPECT_EQ(message_of<MobileComponent>(R"({"type":"Text","content":"a","content":"b"})"), "duplicate key `content`");
  // 256 is one more than an unsigned byte can hold. It is reported as an invalid value, not an
  // invalid type, because it is still an integer.
  EXPECT_EQ(message_of<Section>(R"({"id":"a","title":"","subtitle":"","style":256,"components":[]})"),
            "invalid value: integer `256`, expected u8");
  EXPECT_EQ(message_of<Screen>("1.5"), "invalid type: floating point `1.5`, expected struct Screen");
  EXPECT_EQ(message_of<Patch>(R"({"type":"RemoveSection"})"), "missing field `section_id`");
  EXPECT_EQ(message_of<Patch>(R"({"type":"InsertSection","section":1,"index":0})"),
            "invalid type: integer `1`, expected struct Section");
  // Only part of the message is checked, which leaves the rest of the wording free. This text
  // breaks off early; the next one has extra characters after a complete object.
  EXPECT_THAT(message_of<MobileComponent>(R"({"type":)"), HasSubstr("parse error"));
  EXPECT_THAT(message_of<MobileComponent>(R"({"type":"Divider"} x)"), HasSubstr("parse error"));
}

TEST(MobileReader, ReadsScreensPatchesAndResponses) {
  // The first patch has its index before its section, and members may come in either order. The
  // index 1 is accepted without any screen to check it against.
  const char* text = R"({"type":"Patches","patches":[
      {"type":"InsertSection","index":1,"section":{"id":"s","title":"T","subtitle":"","style":2,
        "components":[{"type":"Divider"}]}},
      {"type":"UpdateField","section_id":"s","path":"a.b","value":{"z":1,"a":[true,null]}},
      {"type":"RemoveItem","section_id":"s","path":"p","index":3}]})";
  auto r = read<ActionResponse>(text);
  ASSERT_TRUE(r) << r.error().message;
  const auto& patches = std::get<ActionResponse::Patches>(r->member).patches;
  // An assertion that stops the test, since the lines below index into the list.
  ASSERT_EQ(patches.size(), 3u);
  const auto& insert = std::get<Patch::InsertSection>(patches[0].member);
  EXPECT_EQ(insert.index, 1u);
  // The expected section leaves out the subtitle, so an empty string in the text must equal the
  // default.
  EXPECT_EQ(insert.section, (Section{.id = "s", .title = "T", .style = 2}.component(DividerComponent{})));
  // The value keeps its members in the order they were written.
  EXPECT_EQ(std::get<Patch::UpdateField>(patches[1].member).value.dump(), R"({"z":1,"a":[true,null]})");
  EXPECT_EQ(read<ActionResponse>(R"({"type":"Feedback","message":"ok","level":"Warning"})").value(),
            (ActionResponse{ActionResponse::Feedback{"ok", FeedbackLevel::Warning}}));
}

// Balanced brackets, for example [[[]]] for a depth of 3, so the nesting is the only reason to
// refuse the text.
std::string nested_arrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(MobileReader, RefusesNestingDeeperThanTheLimit) {
  // The limit itself is still allowed and one level more is not, which pins the boundary from both
  // sides.
  EXPECT_TRUE(qovi_ui::mobile::json::parse(nested_arrays(kMaxDepth)));
  auto too_deep = qovi_ui::mobile::json::parse(nested_arrays(kMaxDepth + 1));
  ASSERT_FALSE(too_deep);
  EXPECT_EQ(too_deep.error().message, "recursion limit exceeded");

  auto hostile = read<MobileComponent>(nested_arrays(100'000));
  ASSERT_FALSE(hostile);
  // An array is the wrong type for a node as well. Getting this message shows that the depth stops
  // the reading before the types are compared.
  EXPECT_EQ(hostile.error().message, "recursion limit exceeded");

  // Deeply nested nodes, as a client could send them.
  std::string nodes;
  // The brackets are never closed, so the text is also incomplete. The limit must be hit on the
  // way down, before the missing end is noticed.
  for (int i = 0; i < 100'000; ++i) nodes += R"({"type":"List","children":[)";
  auto deep_nodes = read<MobileComponent>(nodes);
  ASSERT_FALSE(deep_nodes);
  EXPECT_EQ(deep_nodes.error().message, "recursion limit exceeded");

  // A document built in code is not bounded by the parser; the node reader stops too.
  JsonValue built = JsonValue::parse(R"({"type":"Divider"})");
  for (int i = 0; i < 1000; ++i) {
    JsonValue list = JsonValue::parse(R"({"type":"List","children":[]})");
    // Each round puts the tree so far into a new list. Moving it avoids copying the whole tree a
    // thousand times, and `built` gets a new value right after.
    list["children"].push_back(std::move(built));
    built = std::move(list);
  }
  // `from_value` starts from a finished document and skips the parser's check, so it needs its own
  // limit to keep the recursion bounded.
  auto deep_built = from_value<MobileComponent>(built);
  ASSERT_FALSE(deep_built);
  EXPECT_EQ(deep_built.error().message, "recursion limit exceeded");
}

}  // namespace
