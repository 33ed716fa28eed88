/*
 * Matches the sections of two screens by id and lists the patches that lead from the old list to
 * the new one. Both lists are indexed first; a pass over the old ids then gives the removals, and
 * a pass over the new list gives the insertions in ascending position. That order matters to
 * whoever applies the patches, because each insertion index counts the sections already in place
 * before it.
 */
#include "qovi_ui/src/mobile/diff.hpp"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace qovi_ui::mobile::diff {

using screen::Section;

namespace {

// Points into the screen's section list, so the screen must outlive the index and its list must
// stay unchanged meanwhile.
struct Indexed {
  std::size_t position;
  const Section* section;
};

// Section id to its last occurrence in the screen; borrows the screen's texts.
using SectionIndex = std::unordered_map<std::string_view, Indexed>;

SectionIndex index_sections(const Screen& s) {
  SectionIndex index;
  index.reserve(s.sections.size());
  // A repeated id overwrites its earlier entry: ids a, b, a leave a at 2 and b at 1.
  for (std::size_t i = 0; i < s.sections.size(); ++i)
    index.insert_or_assign(s.sections[i].id, Indexed{i, &s.sections[i]});
  return index;
}

// Calls `visit(id, entry)` once per distinct id of the old screen, in old-list order (at
// the last occurrence, which is the one the index holds).
template <class F>
void for_each_old_id(const Screen& old_screen, const SectionIndex& old_index, F&& visit) {
  for (std::size_t i = 0; i < old_screen.sections.size(); ++i) {
    const std::string_view id = old_screen.sections[i].id;
    // The index must come from this same screen, or `at` throws for an id it lacks.
    const Indexed& entry = old_index.at(id);
    if (entry.position == i) visit(id, entry);
  }
}

Patch remove(std::string_view id) { return Patch{Patch::RemoveSection{std::string(id)}}; }
Patch replace(std::string_view id, const Section& s) { return Patch{Patch::ReplaceSection{std::string(id), s}}; }
Patch insert(const Section& s, std::size_t at) { return Patch{Patch::InsertSection{s, at}}; }

// The ids of `from`, in order, that also occur in `among`.
std::vector<std::string_view> common_ids(const Screen& from, const Screen& among) {
  std::unordered_set<std::string_view> present;
  present.reserve(among.sections.size());
  for (const Section& s : among.sections) present.insert(s.id);
  std::vector<std::string_view> ids;
  // Repeats are kept, so a differing number of repeats also makes two such lists unequal.
  for (const Section& s : from.sections)
    if (present.contains(s.id)) ids.push_back(s.id);
  return ids;
}

}  // namespace

std::vector<Patch> diff_screens(const Screen& old_screen, const Screen& new_screen) {
  const SectionIndex old_index = index_sections(old_screen);
  const SectionIndex new_index = index_sections(new_screen);
  std::vector<Patch> patches;
  for_each_old_id(old_screen, old_index, [&](std::string_view id, const Indexed& old_entry) {
    auto it = new_index.find(id);
    if (it == new_index.end())
      patches.push_back(remove(id));
    else if (!(*old_entry.section == *it->second.section))
      patches.push_back(replace(id, *it->second.section));
  });
  // Positions are those of the finished list: from a, c to a, b, c the only patch inserts b at 1.
  for (std::size_t p = 0; p < new_screen.sections.size(); ++p)
    if (!old_index.contains(new_screen.sections[p].id)) patches.push_back(insert(new_screen.sections[p], p));
  return patches;
}

std::vector<Patch> diff_screens_with_reorder(const Screen& old_screen, const Screen& new_screen) {
  // Only a shortcut: with an empty side both common lists would be empty, hence equal, and lead to
  // the same call.
  if (old_screen.sections.empty() || new_screen.sections.empty()) return diff_screens(old_screen, new_screen);
  if (common_ids(old_screen, new_screen) == common_ids(new_screen, old_screen))
    return diff_screens(old_screen, new_screen);

  const SectionIndex old_index = index_sections(old_screen);
  const SectionIndex new_index = index_sections(new_screen);
  std::vector<Patch> patches;
  for_each_old_id(old_screen, old_index, [&](std::string_view id, const Indexed& old_entry) {
    auto it = new_index.find(id);
    // From a, b, c to b, a, c this removes a and b but keeps c, which is at 2 in both lists. The
    // next loop then inserts b at 0 and a at 1, pushing c back to 2.
    if (it == new_index.end() || it->second.position != old_entry.position) patches.push_back(remove(id));
  });
  for (std::size_t p = 0; p < new_screen.sections.size(); ++p) {
    const Section& s = new_screen.sections[p];
    auto it = old_index.find(s.id);
    if (it != old_index.end() && it->second.position == p) {
      if (!(*it->second.section == s)) patches.push_back(replace(s.id, s));
    } else {
      patches.push_back(insert(s, p));
    }
  }
  return patches;
}

std::size_t count_differences(const Screen& old_screen, const Screen& new_screen) {
  return diff_screens(old_screen, new_screen).size();
}

// Builds the whole patch list even when the first sections already differ.
bool screens_equal(const Screen& a, const Screen& b) { return count_differences(a, b) == 0; }

}  // namespace qovi_ui::mobile::diff
