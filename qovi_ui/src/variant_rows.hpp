// One table of rows per variant axis, read by both a component's render and its recipe:
//
//   enum class BadgeVariant : std::uint8_t { Default, Secondary };
//   inline constexpr VariantRows<BadgeVariant, 2> kVariants{{
//       {BadgeVariant::Default, "Default", "default", "bg-primary ..."},
//       {BadgeVariant::Secondary, "Secondary", "secondary", "bg-secondary ..."},
//   }};
//
// The render picks `row(kVariants, v)`; the recipe reports `dimension(kVariants, ...)`.
// `row_chunks` joins one static chunk per row at compile time, for a variant that selects
// a whole opening tag.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "qovi_ui/src/variant_spec.hpp"

namespace qovi_ui::variant_rows {

template <class E>
struct VariantRow {
  E member;
  std::string_view label;    // the member's name, as the recipe reports it ("Default")
  std::string_view text;     // its lower-case form: the data attribute and recipe value
  std::string_view classes;  // the class part it selects, possibly empty
};

template <class E, std::size_t N>
using VariantRows = std::array<VariantRow<E>, N>;

// True when row i holds member i: the render indexes the table by the member's number.
template <class E, std::size_t N>
constexpr bool in_member_order(const VariantRows<E, N>& rows) {
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<std::size_t>(rows[i].member) != i) return false;
  return true;
}

template <class E, std::size_t N>
constexpr const VariantRow<E>& row(const VariantRows<E, N>& rows, E member) {
  return rows[static_cast<std::size_t>(member)];
}

// The axis as a recipe reports it: every row as an option, the default member's label and
// text, and whether the recipe leaves the axis unset.
template <class E, std::size_t N>
variant_spec::VariantDimension dimension(const VariantRows<E, N>& rows, std::string_view name,
                                         std::string_view type_name, E default_member, bool uses_default) {
  variant_spec::VariantDimension d;
  d.options.reserve(N);
  for (const VariantRow<E>& r : rows) d.options.push_back({r.label, r.text, r.classes});
  d.name = name;
  d.type_name = type_name;
  d.default_label = row(rows, default_member).label;
  d.default_value = row(rows, default_member).text;
  d.uses_default = uses_default;
  return d;
}

// The rows of an axis of three sizes, Sm, Default and Lg, each with its class part.
template <class E>
constexpr VariantRows<E, 3> three_sizes(std::string_view sm, std::string_view fallback, std::string_view lg) {
  static_assert(static_cast<int>(E::Sm) == 0 && static_cast<int>(E::Default) == 1 && static_cast<int>(E::Lg) == 2,
                "the rows are indexed by the members' numbers");
  return {{{E::Sm, "Sm", "sm", sm}, {E::Default, "Default", "default", fallback}, {E::Lg, "Lg", "lg", lg}}};
}

// The rows of an axis of panel sizes, Sm, Md, Lg, Xl and Full, each with its class part.
template <class E>
constexpr VariantRows<E, 5> panel_sizes(std::string_view sm, std::string_view md, std::string_view lg,
                                        std::string_view xl, std::string_view full) {
  static_assert(static_cast<int>(E::Sm) == 0 && static_cast<int>(E::Md) == 1 && static_cast<int>(E::Lg) == 2 &&
                    static_cast<int>(E::Xl) == 3 && static_cast<int>(E::Full) == 4,
                "the rows are indexed by the members' numbers");
  return {{{E::Sm, "Sm", "sm", sm},
           {E::Md, "Md", "md", md},
           {E::Lg, "Lg", "lg", lg},
           {E::Xl, "Xl", "xl", xl},
           {E::Full, "Full", "full", full}}};
}

// A name given as a template argument: the type name a recipe reports.
template <std::size_t N>
struct TypeName {
  char text[N] = {};

  constexpr TypeName(const char (&name)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// The recipe of a component whose one axis is its size: the rows `Rows`, reported as
// "size" with the members' type named `Name`; an absent size is `Default`.
template <const auto& Rows, auto Default, TypeName Name>
struct SizeRecipe {
  std::optional<decltype(Default)> size{};

  // The class part of a size.
  static constexpr std::string_view size_class(std::optional<decltype(Default)> size) noexcept {
    return row(Rows, size.value_or(Default)).classes;
  }

  std::vector<variant_spec::VariantDimension> variant_metadata() const {
    return {dimension(Rows, "size", Name.view(), Default, !size.has_value())};
  }
};

// N static texts stored back to back; `[i]` is the text of row i.
template <std::size_t N, std::size_t Bytes>
struct RowChunks {
  std::array<char, Bytes + 1> chars{};
  std::array<std::size_t, N + 1> starts{};
  constexpr std::string_view operator[](std::size_t i) const noexcept {
    return {chars.data() + starts[i], starts[i + 1] - starts[i]};
  }
};

namespace detail {

template <const auto& Rows, auto Join>
constexpr std::size_t joined_bytes() {
  std::size_t n = 0;
  for (const auto& r : Rows)
    for (std::string_view piece : Join(r)) n += piece.size();
  return n;
}

template <const auto& Rows, auto Join>
constexpr auto make_row_chunks() {
  RowChunks<std::tuple_size_v<std::remove_cvref_t<decltype(Rows)>>, joined_bytes<Rows, Join>()> out{};
  std::size_t at = 0, i = 0;
  for (const auto& r : Rows) {
    out.starts[i++] = at;
    for (std::string_view piece : Join(r))
      for (char c : piece) out.chars[at++] = c;
  }
  out.starts[i] = at;
  return out;
}

}  // namespace detail

// One chunk per row of `Rows`, each the pieces that `Join(row)` lists, joined:
//   row_chunks<kVariants, [](const auto& r) { return pieces(R"(<span data-variant=")", r.text); }>
template <const auto& Rows, auto Join>
inline constexpr auto row_chunks = detail::make_row_chunks<Rows, Join>();

// The pieces of one row's chunk, in order.
template <class... S>
constexpr std::array<std::string_view, sizeof...(S)> pieces(S... s) {
  return {std::string_view(s)...};
}

}  // namespace qovi_ui::variant_rows
