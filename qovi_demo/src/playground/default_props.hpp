// The default page input: one JSON document with a member per page, built from the pages'
// built-in data, and the map of compact member texts that requests without props use.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qovi_demo::playground {

// The document: members "home", "search", "listing", "nike-catalog" and "nike-pdp" in this
// order, pretty-printed with two-space indentation, non-ASCII characters as themselves,
// no line feed at the end. Built on first use, then constant.
std::string_view default_props_json();

// Page name -> the compact text of that page's member (no whitespace between tokens,
// object members in ascending byte order at every depth). Built once, on first use.
using DefaultPropsMap = std::map<std::string, std::string, std::less<>>;
const DefaultPropsMap& default_props_raw();

// A copy of the page's default props text, or nothing for a name without a member.
std::optional<std::string> default_props_for(std::string_view page);
// The same text where the map keeps it, for the life of the process.
std::optional<std::string_view> default_props_view(std::string_view page);

}  // namespace qovi_demo::playground
