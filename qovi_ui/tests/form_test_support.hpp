// Shared pieces of the form input tests: bindings, registrations and hostile texts.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qovi_ir/src/form_handle.hpp"
#include "qovi_ir/src/reactive.hpp"
#include "qovi_ir/src/validate.hpp"

namespace form_test {

using qovi_ir::form_handle::FieldRegistration;
using qovi_ir::form_handle::ValidateOn;
using qovi_ir::reactive::Binding;
using qovi_ir::reactive::ReactiveAttr;
using qovi_ir::validate::ValidationRule;

// (formState.isValid) && (formState.isDirty): an expression with ampersands.
inline Binding valid_and_dirty() {
  return Binding::And{Binding::form_state("isValid"), Binding::form_state("isDirty")};
}
inline constexpr std::string_view kValidAndDirtyAttr = "(formState.isValid) &amp;&amp; (formState.isDirty)";

// A flag that is off on the server and follows `b` in the browser.
inline ReactiveAttr<bool> bound(Binding b, bool initial = false) {
  return ReactiveAttr<bool>::bound(std::move(b), initial);
}

// A registration without rules.
inline FieldRegistration registration(std::string_view name, std::string_view field, ValidateOn on = ValidateOn::Blur) {
  return FieldRegistration{.rules = {}, .name = name, .field = field, .validate_on = on};
}

// A registration whose rule message needs attribute escaping, and its data-rules value.
inline FieldRegistration registration_with_message(std::string_view message) {
  std::vector<ValidationRule> rules;
  rules.push_back(ValidationRule::Required{message});
  return FieldRegistration{.rules = std::move(rules), .name = "n", .field = "f"};
}

// A text that breaks out of an attribute or an element when written unescaped, and its
// attribute-escaped and text-escaped forms.
inline constexpr std::string_view kHostile = R"(x" onclick='alert(1)' <b>&amp;)";
inline constexpr std::string_view kHostileAttr = "x&quot; onclick=&#39;alert(1)&#39; &lt;b&gt;&amp;amp;";
inline constexpr std::string_view kHostileText = R"(x" onclick='alert(1)' &lt;b&gt;&amp;amp;)";

}  // namespace form_test
