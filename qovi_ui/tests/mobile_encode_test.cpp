// Encoders: the JSON encoder's concatenated output, the binary encoder's refusal and the
// conversions on a node.
#include <gtest/gtest.h>

#include <string>

#include "qovi_ui/src/mobile/encode.hpp"

namespace {

using namespace qovi_ui::mobile::encode;
using namespace qovi_ui::mobile::components;

// Copies byte by byte without checking the encoding.
std::string as_text(const Bytes& b) { return std::string(b.begin(), b.end()); }

TEST(MobileEncode, JsonEncoderAppendsTextsWithoutSeparator) {
  auto enc = encoder(EncodingFormat::Json);
  EXPECT_TRUE(enc->encode(DividerComponent{}));
  EXPECT_TRUE(enc->encode(DividerComponent{}));
  // `finish` is called on the encoder as an rvalue, which ends its use. Two texts back to back are
  // not one JSON document, so a reader has to split them itself.
  EXPECT_EQ(as_text(std::move(*enc).finish()), R"({"type":"Divider"}{"type":"Divider"})");

  JsonEncoder pretty(true);
  EXPECT_TRUE(pretty.encode(SpacerComponent{}));
  EXPECT_EQ(as_text(std::move(pretty).finish()), "{\n  \"type\": \"Spacer\",\n  \"min_length\": null\n}");
}

TEST(MobileEncode, BinaryEncoderRefusesEveryNode) {
  auto enc = encoder(EncodingFormat::Binary);
  // The refusal comes back as a value, and the encoder adds no bytes for the node, so `finish`
  // gives an empty result.
  auto r = enc->encode(DividerComponent{});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), (EncodingError{EncodingErrorKind::Binary, "Binary encoding not yet implemented"}));
  // The error stores the bare message and `display` puts the prefix of its kind in front, hence
  // the repeated wording.
  EXPECT_EQ(r.error().display(), "Binary encoding error: Binary encoding not yet implemented");
  EXPECT_TRUE(std::move(*enc).finish().empty());

  // At least, not exactly, because a container may reserve more than it was asked for.
  EXPECT_GE(BinaryEncoder().buffer.capacity(), BinaryEncoder::kInitialCapacity);
  auto bin = MobileComponent(TextComponent{.content = "x"}).to_binary();
  ASSERT_FALSE(bin);
  EXPECT_EQ(bin.error().display(), "Binary encoding error: Binary encoding not yet implemented");
}

TEST(MobileEncode, ErrorDisplayPrefixes) {
  EXPECT_EQ((EncodingError{EncodingErrorKind::Json, "m"}).display(), "JSON encoding error: m");
  EXPECT_EQ((EncodingError{EncodingErrorKind::Other, "m"}).display(), "Encoding error: m");
}

TEST(MobileEncode, ConversionsOnANode) {
  const MobileComponent node = VStackComponent{}.child(TextComponent{.content = "é"});
  const std::string text = node.to_json().value();
  EXPECT_EQ(as_text(node.to_json_bytes().value()), text);
  const std::string pretty = node.to_json_pretty().value();
  EXPECT_EQ(pretty.front(), '{');
  // The pretty text ends at the brace, with no newline after it.
  EXPECT_EQ(pretty.back(), '}');
}

TEST(MobileEncode, TextThatIsNotUtf8IsRefusedAsText) {
  const MobileComponent node = TextComponent{.content = "ab\xff"};
  auto text = node.to_json();
  ASSERT_FALSE(text);
  // The index counts bytes of the whole written text, not of the content: the content starts at
  // 26, a and b take 26 and 27, and the bad byte sits at 28.
  EXPECT_EQ(text.error().display(), "JSON encoding error: invalid utf-8 sequence of 1 bytes from index 28");
  auto cut = MobileComponent(TextComponent{.content = "\xe2\x82"}).to_json_pretty();
  ASSERT_FALSE(cut);
  // These are the first two bytes of a three-byte character, cut off by the closing quote. The
  // pretty layout's newline, indent and spaces move the content's start to 34.
  EXPECT_EQ(cut.error().message, "invalid utf-8 sequence of 2 bytes from index 34");
  // The byte form hands the bytes over as they are.
  EXPECT_TRUE(node.to_json_bytes());
}

}  // namespace
