// The rental listing page: photos, overview, host, highlights, description, amenities, the
// dates, location, things to know beside the booking card, reviews and the photo gallery.
// From page input the dates and the booking card are rendered on the server; the page of
// the built-in data writes them as island placeholders instead.
import type { ReactNode } from "react";
import { AirbnbDocument, CompactHeader } from "./airbnb-shell.tsx";
import { Calendar } from "./calendar.tsx";
import { AirImage, Icon } from "./parts.tsx";
import type { IconName } from "./assets.ts";
import type { ListingData } from "./types.ts";

const Divider = () => <hr className="air-divider" />;
const H2 = ({ children, className = "" }: { children: ReactNode; className?: string }) => (
  <h2 className={`${className}text-[24px] font-semibold tracking-[-0.03em] text-[#222]`}>{children}</h2>
);

function Photos({ data }: { data: ListingData }) {
  const shown = data.photos.slice(0, 5);
  return (
    <section id="photos" className="pb-8">
      <div className="mb-4 flex flex-col gap-3 md:flex-row md:items-end md:justify-between">
        <div>
          <h1 className="text-[30px] font-semibold leading-[1.15] tracking-[-0.045em] text-[#222] md:text-[34px]">{data.title}</h1>
          <div className="mt-3 flex flex-wrap items-center gap-x-2 gap-y-1 text-sm text-[#222]">
            <Star14 />
            <span className="font-semibold">{data.rating}</span><span>·</span>
            <a href="#reviews" className="underline font-semibold">{`${data.review_count} reviews`}</a><span>·</span>
            <span className="font-semibold">Guest favorite</span><span>·</span>
            <span className="underline">{data.location}</span>
          </div>
        </div>
        <div className="flex items-center gap-2 self-start text-sm font-medium md:self-auto">
          <button data-action="share" className="flex items-center gap-2 rounded-lg px-3 py-2 underline-offset-2 hover:bg-[var(--air-soft)] hover:underline"><Icon name="share" />Share</button>
          <button className="heart-btn flex items-center gap-2 rounded-lg px-3 py-2 underline-offset-2 hover:bg-[var(--air-soft)] hover:underline"><Icon name="save" />Save</button>
        </div>
      </div>
      <div className="relative grid h-[31rem] grid-cols-4 grid-rows-2 gap-2 overflow-hidden rounded-[22px]">
        {shown.map((p, i) => (
          <button key={i} className={(i === 0 ? "col-span-2 row-span-2 " : "") + "cursor-pointer overflow-hidden transition-opacity hover:opacity-95"}
                  data-gallery-open="" data-gallery-index={i} data-gallery-src={p.src} data-gallery-alt={p.alt} type="button">
            <AirImage src={p.src} alt={p.alt} className="h-full w-full object-cover" eager={i === 0}
                      fetchPriority={i === 0 ? "high" : "low"} />
          </button>
        ))}
        <button className="absolute bottom-4 right-4 rounded-xl border border-[#222] bg-white px-4 py-2 text-sm font-medium text-[#222] shadow-sm hover:bg-[var(--air-soft)]" data-gallery-open="" data-gallery-index="0" type="button">
          Show all photos
        </button>
      </div>
      {data.photos.slice(5).map((p, i) => (
        <span key={i} className="hidden" data-gallery-src={p.src} data-gallery-alt={p.alt} data-gallery-index={i + 5} />
      ))}
    </section>
  );
}

function StickyNav({ data }: { data: ListingData }) {
  return (
    <div className="sticky top-[80px] z-30 hidden border-y border-[var(--air-line)] bg-white/95 backdrop-blur lg:block">
      <div className="air-shell flex items-center justify-between gap-8 py-4">
        <nav className="flex items-center gap-6 text-sm font-semibold text-[#222]">
          {["Photos", "Amenities", "Reviews", "Location"].map((s) => <a key={s} href={`#${s.toLowerCase()}`} className="air-link">{s}</a>)}
        </nav>
        <div className="flex items-center gap-5">
          <div className="text-right">
            <div className="text-sm font-semibold text-[#222]"><span>{`$${data.nightly_rate}`}</span><span className="font-normal text-[var(--air-muted)]"> night</span></div>
            <div className="flex items-center justify-end gap-1 text-xs text-[#222]"><Star14 /><span>{`${data.rating} · ${data.review_count} reviews`}</span></div>
          </div>
          <button className="rounded-xl bg-gradient-to-r from-[#E61E4D] via-[#E31C5F] to-[#D70466] px-5 py-3 text-sm font-semibold text-white">Reserve</button>
        </div>
      </div>
    </div>
  );
}

