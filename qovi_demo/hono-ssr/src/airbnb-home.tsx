// The rental home page: header with mode tabs and the search bar, then one rail of cards
// per section in the homes, experiences and services panels.
import { AirbnbDocument } from "./airbnb-shell.tsx";
import { AirImage, Icon } from "./parts.tsx";
import type { HomeData, HomeListing, HomeSection } from "./types.ts";

const MODES = [
  { id: "homes", label: "Homes", image: "/images/airbnb/external/4aae4ed7-5939-4e76-b100-e69440ebeae4.png", badge: false },
  { id: "experiences", label: "Experiences", image: "/images/airbnb/external/search-icon-1.png", badge: true },
  { id: "services", label: "Services", image: "/images/airbnb/external/search-icon-2.png", badge: true },
];

function ModeTabs({ withRoles }: { withRoles: boolean }) {
  return (
    <>
      {MODES.map((m, i) => (
        <button
          key={m.id}
          className={i === 0 ? "home-mode-tab active" : "home-mode-tab"}
          data-home-mode={m.id}
          role={withRoles ? "tab" : undefined}
          aria-selected={withRoles ? i === 0 : undefined}
          type="button"
        >
          <span className={m.badge ? "home-mode-icon relative" : "home-mode-icon"}>
            <AirImage src={m.image} alt="" className="home-mode-media" eager />
            {m.badge && <span className="home-mode-badge">NEW</span>}
          </span>
          <span>{m.label}</span>
        </button>
      ))}
    </>
  );
}

const SEARCH_FIELDS = [
  ["where", "Where", "Search destinations"],
  ["when", "When", "Add dates"],
  ["who", "Who", "Add guests"],
];

function HomeHeader() {
  return (
    <header className="air-topbar">
      <div className="air-shell pt-5 pb-6 md:pt-6 md:pb-7">
        <div className="grid grid-cols-[auto_1fr_auto] items-center gap-4 md:gap-8">
          <a href="/showcase/airbnb/qovi" className="flex items-center gap-2.5 text-[#FF385C]">
            <Icon name="airbnbLogo" />
            <span className="text-[30px] font-semibold leading-none tracking-[-0.02em]">airbnb</span>
          </a>
          <nav className="hidden md:flex items-center justify-center gap-8 lg:gap-10" role="tablist" aria-label="Search modes">
            <ModeTabs withRoles />
          </nav>
          <div className="flex items-center justify-end gap-2 md:gap-3">
            <a href="/showcase/airbnb/qovi" className="hidden rounded-full px-4 py-3 text-sm font-semibold hover:bg-[var(--air-soft)] lg:block">
              Become a host
            </a>
            <button className="hidden md:flex h-10 w-10 items-center justify-center rounded-full hover:bg-[var(--air-soft)]" aria-label="Language">
              <Icon name="globe" />
            </button>
            <button className="air-search-pill flex items-center gap-3 rounded-full border border-[var(--air-line)] bg-white pl-3 pr-2.5 py-1.5">
              <Icon name="menu" />
              <div className="flex h-8 w-8 items-center justify-center rounded-full bg-[#6A6A6A] text-white">
                <Icon name="user" />
              </div>
            </button>
          </div>
        </div>
        <div className="mt-5 md:hidden">
          <div className="flex items-center gap-4 overflow-x-auto pb-1">
            <ModeTabs withRoles={false} />
          </div>
        </div>
        <div className="mt-6 flex justify-center">
          <div className="home-search-shell w-full max-w-[850px]">
            <div className="home-search-bar">
              {SEARCH_FIELDS.map(([field, label, value], i) => [
                i > 0 && <span key={field + "-divider"} className="home-search-divider" />,
                <button key={field} className={i === 0 ? "home-search-segment active" : "home-search-segment"} data-search-field={field} data-default={value} type="button">
                  <span className="home-search-label">{label}</span>
                  <span className="home-search-value">{value}</span>
                </button>,
              ])}
              <button className="home-search-submit" data-home-search-submit="" type="button" aria-label="Search">
                <Icon name="searchLarge" />
              </button>
            </div>
            <div className="home-search-popover" id="home-search-popover">
              <div className="mb-3 flex items-center justify-between gap-3">
                <div>
                  <p className="text-sm font-semibold text-[#222]" data-popover-title="">Where do you want to go?</p>
                  <p className="text-sm text-[var(--air-muted)]" data-popover-subtitle="">Choose a preset to update the search bar.</p>
                </div>
                <button className="rounded-full px-3 py-1.5 text-sm font-medium hover:bg-[var(--air-soft)]" data-home-search-close="" type="button">
                  Done
                </button>
              </div>
              <div className="flex flex-wrap gap-2" data-popover-options="" />
            </div>
          </div>
        </div>
      </div>
    </header>
  );
}

