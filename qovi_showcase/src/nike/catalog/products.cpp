// The built-in products of the grid, in the order the grid shows them. Every price is
// whole dollars, every colour count names the number of swatches.
#include "qovi_showcase/src/nike/catalog/catalog.hpp"

#include <array>

namespace qovi_showcase::nike::catalog {

namespace {

// Holds the swatch lists and the product table behind the built-in page, all as compile-time
// constants. The lists come first because table rows take spans over them, and their static
// storage lets those spans be part of a constant. Each row passes through with_clean_marks, which
// records the texts that can be written without escaping, and the page reaches the table through
// DEFAULT_PRODUCTS. Colours keep one relative order across the lists, and that is the order shown.
// A row's caption is a separate literal, to be changed together with its list. Positions below
// count from zero.
constexpr std::string_view kColors0[] = {"background-color:#26292B", "background-color:#808080",
                                         "background-color:#6C5627"};
// The most shared list: 22 rows use it, the first at position 2. Marks belong to products and not
// to lists, so the colours are checked once for each of those rows, at compile time. One swatch is
// 64 bytes of markup (32 before the colour, 24 for the declaration, 8 after it), so these five
// take 320 bytes inside their wrapper.
constexpr std::string_view kColors1[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                         "background-color:#808080", "background-color:#6C5627",
                                         "background-color:#1F4090"};
// Differs from kColors1 only in its last swatch, #007A44 in place of #1F4090, but needs its own
// array because a span covers one contiguous run. Six rows use it, between positions 9 and 26.
constexpr std::string_view kColors2[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                         "background-color:#808080", "background-color:#6C5627",
                                         "background-color:#007A44"};
// Shared by positions 11 and 104, both captioned "2 Colors". A third colour added here would
// lengthen both spans by itself but leave both captions behind.
constexpr std::string_view kColors3[] = {"background-color:#472B7E", "background-color:#FFFFFF"};
// Used at position 16. #EEF3FF and #FFFFFF look close but are two separate swatches, and the
// caption "3 Colors" counts both.
constexpr std::string_view kColors4[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                         "background-color:#FFFFFF"};
// Used at position 19 with the caption "4 Colors". The card appends three pieces for each swatch,
// so this list makes twelve appends.
constexpr std::string_view kColors5[] = {"background-color:#26292B", "background-color:#B40033",
                                         "background-color:#E1533D", "background-color:#FF00FF"};
// Used at position 23. These are the first two colours of kColors1, kept as an array of their own
// so that the row can pass the whole array and the span takes its length, 2, from the array type.
constexpr std::string_view kColors6[] = {"background-color:#26292B", "background-color:#EEF3FF"};
// Eight rows share this list, between positions 30 and 59. The colours have one mark per row, so a
// single entry that needed escaping here would send all five swatches of all eight rows through
// escaping at run time.
constexpr std::string_view kColors7[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                         "background-color:#808080", "background-color:#007A44",
                                         "background-color:#B40033"};
// Used at position 34. The array bound is deduced from the initialisers, so the span's length of 3
// follows an edit here without a constant to update.
constexpr std::string_view kColors8[] = {"background-color:#26292B", "background-color:#1F4090",
                                         "background-color:#007A44"};
// Used at position 42. A list need not begin with #26292B: the card gives no swatch a special
// role, and the first one is simply drawn first.
constexpr std::string_view kColors9[] = {"background-color:#808080", "background-color:#6C5627"};
// Used at position 43. It goes straight from #EEF3FF to #EFBF4D: a list may skip colours of the
// common order, but does not reverse it.
constexpr std::string_view kColors10[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                          "background-color:#EFBF4D", "background-color:#472B7E"};
// Used at position 44. It is kColors5 without the closing #FF00FF, which is why the caption there
// says 3 and not 4.
constexpr std::string_view kColors11[] = {"background-color:#26292B", "background-color:#B40033",
                                          "background-color:#E1533D"};
// Used at position 51. Two is the smallest size among these lists. A row without swatches passes
// {} instead, since C++ has no empty built-in array, and the card then leaves out both the
// swatches and the caption.
constexpr std::string_view kColors12[] = {"background-color:#1F4090", "background-color:#007A44"};
// Five rows share this list, between positions 53 and 75. It matches kColors1 up to the last
// swatch, where #E1533D replaces #1F4090.
constexpr std::string_view kColors13[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                          "background-color:#808080", "background-color:#6C5627",
                                          "background-color:#E1533D"};
// Used at position 54. Compared with kColors1 it drops #6C5627 and adds #007A44 at the end, so the
// count stays at five.
constexpr std::string_view kColors14[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                          "background-color:#808080", "background-color:#1F4090",
                                          "background-color:#007A44"};
// Used at position 55. Each entry is a whole declaration, property and value, because the card
// puts it between the quotes of the style attribute and adds nothing. A bare #B40033 there would
// set no colour.
constexpr std::string_view kColors15[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                          "background-color:#808080", "background-color:#B40033",
                                          "background-color:#E1533D"};
// Used at position 56. The views point into string literals, which last for the whole program, so
// neither the list nor the rows own or copy any text.
constexpr std::string_view kColors16[] = {"background-color:#26292B", "background-color:#FF00FF",
                                          "background-color:#EFBF4D"};
// Five rows share this list, between positions 62 and 89. The card draws swatches in array order,
// so a reordering here shows on all five cards.
constexpr std::string_view kColors17[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                          "background-color:#1F4090", "background-color:#007A44",
                                          "background-color:#B40033"};
// Shared by positions 63 and 96. Both rows keep the same address and the length 3 in their marks,
// which is what clean_texts compares before it trusts the colours bit.
constexpr std::string_view kColors18[] = {"background-color:#26292B", "background-color:#472B7E",
                                          "background-color:#FFFFFF"};
// Used at position 67. Two swatches at 64 bytes each make 128 bytes of markup between the opening
// and closing tags of the row.
constexpr std::string_view kColors19[] = {"background-color:#B40033", "background-color:#E1533D"};
// Used at position 68. It extends kColors0 with #1F4090, which takes the caption from 3 to 4.
constexpr std::string_view kColors20[] = {"background-color:#26292B", "background-color:#808080",
                                          "background-color:#6C5627", "background-color:#1F4090"};
// Used at position 70. These are the first three colours of kColors1, held separately so that the
// span ends after #808080.
constexpr std::string_view kColors21[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                          "background-color:#808080"};
// Used at position 76. It is kColors20 without #808080, giving three swatches and the caption "3
// Colors".
constexpr std::string_view kColors22[] = {"background-color:#26292B", "background-color:#6C5627",
                                          "background-color:#1F4090"};
// Shared by positions 80 and 93, both captioned "5 Colors". Replacing one colour with another is
// fine for the captions; adding or removing one is not.
constexpr std::string_view kColors23[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                          "background-color:#808080", "background-color:#E1533D",
                                          "background-color:#FF00FF"};
// Used at position 81. The entries carry no closing semicolon: each swatch has a style attribute
// of its own with one declaration, and the last declaration in a style needs none.
constexpr std::string_view kColors24[] = {"background-color:#26292B", "background-color:#007A44",
                                          "background-color:#B40033"};
// Shared by positions 82 and 94. A change meant for just one of these two cards needs a new list,
// since both spans view this same array.
constexpr std::string_view kColors25[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                          "background-color:#6C5627", "background-color:#1F4090",
                                          "background-color:#007A44"};
// Shared by positions 83 and 95. It opens like kColors1 but goes from #EEF3FF directly to #B40033,
// leaving out the four colours that stand between them in the common order.
constexpr std::string_view kColors26[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                          "background-color:#B40033", "background-color:#E1533D",
                                          "background-color:#FF00FF"};
// Used at position 85. With only two entries, the card runs its swatch loop twice and then writes
// the caption "2 Colors" in a separate element.
constexpr std::string_view kColors27[] = {"background-color:#FF00FF", "background-color:#EFBF4D"};
// Used at position 87. That row has the same title as position 52, which uses kColors7, so a list
// must be matched to a row by position or image and not by title.
constexpr std::string_view kColors28[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                          "background-color:#007A44", "background-color:#B40033",
                                          "background-color:#E1533D"};
// Used at position 88. Its first four colours are those of kColors1, and #FF00FF takes the fifth
// place.
constexpr std::string_view kColors29[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                          "background-color:#808080", "background-color:#6C5627",
                                          "background-color:#FF00FF"};
// Shared by positions 90 and 110. The rows differ in title, price and image; only the swatches and
// the caption "3 Colors" agree.
constexpr std::string_view kColors30[] = {"background-color:#E1533D", "background-color:#FF00FF",
                                          "background-color:#EFBF4D"};
// Used at position 92. It is kColors24 with #E1533D added, hence four swatches.
constexpr std::string_view kColors31[] = {"background-color:#26292B", "background-color:#007A44",
                                          "background-color:#B40033", "background-color:#E1533D"};
// Used at position 100. These are the three middle colours of kColors1, without #26292B before
// them or #1F4090 after them.
constexpr std::string_view kColors32[] = {"background-color:#EEF3FF", "background-color:#808080",
                                          "background-color:#6C5627"};
// Used at position 101. It extends kColors31 with #FF00FF, which brings it to five, the largest
// size among these lists.
constexpr std::string_view kColors33[] = {"background-color:#26292B", "background-color:#007A44",
                                          "background-color:#B40033", "background-color:#E1533D",
                                          "background-color:#FF00FF"};
// Used at position 103. It matches kColors1 except that #EFBF4D stands last, and the array has to
// be repeated in full because a span cannot join two pieces.
constexpr std::string_view kColors34[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                          "background-color:#808080", "background-color:#6C5627",
                                          "background-color:#EFBF4D"};
// Used at position 105. It is kColors31 with #1F4090 inserted after the first swatch, where the
// common order places it.
constexpr std::string_view kColors35[] = {"background-color:#26292B", "background-color:#1F4090",
                                          "background-color:#007A44", "background-color:#B40033",
                                          "background-color:#E1533D"};
// Used at position 106. These are the second to fourth colours of kColors35, and the row counts
// them as "3 Colors".
constexpr std::string_view kColors36[] = {"background-color:#1F4090", "background-color:#007A44",
                                          "background-color:#B40033"};
// Used at position 107. After #808080 it skips to #FF00FF and #EFBF4D, still in the common order.
constexpr std::string_view kColors37[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                          "background-color:#808080", "background-color:#FF00FF",
                                          "background-color:#EFBF4D"};
// Used at position 109. Apart from #26292B, it is a run of four neighbours in the common order,
// #6C5627 to #B40033.
constexpr std::string_view kColors38[] = {"background-color:#26292B", "background-color:#6C5627",
                                          "background-color:#1F4090", "background-color:#007A44",
                                          "background-color:#B40033"};
// Used at position 112. It is kColors26 without #B40033 and with #EFBF4D at the end, so it stays
// at five swatches.
constexpr std::string_view kColors39[] = {"background-color:#26292B", "background-color:#EEF3FF",
                                          "background-color:#E1533D", "background-color:#FF00FF",
                                          "background-color:#EFBF4D"};
// Used at position 113. It is kColors10 without the leading #26292B, which makes three swatches
// where that list has four.
constexpr std::string_view kColors40[] = {"background-color:#EEF3FF", "background-color:#EFBF4D",
                                          "background-color:#472B7E"};
// Used at position 115. It extends kColors16 with #472B7E, and the row's caption is "4 Colors" to
// match.
constexpr std::string_view kColors41[] = {"background-color:#26292B", "background-color:#FF00FF",
                                          "background-color:#EFBF4D", "background-color:#472B7E"};
// Used at position 116, the last row. It is kColors20 with #007A44 added. Like the others, it must
// stay above the table, whose rows name it.
constexpr std::string_view kColors42[] = {"background-color:#26292B", "background-color:#808080",
                                          "background-color:#6C5627", "background-color:#1F4090",
                                          "background-color:#007A44"};

// The bound must change with the rows: a 118th row would not compile, while a missing one would
// leave a default product at the end, counted in the results and drawn as a card with an empty
// title and image source. Fields are positional, and the first five are all strings, so two
// swapped ones still compile. A row with {} for its colours has "" as its caption. Titles repeat,
// as at positions 3 and 49, so they cannot serve as keys. The title has one mark for both its
// uses: if it needs escaping as an attribute, it is escaped as text too.
constexpr std::array<NikeProduct, 117> kProducts = {{
    with_clean_marks({"Nike Air Max 1 \"Big Bubble\"",
                      "Men's Shoes",
                      "$160",
                      "Coming Soon",
                      "/images/nike/NIKE+AIR+MAX+1+BIG+BUBBLE.png",
                      {},
                      ""}),
    with_clean_marks(
        {"Nike Mind 002", "Men's Shoes", "$145", "Just In", "/images/nike/NIKE+MIND+002.png", kColors0, "3 Colors"}),
    with_clean_marks({"Nike Pegasus 41", "Men's Road Running Shoes", "$140", "",
                      "/images/nike/AIR+ZOOM+PEGASUS+41+CM.png", kColors1, "5 Colors"}),
    with_clean_marks({"Nike Dunk Low Retro", "Men's Shoes", "$115", "Best Seller",
                      "/images/nike/NIKE+DUNK+LOW+RETRO.png", kColors1, "5 Colors"}),
    with_clean_marks({"Nike Air Force 1 '07", "Men's Shoes", "$115", "Best Seller",
                      "/images/nike/NIKE+AIR+FORCE+1+'07.png", kColors1, "5 Colors"}),
    with_clean_marks({"LeBron XXII", "Basketball Shoes", "$210", "Best Seller", "/images/nike/LEBRON+XXII.png",
                      kColors1, "5 Colors"}),
    with_clean_marks(
        {"Nike Zoom Vomero 5", "Men's Shoes", "$170", "", "/images/nike/NIKE+ZOOM+VOMERO+5.png", kColors1, "5 Colors"}),
    with_clean_marks({"Nike Vomero 18", "Men's Road Running Shoes", "$150", "", "/images/nike/NIKE+VOMERO+18+CM.png",
                      kColors1, "5 Colors"}),
    with_clean_marks({"Nike Pegasus Premium", "Men's Road Running Shoes", "$220", "",
                      "/images/nike/NIKE+PEGASUS+PREMIUM+CM.png", kColors1, "5 Colors"}),
    with_clean_marks({"Nike Air Max 90", "Men's Shoes", "$130", "Best Seller", "/images/nike/NIKE+AIR+MAX+90.png",
                      kColors2, "5 Colors"}),
    with_clean_marks({"Nike Cortez", "Men's Shoes", "$90", "", "/images/nike/NIKE+CORTEZ.png", {}, ""}),
    with_clean_marks(
        {"Giannis Freak 6", "Basketball Shoes", "$120", "", "/images/nike/GIANNIS+FREAK+6.png", kColors3, "2 Colors"}),
    with_clean_marks(
        {"Nike V2K Run", "Men's Shoes", "$110", "Just In", "/images/nike/NIKE+V2K+RUN.png", kColors1, "5 Colors"}),
    with_clean_marks({"Nike Kiger 10", "Trail Running Shoes", "$150", "", "/images/nike/NIKE+TERRA+KIGER+10.png",
                      kColors2, "5 Colors"}),
    with_clean_marks({"Nike Air Max Plus", "Men's Shoes", "$185", "Best Seller", "/images/nike/NIKE+AIR+MAX+PLUS.png",
                      kColors1, "5 Colors"}),
    with_clean_marks({"Nike Zoom Fly 6", "Men's Road Running Shoes", "$170", "", "/images/nike/ZOOM+FLY+6+GLAM.png",
                      kColors2, "5 Colors"}),
    with_clean_marks({"Nike Killshot 2 Leather", "Men's Shoes", "$100", "", "/images/nike/NIKE+KILLSHOT+2+LEATHER.png",
                      kColors4, "3 Colors"}),
    with_clean_marks(
        {"Nike Air Force 1 Low Protro", "Men's Shoes", "$150", "", "/images/nike/AIR+FORCE+1+LOW+PROTRO.png", {}, ""}),
    with_clean_marks({"Nike Structure Plus", "Men's Road Running Shoes", "$150", "",
                      "/images/nike/NIKE+STRUCTURE+PLUS.png", kColors1, "5 Colors"}),
    with_clean_marks({"Ja 2", "Basketball Shoes", "$120", "", "/images/nike/JA+2.png", kColors5, "4 Colors"}),
    with_clean_marks(
        {"Nike P-6000", "Men's Shoes", "$115", "Best Seller", "/images/nike/NIKE+P-6000.png", kColors2, "5 Colors"}),
    with_clean_marks({"Nike Vaporfly 4", "Men's Road Racing Shoes", "$270", "",
                      "/images/nike/ZOOMX+VAPORFLY+NEXT%+4.png", kColors1, "5 Colors"}),
    with_clean_marks({"Nike Air Max Uptempo '95", "Men's Shoes", "$170", "", "/images/nike/AIR+MAX+UPTEMPO+'95.png",
                      kColors2, "5 Colors"}),
    with_clean_marks({"Nike Blazer Mid '77 Vintage", "Men's Shoes", "$105", "",
                      "/images/nike/NIKE+BLAZER+MID+'77+VINTAGE.png", kColors6, "2 Colors"}),
    with_clean_marks({"Nike Infinity Tour 2", "Golf Shoes", "$180", "", "/images/nike/NIKE+INFINITY+TOUR+2.png", {}, ""}),
    with_clean_marks({"Nike Air Max DN", "Men's Shoes", "$160", "Best Seller", "/images/nike/NIKE+AIR+MAX+DN.png",
                      kColors1, "5 Colors"}),
    with_clean_marks(
        {"Sabrina 2", "Women's Basketball Shoes", "$130", "", "/images/nike/SABRINA+2.png", kColors2, "5 Colors"}),
    with_clean_marks({"Nike Court Vision Low", "Men's Shoes", "$75", "", "/images/nike/NIKE+COURT+VISION+LOW.png", {}, ""}),
    with_clean_marks({"Nike Alphafly 3", "Men's Road Racing Shoes", "$285", "",
                      "/images/nike/AIR+ZOOM+ALPHAFLY+NEXT%+3.png", kColors1, "5 Colors"}),
    with_clean_marks({"Nike Air Pegasus 2005", "Men's Shoes", "$130", "", "/images/nike/NIKE+AIR+PEGASUS+2005.png",
                      kColors0, "3 Colors"}),
    with_clean_marks({"Nike Invincible 3", "Men's Road Running Shoes", "$190", "Best Seller",
                      "/images/nike/NIKE+INVINCIBLE+3.png", kColors7, "5 Colors"}),
    with_clean_marks({"Nike Force Zoom Trout 9 Elite",
                      "Baseball Cleats",
                      "$130",
                      "",
                      "/images/nike/NIKE+FORCE+ZOOM+TROUT+9+ELITE.png",
                      {},
                      ""}),
    with_clean_marks({"Nike Shox TL", "Men's Shoes", "$170", "", "/images/nike/NIKE+SHOX+TL.png", kColors1, "5 Colors"}),
    with_clean_marks({"KD17", "Basketball Shoes", "$150", "Best Seller", "/images/nike/KD17.png", kColors7, "5 Colors"}),
    with_clean_marks(
        {"Nike Air Max 95", "Men's Shoes", "$185", "", "/images/nike/NIKE+AIR+MAX+95.png", kColors8, "3 Colors"}),
    with_clean_marks({"Nike Calm", "Men's Slides", "$55", "", "/images/nike/NIKE+CALM.png", {}, ""}),
    with_clean_marks({"Nike Dunk Low \"Panda\"", "Men's Shoes", "$115", "Best Seller",
                      "/images/nike/NIKE+DUNK+LOW+PANDA.png", kColors1, "5 Colors"}),
    with_clean_marks({"Nike Pegasus Trail 5", "Trail Running Shoes", "$150", "",
                      "/images/nike/NIKE+PEGASUS+TRAIL+5.png", kColors7, "5 Colors"}),
    with_clean_marks({"Nike Air Max 97", "Men's Shoes", "$190", "Best Seller", "/images/nike/NIKE+AIR+MAX+97.png",
                      kColors1, "5 Colors"}),
    with_clean_marks({"Luka 3", "Basketball Shoes", "$130", "", "/images/nike/LUKA+3.png", kColors7, "5 Colors"}),
    with_clean_marks({"Nike Air Superfly", "Men's Shoes", "$145", "Just In", "/images/nike/NIKE+AIR+SUPERFLY.png",
                      kColors1, "5 Colors"}),
    with_clean_marks({"Nike Victory Tour 4", "Golf Shoes", "$200", "", "/images/nike/NIKE+VICTORY+TOUR+4.png", {}, ""}),
    with_clean_marks(
        {"Nike Field General", "Men's Shoes", "$110", "", "/images/nike/NIKE+FIELD+GENERAL.png", kColors9, "2 Colors"}),
    with_clean_marks({"Nike Winflo 11", "Men's Road Running Shoes", "$105", "", "/images/nike/NIKE+WINFLO+11.png",
                      kColors10, "4 Colors"}),
    with_clean_marks({"Nike Total 90", "Men's Shoes", "$110", "", "/images/nike/NIKE+TOTAL+90.png", kColors11, "3 Colors"}),
    with_clean_marks({"Nike Zoom GT Cut 3", "Basketball Shoes", "$190", "", "/images/nike/NIKE+ZOOM+GT+CUT+3_EP.png",
                      kColors7, "5 Colors"}),
    with_clean_marks({"Nike Air Max SNDR", "Men's Shoes", "$170", "Best Seller", "/images/nike/NIKE+AIR+MAX+SNDR.png",
                      kColors1, "5 Colors"}),
    with_clean_marks({"Nike Phantom 6 Low Elite",
                      "Firm-Ground Soccer Cleats",
                      "$285",
                      "",
                      "/images/nike/NIKE+PHANTOM+6+LOW+ELITE.png",
                      {},
                      ""}),
    with_clean_marks({"Nike Air Monarch IV", "Men's Shoes", "$80", "", "/images/nike/NIKE+AIR+MONARCH+IV.png", {}, ""}),
    with_clean_marks({"Nike Dunk Low Retro", "Men's Shoes", "$120", "", "/images/nike/NIKE+DUNK+LOW+RETRO(1).png",
                      kColors7, "5 Colors"}),
    with_clean_marks(
        {"Nike ACG Moc", "Men's Slip-On Shoes", "$90", "", "/images/nike/NIKE+ACG+MOC.png", kColors1, "5 Colors"}),
    with_clean_marks({"Nike Vaporfly 3", "Men's Road Racing Shoes", "$260", "", "/images/nike/NIKE+VAPORFLY+3.png",
                      kColors12, "2 Colors"}),
    with_clean_marks({"Air Jordan 1 Low", "Men's Shoes", "$125", "Best Seller", "/images/nike/AIR+JORDAN+1+LOW.png",
                      kColors7, "5 Colors"}),
    with_clean_marks(
        {"Nike Zegama 2", "Trail Running Shoes", "$180", "", "/images/nike/NIKE+ZEGAMA+2.png", kColors13, "5 Colors"}),
    with_clean_marks({"Nike Air Max 270", "Men's Shoes", "$160", "Best Seller", "/images/nike/NIKE+AIR+MAX+270.png",
                      kColors14, "5 Colors"}),
    with_clean_marks({"Zion 4", "Basketball Shoes", "$140", "", "/images/nike/ZION+4.png", kColors15, "5 Colors"}),
    with_clean_marks(
        {"Nike Air Huarache", "Men's Shoes", "$130", "", "/images/nike/NIKE+AIR+HUARACHE.png", kColors16, "3 Colors"}),
    with_clean_marks(
        {"Nike Vapor 16 Elite", "Firm-Ground Soccer Cleats", "$280", "", "/images/nike/NIKE+VAPOR+16+ELITE.png", {}, ""}),
    with_clean_marks({"Air Jordan 4 Retro \"Bred\"", "Men's Shoes", "$215", "Best Seller",
                      "/images/nike/AIR+JORDAN+4+RETRO+BRED.png", kColors1, "5 Colors"}),
    with_clean_marks({"Nike Air Zoom Alphafly NEXT% 3 Proto", "Men's Road Racing Shoes", "$799", "",
                      "/images/nike/AIR+ZOOM+ALPHAFLY+NEXT%+3+PROTO.png", kColors7, "5 Colors"}),
    with_clean_marks(
        {"Nike Air Max Excee", "Men's Shoes", "$90", "", "/images/nike/NIKE+AIR+MAX+EXCEE.png", kColors13, "5 Colors"}),
    with_clean_marks({"Nike SB Dunk Low Pro", "Skate Shoes", "$115", "", "/images/nike/NIKE+SB+DUNK+LOW+PRO.png", {}, ""}),
    with_clean_marks({"Nike Air Max SC", "Men's Shoes", "$85", "Best Seller", "/images/nike/NIKE+AIR+MAX+SC.png",
                      kColors17, "5 Colors"}),
    with_clean_marks({"Tatum 3", "Basketball Shoes", "$125", "", "/images/nike/TATUM+3.png", kColors18, "3 Colors"}),
    with_clean_marks({"Nike Court Legacy", "Men's Shoes", "$70", "", "/images/nike/NIKE+COURT+LEGACY.png", {}, ""}),
    with_clean_marks({"Nike Metcon 9", "Workout Shoes", "$150", "", "/images/nike/NIKE+METCON+9.png", {}, ""}),
    with_clean_marks({"Nike Waffle One", "Men's Shoes", "$100", "Best Seller", "/images/nike/NIKE+WAFFLE+ONE.png",
                      kColors13, "5 Colors"}),
    with_clean_marks({"Nike Journey Run", "Women's Road Running Shoes", "$85", "", "/images/nike/NIKE+JOURNEY+RUN.png",
                      kColors19, "2 Colors"}),
    with_clean_marks(
        {"Nike Waffle Debut", "Women's Shoes", "$75", "", "/images/nike/NIKE+WAFFLE+DEBUT.png", kColors20, "4 Colors"}),
    with_clean_marks(
        {"Nike Vapor Edge Elite 360 2", "Football Cleats", "$200", "", "/images/nike/NIKE+VAPOR+EDGE+ELITE+360+2.png", {}, ""}),
    with_clean_marks({"Nike Air Rift", "Men's Shoes", "$140", "", "/images/nike/NIKE+AIR+RIFT.png", kColors21, "3 Colors"}),
    with_clean_marks(
        {"Nike GP Challenge Pro", "Hard Court Tennis Shoes", "$160", "", "/images/nike/NIKE+GP+CHALLENGE+PRO.png", {}, ""}),
    with_clean_marks({"Nike Air Max Portal", "Men's Shoes", "$120", "Best Seller",
                      "/images/nike/NIKE+AIR+MAX+PORTAL.png", kColors17, "5 Colors"}),
    with_clean_marks(
        {"Jordan Luka 3", "Basketball Shoes", "$130", "", "/images/nike/JORDAN+LUKA+3.png", kColors13, "5 Colors"}),
    with_clean_marks({"Nike Air Max Solo", "Easy On/Off Shoes", "$95", "", "/images/nike/NIKE+AIR+MAX+SOLO.png",
                      kColors17, "5 Colors"}),
    with_clean_marks({"Nike Wildhorse 10", "Trail Running Shoes", "$140", "", "/images/nike/NIKE+WILDHORSE+10.png",
                      kColors13, "5 Colors"}),
    with_clean_marks(
        {"Nike Tech Hera", "Women's Shoes", "$110", "", "/images/nike/NIKE+TECH+HERA.png", kColors22, "3 Colors"}),
    with_clean_marks(
        {"Nike Alpha Huarache Elite 4", "Baseball Cleats", "$140", "", "/images/nike/NIKE+ALPHA+HUARACHE+ELITE+4.png", {}, ""}),
    with_clean_marks({"Nike Gato", "Indoor Soccer Shoes", "$110", "", "/images/nike/NIKE+GATO.png", {}, ""}),
    with_clean_marks({"Nike Air Max Dn8", "Big Kids' Shoes", "$190", "Just In", "/images/nike/NIKE+AIR+MAX+DN8.png",
                      kColors17, "5 Colors"}),
    with_clean_marks({"Nike Free Metcon 6", "Workout Shoes", "$120", "", "/images/nike/NIKE+FREE+METCON+6.png",
                      kColors23, "5 Colors"}),
    with_clean_marks({"Nike Book 1", "Men's Shoes", "$140", "", "/images/nike/NIKE+BOOK+1.png", kColors24, "3 Colors"}),
    with_clean_marks({"Nike Pegasus Plus", "Men's Road Running Shoes", "$180", "", "/images/nike/NIKE+PEGASUS+PLUS.png",
                      kColors25, "5 Colors"}),
    with_clean_marks({"Nike Air Flight 89", "Men's Shoes", "$130", "Best Seller", "/images/nike/NIKE+AIR+FLIGHT+89.png",
                      kColors26, "5 Colors"}),
    with_clean_marks({"Nike Air Max 1 '86 OG", "Men's Shoes", "$160", "", "/images/nike/NIKE+AIR+MAX+1+'86+OG.png",
                      kColors1, "5 Colors"}),
    with_clean_marks({"Nike Zoom Rival Distance", "Track & Field Distance Spikes", "$90", "",
                      "/images/nike/NIKE+ZOOM+RIVAL+DISTANCE.png", kColors27, "2 Colors"}),
    with_clean_marks({"Nike Air Trainer 1", "Men's Shoes", "$130", "", "/images/nike/NIKE+AIR+TRAINER+1.png", {}, ""}),
    with_clean_marks(
        {"Air Jordan 1 Low", "Men's Shoes", "$125", "", "/images/nike/AIR+JORDAN+1+LOW(1).png", kColors28, "5 Colors"}),
    with_clean_marks({"Nike Air More Uptempo '96", "Men's Shoes", "$180", "",
                      "/images/nike/NIKE+AIR+MORE+UPTEMPO+'96.png", kColors29, "5 Colors"}),
    with_clean_marks({"Nike Structure 26", "Men's Road Running Shoes", "$140", "Best Seller",
                      "/images/nike/NIKE+STRUCTURE+26.png", kColors17, "5 Colors"}),
    with_clean_marks(
        {"Nike Initiator", "Men's Shoes", "$100", "", "/images/nike/NIKE+INITIATOR.png", kColors30, "3 Colors"}),
    with_clean_marks({"G.T. Hustle 3", "Basketball Shoes", "$185", "", "/images/nike/GT+HUSTLE+3.png", {}, ""}),
    with_clean_marks({"Nike C1TY", "Men's Shoes", "$110", "", "/images/nike/NIKE+C1TY.png", kColors31, "4 Colors"}),
    with_clean_marks({"Nike Air Force 1 '07", "Men's Shoes", "$115", "", "/images/nike/AIR+FORCE+1+'07(1).png",
                      kColors23, "5 Colors"}),
    with_clean_marks({"Nike Air Max 90 Drift", "Men's Shoes", "$150", "", "/images/nike/NIKE+AIR+MAX+90+DRIFT.png",
                      kColors25, "5 Colors"}),
    with_clean_marks({"Nike Maxfly 2", "Track & Field Sprinting Spikes", "$180", "Best Seller",
                      "/images/nike/NIKE+MAXFLY+2.png", kColors26, "5 Colors"}),
    with_clean_marks({"Nike Cortez Textile", "Women's Shoes", "$90", "", "/images/nike/NIKE+CORTEZ+TEXTILE.png",
                      kColors18, "3 Colors"}),
    with_clean_marks(
        {"Nike Air Zoom Victory Tour 3", "Golf Shoes", "$220", "", "/images/nike/NIKE+AIR+ZOOM+VICTORY+TOUR+3.png", {}, ""}),
    with_clean_marks({"Nike Dunk High Retro", "Men's Shoes", "$125", "", "/images/nike/NIKE+DUNK+HIGH+RETRO.png",
                      kColors1, "5 Colors"}),
    with_clean_marks({"Nike Motiva", "Women's Shoes", "$115", "", "/images/nike/NIKE+MOTIVA.png", {}, ""}),
    with_clean_marks({"Nike Air Max Muse", "Women's Shoes", "$160", "", "/images/nike/NIKE+AIR+MAX+MUSE.png", kColors32,
                      "3 Colors"}),
    with_clean_marks({"Nike Reax 8 TR", "Workout Shoes", "$75", "Best Seller", "/images/nike/NIKE+REAX+8+TR.png",
                      kColors33, "5 Colors"}),
    with_clean_marks({"Nike Lunar Roam", "Men's Winterized Shoes", "$140", "", "/images/nike/NIKE+LUNAR+ROAM.png", {}, ""}),
    with_clean_marks(
        {"Kobe 6 Protro", "Basketball Shoes", "$190", "", "/images/nike/KOBE+6+PROTRO.png", kColors34, "5 Colors"}),
    with_clean_marks({"Nike Air Max Plus Utility", "Men's Shoes", "$190", "",
                      "/images/nike/NIKE+AIR+MAX+PLUS+UTILITY.png", kColors3, "2 Colors"}),
    with_clean_marks(
        {"Nike Ultrafly", "Trail Running Shoes", "$250", "", "/images/nike/NIKE+ULTRAFLY.png", kColors35, "5 Colors"}),
    with_clean_marks({"Nike Air Max Pulse", "Men's Shoes", "$160", "", "/images/nike/NIKE+AIR+MAX+PULSE.png", kColors36,
                      "3 Colors"}),
    with_clean_marks({"Nike Vaporfly 3 Premium", "Men's Road Racing Shoes", "$270", "Best Seller",
                      "/images/nike/NIKE+VAPORFLY+3+PREMIUM.png", kColors37, "5 Colors"}),
    with_clean_marks({"Nike Blazer Low '77", "Men's Shoes", "$100", "", "/images/nike/NIKE+BLAZER+LOW+'77.png", {}, ""}),
    with_clean_marks({"Nike Cosmic Unity 3", "Women's Basketball Shoes", "$170", "",
                      "/images/nike/NIKE+COSMIC+UNITY+3.png", kColors38, "5 Colors"}),
    with_clean_marks({"Nike Air Force 1 Mid '07", "Men's Shoes", "$125", "",
                      "/images/nike/NIKE+AIR+FORCE+1+MID+'07.png", kColors30, "3 Colors"}),
    with_clean_marks(
        {"Nike Zoom Mamba 6", "Track & Field Distance Spikes", "$140", "", "/images/nike/NIKE+ZOOM+MAMBA+6.png", {}, ""}),
    with_clean_marks({"Nike Air Max Goadome", "Men's Boots", "$180", "", "/images/nike/NIKE+AIR+MAX+GOADOME.png",
                      kColors39, "5 Colors"}),
    with_clean_marks({"Nike Dragonfly 2", "Track & Field Distance Spikes", "$170", "",
                      "/images/nike/ZOOMX+DRAGONFLY+2.png", kColors40, "3 Colors"}),
    with_clean_marks({"Nike Dunk Low SE", "Men's Shoes", "$120", "", "/images/nike/NIKE+DUNK+LOW+SE.png", {}, ""}),
    with_clean_marks({"Nike Air Zoom Tempo NEXT%", "Road Running Shoes", "$200", "",
                      "/images/nike/AIR+ZOOM+TEMPO+NEXT%.png", kColors41, "4 Colors"}),
    with_clean_marks({"Nike Air Max 1 Essential", "Men's Shoes", "$140", "", "/images/nike/AIR+MAX+1+ESSENTIAL.png",
                      kColors42, "5 Colors"}),
}};

}  // namespace

// A view of the whole table, not a copy, so its size is 117 and the page's result count follows
// from it. The table itself is local to this file, which makes this span the way in for other
// code. The extern matters because a const at namespace scope is otherwise private to its source
// file, and render could not link to it. The initialiser is a constant expression, so the span is
// ready before any dynamic initialisation runs.
extern const std::span<const NikeProduct> DEFAULT_PRODUCTS = kProducts;
// Plain text, not markup: the apostrophe and ampersand are written as they are, because
// render_content passes the heading through the context's text call. An entity such as &amp; typed
// here could show up literally on the page. It feeds only the heading of the built-in page; the
// document title is a separate literal in render_into, so a change of wording may be needed in
// both places.
extern const std::string_view kDefaultTitle = "Men's Shoes & Sneakers";

}  // namespace qovi_showcase::nike::catalog
