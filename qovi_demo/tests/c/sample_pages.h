/* Small JSON page documents for the three JSON exports. Each begins with `{"title"`, so its
 * third byte lies inside a string. */
#ifndef QOVI_DEMO_TESTS_SAMPLE_PAGES_H
#define QOVI_DEMO_TESTS_SAMPLE_PAGES_H

#include <stdio.h>

/* printf format: title, review count, photos array. */
static const char kListingFormat[] =
    "{\"title\":\"%s\",\"location\":\"Malibu, California, United States\",\"location_short\":\"Malibu\","
    "\"property_line\":\"Entire home in Malibu\",\"rating\":\"4.92\",\"review_count\":%s,"
    "\"overview_summary\":\"6 guests\",\"description\":\"Sea air.\\n\\nSunsets.\","
    "\"nightly_rate\":100,\"cleaning_fee\":50,\"service_fee\":20,\"total_amenity_count\":3,"
    "\"photos\":%s,"
    "\"highlights\":[{\"title\":\"Ocean views\",\"description\":\"From the terrace.\"}],"
    "\"amenities\":[\"Wifi\",\"Kitchen\"],"
    "\"review_distribution\":[[\"5\",90],[\"4\",10]],"
    "\"review_scores\":{\"cleanliness\":\"4.9\",\"accuracy\":\"4.8\",\"check_in\":\"5.0\","
    "\"communication\":\"5.0\",\"location\":\"4.7\",\"value\":\"4.6\"},"
    "\"reviews\":[{\"name\":\"Ana\",\"location\":\"Lisbon\",\"date\":\"May 2026\",\"duration\":\"1 week\","
    "\"body\":\"Lovely stay.\",\"avatar\":\"/images/a.jpg\"}],"
    "\"house_rules\":[\"No parties\"],\"safety_items\":[\"Smoke alarm\"],"
    "\"cancellation_items\":[\"Free cancellation before March 13\"],\"nearby_links\":[\"Zuma Beach\"],"
    "\"host\":{\"name\":\"Kim\",\"photo\":\"/images/k.jpg\",\"review_count\":12,\"years_hosting\":3,"
    "\"response_rate\":\"100%%\",\"response_time\":\"within an hour\",\"bio\":\"Surfer.\"},"
    "\"cohost\":null,"
    "\"booking\":{\"check_in\":\"2026-03-18\",\"checkout\":\"2026-03-25\",\"check_in_display\":\"3/18/2026\","
    "\"checkout_display\":\"3/25/2026\",\"range_label\":\"Mar 18, 2026 - Mar 25, 2026\",\"guests\":\"2 guests\","
    "\"free_cancel_date\":\"March 13\",\"nights\":7}}";

/* Already a complete JSON array, because the format inserts its photos argument as it stands. */
static const char kTwoPhotos[] =
    "[{\"src\":\"/images/p1.jpg\",\"alt\":\"Living room\"},{\"src\":\"/images/p2.jpg\",\"alt\":\"Terrace\"}]";

/* The title lands between quotes without escaping, so it must not hold a quote or a backslash. The
   review count and photos are inserted as raw JSON: "-1" gives the number -1, not a string. The
   buffer must hold the whole text plus its terminator, as snprintf cuts off whatever exceeds cap
   and the cut is not reported. */
static void format_listing(char* out, size_t cap, const char* title, const char* review_count, const char* photos) {
  snprintf(out, cap, kListingFormat, title, review_count, photos);
}

/* The name must be a string literal, since it is joined to its neighbours at compile time. It is
   used twice: "Zegama" becomes the title and also the image path /images/nike/Zegama.png, which
   the exports test searches for. */
#define NIKE_PRODUCT(name) \
  "{\"title\":\"" name \
  "\",\"subtitle\":\"Men's Road Running Shoes\",\"price\":\"$160\"," \
  "\"messaging\":\"Just In\",\"image\":\"/images/nike/" name \
  ".png\"," \
  "\"colors\":[\"background-color:#111\",\"background-color:#eee\"],\"color_count\":\"2 Colors\"}"

/* Three products, matching the "3 Results" that the exports test looks for. */
static const char kCatalogJson[] = "{\"title\":\"Trail Runners\",\"products\":[" NIKE_PRODUCT(
    "Pegasus Trail") "," NIKE_PRODUCT("Zegama") "," NIKE_PRODUCT("Wildhorse") "]}";
/* An empty product list is a valid record and must render. */
static const char kEmptyCatalogJson[] = "{\"title\":\"Nothing Yet\",\"products\":[]}";
/* Well-formed JSON with an object where the product list belongs, so the refusal comes from the
   record's shape and not from the syntax. */
static const char kCatalogRecordError[] = "{\"title\":\"Trail Runners\",\"products\":{}}";

/* The members between the title and `recommended`, shared by the valid and the faulty document.
   The text ends with a comma, so whoever uses it must add one more member before the closing
   brace. */
#define PDP_FIELDS \
  "\"subtitle\":\"Men's Road Racing Shoes\",\"current_price\":\"$285\",\"original_price\":\"$300\"," \
  "\"discount_pct\":\"5% off\",\"color_name\":\"White/Black\",\"style_code\":\"FD8311-100\"," \
  "\"description\":\"Built for the marathon.\",\"reason_to_buy\":\"Speed.\",\"weight\":\"7.1 oz\"," \
  "\"drop\":\"8 mm\",\"avg_rating\":\"4.6\",\"review_count\":\"(1)\"," \
  "\"benefits\":[{\"title\":\"Foam\",\"description\":\"Springy.\"}],\"whats_new\":[\"Lighter upper\"]," \
  "\"sizes\":[{\"label\":\"M 9\",\"available\":true},{\"label\":\"M 10\",\"available\":false}]," \
  "\"colorways\":[{\"style_code\":\"/images/nike/c1.png\",\"selected\":true}]," \
  "\"reviews\":[{\"author\":\"Lee\",\"date\":\"March 2, 2026\",\"title\":\"Fast\",\"body\":\"PR.\",\"rating\":5}],"

/* With the title and `recommended` around the shared members, the record has its full 19 fields. */
static const char kPdpJson[] = "{\"title\":\"Tempo Racer\"," PDP_FIELDS
                               "\"recommended\":[{\"title\":\"Vaporfly\",\"subtitle\":\"Racing\","
                               "\"price\":\"$260\",\"image\":\"/images/nike/v.png\"}]}";
/* The fault sits in the last member: null is no substitute for a list, even an empty one. */
static const char kPdpRecordError[] = "{\"title\":\"Tempo Racer\"," PDP_FIELDS "\"recommended\":null}";

#endif