function Stat({ value, label, big }: { value: ReactNode; label: string; big?: boolean }) {
  return (
    <div>
      <div className={big ? "text-xl font-semibold text-[#222]" : "text-lg font-semibold text-[#222]"}>{value}</div>
      <div className={big ? "text-xs text-[var(--air-muted)]" : "text-sm text-[var(--air-muted)]"}>{label}</div>
    </div>
  );
}

function Overview({ data }: { data: ListingData }) {
  const host = data.host;
  return (
    <>
      <section className="pb-8">
        <div className="flex items-start justify-between gap-4">
          <div>
            <h2 className="text-[26px] font-semibold tracking-[-0.03em] text-[#222]">{data.property_line}</h2>
            <p className="mt-2 text-[16px] text-[#222]">{data.overview_summary}</p>
          </div>
          <AirImage src={host.photo} alt="Host portrait" className="h-14 w-14 rounded-full object-cover" />
        </div>
      </section>
      <Divider />
      <section className="py-8">
        <div className="airbnb-favorite-strip">
          <div className="airbnb-favorite-badge">
            <div className="text-[#222]"><Star14 /></div>
            <div>
              <div className="text-base font-semibold text-[#222]">Guest favorite</div>
              <div className="text-sm text-[var(--air-muted)]">Highly rated for reliability</div>
            </div>
          </div>
          <div className="airbnb-favorite-copy">One of the most loved homes on Airbnb, according to guests</div>
          <div className="airbnb-favorite-score">
            <div className="text-[30px] font-semibold tracking-[-0.04em] text-[#222]">{data.rating}</div>
            <div className="text-sm font-medium text-[#222]">{`${data.review_count} reviews`}</div>
          </div>
        </div>
      </section>
      <Divider />
      <section className="py-8">
        <div className="flex items-start gap-5">
          <AirImage src={host.photo} alt="Host portrait" className="h-16 w-16 rounded-full object-cover" />
          <div>
            <h3 className="text-[22px] font-semibold tracking-[-0.03em] text-[#222]">{`Hosted by ${host.name}`}</h3>
            <p className="mt-1 text-sm text-[var(--air-muted)]">{`Superhost · ${host.years_hosting} years hosting`}</p>
            <div className="mt-4 grid grid-cols-2 gap-4 sm:grid-cols-4">
              <Stat value={host.review_count} label="Reviews" />
              <Stat value={data.rating} label="Rating" />
              <Stat value={host.response_rate} label="Response rate" />
              <Stat value={host.response_time} label="Response time" />
            </div>
          </div>
        </div>
      </section>
      <Divider />
      <section className="space-y-6 py-8">
        {data.highlights.map((h, i) => (
          <div key={i} className="flex gap-4">
            <div className="flex h-10 w-10 shrink-0 items-center justify-center rounded-xl bg-[var(--air-soft)] text-[#222]"><Icon name="highlightKey" /></div>
            <div>
              <p className="font-medium text-[#222]">{h.title}</p>
              <p className="mt-1 text-[15px] leading-6 text-[var(--air-muted)]">{h.description}</p>
            </div>
          </div>
        ))}
      </section>
      <Divider />
      <section className="py-8">
        <H2 className="mb-5 ">About this place</H2>
        <div className="space-y-4 text-[16px] leading-7 text-[#222]">
          {data.description.split("\n\n").map((p, i) => <p key={i}>{p}</p>)}
        </div>
        <button className="mt-5 inline-flex items-center gap-2 rounded-lg px-1 py-1 text-sm font-semibold underline underline-offset-4">Show more</button>
      </section>
      <Divider />
      <section id="amenities" className="py-8">
        <div className="mb-6 flex items-end justify-between gap-4">
          <H2>What this place offers</H2>
          <span className="text-sm text-[var(--air-muted)]">{`Preview of ${data.total_amenity_count} amenities`}</span>
        </div>
        <div className="grid grid-cols-1 gap-x-10 gap-y-5 sm:grid-cols-2">
          {data.amenities.map((a, i) => (
            <div key={i} className="flex items-center gap-4 border-b border-[var(--air-line)] pb-4 text-[#222]">
              <div className="flex h-10 w-10 shrink-0 items-center justify-center rounded-xl bg-[var(--air-soft)]"><Icon name="highlightMap" /></div>
              <span className="text-[15px]">{a}</span>
            </div>
          ))}
        </div>
        <button className="mt-8 rounded-xl border border-[#222] px-6 py-3 text-sm font-semibold text-[#222] hover:bg-[var(--air-soft)]">{`Show all ${data.total_amenity_count} amenities`}</button>
      </section>
    </>
  );
}

