// The behaviour-model hooks of a form control: the validation hooks of its field
// registration (`name`, `data-field`, `data-rules`, `data-validate-on`) and the
// `data-bind-*` expressions of its reactive flags. Each control derives them before its
// first byte and writes them at its own place in its attribute order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qovi_core/src/web/context.hpp"
#include "qovi_ir/src/form_handle.hpp"
#include "qovi_ir/src/reactive.hpp"

namespace qovi_ui::form_hooks {

using qovi_ir::form_handle::FieldRegistration;
using qovi_ir::reactive::binding_to_js;
using qovi_ir::reactive::ReactiveAttr;

// What a control writes for its registration. With a registration the control's name is
// the registration's (its own is ignored) and the three validation hooks are present;
// without one the control's own name stands and the hooks are absent.
class FieldHooks {
 public:
  FieldHooks(const std::optional<FieldRegistration>& registration, std::optional<std::string_view> own_name)
      : registration_(registration ? &*registration : nullptr),
        name_(registration ? std::optional<std::string_view>(registration->name) : own_name) {}

  // The control's `name` value; absent when neither the registration nor the control names it.
  std::optional<std::string_view> name() const noexcept { return name_; }

  // ` data-field` (when the registration names a field), ` data-rules` with the rules as
  // JSON and ` data-validate-on` with the trigger's word; nothing without a registration.
  template <class W>
  void write(qovi_core::web::WebContext<W>& cx) const {
    if (!registration_) return;
    if (registration_->field) {
      cx.chunk(R"( data-field=")");
      cx.attr(*registration_->field);
      cx.chunk(R"(")");
    }
    cx.chunk(R"( data-rules=")");
    cx.attr(registration_->rules.view());  // JSON quotes become &quot;
    cx.chunk(R"(" data-validate-on=")");
    cx.chunk(qovi_ir::form_handle::text(registration_->validate_on));
    cx.chunk(R"(")");
  }

 private:
  const FieldRegistration* registration_;
  std::optional<std::string_view> name_;
};

// The JavaScript of a reactive flag's binding; the empty text for a static flag.
inline std::string bind_expression(const ReactiveAttr<bool>& attr) {
  return attr.is_reactive() ? binding_to_js(attr.binding) : std::string();
}

// `prefix` (` data-bind-<name>="`), the attribute-escaped expression and a quote; nothing
// for an empty expression. Expressions are JavaScript and hold quotes and ampersands; the
// browser hands the evaluator the unescaped text.
template <class W>
void write_bind(qovi_core::web::WebContext<W>& cx, std::string_view prefix, std::string_view expression) {
  if (expression.empty()) return;
  cx.chunk(prefix);
  cx.attr(expression);
  cx.chunk(R"(")");
}

// The two reactive flags every text control carries, as ` data-bind-disabled` and
// ` data-bind-aria-invalid`, derived before the first byte is written.
struct BindExpressions {
  std::string disabled;
  std::string aria_invalid;

  BindExpressions(const ReactiveAttr<bool>& disabled_attr, const ReactiveAttr<bool>& invalid_attr)
      : disabled(bind_expression(disabled_attr)),
        aria_invalid(bind_expression(invalid_attr)) {}

  template <class W>
  void write(qovi_core::web::WebContext<W>& cx) const {
    write_bind(cx, R"( data-bind-disabled=")", disabled);
    write_bind(cx, R"( data-bind-aria-invalid=")", aria_invalid);
  }
};

// Everything a text control (input, textarea, select) derives from its registration and
// its disabled and invalid flags; written together after its data-slot.
class ControlHooks {
 public:
  ControlHooks(const std::optional<FieldRegistration>& registration, std::optional<std::string_view> own_name,
               const ReactiveAttr<bool>& disabled, const ReactiveAttr<bool>& invalid)
      : field_(registration, own_name),
        binds_(disabled, invalid) {}

  std::optional<std::string_view> name() const noexcept { return field_.name(); }

  // The validation hooks, then ` data-bind-disabled` and ` data-bind-aria-invalid`.
  template <class W>
  void write(qovi_core::web::WebContext<W>& cx) const {
    field_.write(cx);
    binds_.write(cx);
  }

 private:
  FieldHooks field_;
  BindExpressions binds_;
};

}  // namespace qovi_ui::form_hooks
