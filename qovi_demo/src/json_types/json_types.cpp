/*
 * Instantiates the page records' readers here; the empty macro argument leaves out `extern`,
 * making these lines definitions.
 */
#include "qovi_demo/src/json_types/json_types.hpp"

namespace qovi_demo::json_types {

QOVI_JSON_TYPES_READERS(, ListingDataOwned)
QOVI_JSON_TYPES_READERS(, NikeCatalogDataOwned)
QOVI_JSON_TYPES_READERS(, NikePdpDataOwned)
QOVI_JSON_TYPES_READERS(, HomeDataOwned)
QOVI_JSON_TYPES_READERS(, SearchDataOwned)

}  // namespace qovi_demo::json_types
