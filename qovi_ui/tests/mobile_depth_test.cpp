// Deep trees: the writer refuses exactly what the reader refuses, and trees far deeper
// than that, built in code, are copied, compared and destroyed without recursion.
#include <gtest/gtest.h>

#include <string>

#include "qovi_ui/src/mobile/encode.hpp"
#include "qovi_ui/src/mobile/json_reader.hpp"

namespace {

using namespace qovi_ui::mobile::components;
using qovi_ui::mobile::encode::EncodingErrorKind;
using qovi_ui::mobile::encode::JsonEncoder;
namespace json = qovi_ui::mobile::json;

// A chain of `levels` nodes: lists, each the only child of the one above, around `leaf`.
MobileComponent chain(std::size_t levels, MobileComponent leaf) {
  MobileComponent node = std::move(leaf);
  for (std::size_t i = 1; i < levels; ++i) node = ListComponent{}.child(std::move(node));
  return node;
}

// The innermost node of a chain.
MobileComponent& innermost(MobileComponent& node) {
  MobileComponent* n = &node;
  while (auto* list = std::get_if<ListComponent>(&n->node)) {
    if (list->children.empty()) break;
    n = &list->children.front();
  }
  return *n;
}

// The compact JSON text of such a chain, written by hand.
std::string chain_json(std::size_t levels, const std::string& leaf) {
  std::string text;
  for (std::size_t i = 1; i < levels; ++i) text += R"({"type":"List","children":[)";
  text += leaf;
  for (std::size_t i = 1; i < levels; ++i) text += "]}";
  return text;
}

TEST(MobileDepth, WriterRefusesWhatTheReaderRefuses) {
  const MobileComponent button = ButtonComponent{.label = "b", .action = {Action::Custom{"h", {{"k", "v"}}}}};
  const std::string button_json =
      R"({"type":"Button","label":"b","action":{"Custom":{"handler":"h","params":[["k","v"]]}},"variant":null})";
  struct Case {
    std::size_t levels;
    MobileComponent leaf;
    std::string leaf_json;
    bool readable;  // 128 nested arrays and objects at most
  };
  const Case cases[] = {
      {1, DividerComponent{}, R"({"type":"Divider"})", true},
      {63, DividerComponent{}, R"({"type":"Divider"})", true},
      {64, DividerComponent{}, R"({"type":"Divider"})", true},
      {65, DividerComponent{}, R"({"type":"Divider"})", false},
      {64, ListComponent{}, R"({"type":"List","children":[]})", true},
      {65, ListComponent{}, R"({"type":"List","children":[]})", false},
      // An action nests four more levels: a custom one's pair sits five deep in its node.
      {62, button, button_json, true},
      {63, button, button_json, false},
      {200, DividerComponent{}, R"({"type":"Divider"})", false},
  };
  for (const Case& c : cases) {
    const std::string text = chain_json(c.levels, c.leaf_json);
    const MobileComponent node = chain(c.levels, c.leaf);
    const bool readable = static_cast<bool>(json::read<MobileComponent>(text));
    ASSERT_EQ(readable, c.readable) << c.levels;
    const auto written = node.to_json();
    const auto pretty = node.to_json_pretty();
    ASSERT_EQ(static_cast<bool>(written), readable) << c.levels;
    EXPECT_EQ(static_cast<bool>(pretty), readable) << c.levels;
    EXPECT_EQ(static_cast<bool>(node.to_json_bytes()), readable) << c.levels;
    if (readable) {
      EXPECT_EQ(*written, text);
    } else {
      EXPECT_EQ(written.error().kind, EncodingErrorKind::Json);
      EXPECT_EQ(written.error().message, "recursion limit exceeded");
    }
  }
}

TEST(MobileDepth, RefusedNodeLeavesTheEncodersBytes) {
  JsonEncoder enc;
  EXPECT_TRUE(enc.encode(DividerComponent{}));
  EXPECT_FALSE(enc.encode(chain(1000, DividerComponent{})));
  EXPECT_TRUE(enc.encode(SpacerComponent{}));
  const auto bytes = std::move(enc).finish();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), R"({"type":"Divider"}{"type":"Spacer","min_length":null})");
}

// 100,000 levels built in code: written with an error, copied, compared and destroyed.
TEST(MobileDepth, VeryDeepTreesNeedNoStack) {
  constexpr std::size_t kLevels = 100'000;
  MobileComponent deep = chain(kLevels, TextComponent{.content = "leaf"});
  const auto written = deep.to_json();
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().message, "recursion limit exceeded");

  MobileComponent copy = deep;
  EXPECT_EQ(copy, deep);
  std::get<TextComponent>(innermost(copy).node).content = "changed";
  EXPECT_NE(copy, deep);
  EXPECT_EQ(std::get<TextComponent>(innermost(deep).node).content, "leaf");

  copy = deep;  // the old copy goes, a new one comes
  EXPECT_EQ(copy, deep);
  const VStackComponent holder = VStackComponent{}.child(std::move(copy));
  const VStackComponent holder_copy = holder;
  EXPECT_EQ(holder_copy, holder);
}

TEST(MobileDepth, CopiesKeepEveryFieldAndChildOrder) {
  const MobileComponent tree =
      SectionComponent{.header = "h", .footer = std::nullopt}
          .child(ScrollViewComponent{.axis = ScrollAxis::Horizontal, .shows_indicators = false}.child(
              HStackComponent{.spacing = 2.0f, .alignment = VerticalAlignment::Bottom}.child(
                  TextComponent{.content = "a"})))
          .child(ZStackComponent{.alignment = HorizontalAlignment::Trailing})
          .child(VStackComponent{.spacing = 1.0f}.child(DividerComponent{}).child(TextComponent{.content = "b"}));
  const MobileComponent copy = tree;
  EXPECT_EQ(copy, tree);
  EXPECT_EQ(copy.to_json().value(), tree.to_json().value());
  // Fields beside the children count.
  MobileComponent other = tree;
  std::get<SectionComponent>(other.node).footer = "f";
  EXPECT_NE(other, tree);
}

}  // namespace
