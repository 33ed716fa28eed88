// Children of an island: an optional, owned, one-shot render function. It may be built
// on one thread and called on another, so it owns whatever it captured.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_react::children {

using Context = qovi_core::web::WebContext<qovi_core::shared::ByteBuf>;
using qovi_core::RenderResult;

// A callable that renders into the context and returns a status (or nothing).
template <class F>
concept ChildrenFn = std::move_constructible<F> && std::invocable<F&, Context&> &&
    (std::same_as<std::invoke_result_t<F&, Context&>, RenderResult> ||
     std::same_as<std::invoke_result_t<F&, Context&>, void>);

class Children {
 public:
  Children() noexcept = default;

  // Another `Children` is ruled out first: asking whether it is a ChildrenFn would ask
  // whether it can be moved, which asks this constructor again.
  template <class F>
  requires(!std::same_as<std::decay_t<F>, Children> && ChildrenFn<std::decay_t<F>>) explicit Children(F&& fn)
      : obj_(new std::decay_t<F>(std::forward<F>(fn))),
        call_(&call<std::decay_t<F>>),
        destroy_(&destroy<std::decay_t<F>>) {}

  Children(Children&& o) noexcept : obj_(std::exchange(o.obj_, nullptr)), call_(o.call_), destroy_(o.destroy_) {}
  Children& operator=(Children&& o) noexcept {
    if (this != &o) {
      reset();
      obj_ = std::exchange(o.obj_, nullptr);
      call_ = o.call_;
      destroy_ = o.destroy_;
    }
    return *this;
  }
  Children(const Children&) = delete;
  Children& operator=(const Children&) = delete;
  ~Children() { reset(); }

  // Calls the function once and releases it; nothing to write when absent.
  RenderResult render(Context& cx) && {
    if (!obj_) return {};
    Children self(std::move(*this));  // released on return, whatever the status
    return self.call_(self.obj_, cx);
  }

 private:
  template <class F>
  static RenderResult call(void* obj, Context& cx) {
    F& fn = *static_cast<F*>(obj);
    if constexpr (std::same_as<std::invoke_result_t<F&, Context&>, void>) {
      fn(cx);
      return {};
    } else {
      return fn(cx);
    }
  }
  template <class F>
  static void destroy(void* obj) noexcept {
    delete static_cast<F*>(obj);
  }
  void reset() noexcept {
    if (obj_) destroy_(std::exchange(obj_, nullptr));
  }

  void* obj_ = nullptr;
  RenderResult (*call_)(void*, Context&) = nullptr;
  void (*destroy_)(void*) noexcept = nullptr;
};

}  // namespace qovi_react::children
