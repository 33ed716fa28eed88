// The sheet's samples: a sheet from each side holding a field and a Done button that
// closes it, hostile texts in every value on each side, and the catalog page's profile
// form, sheets from every edge and a wide sheet.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/input/input.hpp"
#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/overlay/sample_parts.hpp"
#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/sheet/sheet.hpp"

namespace qovi_ui::samples::sheet {

using namespace qovi_ui::sheet;
using qovi_ui::samples::overlay::FieldAndDone;
using qovi_ui::input::Input;
using qovi_ui::label::Label;

// A sheet on `Side`, opened by a trigger.
template <class W, SheetSide Side = SheetSide::Right>
RenderResult side(WebContext<W>& cx) {
  using Body = FieldAndDone<SheetClose<qovi_ui::button::Button<>>>;
  using Content = SheetContent<Body>;
  return Sheet<SheetTrigger<>, Content>{.trigger = SheetTrigger<>{.children = "Open"},
                                        .content = Content{.side = Side, .children = Body{}}}
      .render(cx);
}

// Hostile texts in the trigger, the title, the description, the close button and the id,
// on each side.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  auto body = [](WebContext<W>& c) -> RenderResult {
    auto heading = [](WebContext<W>& h) -> RenderResult {
      QOVI_TRY(SheetTitle<>{.children = kHostile}.render(h));
      return SheetDescription<>{.children = kHostile}.render(h);
    };
    QOVI_TRY(SheetHeader<decltype(heading)>{.children = heading}.render(c));
    return SheetFooter<SheetClose<>>{.children = SheetClose<>{.class_ = kHostile, .children = kHostile}}.render(c);
  };
  using Content = SheetContent<decltype(body)>;
  for (auto on : {SheetSide::Top, SheetSide::Right, SheetSide::Bottom, SheetSide::Left}) {
    QOVI_TRY((Sheet<SheetTrigger<>, Content>{.trigger = SheetTrigger<>{.children = kHostile},
                                             .content = Content{.side = on, .children = body},
                                             .id = kHostile}
                  .render(cx)));
  }
  return {};
}

namespace detail {

// The only class the catalog page gives a trigger; the trigger class already ends with it.
inline constexpr std::string_view kOutline =
    "border border-input bg-background text-foreground shadow-xs hover:bg-accent hover:text-accent-foreground";

// What one sheet of the catalog page shows: its trigger, its edge and its header; the panel
// after the header is the example's own.
struct Example {
  std::string_view trigger;
  std::optional<std::string_view> trigger_class;
  SheetSide side;
  std::optional<std::string_view> content_class;
  std::string_view title;
  std::string_view description;
};

inline constexpr Example kSides[] = {
    {"Top", kOutline, SheetSide::Top, std::nullopt, "Top Sheet", "This sheet slides down from the top."},
    {"Right", kOutline, SheetSide::Right, std::nullopt, "Right Sheet", "This sheet slides in from the right."},
    {"Bottom", kOutline, SheetSide::Bottom, std::nullopt, "Bottom Sheet", "This sheet slides up from the bottom."},
    {"Left", kOutline, SheetSide::Left, std::nullopt, "Left Sheet", "This sheet slides in from the left."},
};

// The root (closed, no id), the trigger and the closed portal whose panel holds the header,
// then `rest`, then the corner close button.
template <class W, class Rest>
RenderResult example(WebContext<W>& cx, const Example& e, Rest rest) {
  auto header = [&e](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(SheetTitle<>{.children = e.title}.render(c));
    return SheetDescription<>{.children = e.description}.render(c);
  };
  auto panel = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(SheetHeader<decltype(header)>{.children = header}.render(c));
    return rest(c);
  };
  using Content = SheetContent<decltype(panel)>;
  return Sheet<SheetTrigger<>, Content>{.trigger = SheetTrigger<>{.class_ = e.trigger_class, .children = e.trigger},
                                        .content = Content{.side = e.side,
                                                           .class_ = e.content_class,
                                                           .show_close = true,
                                                           .children = panel}}
      .render(cx);
}

}  // namespace detail

// A profile form from the right: two labelled inputs of a demo person and a save button
// that closes the sheet.
template <class W>
RenderResult profile(WebContext<W>& cx) {
  auto form = [](WebContext<W>& c) -> RenderResult {
    c.chunk(R"(<div class="grid gap-4 py-4"><div class="grid grid-cols-4 items-center gap-4">)");
    QOVI_TRY((Label{.text = "Name", .html_for = "name", .class_ = "text-right"}.render(c)));
    QOVI_TRY((Input{.class_ = "col-span-3", .id = "name", .value = "Maria"}.render(c)));
    c.chunk(R"(</div><div class="grid grid-cols-4 items-center gap-4">)");
    QOVI_TRY((Label{.text = "Username", .html_for = "username", .class_ = "text-right"}.render(c)));
    QOVI_TRY((Input{.class_ = "col-span-3", .id = "username", .value = "@maria"}.render(c)));
    c.chunk("</div></div>");
    using Close = SheetClose<qovi_ui::button::Button<>>;
    return SheetFooter<Close>{.children = Close{.children = qovi_ui::button::Button<>{.children = "Save changes"}}}.render(
        c);
  };
  return detail::example(cx,
                         {"Open Sheet", std::nullopt, SheetSide::Right, std::nullopt, "Edit Profile",
                          "Make changes to your profile here. Click save when you're done."},
                         form);
}

// A sheet from each edge, with a header only.
template <class W>
RenderResult sides(WebContext<W>& cx) {
  for (const detail::Example& e : detail::kSides)
    QOVI_TRY(detail::example(cx, e, [](WebContext<W>&) -> RenderResult { return {}; }));
  return {};
}

// A sheet wider than the default, through a class of the caller's.
template <class W>
RenderResult wide(WebContext<W>& cx) {
  auto note = [](WebContext<W>& c) -> RenderResult {
    c.chunk(
        R"(<div class="py-4 text-sm text-muted-foreground">Use the class prop on SheetContent to override the max-width.</div>)");
    return {};
  };
  return detail::example(cx,
                         {"Wide Sheet", std::nullopt, SheetSide::Right, "sm:max-w-lg", "Wide Sheet",
                          "This sheet is wider than the default sm:max-w-sm."},
                         note);
}

QOVI_UI_SAMPLE_OF(right, side<W>);
QOVI_UI_SAMPLE_OF(top, side<W, SheetSide::Top>);
QOVI_UI_SAMPLE_OF(bottom, side<W, SheetSide::Bottom>);
QOVI_UI_SAMPLE_OF(left, side<W, SheetSide::Left>);

QOVI_UI_SAMPLES(right, top, bottom, left, hostile, profile, sides, wide);

}  // namespace qovi_ui::samples::sheet
