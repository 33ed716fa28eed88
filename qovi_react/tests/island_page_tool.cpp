// Renders a page of islands followed by their bootstrap module, from a JSON description
// read on standard input, and prints the HTML. The browser tests load it into jsdom.
//
// {
//   "config": { "global_name", "selector", "react_specifier", "react_dom_specifier",
//               "mount_function", "react_url", "react_dom_url", "auto_hydrate",
//               "include_import_map" },                       (every member optional)
//   "registrations": [ { "name", "module_path", "export_name",
//                        "strategy": "immediate" | "idle" | "visible" | "interaction",
//                        "event" } ],
//   "islands": [ { "name", "id", "props": {...}, "props_json", "size_hint",
//                  "turbo_permanent", "children_html",
//                  "error_boundary": { "fallback", "retry_count", "retry_delay", "report" } } ]
// }
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "qovi_react/src/qovi_react.hpp"
#include "qovi_platform/src/binary_stdio.hpp"

namespace {

using json = nlohmann::ordered_json;
using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;
using namespace qovi_react;

// An absent member and a null one both give nullopt. The view points into the string held by j, so
// j must outlive it and stay unchanged.
std::optional<std::string_view> opt_text(const json& j, const char* key) {
  if (!j.contains(key) || j[key].is_null()) return std::nullopt;
  return std::string_view(j[key].get_ref<const std::string&>());
}

IslandStrategy strategy_of(const json& r) {
  const std::string s = r.value("strategy", "immediate");
  if (s == "idle") return IslandStrategy::idle();
  if (s == "visible") return IslandStrategy::visible();
  if (s == "interaction") return IslandStrategy::interaction(r.value("event", ""));
  // An absent strategy, or a name not matched above, ends up here.
  return IslandStrategy::immediate();
}

// The setters consume the island and hand it back, hence the move and reassignment at each step.
// They are called only for members that are present, leaving the builder's own defaults otherwise.
Island island_of(const json& j) {
  Island island(j.at("name").get<std::string>());
  if (auto id = opt_text(j, "id")) island = std::move(island).id(std::string(*id));
  if (j.contains("props"))
    for (const auto& [key, value] : j["props"].items()) island = std::move(island).prop(key, value);
  if (auto pj = opt_text(j, "props_json")) island = std::move(island).props_json(std::string(*pj));
  if (j.contains("size_hint")) island = std::move(island).size_hint(j["size_hint"].get<std::uint32_t>());
  if (j.value("turbo_permanent", false)) island = std::move(island).turbo_permanent(true);
  // The closure owns a copy of the HTML because it runs only at render time, and it writes the
  // text as markup, without escaping.
  if (auto html = opt_text(j, "children_html"))
    island = std::move(island).children([html = std::string(*html)](WebContext<ByteBuf>& cx) { cx.writer.extend(html); });
  if (j.contains("error_boundary")) {
    const json& b = j["error_boundary"];
    ErrorBoundary eb;
    if (auto f = opt_text(b, "fallback")) eb.fallback = std::string(*f);
    // The unsigned literals matter: value() returns the type of its default.
    eb.retry_count = b.value("retry_count", 3u);
    eb.retry_delay = b.value("retry_delay", 1000u);
    eb.report = b.value("report", false);
    island = std::move(island).error_boundary(std::move(eb));
  }
  return island;
}

}  // namespace

int main() {
  // Must come before the first read, so that the input is taken as bytes too.
  qovi_platform::use_binary_stdio();  // the page's bytes, on every system
  const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  json spec;
  // Malformed JSON exits with 2, a failed render further down with 1.
  try {
    spec = json::parse(input);
  } catch (const json::exception& e) {
    std::fprintf(stderr, "island page: bad input: %s\n", e.what());
    return 2;
  }

  // A named copy that lives until main returns, which keeps the views opt_text takes from it valid
  // through rendering.
  const json cfg = spec.value("config", json::object());
  ReactBootstrapConfig config;
  // Assigned even when absent, since no global name is a setting of its own; the fields tested
  // with "if" keep the configuration's defaults instead.
  config.global_name = opt_text(cfg, "global_name");
  if (auto v = opt_text(cfg, "selector")) config.selector = *v;
  if (auto v = opt_text(cfg, "react_specifier")) config.react_specifier = *v;
  if (auto v = opt_text(cfg, "react_dom_specifier")) config.react_dom_specifier = *v;
  if (auto v = opt_text(cfg, "mount_function")) config.mount_function = *v;
  config.react_url = opt_text(cfg, "react_url").value_or("/react.js");
  config.react_dom_url = opt_text(cfg, "react_dom_url").value_or("/react-dom/client.js");
  config.auto_hydrate = cfg.value("auto_hydrate", true);
  config.include_import_map = cfg.value("include_import_map", true);

  // Kept in a variable for the same reason as cfg: export names are views into it.
  const json regs_json = spec.value("registrations", json::array());
  std::vector<IslandRegistration> regs;
  for (const json& r : regs_json)
    regs.push_back({strategy_of(r), r.at("name").get_ref<const std::string&>(),
                    r.at("module_path").get_ref<const std::string&>(), opt_text(r, "export_name")});

  ByteBuf page;
  // The context writes into page itself, so the literal pieces and the rendered parts come out in
  // call order. No tracking scope is open here, so a repeated island identifier is noticed by
  // searching this buffer.
  WebContext<ByteBuf> cx(page);
  page.extend_static("<!DOCTYPE html><html><head></head><body>");
  for (const json& i : spec.value("islands", json::array()))
    if (!island_of(i).render(cx).ok()) return 1;
  if (!render_react_bootstrap(cx, regs, config).ok()) return 1;
  page.extend_static("</body></html>");
  // Printed only after everything has rendered, so a failure leaves standard output empty. The
  // explicit size carries any zero bytes through.
  std::fwrite(page.data(), 1, page.size(), stdout);
  return 0;
}
