// The built-in demo data as JSON input records, and the writer that turns any record back
// into its JSON object form, under the names the tests use.
#pragma once

#include "qovi_demo/src/builtin_records.hpp"
#include "qovi_demo/src/json_types/to_json.hpp"

namespace qovi_demo::test_records {

using builtin_records::owned_catalog;
using builtin_records::owned_listing;
using builtin_records::owned_pdp;
using json_types::to_json;

}  // namespace qovi_demo::test_records
