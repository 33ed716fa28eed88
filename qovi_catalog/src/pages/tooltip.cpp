// The Tooltip page body, in document order: each section is a table of tooltips.
#include "qovi_catalog/src/pages/tooltip.hpp"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/tooltip/tooltip.hpp"

namespace qovi_catalog::pages::tooltip {

namespace {

using live_example::Child;
using live_example::markup;
using live_example::text;
using qovi_ui::tooltip::TooltipAlign;
using qovi_ui::tooltip::TooltipDelay;
using qovi_ui::tooltip::TooltipSide;

// The trigger classes: plain class strings on the trigger's span.
constexpr std::string_view kPrimary =
    "inline-flex items-center justify-center rounded-md bg-primary px-4 py-2 text-sm font-medium text-primary-foreground";
constexpr std::string_view kSecondary =
    "inline-flex items-center justify-center rounded-md bg-secondary px-4 py-2 text-sm font-medium text-secondary-foreground";
constexpr std::string_view kOutline =
    "inline-flex items-center justify-center rounded-md border border-input bg-background px-4 py-2 text-sm font-medium text-foreground hover:bg-accent";
constexpr std::string_view kIcon =
    "inline-flex items-center justify-center rounded-md border border-input bg-background size-10 text-foreground hover:bg-accent";

// The icon triggers' svg: the opening tag, then the shapes, then "</svg>".
#define QOVI_TOOLTIP_ICON(shapes) \
  R"(<svg class="size-4" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)" shapes \
  "</svg>"
constexpr std::string_view kAddIcon = QOVI_TOOLTIP_ICON(R"(<path d="M12 5v14M5 12h14"/>)");
constexpr std::string_view kEditIcon = QOVI_TOOLTIP_ICON(
    R"(<path d="M11 4H4a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h14a2 2 0 0 0 2-2v-7"/><path d="M18.5 2.5a2.121 2.121 0 0 1 3 3L12 15l-4 1 1-4 9.5-9.5z"/>)");
constexpr std::string_view kDeleteIcon = QOVI_TOOLTIP_ICON(
    R"(<polyline points="3 6 5 6 21 6"/><path d="M19 6v14a2 2 0 0 1-2 2H7a2 2 0 0 1-2-2V6m3 0V4a2 2 0 0 1 2-2h4a2 2 0 0 1 2 2v2"/>)");
constexpr std::string_view kSearchIcon =
    QOVI_TOOLTIP_ICON(R"(<circle cx="11" cy="11" r="8"/><line x1="21" y1="21" x2="16.65" y2="16.65"/>)");
#undef QOVI_TOOLTIP_ICON

constexpr std::string_view kShortcutContent =
    R"(<span class="flex items-center gap-2">Save<kbd class="inline-flex items-center rounded bg-muted px-1.5 py-0.5 text-[10px] font-mono font-medium text-muted-foreground">Ctrl+S</kbd></span>)";
constexpr std::string_view kDescriptionContent =
    R"(<div class="space-y-1"><p class="font-medium">Keyboard Navigation</p><p class="text-muted-foreground">Use Tab to move focus between interactive elements.</p></div>)";

// One demo: a tooltip with both a trigger and a content.
struct Demo {
  std::string_view trigger_class;
  Child trigger;
  Child content;
  TooltipSide side = TooltipSide::Top;
  TooltipAlign align = TooltipAlign::Center;
  TooltipDelay delay = TooltipDelay::Normal;
  std::optional<std::string_view> content_class{};
};

constexpr Demo kDefault[] = {{kPrimary, text("Hover me"), text("This is a tooltip")}};

constexpr Demo kSides[] = {
    {kOutline, text("Top"), text("Tooltip on top"), TooltipSide::Top},
    {kOutline, text("Bottom"), text("Tooltip on bottom"), TooltipSide::Bottom},
    {kOutline, text("Left"), text("Tooltip on left"), TooltipSide::Left},
    {kOutline, text("Right"), text("Tooltip on right"), TooltipSide::Right},
};

constexpr Demo kAlignments[] = {
    {kOutline, text("Start"), text("Aligned to start"), TooltipSide::Top, TooltipAlign::Start},
    {kOutline, text("Center"), text("Aligned to center"), TooltipSide::Top, TooltipAlign::Center},
    {kOutline, text("End"), text("Aligned to end"), TooltipSide::Top, TooltipAlign::End},
};

constexpr Demo kDelays[] = {
    {kOutline, text("None (0ms)"), text("No delay"), TooltipSide::Top, TooltipAlign::Center, TooltipDelay::None},
    {kOutline, text("Short (100ms)"), text("Short delay"), TooltipSide::Top, TooltipAlign::Center, TooltipDelay::Short},
    {kOutline, text("Normal (200ms)"), text("Normal delay (default)"), TooltipSide::Top, TooltipAlign::Center,
     TooltipDelay::Normal},
    {kOutline, text("Long (400ms)"), text("Long delay"), TooltipSide::Top, TooltipAlign::Center, TooltipDelay::Long},
};

constexpr Demo kIcons[] = {
    {kIcon, markup(kAddIcon), text("Add item")},
    {kIcon, markup(kEditIcon), text("Edit")},
    {kIcon, markup(kDeleteIcon), text("Delete")},
    {kIcon, markup(kSearchIcon), text("Search")},
};

constexpr Demo kRich[] = {
    {kOutline, text("With shortcut"), markup(kShortcutContent)},
    {kOutline, text("With description"), markup(kDescriptionContent), TooltipSide::Bottom, TooltipAlign::Center,
     TooltipDelay::Normal, "whitespace-normal max-w-xs"},
};

constexpr Demo kAccessibility[] = {
    {kPrimary, text("Tab to focus me"), text("This tooltip appears on keyboard focus too")},
    {kSecondary, text("Instant on focus"), text("Zero delay for immediate feedback"), TooltipSide::Bottom,
     TooltipAlign::Center, TooltipDelay::None},
};

constexpr std::string_view kCentered = "flex items-center justify-center py-8";
constexpr std::string_view kWrapped = "flex flex-wrap items-center justify-center gap-8 py-8";
constexpr std::string_view kIconRow = "flex flex-wrap items-center justify-center gap-6 py-8";

// One section: the frame around its tooltips, written back to back.
template <class W>
void section(qovi_core::web::WebContext<W>& cx, std::string_view heading, std::string_view sentence,
             std::string_view inner, std::span<const Demo> demos) {
  demo_frame::section(cx, heading, sentence, inner);
  for (const Demo& d : demos) {
    live_example::show(
        cx, qovi_ui::tooltip::Tooltip<qovi_ui::tooltip::TooltipTrigger<Child>, qovi_ui::tooltip::TooltipContent<Child>>{
                .side = d.side,
                .align = d.align,
                .delay = d.delay,
                .trigger = qovi_ui::tooltip::TooltipTrigger<Child>{.class_ = d.trigger_class, .children = d.trigger},
                .content = qovi_ui::tooltip::TooltipContent<Child>{.class_ = d.content_class, .children = d.content},
            });
  }
  demo_frame::layout_section_end(cx);
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Tooltip",
                     "Displays informative text on hover or keyboard focus. Unlike Popover, tooltips are "
                     "non-interactive and meant for brief content.");
  section(cx, "Default", "A basic tooltip with default settings (top side, center alignment, normal delay).", kCentered,
          kDefault);
  section(cx, "Sides", "Tooltips can be placed on any side of the trigger element.", kWrapped, kSides);
  section(cx, "Alignment", "Control the alignment of the tooltip relative to its trigger.", kWrapped, kAlignments);
  section(cx, "Delay",
          "Control the delay before the tooltip appears. Available presets: None (0ms), Short (100ms), Normal "
          "(200ms), and Long (400ms).",
          kWrapped, kDelays);
  section(cx, "With Icons", "Tooltips work well as labels for icon-only buttons.", kIconRow, kIcons);
  section(cx, "Rich Content", "Tooltip content can include HTML for richer formatting.", kWrapped, kRich);
  section(cx, "Accessibility",
          R"(Tooltips are keyboard accessible via focus. The trigger element receives tabindex="0" and the content has role="tooltip" for screen reader support.)",
          kWrapped, kAccessibility);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Tooltip", "tooltip", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::tooltip
