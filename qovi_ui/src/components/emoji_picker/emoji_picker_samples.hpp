// The emoji picker's samples: two searchable pickers over the same categories, and
// hostile texts in every value.
#pragma once

#include <string_view>

#include "qovi_ui/src/components/emoji_picker/emoji_picker.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::emoji_picker {

using namespace qovi_ui::components::emoji_picker::emoji_picker;


// Two searchable pickers over three categories, the last with one entry only.
template <class W>
RenderResult pair(WebContext<W>& cx) {
  static constexpr EmojiEntry kSmileys[] = {{"\xF0\x9F\x98\x80", "Grinning"}, {"\xE2\x9D\xA4\xEF\xB8\x8F", "Red heart"}};
  static constexpr EmojiEntry kLove[] = {{"\xE2\x9D\xA4\xEF\xB8\x8F", "Heart again"}};
  static constexpr EmojiEntry kFood[] = {{"\xF0\x9F\x8D\x8E", "Apple"}};
  static constexpr EmojiCategory kCategories[] = {{"Smileys", kSmileys}, {"Love", kLove}, {"Food", kFood}};
  QOVI_TRY((EmojiPicker{.categories = kCategories, .name = "first", .placeholder = "Pick", .searchable = true}.render(cx)));
  return EmojiPicker{.categories = kCategories, .name = "second", .placeholder = "Pick", .searchable = true}.render(cx);
}

// Hostile texts as an entry and its name, a category's name, and the name, placeholder
// and value; an empty category.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  const EmojiEntry entries[] = {{"\xF0\x9F\x98\x80", "Grinning"}, {kHostileMarkup, kHostileMarkup}};
  const EmojiCategory categories[] = {{kHostileMarkup, entries}, {"Empty", {}}};
  return EmojiPicker{.categories = categories, .name = kHostileMarkup, .placeholder = kHostileMarkup, .value = kHostileMarkup,
                     .searchable = true}
      .render(cx);
}

template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"pair", pair<W>},
    {"hostile", hostile<W>},
};

}  // namespace qovi_ui::samples::emoji_picker
