// The Chat page body, in document order. The message containers are written inline as
// part of the surrounding fixed markup; bubbles, indicators and composer bars are the
// chat components.
#include "qovi_catalog/src/pages/chat.hpp"

#include <span>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_ui/src/components/chat/chat.hpp"

namespace qovi_catalog::pages::chat {

namespace {

using live_example::show;
using qovi_core::shared::joined;
using qovi_core::shared::piece;
using qovi_ui::chat::ChatRole;

// Each entry becomes one bubble, and array order is the order on the page. The designated
// initializers have to follow the field order of the struct (avatar, name, time, content, role),
// otherwise the code doesn't compile. The "Today" entry sets only content and role, so its other
// fields keep their defaults.
constexpr qovi_ui::chat::ChatBubble kConversation[] = {
    {.content = "Today", .role = ChatRole::System},
    {.avatar = kUserInitials,
     .name = "You",
     .time = "2:30 PM",
     .content = "Can you help me build a dashboard with server-rendered charts?",
     .role = ChatRole::User},
    {.avatar = "AI",
     .name = kAssistantName,
     .time = "2:30 PM",
     .content =
         "Absolutely! With Qovi’s SSR approach, you can render charts as pure SVG on the server — zero JavaScript needed. I’d suggest using the BarChart, LineChart, and DonutChart components.",
     .role = ChatRole::Assistant},
    {.avatar = kUserInitials,
     .name = "You",
     .time = "2:31 PM",
     .content = "That sounds great. How fast is the rendering?",
     .role = ChatRole::User},
    {.avatar = "AI",
     .name = kAssistantName,
     .time = "2:31 PM",
     .content =
         "Qovi renders full pages in under 50μs. A chart with 12 data points takes about 2μs. Since everything compiles to optimized byte sequences, there’s no template parsing at runtime.",
     .role = ChatRole::Assistant},
};

// One exchange that covers the three roles, with system entries both opening and closing it. No
// entry sets a time, so that field stays at its default throughout.
constexpr qovi_ui::chat::ChatBubble kRoles[] = {
    {.content = "Conversation started", .role = ChatRole::System},
    {.avatar = "AI", .name = "Assistant", .content = "Hello! How can I help you today?", .role = ChatRole::Assistant},
    {.avatar = "U", .name = "User", .content = "I have a question about the API.", .role = ChatRole::User},
    {.content = "Agent is looking up documentation…", .role = ChatRole::System},
};

// The support side takes the Assistant role and the customer takes the User role, so the widget
// needs no roles of its own.
constexpr qovi_ui::chat::ChatBubble kSupport[] = {
    {.avatar = "S",
     .name = "Support",
     .time = "10:02 AM",
     .content = "Hi there! Welcome to Qovi support. How can I help you today?",
     .role = ChatRole::Assistant},
    {.avatar = kCustomerInitial,
     .name = kCustomerName,
     .time = "10:03 AM",
     .content = "I’m trying to set up the catalog server but getting a build error.",
     .role = ChatRole::User},
    {.avatar = "S",
     .name = "Support",
     .time = "10:04 AM",
     .content = "Sure, I can help with that! Could you share the error message you’re seeing?",
     .role = ChatRole::Assistant},
};

// Joined at compile time, because the name is a constant: with kAssistantName "Iris" the text is
// "Ask Iris anything...". Changing the name in the header changes this placeholder as well.
constexpr std::string_view kAskPlaceholder = joined<"Ask ", piece<kAssistantName>, " anything...">;

// Writes the bubbles one after another with nothing around them. The caller must already have
// opened the message container and must close it afterwards; an empty list leaves that container
// without bubbles.
template <class W>
void bubbles(qovi_core::web::WebContext<W>& cx, std::span<const qovi_ui::chat::ChatBubble> list) {
  for (const qovi_ui::chat::ChatBubble& bubble : list) show(cx, bubble);
}

}  // namespace

// Tags are balanced by hand across many calls: the header opens the page wrapper, each section
// head opens a section, and the raw chunks open cards and containers. The closing helper has to
// match the number of divs still open at that point, so a change to a chunk usually means a change
// to its closing call.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Chat", "Composable chat UI for AI assistants, customer support, and messaging.",
                     "Includes message bubbles, avatars, typing indicators, and input bar — all server-rendered.");
  demo_frame::section_head(cx, "AI Chat", "A complete AI assistant conversation.");
  // Leaves two divs open, the card and the message container; the title bar between them is
  // complete in itself. The fixed height with vertical overflow makes the conversation scroll
  // inside the card instead of stretching the page.
  cx.chunk(
      joined<R"(<div class="bg-card border border-border rounded-lg overflow-hidden">)"
             R"(<div class="flex items-center gap-3 border-b border-border px-4 py-3"><div class="w-8 h-8 rounded-full bg-primary/10 flex items-center justify-center"><span class="text-xs font-medium text-primary">AI</span></div><div><p class="text-sm font-medium text-foreground">)",
             piece<kAssistantName>,
             R"(</p><p class="text-xs text-muted-foreground">Online</p></div></div>)"
             R"(<div data-chat-container="" class="flex flex-col gap-4 overflow-y-auto p-4 h-[400px]">)">);
  bubbles(cx, kConversation);
  // Written while the message container is still open, so the indicator follows the last bubble
  // and scrolls with the conversation.
  show(cx, qovi_ui::chat::ChatTypingIndicator{.name = kAssistantName});
  // Closes the message container only. The composer bar then sits below the scrolling area but
  // still inside the card, which section_end closes together with the section.
  cx.chunk("</div>");
  show(cx, qovi_ui::chat::ChatInput{.placeholder = "Type a message..."});
  demo_frame::section_end(cx);
  demo_frame::section_head(cx, "Message Roles", "Three roles with distinct visual styles: user, assistant, and system.");
  // This card has no title bar, composer or fixed height, so it grows with its messages. The card
  // and the container both stay open up to layout_section_end, which closes two divs and the
  // section.
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg overflow-hidden">)"
           R"(<div data-chat-container="" class="flex flex-col gap-4 overflow-y-auto p-4">)");
  bubbles(cx, kRoles);
  demo_frame::layout_section_end(cx);
  demo_frame::section_head(cx, "Typing Indicator", "Animated bouncing dots to show someone is typing.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg overflow-hidden">)"
           R"(<div data-chat-container="" class="flex flex-col gap-4 overflow-y-auto p-4">)");
  // The bubble sets neither name nor time, only the avatar initials, the content and the role.
  show(cx,
       qovi_ui::chat::ChatBubble{.avatar = kUserInitials, .content = "What’s the weather like?", .role = ChatRole::User});
  show(cx, qovi_ui::chat::ChatTypingIndicator{.name = kAssistantName});
  demo_frame::layout_section_end(cx);
  demo_frame::section_head(cx, "Chat Input",
                           "Input bar with textarea and send button. Supports custom placeholder and disabled state.");
  // Opens the vertical stack and the first of two cards.
  cx.chunk(R"(<div class="space-y-4"><div class="bg-card border border-border rounded-lg overflow-hidden">)");
  show(cx, qovi_ui::chat::ChatInput{.placeholder = kAskPlaceholder});
  // Ends the first card and starts the second within the same stack. That leaves the second card
  // and the stack open, which are the two divs layout_section_end closes.
  cx.chunk(R"(</div><div class="bg-card border border-border rounded-lg overflow-hidden">)");
  show(cx, qovi_ui::chat::ChatInput{.placeholder = "Waiting for response...", .disabled = true});
  demo_frame::layout_section_end(cx);
  demo_frame::section_head(cx, "Customer Support", "Same components styled for a support chat widget.");
  // The coloured title block is closed within the chunk, so the card and the message container
  // remain open, as in the first section. The container is lower here, 280px against 400px, and
  // the card has a limited width.
  cx.chunk(R"(<div class="max-w-sm mx-auto bg-card border border-border rounded-lg overflow-hidden shadow-lg"><div class="bg-primary px-4 py-3"><p class="text-sm font-medium text-primary-foreground">Support Chat</p>)"
           R"(<p class="text-xs text-primary-foreground/70">We typically reply in a few minutes</p></div>)"
           R"(<div data-chat-container="" class="flex flex-col gap-4 overflow-y-auto p-4 h-[280px]">)");
  bubbles(cx, kSupport);
  // Ends the message container, so that the composer stays outside the scrolling part.
  cx.chunk("</div>");
  show(cx, qovi_ui::chat::ChatInput{.placeholder = "Type your message..."});
  demo_frame::section_end(cx);
  // Closes the page wrapper that demo_frame::header opened; it must be the last thing written.
  cx.chunk("</div>");
}

// The generic lambda lets render_page choose the context type it passes, as long as content is
// instantiated for that writer.
qovi_core::shared::ByteBuf render() {
  return render_page({"Chat", "chat", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// The template body exists only in this source file, and the header declares these two
// instantiations extern. A further writer type needs a line here and one in the header, or callers
// fail to link.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::chat
