// Static markup nodes: a render function wrapped as a renderable value.
#pragma once

#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_core::shared {

// Holds one render function (which may capture data); rendering calls it once.
template <class W, class F>
class OptimizedHtml {
 public:
  explicit OptimizedHtml(F f) : f_(std::move(f)) {}
  RenderResult render(web::WebContext<W>& cx) && { return std::move(f_)(cx); }

 private:
  F f_;
};

template <class W, class F>
OptimizedHtml<W, F> optimized_html(F f) {
  return OptimizedHtml<W, F>(std::move(f));
}

// A plain function pointer over the default writer.
struct ConstHtml {
  RenderResult (*fn)(web::WebContext<ByteBuf>&);
  RenderResult render(web::WebContext<ByteBuf>& cx) const { return fn(cx); }
};

}  // namespace qovi_core::shared
