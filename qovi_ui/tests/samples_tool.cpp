// qovi_ui_samples: renders the components' named samples (each component's
// `<name>_samples.hpp`), for the HTML checks, the runtime's browser tests and by hand.
//
//   qovi_ui_samples --list [COMPONENT...]
//       every sample of the named components (of all when none), one "COMPONENT/SAMPLE"
//       a line, in the order of the lists
//   qovi_ui_samples COMPONENT/SAMPLE
//       that sample's HTML on standard output, nothing else
//   qovi_ui_samples COMPONENT
//       each sample of the component, each after a line "<!-- sample COMPONENT/SAMPLE -->"
//   qovi_ui_samples --out DIR [COMPONENT...]
//       writes DIR/COMPONENT/SAMPLE.html for every sample of the named components (of all
//       when none), creating the folders
//
// COMPONENT is the name of the component's folder (accordion, data_table, input_otp...), or
// "email" for the e-mail components; SAMPLE a name from its list (lower case words joined
// by "-"). An unknown name exits with 2 and the usage on standard error, a failed render
// or write with 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/accordion/accordion_samples.hpp"
#include "qovi_ui/src/components/alert/alert_samples.hpp"
#include "qovi_ui/src/components/alert_dialog/alert_dialog_samples.hpp"
#include "qovi_ui/src/components/avatar/avatar_samples.hpp"
#include "qovi_ui/src/components/badge/badge_samples.hpp"
#include "qovi_ui/src/components/breadcrumb/breadcrumb_samples.hpp"
#include "qovi_ui/src/components/button/button_samples.hpp"
#include "qovi_ui/src/components/button_group/button_group_samples.hpp"
#include "qovi_ui/src/components/calendar/calendar_samples.hpp"
#include "qovi_ui/src/components/card/card_samples.hpp"
#include "qovi_ui/src/components/carousel/carousel_samples.hpp"
#include "qovi_ui/src/components/chart/chart_samples.hpp"
#include "qovi_ui/src/components/chat/chat_samples.hpp"
#include "qovi_ui/src/components/checkbox/checkbox_samples.hpp"
#include "qovi_ui/src/components/code_block/code_block_samples.hpp"
#include "qovi_ui/src/components/collapsible/collapsible_samples.hpp"
#include "qovi_ui/src/components/color_palette/color_palette_samples.hpp"
#include "qovi_ui/src/components/data_table/data_table_samples.hpp"
#include "qovi_ui/src/components/dialog/dialog_samples.hpp"
#include "qovi_ui/src/components/drawer/drawer_samples.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu_samples.hpp"
#include "qovi_ui/src/components/emoji_picker/emoji_picker_samples.hpp"
#include "qovi_ui/src/components/field/field_samples.hpp"
#include "qovi_ui/src/components/icon/icon_samples.hpp"
#include "qovi_ui/src/components/image/image_samples.hpp"
#include "qovi_ui/src/components/input_otp/input_otp_samples.hpp"
#include "qovi_ui/src/components/kbd/kbd_samples.hpp"
#include "qovi_ui/src/components/markdown/markdown_samples.hpp"
#include "qovi_ui/src/components/menubar/menubar_samples.hpp"
#include "qovi_ui/src/components/popover/popover_samples.hpp"
#include "qovi_ui/src/components/resizable/resizable_samples.hpp"
#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/scroll_area/scroll_area_samples.hpp"
#include "qovi_ui/src/components/separator/separator_samples.hpp"
#include "qovi_ui/src/components/sheet/sheet_samples.hpp"
#include "qovi_ui/src/components/sidebar/sidebar_samples.hpp"
#include "qovi_ui/src/components/skeleton/skeleton_samples.hpp"
#include "qovi_ui/src/components/sonner/sonner_samples.hpp"
#include "qovi_ui/src/components/spinner/spinner_samples.hpp"
#include "qovi_ui/src/components/switch/switch_samples.hpp"
#include "qovi_ui/src/components/tabs/tabs_samples.hpp"
#include "qovi_ui/src/components/toggle/toggle_samples.hpp"
#include "qovi_ui/src/components/tooltip/tooltip_samples.hpp"
#include "qovi_ui/src/email/email_samples.hpp"

