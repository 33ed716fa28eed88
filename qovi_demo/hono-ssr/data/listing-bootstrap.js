import React from "react";
import { createRoot } from "react-dom/client";

// Reserve each island's size-hinted height until it is hydrated, then release it smoothly.
const ISLAND_CSS_ID = "__qovi_island_css";
if (!document.getElementById(ISLAND_CSS_ID)) {
  const style = document.createElement("style");
  style.id = ISLAND_CSS_ID;
  style.textContent =
    "[data-island]{transition:min-height .2s ease-out,opacity .15s ease-in}[data-island][data-hydrated]{min-height:0!important}";
  document.head.appendChild(style);
}

// Island name -> { modulePath, exportName, strategy }; a later line with the same name wins.
const registry = new Map([
  ["DatePicker", { modulePath: "/assets/DatePickerIsland.js", exportName: null, strategy: { type: "immediate" } }],
  ["BookingCard", { modulePath: "/assets/BookingCardIsland.js", exportName: null, strategy: { type: "immediate" } }],
]);
// Placeholder id -> mounted React root.
const roots = new Map();
const DEFAULT_SELECTOR = "[data-island]";

function parseProps(id) {
  if (!id) return {};
  const el = document.getElementById(id);
  if (!el) return {};
  try {
    return JSON.parse(el.textContent ?? "{}");
  } catch (error) {
    console.error("Failed to parse props for island", id, error);
    return {};
  }
}

async function loadComponent(entry) {
  const mod = await import(entry.modulePath);
  if (entry.exportName && entry.exportName in mod) return mod[entry.exportName];
  if ("default" in mod) return mod.default;
  console.warn("React island module has no matching export", entry);
  return null;
}

function getErrorConfig(el) {
  const count = el.getAttribute("data-error-retry-count");
  const delay = el.getAttribute("data-error-retry-delay");
  const fallback = el.getAttribute("data-error-fallback");
  return {
    retryCount: parseInt(count || "3", 10),
    retryDelay: parseInt(delay || "1000", 10),
    reportErrors: el.getAttribute("data-error-report") === "true",
    errorFallback: fallback || null,
  };
}

function showErrorFallback(el, errorFallback) {
  if (!errorFallback) return;
  el.innerHTML = errorFallback;
  el.setAttribute("data-hydration-failed", "true");
}

function reportError(islandName, error, attempt) {
  if (typeof window.__qoviReportError !== "function") return;
  window.__qoviReportError({
    island: islandName,
    error: error?.message,
    stack: error?.stack,
    attempt,
    timestamp: Date.now(),
  });
}

async function hydrateIsland(el, entry, attempt = 1) {
  const errorConfig = getErrorConfig(el);
  try {
    const Component = await loadComponent(entry);
    if (!Component) throw new Error(`Component not found: ${entry.modulePath}`);
    const props = parseProps(el.getAttribute("data-props-id"));
    const element = React.createElement(Component, props);
    const root = createRoot(el); root.render(element); roots.set(el.id, root);
    el.setAttribute("data-hydrated", "true");
  } catch (error) {
    console.error(`Failed to hydrate island ${entry.modulePath} (attempt ${attempt}/${errorConfig.retryCount})`, error);
    if (errorConfig.reportErrors) reportError(el.getAttribute("data-island"), error, attempt);
    if (attempt < errorConfig.retryCount) {
      const delay = errorConfig.retryDelay * Math.pow(2, attempt - 1);
      console.log(`Retrying hydration in ${delay}ms...`);
      setTimeout(() => hydrateIsland(el, entry, attempt + 1), delay);
    } else {
      console.error(`All retry attempts exhausted for island ${entry.modulePath}`);
      showErrorFallback(el, errorConfig.errorFallback);
    }
  }
}

function scheduleHydration(el, entry) {
  const strategy = entry.strategy;
  switch (strategy.type) {
    case "immediate":
      hydrateIsland(el, entry);
      break;
    case "idle":
      if (typeof window.requestIdleCallback === "function") {
        window.requestIdleCallback(() => hydrateIsland(el, entry));
      } else {
        setTimeout(() => hydrateIsland(el, entry), 1);
      }
      break;
    case "visible": {
      const observer = new IntersectionObserver((entries) => {
        if (entries.some((e) => e.isIntersecting)) {
          observer.disconnect();
          hydrateIsland(el, entry);
        }
      });
      observer.observe(el);
      break;
    }
    case "interaction": {
      const eventName = strategy.event || "click";
      el.addEventListener(eventName, () => hydrateIsland(el, entry), { once: true });
      break;
    }
    default:
      console.warn("Unknown hydration strategy", strategy);
      hydrateIsland(el, entry);
  }
}

function unmountAll() {
  for (const [id, root] of roots) {
    const el = document.getElementById(id);
    if (el && el.hasAttribute("data-turbo-permanent")) continue;
    try {
      root.unmount();
    } catch {
      // an island that is already gone has nothing left to release
    }
    roots.delete(id);
    if (el) el.removeAttribute("data-hydrated");
  }
}

function hydrateIslands(selector = DEFAULT_SELECTOR) {
  for (const el of document.querySelectorAll(selector)) {
    if (el.hasAttribute("data-hydrated")) continue;
    const name = el.getAttribute("data-island");
    if (!name) continue;
    const entry = registry.get(name);
    if (!entry) {
      console.warn("No React module registered for island", name);
      continue;
    }
    scheduleHydration(el, entry);
  }
}

window.__qovi = { hydrateIslands, unmountAll };
window["__qoviHydrateIslands"] = hydrateIslands;
hydrateIslands();
