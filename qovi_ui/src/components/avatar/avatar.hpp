// The avatar: a sized, round or rounded-square `span` holding an optional picture and an
// optional fallback (usually initials). Which of the two shows is decided in the browser
// by the runtime, through the `data-avatar`, `data-avatar-image` and `data-avatar-fallback`
// hooks: it hides the fallback while the picture loads and shows it when the picture fails.
//
// Example:
//   return Avatar{.image = AvatarImage{.src = "/u/7.jpg", .alt = "Ada"},
//                 .fallback = AvatarFallback{.children = "AL", .size = AvatarSize::Lg}, .size = AvatarSize::Lg}
//       .render(cx);
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/variant_rows.hpp"
#include "qovi_ui/src/variant_spec.hpp"

namespace qovi_ui::avatar {

enum class AvatarSize : std::uint8_t { Xs, Sm, Md, Lg, Xl, Xxl };
enum class AvatarShape : std::uint8_t { Circle, Square };

inline constexpr variant_rows::VariantRows<AvatarSize, 6> kSizes{{
    {AvatarSize::Xs, "Xs", "xs", "size-6"},
    {AvatarSize::Sm, "Sm", "sm", "size-8"},
    {AvatarSize::Md, "Md", "md", "size-10"},
    {AvatarSize::Lg, "Lg", "lg", "size-12"},
    {AvatarSize::Xl, "Xl", "xl", "size-16"},
    {AvatarSize::Xxl, "Xxl", "xxl", "size-24"},
}};
static_assert(variant_rows::in_member_order(kSizes));

// The fallback's text size per avatar size (Xs and Sm share one).
inline constexpr std::array<std::string_view, 6> kFallbackTextClasses{
    "text-xs", "text-xs", "text-sm", "text-base", "text-lg", "text-2xl",
};

inline constexpr variant_rows::VariantRows<AvatarShape, 2> kShapes{{
    {AvatarShape::Circle, "Circle", "circle", "rounded-full"},
    {AvatarShape::Square, "Square", "square", "rounded-lg"},
}};
static_assert(variant_rows::in_member_order(kShapes));

struct AvatarImage {
  std::string_view src{};
  std::string_view alt{};
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<img data-avatar-image="" src=")");
    cx.attr(src);
    cx.chunk(R"(" alt=")");
    cx.attr(alt);
    cx.chunk(R"(" class="aspect-square h-full w-full object-cover)");
    cx.user_class(class_);
    cx.chunk(R"(">)");  // a void element: no end tag, no slash
    return {};
  }
};

struct AvatarFallback {
  std::optional<std::string_view> class_{};
  std::string_view children{};       // the initials; empty writes an empty span
  AvatarSize size = AvatarSize::Md;  // the text size only; it does not follow the avatar's

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(
        R"(<span data-avatar-fallback="" class="flex h-full w-full items-center justify-center bg-muted text-muted-foreground font-medium )");
    cx.chunk(kFallbackTextClasses[static_cast<std::size_t>(size)]);
    cx.user_class(class_);
    cx.chunk(R"(">)");
    cx.text(children);
    cx.chunk("</span>");
    return {};
  }
};

// The picture type of an avatar that never shows a picture.
struct NoImage {};

template <class Image = AvatarImage>
struct Avatar {
  std::optional<std::string_view> class_{};
  std::optional<Image> image{};
  std::optional<AvatarFallback> fallback{};
  AvatarSize size = AvatarSize::Md;
  AvatarShape shape = AvatarShape::Circle;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    const auto& size_row = variant_rows::row(kSizes, size);
    cx.chunk(R"(<span data-avatar="" data-size=")");
    cx.attr(size_row.text);
    // The base ends in rounded-full and the shape class follows the size class: a circle
    // carries rounded-full twice, a square both rounded-full and rounded-lg. Intended.
    cx.chunk(R"(" class="relative flex shrink-0 overflow-hidden rounded-full )");
    cx.chunk(size_row.classes);
    cx.chunk(" ");
    cx.chunk(variant_rows::row(kShapes, shape).classes);
    cx.user_class(class_);
    cx.chunk(R"(">)");
    if constexpr (!std::is_same_v<Image, NoImage>) {
      if (image) QOVI_TRY(image->render(cx));
    }
    if (fallback) QOVI_TRY(fallback->render(cx));
    cx.chunk("</span>");
    return {};
  }
};

namespace detail {
// The picture type among an avatar's initialisers: the first part unless that is the
// fallback, else the default.
template <class Parts>
struct PictureOf {
  using type = AvatarImage;
};
template <class First, class... Rest>
requires(!std::is_same_v<First, AvatarFallback>) struct PictureOf<std::tuple<First, Rest...>> {
  using type = First;
};
}  // namespace detail

// An avatar given its picture deduces the picture's type, as `Avatar{.image = AvatarImage{...}}`.
// The picture stays an optional member, so an avatar written without one keeps the default
// type. A guide reads the initialisers by position, so the picture is the first part.
template <class... A>
Avatar(A...) -> Avatar<typename detail::PictureOf<DeducedParts<A...>>::type>;

namespace recipe {

using avatar::AvatarShape;
using avatar::AvatarSize;

// The avatar's two axes as data, for documentation and tooling. The defaults reported are
// fixed (Md, Circle); the flags say whether the recipe sets an axis of its own.
struct AvatarRecipe {
  std::optional<AvatarSize> size{};
  std::optional<AvatarShape> shape{};

  std::vector<variant_spec::VariantDimension> variant_metadata() const {
    return {variant_rows::dimension(avatar::kSizes, "size", "AvatarSize", AvatarSize::Md, !size.has_value()),
            variant_rows::dimension(avatar::kShapes, "shape", "AvatarShape", AvatarShape::Circle, !shape.has_value())};
  }
};

}  // namespace recipe

}  // namespace qovi_ui::avatar
