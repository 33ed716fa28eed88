#!/usr/bin/env bash
# Builds every component header's example against a fresh install prefix, as the README's
# examples are built (tools/readme_examples), with GCC and with clang 19, and runs them:
#   run.sh SOURCE_DIR BUILD_DIR WORK_DIR [CLANG]
# CLANG is the second compiler (default clang++-19); the first is the one CMake picks, GCC
# here, which builds the tree itself.
# A component header is qovi_ui/src/components/NAME/NAME.hpp. Its opening comment holds a
# line "// Example:" followed by the example's lines, each "//   " and the code: the body of
# a function that returns the render's result, with `cx` (a context over a byte buffer) in
# scope and the component's namespace used, and nothing else declared. Its "#include" lines
# are the reader's own. Each example is built twice, as written: in a plain function over
# the byte buffer's context, and in a render function templated over the writer, as the
# README writes renders; both must give the same bytes. The examples and every_family.cpp
# (each component family through deduced types) are a project of their own that finds the
# package and links Qovi::ui only, built with each compiler: both compilers' programs must
# write the same bytes, which are then parsed as a browser would (tools/html_check).
# Last, every installed header is compiled alone, in a unit that includes it and nothing
# else, once, by clang (GCC has compiled the tree's sources).
set -euo pipefail
src=$1
build=$2
work=$3
clang=${4:-clang++-19}
here=$(cd "$(dirname "$0")" && pwd)
jobs=2  # the test reserves two processors

command -v "$clang" >/dev/null || { echo "$clang is not installed (scripts/setup installs it)"; exit 1; }

# Clang 19 refuses these examples' template form: inside a template it deduces a part whose
# children are a string literal given by designator (`Button{.children = "Save"}`) twice,
# once as holding `const char*` and once as holding the default `std::string_view`, and
# then finds no render for the object it built. The README names the form and the ways
# around it; clang builds their plain form, GCC both. Their template forms are also put in
# a unit of their own that clang must refuse with that error alone, for each of them, so
# that the list says no more than clang does.
clang_refuses_in_template=(accordion alert_dialog badge breadcrumb button button_group card carousel data_table dialog
  drawer dropdown_menu field kbd menubar popover resizable scroll_area sheet sidebar table tabs toggle tooltip)
clang_refuses() {
  local name
  for name in "${clang_refuses_in_template[@]}"; do [[ $1 == "$name" ]] && return 0; done
  return 1
}

rm -rf "$work"
mkdir -p "$work/project"

# The examples go into two units (both compilers' builds run them side by side), each
# example in a namespace of its own with both of its forms.
fail=0
names=()
units=("$work/project/examples_a.cpp" "$work/project/examples_b.cpp")
for unit in "${units[@]}" "$work/refused_in_template.cpp"; do
  printf '%s\n' '#include "qovi_core/src/error.hpp"' '#include "qovi_core/src/shared/byte_buf.hpp"' \
    '#include "qovi_core/src/web/context.hpp"' >"$unit"
done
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
  includes=$(echo "#include \"qovi_ui/src/components/$name/$name.hpp\""; grep '^#include' <<<"$body" || true)
  code=$(grep -v '^#include' <<<"$body" | sed 's/^/  /')
  in_template=$(printf '%s\n' 'template <class W>' \
    'qovi_core::RenderResult in_template(qovi_core::web::WebContext<W>& cx) {' "$code" '}')
  template_form=1
  if clang_refuses "$name"; then
    template_form='!defined(__clang__)'
    cat >>"$work/refused_in_template.cpp" <<CPP
