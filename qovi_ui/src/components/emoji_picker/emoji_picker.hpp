// The emoji picker: a trigger showing the chosen emoji and its label, a hidden form input
// with the emoji, and a closed panel with an optional search field and a grid of emoji
// buttons per category. Its behaviour is three fixed inline handlers (trigger, search and
// emoji button) that hold no value of the instance: they find the picker's parts from its
// root hook, so pickers need no ids and any number can share a page.
//
// Example:
//   static constexpr EmojiEntry kFaces[] = {{"\U0001F600", "Grinning face"}, {"\u2764\uFE0F", "Red heart"}};
//   static constexpr EmojiCategory kCategories[] = {{"Smileys", kFaces}};
//   return EmojiPicker{.categories = kCategories, .name = "mood", .placeholder = "Pick an emoji", .searchable = true}
//       .render(cx);
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_ui::emoji_picker {

struct EmojiEntry {
  std::string_view emoji;  // one or more code points
  std::string_view label;  // "Red heart"
};

struct EmojiCategory {
  std::string_view name;
  std::span<const EmojiEntry> entries;
};

// Shown when no value is set: U+1F642, slightly smiling face.
inline constexpr std::string_view kDefaultEmoji = "\xF0\x9F\x99\x82";

// The label of the first entry, in category order, whose emoji equals `value` byte for
// byte (variation selectors and skin tones count); nothing when none does.
constexpr std::optional<std::string_view> find_label(std::span<const EmojiCategory> categories,
                                                     std::string_view value) noexcept {
  for (const EmojiCategory& c : categories)
    for (const EmojiEntry& e : c.entries)
      if (e.emoji == value) return e.label;
  return std::nullopt;
}

namespace detail {

// The trigger's click handler: toggles the panel; after opening, a press outside the
// root closes it. Apostrophes and quotes are stored as entities, which the browser decodes.
inline constexpr std::string_view kTriggerScript =
    R"~((function(btn){var root=btn.closest(&#39;[data-emoji-picker]&#39;);var panel=root.querySelector(&#39;[data-emoji-panel]&#39;);var open=panel.style.display!==&#39;none&#39;;panel.style.display=open?&#39;none&#39;:&#39;&#39;;if(!open){var close=function(e){if(!root.contains(e.target)){panel.style.display=&#39;none&#39;;document.removeEventListener(&#39;pointerdown&#39;,close)}};setTimeout(function(){document.addEventListener(&#39;pointerdown&#39;,close)},0)}})(this))~";

// The search field's input handler: shows the buttons whose label holds the query, and
// hides the categories left without a visible button.
inline constexpr std::string_view kSearchScript =
    R"~((function(input){var q=input.value.toLowerCase();var root=input.closest(&#39;[data-emoji-picker]&#39;);root.querySelectorAll(&#39;[data-emoji-btn]&#39;).forEach(function(btn){var label=btn.getAttribute(&#39;aria-label&#39;).toLowerCase();btn.style.display=label.indexOf(q)!==-1?&#39;&#39;:&#39;none&#39;});root.querySelectorAll(&#39;[data-emoji-category]&#39;).forEach(function(cat){var visible=cat.querySelectorAll(&#39;[data-emoji-btn]:not([style*=&quot;display: none&quot;]):not([style*=&quot;display:none&quot;])&#39;);cat.style.display=visible.length?&#39;&#39;:&#39;none&#39;})})(this))~";

// An emoji button's click handler: copies its emoji and label into the input, preview and
// label, and closes the panel.
inline constexpr std::string_view kSelectScript =
    R"~((function(btn){var root=btn.closest(&#39;[data-emoji-picker]&#39;);var emoji=btn.getAttribute(&#39;data-emoji-value&#39;);var label=btn.getAttribute(&#39;aria-label&#39;);root.querySelector(&#39;[data-emoji-input]&#39;).value=emoji;root.querySelector(&#39;[data-emoji-preview]&#39;).textContent=emoji;root.querySelector(&#39;[data-emoji-label]&#39;).textContent=label;root.querySelector(&#39;[data-emoji-panel]&#39;).style.display=&#39;none&#39;})(this))~";

}  // namespace detail

struct EmojiPicker {
  std::span<const EmojiCategory> categories{};
  std::string_view name{};         // the hidden input's name; always written
  std::string_view placeholder{};  // the label when the value is unset or not listed
  std::optional<std::string_view> value{};
  std::optional<std::string_view> class_{};  // extra classes of the root, attribute-escaped
  bool searchable = false;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    const std::optional<std::string_view> label = value ? find_label(categories, *value) : std::nullopt;

    cx.chunk(R"~(<div data-emoji-picker="" class="relative inline-block)~");
    cx.user_class(class_);
    cx.chunk(R"~("><input type="hidden" name=")~");
    cx.attr(name);
    cx.chunk(R"~(" data-emoji-input="" value=")~");
    cx.attr(value.value_or(std::string_view{}));
    cx.chunk(R"~("><button type="button" data-emoji-trigger="" onclick=")~");
    cx.chunk(detail::kTriggerScript);
    cx.chunk(
        R"~(" class="inline-flex items-center gap-2 rounded-lg border border-input bg-background px-3 py-2 text-sm text-foreground shadow-xs transition-colors hover:bg-accent hover:text-accent-foreground cursor-pointer"><span data-emoji-preview="" class="text-xl leading-none">)~");
    cx.text(value.value_or(kDefaultEmoji));
    cx.chunk(R"~(</span><span data-emoji-label="" class="min-w-[4rem]">)~");
    cx.text(label.value_or(placeholder));
    // The chevron's path is left unclosed; the svg's end tag closes it. Intended.
    cx.chunk(
        R"~(</span><svg class="h-4 w-4 text-muted-foreground" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="m6 9 6 6 6-6"></svg></button><div data-emoji-panel="" style="display:none;position:absolute;top:100%;left:0;z-index:50;margin-top:0.25rem;" class="w-80 rounded-xl border border-border bg-popover p-3 shadow-lg">)~");
    if (searchable) {
      cx.chunk(
          R"~(<div class="mb-3"><input type="search" placeholder="Search emoji..." data-emoji-search="" class="h-9 w-full rounded-lg border border-input bg-background px-3 text-sm text-foreground placeholder:text-muted-foreground" oninput=")~");
      cx.chunk(detail::kSearchScript);
      cx.chunk(R"~("></div>)~");
    }
    cx.chunk(R"~(<div class="max-h-64 space-y-3 overflow-y-auto">)~");
    for (const EmojiCategory& category : categories) {
      cx.chunk(
          R"~(<div data-emoji-category="" class="space-y-1.5"><div class="text-xs font-semibold uppercase tracking-wide text-muted-foreground">)~");
      cx.text(category.name);
      cx.chunk(R"~(</div><div class="grid grid-cols-8 gap-1">)~");
      for (const EmojiEntry& e : category.entries) {
        cx.chunk(R"~(<button type="button" data-emoji-btn="" data-emoji-value=")~");
        cx.attr(e.emoji);
        cx.chunk(R"~(" title=")~");
        cx.attr(e.label);
        cx.chunk(R"~(" aria-label=")~");
        cx.attr(e.label);
        cx.chunk(
            R"~(" class="flex aspect-square items-center justify-center rounded-lg text-xl transition-colors hover:bg-accent cursor-pointer" onclick=")~");
        cx.chunk(detail::kSelectScript);
        cx.chunk(R"~(">)~");
        cx.text(e.emoji);
        cx.chunk(R"~(</button>)~");
      }
      cx.chunk(R"~(</div></div>)~");
    }
    cx.chunk(R"~(</div></div></div>)~");
    return {};
  }
};

}  // namespace qovi_ui::emoji_picker
