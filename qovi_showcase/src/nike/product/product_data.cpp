// The built-in demo product of the detail page: a marathon racing shoe.
#include <array>

#include "qovi_showcase/src/nike/product/product.hpp"

namespace qovi_showcase::nike::product {

namespace {

// The outer braces initialise the std::array and the inner pair its wrapped C array; both are
// needed because each element is itself a brace list. The extent is written by hand: a fourth
// entry without raising the 3 does not compile, while removing one compiles and leaves a trailing
// benefit with empty title and description. Three cards fill exactly one row of the stylesheet's
// three-column benefits grid.
constexpr std::array<NikeBenefit, 3> kBenefits = {{
    {"Propulsive Air Zoom Units",
     "Two forefoot Air Zoom units deliver a burst of energy with every stride, converting pressure into a powerful forward spring that propels you toward the finish line."},
    {"ZoomX Foam Cushioning",
     "Nike's lightest and most energy-returning foam delivers a soft, responsive ride that helps keep your legs feeling fresh through all 26.2 miles of the marathon."},
    {"Full-Length Carbon Fiber Plate",
     "A full-length carbon fiber plate adds stiffness and snap to each toe-off, working with the Air Zoom units to create a smooth, propulsive transition from landing to takeoff."},
}};

// One pair of braces is enough here, since each element is a plain literal that converts to a
// string_view rather than a brace list. Keep the 6 in step with the list, because a shorter list
// compiles and leaves empty entries at the end.
constexpr std::array<std::string_view, 6> kWhatsNew = {
    "Updated Atomknit 3.0 upper is lighter and more breathable",
    "Redesigned heel counter improves lockdown and reduces slippage",
    "Wider forefoot platform increases stability at speed",
    "Refined ZoomX foam geometry for smoother transitions",
    "New outsole rubber compound improves wet-surface traction",
    "Streamlined tongue construction reduces weight and eliminates bunching",
};

// Half sizes from M 4 to M 14, then M 15; the smallest six are sold out.
constexpr std::array<NikeSize, 22> kSizes = {{
    {"M 4", false}, {"M 4.5", false}, {"M 5", false}, {"M 5.5", false}, {"M 6", false}, {"M 6.5", false},
    {"M 7", true},  {"M 7.5", true},  {"M 8", true},  {"M 8.5", true},  {"M 9", true},  {"M 9.5", true},
    {"M 10", true}, {"M 10.5", true}, {"M 11", true}, {"M 11.5", true}, {"M 12", true}, {"M 12.5", true},
    {"M 13", true}, {"M 13.5", true}, {"M 14", true}, {"M 15", true},
}};

// The flag belongs to each entry on its own, so the type would accept none or several selected.
// The list keeps exactly one true, the fourth; moving the selection means clearing that flag as
// well as setting the new one.
constexpr std::array<NikeColorway, 7> kColorways = {{
    {"/images/nike/AIR+ZOOM+ALPHAFLY+NEXT%+3(1).png", false},
    {"/images/nike/AIR+ZOOM+ALPHAFLY+NEXT%+3(2).png", false},
    {"/images/nike/AIR+ZOOM+ALPHAFLY+NEXT%+3(3).png", false},
    {"/images/nike/AIR+ZOOM+ALPHAFLY+NEXT%+3.png", true},
    {"/images/nike/AIR+ZOOM+ALPHAFLY+NEXT%+3(4).png", false},
    {"/images/nike/AIR+ZOOM+ALPHAFLY+NEXT%+3(5).png", false},
    {"/images/nike/AIR+ZOOM+ALPHAFLY+NEXT%+3+EK.png", false},
}};

// Newest first.
constexpr std::array<NikeReview, 10> kReviews = {{
    {"MarathonMaya", "March 2, 2026", "Best marathon shoe I've ever worn",
     "Ran Boston in these and set a new PR by four minutes. The energy return is unreal and my legs still felt fresh at mile 22. Worth every penny.",
     5},
    {"SubThreeSam", "February 18, 2026", "Fast but needs a break-in",
     "Incredibly fast once you get going, but the upper felt stiff for the first few runs. After about 20 miles it settled in and now they fit like a glove.",
     4},
    {"CarbonChris", "February 9, 2026", "Race day magic every time",
     "I save these for race day only and they deliver every time. The rocker and plate make goal pace feel easier than it should at the end of a marathon.",
     5},
    {"WeekendJogger", "January 28, 2026", "Too much shoe for my needs",
     "These are clearly built for serious racers. For my 10-minute mile pace, I found them unstable. Great shoe but not for everyone.",
     3},
    {"HalfMarathonHugo", "January 15, 2026", "Lightest racer I've tried",
     "I hesitated at nearly $300, but this shoe took six minutes off my half marathon time. Light, bouncy and surprisingly stable on tight corners.",
     5},
    {"TempoTara", "December 30, 2025", "Great shoe, narrow fit",
     "The ride is amazing and the foam feels alive, but the midfoot runs narrow. Wide-footed runners should try them on first or go up half a size.",
     4},
    {"PaceSetter42", "December 14, 2025", "My new PR machine",
     "Broke three hours for the first time wearing these. The forefoot pop is noticeable from the first step and the upper drains well in the rain too.",
     5},
    {"HillRepeatHank", "December 1, 2025", "Smooth and springy",
     "Everything feels smooth from landing to toe-off. I used them for my long tempo runs too and they held up well after 150 miles of hard training.",
     5},
    {"LongRunLena", "November 22, 2025", "Durability could be better",
     "Performance is top notch but the outsole is showing wear after about 200 miles. For the price I expected a bit more, yet I'd still race in them.",
     4},
    {"MileSplitMo", "November 15, 2025", "Fast, light and fun",
     "These make fast running feel easy. The heel is a little unstable on sharp turns, so I'd keep them for road races rather than track sessions.",
     4},
}};

// All four fields are string_views filled by position (title, subtitle, price, image), so swapping
// two of them still compiles and only shows on the page. Prices carry their currency sign because
// they are texts; nothing here calculates with them.
constexpr std::array<NikeRecommended, 10> kRecommended = {{
    {"Nike Zoom Fly 6", "Men's Road Running Shoes", "$190", "/images/nike/ZOOM+FLY+6+GLAM.png"},
    {"Nike Zoom Vomero 5", "Men's Shoes", "$170", "/images/nike/NIKE+ZOOM+VOMERO+5.png"},
    {"Nike Pegasus Plus", "Men's Road Running Shoes", "$180", "/images/nike/NIKE+PEGASUS+PREMIUM+CM.png"},
    {"Nike Alphafly 3 Glam", "Men's Road Racing Shoes", "$295",
     "/images/nike/alphafly-3-glam-mens-road-racing-shoes-5gZBgL.png"},
    {"Nike Pegasus Premium", "Men's Road Running Shoes", "$220", "/images/nike/NIKE+PEGASUS+PREMIUM+CM.png"},
    {"Nike Vaporfly 4", "Men's Road Racing Shoes", "$270", "/images/nike/ZOOMX+VAPORFLY+NEXT%+4.png"},
    {"Nike Vomero 18", "Men's Road Running Shoes", "$165", "/images/nike/NIKE+VOMERO+18+CM.png"},
    {"Nike Pegasus 41", "Men's Road Running Shoes", "$155", "/images/nike/AIR+ZOOM+PEGASUS+41+CM.png"},
    {"Nike Structure Plus", "Men's Road Running Shoes", "$170", "/images/nike/NIKE+STRUCTURE+PLUS.png"},
    {"Nike Kiger 10", "Men's Trail Running Shoes", "$170", "/images/nike/NIKE+TERRA+KIGER+10.png"},
}};

}  // namespace

// A namespace-scope const has internal linkage unless it is declared extern, as it is here and in
// the header; that is what lets other source files link to these spans while the arrays stay
// private. A span holds only a pointer and a length, here 3, so nothing is copied. The arrays are
// constexpr with static storage, so the spans are constant-initialised and already usable while
// other files' globals are being constructed.
extern const std::span<const NikeBenefit> DEFAULT_BENEFITS = kBenefits;
// The element type is string_view itself, so each of the six bullet points is a bare text with no
// record around it.
extern const std::span<const std::string_view> DEFAULT_WHATS_NEW = kWhatsNew;
// The length is taken from the array: 22 sizes, of which the first six are unavailable, leaving 16
// that can be chosen.
extern const std::span<const NikeSize> DEFAULT_SIZES = kSizes;
// The span keeps the array's order and does not record which chip is selected; a reader has to
// look at each entry's flag to find it.
extern const std::span<const NikeColorway> DEFAULT_COLORWAYS = kColorways;
// The average and the review count in builtin_pdp are fixed texts, not worked out from this list.
// The ten ratings here add up to 44, a mean of 4.4, beside the displayed 4.5 and 50, so adding or
// changing a review alters neither text.
extern const std::span<const NikeReview> DEFAULT_REVIEWS = kReviews;
// The elements are const, so code that receives this span can read the cards but not change the
// shared list; a page with other recommendations needs its own array and a span over it.
extern const std::span<const NikeRecommended> DEFAULT_RECOMMENDED = kRecommended;

// Returns the record by value, which is cheap because it holds only views and spans. They point at
// string literals and at this file's static arrays, so the result stays valid for the whole run
// and can be copied freely. A caller may replace single fields in its copy without touching the
// shared lists, but whatever it puts in must outlive that copy.
NikePdpData builtin_pdp() {
  // Designated initialisers have to follow the declaration order in NikePdpData, so reordering the
  // struct means reordering this list. All its fields are set; one left out would silently keep
  // its empty default, which for original_price or discount_pct drops the label. The discount is
  // typed in, not computed: 295 - 250.97 = 44.03, and 44.03 / 295 is about 14.9%, shown as 15%.
  // Changing either price means updating that text by hand.
  return NikePdpData{
      .title = "Nike Alphafly 3",
      .subtitle = "Men's Road Racing Shoes",
      .current_price = "$250.97",
      .original_price = "$295",
      .discount_pct = "15% off",
      .color_name = "White/Soft Pearl/Hyper Crimson/Black",
      .style_code = "IM6673-100",
      .description =
          "Fine-tuned for marathon speed, the Alphafly 3 helps you push beyond what you thought possible with three "
          "innovative technologies. Two Air Zoom units in the forefoot work with a full-length carbon fiber plate to "
          "propel you forward. A ZoomX foam midsole returns energy with every stride, from start to finish. Together "
          "they help you chase your next personal record.",
      .reason_to_buy = "Pinnacle tech creates a propulsive ride fine-tuned for marathon speed.",
      .weight = "Approx. 218g/7.7oz (Men's US 10)",
      .drop = "8mm",
      .benefits = DEFAULT_BENEFITS,
      .whats_new = DEFAULT_WHATS_NEW,
      .sizes = DEFAULT_SIZES,
      .colorways = DEFAULT_COLORWAYS,
      .reviews = DEFAULT_REVIEWS,
      .avg_rating = "4.5",
      .review_count = "50",
      .recommended = DEFAULT_RECOMMENDED,
  };
}

}  // namespace qovi_showcase::nike::product
