// The Popover page body, in document order.
#include "qovi_catalog/src/pages/popover.hpp"

#include <optional>
#include <span>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/popover/popover.hpp"

namespace qovi_catalog::pages::popover {

namespace {

using live_example::Markup;
using qovi_ui::popover::PopoverAlign;
using qovi_ui::popover::PopoverSide;

// One demo: a popover with a trigger label and fixed content markup.
struct Demo {
  std::string_view label;
  std::string_view children;
  PopoverSide side = PopoverSide::Bottom;
  PopoverAlign align = PopoverAlign::Center;
  bool open = false;
  std::optional<std::string_view> trigger_class{};
};

// Writes one popover. An open one is written open throughout (root, trigger and shown
// panel), so that the reader sees the panel and the first click closes it.
template <class W>
void write_popover(qovi_core::web::WebContext<W>& cx, const Demo& d) {
  cx.chunk(d.open ? R"(<div data-popover-root="" data-state="open" data-side=")"
                  : R"(<div data-popover-root="" data-state="closed" data-side=")");
  cx.attr(qovi_ui::popover::kSideWords[static_cast<std::size_t>(d.side)]);
  cx.chunk(R"(" data-align=")");
  cx.attr(qovi_ui::popover::kAlignWords[static_cast<std::size_t>(d.align)]);
  cx.chunk(R"(" style="position: relative; display: inline-block;">)");
  (void)qovi_ui::popover::PopoverTrigger<>{.class_ = d.trigger_class, .children = d.label}.render(cx, d.open);
  (void)qovi_ui::popover::PopoverContent<Markup>{.children = Markup{d.children}}.render(cx, d.open);
  cx.chunk("</div>");
}

// Popovers side by side, each in its own centred cell.
template <class W>
void write_cells(qovi_core::web::WebContext<W>& cx, std::span<const Demo> demos) {
  for (const Demo& d : demos) {
    cx.chunk(R"(<div class="text-center">)");
    write_popover(cx, d);
    cx.chunk("</div>");
  }
}

constexpr std::string_view kCentered = "flex justify-center";
constexpr std::string_view kRow = "flex flex-wrap items-center justify-center gap-6";

// The heading block of the default popover and of the form.
#define QOVI_POPOVER_DIMENSIONS \
  R"(<div class="space-y-2"><h4 class="font-medium leading-none">Dimensions</h4><p class="text-sm text-muted-foreground">Set the dimensions for the layer.</p></div>)"
constexpr std::string_view kDimensions = QOVI_POPOVER_DIMENSIONS;

#define QOVI_POPOVER_FORM_ROW(id, label, value) \
  R"(<div class="grid grid-cols-3 items-center gap-4"><label class="text-sm font-medium" for=")" id R"(">)" label \
  R"(</label><input id=")" id \
  R"(" class="col-span-2 h-8 rounded-md border border-input bg-transparent px-3 text-sm" value=")" value R"("></div>)"
// The dimensions block over four labelled fields, as plain markup.
constexpr std::string_view kDimensionsForm =
    R"(<div class="space-y-4">)" QOVI_POPOVER_DIMENSIONS
    R"(<div class="grid gap-2">)" QOVI_POPOVER_FORM_ROW("width", "Width", "100%")
        QOVI_POPOVER_FORM_ROW("max-width", "Max. width", "300px") QOVI_POPOVER_FORM_ROW("height", "Height", "25px")
            QOVI_POPOVER_FORM_ROW("max-height", "Max. height", "none") "</div></div>";
#undef QOVI_POPOVER_FORM_ROW
#undef QOVI_POPOVER_DIMENSIONS

constexpr Demo kSides[] = {
    {"Top", R"(<p class="text-sm">This popover appears above the trigger.</p>)", PopoverSide::Top},
    {"Bottom", R"(<p class="text-sm">This popover appears below the trigger.</p>)", PopoverSide::Bottom},
    {"Left", R"(<p class="text-sm">This popover appears to the left.</p>)", PopoverSide::Left},
    {"Right", R"(<p class="text-sm">This popover appears to the right.</p>)", PopoverSide::Right},
};

constexpr Demo kAlignments[] = {
    {"Align Start", R"(<p class="text-sm">Aligned to the start of the trigger.</p>)", PopoverSide::Bottom,
     PopoverAlign::Start},
    {"Align Center", R"(<p class="text-sm">Centered relative to the trigger.</p>)", PopoverSide::Bottom,
     PopoverAlign::Center},
    {"Align End", R"(<p class="text-sm">Aligned to the end of the trigger.</p>)", PopoverSide::Bottom, PopoverAlign::End},
};

constexpr Demo kCustomTriggers[] = {
    {"Primary Trigger", R"(<p class="text-sm">Triggered from a primary-styled button.</p>)", PopoverSide::Bottom,
     PopoverAlign::Center, false, "bg-primary text-primary-foreground hover:bg-primary/90 border-primary"},
    {"Destructive Trigger", R"(<p class="text-sm">Triggered from a destructive-styled button.</p>)",
     PopoverSide::Bottom, PopoverAlign::Center, false,
     "bg-destructive text-destructive-foreground hover:bg-destructive/90 border-destructive"},
};

constexpr std::string_view kCloseIcon =
    R"(<svg class="size-4" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><line x1="18" y1="6" x2="6" y2="18"/><line x1="6" y1="6" x2="18" y2="18"/></svg>)";

// The settings panel with a corner close icon and a "Done" button, both closing it.
template <class W>
void settings_panel(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(
      R"(<div class="space-y-3"><div class="flex items-center justify-between"><h4 class="font-medium leading-none">Settings</h4>)");
  live_example::show(
      cx,
      qovi_ui::popover::PopoverClose<Markup>{
          .class_ =
              "inline-flex items-center justify-center rounded-md h-6 w-6 hover:bg-accent hover:text-accent-foreground cursor-pointer",
          .children = Markup{kCloseIcon}});
  cx.chunk(
      R"(</div><p class="text-sm text-muted-foreground">Adjust your preferences below.</p><div class="flex justify-end">)");
  live_example::show(
      cx,
      qovi_ui::popover::PopoverClose<>{
          .class_ =
              "inline-flex items-center justify-center rounded-md text-sm font-medium h-9 px-4 py-2 bg-primary text-primary-foreground hover:bg-primary/90 cursor-pointer",
          .children = "Done"});
  cx.chunk("</div></div>");
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Popover", "Displays content in a floating panel anchored to a trigger element.");

  demo_frame::section(cx, "Default", "A basic popover with bottom placement and center alignment.", kCentered);
  write_popover(cx, Demo{"Open Popover", kDimensions});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Placement Sides",
                      "Popovers can be placed on any side of the trigger: top, bottom, left, or right.", kRow);
  write_cells(cx, kSides);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Alignment", "Control how the popover aligns relative to the trigger: start, center, or end.",
                      kRow);
  write_cells(cx, kAlignments);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Close Button", "Use PopoverClose to add a button that dismisses the popover.", kCentered);
  auto panel = [](auto& inner) { settings_panel(inner); };
  live_example::show(cx, qovi_ui::popover::Popover<std::string_view, decltype(panel)>{
                             .side = PopoverSide::Bottom,
                             .align = PopoverAlign::Center,
                             .trigger = qovi_ui::popover::PopoverTrigger<>{.children = "Open with Close"},
                             .content = qovi_ui::popover::PopoverContent<decltype(panel)>{.children = panel}});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Default Open", "A popover can be rendered in an initially open state.", kCentered);
  write_popover(cx, Demo{"Already Open", R"(<p class="text-sm">This popover starts in the open state.</p>)",
                         PopoverSide::Bottom, PopoverAlign::Center, true});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Form Content", "Popovers can contain interactive form elements.", kCentered);
  write_popover(cx, Demo{"Set Dimensions", kDimensionsForm});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Custom Trigger", "The trigger can be customized with additional CSS classes.", kRow);
  write_cells(cx, kCustomTriggers);
  demo_frame::layout_section_end(cx);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Popover", "popover", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::popover
