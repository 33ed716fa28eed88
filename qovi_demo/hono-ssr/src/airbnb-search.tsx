// The rental search results: summary and filters, result cards and the price map.
import { AirbnbDocument, CompactHeader } from "./airbnb-shell.tsx";
import { AirImage, Icon } from "./parts.tsx";
import type { SearchData, SearchListing } from "./types.ts";

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

function ResultCard({ listing, index }: { listing: SearchListing; index: number }) {
  // Even positions show the badge, odd ones an empty hidden one.
  const favorite = index % 2 === 0;
  return (
    <a href="/showcase/airbnb/qovi/listing"
       className="search-result-card group grid grid-cols-1 gap-5 rounded-[20px] py-6 transition-colors md:grid-cols-[315px_minmax(0,1fr)]"
       data-map-index={index}>
      <div className="air-card-image relative md:h-[212px]">
        <AirImage src={listing.image} alt={listing.title} className="h-full w-full object-cover" />
        {favorite ? (
          <span className="absolute left-3 top-3 rounded-full bg-white/95 px-3 py-1 text-xs font-semibold text-[#222] shadow-sm">Guest favorite</span>
        ) : (
          <span className="hidden" />
        )}
        <button className="heart-btn absolute right-3 top-3" aria-label="Save to favorites"><Icon name="heart" /></button>
      </div>
      <div className="flex min-w-0 flex-col justify-between">
        <div>
          <p className="text-sm text-[var(--air-muted)]">
            {`${listing.property_type} · ${plural(listing.beds, "bed")} · ${plural(listing.baths, "bath")}`}
          </p>
          <h3 className="mt-2 text-[22px] font-medium leading-7 tracking-[-0.02em] text-[#222]">{listing.title}</h3>
          <div className="my-4 h-px w-10 bg-[var(--air-line)]" />
          <p className="text-[15px] leading-5 text-[var(--air-muted)]">{listing.location}</p>
          <p className="mt-1 text-[15px] leading-5 text-[var(--air-muted)]">Free cancellation for 48 hours · Ocean-facing deck</p>
        </div>
        <div className="mt-6 flex items-end justify-between gap-4">
          <div className="flex items-center gap-1 text-sm text-[#222]">
            <Icon name="starSearch" />
            <span>{listing.rating}</span>
            <span className="text-[var(--air-muted)]">{`(${listing.reviews_count} reviews)`}</span>
          </div>
          <p className="text-right text-[15px] leading-5 text-[#222]">
            <span className="font-semibold">{`$${listing.price_per_night}`}</span> night
            <span className="block text-[var(--air-muted)]">7 nights total available</span>
          </p>
        </div>
      </div>
    </a>
  );
}

// Where the map shows the first listings' prices.
const PINS: [number, string, string][] = [[0, "20%", "24%"], [5, "58%", "19%"], [1, "50%", "41%"], [2, "26%", "56%"], [4, "64%", "63%"]];

function PriceMap({ listings }: { listings: SearchListing[] }) {
  return (
    <div className="hidden xl:block">
      <div className="air-map sticky top-24 h-[calc(100vh-8rem)] overflow-hidden rounded-[24px] border border-[var(--air-line)]">
        <div className="absolute left-[18%] top-[18%] h-36 w-52 rounded-full bg-white/45 blur-3xl" />
        <div className="absolute inset-0 opacity-40"><Icon name="mapPattern" /></div>
        {PINS.filter(([i]) => i < listings.length).map(([i, left, top]) => (
          <button key={i} className={`air-price-pin left-[${left}] top-[${top}]`} data-map-pin={i} type="button">
            {`$${listings[i].price_per_night}`}
          </button>
        ))}
        <div className="absolute bottom-5 left-5 rounded-full bg-[#222] px-5 py-3 text-sm font-semibold text-white shadow-lg">Show map</div>
      </div>
    </div>
  );
}

export function SearchPage({ data }: { data: SearchData }) {
  return (
    <AirbnbDocument title={`${data.title} | Airbnb`}>
      <CompactHeader />
      <div className="air-shell pt-8 pb-5">
        <p className="mb-2 text-sm font-medium text-[var(--air-muted)]">{data.subtitle}</p>
        <h1 className="mb-1 text-[32px] font-semibold tracking-[-0.04em] text-[#222]">{data.title}</h1>
        <p className="mb-5 text-sm text-[var(--air-muted)]">{`${data.listings.length} stays · ${data.stay_info}`}</p>
        <div className="flex flex-wrap gap-2">
          {data.filters.map((f, i) => (
            <button key={i} className="filter-pill rounded-full border border-[var(--air-line-strong)] bg-white px-4 py-2.5 text-sm text-[#222] transition-colors hover:border-[#222]">{f}</button>
          ))}
        </div>
      </div>
      <div className="air-shell pb-8">
        <div className="grid grid-cols-1 gap-8 xl:grid-cols-[minmax(0,58%)_minmax(360px,42%)]">
          <div className="divide-y divide-[var(--air-line)]">
            {data.listings.map((l, i) => <ResultCard key={i} listing={l} index={i} />)}
          </div>
          <PriceMap listings={data.listings} />
        </div>
      </div>
    </AirbnbDocument>
  );
}
