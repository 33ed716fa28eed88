#include "qovi_ir/src/codegen/detail/js_names.hpp"

namespace qovi_ir::codegen::detail {

void JsNames::open(bool reaches_back) {
  const std::uint64_t at = reaches_back && !scopes_.empty() ? scopes_.back().opened_at : clock_;
  scopes_.push_back({entries_.size(), at});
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
  if (scopes_.empty()) last_read_.clear();
}

const std::string* JsNames::find(std::string_view model) const {
  const auto it = by_model_.find(std::string(model));
  if (it == by_model_.end() || it->second.empty()) return nullptr;
  return &entries_[it->second.back()].js;
}

void JsNames::note_read(std::string_view name) { last_read_[std::string(name)] = ++clock_; }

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
  entries_.push_back({std::move(model), js, hidden});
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
  const std::size_t first = scopes_.empty() ? 0 : scopes_.back().first_entry;
  const std::uint64_t opened_at = scopes_.empty() ? 0 : scopes_.back().opened_at;
  // Read since the scope opened: the read would meet the binder before it is set.
  if (const auto read = last_read_.find(name); read != last_read_.end() && read->second > opened_at) return false;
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
