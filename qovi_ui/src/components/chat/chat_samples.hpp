// The chat's sample.
#pragma once

#include "qovi_ui/src/components/chat/chat.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::chat {

using namespace qovi_ui::chat;
using qovi_ui::Seq;

// A conversation of a user's bubble, a system bubble and a typing indicator, then a
// disabled input, hostile texts in each.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  QOVI_TRY((ChatContainer<Seq<ChatBubble, ChatBubble, ChatTypingIndicator>>{
      .class_ = "h-[400px]",
      .children =
          Seq{ChatBubble{.avatar = kHostileMarkup, .name = kHostileMarkup, .time = kHostileMarkup, .content = kHostileMarkup},
              ChatBubble{.content = kHostileMarkup, .role = ChatRole::System}, ChatTypingIndicator{.name = kHostileMarkup}}}
                .render(cx)));
  return ChatInput{.placeholder = kHostileMarkup, .disabled = true}.render(cx);
}

QOVI_UI_SAMPLES(hostile);

}  // namespace qovi_ui::samples::chat