// A placeholder that the page script brings to life, with its props as JSON.
function Island({ id, name, minHeight, props }: { id: string; name: string; minHeight: number; props: unknown }) {
  return (
    <>
      <div id={id} data-island={name} data-props-id={`${id}__props`} style={{ minHeight: `${minHeight}px` }} />
      <script type="application/json" id={`${id}__props`} dangerouslySetInnerHTML={{ __html: JSON.stringify(props).replace(/</g, "\\u003c") }} />
    </>
  );
}

function monthYear(iso: string): [number, number] {
  return [Number(iso.slice(5, 7)), Number(iso.slice(0, 4))];
}

function bookingProps(data: ListingData) {
  const b = data.booking;
  const [month1, year1] = monthYear(b.check_in);
  const month2 = month1 === 12 ? 1 : month1 + 1;
  const year2 = month1 === 12 ? year1 + 1 : year1;
  const bookingKey = `airbnb-listing:${data.title}:${b.check_in}:${b.checkout}`;
  return { bookingKey, month1, year1, month2, year2 };
}

// The two months every calendar pair shows, whatever the booking dates: March 2026 with
// the stay of the 18th to the 25th, and April 2026.
function CalendarPair({ cellClass }: { cellClass: string }) {
  return (
    <>
      <div data-airbnb-synced-calendar="" className={cellClass}>
        <Calendar year={2026} month={3} rangeStart={18} rangeEnd={25} className="air-calendar" />
      </div>
      <div data-airbnb-synced-calendar="" className={cellClass}>
        <Calendar year={2026} month={4} className="air-calendar" />
      </div>
    </>
  );
}

function DatesSection() {
  return (
    <section className="py-8">
      <div className="mb-6 flex items-end justify-between gap-4">
        <div>
          <H2>Select dates</H2>
          <p className="mt-2 text-[15px] text-[var(--air-muted)]">Add your travel dates for exact pricing</p>
        </div>
        <button data-booking-clear-all="" type="button" className="text-sm font-semibold underline underline-offset-4">Clear dates</button>
      </div>
      <div className="grid gap-5 md:grid-cols-2">
        <CalendarPair cellClass="rounded-[22px] border border-[var(--air-line)] p-5" />
      </div>
    </section>
  );
}

const Star14 = () => (
  <svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="#FF385C"><path d="M12 2l3.09 6.26L22 9.27l-5 4.87 1.18 6.88L12 17.77l-6.18 3.25L7 14.14 2 9.27l6.91-1.01L12 2z" /></svg>
);
const ClearIcon = () => (
  <svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="12" height="12" aria-hidden="true"><path d="m6 6 20 20M26 6 6 26" fill="none" stroke="currentColor" strokeWidth="4" /></svg>
);
const WarningIcon = () => (
  <svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" strokeWidth="1.9" strokeLinecap="round" strokeLinejoin="round"><path d="M12 9v4" /><path d="M12 17h.01" /><path d="M10.29 3.86 1.82 18a2 2 0 0 0 1.71 3h16.94a2 2 0 0 0 1.71-3L13.71 3.86a2 2 0 0 0-3.42 0z" /></svg>
);

