// The page's bootstrap module (registry of island components, loading strategies,
// retries, fallbacks) and the import maps that tell the browser where React lives.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_react/src/builder.hpp"

namespace qovi_react::bootstrap {

using builder::IslandStrategy;
using qovi_core::RenderResult;
using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;

// One registry entry: which module hydrates islands of this name, and when.
struct IslandRegistration {
  IslandStrategy strategy;
  std::string_view name;                        // as written in data-island
  std::string_view module_path;                 // URL of the component's ES module
  std::optional<std::string_view> export_name;  // absent: the module's default export
};

struct ReactBootstrapConfig {
  std::optional<std::string_view> global_name;  // extra window property for hydrateIslands
  std::string_view selector = "[data-island]";
  std::string_view react_specifier = "react";
  std::string_view react_dom_specifier = "react-dom/client";
  std::string_view mount_function = "createRoot";
  std::string_view react_url;
  std::string_view react_dom_url;
  bool auto_hydrate = false;        // hydrate as soon as the module runs
  bool include_import_map = false;  // render_react_bootstrap writes the import map first
};

// The generated module text, rendered as a module script.
struct ReactBootstrap {
  std::string text;

  template <class W>
  RenderResult render(WebContext<W>& cx) && {
    cx.writer.extend_static("<script type=\"module\">");
    qovi_core::shared::escape_script(text, cx.writer);  // no inserted text can end the element
    cx.writer.extend_static("</script>");
    return {};
  }
};

// Fills the module template with the registrations (page order) and the config.
ReactBootstrap react_bootstrap(std::span<const IslandRegistration> registrations, const ReactBootstrapConfig& config);

// The import map for React, React's JSX runtime, React DOM and the mount specifier.
// Specifiers and URLs are written as JSON strings, script-escaped.
void write_react_import_map(const ReactBootstrapConfig& config, ByteBuf& out);

// An import map of exactly these entries, sorted by specifier, written as above.
void write_import_map_entries(std::vector<std::pair<std::string_view, std::string_view>> entries, ByteBuf& out);

template <class W>
RenderResult render_react_import_map(WebContext<W>& cx, const ReactBootstrapConfig& config) {
  ByteBuf buf(512);
  write_react_import_map(config, buf);
  cx.writer.extend(buf.view());
  return {};
}

// `entries` is any map from specifier to URL (pairs of texts).
template <class W, class Map>
RenderResult render_import_map_entries(WebContext<W>& cx, const Map& entries) {
  std::vector<std::pair<std::string_view, std::string_view>> list;
  for (const auto& [specifier, url] : entries) list.emplace_back(specifier, url);
  ByteBuf buf(512);
  write_import_map_entries(std::move(list), buf);
  cx.writer.extend(buf.view());
  return {};
}

template <class W>
RenderResult render_react_bootstrap(WebContext<W>& cx, std::span<const IslandRegistration> registrations,
                                    const ReactBootstrapConfig& config) {
  if (config.include_import_map) QOVI_TRY(render_react_import_map(cx, config));
  return react_bootstrap(registrations, config).render(cx);
}

}  // namespace qovi_react::bootstrap
