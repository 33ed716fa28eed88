// The Resizable page body, in document order, and its four examples.
#include "qovi_catalog/src/pages/resizable.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/resizable/resizable.hpp"

namespace qovi_catalog::pages::resizable {

namespace {

using live_example::show;
using qovi_ui::resizable::ResizableOrientation;

constexpr qovi_ui::resizable::ResizableHandle kPlainHandle{};
constexpr qovi_ui::resizable::ResizableHandle kGripHandle{.with_handle = true};

// A panel whose content is its label, centred.
template <class W>
void labelled_panel(qovi_core::web::WebContext<W>& cx, std::uint32_t size, std::string_view label,
                    std::optional<std::uint32_t> min_size = std::nullopt) {
  auto centred = [label](auto& in_panel) {
    in_panel.chunk(R"(<div class="flex h-full items-center justify-center p-6"><span class="font-semibold">)");
    in_panel.chunk(label);  // a fixed label of this page
    in_panel.chunk("</span></div>");
  };
  show(cx,
       qovi_ui::resizable::ResizablePanel<decltype(centred)>{.size = size, .min_size = min_size, .children = centred});
}

// A panel group around the panels and handles an example writes.
template <class W, class Example>
void group(qovi_core::web::WebContext<W>& cx, ResizableOrientation orientation, Example example) {
  show(cx, qovi_ui::resizable::ResizablePanelGroup<Example>{.orientation = orientation, .children = example});
}

}  // namespace

template <class W>
void default_example(qovi_core::web::WebContext<W>& cx) {
  labelled_panel(cx, 50, "One");
  show(cx, kPlainHandle);
  labelled_panel(cx, 50, "Two");
}

template <class W>
void vertical_example(qovi_core::web::WebContext<W>& cx) {
  labelled_panel(cx, 40, "Top");
  show(cx, kPlainHandle);
  labelled_panel(cx, 60, "Bottom");
}

template <class W>
void with_handle_example(qovi_core::web::WebContext<W>& cx) {
  labelled_panel(cx, 30, "Sidebar");
  show(cx, kGripHandle);
  labelled_panel(cx, 70, "Content");
}

template <class W>
void nested_example(qovi_core::web::WebContext<W>& cx) {
  labelled_panel(cx, 30, "Sidebar", 15);
  show(cx, kGripHandle);
  auto stacked = [](auto& in_group) {
    labelled_panel(in_group, 60, "Main");
    show(in_group, kGripHandle);
    labelled_panel(in_group, 40, "Terminal");
  };
  auto inner = [&stacked](auto& in_panel) { group(in_panel, ResizableOrientation::Vertical, stacked); };
  show(cx, qovi_ui::resizable::ResizablePanel<decltype(inner)>{.size = 70, .children = inner});
}

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using Cx = qovi_core::web::WebContext<W>;
  demo_frame::header(cx, "Resizable", "Accessible resizable panel groups and layouts with keyboard support.");

  demo_frame::section_head(cx, "Default", "Two horizontal panels with a drag handle.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg overflow-hidden" style="height: 200px;">)");
  group(cx, ResizableOrientation::Horizontal, [](Cx& in) { default_example(in); });
  demo_frame::section_end(cx);

  demo_frame::section_head(cx, "Vertical", "Panels stacked vertically with a horizontal handle.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg overflow-hidden" style="height: 300px;">)");
  group(cx, ResizableOrientation::Vertical, [](Cx& in) { vertical_example(in); });
  demo_frame::section_end(cx);

  demo_frame::section_head(cx, "With Handle", "A visible grip icon on the drag handle for better discoverability.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg overflow-hidden" style="height: 200px;">)");
  group(cx, ResizableOrientation::Horizontal, [](Cx& in) { with_handle_example(in); });
  demo_frame::section_end(cx);

  demo_frame::section_head(cx, "Nested", "A panel group nested inside another panel for complex layouts.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg overflow-hidden" style="height: 300px;">)");
  group(cx, ResizableOrientation::Horizontal, [](Cx& in) { nested_example(in); });
  demo_frame::section_end(cx);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Resizable", "resizable", SectionKind::Components}, [](auto& cx) { content(cx); });
}

#define QOVI_CATALOG_RESIZABLE_INSTANTIATE(W) \
  template void content(qovi_core::web::WebContext<W>&); \
  template void default_example(qovi_core::web::WebContext<W>&); \
  template void vertical_example(qovi_core::web::WebContext<W>&); \
  template void with_handle_example(qovi_core::web::WebContext<W>&); \
  template void nested_example(qovi_core::web::WebContext<W>&);
QOVI_CATALOG_RESIZABLE_INSTANTIATE(qovi_core::shared::ByteBuf)
QOVI_CATALOG_RESIZABLE_INSTANTIATE(qovi_core::shared::PageWriter)
#undef QOVI_CATALOG_RESIZABLE_INSTANTIATE

}  // namespace qovi_catalog::pages::resizable
