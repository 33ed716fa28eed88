// The Image page body, in document order. Every picture comes from a public placeholder
// service that serves a fixed random picture for a seed and a pixel size.
#include "qovi_catalog/src/pages/image_page.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/image/image.hpp"

namespace qovi_catalog::pages::image_page {

namespace {

using live_example::show;
using qovi_ui::image::FetchPriority;
using qovi_ui::image::ImageFit;
using qovi_ui::image::ImageLoading;

// A macro rather than a constant because the URLs below are joined by adjacent string literals,
// which a string_view could not take part in. The path after the origin is seed, width, height, so
// "/seed/qovi1/600/400" asks for a 600 by 400 picture. It is undefined after the last image, so
// the name does not reach the rest of the file.
#define QOVI_PICTURE_ORIGIN "https://picsum.photos"

// Width and height repeat the last two parts of the URL, so the space reserved before loading has
// the picture's own 3:2 shape. Change them together. Loading is left unset, so the component's
// default applies, which is what the Basic section demonstrates.
constexpr qovi_ui::image::Image kBasic{.src = QOVI_PICTURE_ORIGIN "/seed/qovi1/600/400",
                                       .alt = "Random landscape",
                                       .width = 600,
                                       .height = 400,
                                       .rounded = true};
// The only image here that overrides the loading mode and the fetch priority. Both are set because
// eager loading only stops the browser from deferring the request, while the priority ranks it
// against other downloads.
constexpr qovi_ui::image::Image kHero{.src = QOVI_PICTURE_ORIGIN "/seed/qovi-hero/800/300",
                                      .alt = "Hero banner",
                                      .width = 800,
                                      .height = 300,
                                      .loading = ImageLoading::Eager,
                                      .rounded = true,
                                      .fetch_priority = FetchPriority::High,
                                      .fit = ImageFit::Cover};
// The three fit samples load a portrait 400 by 600 picture into a wide, low frame, so that the
// fits look different. They give no width or height, and the classes stretch them to the frame. In
// a frame 300 px wide and 128 px high, cover scales by 0.75 to 300 by 450 and hides 322 px of the
// height.
constexpr qovi_ui::image::Image kCover{.src = QOVI_PICTURE_ORIGIN "/seed/qovi-cover/400/600",
                                       .alt = "Cover fit",
                                       .class_ = "h-full w-full",
                                       .fit = ImageFit::Cover};
// With the same 300 by 128 frame, contain scales by 128/600 to about 85 by 128 and leaves empty
// bands at the sides.
constexpr qovi_ui::image::Image kContain{.src = QOVI_PICTURE_ORIGIN "/seed/qovi-contain/400/600",
                                         .alt = "Contain fit",
                                         .class_ = "h-full w-full",
                                         .fit = ImageFit::Contain};
// Fill drops the 2:3 proportion and stretches the picture to exactly 300 by 128 in that frame.
constexpr qovi_ui::image::Image kFill{.src = QOVI_PICTURE_ORIGIN "/seed/qovi-fill/400/600",
                                      .alt = "Fill fit",
                                      .class_ = "h-full w-full",
                                      .fit = ImageFit::Fill};
// Each candidate keeps the 2:1 shape of width and height, so the reserved space fits whichever one
// is loaded. The browser takes the first matching entry of sizes: at a viewport of 900 px the
// first condition fails and the second gives 800px, which at normal pixel density points to the
// 800w file. Joining literals adds nothing between them, so the comma and space ending a candidate
// must stay inside its literal.
constexpr qovi_ui::image::Image kResponsive{.src = QOVI_PICTURE_ORIGIN "/seed/qovi-resp/800/400",
                                            .alt = "Responsive image",
                                            .width = 800,
                                            .height = 400,
                                            .srcset =
                                                QOVI_PICTURE_ORIGIN "/seed/qovi-resp/480/240 480w, " QOVI_PICTURE_ORIGIN
                                                                    "/seed/qovi-resp/800/400 800w, " QOVI_PICTURE_ORIGIN
                                                                    "/seed/qovi-resp/1200/600 1200w",
                                            .sizes = "(max-width: 600px) 480px, (max-width: 1000px) 800px, 1200px",
                                            .rounded = true};

#undef QOVI_PICTURE_ORIGIN

// One cell of the object-fit grid: caption, frame and image.
template <class W>
void fit_cell(qovi_core::web::WebContext<W>& cx, std::string_view caption, std::string_view frame_class,
              const qovi_ui::image::Image& image) {
  // The caption and the frame classes go through the same call as the tags around them, so they
  // must already be valid HTML; the class list must not contain a double quote.
  cx.chunk(R"(<div><p class="text-sm font-medium text-foreground mb-2">)");
  cx.chunk(caption);
  cx.chunk(R"(</p><div class=")");
  cx.chunk(frame_class);
  cx.chunk(R"(">)");
  show(cx, image);
  cx.chunk("</div></div>");
}

// Raw strings let the notes quote attributes without escaping the double quotes.
constexpr std::string_view kNotes[] = {
    R"(loading="lazy" by default — only loads when entering viewport)",
    R"(decoding="async" — non-blocking image decode)",
    R"(width/height attributes prevent Cumulative Layout Shift (CLS))",
    R"(fetchpriority="high" for LCP images)",
    R"(srcset + sizes for responsive image delivery)",
    R"(Optional blur placeholder with aspect-ratio preservation)",
    R"(Alt text is a required field — accessible by default)",
};

}  // namespace

// Output is written strictly in call order, so each section must be closed before the next one
// opens, with the header first and page_end last.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Image",
                     "Optimized image component with lazy loading, CLS prevention, responsive srcset, and fetch priority.");

  demo_frame::section(cx, "Basic", "Lazy-loaded by default with async decoding.");
  show(cx, kBasic);
  demo_frame::section_end(cx);

  demo_frame::section(cx, "Hero Image (Eager + High Priority)",
                      "For above-the-fold images, use eager loading with high fetch priority.");
  show(cx, kHero);
  demo_frame::section_end(cx);

  demo_frame::section(cx, "Object Fit", "Control how the image fills its container.");
  cx.chunk(R"(<div class="grid grid-cols-3 gap-4">)");
  fit_cell(cx, "Cover", "h-32 w-full overflow-hidden rounded-lg border border-border", kCover);
  // Only this frame has a muted background and centring, because contain is the fit that leaves
  // part of the frame uncovered.
  fit_cell(cx, "Contain",
           "h-32 w-full overflow-hidden rounded-lg border border-border bg-muted flex items-center justify-center",
           kContain);
  fit_cell(cx, "Fill", "h-32 w-full overflow-hidden rounded-lg border border-border", kFill);
  cx.chunk("</div>");
  demo_frame::section_end(cx);

  demo_frame::section(cx, "Responsive srcset", "Serve different image sizes based on viewport width.");
  show(cx, kResponsive);
  demo_frame::section_end(cx);

  demo_frame::notes(cx, "Built-in Performance", kNotes);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  // The lambda takes its context as auto because render_page, not this function, decides which
  // writer type the body is rendered with.
  return render_page({"Image", "image", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// The body of content is visible only in this source file, so callers elsewhere can link only to
// the writers listed here. A further writer type needs its own line.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::image_page
