/*
 * Answers questions about a component tree by one shared depth-first walk. Both ComponentTree
 * methods hand it a callback that sees component nodes only: one stops at the first match, the
 * other collects names and lets the walk finish. The walk recurses once per nesting level, so
 * stack use grows with the depth of the tree. The HTML element lookup is separate and searches a
 * sorted constant table.
 */
#include "qovi_ui/src/component_tree.hpp"

#include <algorithm>
#include <array>

namespace qovi_ui::component_tree {

namespace {

// Merges several lambdas into one callable whose overloads std::visit picks from by node type. A
// new TreeNode alternative without a lambda in walk fails to compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Calls `visit(component)` for each component node, depth first, children in order;
// stops when it returns true and answers whether it did.
template <class Visit>
bool walk(const TreeNode& n, Visit& visit) {
  // Passes a stop request straight up, so later siblings are not visited.
  const auto children = [&](const std::vector<TreeNode>& list) {
    for (const TreeNode& c : list)
      if (walk(c, visit)) return true;
    return false;
  };
  return std::visit(Overloaded{
                        [&](const TreeNode::Element& e) { return children(e.children); },
                        [&](const TreeNode::Component& c) { return visit(c) || children(c.children); },
                        [](const TreeNode::Text&) { return false; },
                        [](const TreeNode::Expression&) { return false; },
                        [&](const TreeNode::Conditional& c) {
                          // Either pointer may be null and is then skipped. Both branches are
                          // searched, since the condition's outcome is not known here.
                          return (c.node && walk(*c.node, visit)) || (c.alternative && walk(*c.alternative, visit));
                        },
                        [&](const TreeNode::Fragment& f) { return children(f.children); },
                    },
                    n.node);
}

// In alphabetical order, for binary search.
constexpr std::array<std::string_view, 113> kHtmlElements{
    "a",        "abbr",     "address",    "area",     "article",  "aside",  "audio",    "b",          "base",
    "bdi",      "bdo",      "blockquote", "body",     "br",       "button", "canvas",   "caption",    "cite",
    "code",     "col",      "colgroup",   "data",     "datalist", "dd",     "del",      "details",    "dfn",
    "dialog",   "div",      "dl",         "dt",       "em",       "embed",  "fieldset", "figcaption", "figure",
    "footer",   "form",     "h1",         "h2",       "h3",       "h4",     "h5",       "h6",         "head",
    "header",   "hgroup",   "hr",         "html",     "i",        "iframe", "img",      "input",      "ins",
    "kbd",      "label",    "legend",     "li",       "link",     "main",   "map",      "mark",       "menu",
    "meta",     "meter",    "nav",        "noscript", "object",   "ol",     "optgroup", "option",     "output",
    "p",        "picture",  "pre",        "progress", "q",        "rp",     "rt",       "ruby",       "s",
    "samp",     "script",   "search",     "section",  "select",   "slot",   "small",    "source",     "span",
    "strong",   "style",    "sub",        "summary",  "sup",      "svg",    "table",    "tbody",      "td",
    "template", "textarea", "tfoot",      "th",       "thead",    "time",   "title",    "tr",         "track",
    "u",        "ul",       "var",        "video",    "wbr"};

}  // namespace

bool ComponentTree::uses_component(std::string_view name) const {
  // Named because walk takes its visitor by non-const reference, which a temporary lambda cannot
  // bind to.
  auto is_it = [&](const TreeNode::Component& c) { return c.name == name; };
  return walk(root, is_it);
}

std::vector<std::string> ComponentTree::component_dependencies() const {
  std::vector<std::string> names;
  auto collect = [&](const TreeNode::Component& c) {
    if (std::find(names.begin(), names.end(), c.name) == names.end()) names.push_back(c.name);
    // Returning false keeps the walk going. A Card holding a Button, followed by another Button,
    // gives Card, Button.
    return false;
  };
  walk(root, collect);
  return names;
}

bool is_html_element(std::string_view tag) {
  // Binary search needs sorted input, so a misplaced name stops the build. So does an array size
  // larger than the list, as the empty views filling the end would sort before the last name.
  static_assert(std::is_sorted(kHtmlElements.begin(), kHtmlElements.end()));
  return std::binary_search(kHtmlElements.begin(), kHtmlElements.end(), tag);
}

}  // namespace qovi_ui::component_tree
