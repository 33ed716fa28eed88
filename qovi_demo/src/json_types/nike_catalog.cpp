#include "qovi_demo/src/json_types/nike_catalog.hpp"

namespace qovi_demo::json_types {

std::string default_nike_title() { return "Men's Shoes & Sneakers"; }

}  // namespace qovi_demo::json_types
