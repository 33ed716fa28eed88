// The render pair of a component that holds its children by value, the writer of a
// classed container around its children, and `Seq`, several children in order.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/md/context.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"

// Declares `render` for lvalues and rvalues of a component with a `Children` parameter
// and a static `write(self, cx)`: a child that is consumed by rendering (a static markup
// node) needs the rvalue form, and each form exists only for children it can render.
#define QOVI_UI_CHILDREN_RENDER \
  template <class W> \
  requires qovi_core::render::WebRender<const Children&, W> qovi_core::RenderResult render( \
      qovi_core::web::WebContext<W>& cx) \
  const& { return write(*this, cx); } \
  template <class W> \
  requires qovi_core::render::WebRender<Children, W> qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) && \
  { \
    return write(std::move(*this), cx); \
  }

// The same pair for a component that holds two parts by value (a trigger and a content):
// each form exists only when both parts can be rendered that way.
#define QOVI_UI_PARTS_RENDER(First, Second) \
  template <class W> \
  requires qovi_core::render::WebRender<const First&, W> && qovi_core::render::WebRender<const Second&, W> \
      qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) \
  const& { return write(*this, cx); } \
  template <class W> \
  requires qovi_core::render::WebRender<First, W> && qovi_core::render::WebRender<Second, W> qovi_core::RenderResult render( \
      qovi_core::web::WebContext<W>& cx) && { \
    return write(std::move(*this), cx); \
  }

namespace qovi_ui {

// A root's part as its deduction guide may take it: never a flag, a number, an enumeration
// or a text, so that a root's other fields are not read as parts.
template <class T>
concept DeducedPart = !std::is_scalar_v<T> && !std::is_convertible_v<T, std::optional<std::string_view>>;

// A child initialiser that views a text held elsewhere: a guide that meets it alone cannot
// tell a class from a text child, and holds either as the default `std::string_view`. An
// owning text (`std::string`) is not one, so it is kept by value; nor is any pointer other
// than to characters (a function's address is a callable child, as a closure is).
template <class T>
concept TextView = std::is_same_v<std::remove_cv_t<T>, const char*> || std::is_same_v<std::remove_cv_t<T>, char*> ||
    std::is_same_v<T, std::string_view> || std::is_same_v<T, std::optional<std::string_view>> ||
    std::is_same_v<T, std::nullopt_t>;

// The guides of a part template `Name<Tag, Children>` that holds a class and then its
// children: a child of any type, another part of the same template included (which the
// compiler would take for a copy), deduces; a lone view text is the class or a text child.
// Only an alias that names the tag, as `SidebarInset` names `ClassedPart<SidebarInsetSlot,
// Children>`, deduces through them, and it takes its own tag; since no initialiser says the
// tag, a guide's tag needs a default to be a valid guide (detail::TagOfTheAlias).
// (The formatter would break a guide after a requires-clause before its arrow.)
// clang-format off
#define QOVI_UI_CHILD_GUIDES(Name) \
  template <class Tag = ::qovi_ui::detail::TagOfTheAlias, class Children> \
  requires(!::qovi_ui::TextView<Children>) Name(Children)->Name<Tag, Children>; \
  template <class Tag = ::qovi_ui::detail::TagOfTheAlias, class Children = std::string_view> \
  Name(std::optional<std::string_view>)->Name<Tag, Children>; \
  template <class Tag = ::qovi_ui::detail::TagOfTheAlias, class Class, class Children> \
  Name(Class, Children)->Name<Tag, Children>
// clang-format on

namespace detail {
// The child guides' default tag, left incomplete: a part deduced without its alias does not
// compile where it renders.
struct TagOfTheAlias;

template <class... A>
struct PartsOf {
  using type = std::tuple<>;
};
template <class H, class... A>
struct PartsOf<H, A...> {
  using Rest = typename PartsOf<A...>::type;
  using type =
      std::conditional_t<DeducedPart<H>, decltype(std::tuple_cat(std::declval<std::tuple<H>>(), std::declval<Rest>())), Rest>;
};
}  // namespace detail

// The parts among a root's initialisers, in order. A guide reads the initialisers by
// position and not by name, so a root whose parts follow its other fields picks them out
// of all of them: `template <class... A> requires HasTwoParts<A...> Root(A...) -> Root<...>`.
template <class... A>
using DeducedParts = typename detail::PartsOf<A...>::type;
template <std::size_t I, class... A>
using DeducedPartAt = std::tuple_element_t<I, DeducedParts<A...>>;
template <class... A>
concept HasTwoParts = (std::tuple_size_v<DeducedParts<A...>> == 2);
// A root written with none of its parts keeps its default types; a root with a guide of its
// own needs this guide too, since any guide stands in for the one the compiler derives.
template <class... A>
concept HasNoParts = (std::tuple_size_v<DeducedParts<A...>> == 0);

// `open` is the whole opening tag up to the end of the class attribute's base value; the
// user class, when present and not empty, follows after one space, attribute-escaped;
// then the children and `close`.
template <class W, class C>
qovi_core::RenderResult write_container(qovi_core::web::WebContext<W>& cx, std::string_view open,
                                        std::optional<std::string_view> class_, C&& children, std::string_view close) {
  cx.chunk(open);
  cx.user_class(class_);
  cx.chunk(R"(">)");
  QOVI_TRY(qovi_core::render::render_child(cx, std::forward<C>(children)));
  cx.chunk(close);
  return {};
}

// The same around a text, escaped for the context: a title, a description.
template <class W>
void write_text_element(qovi_core::web::WebContext<W>& cx, std::string_view open,
                        std::optional<std::string_view> class_, std::string_view text, std::string_view close) {
  cx.chunk(open);
  cx.user_class(class_);
  cx.chunk(R"(">)");
  cx.text(text);
  cx.chunk(close);
}

// The Markdown rendition of one child: text escaped, anything else through its own.
template <class C>
requires qovi_core::render::MdRender<const C&>
void write_md(const C& child, qovi_core::md::MdContext& md) {
  if constexpr (qovi_core::render::Text<C>)
    md.text(std::string_view(child));
  else
    child.render_md(md);
}

namespace detail {
// One child of a `Seq`, told apart from the others by its position.
template <std::size_t I, class C>
struct SeqItem {
  C child;
};
template <class Positions, class... C>
struct SeqItems;
// The children held as an aggregate and not as a `std::tuple`: Clang asks, while choosing
// among a tuple's constructors, whether each child can be built empty, which reads the
// child's default member initialisers, and a child whose children are a capturing closure
// has none that compiles (a hard error, not a no).
template <std::size_t... I, class... C>
struct SeqItems<std::index_sequence<I...>, C...> : SeqItem<I, C>... {
  template <class F>
  decltype(auto) apply(F&& f) const& {
    return std::forward<F>(f)(static_cast<const SeqItem<I, C>&>(*this).child...);
  }
  template <class F>
  decltype(auto) apply(F&& f) && {
    return std::forward<F>(f)(std::move(static_cast<SeqItem<I, C>&>(*this).child)...);
  }
};
}  // namespace detail

// Several children, rendered one after the other into the same context:
//   CardFooter{.children = Seq{Button{.children = "Cancel"}, Button{.children = "Save"}}}
template <class... C>
struct Seq {
  detail::SeqItems<std::index_sequence_for<C...>, C...> items{};

