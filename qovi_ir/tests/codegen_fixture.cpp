// Writes the generated scripts and modules and the forms runtime into a directory, for
// the JavaScript tests: `qovi_ir_codegen_fixture <directory>`.
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <variant>
#include <filesystem>
#include <fstream>
#include <string>

#include "qovi_ir/src/codegen/form.hpp"
#include "qovi_ir/src/codegen/js.hpp"
#include "qovi_ir/src/codegen/runtime.hpp"
#include "qovi_ir/tests/codegen_models.hpp"
#include "qovi_ir/tests/minify_cases.hpp"
#include "qovi_ir/tests/random_forms.hpp"

#include <nlohmann/json.hpp>

namespace {

namespace codegen = qovi_ir::codegen;

// Binary mode keeps line breaks as they are on platforms that would translate them. A failed open
// leaves the stream in a failed state, so the one test at the end covers that case too.
bool write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// A new generator serves each script, because generate is called on it as an rvalue and may use it
// up.
std::string script(const qovi_ir::form::FormIR& form, bool minify) {
  codegen::js::JsCodegen gen;
  gen.minify = minify;
  return std::move(gen).generate(form);
}

// With no import path given, the module imports the runtime from the default address.
std::string module(const qovi_ir::form::FormIR& form, bool minify) {
  return codegen::form::FormCodegen::generate_js(form, {std::nullopt, minify});
}

// The form's script in both layouts and minified, its bare module likewise, and its module
// in a script element in both layouts.
nlohmann::json outputs(const qovi_ir::form::FormIR& form) {
  nlohmann::json out;
  out["id"] = std::string(form.id);
  nlohmann::json fields = nlohmann::json::array();
  for (const auto& f : form.fields) fields.push_back(std::string(f.name));
  out["fields"] = std::move(fields);
  out["script"] = script(form, false);
  out["script_min"] = script(form, true);
  // The minifier works on the readable layout here, while script_min comes from the generator's
  // own compact mode, so the two texts need not be equal.
  out["script_minified"] = codegen::runtime::minify(out["script"].get<std::string>());
  out["module"] = module(form, false);
  out["module_min"] = module(form, true);
  out["module_minified"] = codegen::runtime::minify(out["module"].get<std::string>());
  out["module_element"] = codegen::form::FormCodegen::generate_script(form, {std::nullopt, false});
  out["module_element_min"] = codegen::form::FormCodegen::generate_script(form, {std::nullopt, true});
  return out;
}

// Whether the generator drew every kind of every family; names the kinds it missed.
bool every_kind_drawn(const qovi_ir_test::RandomForms& gen) {
  bool all = true;
  // Each vector holds one flag per kind, at the kind's index; that index is the number printed for
  // a kind that was missed.
  const std::pair<const char*, const std::vector<bool>*> seen[] = {{"expression", &gen.exprs_seen},
                                                                   {"statement", &gen.stmts_seen},
                                                                   {"trigger", &gen.triggers_seen},
                                                                   {"rule", &gen.rules_seen}};
  for (const auto& [family, kinds] : seen) {
    for (std::size_t k = 0; k < kinds->size(); ++k) {
      // The loop goes on after a miss, so one run names all the missed kinds.
      if ((*kinds)[k]) continue;
      std::fprintf(stderr, "no random form holds %s kind %zu\n", family, k);
      all = false;
    }
  }
  return all;
}

// Random forms over every kind, from a fixed seed; fails when some kind was never drawn.
bool random_forms(nlohmann::json& out) {
  constexpr std::size_t kForms = 200;
  qovi_ir_test::RandomForms gen(20261215);
  nlohmann::json forms = nlohmann::json::array();
  for (std::size_t i = 0; i < kForms; ++i) forms.push_back(outputs(gen.next("f" + std::to_string(i))));
  // Asked after the loop, since the flags gather over all the forms drawn from this generator.
  const bool all = every_kind_drawn(gen);
  nlohmann::json fields = nlohmann::json::array();
  for (std::string_view name : qovi_ir_test::kFieldNames) fields.push_back(std::string(name));
  // The result is filled in even when a kind was missed; main then stops before it writes a file.
  out = {{"page_fields", std::move(fields)}, {"forms", std::move(forms)}};
  return all;
}

// Arrays and objects recurse. Unlike the model's own JSON, which writes an object as a list of
// pairs, this makes a real JSON object, so a repeated key keeps its last item: the pairs (a, 1)
// and (a, 2) give {"a":2}.
nlohmann::json to_json(const qovi_ir::value::Value& v) {
  using qovi_ir::value::Value;
  // The branches return different types, so the lambda has to name its return type.
  return std::visit(
      [](const auto& x) -> nlohmann::json {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, Value::Null>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, qovi_ir::types::Text>) {
          // A Text is a view; the copy gives the JSON value a text of its own.
          return std::string(x);
        } else if constexpr (std::is_same_v<T, Value::Array>) {
          nlohmann::json items = nlohmann::json::array();
          for (const Value& item : x) items.push_back(to_json(item));
          return items;
        } else if constexpr (std::is_same_v<T, Value::Object>) {
          nlohmann::json pairs = nlohmann::json::object();
          for (const auto& [key, item] : x) pairs[std::string(key)] = to_json(item);
          return pairs;
        } else {
          // Booleans, integers and doubles end up here and keep their kind. A double that is not
          // finite becomes null when the JSON is dumped.
          return x;
        }
      },
      v.data);
}

