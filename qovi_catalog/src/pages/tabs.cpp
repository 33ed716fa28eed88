// The Tabs page body, in document order.
#include "qovi_catalog/src/pages/tabs.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/tabs/tabs.hpp"

namespace qovi_catalog::pages::tabs {

namespace {

using live_example::show;

// One tab: its trigger's value and label, and its panel's optional title and text.
struct Tab {
  std::string_view value;
  std::string_view label;
  std::string_view title{};  // empty: the panel has no title
  std::string_view text{};
  bool disabled = false;
};

// A whole tab set: the root showing `shown` first, the looping list of triggers, then the
// panels in the triggers' order. Every trigger and panel starts inactive; the runtime
// activates the root's value.
template <class W>
void tab_set(qovi_core::web::WebContext<W>& cx, qovi_ui::tabs::TabsActivationMode mode, std::string_view shown,
             const Tab (&tabs)[3]) {
  qovi_ui::tabs::Tabs<>{.activation_mode = mode, .value = shown}.open_tag(cx);
  qovi_ui::tabs::TabsList<>{.loop = true}.open_tag(cx);
  for (const Tab& tab : tabs) show(cx, qovi_ui::tabs::TabsTrigger<>{.value = tab.value, .disabled = tab.disabled, .children = tab.label});
  qovi_ui::tabs::TabsList<>::close_tag(cx);
  for (const Tab& tab : tabs) {
    qovi_ui::tabs::TabsContent<>{.value = tab.value}.open_tag(cx);
    cx.chunk(R"(<div class="mt-4 p-4 border border-border rounded-lg">)");
    if (!tab.title.empty()) {
      cx.chunk(R"(<h3 class="font-medium mb-2">)");
      cx.chunk(tab.title);
      cx.chunk("</h3>");
    }
    cx.chunk(R"(<p class="text-sm text-muted-foreground">)");
    cx.chunk(tab.text);
    cx.chunk("</p></div>");
    qovi_ui::tabs::TabsContent<>::close_tag(cx);
  }
  qovi_ui::tabs::Tabs<>::close_tag(cx);
}

constexpr Tab kAccountTabs[3] = {
    {"account", "Account", "Account", "Make changes to your account here. Click save when you're done."},
    {"password", "Password", "Password", "Change your password here. After saving, you'll be logged out."},
    {"settings", "Settings", "Settings", "Configure your preferences and notification settings."},
};
constexpr Tab kMediaTabs[3] = {
    {"photos", "Photos", {}, "Your photo library."},
    {"music", "Music", {}, "Your music collection. This tab is selected by default."},
    {"videos", "Videos", {}, "Your video library."},
};
constexpr Tab kDisabledTabs[3] = {
    {"active1", "Active", {}, "First active tab content."},
    {"disabled", "Disabled", {}, "You shouldn't see this - the tab is disabled.", true},
    {"active2", "Also Active", {}, "Second active tab content."},
};
constexpr Tab kManualTabs[3] = {
    {"manual1", "Tab 1", {}, "Content for Tab 1. Use arrow keys to move focus, then Enter/Space to activate."},
    {"manual2", "Tab 2", {}, "Content for Tab 2."},
    {"manual3", "Tab 3", {}, "Content for Tab 3."},
};

constexpr std::string_view kKeyboardNotes[] = {
    "Arrow Left/Right: Move focus between tabs (for horizontal tabs)",
    "Arrow Up/Down: Move focus between tabs (for vertical tabs)",
    "Home: Move focus to first tab",
    "End: Move focus to last tab",
    "Enter/Space: Activate tab (in manual mode)",
};

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using namespace demo_frame;
  using qovi_ui::tabs::TabsActivationMode;
  header(cx, "Tabs", "A set of layered sections of content that are displayed one at a time.");

  section(cx, "Default", "Click a tab to switch content. The first tab is selected by default.");
  tab_set(cx, TabsActivationMode::Automatic, "account", kAccountTabs);
  section_end(cx);

  section(cx, "With Default Value", "The second tab is pre-selected.");
  tab_set(cx, TabsActivationMode::Automatic, "music", kMediaTabs);
  section_end(cx);

  section(cx, "With Disabled Tab", "The middle tab is disabled and cannot be selected.");
  tab_set(cx, TabsActivationMode::Automatic, "active1", kDisabledTabs);
  section_end(cx);

  section(cx, "Manual Activation",
          "Tabs are activated only when clicked or when pressing Enter/Space. Arrow keys move focus without activating.");
  tab_set(cx, TabsActivationMode::Manual, "manual1", kManualTabs);
  section_end(cx);

  notes(cx, "Keyboard Navigation", kKeyboardNotes);
  page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Tabs", "tabs", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::tabs
