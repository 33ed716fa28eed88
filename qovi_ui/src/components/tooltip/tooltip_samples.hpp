// The tooltip's samples: a tooltip of each delay, on every side and alignment, and hostile
// texts in every value; the catalog page's rows (sides, alignments, delays, icon buttons,
// rich content, focus).
#pragma once

#include <optional>
#include <string_view>

#include "qovi_ui/src/components/overlay/sample_parts.hpp"
#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/tooltip/tooltip.hpp"

namespace qovi_ui::samples::tooltip {

using namespace qovi_ui::tooltip;

// A tooltip "Hint" on a "Hover" trigger, placed by `Side` and `Align`, shown after `Delay`.
template <class W, TooltipSide Side = TooltipSide::Top, TooltipAlign Align = TooltipAlign::Center,
          TooltipDelay Delay = TooltipDelay::Normal>
RenderResult placed(WebContext<W>& cx) {
  return Tooltip<>{.side = Side,
                   .align = Align,
                   .delay = Delay,
                   .trigger = TooltipTrigger<>{.children = "Hover"},
                   .content = TooltipContent<>{.children = "Hint"}}
      .render(cx);
}

// Hostile texts in the trigger's class and label and in the bubble, with no delay and
// the longest.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  for (auto delay : {TooltipDelay::None, TooltipDelay::Long}) {
    QOVI_TRY((Tooltip<>{.delay = delay,
                        .trigger = TooltipTrigger<>{.class_ = kHostile, .children = kHostile},
                        .content = TooltipContent<>{.children = kHostile}}
                  .render(cx)));
  }
  return {};
}

namespace detail {

// The trigger classes: plain class strings on the trigger's span.
inline constexpr std::string_view kPrimary =
    "inline-flex items-center justify-center rounded-md bg-primary px-4 py-2 text-sm font-medium text-primary-foreground";
inline constexpr std::string_view kSecondary =
    "inline-flex items-center justify-center rounded-md bg-secondary px-4 py-2 text-sm font-medium text-secondary-foreground";
inline constexpr std::string_view kOutline =
    "inline-flex items-center justify-center rounded-md border border-input bg-background px-4 py-2 text-sm font-medium text-foreground hover:bg-accent";
inline constexpr std::string_view kIcon =
    "inline-flex items-center justify-center rounded-md border border-input bg-background size-10 text-foreground hover:bg-accent";

// The icon triggers' svg: the opening tag, then the shapes, then "</svg>".
#define QOVI_SAMPLE_TOOLTIP_ICON(shapes) \
  R"(<svg class="size-4" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)" shapes \
  "</svg>"
inline constexpr std::string_view kAddIcon = QOVI_SAMPLE_TOOLTIP_ICON(R"(<path d="M12 5v14M5 12h14"/>)");
inline constexpr std::string_view kEditIcon = QOVI_SAMPLE_TOOLTIP_ICON(
    R"(<path d="M11 4H4a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h14a2 2 0 0 0 2-2v-7"/><path d="M18.5 2.5a2.121 2.121 0 0 1 3 3L12 15l-4 1 1-4 9.5-9.5z"/>)");
inline constexpr std::string_view kDeleteIcon = QOVI_SAMPLE_TOOLTIP_ICON(
    R"(<polyline points="3 6 5 6 21 6"/><path d="M19 6v14a2 2 0 0 1-2 2H7a2 2 0 0 1-2-2V6m3 0V4a2 2 0 0 1 2-2h4a2 2 0 0 1 2 2v2"/>)");
inline constexpr std::string_view kSearchIcon =
    QOVI_SAMPLE_TOOLTIP_ICON(R"(<circle cx="11" cy="11" r="8"/><line x1="21" y1="21" x2="16.65" y2="16.65"/>)");
#undef QOVI_SAMPLE_TOOLTIP_ICON

inline constexpr std::string_view kShortcutContent =
    R"(<span class="flex items-center gap-2">Save<kbd class="inline-flex items-center rounded bg-muted px-1.5 py-0.5 text-[10px] font-mono font-medium text-muted-foreground">Ctrl+S</kbd></span>)";
inline constexpr std::string_view kDescriptionContent =
    R"(<div class="space-y-1"><p class="font-medium">Keyboard Navigation</p><p class="text-muted-foreground">Use Tab to move focus between interactive elements.</p></div>)";

// One tooltip of a row: its trigger and content, placement and delay.
struct Demo {
  std::string_view trigger_class;
  Child trigger;
  Child content;
  TooltipSide side = TooltipSide::Top;
  TooltipAlign align = TooltipAlign::Center;
  TooltipDelay delay = TooltipDelay::Normal;
  std::optional<std::string_view> content_class{};
};

inline constexpr Demo kDefault[] = {{kPrimary, text("Hover me"), text("This is a tooltip")}};

inline constexpr Demo kSides[] = {
    {kOutline, text("Top"), text("Tooltip on top"), TooltipSide::Top},
    {kOutline, text("Bottom"), text("Tooltip on bottom"), TooltipSide::Bottom},
    {kOutline, text("Left"), text("Tooltip on left"), TooltipSide::Left},
    {kOutline, text("Right"), text("Tooltip on right"), TooltipSide::Right},
};

inline constexpr Demo kAlignments[] = {
    {kOutline, text("Start"), text("Aligned to start"), TooltipSide::Top, TooltipAlign::Start},
    {kOutline, text("Center"), text("Aligned to center"), TooltipSide::Top, TooltipAlign::Center},
    {kOutline, text("End"), text("Aligned to end"), TooltipSide::Top, TooltipAlign::End},
};

inline constexpr Demo kDelays[] = {
    {kOutline, text("None (0ms)"), text("No delay"), TooltipSide::Top, TooltipAlign::Center, TooltipDelay::None},
    {kOutline, text("Short (100ms)"), text("Short delay"), TooltipSide::Top, TooltipAlign::Center, TooltipDelay::Short},
    {kOutline, text("Normal (200ms)"), text("Normal delay (default)"), TooltipSide::Top, TooltipAlign::Center,
     TooltipDelay::Normal},
    {kOutline, text("Long (400ms)"), text("Long delay"), TooltipSide::Top, TooltipAlign::Center, TooltipDelay::Long},
};

inline constexpr Demo kIcons[] = {
    {kIcon, markup(kAddIcon), text("Add item")},
    {kIcon, markup(kEditIcon), text("Edit")},
    {kIcon, markup(kDeleteIcon), text("Delete")},
    {kIcon, markup(kSearchIcon), text("Search")},
};

inline constexpr Demo kRich[] = {
    {kOutline, text("With shortcut"), markup(kShortcutContent)},
    {kOutline, text("With description"), markup(kDescriptionContent), TooltipSide::Bottom, TooltipAlign::Center,
     TooltipDelay::Normal, "whitespace-normal max-w-xs"},
};

inline constexpr Demo kAccessibility[] = {
    {kPrimary, text("Tab to focus me"), text("This tooltip appears on keyboard focus too")},
    {kSecondary, text("Instant on focus"), text("Zero delay for immediate feedback"), TooltipSide::Bottom,
     TooltipAlign::Center, TooltipDelay::None},
};

// The tooltips of `Demos`, written back to back.
template <class W, const auto& Demos>
RenderResult row(WebContext<W>& cx) {
  for (const Demo& d : Demos) {
    QOVI_TRY((Tooltip<TooltipTrigger<Child>, TooltipContent<Child>>{
        .side = d.side,
        .align = d.align,
        .delay = d.delay,
        .trigger = TooltipTrigger<Child>{.class_ = d.trigger_class, .children = d.trigger},
        .content = TooltipContent<Child>{.class_ = d.content_class, .children = d.content},
    }
                  .render(cx)));
  }
  return {};
}

}  // namespace detail

