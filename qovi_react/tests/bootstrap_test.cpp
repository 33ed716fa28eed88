/*
 * Checks the text of the bootstrap module and the import map, mostly by looking for fragments in
 * the generated output or comparing it whole. The Bootstrap tests call react_bootstrap and read
 * its text member, or render through a test Context when the surrounding script elements matter.
 * The ImportMap tests compare rendered maps, covering derived URLs, entry order and escaping. The
 * last tests put both scripts on one page and feed awkward strings through the inputs. Expected
 * strings include exact spacing and line breaks, so a change to the module template shows up here.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "qovi_react/src/qovi_react.hpp"
#include "qovi_react/tests/render_support.hpp"

namespace {

using qovi_react_test::Context;
using qovi_react_test::rendered;
using qovi_react::IslandRegistration;
using qovi_react::IslandStrategy;
using qovi_react::ReactBootstrapConfig;
using qovi_react::bootstrap::react_bootstrap;

constexpr std::string_view kReactUrl = "https://cdn.test/react@19.0.0?ts=2026-Q2";
constexpr std::string_view kReactDomUrl = "https://cdn.test/react-dom@19.0.0/client?ts=2026-Q2";

// Sets the optional parts, global name, automatic hydration and import map, so that tests can
// start from a full configuration and change single fields.
ReactBootstrapConfig listing_config() {
  ReactBootstrapConfig c;
  c.global_name = "__qoviHydrateIslands";
  c.react_url = kReactUrl;
  c.react_dom_url = kReactDomUrl;
  c.auto_hydrate = true;
  c.include_import_map = true;
  return c;
}

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

TEST(Bootstrap, ListingModuleFillsEveryMarker) {
  const std::vector<IslandRegistration> regs = {
      {IslandStrategy::immediate(), "DatePicker", "/assets/date-picker.js", std::nullopt},
      {IslandStrategy::immediate(), "BookingCard", "/assets/booking-card.js?v=1", "BookingCard"},
  };
  const std::string text = react_bootstrap(regs, listing_config()).text;
  EXPECT_TRUE(text.starts_with("import React from \"react\";\nimport { createRoot } from \"react-dom/client\";\n"));
  // Markers share this prefix, so one search shows that none was left unfilled.
  EXPECT_FALSE(contains(text, "/*__QOVI_"));
  // The first fragment spans both registry rows, which pins their order as well as their content.
  // It also shows the two export cases: no export name is written as null, a given one as a quoted
  // string.
  const std::string_view parts[] = {
      "  [\"DatePicker\", { modulePath: \"/assets/date-picker.js\", exportName: null, strategy: { "
      "type: \"immediate\" } }],\n"
      "  [\"BookingCard\", { modulePath: \"/assets/booking-card.js?v=1\", exportName: "
      "\"BookingCard\", strategy: { type: \"immediate\" } }],\n",
      "const DEFAULT_SELECTOR = \"[data-island]\";",
      "const root = createRoot(el); root.render(element); roots.set(el.id, root);",
      "window.__qovi = { hydrateIslands, unmountAll };\n"
      "window[\"__qoviHydrateIslands\"] = hydrateIslands;\n"
      "hydrateIslands();",
      "__qovi_island_css",
      "[data-island]{transition:min-height .2s ease-out,opacity .15s ease-in}"
      "[data-island][data-hydrated]{min-height:0!important}",
  };
  // Streams the fragment into the failure message, as the loop would otherwise not tell which one
  // was absent.
  for (std::string_view part : parts) EXPECT_TRUE(contains(text, part)) << part;
}

TEST(Bootstrap, StrategyObjects) {
  const std::vector<IslandRegistration> regs = {
      {IslandStrategy::idle(), "I", "/i.js", std::nullopt},
      {IslandStrategy::visible(), "V", "/v.js", std::nullopt},
      {IslandStrategy::interaction("mouseover"), "M", "/m.js", std::nullopt},
      {IslandStrategy::interaction(""), "C", "/c.js", std::nullopt},
  };
  // An empty event name is still written, as event: "", rather than dropped or replaced in the
  // module text.
  const std::string text = react_bootstrap(regs, {}).text;
  for (std::string_view part : {"strategy: { type: \"idle\" } }],\n", "strategy: { type: \"visible\" } }],\n",
                                "strategy: { type: \"interaction\", event: \"mouseover\" } }],\n",
                                "strategy: { type: \"interaction\", event: \"\" } }],\n"})
    EXPECT_TRUE(contains(text, part)) << part;
}

TEST(Bootstrap, OtherMountFunctionAndBareFooter) {
  ReactBootstrapConfig c;
  c.mount_function = "hydrateRoot";
  c.selector = ".island[data-x=\"1\"]";
  const std::string text = react_bootstrap({}, c).text;
  EXPECT_TRUE(text.starts_with("import React from \"react\";\nimport { hydrateRoot } from \"react-dom/client\";\n"));
  // With createRoot the element goes to a separate root.render call; hydrateRoot takes it as its
  // second argument, so the whole mount statement changes and not just the function name.
  EXPECT_TRUE(contains(text, "const root = hydrateRoot(el, element); roots.set(el.id, root);"));
  EXPECT_FALSE(contains(text, "createRoot"));
  // The selector lands in a JavaScript string, so its own quotes arrive with a backslash before
  // them.
  EXPECT_TRUE(contains(text, "const DEFAULT_SELECTOR = \".island[data-x=\\\"1\\\"]\";"));
  // No global name, no auto hydration: the footer is the one window.__qovi line.
  EXPECT_TRUE(text.ends_with("window.__qovi = { hydrateIslands, unmountAll };\n\n"));
  // The leading line feed limits the search to a line that starts with the call.
  EXPECT_FALSE(contains(text, "\nhydrateIslands();"));
}

TEST(Bootstrap, MarkersReplacedInOrderOverThePreviousResult) {
  // A marker inside an inserted text is filled by a later replacement, never by an
  // earlier one, and a replacement never runs over its own inserted text.
  ReactBootstrapConfig c;
  c.react_specifier = "/*__QOVI_IMPORTS__*/";
  c.selector = "/*__QOVI_MOUNT__*/";
  // The name carries the selector marker, the selector carries the mount marker, and the path
  // carries the registry's own marker. Filling the registry, then the selector, then the mount
  // turns the name into the mount statement. The doubled quotes around it come from quoting the
  // name and then the selector inserted in it. The path keeps its marker, because the registry
  // step has already passed.
  const std::vector<IslandRegistration> regs = {
      {IslandStrategy::immediate(), "/*__QOVI_SELECTOR__*/", "/*__QOVI_REGISTRY__*/", std::nullopt}};
  const std::string text = react_bootstrap(regs, c).text;
  EXPECT_TRUE(text.starts_with("import React from \"/*__QOVI_IMPORTS__*/\";\n"));
  EXPECT_TRUE(contains(text,
                       "  [\"\"const root = createRoot(el); root.render(element); roots.set(el.id, root);\"\", "
                       "{ modulePath: \"/*__QOVI_REGISTRY__*/\","));
  EXPECT_TRUE(contains(text,
                       "const DEFAULT_SELECTOR = \"const root = createRoot(el); root.render(element); "
                       "roots.set(el.id, root);\";"));
}

