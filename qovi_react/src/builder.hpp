// The island builder: a React component's placeholder in server-rendered HTML. Every
// operation takes the island by value and returns it changed; rendering consumes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_react/src/children.hpp"
#include "qovi_react/src/js.hpp"

namespace qovi_react::builder {

// When the browser hydrates an island. Not part of the island's markup: the browser
// takes it from the bootstrap module's registry.
struct IslandStrategy {
  enum class Kind : std::uint8_t { Immediate, Idle, Visible, Interaction };

  Kind kind = Kind::Immediate;
  std::string event;  // DOM event name, for Interaction only

  static IslandStrategy immediate() { return {Kind::Immediate, {}}; }
  static IslandStrategy idle() { return {Kind::Idle, {}}; }
  static IslandStrategy visible() { return {Kind::Visible, {}}; }
  static IslandStrategy interaction(std::string event) { return {Kind::Interaction, std::move(event)}; }

  friend bool operator==(const IslandStrategy&, const IslandStrategy&) = default;
};

// How the browser retries a failed hydration and what it shows when every attempt failed.
struct ErrorBoundary {
  std::optional<std::string> fallback;  // HTML that replaces the island's content
  std::uint32_t retry_count = 3;        // attempts in all, not repeats
  std::uint32_t retry_delay = 1000;     // ms before the second attempt; doubles after
  bool report = false;                  // hand each failure to the page's error hook
};

class Island {
 public:
  using Context = children::Context;

  explicit Island(std::string name) : name_(std::move(name)) {}

  Island id(std::string identifier) && {
    id_ = std::move(identifier);
    return std::move(*this);
  }

  // Stores the value as JSON under `prop_name`, replacing an earlier value of that name.
  // A name or a text in the value that is not valid UTF-8 is refused: std::invalid_argument.
  template <class T>
  Island prop(std::string_view prop_name, T&& value) && {
    js::Json json(std::forward<T>(value));
    if (!js::is_utf8(prop_name) || !js::holds_only_utf8(json)) refuse_props("prop is not valid UTF-8");
    props_[std::string(prop_name)] = std::move(json);
    return std::move(*this);
  }

  // Ready-made props JSON, written instead of the props map. A text that is not valid
  // UTF-8 is refused: std::invalid_argument.
  Island props_json(std::string json) && {
    if (!js::is_utf8(json)) refuse_props("props JSON is not valid UTF-8");
    props_json_ = std::move(json);
    return std::move(*this);
  }

  Island strategy(IslandStrategy s) && {
    strategy_ = std::move(s);
    return std::move(*this);
  }

  Island error_boundary(ErrorBoundary b) && {
    error_boundary_ = std::move(b);
    return std::move(*this);
  }

  // Reserves the island's height until it is hydrated.
  Island size_hint(std::uint32_t height) && {
    std::string s = "min-height:";
    s += std::to_string(height);
    s += "px";
    style_ = std::move(s);
    return std::move(*this);
  }

  // Keeps the island mounted across page visits.
  Island turbo_permanent(bool on) && {
    turbo_permanent_ = on;
    return std::move(*this);
  }

  Island children(children::Children c) && {
    children_ = std::move(c);
    return std::move(*this);
  }
  template <class F>
  requires children::ChildrenFn<std::decay_t<F>> Island children(F&& fn) && {
    children_ = children::Children(std::forward<F>(fn));
    return std::move(*this);
  }

  const std::string& name() const& noexcept { return name_; }
  const IslandStrategy& strategy() const& noexcept { return strategy_; }

  // Writes the placeholder, its children and its props script (island.cpp).
  qovi_core::RenderResult render(Context& cx) &&;

 private:
  // Throws std::invalid_argument naming the island and the fault.
  [[noreturn]] void refuse_props(std::string_view fault) const;

  std::string name_;
  std::optional<std::string> id_;
  std::optional<std::string> props_json_;
  std::optional<std::string> style_;
  std::optional<ErrorBoundary> error_boundary_;
  IslandStrategy strategy_;
  js::Json props_ = js::Json::object();
  children::Children children_;
  bool turbo_permanent_ = false;
};

}  // namespace qovi_react::builder
