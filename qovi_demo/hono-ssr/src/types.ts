// The page input records, as the default props document and the render API carry them.

export type HomeListing = {
  title: string; location: string; price_per_night: number; rating: string; property_type: string; image: string;
};
export type HomeSection = { title: string; subtitle: string; listing_indexes: number[] };
export type HomeData = {
  listings: HomeListing[];
  homes_sections: HomeSection[];
  experiences_sections: HomeSection[];
  services_sections: HomeSection[];
};

export type SearchListing = HomeListing & { reviews_count: number; beds: number; baths: number };
export type SearchData = { title: string; subtitle: string; stay_info: string; filters: string[]; listings: SearchListing[] };

export type ListingReview = { name: string; location: string; date: string; duration: string; body: string; avatar: string };
export type ListingData = {
  title: string; location: string; location_short: string; property_line: string; rating: string;
  review_count: number; overview_summary: string; description: string; nightly_rate: number;
  cleaning_fee: number; service_fee: number; total_amenity_count: number;
  photos: { src: string; alt: string }[];
  highlights: { title: string; description: string }[];
  amenities: string[];
  review_distribution: [string, number][];
  review_scores: Record<"cleanliness" | "accuracy" | "check_in" | "communication" | "location" | "value", string>;
  reviews: ListingReview[];
  house_rules: string[]; safety_items: string[]; cancellation_items: string[]; nearby_links: string[];
  host: { name: string; photo: string; review_count: number; years_hosting: number; response_rate: string; response_time: string; bio: string };
  cohost: { name: string; photo: string } | null;
  booking: {
    check_in: string; checkout: string; check_in_display: string; checkout_display: string; range_label: string;
    guests: string; free_cancel_date: string; nights: number;
  };
};

export type NikeProduct = {
  title: string; subtitle: string; price: string; messaging?: string; image: string; colors?: string[]; color_count?: string;
};
export type NikeCatalogData = { title?: string; products: NikeProduct[] };

export type NikePdpData = {
  title: string; subtitle: string; current_price: string; original_price: string; discount_pct: string;
  color_name: string; style_code: string; description: string; reason_to_buy: string; weight: string; drop: string;
  avg_rating: string; review_count: string;
  benefits: { title: string; description: string }[];
  whats_new: string[];
  sizes: { label: string; available: boolean }[];
  colorways: { style_code: string; selected: boolean }[];
  reviews: { author: string; date: string; title: string; body: string; rating: number }[];
  recommended: { title: string; subtitle: string; price: string; image: string }[];
};

export type PageName = "home" | "search" | "listing" | "nike-catalog" | "nike-pdp";
