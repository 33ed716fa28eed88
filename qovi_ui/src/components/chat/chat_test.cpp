// The chat components: the class recipe, bubbles by role, the typing indicator's style
// block and initial (a whole first character), the composer bar's lines, the container.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/chat/chat.hpp"

using namespace qovi_ui::chat;
using namespace qovi_test::names;

namespace {

// Flattens the parts to one string through write_joined, so a case spells the whole class value
// and a change in spacing or order fails as much as a change of a word.
std::string joined(const qovi_ui::chat::recipe::ChatClasses& parts) {
  qovi_core::shared::ByteBuf out;
  parts.write_joined(out);
  return out.str();
}

// The expected text is the slot's base classes, then the role's. Nothing merges utilities that
// overlap: the System root keeps the base's "max-w-[85%]" and adds its own "max-w-[70%]" after it.
TEST(ChatRecipe, SlotBaseThenRoleClasses) {
  struct Case {
    ChatBubbleSlot slot;
    ChatRole role;
    std::string classes;
  };
  const Case cases[] = {
      {ChatBubbleSlot::Root, ChatRole::User, "flex gap-3 max-w-[85%] ml-auto flex-row-reverse"},
      {ChatBubbleSlot::Root, ChatRole::System, "flex gap-3 max-w-[85%] mx-auto max-w-[70%]"},
      {ChatBubbleSlot::Bubble, ChatRole::Assistant,
       "rounded-2xl px-4 py-2.5 text-sm leading-relaxed bg-muted text-foreground"},
      {ChatBubbleSlot::Avatar, ChatRole::System,
       "flex-shrink-0 w-8 h-8 rounded-full flex items-center justify-center text-xs font-medium bg-muted "
       "text-muted-foreground"},
      {ChatBubbleSlot::Time, ChatRole::User, "text-[10px] text-muted-foreground mt-1 px-1 text-right"},
      {ChatBubbleSlot::Time, ChatRole::System, "text-[10px] text-muted-foreground mt-1 px-1 text-left"},
  };
  for (const Case& c : cases) {
    const auto parts = chat_bubble_classes(c.slot, c.role);
    // The count is checked apart from the text, since a base split into two parts could still join
    // to the same string.
    EXPECT_EQ(parts.size(), 2u);
    EXPECT_EQ(joined(parts), c.classes);
  }
}

TEST(ChatBubble, SystemMessageShowsNeitherAvatarNorNameButItsTime) {
  // The first rendering sets no avatar, name or time and pins the whole output. The second sets
  // all three, to show that the role and not a missing value drops the first two.
  EXPECT_EQ(html(ChatBubble{.content = "Today", .role = ChatRole::System}),
            R"(<div data-chat-bubble="" data-role="system" class="flex gap-3 max-w-[85%] mx-auto max-w-[70%]">)"
            R"(<div class="flex flex-col"><div class="rounded-2xl px-4 py-2.5 text-sm leading-relaxed bg-transparent text-muted-foreground text-center text-xs">Today</div></div></div>)");
  const std::string out = html(ChatBubble{.avatar = "S", .name = "Sys", .time = "9:00", .role = ChatRole::System});
  // The brackets tie the match to an element whose whole text is the avatar's; a lone letter could
  // turn up anywhere in the markup.
  EXPECT_THAT(out, Not(HasSubstr(">S<")));
  EXPECT_THAT(out, Not(HasSubstr("Sys")));
  // The time comes after the bubble as the last child of the column, so only the column's and the
  // root's closing tags follow it.
  EXPECT_THAT(out,
              HasSubstr(R"(<span class="text-[10px] text-muted-foreground mt-1 px-1 text-left">9:00</span></div></div>)"));
}

TEST(ChatBubble, UserMessageWithEveryPart) {
  // The avatar comes first in the markup for this role too; "flex-row-reverse" on the root is what
  // moves it to the other end of the row. Inside the column the order is name, bubble, time.
  EXPECT_EQ(html(ChatBubble{.avatar = "AL", .name = "Ada", .time = "9:41", .content = "Hi", .role = ChatRole::User}),
            R"(<div data-chat-bubble="" data-role="user" class="flex gap-3 max-w-[85%] ml-auto flex-row-reverse">)"
            R"(<div class="flex-shrink-0 w-8 h-8 rounded-full flex items-center justify-center text-xs font-medium bg-primary/10 text-primary">AL</div>)"
            R"(<div class="flex flex-col"><span class="text-xs font-medium text-muted-foreground mb-1 px-1">Ada</span>)"
            R"(<div class="rounded-2xl px-4 py-2.5 text-sm leading-relaxed bg-primary text-primary-foreground">Hi</div>)"
            R"(<span class="text-[10px] text-muted-foreground mt-1 px-1 text-right">9:41</span></div></div>)");
  // An avatar that is set but empty still gets its element, with no text in it, while the unset
  // name and time write no span at all.
  const std::string avatar_only = html(ChatBubble{.avatar = "", .role = ChatRole::User});
  EXPECT_THAT(avatar_only, HasSubstr("text-primary\"></div><div class=\"flex flex-col\"><div class="));
  EXPECT_THAT(avatar_only, Not(HasSubstr("<span")));
}

// The extra class lands on the root after the role's classes, and an empty one gives the same
// bytes as none, so no stray space is left behind.
TEST(ChatBubble, ExtraClassEscapingAndAbsentContent) {
  EXPECT_THAT(html(ChatBubble{.class_ = "mt-2", .role = ChatRole::Assistant}),
              StartsWith(
                  R"(<div data-chat-bubble="" data-role="assistant" class="flex gap-3 max-w-[85%] mr-auto mt-2">)"));
  EXPECT_EQ(html(ChatBubble{.class_ = "", .role = ChatRole::Assistant}), html(ChatBubble{.role = ChatRole::Assistant}));
  // The role stays at its default here, and the matchers for "<b>" and "<i>" need that default to
  // show both avatar and name. Quotes in the content stay as they are, because in element text
  // they delimit nothing.
  EXPECT_THAT(html(ChatBubble{.avatar = "<b>", .name = "<i>", .time = "&", .content = R"(1 < 2 & "3")"}),
              AllOf(HasSubstr(R"(>1 &lt; 2 &amp; "3"</div>)"), HasSubstr(">&lt;b&gt;</div>"),
                    HasSubstr(">&lt;i&gt;</span>"), HasSubstr(">&amp;</span>")));
  // Unset content still writes the bubble's element, empty; the three closing tags are the
  // bubble's, the column's and the root's.
  EXPECT_THAT(html(ChatBubble{.role = ChatRole::Assistant}), HasSubstr("bg-muted text-foreground\"></div></div></div>"));
}

TEST(ChatTypingIndicator, WritesItsStyleBlockThenAnAssistantRow) {
  const std::string out = html(ChatTypingIndicator{});
  // An assertion and not an expectation: the offsets below mean nothing unless the output opens
  // with the style block.
  ASSERT_THAT(out, StartsWith("<style>@keyframes vt-typing"));
  // The 8 is the length of "</style>", so the offset is that of the first byte after the block.
  const std::size_t style_end = out.find("</style>") + 8;
  // Pins the block's length, both tags included, in place of its text: an edit to the styles that
  // changes the length has to change this number.
  EXPECT_EQ(style_end, 335u);
  EXPECT_EQ(out.substr(style_end),
            R"(<div data-chat-typing="" class="flex gap-3 max-w-[85%] mr-auto">)"
            R"(<div class="flex-shrink-0 w-8 h-8 rounded-full flex items-center justify-center text-xs font-medium bg-muted text-muted-foreground">A</div>)"
            R"(<div class="rounded-2xl px-4 py-2.5 text-sm leading-relaxed bg-muted text-foreground"><div class="flex items-center gap-1.5 py-1">)"
            R"(<span class="vt-dot"></span><span class="vt-dot"></span><span class="vt-dot"></span></div></div></div>)");
  // The extra class goes to the row, not to the style block before it.
  EXPECT_THAT(html(ChatTypingIndicator{.class_ = "mt-4"}), HasSubstr(R"(class="flex gap-3 max-w-[85%] mr-auto mt-4">)"));
}

// The initial is cut by character and not by byte, and before escaping: "<script>" gives "<",
// written as "&lt;", where cutting the escaped text would leave a lone "&". A name that is unset
// or empty falls back to "A", and one that opens with malformed UTF-8 shows U+FFFD, the bytes EF
// BF BD.
TEST(ChatTypingIndicator, InitialIsTheWholeFirstCharacter) {
  struct Case {
    std::optional<std::string_view> name;
    std::string shown;
  };
  // A hex escape takes in every hex digit that follows it, so the character after one must not be
  // such a digit: the "l" in "\xA9lan" ends the escape, where an "a" would be read into it.
  const Case cases[] = {
      {std::nullopt, "A"},
      {"", "A"},
      {"Support", "S"},
      {"support", "s"},                              // case kept
      {"\xC3\xA9lan", "\xC3\xA9"},                   // é: two bytes
      {"\xE5\xB0\x8F\xE6\x9E\x97", "\xE5\xB0\x8F"},  // a three-byte character
      {"\xF0\x9F\x99\x82!", "\xF0\x9F\x99\x82"},     // four bytes
      {"<script>", "&lt;"},
      {"\xC3", "\xEF\xBF\xBD"},  // cut short: U+FFFD, never a lone byte
      {"\xE5\xB0", "\xEF\xBF\xBD"},
      {"\x80xyz", "\xEF\xBF\xBD"},   // a continuation byte first
      {"\xC0\xAF", "\xEF\xBF\xBD"},  // overlong
  };
  // The match runs from the end of the avatar's class to its closing tag, so a further character
  // after the initial fails too.
  for (const Case& c : cases)
    EXPECT_THAT(html(ChatTypingIndicator{.name = c.name}), HasSubstr("text-muted-foreground\">" + c.shown + "</div>"))
        << c.shown;
}

TEST(ChatInput, SixLinesWithItsHooksAndFlags) {
  const std::string out = html(ChatInput{.placeholder = "Type a message..."});
  // Five newlines part six lines, and none follows the last.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 5);
  // Without an extra class the value keeps the space after "p-4", unlike a bubble's root.
  EXPECT_THAT(out, StartsWith(R"(<div data-chat-input class="flex items-end gap-2 border-t border-border bg-background p-4 ">)"
                              "\n<textarea "));
  EXPECT_THAT(out, HasSubstr(R"( placeholder="Type a message..." rows="1"></textarea>)"
                             "\n<button "));
  EXPECT_THAT(out, HasSubstr(R"( aria-label="Send message">)"
                             "\n<svg width=\"16\""));
  EXPECT_THAT(out, EndsWith("</polygon></svg>\n</button>\n</div>"));

  // The flag must reach both controls, the text area and the send button. The extra class fills
  // the place after the fixed space, giving "p-4 mt-4".
  const std::string disabled = html(ChatInput{.placeholder = "", .class_ = "mt-4", .disabled = true});
  EXPECT_THAT(disabled, HasSubstr(R"(rows="1" disabled></textarea>)"));
  EXPECT_THAT(disabled, HasSubstr(R"(aria-label="Send message" disabled>)"));
  EXPECT_THAT(disabled,
              StartsWith(
                  R"(<div data-chat-input class="flex items-end gap-2 border-t border-border bg-background p-4 mt-4">)"));
  EXPECT_EQ(html(ChatInput{.placeholder = "x"}, qovi_core::web::EscapeContext::Style),
            html(ChatInput{.placeholder = "x"}));
}

// Inside an attribute both kinds of quote are escaped, unlike a bubble's content; the rows
// attribute that follows shows that the value ends where it should.
TEST(ChatInput, APlaceholderIsAttributeEscaped) {
  EXPECT_THAT(html(ChatInput{.placeholder = R"(Say "hi" <b> & 'bye')"}),
              HasSubstr(R"( placeholder="Say &quot;hi&quot; &lt;b&gt; &amp; &#39;bye&#39;" rows="1")"));
}

TEST(ChatContainer, FixedClassesThenTheExtraOne) {
  EXPECT_EQ(html(ChatContainer{.children = "x"}),
            R"(<div data-chat-container="" class="flex flex-col gap-4 overflow-y-auto p-4">x</div>)");
  EXPECT_EQ(html(ChatContainer{.class_ = ""}), html(ChatContainer{}));
  // The expected text is built from the bubble's own rendering, so a change to the bubble's markup
  // does not break this test of the container.
  EXPECT_EQ(html(ChatContainer<ChatBubble>{.class_ = "h-[400px]", .children = ChatBubble{.content = "m"}}),
            R"(<div data-chat-container="" class="flex flex-col gap-4 overflow-y-auto p-4 h-[400px]">)" +
                html(ChatBubble{.content = "m"}) + "</div>");
}

// Each indicator writes its own style block, with no sharing across the page. The plain "one +
// one" holds because Seq renders its children in order into the same context with nothing between
// them.
TEST(ChatTypingIndicator, TwoOnAPageCarryTwoStyleBlocks) {
  const std::string one = html(ChatTypingIndicator{});
  const std::string two = html(ChatContainer<qovi_ui::Seq<ChatTypingIndicator, ChatTypingIndicator>>{
      .children = qovi_ui::Seq{ChatTypingIndicator{}, ChatTypingIndicator{}}});
  EXPECT_THAT(two, HasSubstr(one + one));
}

}  // namespace
