// The popover's samples: closed and open panels holding a field and a close button, a
// panel on every side and alignment, and hostile texts in every value; the catalog page's
// popovers (a dimensions panel, rows of sides, alignments and styled triggers, a settings
// panel with close buttons, one written open, a form).
#pragma once

#include <optional>
#include <string_view>

#include "qovi_ui/src/components/overlay/sample_parts.hpp"
#include "qovi_ui/src/components/popover/popover.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::popover {

using namespace qovi_ui::popover;

// A popover on `Side`, aligned by `Align`, holding a field and a close button, written
// open when `Open`.
template <class W, PopoverSide Side = PopoverSide::Bottom, PopoverAlign Align = PopoverAlign::Center, bool Open = false>
RenderResult placed(WebContext<W>& cx) {
  auto body = [](WebContext<W>& c) -> RenderResult {
    c.chunk(R"(<input id="field" aria-label="Width">)");
    return PopoverClose<>{.class_ = "ml-2", .children = "Close"}.render(c);
  };
  return Popover<std::string_view, decltype(body)>{.open = Open,
                                                   .side = Side,
                                                   .align = Align,
                                                   .trigger = PopoverTrigger<>{.children = "Open"},
                                                   .content = PopoverContent<decltype(body)>{.children = body}}
      .render(cx);
}

// Hostile texts in the trigger, the panel and its close button, closed and open.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  auto body = [](WebContext<W>& c) -> RenderResult {
    c.text(kHostile);
    return PopoverClose<>{.class_ = kHostile, .children = kHostile}.render(c);
  };
  for (bool open : {false, true}) {
    QOVI_TRY((Popover<std::string_view, decltype(body)>{.open = open,
                                                        .side = PopoverSide::Left,
                                                        .align = PopoverAlign::End,
                                                        .trigger = PopoverTrigger<>{.children = kHostile},
                                                        .content = PopoverContent<decltype(body)>{.children = body}}
                  .render(cx)));
  }
  return {};
}

namespace detail {

// One popover: its trigger label and class, its fixed content markup, where it is placed
// and whether it is written open.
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
RenderResult write(WebContext<W>& cx, const Demo& d) {
  return Popover<std::string_view, Markup>{.open = d.open,
                                           .side = d.side,
                                           .align = d.align,
                                           .trigger = PopoverTrigger<>{.class_ = d.trigger_class, .children = d.label},
                                           .content = PopoverContent<Markup>{.children = Markup{d.children}}}
      .render(cx);
}

// The popovers of `Demos` side by side, each in its own centred cell.
template <class W, const auto& Demos>
RenderResult cells(WebContext<W>& cx) {
  for (const Demo& d : Demos) {
    cx.chunk(R"(<div class="text-center">)");
    QOVI_TRY(write(cx, d));
    cx.chunk("</div>");
  }
  return {};
}

// The popover of `D` on its own.
template <class W, const Demo& D>
RenderResult one(WebContext<W>& cx) {
  return write(cx, D);
}

// The heading block of the default popover and of the form.
#define QOVI_SAMPLE_POPOVER_DIMENSIONS \
  R"(<div class="space-y-2"><h4 class="font-medium leading-none">Dimensions</h4><p class="text-sm text-muted-foreground">Set the dimensions for the layer.</p></div>)"
inline constexpr std::string_view kDimensions = QOVI_SAMPLE_POPOVER_DIMENSIONS;

#define QOVI_SAMPLE_POPOVER_FORM_ROW(id, label, value) \
  R"(<div class="grid grid-cols-3 items-center gap-4"><label class="text-sm font-medium" for=")" id R"(">)" label \
  R"(</label><input id=")" id \
  R"(" class="col-span-2 h-8 rounded-md border border-input bg-transparent px-3 text-sm" value=")" value R"("></div>)"
// The dimensions block over four labelled fields, as plain markup.
inline constexpr std::string_view kDimensionsForm =
    R"(<div class="space-y-4">)" QOVI_SAMPLE_POPOVER_DIMENSIONS
    R"(<div class="grid gap-2">)" QOVI_SAMPLE_POPOVER_FORM_ROW("width", "Width", "100%")
        QOVI_SAMPLE_POPOVER_FORM_ROW("max-width", "Max. width", "300px")
            QOVI_SAMPLE_POPOVER_FORM_ROW("height", "Height", "25px")
                QOVI_SAMPLE_POPOVER_FORM_ROW("max-height", "Max. height", "none") "</div></div>";
#undef QOVI_SAMPLE_POPOVER_FORM_ROW
#undef QOVI_SAMPLE_POPOVER_DIMENSIONS

inline constexpr Demo kSides[] = {
    {"Top", R"(<p class="text-sm">This popover appears above the trigger.</p>)", PopoverSide::Top},
    {"Bottom", R"(<p class="text-sm">This popover appears below the trigger.</p>)", PopoverSide::Bottom},
    {"Left", R"(<p class="text-sm">This popover appears to the left.</p>)", PopoverSide::Left},
    {"Right", R"(<p class="text-sm">This popover appears to the right.</p>)", PopoverSide::Right},
};

inline constexpr Demo kAlignments[] = {
    {"Align Start", R"(<p class="text-sm">Aligned to the start of the trigger.</p>)", PopoverSide::Bottom,
     PopoverAlign::Start},
    {"Align Center", R"(<p class="text-sm">Centered relative to the trigger.</p>)", PopoverSide::Bottom,
     PopoverAlign::Center},
    {"Align End", R"(<p class="text-sm">Aligned to the end of the trigger.</p>)", PopoverSide::Bottom, PopoverAlign::End},
};

inline constexpr Demo kCustomTriggers[] = {
    {"Primary Trigger", R"(<p class="text-sm">Triggered from a primary-styled button.</p>)", PopoverSide::Bottom,
     PopoverAlign::Center, false, "bg-primary text-primary-foreground hover:bg-primary/90 border-primary"},
    {"Destructive Trigger", R"(<p class="text-sm">Triggered from a destructive-styled button.</p>)",
     PopoverSide::Bottom, PopoverAlign::Center, false,
     "bg-destructive text-destructive-foreground hover:bg-destructive/90 border-destructive"},
};

inline constexpr Demo kDimensionsDemo{"Open Popover", kDimensions};
inline constexpr Demo kAlreadyOpen{"Already Open", R"(<p class="text-sm">This popover starts in the open state.</p>)",
                                   PopoverSide::Bottom, PopoverAlign::Center, true};
inline constexpr Demo kForm{"Set Dimensions", kDimensionsForm};

inline constexpr std::string_view kCloseIcon =
    R"(<svg class="size-4" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><line x1="18" y1="6" x2="6" y2="18"/><line x1="6" y1="6" x2="18" y2="18"/></svg>)";

// The settings panel with a corner close icon and a "Done" button, both closing it.
template <class W>
RenderResult settings_panel(WebContext<W>& cx) {
  cx.chunk(
      R"(<div class="space-y-3"><div class="flex items-center justify-between"><h4 class="font-medium leading-none">Settings</h4>)");
  QOVI_TRY((PopoverClose<Markup>{
      .class_ =
          "inline-flex items-center justify-center rounded-md h-6 w-6 hover:bg-accent hover:text-accent-foreground cursor-pointer",
      .children = Markup{kCloseIcon}}
                .render(cx)));
  cx.chunk(
      R"(</div><p class="text-sm text-muted-foreground">Adjust your preferences below.</p><div class="flex justify-end">)");
  QOVI_TRY((PopoverClose<>{
      .class_ =
          "inline-flex items-center justify-center rounded-md text-sm font-medium h-9 px-4 py-2 bg-primary text-primary-foreground hover:bg-primary/90 cursor-pointer",
      .children = "Done"}
                .render(cx)));
  cx.chunk("</div></div>");
  return {};
}

}  // namespace detail

