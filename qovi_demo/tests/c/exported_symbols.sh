#!/bin/sh
# The library's dynamic symbol table (a DLL's export table) defines exactly its C exports.
# Usage: exported_symbols.sh path/to/libqovi_demo.so
#        exported_symbols.sh path/to/qovi_demo.dll path/to/the/target's/objdump
set -eu
# The compilers' and binutils' messages are read below: in their own words, whatever the
# user's language.
export LC_ALL=C
expected="qovi_free
render_airbnb_home
render_airbnb_home_into
render_airbnb_listing
render_airbnb_listing_into
render_airbnb_listing_json
render_airbnb_search
render_airbnb_search_into
render_nike_catalog
render_nike_catalog_into
render_nike_catalog_json
render_nike_pdp
render_nike_pdp_into
render_nike_pdp_json
wasm_alloc
wasm_dealloc"
if [ $# -ge 2 ] && [ -n "$2" ]; then
  # The export table's names, one a line after its header: "\t[   0] name".
  actual=$("$2" -p "$1" | awk '/^\[Ordinal\/Name Pointer\] Table/ {t = 1; next} t && /^\t\[ *[0-9]+\] / {print $NF; next} t {t = 0}' | sort)
else
  actual=$(nm -D --defined-only "$1" | awk '{print $NF}' | sort)
fi
if [ "$actual" != "$expected" ]; then
  echo "exported symbols differ:"
  printf '%s\n' "$expected" > "${TMPDIR:-/tmp}/qovi_expected_exports.$$"
  printf '%s\n' "$actual" | diff "${TMPDIR:-/tmp}/qovi_expected_exports.$$" - || true
  rm -f "${TMPDIR:-/tmp}/qovi_expected_exports.$$"
  exit 1
fi
