// The Avatar page body, in document order: nineteen avatars, sixteen with a picture and
// three with only their fallback.
#include "qovi_catalog/src/pages/avatar.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/avatar/avatar_samples.hpp"

namespace qovi_catalog::pages::avatar {

namespace samples = qovi_ui::samples::avatar;

// The page is one straight run of calls: the header, then each example between a section call and
// its layout_section_end, then page_end. The pairs do not nest; a section left without its end
// would take the next one into its own markup.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Avatar", "An image element with a fallback for representing the user.");
  demo_frame::section(cx, "Basic", "A basic avatar with an image and fallback initials.", "flex items-center gap-4");
  (void)samples::profile(cx);
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Sizes", "Avatars come in multiple sizes.", "flex items-end gap-4");
  (void)samples::sizes(cx);
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Shapes", "Avatars can be circular or square.", "flex items-center gap-8");
  (void)samples::shapes(cx);
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Fallback", "When an image fails to load or is not provided, the fallback is displayed.",
                      "flex items-center gap-4");
  (void)samples::fallbacks(cx);
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Avatar Group", "Avatars can be stacked to show a group of users.", "flex -space-x-3");
  (void)samples::group(cx);
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "With Status Badge", "Avatars can include a status indicator.", "flex items-center gap-6");
  (void)samples::status(cx);
  demo_frame::layout_section_end(cx);
  // Comes after the last section has been closed, as the counterpart of the header call that began
  // the body.
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  // The lambda is generic so that render_page decides which writer the context carries.
  return render_page({"Avatar", "avatar", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// The header declares both instantiations extern, so other units link against these two. A caller
// with a further writer type needs a line here too, as the template's body is not in the header.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::avatar
