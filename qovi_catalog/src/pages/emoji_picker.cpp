// The Emoji Picker page body, in document order, and the page's two emoji tables.
#include "qovi_catalog/src/pages/emoji_picker.hpp"

#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_catalog/src/pages/picker_frame.hpp"
#include "qovi_ui/src/components/emoji_picker/emoji_picker.hpp"

namespace qovi_catalog::pages::emoji_picker {

namespace {

using live_example::show;
using picker_frame::Row;

constexpr qovi_ui::emoji_picker::EmojiEntry kSmileys[] = {
    {"😀", "Grinning face"},
    {"😄", "Smiling face"},
    {"😊", "Blushing face"},
    {"🥳", "Partying face"},
    {"😎", "Cool face"},
    {"🤔", "Thinking face"},
    {"😭", "Loudly crying face"},
    {"🥹", "Holding back tears"},
    {"😤", "Huffing face"},
    {"🫠", "Melting face"},
    {"🤩", "Star-struck"},
    {"😴", "Sleeping face"},
    {"🤯", "Mind blown"},
    {"🥰", "Smiling with hearts"},
    {"😈", "Smiling devil"},
    {"🤡", "Clown face"},
};
constexpr qovi_ui::emoji_picker::EmojiEntry kPeople[] = {
    {"🙌", "Raising hands"},
    {"👏", "Clapping hands"},
    {"🤝", "Handshake"},
    {"💪", "Flexed biceps"},
    {"👀", "Eyes"},
    {"🫶", "Heart hands"},
    {"🙏", "Folded hands"},
    {"✍️", "Writing hand"},
};
constexpr qovi_ui::emoji_picker::EmojiEntry kObjects[] = {
    {"🔥", "Fire"},
    {"✨", "Sparkles"},
    {"🎯", "Bullseye"},
    {"🚀", "Rocket"},
    {"💡", "Light bulb"},
    {"📦", "Package"},
    {"🧪", "Test tube"},
    {"🛠️", "Hammer and wrench"},
    {"💎", "Gem stone"},
    {"📈", "Chart increasing"},
    {"🏆", "Trophy"},
    {"🎉", "Party popper"},
    {"💰", "Money bag"},
    {"📌", "Pin"},
    {"🔔", "Bell"},
    {"⚡", "Lightning"},
};
constexpr qovi_ui::emoji_picker::EmojiCategory kEmojiCategories[] = {
    {"Smileys", kSmileys},
    {"People", kPeople},
    {"Objects", kObjects},
};

constexpr qovi_ui::emoji_picker::EmojiEntry kReactions[] = {
    {"👍", "Thumbs up"},
    {"❤️", "Red heart"},
    {"🎉", "Party popper"},
    {"👀", "Eyes"},
    {"🔥", "Fire"},
    {"✅", "Check mark"},
};
constexpr qovi_ui::emoji_picker::EmojiCategory kQuickReactions[] = {
    {"Quick reactions", kReactions},
};

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  picker_frame::title(cx, "Emoji Picker", "A button that opens a popover with searchable categorized emoji grid. Includes a hidden form input.");

  picker_frame::section(cx, "Default picker", "Click to open a categorized emoji panel with search. Selection updates the trigger and hidden input.");
  show(cx, qovi_ui::emoji_picker::EmojiPicker{.categories = kEmojiCategories,
                           .name = "project_emoji",
                           .placeholder = "Pick an emoji",
                           .value = "🚀",
                           .searchable = true});
  cx.chunk(picker_frame::kEndSection);

  picker_frame::section(cx, "Quick reactions", "Compact picker without search — ideal for comment reactions or toolbars.");
  show(cx, qovi_ui::emoji_picker::EmojiPicker{.categories = kQuickReactions,
                           .name = "reaction",
                           .placeholder = "React",
                           .value = "❤️"});
  cx.chunk(picker_frame::kEndSection);

  picker_frame::section(cx, "Multiple pickers", "Each picker is independent. Use in forms for status icons, project labels, or category tags.", Row::Wrapping);
  picker_frame::column(cx, "Status");
  show(cx, qovi_ui::emoji_picker::EmojiPicker{.categories = kQuickReactions,
                           .name = "status_emoji",
                           .placeholder = "Status",
                           .value = "✅"});
  cx.chunk(picker_frame::kEndColumn);
  picker_frame::column(cx, "Category");
  show(cx, qovi_ui::emoji_picker::EmojiPicker{.categories = kEmojiCategories,
                           .name = "category_emoji",
                           .placeholder = "Category",
                           .searchable = true});
  cx.chunk(picker_frame::kEndColumn);
  cx.chunk(picker_frame::kEndSection);
  cx.chunk(picker_frame::kPageEnd);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Emoji Picker", "emoji_picker", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::emoji_picker
