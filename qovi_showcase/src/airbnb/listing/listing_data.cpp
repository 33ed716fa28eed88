// The built-in listing: a canyon home in Malibu, and the icons of the rating categories.
#include "qovi_showcase/src/airbnb/listing/listing_data.hpp"

namespace qovi_showcase::airbnb::listing {

namespace malibu {

// The outer pair of braces belongs to std::array and the inner pair to the C array it holds. Both
// are needed because each element is itself a braced list; with one pair, the first photo would be
// taken for the whole inner array. Each entry pairs a root-relative image path with the text that
// describes that picture, so the two must be changed together.
const std::array<ListingPhoto, 8> PHOTOS = {{
    {"/images/airbnb/external/8db0ac0c-2124-4588-8331-e3d7b619bc0d.jpeg",
     "Main living room with glass walls and ocean view"},
    {"/images/airbnb/external/3f1c7a52-9e4b-4d0a-b6a2-5c81e0d9f217.jpeg", "Terrace overlooking canyon and ocean"},
    {"/images/airbnb/external/b7d2e0f4-61a8-4c3e-9f15-2a4d8c6e3b90.jpeg", "Lounge area with sofas facing the view"},
    {"/images/airbnb/external/5e9a1b3c-7d42-4f86-a0c1-e83b6f2d4a57.jpeg", "Bedroom with a king bed and canyon light"},
    {"/images/airbnb/external/c04f8d26-2b1e-47a9-8e3d-91f5a6c7b208.jpeg", "Kitchen and dining area"},
    {"/images/airbnb/external/9a6e3f71-d5c8-4b20-bf47-06e2c1a9d835.jpeg", "Outdoor dining setup on the deck"},
    {"/images/airbnb/external/e2b8c5a0-43f9-4d17-8c6b-7a0d9e1f5c64.jpeg", "Bathroom with a soaking tub"},
    {"/images/airbnb/external/71d4a9e6-8f03-4c5b-a2e7-b5c0f8d13e49.jpeg",
     "Exterior showing the house perched above the canyon"},
}};

// Each entry is a short heading followed by one sentence that backs it up.
const std::array<ListingHighlight, 3> HIGHLIGHTS = {{
    {"Exceptional check-in experience", "Recent guests gave the check-in process a 5-star rating."},
    {"Beautiful area", "Guests love this home's scenic location and sense of privacy."},
    {"Ocean and mountain views", "Guests consistently call out the canyon light and coastal panorama."},
}};

// One pair of braces is enough here because the elements are plain literals. The size is written
// out: an eleventh string would not compile, but removing one without lowering the 10 would leave
// an empty string_view at the end. These ten are a selection, since the listing gives 46 as its
// total amenity count, a separate number that does not follow from this array.
const std::array<std::string_view, 10> AMENITIES = {
    "Ocean view",
    "Valley view",
    "Shared beach access",
    "Kitchen",
    "Wifi",
    "Free parking on premises",
    "HDTV with premium cable, Chromecast",
    "Free washer - In unit",
    "Free dryer - In unit",
    "Air conditioning",
};

// Sums to 99: the shares are stored as shown, not computed.
const std::array<ReviewDistRow, 5> REVIEW_DIST = {{{"5", 96}, {"4", 1}, {"3", 1}, {"2", 1}, {"1", 0}}};

// Fields run name, home town, month, length of stay, text and avatar path. The months are display
// text and the entries are not sorted by them: September stands between two Octobers. The texts
// mention Elena and Noah, the host and cohost set in ListingData::malibu(), so renaming either
// means editing the reviews too. Adjacent literals join with nothing between them, hence the space
// before each closing quote inside a sentence.
const std::array<ListingReview, 4> REVIEWS = {{
    {"Megan", "San Francisco, California", "October 2025", "Stayed a few nights",
     "We truly loved every minute here. The views from the terrace are even better than the photos, the house was "
     "spotless and Elena answered every question within minutes. We will be back next spring.",
     "/images/airbnb/external/avatar-megan-4f2a9c.jpeg"},
    {"Daniel", "Austin, Texas", "October 2025", "Stayed a few nights",
     "A magical place to slow down. Mornings with coffee above the canyon, evenings watching the sun drop into the "
     "ocean. The kitchen has everything you need and the beds are very comfortable. The drive up is steep but worth "
     "it.",
     "/images/airbnb/external/avatar-daniel-8b17e3.jpeg"},
    {"Priya", "Seattle, Washington", "September 2025", "Stayed a few nights",
     "Perfect for our family of five. Check-in was simple, the house was clean and well stocked, and the hosts left "
     "us a list of their favourite beaches and restaurants nearby. Quiet, private and beautiful.",
     "/images/airbnb/external/avatar-priya-c3d950.jpeg"},
    {"James", "Denver, Colorado", "October 2025", "Stayed about a week",
     "The house is stunning and the photos don't do the light justice. We spent a week here and never wanted to "
     "leave: long walks on the beach, dinners on the terrace and the sound of the wind in the canyon at night. Noah "
     "and Elena were kind and quick to help with anything we asked.",
     "/images/airbnb/external/avatar-james-5e6f1d.jpeg"},
}};

// The limit of 6 guests repeats the figure in overview_summary and has to be changed along with
// it.
const std::array<std::string_view, 4> HOUSE_RULES = {"Check-in after 4:00 PM", "Checkout before 11:00 AM",
                                                     "6 guests maximum", "No parties or events"};

// The parking entry also appears in AMENITIES, as a separate literal with the same wording.
const std::array<std::string_view, 4> SAFETY = {"Exterior security cameras on property", "Smoke alarm",
                                                "Carbon monoxide alarm", "Free parking on premises"};

// The dates are typed into the sentences, not derived from the booking. March 13 must match
// free_cancel_date and March 18 must match check_in in ListingData::malibu(), so moving the stay
// means editing these lines as well.
const std::array<std::string_view, 3> CANCEL = {"Free cancellation before March 13.",
                                                "Cancel before check-in on March 18 for a partial refund.",
                                                "Review the full cancellation policy before you book."};

// Link labels without any target address.
const std::array<std::string_view, 8> NEARBY = {"Southern California vacation rentals",
                                                "Los Angeles vacation rentals",
                                                "Palm Springs vacation rentals",
                                                "San Diego vacation rentals",
                                                "Malibu monthly stays",
                                                "House vacation rentals in Malibu",
                                                "Beach house vacation rentals in California",
                                                "House vacation rentals in United States"};

}  // namespace malibu

namespace {

// One string holding three paragraphs, separated by the two blank lines written as \n\n. The other
// line breaks are in the source alone, so each piece that stops in mid-sentence ends with a space
// to keep words apart. The bedroom and bath counts repeat those in overview_summary.
constexpr std::string_view kDescription =
    "Experience panoramic ocean and canyon views at this one-of-a-kind Malibu home, overlooking one of the most "
    "pristine canyons in Malibu.\n\n"
    "The 3 BD / 3.5 BA home was fully renovated in 2024: an open living room with glass walls, a chef's kitchen, a "
    "terrace for sunset dinners, a heated pool and a quiet primary suite that looks out over the canyon.\n\n"
    "Please note that the furniture may differ from some of the older photos; the layout, the terraces and the "
    "views are exactly as shown, and every room has been refreshed since then.";

// 32 px category icons drawn in the current colour.
constexpr std::string_view kCleanlinessIcon =
    R"qv(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32" fill="currentColor"><path d="M11 2h7v4h-2v2h3a3 3 0 0 1 3 3v3l-4 4v12a2 2 0 0 1-2 2H8a2 2 0 0 1-2-2V16a6 6 0 0 1 6-6V6h-1zm3 4v4h1V6zm-2 6a4 4 0 0 0-4 4v12h8V17l4-4v-2a1 1 0 0 0-1-1zM25 4a1 1 0 1 1 0 2 1 1 0 0 1 0-2zm4 3a1 1 0 1 1 0 2 1 1 0 0 1 0-2zm-4 3a1 1 0 1 1 0 2 1 1 0 0 1 0-2z"/></svg>)qv";
// A ring with a tick inside. The circle of radius 13 runs against the direction of the one of
// radius 15, so the default nonzero fill rule leaves a hole and a band 2 units wide. Reversing
// either arc would fill the whole disc and hide the tick.
constexpr std::string_view kAccuracyIcon =
    R"qv(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32" fill="currentColor"><path d="M16 1a15 15 0 1 1 0 30 15 15 0 0 1 0-30zm0 2a13 13 0 1 0 0 26 13 13 0 0 0 0-26zm6.3 7.3 1.4 1.4L14 21.4l-5.7-5.7 1.4-1.4 4.3 4.3z"/></svg>)qv";
