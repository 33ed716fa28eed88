// JsNames: the JavaScript names in scope while a script is written, and the name each
// variable of the model is read by. A binder keeps the name it would be written with
// unless that name would redeclare one of its scope, meet a read of another binding
// (in its own initializer, or earlier in the block its declaration is hoisted over), or
// hide a name that is still read inside it; then it takes that name followed by as
// many "_" as make it clear of all of these and of every name the code being written
// mentions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace qovi_ir::codegen::detail {

class JsNames {
 public:
  // Scopes nest. A block's declarations cover it from its start; a block opened with
  // `reaches_back` also covers what its enclosing scope has read from outside it (a loop
  // body whose first line repeats the loop head's reads).
  void open(bool reaches_back = false);
  void close();

  // Names that a new name (one that is not a binder's own) must not take: those the
  // code being written mentions. Replaces the previous set.
  void keep_clear_of(std::unordered_set<std::string> names) { mentioned_ = std::move(names); }

  // The name a read of `model` is written with here: its binder's in scope, else
  // `unbound` (the name outside every scope). The read is recorded.
  std::string read(std::string_view model, std::string unbound);
  // Records a read, here, of the binder named `name` that the scope around this one holds.
  void note_read_of_enclosing(std::string_view name);

  // Binds `model` in the innermost scope, starting from `preferred`; returns its name.
  std::string bind(std::string_view model, const std::string& preferred);
  // A binder that no read can reach (another binder of the same name hides it): it only
  // needs a name of its own, clear of every name read inside its scope.
  std::string bind_hidden(const std::string& preferred, std::string_view avoid = {});

 private:
  struct Entry {
    std::string model;
    std::string js;
    bool hidden;
    std::size_t scope;  // where it is bound
  };
  struct Scope {
    std::size_t first_entry;
    // The names read in it that a binding outside it holds (or none does): a declaration
    // of one of them here would take those reads over.
    std::unordered_set<std::string> reads_from_outside;
  };

  // Records a read of `name` in every open scope deeper than `bound_in` (all of them
  // for a name no scope binds).
  void note_read(const std::string& name, std::size_t bound_in);

  std::string choose(const std::string* model, const std::string& preferred, std::string_view avoid) const;
  bool usable(const std::string* model, const std::string& name, std::string_view avoid) const;
  std::string add(std::string model, std::string js, bool hidden);

  std::vector<Entry> entries_;
  std::vector<Scope> scopes_;
  // Entry positions by model name (the last one is the one read) and by written name.
  std::unordered_map<std::string, std::vector<std::size_t>> by_model_;
  std::unordered_map<std::string, std::vector<std::size_t>> by_js_;
  std::unordered_set<std::string> mentioned_;
};

}  // namespace qovi_ir::codegen::detail
