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
# README writes renders; both must give the same bytes. The examples, every_family.cpp
# (each component family through deduced types), template_renders.cpp (render templates
# in the form clang gets wrong, with the README's ways round it), capturing_children.cpp
# (every part that takes children given a capturing closure or a function, which must name
# every such part the headers declare), behaviour_model.cpp (a form's behaviour built from the model's
# records) and every installed sample are a project of their own that finds the package and
# links Qovi::ui only (the behaviour model's program Qovi::ir), built with each compiler:
# both compilers' programs must write the same bytes, which are then parsed as a browser
# would (tools/html_check). Last, every installed header is compiled alone, in a unit that
# includes it and nothing else, once, by clang (GCC has compiled the tree's sources).
# The generated units carry each example at its header's own lines (#line), so a compiler
# names the header and the example's line; an example that does not build is left out and
# the rest is built again, so that every step runs before the test fails.
set -euo pipefail
# The compilers' and binutils' messages are read below: in their own words, whatever the
# user's language.
export LC_ALL=C
src=$1
build=$2
work=$3
clang=${4:-clang++-19}
here=$(cd "$(dirname "$0")" && pwd)
jobs=2  # the test reserves two processors

command -v "$clang" >/dev/null || { echo "$clang is not installed (scripts/setup installs it)"; exit 1; }

# Clang 19 refuses these examples' template form: inside a template it deduces a part whose
# children are a text literal given by designator (`Button{.children = "Save"}`) twice,
# once as holding `const char*` and once as holding the default `std::string_view` with its
# values dropped, and then finds no render for the object it built, or reports the dropped
# values (initializer-overrides, an error for the package's users). The README names the
# form and the ways around it; clang builds their plain form and both ways round, GCC their
# plain and template forms. Their template forms are also put in a unit of their own that
# clang must refuse with those errors alone, for each of them, so that the list says no
# more than clang does.
clang_refuses_in_template=(accordion alert_dialog badge breadcrumb button button_group card carousel data_table dialog
  drawer dropdown_menu field kbd menubar popover resizable scroll_area sheet sidebar table tabs toggle tooltip)
clang_refuses() {
  local name
  for name in "${clang_refuses_in_template[@]}"; do [[ $1 == "$name" ]] && return 0; done
  return 1
}
# So do template_renders.hpp's forms as written.
clang_refuses_written=(reduction_as_written dashboard_as_written)
clang_refusals='no matching member function for call to .render.|initializer overrides prior initialization of this subobject'

