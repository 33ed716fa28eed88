// Sample page inputs shaped like the default props of each page (the listing's is its
// default document), pretty-printed as a caller would send them.
#pragma once

#include <string_view>

namespace qovi_demo::json_types::samples {

// The raw string ends only at a parenthesis followed by json and a quote, so quotes and
// parentheses in the text need no escaping. Each \n in description stays as backslash plus n here,
// and a JSON parser turns it into a newline. Keep the booking fields in step: 2026-03-18 to
// 2026-03-25 is 7 nights, matching nights, both display forms and range_label, and March 13
// appears in free_cancel_date and cancellation_items. review_distribution holds [string, number]
// pairs, which keeps the 5 to 1 order. total_amenity_count is 46 while amenities lists 10, so it
// is not the array's length.
inline constexpr std::string_view kListingJson = R"json({
  "title": "Breathtaking Malibu Ocean View Sanctuary",
  "location": "Malibu, California, United States",
  "location_short": "Malibu",
  "property_line": "Entire home in Malibu, California",
  "rating": "4.92",
  "review_count": 75,
  "overview_summary": "6 guests · 3 bedrooms · 3 beds · 3.5 baths",
  "description": "Wake up to the sound of the Pacific in this glass-walled retreat perched above the coastline. Floor-to-ceiling windows frame the ocean from nearly every room.\n\nThe open living area flows onto a wide terrace with a fire pit, lounge seating and a dining table for six. The kitchen is fully equipped for long dinners in.\n\nThree bedrooms sit along a quiet wing, each with blackout shades and fresh linens. Zuma Beach and the village shops are a short drive away, and canyon hiking trails start right outside the gate of the house.",
  "nightly_rate": 1042,
  "cleaning_fee": 375,
  "service_fee": 545,
  "total_amenity_count": 46,
  "photos": [
    {
      "src": "/images/airbnb/external/8db0ac0c-2124-4588-8331-e3d7b619bc0d.jpeg",
      "alt": "Main living room with glass walls and ocean view"
    },
    {
      "src": "/images/airbnb/external/10e86c22-a721-4299-82fd-b1787f71ea22.jpeg",
      "alt": "Terrace overlooking canyon and ocean"
    },
    {
      "src": "/images/airbnb/external/cd18a7b0-de22-453b-a61a-0a641a44833f.jpeg",
      "alt": "Warm-toned sitting area with canyon light"
    },
    {
      "src": "/images/airbnb/external/52635eec-5de9-443c-acf9-04a4177061b0.jpeg",
      "alt": "Bedroom with sliding doors to the deck"
    },
    {
      "src": "/images/airbnb/external/d09a38d0-28a7-4c4f-a142-55c93a0047ee.jpeg",
      "alt": "Kitchen and dining area framed by large windows"
    }
  ],
  "highlights": [
    {
      "title": "Exceptional check-in experience",
      "description": "Recent guests gave the check-in process a 5-star rating."
    },
    {
      "title": "Beautiful area",
      "description": "Guests say the surroundings are stunning and peaceful."
    },
    {
      "title": "Ocean and mountain views",
      "description": "Guests love the sweeping views from the terrace."
    }
  ],
  "amenities": [
    "Ocean view",
    "Mountain view",
    "Kitchen",
    "Wifi",
    "Free parking on premises",
    "Private hot tub",
    "Pets allowed",
    "TV",
    "Washer",
    "Air conditioning"
  ],
  "review_distribution": [
    [
      "5",
      96
    ],
    [
      "4",
      1
    ],
    [
      "3",
      1
    ],
    [
      "2",
      1
    ],
    [
      "1",
      0
    ]
  ],
  "review_scores": {
    "cleanliness": "4.9",
    "accuracy": "4.9",
    "check_in": "5.0",
    "communication": "5.0",
    "location": "4.9",
    "value": "4.8"
  },
  "reviews": [
    {
      "name": "Maya",
      "location": "Portland, Oregon",
      "date": "October 2025",
      "duration": "Stayed a few nights",
      "body": "The views were even better than the photos. We watched the sunset from the terrace every evening.",
      "avatar": "/images/airbnb/external/maya-avatar.jpeg"
    },
    {
      "name": "Daniel",
      "location": "Austin, Texas",
      "date": "September 2025",
      "duration": "Stayed about a week",
      "body": "A calm, beautifully kept home. Check-in was simple and the host answered every question within minutes.",
      "avatar": "/images/airbnb/external/daniel-avatar.jpeg"
    }
  ],
  "house_rules": [
    "Check-in after 4:00 PM",
    "Checkout before 11:00 AM",
    "6 guests maximum",
    "No parties or events"
  ],
  "safety_items": [
    "Exterior security cameras on property",
    "Smoke alarm",
    "Carbon monoxide alarm"
  ],
  "cancellation_items": [
    "Free cancellation before March 13.",
    "Cancel before check-in on March 18 for a partial refund."
  ],
  "nearby_links": [
    "Southern California vacation rentals",
    "Los Angeles vacation rentals",
    "Malibu monthly stays"
  ],
  "host": {
    "name": "Elena",
    "photo": "/images/airbnb/external/elena-host.jpeg",
    "review_count": 76,
    "years_hosting": 7,
    "response_rate": "100%",
    "response_time": "1 hr",
    "bio": "I love sharing this stretch of coast with travellers and helping them find its quiet beaches."
  },
  "cohost": {
    "name": "Marco",
    "photo": "/images/airbnb/external/marco-cohost.jpeg"
  },
  "booking": {
    "check_in": "2026-03-18",
    "checkout": "2026-03-25",
    "check_in_display": "3/18/2026",
    "checkout_display": "3/25/2026",
    "range_label": "Mar 18, 2026 - Mar 25, 2026",
    "guests": "2 guests",
    "free_cancel_date": "March 13",
    "nights": 7
  }
})json";

