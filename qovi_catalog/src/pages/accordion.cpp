// The Accordion page body, in document order.
#include "qovi_catalog/src/pages/accordion.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/accordion/accordion.hpp"
#include "qovi_ui/src/components/accordion/css_only.hpp"

namespace qovi_catalog::pages::accordion {

namespace {

namespace ui = qovi_ui::components::accordion::accordion;
namespace css = qovi_ui::components::accordion::css_only;
using live_example::show;

struct ScriptedItem {
  std::string_view value, trigger, content;
};

constexpr ScriptedItem kScriptedItems[] = {
    {"cat-item-1", "Is it accessible?", "Yes. It adheres to the WAI-ARIA design pattern."},
    {"cat-item-2", "Is it styled?", "Yes. It comes with default styles."},
};

struct CssItem {
  std::string_view value, title, content;
  bool open;
};

struct CssExample {
  css::AccordionCSSOnlyMode mode;
  std::string_view name;
  CssItem items[2];
};

constexpr CssExample kMultiple{css::AccordionCSSOnlyMode::Multiple,
                               "cat-css-multi",
                               {{"cat-css-multi-1", "Zero JavaScript", "Works even if JS is disabled.", true},
                                {"cat-css-multi-2", "Open multiple items", "Uses checkboxes - open as many as you want.",
                                 false}}};
constexpr CssExample kSingle{css::AccordionCSSOnlyMode::Single,
                             "cat-css-single",
                             {{"cat-css-single-1", "Radio input trick", "Click another item to close this one.", true},
                              {"cat-css-single-2", "Click to close first", "Pure CSS magic!", false}}};

// The script-free root and its two items; every item shares the root's mode and name.
template <class W>
void css_example(qovi_core::web::WebContext<W>& cx, const CssExample& example) {
  auto items = [&example](auto& inner) {
    for (const CssItem& item : example.items)
      show(inner, css::AccordionCSSOnlyItem<>{.value = item.value,
                                              .title = item.title,
                                              .content = item.content,
                                              .open = item.open,
                                              .mode = example.mode,
                                              .name = example.name});
  };
  show(cx, css::AccordionCSSOnly<decltype(items)>{.mode = example.mode, .name = example.name, .children = items});
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Accordion", "A vertically stacked set of interactive headings that reveal content sections.");

  demo_frame::section(cx, "Single Mode (JS)", "Only one item can be open at a time.");
  auto items = [](auto& inner) {
    for (const ScriptedItem& item : kScriptedItems) {
      auto parts = [&item](auto& in_item) {
        show(in_item, ui::AccordionTrigger<>{.children = item.trigger});
        show(in_item, ui::AccordionContent<>{.children = item.content});
      };
      show(inner, ui::AccordionItem<decltype(parts)>{.value = item.value, .children = parts});
    }
  };
  // The component's own "w-full" is the root's whole class: the page adds none.
  show(cx, ui::Accordion<decltype(items)>{
               .type = ui::AccordionType::Single, .collapsible = true, .value = "cat-item-1", .children = items});
  demo_frame::section_end(cx);

  demo_frame::section_head(cx, "CSS-Only: Multiple Mode", "Zero JavaScript. Multiple items can be open.");
  cx.chunk(R"(<div class="bg-card border border-green-200 border-2 rounded-lg p-6">)");
  css_example(cx, kMultiple);
  demo_frame::section_end(cx);

  demo_frame::section_head(cx, "CSS-Only: Single Mode", "Zero JavaScript. Only one item can be open.");
  cx.chunk(R"(<div class="bg-card border border-border border-2 rounded-lg p-6">)");
  css_example(cx, kSingle);
  demo_frame::section_end(cx);
  cx.chunk(R"(</div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Accordion", "accordion", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::accordion
