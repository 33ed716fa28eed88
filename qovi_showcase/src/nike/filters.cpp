// The built-in filter groups and colour swatches of the product grid.
#include "qovi_showcase/src/nike/filters.hpp"

namespace qovi_showcase::nike {

namespace {

// These tables feed the filter panel: each group pairs a title with a view of one of the row
// arrays, and render_filters walks the groups and then the swatches in the order written here. The
// flag in a row decides whether its checkbox starts ticked; "Men" is the one row that does.
constexpr NikeFilterItem kGender[] = {
    {"Men", true},
    {"Women", false},
    {"Unisex", false},
};
constexpr NikeFilterItem kPrice[] = {
    {"$25 - $50", false},
    {"$50 - $100", false},
    {"$100 - $150", false},
    {"Over $150", false},
};
constexpr NikeFilterItem kOffers[] = {
    {"Sale", false},
    {"Member Exclusives", false},
};
constexpr NikeFilterItem kBrand[] = {
    {"Nike Sportswear", false}, {"Nike By You", false}, {"NikeLab", false}, {"ACG", false}, {"Jordan", false},
};
constexpr NikeFilterItem kSport[] = {
    {"Lifestyle", false}, {"Running", false},        {"Basketball", false},    {"Football", false},
    {"Soccer", false},    {"Training & Gym", false}, {"Skateboarding", false}, {"Golf", false},
    {"Tennis", false},    {"Baseball", false},       {"Trail Running", false},
};
constexpr NikeFilterItem kAthletes[] = {
    {"LeBron James", false},   {"Kylian Mbappé", false},         {"Sha'Carri Richardson", false},
    {"Eliud Kipchoge", false}, {"Giannis Antetokounmpo", false}, {"Caitlin Clark", false},
};

}  // namespace

// Each group holds a span, not a copy, so the row arrays must live as long as this table; at
// namespace scope they do. The size is also stated in the header: a seventh entry needs both
// changed, while a size larger than the list would render a group with an empty title.
extern const std::array<NikeFilterGroup, 6> FILTER_GROUPS = {{
    {"Gender", kGender},
    {"Shop By Price", kPrice},
    {"Sale & Offers", kOffers},
    {"Brand", kBrand},
    {"Sport", kSport},
    {"Athletes", kAthletes},
}};

// The style goes into a style attribute as it stands, so each must be a whole CSS declaration. The
// gradient starts and ends on red to close its ring without a seam.
extern const std::array<NikeFilterColor, 12> FILTER_COLORS = {{
    {"Black", "background:#111"},
    {"Blue", "background:#326BDA"},
    {"Brown", "background:#8D6346"},
    {"Green", "background:#2E7D4F"},
    {"Grey", "background:#808080"},
    {"Multi-Color", "background:conic-gradient(red, yellow, lime, aqua, blue, magenta, red)"},
    {"Orange", "background:#D95B28"},
    {"Pink", "background:#E87EA1"},
    {"Purple", "background:#744C9C"},
    {"Red", "background:#C53333"},
    {"White", "background:#FFF"},
    {"Yellow", "background:#E3B42A"},
}};

}  // namespace qovi_showcase::nike
