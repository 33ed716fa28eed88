// A page's components as a tree, for documentation and tooling: which components a page
// uses, and each once in order of first use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qovi_ui::component_tree {

struct TreeNode {
  struct Element {
    std::string tag;
    std::vector<TreeNode> children;
  };
  struct Component {
    std::string name;
    std::vector<TreeNode> children;
  };
  struct Text {  // literal text
    std::string text;
  };
  struct Expression {  // a value known only when the page renders
    std::string source;
  };
  struct Conditional {  // `node`, or `alternative` when the condition fails
    std::shared_ptr<const TreeNode> node;
    std::shared_ptr<const TreeNode> alternative;  // may be null
  };
  struct Fragment {
    std::vector<TreeNode> children;
  };

  std::variant<Element, Component, Text, Expression, Conditional, Fragment> node;

  static TreeNode conditional(TreeNode node, std::optional<TreeNode> alternative = std::nullopt) {
    return {Conditional{std::make_shared<const TreeNode>(std::move(node)),
                        alternative ? std::make_shared<const TreeNode>(std::move(*alternative)) : nullptr}};
  }
};

struct ComponentTree {
  TreeNode root;

  // True when a component node named exactly `name` occurs anywhere in the tree.
  bool uses_component(std::string_view name) const;
  // Every component name used, once each, in the order of first occurrence (depth first).
  std::vector<std::string> component_dependencies() const;
};

// True for the standard HTML element names (exact, case-sensitive); SVG child elements
// such as "path" are not among them.
bool is_html_element(std::string_view tag);

}  // namespace qovi_ui::component_tree