// Prices and color counts are display strings here, not numbers, so "$145" keeps its currency sign
// and "2 Colors" its wording. Where colors is filled, color_count agrees with its length (2, 3 and
// 4 entries), so change both together. The third product covers the empty case: messaging and
// color_count are empty strings and colors is an empty array, but the keys stay present instead of
// being dropped or set to null. Each colors entry is a whole CSS declaration such as
// background-color:#26292B, not a bare hex value. The plus signs in the image paths are literal
// characters.
inline constexpr std::string_view kNikeCatalogJson = R"json({
  "title": "Men's Shoes & Sneakers",
  "products": [
    {
      "title": "Nike Mind 002",
      "subtitle": "Men's Shoes",
      "price": "$145",
      "messaging": "Just In",
      "image": "/images/nike/NIKE+MIND+002.png",
      "colors": [
        "background-color:#26292B",
        "background-color:#E5E1D8"
      ],
      "color_count": "2 Colors"
    },
    {
      "title": "Nike Air Max 90",
      "subtitle": "Men's Shoes",
      "price": "$130",
      "messaging": "Best Seller",
      "image": "/images/nike/AIR+MAX+90.png",
      "colors": [
        "background-color:#FFFFFF",
        "background-color:#111111",
        "background-color:#C8102E"
      ],
      "color_count": "3 Colors"
    },
    {
      "title": "Nike Pegasus 41",
      "subtitle": "Men's Road Running Shoes",
      "price": "$140",
      "messaging": "",
      "image": "/images/nike/PEGASUS+41.png",
      "colors": [],
      "color_count": ""
    },
    {
      "title": "LeBron XXII",
      "subtitle": "Basketball Shoes",
      "price": "$210",
      "messaging": "Coming Soon",
      "image": "/images/nike/LEBRON+XXII.png",
      "colors": [
        "background-color:#F2C94C",
        "background-color:#2D2D2D",
        "background-color:#5B2C83",
        "background-color:#FFFFFF"
      ],
      "color_count": "4 Colors"
    }
  ]
})json";