// A key: a ring with a shaft to the lower right and a dot in its head. The later subpaths begin
// with a relative move, measured from the start of the subpath just closed: 10,4 then 10,6 then
// 9,9. Moving the first point therefore shifts the starts of the others too.
constexpr std::string_view kCheckInIcon =
    R"qv(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32" fill="currentColor"><path d="M10 4a8 8 0 0 1 7.7 10.1L30 26.4V31h-6v-3h-3v-3h-3l-2.9-2.9A8 8 0 1 1 10 4zm0 2a6 6 0 1 0 2.3 11.5l.6-.3L18.8 23H23v3h3v3h2v-1.8L15.6 14.8l.3-.6A6 6 0 0 0 10 6zm-1 3a2 2 0 1 1 0 4 2 2 0 0 1 0-4z"/></svg>)qv";
// Unlike its neighbours this one is an outline, with no fill and a stroke of 2. The sides lie at x
// = 2 and x = 30, so half the stroke reaches 1 and 31 and stays inside the 32-unit box; a wider
// stroke could be clipped.
constexpr std::string_view kCommunicationIcon =
    R"qv(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32" fill="none" stroke="currentColor" stroke-width="2"><path d="M26 3a4 4 0 0 1 4 4v14a4 4 0 0 1-4 4H17l-7 5v-5H6a4 4 0 0 1-4-4V7a4 4 0 0 1 4-4z"/></svg>)qv";