// The booking card rendered on the server: price of the stay, rating, date and guest
// fields, the price lines and a closed date popover, with the hooks the page script reads.
function BookingCard({ data }: { data: ListingData }) {
  const b = data.booking;
  const subtotal = b.nights * data.nightly_rate;
  const total = subtotal + data.cleaning_fee + data.service_fee;
  const labelClass = "block text-[10px] font-bold tracking-wide uppercase text-[#222]";
  const displayClass = "airbnb-booking-display mt-0.5 block text-sm text-[#222]";
  return (
    <div className="sticky top-28" data-airbnb-booking-root="" data-initial-checkin={b.check_in} data-initial-checkout={b.checkout}
         data-nightly-rate={data.nightly_rate} data-cleaning-fee={data.cleaning_fee} data-service-fee={data.service_fee}>
      <div className="relative">
        <div className="mb-4 flex justify-end"><div className="airbnb-booking-pill"><Star14 /><span>Prices include all fees</span></div></div>
        <div className="air-booking-card airbnb-booking-card p-6">
          <div className="mb-4">
            <div className="flex flex-wrap items-baseline gap-x-2 gap-y-1 text-[#222]">
              <span data-booking-header-total="" className="text-[32px] font-semibold tracking-[-0.04em] text-[#222]">{`$${total}`}</span>
              <span data-booking-header-context="" className="text-[15px] text-[var(--air-muted)]">{`for ${b.nights} nights`}</span>
            </div>
            <div className="mt-2 flex items-center gap-1 text-sm text-[#222]">
              <Star14 /><span className="font-medium">{data.rating}</span><span>·</span>
              <a href="#reviews" className="underline">{`${data.review_count} reviews`}</a>
            </div>
          </div>
          <div className="mb-3 overflow-hidden rounded-2xl border border-[#B0B0B0]">
            <div className="grid grid-cols-2">
              <button data-booking-trigger="checkIn" type="button" className="airbnb-booking-trigger border-b border-r border-[#B0B0B0] px-3 py-2.5 text-left transition-colors hover:bg-[var(--air-soft)]">
                <span className={labelClass}>CHECK-IN</span><span data-booking-display="checkIn" className={displayClass}>{b.check_in_display}</span>
              </button>
              <button data-booking-trigger="checkOut" type="button" className="airbnb-booking-trigger border-b border-[#B0B0B0] px-3 py-2.5 text-left transition-colors hover:bg-[var(--air-soft)]">
                <span className={labelClass}>CHECKOUT</span><span data-booking-display="checkOut" className={displayClass}>{b.checkout_display}</span>
              </button>
            </div>
            <div className="px-3 py-2.5"><label className={labelClass}>GUESTS</label><p className="mt-0.5 text-sm text-[#222]">{b.guests}</p></div>
          </div>
          <div className="mb-4 rounded-xl bg-[var(--air-soft)] px-4 py-2.5 text-center text-xs font-medium text-[#222]">{`Free cancellation before ${b.free_cancel_date}`}</div>
          <button className="mb-4 w-full rounded-xl bg-gradient-to-r from-[#E61E4D] via-[#E31C5F] to-[#D70466] py-3.5 font-semibold text-white transition-transform hover:scale-[1.01]">Reserve</button>
          <p className="mb-5 text-center text-sm text-[var(--air-muted)]">You won't be charged yet</p>
          <div className="space-y-4 text-sm">
            <div className="flex justify-between">
              <span data-booking-night-line-label="" className="text-[#222] underline">{`$${data.nightly_rate} x ${b.nights} nights`}</span>
              <span data-booking-night-line-value="" className="text-[#222]">{`$${subtotal}`}</span>
            </div>
            <div className="flex justify-between"><span className="text-[#222] underline">Cleaning fee</span><span className="text-[#222]">{`$${data.cleaning_fee}`}</span></div>
            <div className="flex justify-between"><span className="text-[#222] underline">Airbnb service fee</span><span className="text-[#222]">{`$${data.service_fee}`}</span></div>
            <hr className="air-divider" />
            <div className="flex justify-between font-semibold"><span className="text-[#222]">Total before taxes</span><span data-booking-total-value="" className="text-[#222]">{`$${total}`}</span></div>
          </div>
        </div>
        <div data-booking-popover="" aria-hidden="true" className="airbnb-booking-popover hidden">
          <div className="airbnb-popover-shell">
            <div className="airbnb-popover-header">
              <div className="airbnb-popover-summary"><h3 data-booking-nights="">{`${b.nights} nights`}</h3><p data-booking-range-label="">{b.range_label}</p></div>
              <div className="airbnb-popover-fields">
                <div className="airbnb-popover-field">
                  <button data-booking-trigger="checkIn" type="button" className="block w-full text-left"><span className="airbnb-popover-field-label">Check-in</span><span data-booking-popover-display="checkIn" className="airbnb-popover-field-value airbnb-popover-value">{b.check_in_display}</span></button>
                  <button data-booking-clear-field="checkIn" type="button" className="airbnb-popover-clear" aria-label="Clear dates"><ClearIcon /></button>
                </div>
                <div className="airbnb-popover-field">
                  <button data-booking-trigger="checkOut" type="button" className="block w-full text-left"><span className="airbnb-popover-field-label">Checkout</span><span data-booking-popover-display="checkOut" className="airbnb-popover-field-value airbnb-popover-value">{b.checkout_display}</span></button>
                  <button data-booking-clear-field="checkOut" type="button" className="airbnb-popover-clear" aria-label="Clear checkout date"><ClearIcon /></button>
                </div>
              </div>
            </div>
            <div className="airbnb-popover-calendars"><CalendarPair cellClass="airbnb-popover-calendar" /></div>
            <div className="airbnb-popover-footer">
              <button data-booking-clear-all="" type="button" className="airbnb-link-button">Clear dates</button>
              <button data-booking-close="" type="button" className="airbnb-close-button">Close</button>
            </div>
          </div>
        </div>
      </div>
      <button className="mt-6 inline-flex items-center gap-2 text-sm font-semibold text-[#222] underline underline-offset-4"><WarningIcon />Report this listing</button>
    </div>
  );
}

