// Tabs: a row of tab buttons over panels, one shown at a time. Every tab is written
// inactive and every panel hidden; the client runtime activates the root's value at page
// load and handles clicks and keys with the orientation, activation mode and looping that
// the markup states.
//
// Example:
//   auto body = [](decltype(cx) c) -> qovi_core::RenderResult {
//     QOVI_TRY((TabsList{.children = qovi_ui::Seq{TabsTrigger{.value = "account", .children = "Account"},
//                                                TabsTrigger{.value = "password", .children = "Password"}}}
//                  .render(c)));
//     QOVI_TRY((TabsContent{.value = "account", .children = "Your account."}.render(c)));
//     return TabsContent{.value = "password", .children = "Your password."}.render(c);
//   };
//   return Tabs{.value = "account", .children = body}.render(cx);
//
// Containers also offer open_tag(cx) and close_tag(cx), for callers that write their children in
// place between the two.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/components/part_markup.hpp"

namespace qovi_ui::tabs {

using qovi_core::shared::joined;
using qovi_core::shared::piece;

// Which arrow keys move between tabs.
enum class TabsOrientation : std::uint8_t { Horizontal, Vertical };
// Whether moving focus by key also activates the tab.
enum class TabsActivationMode : std::uint8_t { Automatic, Manual };

inline constexpr std::array<std::string_view, 2> kOrientationWords{"horizontal", "vertical"};
inline constexpr std::array<std::string_view, 2> kActivationWords{"automatic", "manual"};

inline constexpr std::string_view kListClass =
    "inline-flex h-9 items-center justify-center rounded-lg bg-muted p-1 text-muted-foreground";
inline constexpr std::string_view kTriggerClass =
    "inline-flex items-center justify-center whitespace-nowrap rounded-md px-3 py-1 text-sm font-medium ring-offset-background transition-all focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2 disabled:pointer-events-none disabled:opacity-50 data-[state=active]:bg-background data-[state=active]:text-foreground data-[state=active]:shadow";
inline constexpr std::string_view kContentClass =
    "mt-2 ring-offset-background focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2";

// The root: the scope of its list and panels. It has no class of its own.
template <class Children = std::string_view>
struct Tabs {
  TabsOrientation orientation = TabsOrientation::Horizontal;
  TabsActivationMode activation_mode = TabsActivationMode::Automatic;
  std::string_view value{};                  // the tab active at page load
  std::optional<std::string_view> class_{};  // the whole class attribute when present and not empty
  Children children{};                       // one TabsList, then the panels

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-tabs-root="" data-orientation=")");
    cx.attr(kOrientationWords[static_cast<std::size_t>(orientation)]);
    cx.chunk(R"(" data-activation-mode=")");
    cx.attr(kActivationWords[static_cast<std::size_t>(activation_mode)]);
    cx.chunk(R"(" data-value=")");
    cx.attr(value);
    cx.chunk(R"(")");
    qovi_core::shared::ClassParts<1> parts;
    parts.add_user(class_);
    cx.classes(parts);
    cx.chunk(">");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div>")
};

// The row of tab buttons that the arrow keys move through.
template <class Children = std::string_view>
struct TabsList {
  bool loop = false;  // arrow navigation wraps around at the ends
  Children children{};

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-tabs-list="" role="tablist" data-loop=")");
    cx.attr(part_markup::flag_word(loop));
    cx.chunk(joined<R"(" class=")", piece<kListClass>, R"(">)">);
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div>")
};

// One tab button. A disabled tab also carries the bare `disabled`, so the browser neither
// clicks nor focuses it.
template <class Children = std::string_view>
struct TabsTrigger {
  std::string_view value{};  // the panel it shows
  bool disabled = false;
  std::optional<std::string_view> class_{};
  Children children{};  // the label

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(R"(<button type="button" role="tab" data-tabs-trigger="" data-value=")");
    cx.attr(self.value);
    cx.chunk(R"(" data-state="inactive" data-disabled=")");
    cx.attr(part_markup::flag_word(self.disabled));
    cx.chunk(self.disabled ? R"(" disabled aria-selected="false" tabindex="-1")"
                           : R"(" aria-selected="false" tabindex="-1")");
    part_markup::class_attr(cx, kTriggerClass, self.class_);
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</button>");
    return {};
  }
};

// One panel, hidden until its tab is activated.
template <class Children = std::string_view>
struct TabsContent {
  std::string_view value{};  // matched against the tabs' values
  bool force_mount = false;  // writes the bare marker data-force-mount
  Children children{};

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-tabs-content="" data-value=")");
    cx.attr(value);
    cx.chunk(R"(" data-state="inactive")");
    cx.flag("data-force-mount", force_mount);
    cx.chunk(joined<R"( role="tabpanel" hidden="" tabindex="0" class=")", piece<kContentClass>, R"(">)">);
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div>")
};

}  // namespace qovi_ui::tabs
