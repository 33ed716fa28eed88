// The Avatar page body, in document order: nineteen avatars, sixteen with a picture and
// three with only their fallback.
#include "qovi_catalog/src/pages/avatar.hpp"

#include <optional>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/avatar/avatar.hpp"

namespace qovi_catalog::pages::avatar {

namespace {

using live_example::show;
using qovi_ui::avatar::AvatarShape;
using qovi_ui::avatar::AvatarSize;

// The stacked group's avatars: a ring in the page colour keeps the overlaps apart.
constexpr std::string_view kGroupRing = "ring-2 ring-background";

// An avatar with a picture; its fallback text takes the avatar's size.
template <class W>
void pictured(qovi_core::web::WebContext<W>& cx, std::string_view src, std::string_view alt, std::string_view initials,
              AvatarSize size, AvatarShape shape = AvatarShape::Circle,
              std::optional<std::string_view> class_ = std::nullopt) {
  show(cx, qovi_ui::avatar::Avatar<>{.class_ = class_,
                                     .image = qovi_ui::avatar::AvatarImage{.src = src, .alt = alt},
                                     .fallback = qovi_ui::avatar::AvatarFallback{.children = initials, .size = size},
                                     .size = size,
                                     .shape = shape});
}

// An avatar without a picture: only its fallback.
template <class W>
void initials_only(qovi_core::web::WebContext<W>& cx, std::string_view initials, AvatarSize size,
                   AvatarShape shape = AvatarShape::Circle, std::optional<std::string_view> class_ = std::nullopt) {
  show(cx, qovi_ui::avatar::Avatar<qovi_ui::avatar::NoImage>{.class_ = class_,
                                                             .fallback =
                                                                 qovi_ui::avatar::AvatarFallback{.children = initials,
                                                                                                 .size = size},
                                                             .size = size,
                                                             .shape = shape});
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Avatar", "An image element with a fallback for representing the user.");
  demo_frame::section(cx, "Basic", "A basic avatar with an image and fallback initials.", "flex items-center gap-4");
  pictured(cx, kUserImage, "User avatar", kUserInitials, AvatarSize::Md);
  cx.chunk(
      R"(<div><p class="text-sm font-medium text-foreground">pelrix</p><p class="text-xs text-muted-foreground">@pelrix</p></div>)");
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Sizes", "Avatars come in multiple sizes.", "flex items-end gap-4");
  cx.chunk(R"(<div class="text-center">)");
  pictured(cx, kUserImage, "XS avatar", "XS", AvatarSize::Xs);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">XS</p></div><div class="text-center">)");
  pictured(cx, kUserImage, "SM avatar", "SM", AvatarSize::Sm);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">SM</p></div><div class="text-center">)");
  pictured(cx, kUserImage, "MD avatar", "MD", AvatarSize::Md);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">MD</p></div><div class="text-center">)");
  pictured(cx, kUserImage, "LG avatar", "LG", AvatarSize::Lg);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">LG</p></div><div class="text-center">)");
  pictured(cx, kUserImage, "XL avatar", "XL", AvatarSize::Xl);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">XL</p></div><div class="text-center">)");
  pictured(cx, kUserImage, "XXL avatar", "XXL", AvatarSize::Xxl);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">XXL</p></div>)");
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Shapes", "Avatars can be circular or square.", "flex items-center gap-8");
  cx.chunk(R"(<div class="text-center">)");
  pictured(cx, kUserImage, "Circle avatar", kUserInitials, AvatarSize::Lg);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Circle</p></div><div class="text-center">)");
  pictured(cx, kUserImage, "Square avatar", kUserInitials, AvatarSize::Lg, AvatarShape::Square);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Square</p></div>)");
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Fallback", "When an image fails to load or is not provided, the fallback is displayed.",
                      "flex items-center gap-4");
  cx.chunk(R"(<div class="text-center">)");
  pictured(cx, kBrokenImage, "Broken image", "JD", AvatarSize::Lg);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Broken URL</p></div><div class="text-center">)");
  initials_only(cx, "AB", AvatarSize::Lg);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">No Image</p></div><div class="text-center">)");
  initials_only(cx, "MK", AvatarSize::Lg, AvatarShape::Square);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Square Fallback</p></div>)");
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Avatar Group", "Avatars can be stacked to show a group of users.", "flex -space-x-3");
  pictured(cx, kUserImage, "User 1", "U1", AvatarSize::Md, AvatarShape::Circle, kGroupRing);
  pictured(cx, kSecondImage, "User 2", "U2", AvatarSize::Md, AvatarShape::Circle, kGroupRing);
  pictured(cx, kThirdImage, "User 3", "U3", AvatarSize::Md, AvatarShape::Circle, kGroupRing);
  initials_only(cx, "+3", AvatarSize::Md, AvatarShape::Circle, kGroupRing);
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "With Status Badge", "Avatars can include a status indicator.", "flex items-center gap-6");
  cx.chunk(R"(<div class="relative">)");
  pictured(cx, kUserImage, "Online user", kUserInitials, AvatarSize::Lg);
  cx.chunk(
      R"(<span class="absolute bottom-0 right-0 block size-3 rounded-full bg-green-500 ring-2 ring-background"></span></div><div class="relative">)");
  pictured(cx, kSecondImage, "Away user", "VC", AvatarSize::Lg);
  cx.chunk(
      R"(<span class="absolute bottom-0 right-0 block size-3 rounded-full bg-yellow-500 ring-2 ring-background"></span></div><div class="relative">)");
  pictured(cx, kThirdImage, "Offline user", "GH", AvatarSize::Lg);
  cx.chunk(
      R"(<span class="absolute bottom-0 right-0 block size-3 rounded-full bg-muted-foreground ring-2 ring-background"></span></div></div></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Avatar", "avatar", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::avatar
