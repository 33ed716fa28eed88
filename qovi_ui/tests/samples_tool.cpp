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
#include "qovi_ui/tests/sample_sets.hpp"
#include "qovi_platform/src/binary_stdio.hpp"

namespace {

using Buf = qovi_core::shared::ByteBuf;
using Sample = qovi_ui::samples::Sample<Buf>;
using SampleSet = qovi_ui::samples::SampleSet<Buf>;
const std::span<const SampleSet> kComponents = qovi_ui::samples::all_components<Buf>();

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
  qovi_platform::use_binary_stdio();  // the page's bytes, on every system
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
