// Reactive bindings: how a rendered element's property (disabled, loading, invalid,
// class, hidden, text) follows the form's state in the browser. Components turn a
// binding into the JavaScript of a `data-bind-*` attribute with `binding_to_js`.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "qovi_ir/src/detail/box.hpp"
#include "qovi_ir/src/detail/table.hpp"
#include "qovi_ir/src/types.hpp"

namespace qovi_ir::reactive {

using types::Text;

// Nest a node in one of its own kind through Binding(...): in C++, Not{Not{x}} copies
// the inner node instead of wrapping it; Not{Binding(Not{x})} wraps.
struct Binding {
  struct Static {};   // no client binding: the property never changes
  struct FormState {  // formState.<property>
    Text property;
  };
  struct Field {  // fields.<field>.<property>
    Text field;
    Text property;
  };
  struct Not {
    detail::Box<Binding> inner;
  };
  struct And {
    detail::Box<Binding> left;
    detail::Box<Binding> right;
  };
  struct Or {
    detail::Box<Binding> left;
    detail::Box<Binding> right;
  };
  struct Template {  // a JavaScript text in which every "$" is `inner`
    Text template_;
    detail::Box<Binding> inner;
  };
  using Node = std::variant<Static, FormState, Field, Not, And, Or, Template>;

  Node node;

  Binding() = default;
  template <class V>
  requires detail::kIsAlternative<V, Node> Binding(V v) : node(std::move(v)) {}  // NOLINT: every variant is a binding
  // Defined in reactive.cpp, as a family's are (detail/table.hpp).
  QOVI_IR_OUT_OF_LINE_MEMBERS(Binding)

  static Binding form_state(Text property) { return FormState{property}; }
  static Binding field(Text field, Text property) { return Field{field, property}; }
  static Binding templated(Text text, Binding inner) { return Template{text, std::move(inner)}; }

  bool is_static() const noexcept { return std::holds_alternative<Static>(node); }

  Binding or_(Binding other) && { return Or{std::move(*this), std::move(other)}; }
  Binding and_(Binding other) && { return And{std::move(*this), std::move(other)}; }
  // Not (x) gives x back (one level per call); anything else is wrapped in Not.
  Binding negated() &&;
};

// The JavaScript expression of a binding over the browser-side `formState` and
// `fields`. Static gives the empty text; operands of !, && and || are always
// parenthesised; a template has every "$" replaced by its inner expression. Texts are
// copied as they are: escaping is the attribute writer's business.
std::string binding_to_js(const Binding& binding);

template <class T>
struct ReactiveAttr;

// A boolean attribute: its value when the server renders the page and the binding
// that recomputes it in the browser (Static when it never changes after rendering).
template <>
struct ReactiveAttr<bool> {
  Binding binding;
  bool initial = false;

  static ReactiveAttr fixed(bool value) { return {Binding(), value}; }
  static ReactiveAttr bound(Binding b, bool initial) { return {std::move(b), initial}; }

  bool is_reactive() const noexcept { return !binding.is_static(); }

  // !a negates both sides; a static attribute stays static.
  friend ReactiveAttr operator!(ReactiveAttr a);
  // A static operand folds: true & x is x, false & x is static false; false | x is x,
  // true | x is static true. Two reactive operands combine their bindings.
  friend ReactiveAttr operator&(ReactiveAttr a, ReactiveAttr b);
  friend ReactiveAttr operator|(ReactiveAttr a, ReactiveAttr b);
};

// A class list whose members follow reactive boolean attributes.
struct ReactiveClass {
  struct Condition {
    ReactiveAttr<bool> attr;
    Text when_true;
    Text when_false;
  };
  std::vector<Condition> conditions;
  std::optional<Text> base;  // classes that are always present

  static ReactiveClass with_base(Text classes) { return ReactiveClass{{}, classes}; }

  ReactiveClass when(ReactiveAttr<bool> condition, Text when_true, Text when_false) && {
    conditions.push_back({std::move(condition), when_true, when_false});
    return std::move(*this);
  }

  // The class attribute of the server-rendered page: the base (when set, even empty),
  // then each condition's class for its initial value unless empty, joined by spaces.
  std::string default_class() const;
};

}  // namespace qovi_ir::reactive
