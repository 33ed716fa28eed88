#include "qovi_ir/src/codegen/detail/js_names.hpp"

namespace qovi_ir::codegen::detail {

namespace {
// The scope index of a name that no scope binds: every open scope is deeper.
constexpr std::size_t kOutside = static_cast<std::size_t>(-1);
}  // namespace

void JsNames::open(bool reaches_back) {
  Scope scope{entries_.size(), {}};
  if (reaches_back && !scopes_.empty()) scope.reads_from_outside = scopes_.back().reads_from_outside;
  scopes_.push_back(std::move(scope));
}

void JsNames::close() {
  const std::size_t first = scopes_.back().first_entry;
  scopes_.pop_back();
  while (entries_.size() > first) {
    const Entry& e = entries_.back();
    by_js_[e.js].pop_back();
    if (!e.hidden) by_model_[e.model].pop_back();
    entries_.pop_back();
  }
}

std::string JsNames::read(std::string_view model, std::string unbound) {
  const auto it = by_model_.find(std::string(model));
  if (it == by_model_.end() || it->second.empty()) {
    note_read(unbound, kOutside);
    return unbound;
  }
  const Entry& e = entries_[it->second.back()];
  note_read(e.js, e.scope);
  return e.js;
}

void JsNames::note_read_of_enclosing(std::string_view name) { note_read(std::string(name), scopes_.size() - 2); }

void JsNames::note_read(const std::string& name, std::size_t bound_in) {
  for (std::size_t i = bound_in == kOutside ? 0 : bound_in + 1; i < scopes_.size(); ++i)
    scopes_[i].reads_from_outside.insert(name);
}

std::string JsNames::bind(std::string_view model, const std::string& preferred) {
  std::string m(model);
  std::string js = choose(&m, preferred, {});
  return add(std::move(m), std::move(js), false);
}

std::string JsNames::bind_hidden(const std::string& preferred, std::string_view avoid) {
  return add({}, choose(nullptr, preferred, avoid), true);
}

std::string JsNames::add(std::string model, std::string js, bool hidden) {
  const std::size_t at = entries_.size();
  by_js_[js].push_back(at);
  if (!hidden) by_model_[model].push_back(at);
  entries_.push_back({std::move(model), js, hidden, scopes_.empty() ? kOutside : scopes_.size() - 1});
  return js;
}

// The preferred name, else the first of it followed by "_", "__", ... that is usable and
// that nothing being written mentions.
std::string JsNames::choose(const std::string* model, const std::string& preferred, std::string_view avoid) const {
  if (usable(model, preferred, avoid)) return preferred;
  std::string name = preferred + '_';
  while (mentioned_.contains(name) || !usable(model, name, avoid)) name += '_';
  return name;
}

// Whether a binder of `model` (null: hidden) may take `name` in the innermost scope.
bool JsNames::usable(const std::string* model, const std::string& name, std::string_view avoid) const {
  if (name == avoid) return false;
  if (scopes_.empty()) return true;
  const std::size_t first = scopes_.back().first_entry;
  // Read in this scope from outside it: the read would meet this binder instead, or
  // before it is set.
  if (scopes_.back().reads_from_outside.contains(name)) return false;
  const auto same = by_js_.find(name);
  if (same == by_js_.end()) return true;
  for (const std::size_t at : same->second) {
    // Declared in this scope already.
    if (at >= first) return false;
    // Holding another variable that is still read by this name.
    const Entry& e = entries_[at];
    if (!e.hidden && (!model || e.model != *model) && by_model_.at(e.model).back() == at) return false;
  }
  return true;
}

}  // namespace qovi_ir::codegen::detail
