// The Tabs page body, in document order.
#include "qovi_catalog/src/pages/tabs.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/tabs/tabs_samples.hpp"

namespace qovi_catalog::pages::tabs {

namespace {

namespace samples = qovi_ui::samples::tabs;

// Text for the reader only: this page handles no keys, so the lines have to be kept in step with
// what the tabs component does.
constexpr std::string_view kKeyboardNotes[] = {
    "Arrow Left/Right: Move focus between tabs (for horizontal tabs)",
    "Arrow Up/Down: Move focus between tabs (for vertical tabs)",
    "Home: Move focus to first tab",
    "End: Move focus to last tab",
    "Enter/Space: Activate tab (in manual mode)",
};

}  // namespace

// The examples are sample functions that write straight into cx, so each call has to stand between
// section and its section_end. Their return values are dropped, and the page goes on to the next
// call whatever they were.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using namespace demo_frame;
  header(cx, "Tabs", "A set of layered sections of content that are displayed one at a time.");

  section(cx, "Default", "Click a tab to switch content. The first tab is selected by default.");
  (void)samples::account(cx);
  section_end(cx);

  section(cx, "With Default Value", "The second tab is pre-selected.");
  (void)samples::media(cx);
  section_end(cx);

  section(cx, "With Disabled Tab", "The middle tab is disabled and cannot be selected.");
  (void)samples::with_disabled(cx);
  section_end(cx);

  // This sentence and the last keyboard note describe the same mode, in which arrows move focus
  // and Enter or Space activates, so reword them together.
  section(cx, "Manual Activation",
          "Tabs are activated only when clicked or when pressing Enter/Space. Arrow keys move focus without activating.");
  (void)samples::manual_keys(cx);
  section_end(cx);

  notes(cx, "Keyboard Navigation", kKeyboardNotes);
  page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Tabs", "tabs", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// One instantiation for each writer type that callers elsewhere may link with.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::tabs
