// Markup of the components that have no server render in this repository yet, written
// with the hooks, states and inline styles those components write (classes left out).
// The calendar, the data table, the dropdown menu, the menubar and the one-time-code input
// come from the real components instead (harness.mjs, `component`).

const attrs = (map) =>
  Object.entries(map)
    .filter(([, v]) => v !== undefined && v !== null)
    .map(([k, v]) => ` ${k}="${v}"`)
    .join("");

// A dialog (content nested in the overlay), or a sheet (`sheet: true`, content beside it).
export function dialog({ id = "d", sheet = false, body = "" } = {}) {
  const content = sheet
    ? `<div data-sheet-content="" data-side="right" data-state="closed" tabindex="-1" id="${id}-content">${body}<span data-dialog-close=""><button type="button" id="${id}-close">Close</button></span></div>`
    : `<div data-dialog-content="" role="dialog" data-state="closed" tabindex="-1" id="${id}-content">${body}<span data-dialog-close=""><button type="button" id="${id}-close">Close</button></span></div>`;
  const portal = sheet
    ? `<div data-dialog-overlay="" data-state="closed" aria-hidden="true" id="${id}-overlay"></div>${content}`
    : `<div data-dialog-overlay="" data-state="closed" id="${id}-overlay">${content}</div>`;
  return (
    `<div data-dialog-root="" data-dialog-id="${id}" data-state="closed" id="${id}">` +
    `<button type="button" data-dialog-trigger="" aria-haspopup="dialog" id="${id}-trigger">Open</button>` +
    `<div data-dialog-portal="" data-state="closed" style="display: none;" id="${id}-portal">${portal}</div></div>`
  );
}

export function drawer({ id = "dr", direction = "bottom" } = {}) {
  return (
    `<div data-drawer-root="" data-state="closed" id="${id}">` +
    `<button type="button" data-drawer-trigger="" id="${id}-trigger">Open</button>` +
    `<div data-drawer-portal="" data-state="closed" style="display: none;" id="${id}-portal">` +
    `<div data-drawer-overlay="" data-state="closed" id="${id}-overlay"></div>` +
    `<div data-drawer-content="" data-direction="${direction}" data-state="closed" tabindex="-1" id="${id}-content">` +
    `<div data-drawer-handle="" id="${id}-handle"></div><button type="button" id="${id}-ok">OK</button>` +
    `<span data-drawer-close=""><button type="button" id="${id}-close">Close</button></span></div></div></div>`
  );
}

export function popover({ id = "p", side, align } = {}) {
  return (
    `<div data-popover-root=""${attrs({ "data-side": side, "data-align": align })} data-state="closed" style="position: relative; display: inline-block;" id="${id}">` +
    `<button type="button" data-popover-trigger="" aria-haspopup="dialog" aria-expanded="false" id="${id}-trigger">Open</button>` +
    `<div data-popover-content="" data-state="closed" tabindex="-1" style="display: none; position: absolute;" id="${id}-content">` +
    `<input id="${id}-input"><button type="button" data-popover-close="" id="${id}-close">x</button></div></div>`
  );
}

export function tooltip({ id = "t", side, align, delay } = {}) {
  return (
    `<div data-tooltip-root=""${attrs({ "data-side": side, "data-align": align, "data-delay": delay })} data-state="closed" style="position: relative; display: inline-block;" id="${id}">` +
    `<span data-tooltip-trigger="" tabindex="0" id="${id}-trigger"><b id="${id}-icon">?</b></span>` +
    `<div data-tooltip-content="" role="tooltip" data-state="closed" style="display: none; position: absolute;" id="${id}-content">Tip</div></div>`
  );
}

// Items: [{value, disabled}]
export function accordion({ id = "a", type, collapsible, value, items = ["a", "b", "c"] } = {}) {
  const rows = items
    .map((item) => (typeof item === "string" ? { value: item } : item))
    .map(
      ({ value: v, disabled }) =>
        `<div data-accordion-item="" data-value="${v}" data-state="closed"${attrs({ "data-disabled": disabled ? "true" : undefined })} id="${id}-${v}">` +
        `<h3><button type="button" data-accordion-trigger="" aria-expanded="false" id="${id}-${v}-trigger">${v}</button></h3>` +
        `<div data-accordion-content="" role="region" data-state="closed" hidden id="${id}-${v}-content">${v} text</div></div>`
    )
    .join("");
  return `<div data-accordion-root=""${attrs({ "data-type": type, "data-collapsible": collapsible, "data-value": value })} id="${id}">${rows}</div>`;
}

