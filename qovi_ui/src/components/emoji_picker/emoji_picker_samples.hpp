// The emoji picker's samples: two searchable pickers over the same categories, hostile
// texts in every value, and the catalog page's pickers.
#pragma once

#include <string_view>

#include "qovi_ui/src/components/emoji_picker/emoji_picker.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::emoji_picker {

using namespace qovi_ui::emoji_picker;

// Two searchable pickers over three categories, the last with one entry only.
template <class W>
RenderResult pair(WebContext<W>& cx) {
  static constexpr EmojiEntry kSmileys[] = {{"\xF0\x9F\x98\x80", "Grinning"}, {"\xE2\x9D\xA4\xEF\xB8\x8F", "Red heart"}};
  static constexpr EmojiEntry kLove[] = {{"\xE2\x9D\xA4\xEF\xB8\x8F", "Heart again"}};
  static constexpr EmojiEntry kFood[] = {{"\xF0\x9F\x8D\x8E", "Apple"}};
  static constexpr EmojiCategory kCategories[] = {{"Smileys", kSmileys}, {"Love", kLove}, {"Food", kFood}};
  QOVI_TRY(
      (EmojiPicker{.categories = kCategories, .name = "first", .placeholder = "Pick", .searchable = true}.render(cx)));
  return EmojiPicker{.categories = kCategories, .name = "second", .placeholder = "Pick", .searchable = true}.render(cx);
}

// Hostile texts as an entry and its name, a category's name, and the name, placeholder
// and value; an empty category.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  const EmojiEntry entries[] = {{"\xF0\x9F\x98\x80", "Grinning"}, {kHostileMarkup, kHostileMarkup}};
  const EmojiCategory categories[] = {{kHostileMarkup, entries}, {"Empty", {}}};
  return EmojiPicker{.categories = categories,
                     .name = kHostileMarkup,
                     .placeholder = kHostileMarkup,
                     .value = kHostileMarkup,
                     .searchable = true}
      .render(cx);
}

// The catalog page's categories: smileys, people and objects; and quick reactions.
inline constexpr EmojiEntry kSmileys[] = {
    {"😀", "Grinning face"},      {"😄", "Smiling face"},
    {"😊", "Blushing face"},      {"🥳", "Partying face"},
    {"😎", "Cool face"},          {"🤔", "Thinking face"},
    {"😭", "Loudly crying face"}, {"🥹", "Holding back tears"},
    {"😤", "Huffing face"},       {"🫠", "Melting face"},
    {"🤩", "Star-struck"},     {"😴", "Sleeping face"},
    {"🤯", "Mind blown"},      {"🥰", "Smiling with hearts"},
    {"😈", "Smiling devil"},      {"🤡", "Clown face"},
};
inline constexpr EmojiEntry kPeople[] = {
    {"🙌", "Raising hands"}, {"👏", "Clapping hands"}, {"🤝", "Handshake"}, {"💪", "Flexed biceps"},
    {"👀", "Eyes"},          {"🫶", "Heart hands"}, {"🙏", "Folded hands"}, {"✍️", "Writing hand"},
};
inline constexpr EmojiEntry kObjects[] = {
    {"🔥", "Fire"},         {"✨", "Sparkles"},
    {"🎯", "Bullseye"},     {"🚀", "Rocket"},
    {"💡", "Light bulb"},   {"📦", "Package"},
    {"🧪", "Test tube"}, {"🛠️", "Hammer and wrench"},
    {"💎", "Gem stone"},    {"📈", "Chart increasing"},
    {"🏆", "Trophy"},       {"🎉", "Party popper"},
    {"💰", "Money bag"},    {"📌", "Pin"},
    {"🔔", "Bell"},         {"⚡", "Lightning"},
};
inline constexpr EmojiCategory kEmojiCategories[] = {
    {"Smileys", kSmileys},
    {"People", kPeople},
    {"Objects", kObjects},
};

inline constexpr EmojiEntry kReactions[] = {
    {"👍", "Thumbs up"}, {"❤️", "Red heart"}, {"🎉", "Party popper"},
    {"👀", "Eyes"},      {"🔥", "Fire"},           {"✅", "Check mark"},
};
inline constexpr EmojiCategory kQuickReactions[] = {
    {"Quick reactions", kReactions},
};

// The three categories, searchable, a rocket selected.
template <class W>
RenderResult project(WebContext<W>& cx) {
  return EmojiPicker{.categories = kEmojiCategories,
                     .name = "project_emoji",
                     .placeholder = "Pick an emoji",
                     .value = "🚀",
                     .searchable = true}
      .render(cx);
}

// Quick reactions without search, a heart selected.
template <class W>
RenderResult reactions(WebContext<W>& cx) {
  return EmojiPicker{.categories = kQuickReactions, .name = "reaction", .placeholder = "React", .value = "❤️"}.render(
      cx);
}

// A status and a category picker, side by side on the page.
template <class W>
RenderResult status(WebContext<W>& cx) {
  return EmojiPicker{.categories = kQuickReactions, .name = "status_emoji", .placeholder = "Status", .value = "✅"}.render(
      cx);
}

template <class W>
RenderResult category(WebContext<W>& cx) {
  return EmojiPicker{.categories = kEmojiCategories, .name = "category_emoji", .placeholder = "Category", .searchable = true}
      .render(cx);
}

QOVI_UI_SAMPLES(pair, hostile, project, reactions, status, category);

}  // namespace qovi_ui::samples::emoji_picker