namespace {

using qovi_ui::samples::Sample;
using qovi_ui::samples::SampleSet;

// Every component's samples, by the component's folder name, in alphabetical order; then
// the e-mail components' (qovi_ui/src/email).
const SampleSet kComponents[] = {
    {"accordion", qovi_ui::samples::accordion::kSamples},
    {"alert", qovi_ui::samples::alert::kSamples},
    {"alert_dialog", qovi_ui::samples::alert_dialog::kSamples},
    {"avatar", qovi_ui::samples::avatar::kSamples},
    {"badge", qovi_ui::samples::badge::kSamples},
    {"breadcrumb", qovi_ui::samples::breadcrumb::kSamples},
    {"button", qovi_ui::samples::button::kSamples},
    {"button_group", qovi_ui::samples::button_group::kSamples},
    {"calendar", qovi_ui::samples::calendar::kSamples},
    {"card", qovi_ui::samples::card::kSamples},
    {"carousel", qovi_ui::samples::carousel::kSamples},
    {"chart", qovi_ui::samples::chart::kSamples},
    {"chat", qovi_ui::samples::chat::kSamples},
    {"checkbox", qovi_ui::samples::checkbox::kSamples},
    {"code_block", qovi_ui::samples::code_block::kSamples},
    {"collapsible", qovi_ui::samples::collapsible::kSamples},
    {"color_palette", qovi_ui::samples::color_palette::kSamples},
    {"data_table", qovi_ui::samples::data_table::kSamples},
    {"dialog", qovi_ui::samples::dialog::kSamples},
    {"drawer", qovi_ui::samples::drawer::kSamples},
    {"dropdown_menu", qovi_ui::samples::dropdown_menu::kSamples},
    {"emoji_picker", qovi_ui::samples::emoji_picker::kSamples},
    {"field", qovi_ui::samples::field::kSamples},
    {"icon", qovi_ui::samples::icon::kSamples},
    {"image", qovi_ui::samples::image::kSamples},
    {"input_otp", qovi_ui::samples::input_otp::kSamples},
    {"kbd", qovi_ui::samples::kbd::kSamples},
    {"markdown", qovi_ui::samples::markdown::kSamples},
    {"menubar", qovi_ui::samples::menubar::kSamples},
    {"popover", qovi_ui::samples::popover::kSamples},
    {"resizable", qovi_ui::samples::resizable::kSamples},
    {"scroll_area", qovi_ui::samples::scroll_area::kSamples},
    {"separator", qovi_ui::samples::separator::kSamples},
    {"sheet", qovi_ui::samples::sheet::kSamples},
    {"sidebar", qovi_ui::samples::sidebar::kSamples},
    {"skeleton", qovi_ui::samples::skeleton::kSamples},
    {"sonner", qovi_ui::samples::sonner::kSamples},
    {"spinner", qovi_ui::samples::spinner::kSamples},
    {"switch", qovi_ui::samples::switch_::kSamples},
    {"tabs", qovi_ui::samples::tabs::kSamples},
    {"toggle", qovi_ui::samples::toggle::kSamples},
    {"tooltip", qovi_ui::samples::tooltip::kSamples},
    {"email", qovi_ui::samples::email::kSamples},
};

constexpr std::string_view kUsage =
    "usage: qovi_ui_samples --list [COMPONENT...]\n"
    "       qovi_ui_samples COMPONENT/SAMPLE\n"
    "       qovi_ui_samples COMPONENT\n"
    "       qovi_ui_samples --out DIR [COMPONENT...]\n";

int usage(std::string_view problem) {
  std::fprintf(stderr, "qovi_ui_samples: %.*s\n%.*s", static_cast<int>(problem.size()), problem.data(),
               static_cast<int>(kUsage.size()), kUsage.data());
  return 2;
}

const SampleSet* find_component(std::string_view name) {
  for (const SampleSet& set : kComponents)
    if (set.component == name) return &set;
  return nullptr;
}

const Sample* find_sample(const SampleSet& set, std::string_view name) {
  for (const Sample& sample : set.samples)
    if (sample.name == name) return &sample;
  return nullptr;
}

// The components named by `names`, or all of them when there are none; false when a name
// is unknown.
bool select(std::span<char* const> names, std::vector<const SampleSet*>& out) {
  if (names.empty())
    for (const SampleSet& set : kComponents) out.push_back(&set);
  for (std::string_view name : names) {
    const SampleSet* set = find_component(name);
    if (!set) return false;
    out.push_back(set);
  }
  return true;
}

// Renders one sample; false (with a message) when the render fails.
bool render(const SampleSet& set, const Sample& sample, qovi_core::shared::ByteBuf& out) {
  qovi_core::web::WebContext<qovi_core::shared::ByteBuf> cx(out);
  if (sample.render(cx).ok()) return true;
  std::fprintf(stderr, "qovi_ui_samples: %.*s/%.*s failed to render\n", static_cast<int>(set.component.size()),
               set.component.data(), static_cast<int>(sample.name.size()), sample.name.data());
  return false;
}

bool write_stdout(std::string_view bytes) { return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size(); }

int list(std::span<char* const> names) {
  std::vector<const SampleSet*> sets;
  if (!select(names, sets)) return usage("unknown component");
  for (const SampleSet* set : sets)
    for (const Sample& sample : set->samples)
      std::printf("%.*s/%.*s\n", static_cast<int>(set->component.size()), set->component.data(),
                  static_cast<int>(sample.name.size()), sample.name.data());
  return 0;
}

int write_files(const std::filesystem::path& dir, std::span<char* const> names) {
  std::vector<const SampleSet*> sets;
  if (!select(names, sets)) return usage("unknown component");
  for (const SampleSet* set : sets) {
    const std::filesystem::path folder = dir / std::string(set->component);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
      std::fprintf(stderr, "qovi_ui_samples: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
      return 1;
    }
    for (const Sample& sample : set->samples) {
      qovi_core::shared::ByteBuf out;
      if (!render(*set, sample, out)) return 1;
      const std::filesystem::path file = folder / (std::string(sample.name) + ".html");
      std::ofstream stream(file, std::ios::binary);
      stream.write(out.view().data(), static_cast<std::streamsize>(out.view().size()));
      if (!stream.flush()) {
        std::fprintf(stderr, "qovi_ui_samples: cannot write %s\n", file.c_str());
        return 1;
      }
    }
  }
  return 0;
}

int print(std::string_view name) {
  const std::size_t slash = name.find('/');
  const SampleSet* set = find_component(name.substr(0, slash));
  if (!set) return usage("unknown component");
  if (slash != std::string_view::npos) {
    const Sample* sample = find_sample(*set, name.substr(slash + 1));
    if (!sample) return usage("unknown sample");
    qovi_core::shared::ByteBuf out;
    if (!render(*set, *sample, out)) return 1;
    return write_stdout(out.view()) ? 0 : 1;
  }
  for (const Sample& sample : set->samples) {
    qovi_core::shared::ByteBuf out;
    if (!render(*set, sample, out)) return 1;
    const std::string separator =
        "<!-- sample " + std::string(set->component) + "/" + std::string(sample.name) + " -->\n";
    if (!write_stdout(separator) || !write_stdout(out.view())) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char* const> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  if (args.empty()) return usage("no sample named");
  const std::string_view first = args[0];
  if (first == "--list") return list(args.subspan(1));
  if (first == "--out") {
    if (args.size() < 2) return usage("--out needs a folder");
    return write_files(args[1], args.subspan(2));
  }
  if (args.size() != 1 || first.starts_with("-")) return usage("one COMPONENT or COMPONENT/SAMPLE expected");
  const int rc = print(first);
  return std::fflush(stdout) == 0 ? rc : 1;
}