TEST(Bootstrap, RendersAsModuleScript) {
  auto boot = react_bootstrap({}, {});
  // Copied before the render below, which consumes boot.
  const std::string text = boot.text;
  EXPECT_EQ(rendered([&boot](Context& cx) { return std::move(boot).render(cx); }),
            "<script type=\"module\">" + text + "</script>");
}

// The derived URLs keep the query at the end: /jsx-runtime goes in before the "?", and react-dom
// is the client URL with /client taken out.
TEST(ImportMap, ReactMapForTheListing) {
  EXPECT_EQ(rendered([](Context& cx) { return qovi_react::render_react_import_map(cx, listing_config()); }),
            "<script type=\"importmap\">{\"imports\":{"
            "\"react\":\"https://cdn.test/react@19.0.0?ts=2026-Q2\","
            "\"react/jsx-runtime\":\"https://cdn.test/react@19.0.0/jsx-runtime?ts=2026-Q2\","
            "\"react-dom\":\"https://cdn.test/react-dom@19.0.0?ts=2026-Q2\","
            "\"react-dom/client\":\"https://cdn.test/react-dom@19.0.0/client?ts=2026-Q2\"}}</script>");
}

TEST(ImportMap, JsxRuntimeWithoutQueryAndEveryClientRemoved) {
  ReactBootstrapConfig c;
  c.react_url = "/r";
  // Two /client parts, one at each end, show that react-dom loses both and becomes /dom, while
  // react-dom/client keeps the URL as given.
  c.react_dom_url = "/client/dom/client";
  const std::string map = rendered([&c](Context& cx) { return qovi_react::render_react_import_map(cx, c); });
  EXPECT_TRUE(contains(map, "\"react/jsx-runtime\":\"/r/jsx-runtime\","));
  EXPECT_TRUE(contains(map, "\"react-dom\":\"/dom\","));
  EXPECT_TRUE(contains(map, "\"react-dom/client\":\"/client/dom/client\"}}"));
}

