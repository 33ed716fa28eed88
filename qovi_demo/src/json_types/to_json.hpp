// Any page input record as a JSON value, members in declaration order: the inverse of the
// readers, for documents built from records (the server's default page input) and for
// tests that feed a page's own data back through the JSON path.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qovi_demo/src/json_types/read.hpp"

namespace qovi_demo::json_types {

namespace detail {
template <class>
inline constexpr bool is_vector_v = false;
template <class E>
inline constexpr bool is_vector_v<std::vector<E>> = true;
template <class>
inline constexpr bool is_pair_v = false;
template <class A, class B>
inline constexpr bool is_pair_v<std::pair<A, B>> = true;
}  // namespace detail

template <class V>
nlohmann::ordered_json to_json(const V& value) {
  if constexpr (JsonRecord<V>) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    std::apply([&](const auto&... field) { ((object[std::string(field.key)] = to_json(value.*(field.member))), ...); },
               V::json_schema().fields);
    return object;
  } else if constexpr (detail::is_vector_v<V>) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& element : value) array.push_back(to_json(element));
    return array;
  } else if constexpr (detail::is_pair_v<V>) {
    return nlohmann::ordered_json::array({to_json(value.first), to_json(value.second)});
  } else if constexpr (is_optional_v<V>) {
    return value ? to_json(*value) : nlohmann::ordered_json(nullptr);
  } else {
    return nlohmann::ordered_json(value);
  }
}

}  // namespace qovi_demo::json_types
