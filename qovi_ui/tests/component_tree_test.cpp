// The component tree's walks and the HTML element names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_ui/src/component_tree.hpp"

namespace component_tree_test {

using namespace qovi_ui::component_tree;

// The children are taken by value and moved into the node, so nested calls build a tree from
// temporaries. Without children the node is a leaf.
TreeNode component(std::string name, std::vector<TreeNode> children = {}) {
  return {TreeNode::Component{std::move(name), std::move(children)}};
}
TreeNode element(std::string tag, std::vector<TreeNode> children = {}) {
  return {TreeNode::Element{std::move(tag), std::move(children)}};
}

TEST(ComponentTree, FindsComponentsAnywhere) {
  const ComponentTree tree{
      element("div", {TreeNode{TreeNode::Text{"hi"}},
                      TreeNode{TreeNode::Fragment{
                          {TreeNode::conditional(component("Card"), component("Alert", {component("Icon")}))}}},
                      component("Button")})};
  EXPECT_TRUE(tree.uses_component("Button"));
  EXPECT_TRUE(tree.uses_component("Card"));
  EXPECT_TRUE(tree.uses_component("Icon"));  // inside the alternative
  // Names are compared with their case, and an element's tag does not count as a component.
  EXPECT_FALSE(tree.uses_component("button"));
  EXPECT_FALSE(tree.uses_component("div"));
  // The order is that of first appearance, parents before their children: Card comes from the
  // first branch, Alert and its child Icon from the alternative, Button last.
  EXPECT_EQ(tree.component_dependencies(), (std::vector<std::string>{"Card", "Alert", "Icon", "Button"}));
}

TEST(ComponentTree, AComponentUsedThreeTimesNestedIsListedOnce) {
  const ComponentTree tree{
      component("Menu", {component("Item", {component("Item", {component("Item")})}), component("Sep")})};
  EXPECT_EQ(tree.component_dependencies(), (std::vector<std::string>{"Menu", "Item", "Sep"}));
  // A conditional without an alternative, holding only an expression, yields an empty list.
  EXPECT_TRUE(ComponentTree{TreeNode::conditional(TreeNode{TreeNode::Expression{"x"}})}.component_dependencies().empty());
}

TEST(IsHtmlElement, StandardNamesOnly) {
  // The svg element counts as HTML, but circle and path, which belong inside it, do not.
  for (const char* tag : {"a", "div", "wbr", "search", "h6", "template", "svg", "kbd"})
    EXPECT_TRUE(is_html_element(tag)) << tag;
  // Upper case, the empty name, h7 just past the last heading level and divx, which merely begins
  // with a known name, are all refused.
  for (const char* tag : {"DIV", "Div", "circle", "path", "", "foo", "h7", "divx"})
    EXPECT_FALSE(is_html_element(tag)) << tag;
}

}  // namespace component_tree_test