TEST(ImportMap, EntriesSortedBySpecifier) {
  // An unordered_map has no fixed iteration order, so the expected text holds only if the entries
  // are sorted. "B" (0x42) comes before "a" (0x61).
  const std::unordered_map<std::string, std::string> entries = {{"b", "/b.js"}, {"a", "/a.js"}, {"B", "/B.js"}};
  EXPECT_EQ(rendered([&entries](Context& cx) { return qovi_react::render_import_map_entries(cx, entries); }),
            "<script type=\"importmap\">{\"imports\":{\"B\":\"/B.js\",\"a\":\"/a.js\",\"b\":\"/b.js\"}}</script>");
  const std::map<std::string, std::string> none;
  EXPECT_EQ(rendered([&none](Context& cx) { return qovi_react::render_import_map_entries(cx, none); }),
            "<script type=\"importmap\">{\"imports\":{}}</script>");
}

// As signed chars, 0xC3 would be negative and come before "z" (0x7A), reversing the two entries.
TEST(ImportMap, EntriesSortedByUnsignedBytes) {
  // Byte order: a non-ASCII lead byte (0xC3) sorts after every ASCII letter.
  const std::vector<std::pair<std::string, std::string>> entries = {{"\u00e9t\u00e9", "/e.js"}, {"z", "/z.js"}};
  EXPECT_EQ(rendered([&entries](Context& cx) { return qovi_react::render_import_map_entries(cx, entries); }),
            "<script type=\"importmap\">{\"imports\":{\"z\":\"/z.js\",\"\u00e9t\u00e9\":\"/e.js\"}}</script>");
}

TEST(ImportMap, SpecifiersAndUrlsAreJsonStringsThatCannotEndTheElement) {
  const std::vector<std::pair<std::string, std::string>> entries = {{"q\"x", "/a\\b\n.js"},
                                                                    {"</script><img src=x>", "/<!--<script>.js"}};
  EXPECT_EQ(rendered([&entries](Context& cx) { return qovi_react::render_import_map_entries(cx, entries); }),
            R"(<script type="importmap">{"imports":{"<\/script><img src=x>":"/\u003C!--<script>.js",)"
            R"("q\"x":"/a\\b\n.js"}}</script>)");
}

// Lower-case copy, so that closing tags are found in any letter case.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Counts matches that do not overlap. The part must not be empty, since the search position
// advances by its length.
std::size_t count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t pos = 0; (pos = text.find(part, pos)) != std::string_view::npos; pos += part.size()) ++n;
  return n;
}

TEST(Bootstrap, HostileTextsStayInsideTheirScripts) {
  // Every text the registry, the config and the import map take in: the page holds only
  // the two closing tags it writes, and no comment opener (after which "<script" would
  // open a nested script).
  const std::string_view hostile[] = {"</script><img src=x onerror=alert(1)>",
                                      "</SCRIPT >",
                                      "<!--<script>",
                                      "<!-- -->",
                                      "\u2028",
                                      "\"",
                                      "'",
                                      "\\",
                                      "<"};
  for (std::string_view h : hostile) {
    ReactBootstrapConfig c = listing_config();
    c.global_name = h;
    c.selector = h;
    c.react_specifier = h;
    c.react_dom_specifier = h;
    c.react_url = h;
    c.react_dom_url = h;
    // The same text serves as event, name, path and export name, so each registry field meets each
    // sample.
    const std::vector<IslandRegistration> regs = {{IslandStrategy::interaction(std::string(h)), h, h, h}};
    const std::string page =
        lower(rendered([&](Context& cx) { return qovi_react::render_react_bootstrap(cx, regs, c); }));
    // One closing tag ends the import map and one the module; a third would mean that an input had
    // ended its element early. Lower-casing the page first lets the count catch "</SCRIPT >" as
    // well.
    EXPECT_EQ(count(page, "</script"), 2u) << h;
    EXPECT_EQ(count(page, "<!--"), 0u) << h;
  }
}

TEST(Bootstrap, ImportMapThenModuleWhenAsked) {
  ReactBootstrapConfig c = listing_config();
  // Captures the configuration by reference, so the change to include_import_map below takes
  // effect when the same lambda renders again.
  auto page = [&c](Context& cx) { return qovi_react::render_react_bootstrap(cx, {}, c); };
  const std::string with = rendered(page);
  EXPECT_TRUE(with.starts_with("<script type=\"importmap\">"));
  EXPECT_TRUE(contains(with, "}}</script><script type=\"module\">import React"));

  c.include_import_map = false;
  EXPECT_TRUE(rendered(page).starts_with("<script type=\"module\">import React"));
}

}  // namespace