# The README's two ways round, applied to an example's lines: name the part's default
# children type where its children are a text literal, or give the text as a
# `std::string_view`. Only a part that is a class template can be named so: a plain
# `struct Name {` is not (the parts that macros declare are templates).
plain_parts=$(awk 'prev !~ /^template </ && /^struct [A-Z][A-Za-z0-9]* \{/ { print $2 } { prev = $0 }' \
  "$src"/qovi_ui/src/components/*/*.hpp | sort -u | paste -sd'|')
with_part_default() {
  sed -E -e 's/\b([A-Z][A-Za-z0-9]*)(\{[^{}]*\.children = "[^"]*"[^{}]*\})/\1<>\2/g' -e "s/\\b($plain_parts)<>\\{/\\1{/g"
}
with_text_view() { sed -E 's/\.children = ("[^"]*")/.children = std::string_view(\1)/g'; }

rm -rf "$work"
mkdir -p "$work/project"

# Lines after this one in UNIT are counted in UNIT again.
resume_lines() { printf '#line %d "%s"\n' $(($(wc -l <"$1") + 2)) "$1" >>"$1"; }
# form UNIT OPENING CODE: a function, OPENING its line up to the brace, whose body is CODE at
# the example's lines in its header.
form() {
  printf '%s\n#line %d "%s"\n%s\n' "$2" "$first_line" "$header" "$3" >>"$1"
  resume_lines "$1"
  echo '}' >>"$1"
}

# The examples go into two units (both compilers' builds run them side by side), each
# example in a namespace of its own with its forms.
fail=0
names=()
units=("$work/project/examples_a.cpp" "$work/project/examples_b.cpp")
refused=$work/project/refused_in_template.cpp
for unit in "${units[@]}" "$refused"; do
  printf '%s\n' '#include "qovi_core/src/error.hpp"' '#include "qovi_core/src/shared/byte_buf.hpp"' \
    '#include "qovi_core/src/web/context.hpp"' >"$unit"
done
for unit in "${units[@]}"; do echo '#include "skipped_examples.hpp"' >>"$unit"; done
plain_signature='qovi_core::RenderResult plain(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>& cx) {'
template_signature() {
  printf '%s\n' 'template <class W>' "qovi_core::RenderResult $1(qovi_core::web::WebContext<W>& cx) {"
}
for header in "$src"/qovi_ui/src/components/*/; do
  name=$(basename "$header")
  header="$header$name.hpp"
  [[ -f $header ]] || continue
  first_line=$(awk '!/^\/\// { exit } /^\/\/ Example:$/ { print NR + 1; exit }' "$header")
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
  # The code at the columns it has in the header; its own #include lines kept as blank lines.
  code=$(sed -e 's/^#include.*//' -e 's/^/     /' <<<"$body")
  unit=${units[$((${#names[@]} % 2))]}
  printf '#ifndef QOVI_SKIP_EXAMPLE_%s\n%s\nnamespace header_%s {\nusing namespace qovi_ui::%s;\n\n' \
    "$name" "$includes" "$name" "$space" >>"$unit"
  form "$unit" "$plain_signature" "$code"
  form "$unit" "$(template_signature in_template)" "$code"
  runners=(plain in_template)
  if clang_refuses "$name"; then
    form "$unit" "$(template_signature part_default)" "$(with_part_default <<<"$code")"
    form "$unit" "$(template_signature text_view)" "$(with_text_view <<<"$code")"
    runners+=(part_default text_view)
    printf '%s\nnamespace header_%s {\nusing namespace qovi_ui::%s;\n' "$includes" "$name" "$space" >>"$refused"
    form "$refused" "$(template_signature in_template)" "$code"
    printf '%s\n}  // namespace header_%s\n\n' \
      'template qovi_core::RenderResult in_template(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);' \
      "$name" >>"$refused"
  fi
  echo "}  // namespace header_$name" >>"$unit"
  # Where clang refuses the template form, it builds the ways round instead: GCC's template
  # form has given the plain form's bytes, which clang's must match.
  for runner in "${runners[@]}"; do
    case $runner in
      in_template) clang_refuses "$name" && echo '#ifndef __clang__' >>"$unit" ;;
      part_default) echo '#ifdef __clang__' >>"$unit" ;;
    esac
    cat >>"$unit" <<CPP
qovi_core::RenderResult example_${name}_$runner(qovi_core::shared::ByteBuf& out) {
  qovi_core::web::WebContext cx(out);
  return header_$name::$runner(cx);
}
CPP
    case $runner in
      in_template) clang_refuses "$name" && echo '#endif' >>"$unit" ;;
      text_view) echo '#endif' >>"$unit" ;;
    esac
  done
  printf '#endif\n\n' >>"$unit"
  names+=("$name")
done
{
  echo '#include "template_renders.hpp"'
  echo 'template qovi_core::RenderResult template_renders::reduction_as_written('
  echo '    qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);'
  echo 'template qovi_core::RenderResult template_renders::dashboard_as_written('
  echo '    qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&, const template_renders::Data&);'
} >>"$refused"

# The parts whose children may be of any type, as the headers declare them: a struct or an
# alias under a template whose one parameter is `Children`, `Child` or `C`, or a use of a
# macro that declares a `children{}` member; not those of a `detail` namespace (components
# and e-mail components). capturing_children.cpp gives each of them a capturing closure as
# its children, and must name every one.
parts=$(awk '
  FNR == 1 { detail = 0; prev = ""; pending = "" }
  /^namespace [a-z_:]*detail \{/ { detail = 1 }
  /^}  \/\/ namespace [a-z_:]*detail/ { detail = 0 }
  /^#define [A-Z_]+\(/ { macro = $2; sub(/\(.*/, "", macro); in_define = 1 }
  in_define && /children\{\}/ { part_macro[macro] = 1 }
  in_define && !/\\$/ { in_define = 0 }
  !detail && prev ~ /^template <class (Children|Child|C)( = .*)?>$/ && match($0, /^(struct|using) [A-Z][A-Za-z0-9]*/) {
    split(substr($0, RSTART, RLENGTH), words, " "); print words[2]
  }
  !detail && match($0, /^QOVI_[A-Z_]+\(/) && (substr($0, 1, RLENGTH - 1) in part_macro) {
    pending = 1
    sub(/^QOVI_[A-Z_]+\(/, "")
  }
  pending && match($0, /[A-Z][A-Za-z0-9]*/) { print substr($0, RSTART, RLENGTH); pending = "" }
  !/^\/\// { prev = $0 }
 ' "$src"/qovi_ui/src/components/*/*.hpp "$src"/qovi_ui/src/email/components/*.hpp | sort -u)
listed=$(grep -oE 'X\(([a-z_]+::)+[A-Z][A-Za-z0-9]*\)' "$here/capturing_children.cpp" |
  sed -E 's/.*::([A-Za-z0-9]+)\)$/\1/' | sort -u)
unlisted=$(comm -23 <(echo "$parts") <(echo "$listed"))
if [[ -n $unlisted ]]; then
  echo "parts that take children of any type and that capturing_children.cpp does not give a closure:" $unlisted
  fail=1
fi

# The program that runs them all: each example's output goes to a file of its own, after
# its other forms have given the same bytes; then the render templates.
{
  echo '#include <cstdio>'
  echo '#include <fstream>'
  echo '#include <string>'
  echo '#include <utility>'
  echo '#include <vector>'
  echo '#include "qovi_core/src/error.hpp"'
  echo '#include "qovi_core/src/shared/byte_buf.hpp"'
  echo '#include "skipped_examples.hpp"'
  echo 'using Run = qovi_core::RenderResult (*)(qovi_core::shared::ByteBuf&);'
  echo 'namespace template_renders { int run(); }'
  for name in "${names[@]}"; do
    echo "#ifndef QOVI_SKIP_EXAMPLE_$name"
    echo "qovi_core::RenderResult example_${name}_plain(qovi_core::shared::ByteBuf&);"
    if clang_refuses "$name"; then
      echo "#ifdef __clang__"
      echo "constexpr Run example_${name}_in_template = nullptr;"
      echo "qovi_core::RenderResult example_${name}_part_default(qovi_core::shared::ByteBuf&);"
      echo "qovi_core::RenderResult example_${name}_text_view(qovi_core::shared::ByteBuf&);"
      echo "#else"
      echo "qovi_core::RenderResult example_${name}_in_template(qovi_core::shared::ByteBuf&);"
      echo "constexpr Run example_${name}_part_default = nullptr;"
      echo "constexpr Run example_${name}_text_view = nullptr;"
      echo "#endif"
    else
      echo "qovi_core::RenderResult example_${name}_in_template(qovi_core::shared::ByteBuf&);"
      echo "constexpr Run example_${name}_part_default = nullptr;"
      echo "constexpr Run example_${name}_text_view = nullptr;"
    fi
    echo "#endif"
  done
  echo 'struct Example { const char* name; Run plain; Run in_template; Run part_default; Run text_view; };'
  echo 'int main() {'
  echo '  const std::vector<Example> examples = {'
  for name in "${names[@]}"; do
    echo "#ifndef QOVI_SKIP_EXAMPLE_$name"
    echo "    {\"$name\", example_${name}_plain, example_${name}_in_template, example_${name}_part_default,"
    echo "     example_${name}_text_view},"
    echo "#endif"
  done
  echo '  };'
  echo '  int failed = 0;'
  echo '  for (const Example& e : examples) {'
  echo '    qovi_core::shared::ByteBuf out;'
  echo '    if (!e.plain(out) || out.view().empty()) { std::printf("%s: the example failed or wrote nothing\n", e.name); failed = 1; }'
  echo '    const std::pair<const char*, Run> forms[] = {'
  echo '        {"in a template", e.in_template}, {"in a template with Part<>", e.part_default},'
  echo '        {"in a template with std::string_view", e.text_view}};'
  echo '    for (const auto& [form, run] : forms) {'
  echo '      if (!run) continue;'
  echo '      qovi_core::shared::ByteBuf again;'
  echo '      if (!run(again) || again.view() != out.view()) { std::printf("%s: %s the example failed or wrote other bytes\n", e.name, form); failed = 1; }'
  echo '    }'
  echo '    std::ofstream(std::string(e.name) + ".html", std::ios::binary) << out.view();'
  echo '  }'
  echo '  return template_renders::run() | failed;'
  echo '}'
} >"$work/project/main.cpp"

cp "$here"/{CMakeLists.txt,every_family.cpp,capturing_children.cpp,behaviour_model.cpp,template_renders.hpp,template_renders.cpp} \
  "$work/project/"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"

# Every installed sample (a component's `<name>_samples.hpp`, its list `kSamples<W>`), called
# from a plain function as a reader calls one, each after a line that names it.
samples=$(cd "$work/prefix/include" && find qovi_ui/src -name '*_samples.hpp' | sort)
{
  echo '#include <cstdio>'
  echo '#include <span>'
  echo '#include <string_view>'
  echo '#include "qovi_core/src/shared/byte_buf.hpp"'
  echo '#include "qovi_core/src/web/context.hpp"'
  for header in $samples; do echo "#include \"$header\""; done
  echo 'using Buf = qovi_core::shared::ByteBuf;'
  echo 'static int render_all(const char* component, std::span<const qovi_ui::samples::Sample<Buf>> samples) {'
  echo '  int failed = 0;'
  echo '  for (const auto& sample : samples) {'
  echo '    Buf out;'
  echo '    qovi_core::web::WebContext cx(out);'
  echo '    const int n = int(sample.name.size());'
  echo '    if (!sample.render(cx)) { std::fprintf(stderr, "%s/%.*s failed\n", component, n, sample.name.data()); failed = 1; }'
  echo '    const std::string_view bytes = out.view();'
  echo '    std::printf("<!-- %s/%.*s -->%.*s\n", component, n, sample.name.data(), int(bytes.size()), bytes.data());'
  echo '  }'
  echo '  return failed;'
  echo '}'
  echo 'int main() {'
  echo '  int failed = 0;'
  for header in $samples; do
    space=$(grep -oE '^namespace qovi_ui::samples::[a-z_]+ \{' "$work/prefix/include/$header" | head -1 |
      awk '{ print $2 }')
    [[ -n $space ]] || { echo "$header: no namespace qovi_ui::samples::<name>" >&2; fail=1; continue; }
    line="  failed |= render_all(\"${space##*::}\", ${space}::kSamples<Buf>);"
    echo "$line"
  done
  echo '  return failed;'
  echo '}'
} >"$work/project/every_sample.cpp"

# The examples named in a build log: a line at an example's place in its header.
src_pattern=$(sed 's/[][\.*^$|+?(){}]/\\&/g' <<<"$src")
examples_in() { grep -oE "^$src_pattern/qovi_ui/src/components/[a-z_]+/[a-z_]+\.hpp:[0-9]+" "$1" |
  sed -E 's|.*/([a-z_]+)\.hpp:.*|\1|' | sort -u || true; }

# The project with each compiler, built and run. The examples that do not build are named,
# left out (skipped_examples.hpp) and the rest built again.
for compiler in gcc clang; do
  args=()
  [[ $compiler == clang ]] && args=(-DCMAKE_CXX_COMPILER="$clang")
  out=$work/$compiler
  mkdir -p "$out/build" "$out/html"
  : >"$out/build/skipped_examples.hpp"
  cmake -S "$work/project" -B "$out/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" "${args[@]}" \
    >"$out.configure.log" || { cat "$out.configure.log"; exit 1; }
  if ! cmake --build "$out/build" -- -j$jobs -k 0 >"$out.build.log" 2>&1; then
    fail=1
    broken=$(examples_in "$out.build.log")
    for name in $broken; do
      echo "qovi_ui/src/components/$name/$name.hpp: its example does not build with $compiler:"
      grep -F "$src/qovi_ui/src/components/$name/" "$out.build.log" | sed "s|^$src/||" | head -20
      echo "#define QOVI_SKIP_EXAMPLE_$name" >>"$out/build/skipped_examples.hpp"
    done
    remaining=$out.build.log
    if [[ -n $broken ]]; then
      remaining=$out.rebuild.log
      cmake --build "$out/build" -- -j$jobs -k 0 >"$remaining" 2>&1 && remaining=
    fi
    if [[ -n $remaining ]]; then
      echo "with $compiler${broken:+, without those examples}:"
      grep -E 'error|FAILED' "$remaining" | head -60
    fi
  fi
  if [[ -x $out/build/header_examples ]]; then
    (cd "$out/html" && "$out/build/header_examples") || { echo "with $compiler: an example failed"; fail=1; }
  fi
  if [[ -x $out/build/every_family ]]; then
    "$out/build/every_family" >"$out/html/every_family.html" || { echo "with $compiler: every_family failed"; fail=1; }
  fi
  # Bytes compared between the compilers only: the samples' markup is parsed by the tree's
  # own tests, and a part on its own (a cell, a list entry) is no fragment a parser keeps.
  for program in every_sample capturing_children behaviour_model; do
    if [[ -x $out/build/$program ]]; then
      "$out/build/$program" >"$out/$program.out" || { echo "with $compiler: $program failed"; fail=1; }
    fi
  done
done

# Both compilers' pages, where both wrote one.
: >"$work/compilers.diff"
for page in "$work"/gcc/html/*.html; do
  [[ -e $page && -e $work/clang/html/${page##*/} ]] || continue
  diff "$page" "$work/clang/html/${page##*/}" >>"$work/compilers.diff" ||
    { echo "${page##*/}: GCC and clang wrote other bytes"; fail=1; }
done
for program in every_sample capturing_children behaviour_model; do
  [[ -e $work/gcc/$program.out && -e $work/clang/$program.out ]] || continue
  diff "$work/gcc/$program.out" "$work/clang/$program.out" >>"$work/compilers.diff" ||
    { echo "$program: GCC and clang wrote other bytes"; fail=1; }
done
[[ -s $work/compilers.diff ]] && head -40 "$work/compilers.diff"
pages=("$work"/gcc/html/*.html)
[[ -e ${pages[0]} ]] || pages=("$work"/clang/html/*.html)
if [[ -e ${pages[0]} ]]; then
  node "$src/tools/html_check/check.mjs" --fragment "${pages[@]}" || fail=1
else
  echo "neither compiler wrote a page"
  fail=1
fi

# The template forms clang refuses: every one of them, and for the reasons above only.
log=$work/refused_in_template.log
if cmake --build "$work/clang/build" --target refused_in_template >"$log" 2>&1; then
  echo "clang builds the template form of every example listed as refused: empty the list (and the README's note)"
  fail=1
else
  if grep -E ': (fatal )?error: ' "$log" | grep -vE "$clang_refusals"; then
    echo "clang refuses a listed template form for another reason (above)"
    fail=1
  fi
  for name in "${clang_refuses_in_template[@]}"; do
    grep -qE "^$src_pattern/qovi_ui/src/components/$name/$name\.hpp:[0-9]+:[0-9]+: error: " "$log" ||
      { echo "clang builds the template form of $name: take it off the list"; fail=1; }
  done
  for written in "${clang_refuses_written[@]}"; do
    grep -q "'template_renders::$written<" "$log" ||
      { echo "clang builds template_renders::$written: it must refuse it"; fail=1; }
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
