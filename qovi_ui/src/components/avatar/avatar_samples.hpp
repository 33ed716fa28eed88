// The avatar's samples: a picture with initials to fall back on, a picture alone,
// initials alone, and hostile texts in every value; the catalog page's rows (a profile
// line, the sizes, the shapes, the fallback cases, a stacked group, status dots).
#pragma once

#include <optional>
#include <string_view>

#include "qovi_ui/src/components/avatar/avatar.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::avatar {

using namespace qovi_ui::avatar;

// The demo pictures: the demo user's and two further accounts' on a public avatar host,
// and one on a host that can never resolve (the reserved ".invalid" top-level domain), so
// that the browser always fails to load it and shows the fallback.
inline constexpr std::string_view kUserImage = "https://github.com/pelrix.png";
inline constexpr std::string_view kSecondImage = "https://github.com/vercel.png";
inline constexpr std::string_view kThirdImage = "https://github.com/github.png";
inline constexpr std::string_view kBrokenImage = "https://broken-avatar.invalid/avatar.png";

// The demo user's initials, in every avatar that shows them.
inline constexpr std::string_view kUserInitials = "PX";

// A picture, and the initials shown until it loads or when it fails.
template <class W>
RenderResult image(WebContext<W>& cx) {
  return Avatar<>{.image = AvatarImage{.src = "/a.png", .alt = "Ada"}, .fallback = AvatarFallback{.children = "AB"}}.render(
      cx);
}

// A picture with nothing to fall back on.
template <class W>
RenderResult image_only(WebContext<W>& cx) {
  return Avatar<>{.image = AvatarImage{.src = "/d.png", .alt = "Dan"}}.render(cx);
}

// Initials only, in a large square.
template <class W>
RenderResult fallback(WebContext<W>& cx) {
  return Avatar<NoImage>{.fallback = AvatarFallback{.children = "CD"}, .size = AvatarSize::Lg, .shape = AvatarShape::Square}
      .render(cx);
}

// Hostile texts as picture address, alternative text and initials; then an avatar with
// an empty fallback.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  QOVI_TRY((Avatar<>{.image = AvatarImage{.src = kHostileMarkup, .alt = kHostileMarkup},
                     .fallback = AvatarFallback{.children = kHostileMarkup},
                     .shape = AvatarShape::Square}
                .render(cx)));
  return Avatar<NoImage>{.fallback = AvatarFallback{}}.render(cx);
}

namespace detail {

// The stacked group's avatars: a ring in the page colour keeps the overlaps apart.
inline constexpr std::string_view kGroupRing = "ring-2 ring-background";

// An avatar with a picture; its fallback text takes the avatar's size.
template <class W>
RenderResult pictured(WebContext<W>& cx, std::string_view src, std::string_view alt, std::string_view initials,
                      AvatarSize size, AvatarShape shape = AvatarShape::Circle,
                      std::optional<std::string_view> class_ = std::nullopt) {
  return Avatar<>{.class_ = class_,
                  .image = AvatarImage{.src = src, .alt = alt},
                  .fallback = AvatarFallback{.children = initials, .size = size},
                  .size = size,
                  .shape = shape}
      .render(cx);
}

// An avatar without a picture: only its fallback.
template <class W>
RenderResult initials_only(WebContext<W>& cx, std::string_view initials, AvatarSize size,
                           AvatarShape shape = AvatarShape::Circle,
                           std::optional<std::string_view> class_ = std::nullopt) {
  return Avatar<NoImage>{.class_ = class_,
                         .fallback = AvatarFallback{.children = initials, .size = size},
                         .size = size,
                         .shape = shape}
      .render(cx);
}

// An avatar written by `avatar` in a centred column, over its caption (a literal of the
// sample's own, written as it stands).
template <class W, class Avatar>
RenderResult captioned(WebContext<W>& cx, std::string_view caption, Avatar&& avatar) {
  cx.chunk(R"(<div class="text-center">)");
  QOVI_TRY(avatar());
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">)");
  cx.chunk(caption);
  cx.chunk("</p></div>");
  return {};
}

