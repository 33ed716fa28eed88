// Test support: `html(x)` renders anything a render accepts (a component, a callable
// taking the context, text) and returns the bytes. It renders three times: into a growable
// byte vector, into a page writer, and into a page writer whose block is a few bytes from
// full, so that the output crosses a block end. It expects every render to succeed, all
// three to give the same bytes, and the escape setting to be back where it started.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_test {

namespace detail {

inline constexpr std::size_t kNearBlockEnd = 3;  // bytes left in the block when the render starts

// Renders `x` once into `w` behind `prefix` bytes already written; returns what it wrote.
template <class W, class T>
std::string render_once(W& w, const T& x, std::size_t prefix, qovi_core::web::EscapeContext escape) {
  for (std::size_t i = 0; i < prefix; ++i) w.push('#');
  qovi_core::web::WebContext<W> cx(w);
  cx.escape = escape;
  qovi_core::RenderResult result;
  // Renders that consume their value (`render(cx) &&`) get a copy, so `x` can be rendered again.
  if constexpr (qovi_core::render::WebRender<const T&, W>)
    result = qovi_core::render::render_child(cx, x);
  else
    result = qovi_core::render::render_child(cx, T(x));
  EXPECT_TRUE(result.ok()) << "the render failed";
  EXPECT_EQ(cx.escape, escape) << "the render left the escape setting changed";
  return w.to_vec().str().substr(prefix);
}

}  // namespace detail

template <class T>
std::string html(const T& x, qovi_core::web::EscapeContext escape = qovi_core::web::EscapeContext::Text) {
  using qovi_core::shared::ByteBuf;
  using qovi_core::shared::PageWriter;
  ByteBuf vec;
  const std::string bytes = detail::render_once(vec, x, 0, escape);
  PageWriter page;
  EXPECT_EQ(detail::render_once(page, x, 0, escape), bytes) << "the page writer gave other bytes";
  PageWriter near_end;
  EXPECT_EQ(detail::render_once(near_end, x, PageWriter::kBlockSize - detail::kNearBlockEnd, escape), bytes)
      << "a render crossing a block end gave other bytes";
  return bytes;
}

// One render into the growable byte vector, with the same checks, for renders that write
// other bytes each time they run (an island's id counts up from render to render).
template <class T>
std::string html_once(const T& x, qovi_core::web::EscapeContext escape = qovi_core::web::EscapeContext::Text) {
  qovi_core::shared::ByteBuf vec;
  return detail::render_once(vec, x, 0, escape);
}

}  // namespace qovi_test
