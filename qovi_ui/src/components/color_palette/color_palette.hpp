// The color picker: a trigger showing the chosen colour and its name, a hidden form input
// with the value, and a closed panel with a six-column grid of swatches. Its behaviour is
// two fixed inline click handlers (trigger and swatch) that hold no value of the instance:
// they find the picker's parts from its root hook, so pickers need no ids and any number
// can share a page. Values reach them only through escaped attributes, and a style only
// when they are a CSS colour: anything else is left out of it.
//
// Example:
//   static constexpr Swatch kSwatches[] = {{"#ef4444", "Red"}, {"#3b82f6", "Blue"}};
//   return ColorPicker{.swatches = kSwatches, .name = "accent", .placeholder = "Pick a colour", .value = "#ef4444"}
//       .render(cx);
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/css_color.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_ui::color_palette {

struct Swatch {
  std::string_view value;  // a CSS colour; another text is left out of the swatch's style
  std::string_view name;   // the human label
};

// The name of the first swatch whose value equals `value` byte for byte; nothing when
// `value` is absent or no swatch matches.
constexpr std::optional<std::string_view> selected_label(std::span<const Swatch> swatches,
                                                         std::optional<std::string_view> value) noexcept {
  if (!value) return std::nullopt;
  for (const Swatch& s : swatches)
    if (s.value == *value) return s.name;
  return std::nullopt;
}

namespace detail {

// The trigger's click handler: toggles the panel; after opening, a press outside the
// root closes it. Apostrophes are stored as entities, which the browser decodes.
inline constexpr std::string_view kTriggerScript =
    R"~((function(btn){var root=btn.closest(&#39;[data-color-picker]&#39;);var panel=root.querySelector(&#39;[data-color-panel]&#39;);var open=panel.style.display!==&#39;none&#39;;panel.style.display=open?&#39;none&#39;:&#39;&#39;;if(!open){var close=function(e){if(!root.contains(e.target)){panel.style.display=&#39;none&#39;;document.removeEventListener(&#39;pointerdown&#39;,close)}};setTimeout(function(){document.addEventListener(&#39;pointerdown&#39;,close)},0)}})(this))~";

// A swatch's click handler: copies its value and name into the input, preview and label,
// closes the panel and moves the ring to this swatch.
inline constexpr std::string_view kSwatchScript =
    R"~((function(btn){var root=btn.closest(&#39;[data-color-picker]&#39;);var val=btn.getAttribute(&#39;data-color-value&#39;);var name=btn.getAttribute(&#39;data-color-name&#39;);root.querySelector(&#39;[data-color-input]&#39;).value=val;root.querySelector(&#39;[data-color-preview]&#39;).style.background=val;root.querySelector(&#39;[data-color-label]&#39;).textContent=name;root.querySelector(&#39;[data-color-panel]&#39;).style.display=&#39;none&#39;;root.querySelectorAll(&#39;[data-color-value]&#39;).forEach(function(b){b.classList.remove(&#39;ring-2&#39;,&#39;ring-primary&#39;,&#39;ring-offset-2&#39;)});btn.classList.add(&#39;ring-2&#39;,&#39;ring-primary&#39;,&#39;ring-offset-2&#39;)})(this))~";

inline constexpr std::string_view kSwatchClass =
    "h-8 w-8 rounded-lg border border-border cursor-pointer transition-all hover:scale-110";
inline constexpr std::string_view kSelectedSwatchClass =
    "h-8 w-8 rounded-lg border border-border cursor-pointer transition-all hover:scale-110 ring-2 ring-primary ring-offset-2";

// A colour inside a style attribute: written only when it is a CSS colour, so that no
// value can add a declaration; anything else leaves the declaration without a value.
template <class W>
void write_color(qovi_core::web::WebContext<W>& cx, std::string_view color) {
  if (qovi_core::shared::is_css_color(color)) cx.attr(color);
}

}  // namespace detail

struct ColorPicker {
  std::span<const Swatch> swatches{};
  std::string_view name{};         // the hidden input's name; always written
  std::string_view placeholder{};  // the label when no swatch matches `value`
  std::optional<std::string_view> value{};
  std::optional<std::string_view> class_{};  // the root's extra class, attribute-escaped

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    const std::string_view input_value = value.value_or(std::string_view{});

    cx.chunk(R"(<div data-color-picker="" class="relative inline-block)");
    cx.user_class(class_);
    cx.chunk(R"("><input type="hidden" name=")");
    cx.attr(name);
    cx.chunk(R"(" data-color-input="" value=")");
    cx.attr(input_value);
    cx.chunk(R"("><button type="button" data-color-trigger="" onclick=")");
    cx.chunk(detail::kTriggerScript);
    cx.chunk(
        R"(" class="inline-flex items-center gap-2 rounded-lg border border-input bg-background px-3 py-2 text-sm text-foreground shadow-xs transition-colors hover:bg-accent hover:text-accent-foreground cursor-pointer">)"
        R"(<span data-color-preview="" class="inline-block h-5 w-5 rounded-md border border-border" style="background:)");
    detail::write_color(cx, value.value_or("transparent"));
    cx.chunk(R"(;"></span><span data-color-label="" class="min-w-[4rem]">)");
    cx.text(selected_label(swatches, value).value_or(placeholder));
    // The chevron's path is left unclosed; the svg's end tag closes it. Intended.
    cx.chunk(
        R"(</span><svg class="h-4 w-4 text-muted-foreground" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="m6 9 6 6 6-6"></svg></button>)"
        R"(<div data-color-panel="" style="display:none;position:absolute;top:100%;left:0;z-index:50;margin-top:0.25rem;" class="w-64 rounded-xl border border-border bg-popover p-3 shadow-lg">)"
        R"(<div class="grid grid-cols-6 gap-2">)");
    for (const Swatch& s : swatches) {
      const bool selected = value && s.value == *value;  // every equal swatch, not only the first
      cx.chunk(R"(<button type="button" title=")");
      cx.attr(s.name);
      cx.chunk(R"(" aria-label=")");
      cx.attr(s.name);
      cx.chunk(R"(" data-color-value=")");
      cx.attr(s.value);
      cx.chunk(R"(" data-color-name=")");
      cx.attr(s.name);
      cx.chunk(R"(" class=")");
      cx.attr(selected ? detail::kSelectedSwatchClass : detail::kSwatchClass);
      cx.chunk(R"(" style="background:)");
      detail::write_color(cx, s.value);
      cx.chunk(R"(;" onclick=")");
      cx.chunk(detail::kSwatchScript);
      cx.chunk(R"("></button>)");
    }
    cx.chunk("</div></div></div>");
    return {};
  }
};

}  // namespace qovi_ui::color_palette