// An avatar with a picture and a status dot of the given colour class in its corner.
template <class W>
RenderResult with_status(WebContext<W>& cx, std::string_view src, std::string_view alt, std::string_view initials,
                         std::string_view dot_colour) {
  cx.chunk(R"(<div class="relative">)");
  QOVI_TRY(pictured(cx, src, alt, initials, AvatarSize::Lg));
  cx.chunk(R"(<span class="absolute bottom-0 right-0 block size-3 rounded-full )");
  cx.chunk(dot_colour);
  cx.chunk(R"( ring-2 ring-background"></span></div>)");
  return {};
}

}  // namespace detail

// The demo user's avatar beside their name and handle.
template <class W>
RenderResult profile(WebContext<W>& cx) {
  QOVI_TRY(detail::pictured(cx, kUserImage, "User avatar", kUserInitials, AvatarSize::Md));
  cx.chunk(
      R"(<div><p class="text-sm font-medium text-foreground">pelrix</p><p class="text-xs text-muted-foreground">@pelrix</p></div>)");
  return {};
}

// The six sizes, each over its name.
template <class W>
RenderResult sizes(WebContext<W>& cx) {
  struct Row {
    std::string_view alt, name;
    AvatarSize size;
  };
  constexpr Row kRows[] = {{"XS avatar", "XS", AvatarSize::Xs}, {"SM avatar", "SM", AvatarSize::Sm},
                           {"MD avatar", "MD", AvatarSize::Md}, {"LG avatar", "LG", AvatarSize::Lg},
                           {"XL avatar", "XL", AvatarSize::Xl}, {"XXL avatar", "XXL", AvatarSize::Xxl}};
  for (const Row& row : kRows)
    QOVI_TRY(
        detail::captioned(cx, row.name, [&] { return detail::pictured(cx, kUserImage, row.alt, row.name, row.size); }));
  return {};
}

// A circle and a square, each over its name.
template <class W>
RenderResult shapes(WebContext<W>& cx) {
  QOVI_TRY(detail::captioned(cx, "Circle", [&] {
    return detail::pictured(cx, kUserImage, "Circle avatar", kUserInitials, AvatarSize::Lg);
  }));
  return detail::captioned(cx, "Square", [&] {
    return detail::pictured(cx, kUserImage, "Square avatar", kUserInitials, AvatarSize::Lg, AvatarShape::Square);
  });
}

// The fallback shown: a picture that cannot load, no picture, and no picture in a square.
template <class W>
RenderResult fallbacks(WebContext<W>& cx) {
  QOVI_TRY(detail::captioned(cx, "Broken URL",
                             [&] { return detail::pictured(cx, kBrokenImage, "Broken image", "JD", AvatarSize::Lg); }));
  QOVI_TRY(detail::captioned(cx, "No Image", [&] { return detail::initials_only(cx, "AB", AvatarSize::Lg); }));
  return detail::captioned(cx, "Square Fallback",
                           [&] { return detail::initials_only(cx, "MK", AvatarSize::Lg, AvatarShape::Square); });
}

// Three pictures and a count of the others, stacked.
template <class W>
RenderResult group(WebContext<W>& cx) {
  QOVI_TRY(detail::pictured(cx, kUserImage, "User 1", "U1", AvatarSize::Md, AvatarShape::Circle, detail::kGroupRing));
  QOVI_TRY(detail::pictured(cx, kSecondImage, "User 2", "U2", AvatarSize::Md, AvatarShape::Circle, detail::kGroupRing));
  QOVI_TRY(detail::pictured(cx, kThirdImage, "User 3", "U3", AvatarSize::Md, AvatarShape::Circle, detail::kGroupRing));
  return detail::initials_only(cx, "+3", AvatarSize::Md, AvatarShape::Circle, detail::kGroupRing);
}

// Online, away and offline users, each with its status dot.
template <class W>
RenderResult status(WebContext<W>& cx) {
  QOVI_TRY(detail::with_status(cx, kUserImage, "Online user", kUserInitials, "bg-green-500"));
  QOVI_TRY(detail::with_status(cx, kSecondImage, "Away user", "VC", "bg-yellow-500"));
  return detail::with_status(cx, kThirdImage, "Offline user", "GH", "bg-muted-foreground");
}

QOVI_UI_SAMPLES(image, image_only, fallback, hostile, profile, sizes, shapes, fallbacks, group, status);

}  // namespace qovi_ui::samples::avatar
