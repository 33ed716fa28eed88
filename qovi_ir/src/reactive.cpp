/*
 * Combines the conditions that drive an element's properties and turns them into text. The
 * operators on boolean attributes keep two halves in step: the value the server renders and the
 * binding the browser evaluates. binding_to_js walks a finished binding tree recursively and
 * yields JavaScript, while default_class reads only the initial values to choose the server's
 * class text.
 */
#include "qovi_ir/src/reactive.hpp"

namespace qovi_ir::reactive {

QOVI_IR_OUT_OF_LINE_DEFINITIONS(Binding)

Binding Binding::negated() && {
  // The inner binding is moved into the returned value, so it survives when the outer Not is
  // destroyed.
  if (auto* n = std::get_if<Not>(&node)) return std::move(*n->inner);
  return Not{std::move(*this)};
}

namespace {

void append_js(const Binding& b, std::string& out) {
  struct Writer {
    std::string& out;
    void operator()(const Binding::Static&) const {
      // Only a binding nested in another has a place to fill: a static operand has no
      // browser-side value, and `undefined` keeps the expression valid JavaScript.
      // (At the top level binding_to_js returns the empty text instead.)
      out += "undefined";
    }
    void operator()(const Binding::FormState& s) const {
      out += "formState.";
      out += s.property;
    }
    void operator()(const Binding::Field& f) const {
      out += "fields.";
      out += f.field;
      out += '.';
      out += f.property;
    }
    void operator()(const Binding::Not& n) const {
      out += "!(";
      append_js(*n.inner, out);
      out += ')';
    }
    void operator()(const Binding::And& a) const { pair(*a.left, ") && (", *a.right); }
    void operator()(const Binding::Or& o) const { pair(*o.left, ") || (", *o.right); }
    void operator()(const Binding::Template& t) const {
      // The inner expression is computed once; inserted text is not scanned again.
      std::string inner;
      // With inner formState.busy, the template "$ ? 1 : 0" becomes "formState.busy ? 1 : 0". The
      // inner text goes in without added parentheses.
      append_js(*t.inner, inner);
      for (char c : t.template_) {
        if (c == '$')
          out += inner;
        else
          out += c;
      }
    }
    // And over field a's valid and form state busy gives "(fields.a.valid) && (formState.busy)";
    // the parentheses keep precedence right when operands are themselves compound.
    void pair(const Binding& left, const char* op, const Binding& right) const {
      out += '(';
      append_js(left, out);
      out += op;
      append_js(right, out);
      out += ')';
    }
  };
  std::visit(Writer{out}, b.node);
}

}  // namespace

std::string binding_to_js(const Binding& binding) {
  std::string out;
  if (!binding.is_static()) append_js(binding, out);
  return out;
}

ReactiveAttr<bool> operator!(ReactiveAttr<bool> a) {
  // A static binding must skip this: wrapped in Not it would count as reactive and print as
  // "!(undefined)".
  if (a.is_reactive()) a.binding = std::move(a.binding).negated();
  a.initial = !a.initial;
  return a;
}

ReactiveAttr<bool> operator&(ReactiveAttr<bool> a, ReactiveAttr<bool> b) {
  if (a.is_reactive() && b.is_reactive())
    return {std::move(a.binding).and_(std::move(b.binding)), a.initial && b.initial};
  // From here at most one side is reactive. The static side never changes, so its initial value
  // settles the result for good, and a deciding false discards the other side's binding.
  if (a.is_reactive()) return b.initial ? std::move(a) : ReactiveAttr<bool>::fixed(false);
  if (b.is_reactive()) return a.initial ? std::move(b) : ReactiveAttr<bool>::fixed(false);
  return ReactiveAttr<bool>::fixed(a.initial && b.initial);
}

ReactiveAttr<bool> operator|(ReactiveAttr<bool> a, ReactiveAttr<bool> b) {
  if (a.is_reactive() && b.is_reactive())
    return {std::move(a.binding).or_(std::move(b.binding)), a.initial || b.initial};
  if (a.is_reactive()) return b.initial ? ReactiveAttr<bool>::fixed(true) : std::move(a);
  if (b.is_reactive()) return a.initial ? ReactiveAttr<bool>::fixed(true) : std::move(b);
  return ReactiveAttr<bool>::fixed(a.initial || b.initial);
}

std::string ReactiveClass::default_class() const {
  std::string out;
  // Tracks whether a part was added, not whether out has text: an empty base followed by "on"
  // gives " on", with the space.
  bool any = false;
  auto add = [&](Text part) {
    if (any) out += ' ';
    out += part;
    any = true;
  };
  if (base) add(*base);
  for (const auto& c : conditions) {
    Text chosen = c.attr.initial ? c.when_true : c.when_false;
    if (!chosen.empty()) add(chosen);
  }
  return out;
}

}  // namespace qovi_ir::reactive
