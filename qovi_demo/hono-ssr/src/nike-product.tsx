// The sportswear product page: gallery and buying panel, then description, benefits,
// what's new, details, reviews and recommendations.
import { NikeDocument } from "./nike-shell.tsx";
import { Icon } from "./parts.tsx";
import type { NikePdpData } from "./types.ts";

function Stars({ filled }: { filled: number }) {
  return (
    <div className="nike-pdp__stars">
      {[0, 1, 2, 3, 4].map((i) => <Icon key={i} name={i < filled ? "pdpStar" : "pdpStarSmall"} />)}
    </div>
  );
}

function Section({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <section className="nike-pdp__section">
      <h2 className="nike-pdp__section-title">{title}</h2>
      {children}
    </section>
  );
}

function BuyPanel({ data }: { data: NikePdpData }) {
  return (
    <div className="nike-pdp__info">
      <h1 className="nike-pdp__title">{data.title}</h1>
      <p className="nike-pdp__subtitle">{data.subtitle}</p>
      <div className="nike-pdp__price">
        <span className="nike-pdp__current-price">{data.current_price}</span>
        <span className="nike-pdp__original-price">{data.original_price}</span>
        <span className="nike-pdp__discount">{data.discount_pct}</span>
      </div>
      <div className="nike-pdp__color-section">
        <p className="nike-pdp__color-name">{data.color_name}</p>
        <div className="nike-pdp__colors">
          {data.colorways.map((c, i) => (
            <div key={i} className={c.selected ? "nike-pdp__color-chip selected" : "nike-pdp__color-chip"}>
              <img src={c.style_code} alt="Colorway" width="80" height="80" loading="lazy" />
            </div>
          ))}
        </div>
      </div>
      <div className="nike-pdp__size-section">
        <div className="nike-pdp__size-header">
          <span className="nike-pdp__size-label">Select Size</span>
          <a href="#" className="nike-pdp__size-guide">Size Guide</a>
        </div>
        <div className="nike-pdp__sizes">
          {data.sizes.map((s, i) => (
            <button key={i} className={s.available ? "nike-pdp__size" : "nike-pdp__size disabled"} type="button">{s.label}</button>
          ))}
        </div>
      </div>
      <button className="nike-pdp__btn-bag" type="button">Add to Bag</button>
      <button className="nike-pdp__btn-fav" type="button">Favorite<Icon name="pdpHeart" /></button>
      <div className="nike-pdp__shipping">
        <div className="nike-pdp__shipping-row">
          <Icon name="pdpTruck" />
          <div><strong>Free Pickup</strong><span> — </span><a href="#">Find a Store</a></div>
        </div>
        <div className="nike-pdp__shipping-row">
          <Icon name="pdpStore" />
          <p>You'll see our shipping options at checkout.</p>
        </div>
      </div>
    </div>
  );
}

export function ProductPage({ data }: { data: NikePdpData }) {
  const hero = data.colorways.find((c) => c.selected)?.style_code ?? "";
  return (
    <NikeDocument title={`${data.title}. Nike.com`}
                  description={`Shop the ${data.title} ${data.subtitle.toLowerCase()}. ${data.reason_to_buy}`}>
      <div className="nike-pdp">
        <nav className="nike-pdp__breadcrumbs">
          {["Home", "Men", "Running"].map((label) => [
            <a key={label} href="/showcase/nike/qovi">{label}</a>,
            <span key={label + "-sep"} className="nike-pdp__breadcrumb-sep">/</span>,
          ])}
          <span>Running Shoes</span>
        </nav>
        <div className="nike-pdp__hero">
          <div className="nike-pdp__gallery">
            <img className="nike-pdp__main-img" src={hero.replace(/\.png$/, "(10).png")} alt={data.title} width="800" height="800" fetchPriority="high" />
          </div>
          <BuyPanel data={data} />
        </div>
        <Section title={data.title}>
          <p className="nike-pdp__description">{data.description}</p>
          <p className="nike-pdp__reason">{data.reason_to_buy}</p>
        </Section>
        <Section title="Benefits">
          <div className="nike-pdp__benefits">
            {data.benefits.map((b, i) => (
              <div key={i} className="nike-pdp__benefit-card">
                <h3 className="nike-pdp__benefit-title">{b.title}</h3>
                <p className="nike-pdp__benefit-desc">{b.description}</p>
              </div>
            ))}
          </div>
        </Section>
        <Section title="What's New">
          <ul className="nike-pdp__whats-new">{data.whats_new.map((w, i) => <li key={i}>{w}</li>)}</ul>
        </Section>
        <Section title="Product Details">
          <dl className="nike-pdp__details">
            {[["Weight", data.weight], ["Drop", data.drop], ["Shown", data.color_name], ["Style", data.style_code]].map(([dt, dd]) => (
              <div key={dt} className="nike-pdp__detail-row"><dt>{dt}</dt><dd>{dd}</dd></div>
            ))}
          </dl>
        </Section>
        <Section title={`Reviews (${data.review_count})`}>
          <div className="nike-pdp__rating-summary">
            <Stars filled={Math.floor(Number(data.avg_rating) || 0)} />
            <span className="nike-pdp__avg-rating">{data.avg_rating} out of 5</span>
          </div>
          <div className="nike-pdp__reviews">
            {data.reviews.map((r, i) => (
              <div key={i} className="nike-pdp__review-card">
                <div className="nike-pdp__review-header">
                  <Stars filled={r.rating} />
                  <span className="nike-pdp__review-date">{r.date}</span>
                </div>
                <h3 className="nike-pdp__review-title">{r.title}</h3>
                <p className="nike-pdp__review-body">{r.body}</p>
                <span className="nike-pdp__review-author">{r.author}</span>
              </div>
            ))}
          </div>
        </Section>
        <Section title="You Might Also Like">
          <div className="nike-pdp__recommended">
            {data.recommended.map((r, i) => (
              <div key={i} className="nike-pdp__rec-card">
                <a className="nike-pdp__rec-link" href="/showcase/nike/qovi/product">
                  <div className="nike-pdp__rec-img-wrap">
                    <img className="nike-pdp__rec-img" src={r.image} alt={r.title} loading="lazy" decoding="async" width="400" height="400" />
                  </div>
                  <div className="nike-pdp__rec-info">
                    <div className="nike-pdp__rec-title">{r.title}</div>
                    <div className="nike-pdp__rec-subtitle">{r.subtitle}</div>
                    <div className="nike-pdp__rec-price">{r.price}</div>
                  </div>
                </a>
              </div>
            ))}
          </div>
        </Section>
      </div>
    </NikeDocument>
  );
}