// The seed of the probed forms: QOVI_FORMS_SEED when set (to repeat a run), else fixed.
std::uint64_t probed_seed() {
  const char* text = std::getenv("QOVI_FORMS_SEED");
  // An empty variable counts as unset. strtoull reads the leading decimal digits and gives 0 when
  // there are none.
  return text && *text ? std::strtoull(text, nullptr, 10) : 20261216;
}

// Forms with names from the whole pool, each with what a page must see of it; fails when
// some kind was never drawn.
bool probed_forms(nlohmann::json& out) {
  constexpr std::size_t kForms = 1000;
  const std::uint64_t seed = probed_seed();
  qovi_ir_test::RandomForms gen(seed);
  nlohmann::json forms = nlohmann::json::array();
  for (std::size_t i = 0; i < kForms; ++i) {
    // Declared inside the loop, so that no probe of one form is carried into the next.
    qovi_ir_test::Probes probes;
    nlohmann::json form = outputs(gen.next_probed("p" + std::to_string(i), probes));
    nlohmann::json fields = nlohmann::json::array();
    for (const auto& f : probes.fields) {
      nlohmann::json field = {{"name", std::string(f.name)}, {"ruled", f.ruled}, {"valid", std::string(f.valid)}};
      // The three extra values exist just for fields with rules, so a reader has to look at
      // "ruled" before using them.
      if (f.ruled) {
        field["bad"] = std::string(f.bad);
        field["required"] = std::string(f.required);
        field["pattern"] = std::string(f.pattern);
      }
      fields.push_back(std::move(field));
    }
    nlohmann::json signals = nlohmann::json::array();
    for (const auto& sig : probes.signals)
      signals.push_back({{"name", std::string(sig.name)}, {"value", to_json(sig.value)}});
    // Replaces the plain list of names that outputs stored under the same key.
    form["fields"] = std::move(fields);
    form["signals"] = std::move(signals);
    forms.push_back(std::move(form));
  }
  // The seed travels with the forms, so a failure seen later can be repeated through
  // QOVI_FORMS_SEED.
  out = {{"seed", seed}, {"forms", std::move(forms)}};
  return every_kind_drawn(gen);
}

// Each source of the minifier's cases beside what the minifier makes of it.
nlohmann::json minified_cases() {
  nlohmann::json cases = nlohmann::json::array();
  for (const auto& c : qovi_ir_test::kMinifyCases)
    cases.push_back({{"source", std::string(c.source)}, {"minified", codegen::runtime::minify(c.source)}});
  return cases;
}

// The raw texts go under a key that outputs does not use, so they overwrite nothing.
nlohmann::json hostile() {
  nlohmann::json out = outputs(qovi_ir_test::hostile_form());
  nlohmann::json texts = nlohmann::json::array();
  for (std::string_view t : qovi_ir_test::kHostileTexts) texts.push_back(std::string(t));
  out["texts"] = std::move(texts);
  return out;
}

}  // namespace

// The exit status is 2 for wrong usage, 1 for a missed kind or a failed write, and 0 once the
// whole set of files is written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  // Makes missing parents as well and accepts a directory that is already there.
  std::filesystem::create_directories(dir);
  nlohmann::json random;
  nlohmann::json probed;
  // Both sets are drawn before the first write, so a missed kind leaves the directory's files as
  // they were. When the first set fails, the second is not built.
  if (!random_forms(random) || !probed_forms(probed)) return 1;
  const auto everything = qovi_ir_test::every_variant_form();
  const auto signup = qovi_ir_test::signup_form();
  // The whole array is built before the loop below starts, so a generator that throws also leaves
  // no partly written set.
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
      {"random.json", random.dump()},
      {"probed.json", probed.dump()},
      {"hostile.json", hostile().dump()},
      {"cross.json", outputs(qovi_ir_test::cross_field_form()).dump()},
      {"inherited.json", outputs(qovi_ir_test::inherited_names_form()).dump()},
      {"mended.json", outputs(qovi_ir_test::mended_form()).dump()},
      {"binders.json", outputs(qovi_ir_test::binders_form()).dump()},
      {"minified.json", minified_cases().dump()},
  };
  // Stops at the first failure; the files written before it stay in place.
  for (const auto& [name, text] : files) {
    if (!write_file(dir / name, text)) {
      std::fprintf(stderr, "cannot write %s\n", (dir / name).c_str());
      return 1;
    }
  }
  return 0;
}