function Location({ data }: { data: ListingData }) {
  return (
    <section id="location" className="py-8">
      <H2>Where you'll be</H2>
      <p className="mt-2 text-[15px] text-[var(--air-muted)]">{data.location}</p>
      <div className="air-map relative mt-6 h-[360px] overflow-hidden rounded-[26px] border border-[var(--air-line)]">
        <div className="absolute inset-0 bg-[linear-gradient(135deg,rgba(255,255,255,0.24),transparent_42%)]" />
        <div className="absolute left-[18%] top-[24%] h-28 w-28 rounded-full border border-white/60 bg-white/35 blur-[2px]" />
        <div className="absolute right-[14%] top-[18%] h-20 w-20 rounded-full border border-white/60 bg-white/30 blur-[2px]" />
        <div className="absolute bottom-[18%] left-[52%] h-24 w-24 rounded-full border border-white/60 bg-white/35 blur-[2px]" />
        <div className="air-price-pin left-[47%] top-[44%] bg-[#222] text-white shadow-lg">{data.location_short}</div>
      </div>
      <p className="mt-5 max-w-2xl text-[15px] leading-6 text-[var(--air-muted)]">
        {`This listing's location is verified and the exact location will be provided after booking. Expect quick access to the coast with a quieter canyon setting than many central ${data.location_short} homes.`}
      </p>
    </section>
  );
}

