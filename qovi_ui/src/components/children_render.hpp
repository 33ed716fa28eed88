// The render pair of a component that holds its children by value.
#pragma once

#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/web/context.hpp"

// Declares `render` for lvalues and rvalues of a component with a `Children` parameter
// and a static `write(self, cx)`: a child that is consumed by rendering (a static markup
// node) needs the rvalue form, and each form exists only for children it can render.
#define QOVI_UI_CHILDREN_RENDER                                                      \
  template <class W>                                                                 \
    requires qovi_core::render::WebRender<const Children&, W>                        \
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const& {         \
    return write(*this, cx);                                                         \
  }                                                                                  \
  template <class W>                                                                 \
    requires qovi_core::render::WebRender<Children, W>                               \
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) && {             \
    return write(std::move(*this), cx);                                              \
  }

// The same pair for a component that holds two parts by value (a trigger and a content):
// each form exists only when both parts can be rendered that way.
#define QOVI_UI_PARTS_RENDER(First, Second)                                          \
  template <class W>                                                                 \
    requires qovi_core::render::WebRender<const First&, W> &&                        \
             qovi_core::render::WebRender<const Second&, W>                          \
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const& {         \
    return write(*this, cx);                                                         \
  }                                                                                  \
  template <class W>                                                                 \
    requires qovi_core::render::WebRender<First, W> &&                               \
             qovi_core::render::WebRender<Second, W>                                 \
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) && {             \
    return write(std::move(*this), cx);                                              \
  }
