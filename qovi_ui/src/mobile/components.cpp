#include "qovi_ui/src/mobile/components.hpp"

#include <tuple>
#include <type_traits>

namespace qovi_ui::mobile::components {

namespace {

template <class R>
concept HasChildren = requires(R r) {
  r.children;
};

// The fields of a record that holds children, but its children (const or not as the record).
template <class R>
auto own_fields(R& r) {
  using T = std::remove_const_t<R>;
  if constexpr (std::is_same_v<T, VStackComponent> || std::is_same_v<T, HStackComponent>)
    return std::tie(r.spacing, r.alignment);
  else if constexpr (std::is_same_v<T, ZStackComponent>)
    return std::tie(r.alignment);
  else if constexpr (std::is_same_v<T, ScrollViewComponent>)
    return std::tie(r.axis, r.shows_indicators);
  else if constexpr (std::is_same_v<T, SectionComponent>)
    return std::tie(r.header, r.footer);
  else {
    static_assert(std::is_same_v<T, NavigationStackComponent> || std::is_same_v<T, ListComponent>,
                  "every record with children lists its other fields");
    return std::tie();
  }
}

// The children of a node (const or not as the node), or null for a kind without them.
template <class Node>
auto children_of(Node& node) {
  using List = std::conditional_t<std::is_const_v<Node>, const ComponentList, ComponentList>;
  return std::visit(
      [](auto& r) -> List* {
        if constexpr (HasChildren<std::remove_cvref_t<decltype(r)>>)
          return &r.children;
        else
          return nullptr;
      },
      node);
}

// The node with every field copied but its children, which start empty.
MobileComponent::Node without_children(const MobileComponent::Node& node) {
  return std::visit(
      [](const auto& r) -> MobileComponent::Node {
        using R = std::decay_t<decltype(r)>;
        if constexpr (HasChildren<R>) {
          R copy;
          own_fields(copy) = own_fields(r);
          return copy;
        } else {
          return r;
        }
      },
      node);
}

// Same kind, equal fields and as many children; the children themselves are not looked at.
bool same_but_children(const MobileComponent::Node& a, const MobileComponent::Node& b) {
  if (a.index() != b.index()) return false;
  return std::visit(
      [&](const auto& ra) {
        using R = std::decay_t<decltype(ra)>;
        const R& rb = std::get<R>(b);
        if constexpr (HasChildren<R>)
          return own_fields(ra) == own_fields(rb) && ra.children.size() == rb.children.size();
        else
          return ra == rb;
      },
      a);
}

}  // namespace

MobileComponent::MobileComponent(const MobileComponent& other) : node(without_children(other.node)) {
  // Pairs of a source node and its copy whose children are still to be copied.
  std::vector<std::pair<const MobileComponent*, MobileComponent*>> pending{{&other, this}};
  while (!pending.empty()) {
    const auto [from, to] = pending.back();
    pending.pop_back();
    const ComponentList* source = children_of(from->node);
    if (!source || source->empty()) continue;
    ComponentList& copies = *children_of(to->node);
    copies.reserve(source->size());  // no reallocation below: the pointers taken stay valid
    for (const MobileComponent& child : *source) {
      copies.push_back(MobileComponent(without_children(child.node)));
      pending.emplace_back(&child, &copies.back());
    }
  }
}

MobileComponent& MobileComponent::operator=(const MobileComponent& other) {
  if (this != &other) *this = MobileComponent(other);
  return *this;
}

MobileComponent::~MobileComponent() {
  ComponentList* children = children_of(node);
  if (!children || children->empty()) return;
  // Each node taken from the list gives up its children to the list before it goes, so
  // no destructor below finds children of its own.
  ComponentList pending = std::move(*children);
  while (!pending.empty()) {
    MobileComponent last = std::move(pending.back());
    pending.pop_back();
    if (ComponentList* grandchildren = children_of(last.node)) {
      for (MobileComponent& c : *grandchildren) pending.push_back(std::move(c));
      grandchildren->clear();
    }
  }
}

bool MobileComponent::operator==(const MobileComponent& other) const {
  std::vector<std::pair<const MobileComponent*, const MobileComponent*>> pending{{this, &other}};
  while (!pending.empty()) {
    const auto [a, b] = pending.back();
    pending.pop_back();
    if (!same_but_children(a->node, b->node)) return false;
    if (const ComponentList* ca = children_of(a->node)) {
      const ComponentList& cb = *children_of(b->node);
      // Later children first, so that the first difference in document order is met first.
      for (std::size_t i = ca->size(); i-- > 0;) pending.emplace_back(&(*ca)[i], &cb[i]);
    }
  }
  return true;
}

}  // namespace qovi_ui::mobile::components
