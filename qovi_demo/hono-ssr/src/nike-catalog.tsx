// The sportswear product grid: filters beside a grid of product cards.
import { NikeDocument } from "./nike-shell.tsx";
import { Icon, styleObject } from "./parts.tsx";
import type { NikeCatalogData, NikeProduct } from "./types.ts";

const FILTERS: [string, string[]][] = [
  ["Gender", ["Men", "Women", "Unisex"]],
  ["Shop By Price", ["$25 - $50", "$50 - $100", "$100 - $150", "Over $150"]],
  ["Sale & Offers", ["Sale", "Member Exclusives"]],
  ["Brand", ["Nike Sportswear", "Nike By You", "NikeLab", "ACG", "Jordan"]],
  ["Sport", ["Lifestyle", "Running", "Basketball", "Football", "Soccer", "Training & Gym", "Skateboarding", "Golf", "Tennis", "Baseball", "Trail Running"]],
  ["Athletes", ["LeBron James", "Kylian Mbappé", "Sha'Carri Richardson", "Eliud Kipchoge", "Giannis Antetokounmpo", "Caitlin Clark"]],
];

const COLORS: [string, string][] = [
  ["#111", "Black"], ["#326BDA", "Blue"], ["#8D6346", "Brown"], ["#2E7D4F", "Green"], ["#808080", "Grey"],
  ["conic-gradient(red, yellow, lime, aqua, blue, magenta, red)", "Multi-Color"], ["#D95B28", "Orange"],
  ["#E87EA1", "Pink"], ["#744C9C", "Purple"], ["#C53333", "Red"], ["#FFF", "White"], ["#E3B42A", "Yellow"],
];

function Filters() {
  return (
    <aside className="nike-filters">
      <div className="nike-filter-group"><div className="nike-filter-group__title">Shoes</div></div>
      {FILTERS.map(([title, items]) => (
        <div key={title} className="nike-filter-group">
          <div className="nike-filter-group__title">{title}<Icon name="filterChevron" /></div>
          {items.map((item, i) => (
            <label key={item} className="nike-filter-item">
              <span className={title === "Gender" && i === 0 ? "nike-checkbox is-checked" : "nike-checkbox"} />
              <span>{item}</span>
            </label>
          ))}
        </div>
      ))}
      <div className="nike-filter-group">
        <div className="nike-filter-group__title">Color<Icon name="filterChevron" /></div>
        <div className="nike-filter-colors">
          {COLORS.map(([background, name]) => (
            <div key={name} className="nike-filter-color" style={{ background }} title={name} />
          ))}
        </div>
      </div>
    </aside>
  );
}

function ProductCard({ product, position }: { product: NikeProduct; position: number }) {
  return (
    <div className="nike-card">
      <a className="nike-card__link" href="/showcase/nike/qovi/product">
        <div className="nike-card__img-wrap">
          <img className="nike-card__img" src={product.image} alt={product.title} loading={position < 4 ? "eager" : "lazy"}
               fetchPriority={position === 0 ? "high" : undefined} decoding="async" width="592" height="592" />
        </div>
        <div className="nike-card__info">
          {product.messaging ? <div className="nike-card__messaging">{product.messaging}</div> : null}
          <div className="nike-card__title">{product.title}</div>
          <div className="nike-card__subtitle">{product.subtitle}</div>
          {product.colors && product.colors.length > 0 ? (
            <>
              <div className="nike-card__swatches">
                {product.colors.map((c, i) => <div key={i} className="nike-swatch" style={styleObject(c)} />)}
              </div>
              <div className="nike-card__color-count">{product.color_count}</div>
            </>
          ) : null}
          <div className="nike-card__price">{product.price}</div>
        </div>
      </a>
    </div>
  );
}

export function CatalogPage({ data }: { data: NikeCatalogData }) {
  const title = data.title ?? "Men's Shoes & Sneakers";
  return (
    <NikeDocument title={`${title}. Nike.com`}
                  description="Shop Men's shoes and sneakers at Nike.com. Browse the latest styles, filter by sport, price, and more.">
      <div className="nike-page-container">
        <div className="nike-page-header"><h1 className="nike-page-title">{title}</h1></div>
        <div className="nike-results-bar">
          <span className="nike-results-count">{data.products.length} Results</span>
          <div className="nike-sort"><span className="nike-sort-label">Sort By</span><span className="nike-sort-value">Featured</span></div>
        </div>
        <div className="nike-layout">
          <Filters />
          <div className="nike-grid">
            <div className="nike-grid__items">
              {data.products.map((p, i) => <ProductCard key={i} product={p} position={i} />)}
            </div>
          </div>
        </div>
      </div>
    </NikeDocument>
  );
}