type CardText = { href: string; badge: string; lead: string; kind: string; price: string; rating: string };

function RailCard({ listing, text }: { listing: HomeListing; text: CardText }) {
  return (
    <a href={text.href} className="home-rail-card group">
      <div className="air-card-image relative aspect-[1.03/1] bg-[var(--air-soft)]">
        <AirImage src={listing.image} alt={listing.title} className="h-full w-full object-cover" />
        <span className="absolute left-3 top-3 rounded-full bg-white/95 px-3 py-1 text-xs font-semibold text-[#222] shadow-sm">{text.badge}</span>
        <button className="heart-btn absolute right-3 top-3" aria-label="Save to favorites">
          <Icon name="heart" />
        </button>
      </div>
      <div className="mt-3">
        <p className="truncate text-[17px] font-medium leading-5 text-[#222]">{text.lead}</p>
        <p className="mt-1 text-[15px] leading-5 text-[var(--air-muted)]">{text.kind}</p>
        <p className="flex items-center gap-1 text-[15px] leading-5 text-[var(--air-muted)]">
          <span>{text.price}</span>
          <Icon name="star" />
          <span>{text.rating}</span>
        </p>
      </div>
    </a>
  );
}

type Panel = "homes" | "experiences" | "services";

function cardText(panel: Panel, l: HomeListing): CardText {
  if (panel === "homes")
    return { href: "/showcase/airbnb/qovi/listing", badge: "Guest favorite", lead: l.title, kind: l.property_type,
             price: `$${l.price_per_night * 2} for 2 nights`, rating: l.rating };
  if (panel === "experiences")
    return { href: "/showcase/airbnb/qovi/search", badge: "Most loved", lead: `Design walk inspired by ${l.location}`,
             kind: "Hosted experience", price: `From $${Math.floor(l.price_per_night / 2) + 42} per guest`, rating: "4.95" };
  return { href: "/showcase/airbnb/qovi/search", badge: "Top rated", lead: `Private service for ${l.title}`,
           kind: "Professional service", price: `From $${Math.floor(l.price_per_night / 2) + 65} per visit`, rating: "5.0" };
}

function Rail({ panel, section, position, listings }: { panel: Panel; section: HomeSection; position: number; listings: HomeListing[] }) {
  const railId = `${panel}-rail-${position}`;
  const small = panel !== "homes";
  return (
    <section className="home-rail-section">
      <div className="mb-4 flex items-center justify-between gap-4">
        <div>
          {panel === "homes" ? (
            <div className="flex items-center gap-2">
              <h2 className="text-[28px] font-semibold tracking-[-0.03em] text-[#222]">{section.title}</h2>
              <span className="hidden md:inline-flex h-7 w-7 items-center justify-center rounded-full bg-[var(--air-soft)] text-[#222]">
                <Icon name="headingChevron" />
              </span>
            </div>
          ) : (
            <h2 className="text-[28px] font-semibold tracking-[-0.03em] text-[#222]">{section.title}</h2>
          )}
          {section.subtitle !== "" && <p className="mt-1 text-[15px] text-[var(--air-muted)]">{section.subtitle}</p>}
        </div>
        <div className="hidden items-center gap-2 md:flex">
          <button className="home-rail-arrow" data-rail-prev={railId} type="button" aria-label="Scroll left">
            <Icon name={small ? "railPrevSmall" : "railPrev"} />
          </button>
          <button className="home-rail-arrow" data-rail-next={railId} type="button" aria-label="Scroll right">
            <Icon name={small ? "railNextSmall" : "railNext"} />
          </button>
        </div>
      </div>
      <div className="home-rail" id={railId}>
        {listings.length > 0 &&
          section.listing_indexes.map((index, i) => {
            const listing = listings[index % listings.length];
            return <RailCard key={i} listing={listing} text={cardText(panel, listing)} />;
          })}
      </div>
    </section>
  );
}

function PanelOf({ panel, sections, listings }: { panel: Panel; sections: HomeSection[]; listings: HomeListing[] }) {
  return (
    <div className={panel === "homes" ? "home-mode-panel active" : "home-mode-panel"} data-home-panel={panel}>
      <div className="air-shell py-10 md:py-12">
        {sections.map((section, i) => (
          <Rail key={i} panel={panel} section={section} position={i} listings={listings} />
        ))}
      </div>
    </div>
  );
}

export function HomePage({ data }: { data: HomeData }) {
  return (
    <AirbnbDocument title="Airbnb - Vacation Rentals, Cabins, Beach Houses">
      <HomeHeader />
      <main className="bg-white">
        <PanelOf panel="homes" sections={data.homes_sections} listings={data.listings} />
        <PanelOf panel="experiences" sections={data.experiences_sections} listings={data.listings} />
        <PanelOf panel="services" sections={data.services_sections} listings={data.listings} />
      </main>
    </AirbnbDocument>
  );
}
