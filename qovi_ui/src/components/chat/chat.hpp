// The chat components: a message bubble by role, the typing indicator, the composer bar
// and the scrolling container. All classes of the bubble and the indicator come from one
// recipe, `chat_bubble_classes`. The `data-chat-*` hooks and `data-role` are markers.
//
// Example:
//   QOVI_TRY((ChatBubble{.avatar = "AL", .name = "Ada", .content = "Hi!", .role = ChatRole::User}.render(cx)));
//   return ChatInput{.placeholder = "Type a message"}.render(cx);
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/utf8.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"

namespace qovi_ui::chat {

namespace recipe {

enum class ChatRole : std::uint8_t { User, Assistant, System };
enum class ChatBubbleSlot : std::uint8_t { Root, Bubble, Avatar, Time };

// The `data-role` value of each role.
inline constexpr std::array<std::string_view, 3> kRoleNames{"user", "assistant", "system"};

using ChatClasses = qovi_core::shared::ClassParts<4>;

namespace detail {
inline constexpr std::array<std::string_view, 4> kSlotBase{
    "flex gap-3 max-w-[85%]",
    "rounded-2xl px-4 py-2.5 text-sm leading-relaxed",
    "flex-shrink-0 w-8 h-8 rounded-full flex items-center justify-center text-xs font-medium",
    "text-[10px] text-muted-foreground mt-1 px-1",
};
// [slot][role]
inline constexpr std::array<std::array<std::string_view, 3>, 4> kSlotRole{{
    {"ml-auto flex-row-reverse", "mr-auto", "mx-auto max-w-[70%]"},
    {"bg-primary text-primary-foreground", "bg-muted text-foreground",
     "bg-transparent text-muted-foreground text-center text-xs"},
    {"bg-primary/10 text-primary", "bg-muted text-muted-foreground", "bg-muted text-muted-foreground"},
    {"text-right", "text-left", "text-left"},
}};
}  // namespace detail

// The slot's base classes, then the role's: always two parts, room for four.
constexpr ChatClasses chat_bubble_classes(ChatBubbleSlot slot, ChatRole role) {
  const auto s = static_cast<std::size_t>(slot);
  ChatClasses parts;
  parts.add(detail::kSlotBase[s]).add(detail::kSlotRole[s][static_cast<std::size_t>(role)]);
  return parts;
}

}  // namespace recipe

using recipe::chat_bubble_classes;
using recipe::ChatBubbleSlot;
using recipe::ChatRole;

namespace detail {

// The first character of `text` as its UTF-8 bytes: one whole code point, never a lone
// byte of one. Bytes that do not start a valid sequence give U+FFFD.
constexpr std::string_view first_character(std::string_view text) noexcept {
  if (text.empty()) return {};
  const std::size_t n = qovi_core::shared::decode_utf8(text, 0).length;
  return n == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(0, n);
}

}  // namespace detail

struct ChatBubble {
  std::optional<std::string_view> avatar{};  // initials in the circle; not shown for System
  std::optional<std::string_view> name{};    // above the bubble; not shown for System
  std::optional<std::string_view> time{};    // under the bubble, for every role
  std::optional<std::string_view> class_{};  // extra classes of the row
  std::optional<std::string_view> content{};
  ChatRole role = ChatRole::User;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    recipe::ChatClasses root = chat_bubble_classes(ChatBubbleSlot::Root, role);
    root.add_user(class_);
    const bool system = role == ChatRole::System;

    cx.chunk(R"(<div data-chat-bubble="" data-role=")");
    cx.attr(recipe::kRoleNames[static_cast<std::size_t>(role)]);
    cx.chunk(R"(")");
    cx.classes(root);
    cx.chunk(">");
    if (avatar && !system) {
      cx.chunk(R"(<div)");
      cx.classes(chat_bubble_classes(ChatBubbleSlot::Avatar, role));
      cx.chunk(">");
      cx.text(*avatar);
      cx.chunk("</div>");
    }
    cx.chunk(R"(<div class="flex flex-col">)");
    if (name && !system) {
      cx.chunk(R"(<span class="text-xs font-medium text-muted-foreground mb-1 px-1">)");
      cx.text(*name);
      cx.chunk("</span>");
    }
    cx.chunk(R"(<div)");
    cx.classes(chat_bubble_classes(ChatBubbleSlot::Bubble, role));
    cx.chunk(">");
    cx.text(content.value_or(std::string_view{}));
    cx.chunk("</div>");
    if (time) {
      cx.chunk(R"(<span)");
      cx.classes(chat_bubble_classes(ChatBubbleSlot::Time, role));
      cx.chunk(">");
      cx.text(*time);
      cx.chunk("</span>");
    }
    cx.chunk("</div></div>");
    return {};
  }
};

