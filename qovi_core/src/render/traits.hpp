// The render interfaces. Everything that writes HTML is statically dispatched over the
// writer type: a component or page section is a value with `render(cx)`, a callable
// taking the context, or text (escaped according to the context).
#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_core {

namespace md {
struct MdContext;
}

namespace render {

using web::EscapeContext;
using web::WebContext;

template <class T>
concept Text = std::convertible_to<const T&, std::string_view> && !std::invocable<T>;

template <class T, class W>
concept HasRenderMember = requires(T&& t, WebContext<W>& cx) {
  { std::forward<T>(t).render(cx) } -> std::same_as<RenderResult>;
};

template <class T, class W>
concept RenderCallable = std::invocable < T,
        WebContext<W>
& > &&(std::same_as<std::invoke_result_t<T, WebContext<W>&>, RenderResult> ||
       std::same_as<std::invoke_result_t<T, WebContext<W>&>, void>);

// Anything that can be rendered into writer type W.
template <class T, class W>
concept WebRender = Text<std::remove_cvref_t<T>> || HasRenderMember<T, W> || RenderCallable<T, W>;

// Renders that only target the default writer (the growable byte vector).
template <class T>
concept Render = WebRender<T, shared::ByteBuf>;

// Values with a Markdown rendition: text (written through `md::render_md`) or a value
// with `render_md(cx)`.
template <class T>
concept MdRender = Text<std::remove_cvref_t<T>> || requires(T&& t, md::MdContext& cx) {
  std::forward<T>(t).render_md(cx);
};

// Writes text through the escaper that the context's escape setting selects.
template <class W>
inline void write_text(WebContext<W>& cx, std::string_view text) {
  cx.text(text);
}

// Renders one child with the parent's context.
template <class W, class T>
requires WebRender<T, W>
inline RenderResult render_child(WebContext<W>& cx, T&& child) {
  if constexpr (Text<std::remove_cvref_t<T>>) {
    write_text(cx, std::string_view(child));
    return {};
  } else if constexpr (HasRenderMember<T, W>) {
    return std::forward<T>(child).render(cx);
  } else if constexpr (std::same_as<std::invoke_result_t<T, WebContext<W>&>, void>) {
    std::forward<T>(child)(cx);
    return {};
  } else {
    return std::forward<T>(child)(cx);
  }
}

}  // namespace render
}  // namespace qovi_core
