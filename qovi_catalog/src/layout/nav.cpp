/*
 * Builds the sidebar entries of the three site sections from constant tables. Each public function
 * passes its own table and the current slug to one builder, which copies the label and link of
 * every row and marks the row whose match slug is equal. No state is kept between calls, so each
 * caller owns its list. Row order in a table is the order in the sidebar.
 */
#include "qovi_catalog/src/layout/nav.hpp"

#include <array>
#include <span>

namespace qovi_catalog::layout {

namespace detail {

// Three views into string literals, so rows and the items built from them stay valid for the whole
// program run.
struct NavRow {
  std::string_view label;
  std::string_view match_slug;  // compared with the current page's slug
  // Plays no part in the match: the first component row links to /components but matches
  // "components_index".
  std::string_view href;
};

// Alphabetical, with "Tabs" before "Table".
constexpr std::array<NavRow, 50> kComponentRows{{
    {"Overview", "components_index", "/components"},
    {"Accordion", "accordion", "/components/accordion"},
    {"Alert", "alert", "/components/alert"},
    {"Alert Dialog", "alert_dialog", "/components/alert_dialog"},
    {"Avatar", "avatar", "/components/avatar"},
    {"Badge", "badge", "/components/badge"},
    {"Breadcrumb", "breadcrumb", "/components/breadcrumb"},
    {"Button", "button", "/components/button"},
    {"Button Group", "button_group", "/components/button_group"},
    {"Calendar", "calendar", "/components/calendar"},
    {"Card", "card", "/components/card"},
    {"Carousel", "carousel", "/components/carousel"},
    {"Chart", "chart", "/components/chart"},
    {"Chat", "chat", "/components/chat"},
    {"Checkbox", "checkbox", "/components/checkbox"},
    {"Code Block", "code_block", "/components/code_block"},
    {"Collapsible", "collapsible", "/components/collapsible"},
    {"Color Palette", "color_palette", "/components/color_palette"},
    {"Data Table", "data_table", "/components/data_table"},
    {"Dialog", "dialog", "/components/dialog"},
    {"Drawer", "drawer", "/components/drawer"},
    {"Dropdown Menu", "dropdown_menu", "/components/dropdown_menu"},
    {"Emoji Picker", "emoji_picker", "/components/emoji_picker"},
    {"Field", "field", "/components/field"},
    {"Icon", "icon", "/components/icon"},
    {"Image", "image", "/components/image"},
    {"Input", "input", "/components/input"},
    {"Input OTP", "input_otp", "/components/input_otp"},
    {"Kbd", "kbd", "/components/kbd"},
    {"Label", "label", "/components/label"},
    {"Markdown", "markdown", "/components/markdown"},
    {"Menubar", "menubar", "/components/menubar"},
    {"Popover", "popover", "/components/popover"},
    {"Progress", "progress", "/components/progress"},
    {"Radio Group", "radio_group", "/components/radio_group"},
    {"Resizable", "resizable", "/components/resizable"},
    {"Scroll Area", "scroll_area", "/components/scroll_area"},
    {"Select", "select", "/components/select"},
    {"Separator", "separator", "/components/separator"},
    {"Sheet", "sheet", "/components/sheet"},
    {"Sidebar", "sidebar", "/components/sidebar"},
    {"Skeleton", "skeleton", "/components/skeleton"},
    {"Sonner", "sonner", "/components/sonner"},
    {"Spinner", "spinner", "/components/spinner"},
    {"Switch", "switch", "/components/switch"},
    {"Tabs", "tabs", "/components/tabs"},
    {"Table", "table", "/components/table"},
    {"Textarea", "textarea", "/components/textarea"},
    {"Toggle", "toggle", "/components/toggle"},
    {"Tooltip", "tooltip", "/components/tooltip"},
}};

// Slugs here carry the section prefix: "blocks/login" marks the Login row, a bare "login" marks
// none.
constexpr std::array<NavRow, 3> kBlockRows{{
    {"Overview", "blocks_index", "/blocks"},
    {"Login", "blocks/login", "/blocks/login"},
    {"Login Split", "blocks/login_split", "/blocks/login_split"},
}};

constexpr std::array<NavRow, 2> kShowcaseRows{{
    {"Overview", "showcase_index", "/showcase"},
    {"Airbnb", "showcase/airbnb", "/showcase/airbnb"},
}};

// One allocation of exactly the table's length; labels and hrefs stay borrowed.
std::vector<NavItem> build(std::span<const NavRow> rows, std::string_view current_slug) {
  std::vector<NavItem> items;
  // Sized up front so that the push_back calls below never reallocate, with 50 rows for the
  // components.
  items.reserve(rows.size());
  // Slugs within a table are distinct, so at most one item is active. "tabs" marks only Tabs; an
  // unknown or empty slug marks nothing and still returns the full list.
  for (const NavRow& row : rows) items.push_back({row.label, row.href, row.match_slug == current_slug});
  return items;
}

}  // namespace detail

// The slug is read only while building; the result holds no view of it, so a temporary string will
// do.
std::vector<NavItem> component_nav_items(std::string_view current_slug) {
  return detail::build(detail::kComponentRows, current_slug);
}

std::vector<NavItem> block_nav_items(std::string_view current_slug) {
  return detail::build(detail::kBlockRows, current_slug);
}

std::vector<NavItem> showcase_nav_items(std::string_view current_slug) {
  return detail::build(detail::kShowcaseRows, current_slug);
}

}  // namespace qovi_catalog::layout