function MeetHost({ data }: { data: ListingData }) {
  const host = data.host;
  return (
    <section className="py-8">
      <div className="grid gap-8 lg:grid-cols-[320px_1fr]">
        <div className="rounded-[26px] bg-[var(--air-soft)] p-6">
          <div className="flex items-center gap-4">
            <AirImage src={host.photo} alt="Host portrait" className="h-20 w-20 rounded-full object-cover" />
            <div>
              <H2>Meet your host</H2>
              <p className="mt-1 text-sm text-[var(--air-muted)]">{`${host.name} · Superhost`}</p>
            </div>
          </div>
          <div className="mt-6 grid grid-cols-3 gap-4 border-t border-[var(--air-line)] pt-5 text-center">
            <Stat big value={host.review_count} label="Reviews" />
            <Stat big value={data.rating} label="Rating" />
            <Stat big value={host.years_hosting} label="Years hosting" />
          </div>
        </div>
        <div>
          <h3 className="text-[22px] font-semibold tracking-[-0.03em] text-[#222]">{`${host.name} is a Superhost`}</h3>
          <p className="mt-3 max-w-2xl text-[15px] leading-6 text-[var(--air-muted)]">
            {`${host.bio} ${host.name} lives in ${data.location}${data.cohost ? ` and cohosts with ${data.cohost.name}` : "."}`}
          </p>
          <div className="mt-6 flex flex-wrap items-center gap-6">
            {data.cohost && (
              <div className="flex items-center gap-3">
                <AirImage src={data.cohost.photo} alt="Cohost portrait" className="h-12 w-12 rounded-full object-cover" />
                <div>
                  <div className="text-sm font-semibold text-[#222]">{data.cohost.name}</div>
                  <div className="text-sm text-[var(--air-muted)]">Co-host</div>
                </div>
              </div>
            )}
            <div className="text-sm text-[var(--air-muted)]">{`Response rate: ${host.response_rate} · Responds within ${host.response_time}`}</div>
          </div>
          <div className="mt-6 rounded-[20px] border border-[var(--air-line)] p-5 text-[15px] leading-6 text-[var(--air-muted)]">
            To help protect your payment, always use Airbnb to send money and communicate with hosts.
          </div>
          <button className="mt-6 rounded-xl border border-[#222] px-6 py-3 text-sm font-semibold text-[#222] hover:bg-[var(--air-soft)]">Message host</button>
        </div>
      </div>
    </section>
  );
}

function ThingsToKnow({ data }: { data: ListingData }) {
  const columns: [IconName, string, string[]][] = [
    ["featureSelfCheckIn", "House rules", data.house_rules],
    ["featureSpace", "Safety & property", data.safety_items],
    ["featureCancel", "Cancellation policy", data.cancellation_items],
  ];
  return (
    <section className="py-8">
      <H2 className="mb-6 ">Things to know</H2>
      <div className="grid gap-6 md:grid-cols-3">
        {columns.map(([icon, title, items]) => (
          <div key={title} className="rounded-[22px] border border-[var(--air-line)] p-6">
            <div className="mb-4 text-[#222]"><Icon name={icon} /></div>
            <h3 className="text-lg font-semibold text-[#222]">{title}</h3>
            <div className="mt-4 space-y-3 text-sm text-[var(--air-muted)]">{items.map((t, i) => <p key={i}>{t}</p>)}</div>
          </div>
        ))}
      </div>
    </section>
  );
}

const CATEGORIES: [keyof ListingData["review_scores"], string, IconName][] = [
  ["cleanliness", "Cleanliness", "ratingClean"], ["accuracy", "Accuracy", "ratingAccuracy"],
  ["check_in", "Check-in", "ratingCheckIn"], ["communication", "Communication", "ratingCommunication"],
  ["location", "Location", "ratingLocation"], ["value", "Value", "ratingValue"],
];