// A settings panel closed by its corner icon or its Done button.
template <class W>
RenderResult settings(WebContext<W>& cx) {
  auto panel = [](WebContext<W>& inner) { return detail::settings_panel(inner); };
  return Popover<std::string_view, decltype(panel)>{.side = PopoverSide::Bottom,
                                                    .align = PopoverAlign::Center,
                                                    .trigger = PopoverTrigger<>{.children = "Open with Close"},
                                                    .content = PopoverContent<decltype(panel)>{.children = panel}}
      .render(cx);
}

using enum PopoverSide;
using enum PopoverAlign;

// A closed and an open popover at the default place (bottom, centred), then one at every
// other place.
QOVI_UI_SAMPLE_OF(closed, placed<W>);
QOVI_UI_SAMPLE_OF(open, placed<W, Bottom, Center, true>);
QOVI_UI_SAMPLES_AT_EVERY_PLACE(placed, PopoverSide, PopoverAlign);

// The catalog page's popovers: a panel with the dimensions heading; one on each side and
// one of each alignment, each in a cell; one written open; the dimensions heading over
// four labelled fields; triggers with classes of the caller's, each in a cell.
QOVI_UI_SAMPLE_OF(dimensions, detail::one<W, detail::kDimensionsDemo>);
QOVI_UI_SAMPLE_OF(sides, detail::cells<W, detail::kSides>);
QOVI_UI_SAMPLE_OF(alignments, detail::cells<W, detail::kAlignments>);
QOVI_UI_SAMPLE_OF(already_open, detail::one<W, detail::kAlreadyOpen>);
QOVI_UI_SAMPLE_OF(form, detail::one<W, detail::kForm>);
QOVI_UI_SAMPLE_OF(styled_triggers, detail::cells<W, detail::kCustomTriggers>);

QOVI_UI_SAMPLES(closed, open, top_center, top_start, top_end, bottom_start, bottom_end, left_center, left_start,
                left_end, right_center, right_start, right_end, hostile, dimensions, sides, alignments, settings,
                already_open, form, styled_triggers);

}  // namespace qovi_ui::samples::popover