using enum TooltipDelay;
using enum TooltipSide;
using enum TooltipAlign;

// A tooltip of each delay at the default place (top, centred), then one at every other
// place.
QOVI_UI_SAMPLE_OF(normal, placed<W>);
QOVI_UI_SAMPLE_OF(none, placed<W, Top, Center, None>);
QOVI_UI_SAMPLE_OF(short_, placed<W, Top, Center, Short>);
QOVI_UI_SAMPLE_OF(long_, placed<W, Top, Center, Long>);
QOVI_UI_SAMPLES_AT_EVERY_PLACE(placed, TooltipSide, TooltipAlign);

// The catalog page's rows: a tooltip with the defaults on a primary trigger; one on each
// side; one of each alignment; one of each delay; icon-only buttons labelled by their
// tooltips; tooltips holding a shortcut and a description; tooltips shown on keyboard
// focus, one with no delay.
QOVI_UI_SAMPLE_OF(basic, detail::row<W, detail::kDefault>);
QOVI_UI_SAMPLE_OF(sides, detail::row<W, detail::kSides>);
QOVI_UI_SAMPLE_OF(alignments, detail::row<W, detail::kAlignments>);
QOVI_UI_SAMPLE_OF(delays, detail::row<W, detail::kDelays>);
QOVI_UI_SAMPLE_OF(icons, detail::row<W, detail::kIcons>);
QOVI_UI_SAMPLE_OF(rich, detail::row<W, detail::kRich>);
QOVI_UI_SAMPLE_OF(focus, detail::row<W, detail::kAccessibility>);

QOVI_UI_SAMPLES(normal, none, short_, long_, top_start, top_end, bottom_center, bottom_start, bottom_end, left_center,
                left_start, left_end, right_center, right_start, right_end, hostile, basic, sides, alignments, delays,
                icons, rich, focus);

}  // namespace qovi_ui::samples::tooltip