export function collapsible({ id = "c", state, disabled } = {}) {
  return (
    `<div data-collapsible-root=""${attrs({ "data-state": state, "data-disabled": disabled })} id="${id}">` +
    `<button type="button" data-collapsible-trigger="" id="${id}-trigger">Toggle</button>` +
    `<div data-collapsible-content="" class="data-[state=closed]:hidden" id="${id}-content">More</div></div>`
  );
}

export function avatar({ id = "av", src, fallback = true } = {}) {
  const image = src === undefined ? "" : `<img data-avatar-image="" src="${src}" alt="" id="${id}-image">`;
  const fb = fallback ? `<span data-avatar-fallback="" id="${id}-fallback">AB</span>` : "";
  return `<span data-avatar="" data-size="md" id="${id}">${image}${fb}</span>`;
}

// Triggers: [{value, disabled}] or plain values.
export function tabs({ id = "tb", value, orientation, mode, loop, triggers = ["one", "two", "three"] } = {}) {
  const list = triggers
    .map((t) => (typeof t === "string" ? { value: t } : t))
    .map(
      ({ value: v, disabled }) =>
        `<button type="button" role="tab" data-tabs-trigger="" data-value="${v}" data-state="inactive" aria-selected="false" tabindex="-1"${attrs({ "data-disabled": disabled ? "true" : undefined })} id="${id}-${v}">${v}</button>`
    )
    .join("");
  const panels = triggers
    .map((t) => (typeof t === "string" ? t : t.value))
    .map((v) => `<div data-tabs-content="" data-value="${v}" role="tabpanel" data-state="inactive" hidden id="${id}-${v}-panel">${v}</div>`)
    .join("");
  return (
    `<div data-tabs-root=""${attrs({ "data-value": value, "data-orientation": orientation, "data-activation-mode": mode })} id="${id}">` +
    `<div data-tabs-list="" role="tablist"${attrs({ "data-loop": loop })}>${list}</div>${panels}</div>`
  );
}

export function toggle({ id = "tg", state, disabled } = {}) {
  return `<button type="button" data-toggle=""${attrs({ "data-state": state, "data-disabled": disabled })} aria-pressed="false" id="${id}">B</button>`;
}

export function switchButton({ id = "sw", state = "unchecked", disabled = false, dataDisabled } = {}) {
  return (
    `<button type="button" role="switch" data-switch="" data-state="${state}" aria-checked="false"${attrs({ "data-disabled": dataDisabled })}${disabled ? " disabled" : ""} id="${id}">` +
    `<span data-switch-thumb="" data-state="${state}" id="${id}-thumb"></span></button>`
  );
}

export function toaster(extra = {}) {
  return (
    `<section aria-label="Notifications alt+T" tabindex="-1">` +
    `<ol data-sonner-toaster=""${attrs({ "data-position": "bottom-right", ...extra })} id="toaster"></ol></section>`
  );
}

// Panels: [{min, max}] sizes in percent.
export function resizable({ id = "rz", orientation = "horizontal", panels = [{}, {}] } = {}) {
  const parts = panels.map(
    ({ min, max }, i) =>
      `<div data-slot="resizable-panel"${attrs({ "data-min-size": min, "data-max-size": max })} style="flex: 50 1 0%;" id="${id}-p${i}"></div>`
  );
  const handles = parts.map((p, i) =>
    i === 0 ? p : `<div data-slot="resizable-handle" tabindex="0" id="${id}-h${i}"></div>${p}`
  );
  return `<div data-slot="resizable-panel-group" data-orientation="${orientation}" id="${id}">${handles.join("")}</div>`;
}

export function sidebar({ id = "sb", state = "expanded", mode = "offcanvas" } = {}) {
  return (
    `<div data-sidebar-provider="" data-state="${state}" id="${id}">` +
    `<div data-slot="sidebar-gap" data-state="${state}" id="${id}-gap"></div>` +
    `<div data-slot="sidebar" data-state="${state}" data-collapsible-mode="${mode}" data-collapsible="" id="${id}-sidebar">` +
    `<button data-sidebar-rail="" id="${id}-rail"></button></div>` +
    `<main><button data-sidebar-trigger="" id="${id}-trigger">Menu</button><input id="${id}-input"></main></div>`
  );
}

export function carousel({ id = "cr", items = 5, orientation } = {}) {
  const list = Array.from({ length: items }, (_, i) => `<div data-carousel-item="" id="${id}-i${i}">${i}</div>`).join("");
  return (
    `<div data-carousel=""${attrs({ "data-orientation": orientation })} id="${id}">` +
    `<div data-carousel-content="" id="${id}-viewport"><div id="${id}-track">${list}</div></div>` +
    `<button data-carousel-previous="" id="${id}-prev">Prev</button><button data-carousel-next="" id="${id}-next">Next</button></div>`
  );
}