// A folded map. The three panels are wound against the outer outline, which makes them holes and
// leaves the frame and the folds.
constexpr std::string_view kLocationIcon =
    R"qv(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32" fill="currentColor"><path d="M30.8 3.2 21 7 11 3 1 7v22l10-4 10 4 10-4V3zM12 5.5l8 3.2v18.8l-8-3.2zM3 8.4l7-2.8v18.8l-7 2.8zm26 15.2-7 2.8V8.6l7-2.8z"/></svg>)qv";
// A price tag: the inner outline runs against the outer one and cuts a hole, and the small circle
// is filled again inside it.
constexpr std::string_view kValueIcon =
    R"qv(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32" fill="currentColor"><path d="M16.2 1H29a2 2 0 0 1 2 2v12.8a2 2 0 0 1-.6 1.4L17.2 30.4a2 2 0 0 1-2.8 0L1.6 17.6a2 2 0 0 1 0-2.8L14.8 1.6a2 2 0 0 1 1.4-.6zm0 2L3 16.2 15.8 29 29 15.8V3zM23 7a2 2 0 1 1 0 4 2 2 0 0 1 0-4z"/></svg>)qv";

}  // namespace

// Joins each score to its label and icon in a fixed order, which is the order a caller sees when
// walking the array. Scores are passed on as they come, without parsing or rounding: for the
// built-in listing Cleanliness gets "4.9" and Value "4.8".
std::array<RatingCategory, 6> rating_categories(const ReviewScores& scores) noexcept {
  return {{
      {"Cleanliness", scores.cleanliness, kCleanlinessIcon},
      {"Accuracy", scores.accuracy, kAccuracyIcon},
      {"Check-in", scores.check_in, kCheckInIcon},
      {"Communication", scores.communication, kCommunicationIcon},
      {"Location", scores.location, kLocationIcon},
      {"Value", scores.value, kValueIcon},
  }};
}

// Inside this function malibu:: still means the namespace, because a name before :: is looked up
// among namespaces and types and the function of the same name is ignored. Designated initialisers
// must keep the order in which the fields are declared, or the code does not compile. The stay is
// written in several forms that nothing here keeps in step: ISO dates, display dates, range_label
// and nights, where March 18 to March 25 gives 7. The review count of 75 is likewise set by hand
// and is not the size of REVIEWS, which holds four.
ListingData ListingData::malibu() noexcept {
  return ListingData{
      .title = "Breathtaking Malibu Ocean View Sanctuary",
      .location = "Malibu, California, United States",
      .location_short = "Malibu",
      .property_line = "Entire home in Malibu, California",
      .rating = "4.92",
      .review_count = 75,
      .overview_summary = "6 guests · 3 bedrooms · 3 beds · 3.5 baths",
      .description = kDescription,
      .nightly_rate = 1042,
      .cleaning_fee = 375,
      .service_fee = 545,
      .total_amenity_count = 46,
      .photos = malibu::PHOTOS,
      .highlights = malibu::HIGHLIGHTS,
      .amenities = malibu::AMENITIES,
      .review_distribution = malibu::REVIEW_DIST,
      .review_scores = {.cleanliness = "4.9",
                        .accuracy = "4.9",
                        .check_in = "5.0",
                        .communication = "5.0",
                        .location = "4.9",
                        .value = "4.8"},
      .reviews = malibu::REVIEWS,
      .house_rules = malibu::HOUSE_RULES,
      .safety_items = malibu::SAFETY,
      .cancellation_items = malibu::CANCEL,
      .nearby_links = malibu::NEARBY,
      .host = {.name = "Elena",
               .photo = "/images/airbnb/external/host-elena-2d8f41.jpeg",
               .review_count = 76,
               .years_hosting = 7,
               .response_rate = "100%",
               .response_time = "1 hr",
               .bio = "Superhosts are experienced, highly rated hosts who are committed to providing great stays "
                      "for guests."},
      .cohost = CohostInfo{.name = "Noah", .photo = "/images/airbnb/external/cohost-noah-7c3e92.jpeg"},
      .booking = {.check_in = "2026-03-18",
                  .checkout = "2026-03-25",
                  .check_in_display = "3/18/2026",
                  .checkout_display = "3/25/2026",
                  .range_label = "Mar 18, 2026 - Mar 25, 2026",
                  .guests = "2 guests",
                  .free_cancel_date = "March 13",
                  .nights = 7},
  };
}

}  // namespace qovi_showcase::airbnb::listing
