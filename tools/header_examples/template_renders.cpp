// Runs the render templates of template_renders.hpp: each form must write the plain
// function's bytes, which go to a file of their own for the comparison between compilers.
// The forms as written are left to GCC here; Clang must refuse them (run.sh).
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "template_renders.hpp"

namespace template_renders {
namespace {

using Form = std::function<RenderResult(PlainContext&)>;
struct Case {
  const char* name;
  Form plain;
  Form as_written;
  Form part_default;
  Form text_view;
  // Built wrong by this compiler, as the README says: its bytes must differ, so that the
  // README is mended the day a compiler builds it right.
  bool written_wrong = false;
};

const Data kData{.user = "Ada <admin>", .plan = "Pro & more"};

#ifdef __clang__
const Form kRefusedByClang = nullptr;
#define AS_WRITTEN(form) kRefusedByClang
constexpr bool kClangDropsLoneChildren = true;
#else
#define AS_WRITTEN(form) form
constexpr bool kClangDropsLoneChildren = false;
#endif

}  // namespace

int run() {
  const auto dashboard = [](auto form) { return [form](PlainContext& cx) { return form(cx, kData); }; };
  const Case cases[] = {
      {"template_reduction", reduction_plain, AS_WRITTEN(reduction_as_written<qovi_core::shared::ByteBuf>),
       reduction_part_default<qovi_core::shared::ByteBuf>, reduction_text_view<qovi_core::shared::ByteBuf>},
      {"template_dashboard", dashboard(dashboard_plain),
       AS_WRITTEN(dashboard(dashboard_as_written<PlainContext>)), dashboard(dashboard_part_default<PlainContext>),
       dashboard(dashboard_text_view<PlainContext>)},
      {"template_lone_trigger", lone_trigger_plain, lone_trigger_as_written<qovi_core::shared::ByteBuf>,
       lone_trigger_part_default<qovi_core::shared::ByteBuf>, lone_trigger_text_view<qovi_core::shared::ByteBuf>,
       kClangDropsLoneChildren},
  };
  int failed = 0;
  for (const Case& c : cases) {
    qovi_core::shared::ByteBuf out;
    PlainContext cx(out);
    if (!c.plain(cx) || out.view().empty()) {
      std::printf("%s: the plain form failed or wrote nothing\n", c.name);
      failed = 1;
    }
    const std::pair<const char*, const Form*> forms[] = {
        {"as written", &c.as_written}, {"with Part<>", &c.part_default}, {"with std::string_view", &c.text_view}};
    for (const auto& [form_name, form] : forms) {
      if (!*form) continue;
      qovi_core::shared::ByteBuf again;
      PlainContext again_cx(again);
      const bool same = (*form)(again_cx) && again.view() == out.view();
      if (form == &c.as_written && c.written_wrong) {
        if (same) {
          std::printf("%s: as written, the template now writes the right bytes: mend the README's note\n", c.name);
          failed = 1;
        }
      } else if (!same) {
        std::printf("%s: %s, the template failed or wrote other bytes\n", c.name, form_name);
        failed = 1;
      }
    }
    std::ofstream(std::string(c.name) + ".html", std::ios::binary) << out.view();
  }
  return failed;
}

}  // namespace template_renders