  explicit Seq(C... children) : items{{std::move(children)}...} {}
  // A component's `Children children{}` calls this constructor where the component is
  // asked whether it can be built empty (Clang asks even where the children are given).
  // Its constraint reads no child, so the question is answered without instantiating a
  // child's own default member initialisers.
  Seq() requires(sizeof...(C) > 0) = default;

  template <class W>
  requires(qovi_core::render::WebRender<const C&, W>&&...) qovi_core::RenderResult
      render(qovi_core::web::WebContext<W>& cx)
  const& {
    return items.apply([&](const auto&... c) { return each(cx, c...); });
  }
  template <class W>
  requires(qovi_core::render::WebRender<C, W>&&...) qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) && {
    return std::move(items).apply([&](auto&&... c) { return each(cx, std::move(c)...); });
  }

  // The children's Markdown renditions, not separated.
  void render_md(qovi_core::md::MdContext& md) const requires(qovi_core::render::MdRender<const C&>&&...) {
    items.apply([&](const auto&... c) { (write_md(c, md), ...); });
  }

 private:
  template <class W, class... T>
  static qovi_core::RenderResult each(qovi_core::web::WebContext<W>& cx, T&&... children) {
    qovi_core::RenderResult r;
    // Stops at the first child that fails.
    (void)((r = qovi_core::render::render_child(cx, std::forward<T>(children))).ok() && ...);
    return r;
  }
};

}  // namespace qovi_ui
