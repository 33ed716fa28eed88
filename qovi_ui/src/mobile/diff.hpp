// Screen diffing: the patches that turn an old screen into a new one, comparing sections
// by id. Only the section lists take part; the screens' own id and title are ignored.
#pragma once

#include <cstddef>
#include <vector>

#include "qovi_ui/src/mobile/screen.hpp"

namespace qovi_ui::mobile::diff {

using screen::Patch;
using screen::Screen;

// Replaces changed sections, removes vanished ones and inserts new ones at their
// positions. Sections that only moved are not reported: the result reproduces the new
// screen when ids are unique and common sections keep their relative order.
std::vector<Patch> diff_screens(const Screen& old_screen, const Screen& new_screen);

// As `diff_screens`, but when common sections changed their relative order, every section
// that is not at its old position is removed and inserted again at its new one.
std::vector<Patch> diff_screens_with_reorder(const Screen& old_screen, const Screen& new_screen);

// The number of patches `diff_screens` gives.
std::size_t count_differences(const Screen& old_screen, const Screen& new_screen);

// True when `diff_screens` gives no patches (sections in another order still count as equal).
bool screens_equal(const Screen& a, const Screen& b);

}  // namespace qovi_ui::mobile::diff
