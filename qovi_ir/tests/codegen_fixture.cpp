// Writes the generated scripts and modules and the forms runtime into a directory, for
// the JavaScript tests: `qovi_ir_codegen_fixture <directory>`.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "qovi_ir/src/codegen/form.hpp"
#include "qovi_ir/src/codegen/js.hpp"
#include "qovi_ir/src/codegen/runtime.hpp"
#include "qovi_ir/tests/codegen_models.hpp"

namespace {

namespace codegen = qovi_ir::codegen;

bool write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

std::string script(const qovi_ir::form::FormIR& form, bool minify) {
  codegen::js::JsCodegen gen;
  gen.minify = minify;
  return std::move(gen).generate(form);
}

std::string module(const qovi_ir::form::FormIR& form, bool minify) {
  return codegen::form::FormCodegen::generate_js(form, {std::nullopt, minify});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  const auto everything = qovi_ir_test::every_variant_form();
  const auto signup = qovi_ir_test::signup_form();
  const std::pair<const char*, std::string> files[] = {
      {"runtime.mjs", codegen::runtime::generate_runtime()},
      {"runtime.min.mjs", codegen::runtime::generate_runtime_minified()},
      {"everything.js", script(everything, false)},
      {"everything.min.js", script(everything, true)},
      {"everything.mjs", module(everything, false)},
      {"everything.min.mjs", module(everything, true)},
      {"signup.js", script(signup, false)},
      {"signup.min.js", script(signup, true)},
      {"signup.mjs", module(signup, false)},
      {"signup.min.mjs", module(signup, true)},
  };
  for (const auto& [name, text] : files) {
    if (!write_file(dir / name, text)) {
      std::fprintf(stderr, "cannot write %s\n", (dir / name).c_str());
      return 1;
    }
  }
  return 0;
}
