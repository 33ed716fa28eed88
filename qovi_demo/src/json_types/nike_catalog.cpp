/*
 * Supplies the catalog heading used when the input omits `title`.
 */
#include "qovi_demo/src/json_types/nike_catalog.hpp"

namespace qovi_demo::json_types {

Text default_nike_title() { return "Men's Shoes & Sneakers"; }

}  // namespace qovi_demo::json_types
