#!/usr/bin/env bash
# Builds every component header's example against a fresh install prefix, as the README's
# examples are built (tools/readme_examples), and runs them:
#   run.sh SOURCE_DIR BUILD_DIR WORK_DIR [CXX]
# CXX is the compiler of that project (default: the one CMake picks, GCC here, which builds
# the tree itself), so that the same test serves each compiler a user may have.
# A component header is qovi_ui/src/components/NAME/NAME.hpp. Its opening comment holds a
# line "// Example:" followed by the example's lines, each "//   " and the code: the body of
# a function that returns the render's result, with `cx` (a context over a byte buffer) in
# scope and the component's namespace used, and nothing else declared. Its "#include" lines
# go above the function, below the component's header, which comes first.
# With CXX, which has not compiled the tree's own sources, every other installed header is
# compiled alone too, in a unit that includes it and nothing else. The examples and
# every_family.cpp (each component family through deduced types) are built as a project of
# their own that finds the package and links Qovi::ui only; both programs are run and their
# output parsed as a browser would (tools/html_check).
set -euo pipefail
src=$1
build=$2
work=$3
cxx=${4:-}
here=$(cd "$(dirname "$0")" && pwd)

compiler=()
if [[ -n $cxx ]]; then
  command -v "$cxx" >/dev/null || { echo "$cxx is not installed (scripts/setup installs it)"; exit 1; }
  compiler=(-DCMAKE_CXX_COMPILER="$cxx")
fi

rm -rf "$work"
mkdir -p "$work/examples" "$work/alone"

fail=0
names=()
for header in "$src"/qovi_ui/src/components/*/; do
  name=$(basename "$header")
  header="$header$name.hpp"
  [[ -f $header ]] || continue
  body=$(awk '
    !/^\/\// { exit }
    inside && /^\/\/   / { print substr($0, 6); next }
    inside { exit }
    /^\/\/ Example:$/ { inside = 1 }
  ' "$header")
  if [[ -z $body ]]; then
    echo "$header: no example (a line \"// Example:\" and its code in the opening comment)"
    fail=1
    continue
  fi
  space=$name
  [[ $name == switch ]] && space=switch_  # a keyword: the namespace takes a trailing underscore
  {
    echo "#include \"qovi_ui/src/components/$name/$name.hpp\""
    grep '^#include' <<<"$body" || true
    cat <<CPP
#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace {
using namespace qovi_ui::$space;

qovi_core::RenderResult example(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>& cx) {
$(grep -v '^#include' <<<"$body" | sed 's/^/  /')
}
}  // namespace

qovi_core::RenderResult example_$name(qovi_core::shared::ByteBuf& out) {
  qovi_core::web::WebContext cx(out);
  return example(cx);
}
CPP
  } >"$work/examples/$name.cpp"
  names+=("$name")
done

# The program that runs them all: each example's output goes to a file of its own.
{
  echo '#include <cstdio>'
  echo '#include <fstream>'
  echo '#include "qovi_core/src/error.hpp"'
  echo '#include "qovi_core/src/shared/byte_buf.hpp"'
  for name in "${names[@]}"; do echo "qovi_core::RenderResult example_$name(qovi_core::shared::ByteBuf&);"; done
  echo 'struct Example { const char* name; qovi_core::RenderResult (*run)(qovi_core::shared::ByteBuf&); };'
  echo 'int main() {'
  echo '  const Example examples[] = {'
  for name in "${names[@]}"; do echo "    {\"$name\", example_$name},"; done
  echo '  };'
  echo '  int failed = 0;'
  echo '  for (const Example& e : examples) {'
  echo '    qovi_core::shared::ByteBuf out;'
  echo '    if (!e.run(out) || out.view().empty()) { std::printf("%s: the example failed or wrote nothing\n", e.name); failed = 1; }'
  echo '    std::ofstream(std::string(e.name) + ".html", std::ios::binary) << out.view();'
  echo '  }'
  echo '  return failed;'
  echo '}'
} >"$work/examples/main.cpp"

cp "$here/CMakeLists.txt" "$here/every_family.cpp" "$work/"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"

# With CXX, the installed headers that no example includes first, each alone in a unit of
# its own.
opens_an_example() {
  local name
  for name in "${names[@]}"; do [[ $1 == "qovi_ui/src/components/$name/$name.hpp" ]] && return 0; done
  return 1
}
if [[ -n $cxx ]]; then
  while IFS= read -r header; do
    opens_an_example "$header" && continue
    echo "#include \"$header\"" >"$work/alone/${header//\//__}.cpp"
  done < <(cd "$work/prefix/include" && find . \( -name '*.hpp' -o -name '*.h' \) -printf '%P\n' | sort)
fi

cmake -S "$work" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" "${compiler[@]}" \
  >"$work/configure.log" || { cat "$work/configure.log"; exit 1; }
# Two jobs: the test reserves two processors.
cmake --build "$work/build" -- -j2 -k 0 >"$work/build.log" 2>&1 || { grep -E 'error|FAILED' "$work/build.log" | head -60; exit 1; }

mkdir -p "$work/out"
(cd "$work/out" && "$work/build/header_examples") || fail=1
"$work/build/every_family" >"$work/out/every_family.html" || { echo "every_family failed"; fail=1; }
node "$src/tools/html_check/check.mjs" --fragment "$work"/out/*.html || fail=1
exit $fail
