/*
 * Generates the JavaScript module that hydrates islands, and the import maps that resolve its bare
 * specifiers. The module starts as a copy of a fixed template, in which each marker comment gives
 * way to text built from the config or the registrations. Both import map writers put their
 * entries in order and hand them to one shared function, which does the JSON and script escaping.
 * The module text is returned unescaped; its render method escapes it.
 */
#include "qovi_react/src/bootstrap.hpp"

#include <algorithm>

#include "qovi_core/src/shared/escape.hpp"
#include "qovi_react/src/bootstrap_template.hpp"
#include "qovi_react/src/js.hpp"

namespace qovi_react::bootstrap {

namespace {

using js::append_quote_js;
using js::quote_js;

// Continues the search after the inserted text, so a replacement that contains the marker is not
// expanded again. The marker must not be empty, as an empty one matches at every position.
void replace_all(std::string& text, std::string_view marker, std::string_view replacement) {
  std::size_t pos = 0;
  while ((pos = text.find(marker, pos)) != std::string::npos) {
    text.replace(pos, marker.size(), replacement);
    pos += replacement.size();
  }
}

// A new Kind needs a case here: without one nothing is appended, and the registry entry's
// "strategy: " is left without a value.
void append_strategy_object(const IslandStrategy& s, std::string& out) {
  switch (s.kind) {
    case IslandStrategy::Kind::Immediate: out += "{ type: \"immediate\" }"; break;
    case IslandStrategy::Kind::Idle: out += "{ type: \"idle\" }"; break;
    case IslandStrategy::Kind::Visible: out += "{ type: \"visible\" }"; break;
    case IslandStrategy::Kind::Interaction:
      out += "{ type: \"interaction\", event: ";
      append_quote_js(s.event, out);
      out += " }";
      break;
  }
}

std::string imports(const ReactBootstrapConfig& c) {
  std::string s = "import React from ";
  append_quote_js(c.react_specifier, s);
  s += ";\nimport { ";
  s += c.mount_function;
  s += " } from ";
  append_quote_js(c.react_dom_specifier, s);
  s += ';';
  return s;
}

// Writes one [name, details] pair per registration, in the given order and with duplicates kept.
// No registrations give an empty string.
std::string registry_lines(std::span<const IslandRegistration> registrations) {
  std::string s;
  for (const IslandRegistration& r : registrations) {
    s += "  [";
    append_quote_js(r.name, s);
    s += ", { modulePath: ";
    append_quote_js(r.module_path, s);
    s += ", exportName: ";
    if (r.export_name) {
      append_quote_js(*r.export_name, s);
    } else {
      // A null exportName stands for the module's default export.
      s += "null";
    }
    s += ", strategy: ";
    append_strategy_object(r.strategy, s);
    s += " }],\n";
  }
  return s;
}

// createRoot takes only the container and needs a separate render call; any other mount function
// is called with the container and the element together, as hydrateRoot expects. Both forms store
// the root under the element's id.
std::string mount_code(const ReactBootstrapConfig& c) {
  if (c.mount_function == "createRoot")
    return "const root = createRoot(el); root.render(element); roots.set(el.id, root);";
  std::string s = "const root = ";
  s += c.mount_function;
  s += "(el, element); roots.set(el.id, root);";
  return s;
}

std::string footer(const ReactBootstrapConfig& c) {
  std::string s = "window.__qovi = { hydrateIslands, unmountAll };\n";
  if (c.global_name) {
    s += "window[";
    append_quote_js(*c.global_name, s);
    s += "] = hydrateIslands;\n";
  }
  // Comes last, so the window properties are set before hydration starts.
  if (c.auto_hydrate) s += "hydrateIslands();";
  return s;
}

using ImportMapEntry = std::pair<std::string_view, std::string_view>;

// An import map element holding `entries` in the given order. Specifiers and URLs are
// written as JSON strings, and the JSON goes through the script escaper, so no text can
// end the element or break the map.
void write_import_map(std::span<const ImportMapEntry> entries, ByteBuf& out) {
  ByteBuf json(512);
  json.extend_static("{\"imports\":{");
  bool first = true;
  for (const auto& [specifier, url] : entries) {
    if (!first) json.push(',');
    first = false;
    json.push('"');
    js::write_json_string_body(specifier, json);
    json.extend_static("\":\"");
    js::write_json_string_body(url, json);
    json.push('"');
  }
  json.extend_static("}}");
  out.extend_static("<script type=\"importmap\">");
  qovi_core::shared::escape_script(json.view(), out);
  out.extend_static("</script>");
}

// React's URL with "/jsx-runtime" before its query: the JSX runtime sits beside React.
std::string jsx_runtime_url(std::string_view react_url) {
  // Without a query, find gives npos; clamping it to the size makes the second substr empty
  // instead of throwing. "/react?dev" becomes "/react/jsx-runtime?dev".
  const std::size_t query = std::min(react_url.find('?'), react_url.size());
  std::string url(react_url.substr(0, query));
  url += "/jsx-runtime";
  url += react_url.substr(query);
  return url;
}

// `text` with every occurrence of `part` left out.
std::string without(std::string_view text, std::string_view part) {
  std::string out;
  std::size_t pos;
  // Searches only the input still left, so a match formed by joining two kept pieces stays.
  // "/react-dom/client?dev" without "/client" gives "/react-dom?dev".
  while ((pos = text.find(part)) != std::string_view::npos) {
    out += text.substr(0, pos);
    text.remove_prefix(pos + part.size());
  }
  out += text;
  return out;
}

}  // namespace

// The result owns its text, so the views in the registrations and the config need to live only
// until this returns.
ReactBootstrap react_bootstrap(std::span<const IslandRegistration> registrations, const ReactBootstrapConfig& config) {
  std::string text(kModuleTemplate);
  // Each replacement runs over the text the previous one produced.
  replace_all(text, "/*__QOVI_IMPORTS__*/", imports(config));
  replace_all(text, "/*__QOVI_REGISTRY__*/", registry_lines(registrations));
  replace_all(text, "/*__QOVI_SELECTOR__*/", quote_js(config.selector));
  replace_all(text, "/*__QOVI_MOUNT__*/", mount_code(config));
  replace_all(text, "/*__QOVI_FOOTER__*/", footer(config));
  return ReactBootstrap{std::move(text)};
}

void write_react_import_map(const ReactBootstrapConfig& config, ByteBuf& out) {
  // The package itself maps to the mount specifier's URL without its "/client" parts.
  const std::string jsx_url = jsx_runtime_url(config.react_url);
  const std::string react_dom_base = without(config.react_dom_url, "/client");
  // These entries are views, so the two computed URLs stay in named locals until the map is
  // written.
  const ImportMapEntry entries[] = {{config.react_specifier, config.react_url},
                                    {"react/jsx-runtime", jsx_url},
                                    {"react-dom", react_dom_base},
                                    {config.react_dom_specifier, config.react_dom_url}};
  write_import_map(entries, out);
}

void write_import_map_entries(std::vector<std::pair<std::string_view, std::string_view>> entries, ByteBuf& out) {
  // Sorting by bytes makes the output independent of the caller's iteration order. Entries with
  // equal specifiers end up in no guaranteed order, since std::sort is not stable.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  write_import_map(entries, out);
}

}  // namespace qovi_react::bootstrap