$includes
namespace header_$name {
using namespace qovi_ui::$space;
$in_template
template qovi_core::RenderResult in_template(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
}  // namespace header_$name

CPP
  fi
  cat >>"${units[$((${#names[@]} % 2))]}" <<CPP
$includes
namespace header_$name {
using namespace qovi_ui::$space;

qovi_core::RenderResult plain(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>& cx) {
$code
}

$in_template
}  // namespace header_$name

qovi_core::RenderResult example_$name(qovi_core::shared::ByteBuf& out) {
  qovi_core::web::WebContext cx(out);
  return header_$name::plain(cx);
}
#if $template_form
qovi_core::RenderResult example_${name}_in_template(qovi_core::shared::ByteBuf& out) {
  qovi_core::web::WebContext cx(out);
  return header_$name::in_template(cx);
}
#endif

CPP
  names+=("$name")
done

# The program that runs them all: each example's output goes to a file of its own, after
# its template form has given the same bytes.
{
  echo '#include <cstdio>'
  echo '#include <fstream>'
  echo '#include <string>'
  echo '#include "qovi_core/src/error.hpp"'
  echo '#include "qovi_core/src/shared/byte_buf.hpp"'
  echo 'using Run = qovi_core::RenderResult (*)(qovi_core::shared::ByteBuf&);'
  for name in "${names[@]}"; do
    echo "qovi_core::RenderResult example_$name(qovi_core::shared::ByteBuf&);"
    if clang_refuses "$name"; then
      echo "#ifdef __clang__"
      echo "constexpr Run example_${name}_in_template = nullptr;"
      echo "#else"
      echo "qovi_core::RenderResult example_${name}_in_template(qovi_core::shared::ByteBuf&);"
      echo "#endif"
    else
      echo "qovi_core::RenderResult example_${name}_in_template(qovi_core::shared::ByteBuf&);"
    fi
  done
  echo 'struct Example { const char* name; Run plain; Run in_template; };'
  echo 'int main() {'
  echo '  const Example examples[] = {'
  for name in "${names[@]}"; do echo "    {\"$name\", example_$name, example_${name}_in_template},"; done
  echo '  };'
  echo '  int failed = 0;'
  echo '  for (const Example& e : examples) {'
  echo '    qovi_core::shared::ByteBuf out;'
  echo '    if (!e.plain(out) || out.view().empty()) { std::printf("%s: the example failed or wrote nothing\n", e.name); failed = 1; }'
  echo '    if (e.in_template) {'
  echo '      qovi_core::shared::ByteBuf again;'
  echo '      if (!e.in_template(again) || again.view() != out.view()) { std::printf("%s: in a template the example failed or wrote other bytes\n", e.name); failed = 1; }'
  echo '    }'
  echo '    std::ofstream(std::string(e.name) + ".html", std::ios::binary) << out.view();'
  echo '  }'
  echo '  return failed;'
  echo '}'
} >"$work/project/main.cpp"

cp "$here/CMakeLists.txt" "$here/every_family.cpp" "$work/project/"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"

# The project with each compiler, built and run.
for compiler in gcc clang; do
  args=()
  [[ $compiler == clang ]] && args=(-DCMAKE_CXX_COMPILER="$clang")
  out=$work/$compiler
  cmake -S "$work/project" -B "$out/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" "${args[@]}" \
    >"$out.configure.log" || { cat "$out.configure.log"; exit 1; }
  cmake --build "$out/build" -- -j$jobs -k 0 >"$out.build.log" 2>&1 ||
    { echo "with $compiler:"; grep -E 'error|FAILED' "$out.build.log" | head -60; exit 1; }
  mkdir -p "$out/html"
  (cd "$out/html" && "$out/build/header_examples") || { echo "with $compiler: an example failed"; fail=1; }
  "$out/build/every_family" >"$out/html/every_family.html" || { echo "with $compiler: every_family failed"; fail=1; }
done
diff -r "$work/gcc/html" "$work/clang/html" >"$work/compilers.diff" ||
  { echo "GCC and clang wrote other bytes:"; head -40 "$work/compilers.diff"; fail=1; }
node "$src/tools/html_check/check.mjs" --fragment "$work"/gcc/html/*.html || fail=1

# The template forms clang refuses: every one of them, and for the reason above only.
if "$clang" -std=c++20 -fsyntax-only -ferror-limit=0 -I"$work/prefix/include" "$work/refused_in_template.cpp" \
  >"$work/refused_in_template.log" 2>&1; then
  echo "clang builds the template form of every example listed as refused: empty the list (and the README's note)"
  fail=1
else
  if grep ': error: ' "$work/refused_in_template.log" | grep -v "no matching member function for call to 'render'"; then
    echo "clang refuses a listed example's template form for another reason (above)"
    fail=1
  fi
  for name in "${clang_refuses_in_template[@]}"; do
    grep -q "'header_$name::in_template<" "$work/refused_in_template.log" ||
      { echo "clang builds the template form of $name: take it off the list"; fail=1; }
  done
fi

# Every installed header alone, syntax only: a header that needs another it does not
# include fails here.
(cd "$work/prefix/include" && find . \( -name '*.hpp' -o -name '*.h' \) -printf '%P\n' | sort) >"$work/headers.list"
# shellcheck disable=SC2016  # expanded by the inner shell
xargs -P $jobs -I{} sh -c 'printf "#include \"%s\"\n" "$3" | "$1" -std=c++20 -fsyntax-only -I"$2" -x c++ - 2>&1 |
  sed "s|^|$3: |"' sh "$clang" "$work/prefix/include" {} <"$work/headers.list" >"$work/alone.log"
if grep -qE ': (fatal )?error:' "$work/alone.log"; then
  echo "installed headers that do not compile alone:"
  grep -E ': (fatal )?error:' "$work/alone.log" | head -40
  fail=1
fi
exit $fail