function Reviews({ data }: { data: ListingData }) {
  return (
    <section id="reviews" className="air-shell py-10">
      <div className="airbnb-guest-fav-badge">
        <div className="airbnb-guest-fav-laurels">
          <AirImage src="/images/airbnb/external/laurel-left.png" alt="Laurel left" className="airbnb-guest-fav-laurel" />
          <div className="airbnb-guest-fav-score">
            <span className="sr-only">{`Rated ${data.rating} out of 5 from ${data.review_count} reviews.`}</span>
            <div aria-hidden="true">{data.rating}</div>
          </div>
          <AirImage src="/images/airbnb/external/laurel-right.png" alt="Laurel right" className="airbnb-guest-fav-laurel" />
        </div>
        <div className="airbnb-guest-fav-title">Guest favorite</div>
        <div className="airbnb-guest-fav-desc">This home is a guest favorite based on ratings, reviews, and reliability</div>
      </div>
      <div className="mb-8 flex items-center gap-2"><Star14 /><H2>{`${data.rating} · ${data.review_count} reviews`}</H2></div>
      <div className="airbnb-ratings-row">
        <div className="airbnb-ratings-card airbnb-ratings-card-overall">
          <h3 className="text-base font-semibold text-[#222]">Overall rating</h3>
          <div className="mt-4 airbnb-rating-bars">
            {data.review_distribution.map(([label, percent], i) => (
              <div key={i} className="airbnb-rating-bar">
                <div className="airbnb-rating-bar-label">{label}</div>
                <div className="airbnb-rating-bar-track"><div className="airbnb-rating-bar-fill" style={{ width: `${percent}%`, minWidth: "2px" }} /></div>
              </div>
            ))}
          </div>
        </div>
        {CATEGORIES.map(([key, label, icon]) => (
          <div key={key} className="airbnb-ratings-card">
            <span className="sr-only">{`Rated ${data.review_scores[key]} out of 5 stars for ${label}`}</span>
            <div className="airbnb-ratings-card-label">{label}</div>
            <div className="airbnb-ratings-card-score">{data.review_scores[key]}</div>
            <div className="airbnb-ratings-card-icon"><Icon name={icon} /></div>
          </div>
        ))}
      </div>
      <div className="mt-12 grid grid-cols-1 gap-x-10 gap-y-12 md:grid-cols-2">
        {data.reviews.map((r, i) => (
          <div key={i} data-review-card="" data-expanded="false" className="airbnb-review-card">
            <div className="mb-4 flex items-start justify-between gap-4">
              <div>
                <div className="flex items-center gap-3">
                  <AirImage src={r.avatar} alt={r.name} className="airbnb-review-avatar" />
                  <div>
                    <p className="font-medium text-sm text-[#222]">{r.name}</p>
                    <p className="text-xs text-[var(--air-muted)]">{r.location}</p>
                  </div>
                </div>
                <div className="mt-4 flex flex-wrap items-center gap-2 text-xs text-[var(--air-muted)]">
                  <div className="airbnb-review-stars">{[0, 1, 2, 3, 4].map((s) => <span key={s} aria-hidden="true"><Star14 /></span>)}</div>
                  <span>{r.date}</span><span>·</span><span>{r.duration}</span>
                </div>
              </div>
            </div>
            <p data-review-body="" className="text-[15px] leading-6 text-[#222]">{r.body}</p>
            <button data-review-toggle="" type="button" className="mt-3 text-sm font-semibold underline underline-offset-4 text-[#222]">Show more</button>
          </div>
        ))}
      </div>
      <div className="mt-10 flex flex-wrap items-center gap-4">
        <button className="rounded-xl border border-[#222] px-6 py-3 text-sm font-semibold text-[#222] hover:bg-[var(--air-soft)]">{`Show all ${data.review_count} reviews`}</button>
        <button type="button" className="text-sm font-semibold underline underline-offset-4 text-[#222]">How reviews work</button>
      </div>
    </section>
  );
}