// Looks like an assistant's message whose bubble shows three bouncing dots. Every render
// writes its own style block for the dots' animation, so a page with several indicators
// carries several copies.
struct ChatTypingIndicator {
  std::optional<std::string_view> name{};  // only its first character is shown; "A" without one
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    recipe::ChatClasses root = chat_bubble_classes(ChatBubbleSlot::Root, ChatRole::Assistant);
    root.add_user(class_);
    const std::string_view initial = name && !name->empty() ? detail::first_character(*name) : std::string_view("A");

    cx.chunk(
        R"~(<style>@keyframes vt-typing{0%,60%,100%{transform:translateY(0)}30%{transform:translateY(-4px)}}.vt-dot{width:6px;height:6px;border-radius:50%;background:currentColor;opacity:.5;display:inline-block;animation:vt-typing 1.4s infinite ease-in-out}.vt-dot:nth-child(2){animation-delay:.2s}.vt-dot:nth-child(3){animation-delay:.4s}</style>)~");
    cx.chunk(R"(<div data-chat-typing="")");
    cx.classes(root);
    cx.chunk(">");
    cx.chunk(R"(<div)");
    cx.classes(chat_bubble_classes(ChatBubbleSlot::Avatar, ChatRole::Assistant));
    cx.chunk(">");
    cx.text(initial);
    cx.chunk(R"(</div><div)");
    cx.classes(chat_bubble_classes(ChatBubbleSlot::Bubble, ChatRole::Assistant));
    cx.chunk(">");
    cx.chunk(R"(<div class="flex items-center gap-1.5 py-1">)"
             R"(<span class="vt-dot"></span><span class="vt-dot"></span><span class="vt-dot"></span>)"
             R"(</div></div></div>)");
    return {};
  }
};

// The composer bar: a one-row text area and a square send button. Its six lines are
// joined by line feeds; the space before the extra class is always written, so without
// one the bar's class value ends with a space. Intended.
struct ChatInput {
  std::string_view placeholder{};            // attribute-escaped
  std::optional<std::string_view> class_{};  // attribute-escaped
  bool disabled = false;                     // disables the text area and the button

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    const std::string_view disabled_attr = disabled ? " disabled" : "";
    cx.chunk(R"(<div data-chat-input class="flex items-end gap-2 border-t border-border bg-background p-4 )");
    cx.attr(class_.value_or(std::string_view{}));
    cx.chunk(
        R"(">)"
        "\n"
        R"(<textarea class="flex-1 min-h-[40px] max-h-[120px] rounded-xl border border-input bg-background px-4 py-2.5 text-sm placeholder:text-muted-foreground focus:outline-none focus:ring-2 focus:ring-ring resize-none" placeholder=")");
    cx.attr(placeholder);
    cx.chunk(R"(" rows="1")");
    cx.chunk(disabled_attr);
    cx.chunk(
        "></textarea>\n"
        R"(<button class="inline-flex items-center justify-center rounded-xl h-10 w-10 bg-primary text-primary-foreground hover:bg-primary/90 transition-colors flex-shrink-0" aria-label="Send message")");
    cx.chunk(disabled_attr);
    cx.chunk(
        ">\n"
        R"~(<svg width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><line x1="22" y1="2" x2="11" y2="13"></line><polygon points="22 2 15 22 11 13 2 9 22 2"></polygon></svg>)~"
        "\n</button>\n</div>");
    return {};
  }
};

// The scrolling column that holds the messages.
template <class Children = std::string_view>
struct ChatContainer {
  std::optional<std::string_view> class_{};
  Children children{};

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    return write_container(cx, R"(<div data-chat-container="" class="flex flex-col gap-4 overflow-y-auto p-4)",
                           self.class_, std::forward<Self>(self).children, "</div>");
  }
};

}  // namespace qovi_ui::chat
