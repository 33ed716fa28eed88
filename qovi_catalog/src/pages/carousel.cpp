// The Carousel page body, in document order.
#include "qovi_catalog/src/pages/carousel.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/carousel/carousel.hpp"

namespace qovi_catalog::pages::carousel {

namespace {

using live_example::Markup;
using live_example::show;
using qovi_ui::carousel::CarouselOrientation;

// Default: one literal chunk per slide.
constexpr std::array<std::string_view, 5> kDefaultSlides{
    R"(<div class="p-1"><div class="flex aspect-square items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-4xl font-semibold">1</span></div></div>)",
    R"(<div class="p-1"><div class="flex aspect-square items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-4xl font-semibold">2</span></div></div>)",
    R"(<div class="p-1"><div class="flex aspect-square items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-4xl font-semibold">3</span></div></div>)",
    R"(<div class="p-1"><div class="flex aspect-square items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-4xl font-semibold">4</span></div></div>)",
    R"(<div class="p-1"><div class="flex aspect-square items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-4xl font-semibold">5</span></div></div>)",
};

// Sizes: one literal chunk per slide.
constexpr std::array<std::string_view, 5> kSizesSlides{
    R"(<div class="p-1"><div class="flex aspect-square items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-2xl font-semibold">1</span></div></div>)",
    R"(<div class="p-1"><div class="flex aspect-square items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-2xl font-semibold">2</span></div></div>)",
    R"(<div class="p-1"><div class="flex aspect-square items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-2xl font-semibold">3</span></div></div>)",
    R"(<div class="p-1"><div class="flex aspect-square items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-2xl font-semibold">4</span></div></div>)",
    R"(<div class="p-1"><div class="flex aspect-square items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-2xl font-semibold">5</span></div></div>)",
};

// Vertical: one literal chunk per slide.
constexpr std::array<std::string_view, 5> kVerticalSlides{
    R"(<div class="p-1"><div class="flex items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-4xl font-semibold">1</span></div></div>)",
    R"(<div class="p-1"><div class="flex items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-4xl font-semibold">2</span></div></div>)",
    R"(<div class="p-1"><div class="flex items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-4xl font-semibold">3</span></div></div>)",
    R"(<div class="p-1"><div class="flex items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-4xl font-semibold">4</span></div></div>)",
    R"(<div class="p-1"><div class="flex items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-4xl font-semibold">5</span></div></div>)",
};
// One carousel: the root, the content with its five slides, then the previous and next buttons.
struct Example {
  CarouselOrientation orientation;
  std::string_view root_class;
  std::optional<std::string_view> content_class;
  std::optional<std::string_view> item_class;
  const std::array<std::string_view, 5>& slides;
};

template <class W>
void carousel(qovi_core::web::WebContext<W>& cx, const Example& example) {
  auto slides = [&example](auto& in_content) {
    for (const std::string_view slide : example.slides)
      show(in_content, qovi_ui::carousel::CarouselItem<Markup>{.orientation = example.orientation,
                                                               .class_ = example.item_class,
                                                               .children = {slide}});
  };
  auto parts = [&example, &slides](auto& in_root) {
    show(in_root, qovi_ui::carousel::CarouselContent<decltype(slides)>{.orientation = example.orientation,
                                                                       .class_ = example.content_class,
                                                                       .children = slides});
    show(in_root, qovi_ui::carousel::CarouselPrevious{.orientation = example.orientation});
    show(in_root, qovi_ui::carousel::CarouselNext{.orientation = example.orientation});
  };
  show(cx, qovi_ui::carousel::Carousel<decltype(parts)>{.orientation = example.orientation,
                                                        .class_ = example.root_class,
                                                        .children = parts});
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Carousel", "A carousel with motion and swipe built using Embla Carousel.");

  demo_frame::section(cx, "Default", "A horizontal carousel with 5 numbered slides.", "mx-auto max-w-xs");
  carousel(cx, {CarouselOrientation::Horizontal, "w-full", std::nullopt, std::nullopt, kDefaultSlides});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Sizes", "Showing multiple items at once with basis-1/3.", "mx-auto max-w-sm");
  carousel(cx, {CarouselOrientation::Horizontal, "w-full", std::nullopt, "basis-1/3", kSizesSlides});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Vertical", "A vertically-oriented carousel.",
                      "mx-auto flex max-w-xs items-center justify-center pt-16 pb-16");
  carousel(cx, {CarouselOrientation::Vertical, "w-full max-w-xs", "h-[200px]", std::nullopt, kVerticalSlides});
  cx.chunk(R"(</div></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Carousel", "carousel", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::carousel