// Related values agree and should be edited together: $250.97 against $295 is about 14.9 percent
// less, shown as "15% off". Unlike the listing sample, review_count is a string here, as is
// avg_rating, while each review's rating is a number. Those two are supplied separately, not
// computed from the array: it has 10 reviews against a count of 50. Sizes run in half steps from M
// 4 to M 13, then M 14 and M 15, with the first six unavailable, so both states of the flag occur.
// Exactly one of the seven colorways is selected, and style_code there holds an image path, unlike
// the top-level one.
inline constexpr std::string_view kNikePdpJson = R"json({
  "title": "Nike Alphafly 3",
  "subtitle": "Men's Road Racing Shoes",
  "current_price": "$250.97",
  "original_price": "$295",
  "discount_pct": "15% off",
  "color_name": "White/Soft Pearl/Hyper Crimson/Black",
  "style_code": "IM6673-100",
  "description": "Fine-tuned for marathon speed, the Alphafly 3 helps push you beyond what you thought possible. Three innovative technologies power your run: a full-length carbon fiber plate, ZoomX foam and dual Air Zoom units. The lighter, more flexible upper and a smoother transition from heel to toe keep you in the race right to the finish line.",
  "reason_to_buy": "Pinnacle tech creates a propulsive ride fine-tuned for marathon speed.",
  "weight": "Approx. 218g/7.7oz (Men's US 10)",
  "drop": "8mm",
  "avg_rating": "4.5",
  "review_count": "50",
  "benefits": [
    {
      "title": "Propulsive Air Zoom Units",
      "description": "Two Air Zoom units under the forefoot give a snappy, responsive feel."
    },
    {
      "title": "ZoomX Foam Cushioning",
      "description": "Our lightest, most responsive foam returns energy with every stride."
    },
    {
      "title": "Full-Length Carbon Fiber Plate",
      "description": "A carbon plate adds stiffness for a propulsive toe-off."
    }
  ],
  "whats_new": [
    "Lightest Alphafly ever",
    "Redesigned Flyknit upper for a secure fit",
    "Smoother heel-to-toe transition",
    "Wider forefoot for stability",
    "Updated outsole pattern for grip",
    "Integrated knit tongue with lofted padding helps alleviate lace pressure"
  ],
  "sizes": [
    {
      "label": "M 4",
      "available": false
    },
    {
      "label": "M 4.5",
      "available": false
    },
    {
      "label": "M 5",
      "available": false
    },
    {
      "label": "M 5.5",
      "available": false
    },
    {
      "label": "M 6",
      "available": false
    },
    {
      "label": "M 6.5",
      "available": false
    },
    {
      "label": "M 7",
      "available": true
    },
    {
      "label": "M 7.5",
      "available": true
    },
    {
      "label": "M 8",
      "available": true
    },
    {
      "label": "M 8.5",
      "available": true
    },
    {
      "label": "M 9",
      "available": true
    },
    {
      "label": "M 9.5",
      "available": true
    },
    {
      "label": "M 10",
      "available": true
    },
    {
      "label": "M 10.5",
      "available": true
    },
    {
      "label": "M 11",
      "available": true
    },
    {
      "label": "M 11.5",
      "available": true
    },
    {
      "label": "M 12",
      "available": true
    },
    {
      "label": "M 12.5",
      "available": true
    },
    {
      "label": "M 13",
      "available": true
    },
    {
      "label": "M 14",
      "available": true
    },
    {
      "label": "M 15",
      "available": true
    }
  ],
  "colorways": [
    {
      "style_code": "/images/nike/ALPHAFLY+3+WHITE.png",
      "selected": false
    },
    {
      "style_code": "/images/nike/ALPHAFLY+3+VOLT.png",
      "selected": false
    },
    {
      "style_code": "/images/nike/ALPHAFLY+3+BLACK.png",
      "selected": false
    },
    {
      "style_code": "/images/nike/ALPHAFLY+3+CRIMSON.png",
      "selected": true
    },
    {
      "style_code": "/images/nike/ALPHAFLY+3+BLUE.png",
      "selected": false
    },
    {
      "style_code": "/images/nike/ALPHAFLY+3+PINK.png",
      "selected": false
    },
    {
      "style_code": "/images/nike/ALPHAFLY+3+GREEN.png",
      "selected": false
    }
  ],
  "reviews": [
    {
      "author": "runner01",
      "date": "Mar 6, 2026",
      "title": "Race day shoe 1",
      "body": "Light, bouncy and stable at marathon pace. My legs felt fresher at the end of the race.",
      "rating": 5
    },
    {
      "author": "runner02",
      "date": "Feb 28, 2026",
      "title": "Race day shoe 2",
      "body": "Light, bouncy and stable at marathon pace. My legs felt fresher at the end of the race.",
      "rating": 5
    },
    {
      "author": "runner03",
      "date": "Feb 21, 2026",
      "title": "Race day shoe 3",
      "body": "Light, bouncy and stable at marathon pace. My legs felt fresher at the end of the race.",
      "rating": 5
    },
    {
      "author": "runner04",
      "date": "Feb 14, 2026",
      "title": "Race day shoe 4",
      "body": "Light, bouncy and stable at marathon pace. My legs felt fresher at the end of the race.",
      "rating": 5
    },
    {
      "author": "runner05",
      "date": "Feb 7, 2026",
      "title": "Race day shoe 5",
      "body": "Light, bouncy and stable at marathon pace. My legs felt fresher at the end of the race.",
      "rating": 3
    },
    {
      "author": "runner06",
      "date": "Jan 31, 2026",
      "title": "Race day shoe 6",
      "body": "Light, bouncy and stable at marathon pace. My legs felt fresher at the end of the race.",
      "rating": 5
    },
    {
      "author": "runner07",
      "date": "Jan 24, 2026",
      "title": "Race day shoe 7",
      "body": "Light, bouncy and stable at marathon pace. My legs felt fresher at the end of the race.",
      "rating": 5
    },
    {
      "author": "runner08",
      "date": "Jan 17, 2026",
      "title": "Race day shoe 8",
      "body": "Light, bouncy and stable at marathon pace. My legs felt fresher at the end of the race.",
      "rating": 5
    },
    {
      "author": "runner09",
      "date": "Jan 10, 2026",
      "title": "Race day shoe 9",
      "body": "Light, bouncy and stable at marathon pace. My legs felt fresher at the end of the race.",
      "rating": 5
    },
    {
      "author": "runner10",
      "date": "Jan 6, 2026",
      "title": "Race day shoe 10",
      "body": "Light, bouncy and stable at marathon pace. My legs felt fresher at the end of the race.",
      "rating": 5
    }
  ],
  "recommended": [
    {
      "title": "Nike Zoom Fly 6",
      "subtitle": "Men's Road Running Shoes",
      "price": "$190",
      "image": "/images/nike/ZOOM+FLY+6+GLAM.png"
    },
    {
      "title": "Nike Vaporfly 1",
      "subtitle": "Men's Road Racing Shoes",
      "price": "$205",
      "image": "/images/nike/VAPORFLY+1.png"
    },
    {
      "title": "Nike Vaporfly 2",
      "subtitle": "Men's Road Racing Shoes",
      "price": "$210",
      "image": "/images/nike/VAPORFLY+2.png"
    },
    {
      "title": "Nike Vaporfly 3",
      "subtitle": "Men's Road Racing Shoes",
      "price": "$215",
      "image": "/images/nike/VAPORFLY+3.png"
    },
    {
      "title": "Nike Vaporfly 4",
      "subtitle": "Men's Road Racing Shoes",
      "price": "$220",
      "image": "/images/nike/VAPORFLY+4.png"
    },
    {
      "title": "Nike Vaporfly 5",
      "subtitle": "Men's Road Racing Shoes",
      "price": "$225",
      "image": "/images/nike/VAPORFLY+5.png"
    },
    {
      "title": "Nike Vaporfly 6",
      "subtitle": "Men's Road Racing Shoes",
      "price": "$230",
      "image": "/images/nike/VAPORFLY+6.png"
    },
    {
      "title": "Nike Vaporfly 7",
      "subtitle": "Men's Road Racing Shoes",
      "price": "$235",
      "image": "/images/nike/VAPORFLY+7.png"
    },
    {
      "title": "Nike Vaporfly 8",
      "subtitle": "Men's Road Racing Shoes",
      "price": "$240",
      "image": "/images/nike/VAPORFLY+8.png"
    },
    {
      "title": "Nike Vaporfly 9",
      "subtitle": "Men's Road Racing Shoes",
      "price": "$245",
      "image": "/images/nike/VAPORFLY+9.png"
    }
  ]
})json";