function Gallery({ data }: { data: ListingData }) {
  const first = data.photos[0];
  const shown = first ? 1 : 0;
  return (
    <div className="gallery-modal hidden" id="gallery-modal">
      <div className="gallery-dialog" role="dialog" aria-modal="true" aria-label="Photo gallery">
        <div className="gallery-header">
          <div className="gallery-header-left">
            <button className="gallery-header-btn" data-gallery-close="" type="button"><span className="gallery-header-btn-icon"><Icon name="galleryBack" /></span><span>Close</span></button>
          </div>
          <div className="gallery-counter">
            <span className="sr-only" id="gallery-counter-sr" aria-live="polite" aria-atomic="true">{`Showing photo ${shown} of ${data.photos.length}`}</span>
            <span id="gallery-counter" aria-hidden="true">{`${shown} / ${data.photos.length}`}</span>
          </div>
          <div className="gallery-header-right">
            <button className="gallery-icon-btn" type="button" aria-label="Share"><Icon name="galleryShare" /></button>
            <button className="gallery-icon-btn" type="button" aria-label="Save"><Icon name="gallerySave" /></button>
          </div>
        </div>
        <div className="gallery-stage">
          <div className="gallery-nav-slot"><button className="gallery-nav-btn" data-gallery-prev="" type="button" aria-label="Previous" disabled><Icon name="galleryPrev" /></button></div>
          <div className="gallery-image-wrap">{first && <AirImage id="gallery-image" src={first.src} alt={first.alt} className="gallery-image" eager fetchPriority="auto" />}</div>
          <div className="gallery-nav-slot"><button className="gallery-nav-btn" data-gallery-next="" type="button" aria-label="Next"><Icon name="galleryNext" /></button></div>
        </div>
      </div>
    </div>
  );
}

// With `islands` (the built-in data's page) the dates and the booking card are island
// placeholders, and the page ends with the module that loads and mounts them (its text as
// the in-process page writes it); otherwise both are rendered here.
export function ListingPage({ data, islands }: { data: ListingData; islands?: { bootstrap: string } }) {
  const b = data.booking;
  const shared = bookingProps(data);
  return (
    <AirbnbDocument title={`${data.title} | Airbnb`} moduleScript={islands?.bootstrap}>
      <CompactHeader />
      <main id="site-content" data-airbnb-listing-page="">
        <div className="air-shell pt-8"><Photos data={data} /></div>
        <StickyNav data={data} />
        <div className="air-shell py-10">
          <div className="grid grid-cols-1 gap-y-12 lg:grid-cols-12 lg:gap-x-16">
            <div className="lg:col-span-7">
              <Overview data={data} />
              <Divider />
              {islands ? (
                <Island id="date-picker" name="DatePicker" minHeight={340}
                        props={{ bookingKey: shared.bookingKey, initialCheckIn: b.check_in, initialCheckOut: b.checkout,
                                 month1: shared.month1, year1: shared.year1, month2: shared.month2, year2: shared.year2 }} />
              ) : <DatesSection />}
              <Divider />
              <Location data={data} />
              <Divider />
              <MeetHost data={data} />
              <Divider />
              <ThingsToKnow data={data} />
            </div>
            <aside className="lg:col-span-4 lg:col-start-9">
              {islands ? (
                <div className="sticky top-28">
                  <Island id="booking-card" name="BookingCard" minHeight={500}
                          props={{ bookingKey: shared.bookingKey, nightlyRate: data.nightly_rate, cleaningFee: data.cleaning_fee,
                                   serviceFee: data.service_fee, rating: data.rating, reviewCount: data.review_count, guests: b.guests,
                                   freeCancelDate: b.free_cancel_date, initialCheckIn: b.check_in, initialCheckOut: b.checkout,
                                   month1: shared.month1, year1: shared.year1, month2: shared.month2, year2: shared.year2 }} />
                </div>
              ) : <BookingCard data={data} />}
            </aside>
          </div>
        </div>
        <hr className="air-divider mx-auto" style={{ maxWidth: "var(--air-shell-max)" }} />
        <Reviews data={data} />
        <section className="mt-8 bg-[var(--air-soft)] py-12">
          <div className="air-shell">
            <H2>{`Explore other options in and around ${data.location_short}`}</H2>
            <div className="mt-6 grid gap-4 sm:grid-cols-2 lg:grid-cols-4">
              {data.nearby_links.map((l, i) => (
                <a key={i} href="#explore" className="rounded-[20px] border border-[var(--air-line)] bg-white px-5 py-4 text-sm font-medium text-[#222] transition-colors hover:bg-[#fcfcfc]">{l}</a>
              ))}
            </div>
          </div>
        </section>
      </main>
      <Gallery data={data} />
    </AirbnbDocument>
  );
}
