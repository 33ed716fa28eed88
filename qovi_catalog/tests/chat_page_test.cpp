// The Chat page body: its twelve bubbles by role, the two typing indicators with their
// style blocks, the four message containers and the four composer bars.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/chat.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/chat/chat.hpp"

namespace chat_page_test {

namespace page = qovi_catalog::pages::chat;
using namespace qovi_catalog_test::page_test;

// Renders only what the page adds to the shared layout. Each call renders afresh, so tests that
// look at the markup more than once keep it in a string.
std::string content() {
  return qovi_test::html([](auto& cx) { page::content(cx); });
}

// Each element that starts with `open`, up to and including the first `close` after it.
std::vector<std::string> blocks(std::string_view markup, std::string_view open, std::string_view close) {
  std::vector<std::string> out;
  // The search goes on one character after the last start, not after the last end, so an element
  // nested in a block would be returned as a block of its own.
  for (std::size_t at = markup.find(open); at != std::string_view::npos; at = markup.find(open, at + 1)) {
    const std::size_t end = markup.find(close, at);
    // A start without an end closes the search, and the blocks found so far are returned. The size
    // checks in the tests then show the loss.
    if (end == std::string_view::npos) break;
    out.emplace_back(markup.substr(at, end + close.size() - at));
  }
  return out;
}

// The text of the element whose opening tag starts with `open`, if the block has one.
std::optional<std::string> inner(std::string_view block, std::string_view open, std::string_view close) {
  // The caller gives only the beginning of the tag, up to a class that identifies it, so the rest
  // of the class list may change without touching the tests.
  const std::size_t at = block.find(open);
  if (at == std::string_view::npos) return std::nullopt;
  // The text begins after the end of the opening tag, wherever that is. Attribute values in that
  // tag must therefore hold no closing angle bracket.
  const std::size_t start = block.find('>', at) + 1;
  // The text runs to the first closing tag, so this suits elements that hold no nested element of
  // the same kind.
  return std::string(block.substr(start, block.find(close, start) - start));
}

// What a reader sees of one bubble, for comparison with the parts cut out of its markup.
struct Bubble {
  std::string_view role;
  // Empty means that the element must be missing altogether. An element that is present without
  // text gives an empty string and does not compare equal.
  std::optional<std::string_view> avatar, name, time;
  std::string_view text;
};

TEST(ChatPage, WritesTheThirteenBubblesInOrder) {
  // The parts vary independently: an assistant bubble can have a name without a time, and one user
  // bubble has an avatar but neither name nor time.
  const Bubble kExpected[] = {
      {"system", {}, {}, {}, "Today"},
      {"user", page::kUserInitials, "You", "2:30 PM", "Can you help me build a dashboard with server-rendered charts?"},
      {"assistant", "AI", page::kAssistantName, "2:30 PM",
       "Absolutely! With Qovi’s SSR approach, you can render charts as pure SVG on the server — zero JavaScript needed. I’d suggest using the BarChart, LineChart, and DonutChart components."},
      {"user", page::kUserInitials, "You", "2:31 PM", "That sounds great. How fast is the rendering?"},
      {"assistant", "AI", page::kAssistantName, "2:31 PM",
       "Qovi renders full pages in under 50μs. A chart with 12 data points takes about 2μs. Since everything compiles to optimized byte sequences, there’s no template parsing at runtime."},
      {"system", {}, {}, {}, "Conversation started"},
      {"assistant", "AI", "Assistant", {}, "Hello! How can I help you today?"},
      {"user", "U", "User", {}, "I have a question about the API."},
      {"system", {}, {}, {}, "Agent is looking up documentation…"},
      {"user", page::kUserInitials, {}, {}, "What’s the weather like?"},
      {"assistant", "S", "Support", "10:02 AM", "Hi there! Welcome to Qovi support. How can I help you today?"},
      {"user", page::kCustomerInitial, page::kCustomerName, "10:03 AM",
       "I’m trying to set up the catalog server but getting a build error."},
      {"assistant", "S", "Support", "10:04 AM",
       "Sure, I can help with that! Could you share the error message you’re seeing?"},
  };
  // A block ends at the first two closing div tags in a row, which may come before the end of the
  // row itself. The parts read below lie inside that range.
  const auto bubbles = blocks(content(), "<div data-chat-bubble", "</div></div>");
  // The loop indexes the expected table by bubble, so the two sizes have to agree before it
  // starts.
  ASSERT_EQ(bubbles.size(), std::size(kExpected));
  ASSERT_EQ(bubbles.size(), 13u);  // 5 + 4 + 1 + 3
  for (std::size_t i = 0; i < bubbles.size(); ++i) {
    SCOPED_TRACE("bubble " + std::to_string(i + 1));
    const Bubble& want = kExpected[i];
    const std::string& b = bubbles[i];
    // The role has to follow the marker attribute directly, and the closing quote keeps a longer
    // role name from matching.
    EXPECT_THAT(b, StartsWith(R"(<div data-chat-bubble="" data-role=")" + std::string(want.role) + "\""));
    EXPECT_EQ(inner(b, R"(<div class="flex-shrink-0)", "</div>"), want.avatar);
    EXPECT_EQ(inner(b, R"(<span class="text-xs font-medium)", "</span>"), want.name);
    // The text is compared as it stands in the markup, without decoding, so an escaped character
    // in a message would show up as a difference.
    EXPECT_EQ(inner(b, R"(<div class="rounded-2xl)", "</div>"), want.text);
    EXPECT_EQ(inner(b, R"(<span class="text-[10px])", "</span>"), want.time);
  }
}

// System rows carry neither the avatar circle, the name line nor the time line, and sit
// centred.
TEST(ChatPage, SystemBubblesShowOnlyTheirText) {
  const auto bubbles = blocks(content(), R"(<div data-chat-bubble="" data-role="system")", "</div></div>");
  // Three of the thirteen bubbles are system rows. The role is part of the search text here, so
  // other bubbles are never cut out.
  ASSERT_EQ(bubbles.size(), 3u);
  for (const std::string& b : bubbles) {
    EXPECT_THAT(b, HasSubstr("mx-auto max-w-[70%]"));
    EXPECT_EQ(qovi_test::count(b, "<div"), 3u) << b;  // row, column, message
    // The name and the time are both written as spans, so the absence of any span rules out both
    // at once.
    EXPECT_EQ(b.find("<span"), std::string::npos) << b;
  }
}

// Each indicator writes its own keyframes block directly before its row; both show the
// assistant's initial.
TEST(ChatPage, WritesTwoTypingIndicatorsEachWithItsStyleBlock) {
  const std::string markup = content();
  // The component is rendered on its own with the same name and its output is searched for in the
  // page, so the test follows changes to the component's markup.
  const std::string indicator = qovi_test::html(qovi_ui::chat::ChatTypingIndicator{.name = page::kAssistantName});
  // The counts below rely on the style block being part of the indicator, so this is settled
  // first.
  ASSERT_THAT(indicator, StartsWith("<style>@keyframes vt-typing"));
  EXPECT_EQ(qovi_test::count(markup, indicator), 2u);
  EXPECT_EQ(qovi_test::count(markup, "<style>"), 2u);
  EXPECT_EQ(qovi_test::count(markup, "</style><div data-chat-typing=\"\""), 2u);
  // Two whole copies and two rows in all mean that no further indicator exists in a different
  // form.
  EXPECT_EQ(qovi_test::count(markup, "<div data-chat-typing"), 2u);
  // The initial is cut as a single byte, which holds for a name that begins with an ASCII letter.
  EXPECT_THAT(indicator, HasSubstr(">" + std::string(page::kAssistantName.substr(0, 1)) + "</div>"));
}

// The containers are written inline, exactly as the container component writes them.
TEST(ChatPage, WritesFourContainersWithTheirHeightClasses) {
  const std::string markup = content();
  // The heights are the only difference between the containers. A container without an extra class
  // ends its list at "p-4", with no space left behind.
  EXPECT_THAT(qovi_test::values_between(markup, R"(<div data-chat-container="" class=")", R"(">)"),
              ElementsAre("flex flex-col gap-4 overflow-y-auto p-4 h-[400px]",
                          "flex flex-col gap-4 overflow-y-auto p-4", "flex flex-col gap-4 overflow-y-auto p-4",
                          "flex flex-col gap-4 overflow-y-auto p-4 h-[280px]"));
  // An empty container is an opening tag followed by a closing tag of six characters. With those
  // six cut off, the opening tag can be found in the page, where messages follow it.
  const std::string tall = qovi_test::html(qovi_ui::chat::ChatContainer<>{.class_ = "h-[400px]"});
  const std::string plain = qovi_test::html(qovi_ui::chat::ChatContainer<>{});
  EXPECT_THAT(markup, HasSubstr(tall.substr(0, tall.size() - 6)));  // without "</div>"
  // The plain tag ends right after "p-4", so the containers with a height cannot satisfy this
  // match.
  EXPECT_THAT(markup, HasSubstr(plain.substr(0, plain.size() - 6)));
}

TEST(ChatPage, OnlyTheSecondComposerIsDisabled) {
  const std::string markup = content();
  // The placeholders fix the order of the bars, which the index below depends on. The third one is
  // the bar that waits for a response.
  EXPECT_THAT(qovi_test::values_between(markup, R"( placeholder=")", R"(")"),
              ElementsAre("Type a message...", "Ask " + std::string(page::kAssistantName) + " anything...",
                          "Waiting for response...", "Type your message..."));
  const auto inputs = blocks(markup, "<div data-chat-input", "</button>");
  ASSERT_EQ(inputs.size(), 4u);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    SCOPED_TRACE("input " + std::to_string(i + 1));
    // Index 2 is that waiting bar. Two of its tags end in a bare disabled attribute, and none do
    // in the other three. The leading space and the closing bracket keep class names such as a
    // disabled variant out of the count.
    EXPECT_EQ(qovi_test::count(inputs[i], " disabled>"), i == 2 ? 2u : 0u);
  }
}

// Typographic characters stay UTF-8 as written: right single quotes, dashes, the ellipsis
// and the Greek mu (U+03BC, never the micro sign U+00B5).
TEST(ChatPage, KeepsTypographicCharacters) {
  const std::string markup = content();
  EXPECT_THAT(
      markup,
      HasSubstr(
          "Qovi renders full pages in under 50μs. A chart with 12 data points takes about 2μs. Since everything compiles to optimized byte sequences, there’s no template parsing at runtime."));
  EXPECT_THAT(
      markup,
      HasSubstr(
          "Absolutely! With Qovi’s SSR approach, you can render charts as pure SVG on the server — zero JavaScript needed. I’d suggest using the BarChart, LineChart, and DonutChart components."));
  EXPECT_THAT(markup,
              HasSubstr("Includes message bubbles, avatars, typing indicators, and input bar — all server-rendered."));
  EXPECT_THAT(markup, HasSubstr("Agent is looking up documentation…"));
  // The bytes CE BC are the UTF-8 form of the Greek letter. Spelling them out checks the encoding
  // itself, whatever the editor makes of the literals above.
  EXPECT_EQ(qovi_test::count(markup, "50\xCE\xBCs"), 1u);
  EXPECT_EQ(qovi_test::count(markup, "2\xCE\xBCs"), 1u);
  // C2 B5 is the micro sign, which looks the same on screen but is a different character.
  EXPECT_EQ(markup.find("\xC2\xB5"), std::string::npos);
  EXPECT_EQ(qovi_test::count(markup, "\xE2\x80\x99"), 6u);  // in six words of five bubbles
  // No numeric character reference may appear anywhere in the body, so escaping one of these
  // characters would fail even if a browser showed it correctly.
  EXPECT_EQ(markup.find("&#"), std::string::npos);
}

TEST(ChatPage, WritesTheFrameAndSectionHeadings) {
  const std::string markup = content();
  EXPECT_THAT(
      markup,
      StartsWith(
          R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Chat</h1><p class="text-lg text-muted-foreground mb-2">Composable chat UI for AI assistants, customer support, and messaging.</p>)"));
  // The headings are found by their full class list, so a section heading written with other
  // classes would be missing from this list.
  EXPECT_THAT(qovi_test::values_between(markup, R"(<h2 class="text-lg font-semibold text-foreground mb-2">)", "</h2>"),
              ElementsAre("AI Chat", "Message Roles", "Typing Indicator", "Chat Input", "Customer Support"));
  // The name and the status line are matched as one piece, which ties "Online" to the assistant's
  // header and not to some other place on the page.
  EXPECT_THAT(markup, HasSubstr(R"(<p class="text-sm font-medium text-foreground">)" + std::string(page::kAssistantName) +
                                R"(</p><p class="text-xs text-muted-foreground">Online</p>)"));
  EXPECT_THAT(markup, HasSubstr(R"(<p class="text-sm font-medium text-primary-foreground">Support Chat</p>)"));
  EXPECT_TRUE(markup.ends_with("</div></section></div>"));
}

// The slug has to be the one under which the navigation tables know the page, as the expected
// active item is found by it.
TEST(ChatPage, GenericChecks) { qovi_catalog_test::expect_generic_page_checks("chat", &page::render); }

}  // namespace chat_page_test