// Sections refer to listings by zero-based position instead of repeating them, so with six
// listings the valid indexes are 0 to 5; reordering or removing a listing changes what all seven
// sections point to. Each section has seven indexes: every listing once, then the first one again,
// as in 2, 4, 1, 5, 3, 0, 2. Code reading them therefore must accept duplicates and cannot use the
// index as a unique key within a section. The image path is not unique either, since listings 0
// and 5 share bedroom.jpg. The first section's empty subtitle covers a heading without a second
// line.
inline constexpr std::string_view kHomeJson = R"json({
  "listings": [
    {
      "title": "Malibu Beach House",
      "location": "Malibu, California",
      "price_per_night": 350,
      "rating": "4.92",
      "property_type": "Entire home",
      "image": "/images/airbnb/bedroom.jpg"
    },
    {
      "title": "Santa Monica Studio",
      "location": "Santa Monica, California",
      "price_per_night": 185,
      "rating": "4.87",
      "property_type": "Entire guest suite",
      "image": "/images/airbnb/deck-wine.jpg"
    },
    {
      "title": "Pacific Palisades Villa",
      "location": "Pacific Palisades, California",
      "price_per_night": 520,
      "rating": "4.95",
      "property_type": "Entire villa",
      "image": "/images/airbnb/exterior.jpg"
    },
    {
      "title": "Topanga Canyon Cabin",
      "location": "Topanga, California",
      "price_per_night": 210,
      "rating": "4.89",
      "property_type": "Entire cabin",
      "image": "/images/airbnb/ocean-view.jpg"
    },
    {
      "title": "Venice Beach Loft",
      "location": "Venice, California",
      "price_per_night": 275,
      "rating": "4.78",
      "property_type": "Entire loft",
      "image": "/images/airbnb/deck.jpg"
    },
    {
      "title": "Malibu Airstream Suite",
      "location": "Malibu, California",
      "price_per_night": 295,
      "rating": "4.80",
      "property_type": "Tiny home",
      "image": "/images/airbnb/bedroom.jpg"
    }
  ],
  "homes_sections": [
    {
      "title": "Popular homes in Los Angeles",
      "subtitle": "",
      "listing_indexes": [
        0,
        1,
        2,
        3,
        4,
        5,
        0
      ]
    },
    {
      "title": "Featured hotels in Los Angeles",
      "subtitle": "A collection of independent and handpicked hotels",
      "listing_indexes": [
        2,
        4,
        1,
        5,
        3,
        0,
        2
      ]
    },
    {
      "title": "Stay by the beach in Malibu",
      "subtitle": "Ocean-facing stays with relaxed design details",
      "listing_indexes": [
        5,
        0,
        1,
        4,
        2,
        3,
        5
      ]
    }
  ],
  "experiences_sections": [
    {
      "title": "Book experiences led by locals",
      "subtitle": "Design-minded activities around Los Angeles",
      "listing_indexes": [
        1,
        3,
        5,
        0,
        2,
        4,
        1
      ]
    },
    {
      "title": "Food, movement, and culture",
      "subtitle": "Small-group experiences with polished presentation",
      "listing_indexes": [
        4,
        2,
        0,
        5,
        1,
        3,
        4
      ]
    }
  ],
  "services_sections": [
    {
      "title": "Services for your stay",
      "subtitle": "Private chefs, photography, and wellness add-ons",
      "listing_indexes": [
        2,
        5,
        3,
        1,
        4,
        0,
        2
      ]
    },
    {
      "title": "Top-rated service pros nearby",
      "subtitle": "Curated services that feel native to the Airbnb flow",
      "listing_indexes": [
        3,
        0,
        4,
        1,
        5,
        2,
        3
      ]
    }
  ]
})json";

