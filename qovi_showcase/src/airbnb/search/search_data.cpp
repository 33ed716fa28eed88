/*
 * Holds the fixed content of the search page: the filter labels, six sample listings and the texts
 * above them. The two arrays are compile-time constants, and one function bundles them with the
 * page's title, heading and stay line into the value that the renderers read. The Markdown page
 * takes its data from that function and walks the listings in array order, so editing an entry
 * here changes the page without touching any markup.
 */
#include "qovi_showcase/src/airbnb/search/search.hpp"

namespace qovi_showcase::airbnb::search {

// The labels appear in the order given here. The size is part of the type: a sixth label without
// raising the 5 fails to compile, while raising the 5 without adding a label leaves an empty
// string at the end.
constexpr std::array<std::string_view, 5> SEARCH_FILTERS{{
    "Price",
    "Type of place",
    "Rooms and beds",
    "Amenities",
    "Book instantly",
}};

// Values are positional: title, place, rating, property type, image path, then nightly price,
// review count, beds and baths. The four numbers are easy to swap unnoticed: 350, 128, 3, 2 reads
// as $350 a night, 128 reviews, 3 beds, 2 baths. The rating is text, so "4.80" keeps its final
// zero when written. Array order is display order, and the Markdown page numbers the entries from
// 1, so moving an entry renumbers those after it. The size must match the number of entries, as a
// larger one would leave blank listings at the end.
constexpr std::array<SearchListing, 6> SEARCH_LISTINGS{{
    {"Malibu Beach House", "Malibu, California", "4.92", "Entire home", "/images/airbnb/bedroom.jpg", 350, 128, 3, 2},
    {"Santa Monica Studio", "Santa Monica, California", "4.87", "Entire guest suite", "/images/airbnb/deck-wine.jpg",
     185, 94, 1, 1},
    {"Pacific Palisades Villa", "Pacific Palisades, California", "4.95", "Entire villa", "/images/airbnb/exterior.jpg",
     520, 67, 5, 4},
    {"Topanga Canyon Cabin", "Topanga, California", "4.89", "Entire cabin", "/images/airbnb/ocean-view.jpg", 210, 156,
     2, 1},
    {"Venice Beach Loft", "Venice, California", "4.78", "Entire loft", "/images/airbnb/deck.jpg", 275, 203, 2, 2},
    {"Malibu Airstream Suite", "Malibu, California", "4.80", "Tiny home", "/images/airbnb/bedroom.jpg", 295, 247, 1, 1},
}};

// The stay line is one ready-made text. The Markdown page puts the listing count in front of it,
// giving "6 stays · Feb 15–22 · 2 guests", and uses the first value as its top heading. The count
// comes from the array, so it follows the listings, while the dates and guests are plain text that
// nothing computes.
SearchData builtin_search() noexcept {
  return SearchData{"Malibu — Vacation Rentals", "Entire homes and unique stays", "Feb 15–22 · 2 guests",
                    SEARCH_FILTERS, SEARCH_LISTINGS};
}

}  // namespace qovi_showcase::airbnb::search