// These are the same six listings, in the same order and with the same shared values, as in
// kHomeJson, each extended with reviews_count, beds and baths; a change to a shared value has to
// be made in both samples to keep them matching. The key is reviews_count here but review_count in
// the listing and product samples, so the spellings are not interchangeable. Ratings are strings,
// which preserves the trailing zero of "4.80", while prices, beds and baths are integers. The
// title and stay_info contain non-ASCII dashes and a middle dot, so in UTF-8 the view's size in
// bytes exceeds its number of characters.
inline constexpr std::string_view kSearchJson = R"json({
  "title": "Malibu — Vacation Rentals",
  "subtitle": "Entire homes and unique stays",
  "stay_info": "Feb 15–22 · 2 guests",
  "filters": [
    "Price",
    "Type of place",
    "Rooms and beds",
    "Amenities",
    "Book instantly"
  ],
  "listings": [
    {
      "title": "Malibu Beach House",
      "location": "Malibu, California",
      "price_per_night": 350,
      "rating": "4.92",
      "reviews_count": 128,
      "property_type": "Entire home",
      "beds": 3,
      "baths": 2,
      "image": "/images/airbnb/bedroom.jpg"
    },
    {
      "title": "Santa Monica Studio",
      "location": "Santa Monica, California",
      "price_per_night": 185,
      "rating": "4.87",
      "reviews_count": 94,
      "property_type": "Entire guest suite",
      "beds": 1,
      "baths": 1,
      "image": "/images/airbnb/deck-wine.jpg"
    },
    {
      "title": "Pacific Palisades Villa",
      "location": "Pacific Palisades, California",
      "price_per_night": 520,
      "rating": "4.95",
      "reviews_count": 67,
      "property_type": "Entire villa",
      "beds": 5,
      "baths": 4,
      "image": "/images/airbnb/exterior.jpg"
    },
    {
      "title": "Topanga Canyon Cabin",
      "location": "Topanga, California",
      "price_per_night": 210,
      "rating": "4.89",
      "reviews_count": 156,
      "property_type": "Entire cabin",
      "beds": 2,
      "baths": 1,
      "image": "/images/airbnb/ocean-view.jpg"
    },
    {
      "title": "Venice Beach Loft",
      "location": "Venice, California",
      "price_per_night": 275,
      "rating": "4.78",
      "reviews_count": 203,
      "property_type": "Entire loft",
      "beds": 2,
      "baths": 2,
      "image": "/images/airbnb/deck.jpg"
    },
    {
      "title": "Malibu Airstream Suite",
      "location": "Malibu, California",
      "price_per_night": 295,
      "rating": "4.80",
      "reviews_count": 247,
      "property_type": "Tiny home",
      "beds": 1,
      "baths": 1,
      "image": "/images/airbnb/bedroom.jpg"
    }
  ]
})json";

}  // namespace qovi_demo::json_types::samples
