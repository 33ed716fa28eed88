/*
 * Qovi UI - Hydration Runtime
 *
 * One event delegation system for all interactive components. The server renders plain
 * HTML with data-* hooks, ARIA attributes and state attributes; each component family
 * registers a handler here, and the runtime dispatches events to them. Handlers find
 * their elements at event time (closest() from the target, or the first open root of
 * their family), so no component is registered or looked up in advance and markup
 * inserted later works with the delegated events too.
 *
 * Plain browser JavaScript: no framework, no modules, no build step. Loaded with defer.
 */
(function () {
  "use strict";

  // Per-element state; an element's state is collected together with the element.
  const componentState = new WeakMap();

  function getState(element, defaults) {
    let state = componentState.get(element);
    if (!state) {
      state = Object.assign({}, defaults || {});
      componentState.set(element, state);
    }
    return state;
  }

  // Small shared helpers.

  function isElement(node) {
    return !!node && node.nodeType === 1;
  }

  // The computed style, for an element of this page or of one of its frames.
  function styleOf(el) {
    return el.ownerDocument.defaultView.getComputedStyle(el);
  }

  function stateOf(element) {
    return element.getAttribute("data-state");
  }

  function setState(element, value) {
    if (element) element.setAttribute("data-state", value);
  }

  // Runs `fn` once, on the element's next "animationend".
  function onNextAnimationEnd(element, fn) {
    element.addEventListener("animationend", function handler() {
      element.removeEventListener("animationend", handler);
      fn();
    });
  }

  // The end of an animated close: whichever comes first of the element's next
  // "animationend" and the fallback timer clears `isAnimating` and calls `finish`.
  function finishAfterAnimation(state, element, fallbackMs, finish) {
    onNextAnimationEnd(element, function () {
      state.isAnimating = false;
      finish();
    });
    setTimeout(function () {
      if (state.isAnimating) {
        state.isAnimating = false;
        finish();
      }
    }, fallbackMs);
  }

  // The first element in the list whose attribute has exactly this value. Used instead
  // of building an attribute selector from a value, so that no value can break a query.
  function findByAttr(elements, name, value) {
    for (const element of elements) {
      if (element.getAttribute(name) === value) return element;
    }
    return null;
  }

  // What a trigger's focus falls on: the trigger itself or the first control inside it.
  const FOCUSABLE = 'button, [href], input, select, textarea, [tabindex]:not([tabindex="-1"])';

  // The elements under `root` that match `selector` and belong to `root` itself, not to an
  // instance of the same family (`rootSelector`) nested inside it.
  function ownParts(root, selector, rootSelector) {
    return Array.prototype.filter.call(root.querySelectorAll(selector), (el) => el.closest(rootSelector) === root);
  }

  // The elements that may stand in the browser's Tab order by their markup: the controls,
  // links, image-map areas, frames and media with controls that Tab reaches by themselves,
  // details summaries, editable regions, and anything with a tabindex. `isTabStop` decides
  // for each. Scroll boxes are the other stops (`isScrollBox`).
  const TAB_CANDIDATES =
    'a[href], area[href], button, input, select, textarea, iframe, audio[controls], video[controls], ' +
    "summary, [contenteditable], [tabindex]";

  // The element's own tabindex when it sets one the browser accepts, else null: an integer
  // of the 32-bit range (a value beyond it is ignored, as an invalid one is).
  function tabindexOf(el) {
    const value = el.getAttribute("tabindex");
    const digits = value === null ? null : /^[\t\n\f\r ]*([-+]?[0-9]+)/.exec(value);
    if (!digits) return null;
    const n = parseInt(digits[1], 10);
    return n >= -2147483648 && n <= 2147483647 ? n : null;
  }

  // Whether `contenteditable` makes the element editable (true), not editable (false), or
  // leaves that to its parent (null: no value, or one the browser ignores).
  function editableByAttribute(el) {
    const value = el.getAttribute("contenteditable");
    if (value === null) return null;
    const v = value.toLowerCase();
    if (v === "" || v === "true" || v === "plaintext-only") return true;
    return v === "false" ? false : null;
  }

  // An editable region's outermost element, which Tab reaches; the elements inside it are
  // part of the same editing and are not stops of their own.
  function isEditingHost(el) {
    if (editableByAttribute(el) !== true) return false;
    for (let node = el.parentElement; node; node = node.parentElement) {
      const editable = editableByAttribute(node);
      if (editable !== null) return !editable;
    }
    return true;
  }

  // The summary that opens and closes a details element: its first summary child.
  function isDetailsSummary(el) {
    const details = el.parentElement;
    return el.localName === "summary" && !!details && details.localName === "details" &&
      details.querySelector(":scope > summary") === el;
  }

  // Whether Tab stops at `el` without a tabindex of its own.
  function tabbableByItself(el) {
    switch (el.localName) {
      case "a":
      case "area":
        return el.hasAttribute("href");
      case "button":
      case "select":
      case "textarea":
      case "iframe":
        return true;
      case "input":
        return el.type !== "hidden";
      case "audio":
      case "video":
        return el.hasAttribute("controls");
      case "summary":
        return isDetailsSummary(el);
      default:
        return isEditingHost(el);
    }
  }

  // The overlay parts that hold a root's content, closed in `data-state` as soon as the root
  // starts closing, while they may still show during their hide animation.
  const CLOSED_LAYER =
    '[data-dialog-portal]:not([data-state="open"]), [data-drawer-portal]:not([data-state="open"]), ' +
    '[data-popover-content]:not([data-state="open"])';

  // The image that shows an area: the first that uses the area's map.
  function imageOfArea(area) {
    const map = area.closest("map");
    const name = map && (map.getAttribute("name") || map.id);
    if (!name) return null;
    return Array.prototype.find.call(area.getRootNode().querySelectorAll("img[usemap]"),
      (img) => img.getAttribute("usemap") === "#" + name) || null;
  }

  // Whether the browser lets Tab focus `el`, an element under `content` (the walk up stops
  // there; null walks to the top): enabled (a disabled fieldset disables the controls in
  // it, but not those in its first legend); not inert; with a box of its own (an area shows
  // with its image; a `display: contents` element has none); shown, in no closed details
  // other than in its summary.
  function isShown(el, content) {
    if (el.matches(":disabled") || el.closest("[inert]")) return false;
    const shown = el.localName === "area" ? imageOfArea(el) : el;
    if (!shown || styleOf(shown).display === "contents") return false;
    for (let node = shown; node && node !== content; node = node.parentElement) {
      if (styleOf(node).display === "none") return false;
      const parent = node.parentElement;
      if (parent && parent.localName === "details" && !parent.hasAttribute("open") && !isDetailsSummary(node)) return false;
    }
    const visibility = styleOf(shown).visibility;
    return visibility !== "hidden" && visibility !== "collapse";
  }

  // Whether the browser's Tab brings the focus to `el`, an element that matches
  // TAB_CANDIDATES, as it does by itself: a tabindex of 0 or more, or none on an element Tab
  // reaches by itself, shown and enabled.
  function isTabStop(el, content) {
    const tabindex = tabindexOf(el);
    if (tabindex === null ? !tabbableByItself(el) : tabindex < 0) return false;
    return isShown(el, content);
  }

  // A box that scrolls its overflow. Tab reaches it (to scroll it by the keys) when no stop
  // lies inside it.
  function isScrollBox(el) {
    const overflowsY = el.scrollHeight > el.clientHeight;
    const overflowsX = el.scrollWidth > el.clientWidth;
    if (!overflowsX && !overflowsY) return false;
    const style = styleOf(el);
    const scrolls = (value) => value === "auto" || value === "scroll";
    return (overflowsY && scrolls(style.overflowY)) || (overflowsX && scrolls(style.overflowX));
  }

  function isRadio(el) {
    return el.localName === "input" && el.type === "radio";
  }

  // The radio of each group that last had the focus, per tree (a document or a shadow root):
  // with none checked, the browser enters the group there, in both directions.
  const focusedRadios = new WeakMap();

  function sameGroup(a, b) {
    return a.name === b.name && a.form === b.form && a.getRootNode() === b.getRootNode();
  }

  function rememberRadio(radio) {
    if (radio.name === "") return;
    const tree = radio.getRootNode();
    const kept = (focusedRadios.get(tree) || []).filter((other) => other.isConnected && !sameGroup(other, radio));
    kept.push(radio);
    focusedRadios.set(tree, kept);
  }

  // Tab reaches a named group of radio buttons (one name in one form, in one tree) at the
  // checked one that Tab could reach; with none, at the one that last had the focus, whether
  // Tab can reach it or not (then the group has no stop); before that, at each of them (the
  // nearest the given way: a group's first going forward, its last going back).
  function isGroupEntry(radio) {
    if (radio.name === "") return true;
    const group = Array.prototype.filter.call(radio.getRootNode().querySelectorAll("input"),
      (other) => isRadio(other) && sameGroup(other, radio));
    const checked = group.find((other) => other.checked && isTabStop(other, null));
    if (checked) return checked === radio;
    const remembered = (focusedRadios.get(radio.getRootNode()) || []).find((other) => group.includes(other));
    return !remembered || remembered === radio;
  }

  // The elements whose own stops the page cannot see: Tab steps through a media player's
  // controls and a date or time field's parts while the element keeps the focus.
  const OPAQUE = 'audio[controls], video[controls], input[type="date"], input[type="time"], input[type="datetime-local"]';

  function isOpaque(el) {
    return el.matches(OPAQUE);
  }

  // A frame's document when the page may reach into it (same origin), else null.
  function frameDocument(frame) {
    try {
      return frame.contentDocument;
    } catch (e) {
      return null;
    }
  }

  // The element that has the focus, inside open shadow roots and same-origin frames.
  function deepActive(doc) {
    let el = doc.activeElement;
    for (;;) {
      if (el && el.shadowRoot && el.shadowRoot.activeElement) {
        el = el.shadowRoot.activeElement;
      } else if (el && el.localName === "iframe") {
        const inner = frameDocument(el);
        if (!inner || !inner.activeElement || inner.activeElement === inner.body) return el;
        el = inner.activeElement;
      } else {
        return el;
      }
    }
  }

  // One step up the page as it is shown: from a shadow root to its host, from a frame's
  // document to the frame.
  function shownParent(node) {
    const parent = node.parentNode;
    if (!parent) return null;
    if (parent.nodeType === 11) return parent.host || null;
    if (parent.nodeType === 9) return parent.defaultView ? parent.defaultView.frameElement : null;
    return parent;
  }

  // Whether `node` lies in `container`, through shadow roots and frames.
  function holds(container, node) {
    for (let n = node; n; n = shownParent(n)) if (n === container) return true;
    return false;
  }

  // The children as shown: a shadow host's shadow tree, a slot's assigned elements (its own
  // children when none are assigned), a details element's summary before the rest.
  function shownChildren(el) {
    if (el.shadowRoot) return el.shadowRoot.children;
    if (el.localName === "details") {
      const children = Array.from(el.children);
      const summary = children.find(isDetailsSummary);
      return summary ? [summary].concat(children.filter((child) => child !== summary)) : children;
    }
    if (el.localName === "slot" && el.assignedElements) {
      const assigned = el.assignedElements();
      if (assigned.length > 0) return assigned;
    }
    return el.children;
  }

  // A stop's place in the Tab order of its tree: positive tabindex values first, lowest
  // first, then the others (0).
  function tabRank(el) {
    return Math.max(tabindexOf(el) || 0, 0);
  }

  // Groups of stops, each with the rank of the element that holds them, in Tab order.
  function ordered(items) {
    const key = (item) => (item.rank === 0 ? Infinity : item.rank);
    return items
      .map((item, i) => [item, i])
      .sort((a, b) => key(a[0]) - key(b[0]) || a[1] - b[1])
      .flatMap((pair) => pair[0].stops);
  }

  // The stops under `content` in the browser's Tab order, as the page is shown: a shadow
  // tree's stops at its host (after the host when that is a stop of its own, not at all when
  // the host has a negative tabindex), slotted elements at their slot, a frame's stops at the
  // frame (the frame itself when it has none), each tree's positive tabindex values first
  // within it. The content is a stop when Tab reaches it.
  // `place` maps each element looked at to its place in the shown tree; `onFrame` is called
  // with each same-origin frame's document.
  function tabOrder(content, onFrame) {
    const place = new Map([[content, -1]]);
    const collect = (children, items, top) => {
      for (const el of children) {
        place.set(el, place.size);
        // Nothing under an undisplayed element is shown; an area shows with its image.
        if (el.hasAttribute("inert") || el.hasAttribute("data-focus-stand-in")) continue;
        if (el.localName !== "area" && styleOf(el).display === "none") continue;
        if (el.shadowRoot) {
          const own = tabindexOf(el);
          if (own !== null && own < 0) continue;
          const inner = [];
          collect(el.shadowRoot.children, inner, top);
          const host = el.matches(TAB_CANDIDATES) && !el.shadowRoot.delegatesFocus && isTabStop(el, top) ? [el] : [];
          items.push({ rank: tabRank(el), stops: host.concat(ordered(inner)) });
        } else if (el.localName === "iframe") {
          if (!isTabStop(el, top)) continue;
          const doc = frameDocument(el);
          const inner = [];
          if (doc && doc.body) {
            if (onFrame) onFrame(doc);
            collect(doc.body.children, inner, null);
          }
          items.push({ rank: tabRank(el), stops: inner.length > 0 ? ordered(inner) : [el] });
        } else if (el.matches(TAB_CANDIDATES)) {
          if (isTabStop(el, top) && (!isRadio(el) || isGroupEntry(el))) items.push({ rank: tabRank(el), stops: [el] });
          collect(shownChildren(el), items, top);
        } else if (isScrollBox(el) && isShown(el, top)) {
          // Tab reaches a box that scrolls when no stop lies inside it.
          const inner = [];
          collect(shownChildren(el), inner, top);
          items.push(...(inner.length > 0 ? inner : [{ rank: 0, stops: [el] }]));
        } else {
          collect(shownChildren(el), items, top);
        }
      }
    };
    const items = [];
    collect(shownChildren(content), items, content);
    const stops = ordered(items);
    if (content.matches(TAB_CANDIDATES) && isTabStop(content, null)) stops.unshift(content);
    return { stops, place };
  }

  // The stop nearest to `from` in the shown tree the given way, or null.
  function nearestPast(stops, place, from, back) {
    const at = place.get(from);
    if (at === undefined) return null;
    let best = null;
    for (const el of stops) {
      const p = place.get(el);
      if ((back ? p < at : p > at) && (!best || (back ? p > place.get(best) : p < place.get(best)))) best = el;
    }
    return best;
  }

  // From a frame's own document (the focus in none of its elements) Tab goes to the frame's
  // first stop and Shift+Tab to its last.
  function frameEnd(stops, from, back) {
    if (from.localName !== "iframe") return null;
    const inner = stops.filter((el) => el !== from && holds(from, el));
    return inner.length === 0 ? null : back ? inner[inner.length - 1] : inner[0];
  }

  // Whether the browser's own step from `from` goes to `next`: both in one tree, no positive
  // tabindex on the way, `next` past `from` the given way with no stop between them (not even
  // one of a closing layer, in `all`), and `next` neither a radio (the browser picks a
  // group's stop by rules of its own) nor a frame.
  function browserStepsTo(all, place, from, next, back) {
    if (from.getRootNode() !== next.getRootNode() || isRadio(next) || next.localName === "iframe") return false;
    if (tabRank(next) !== 0 || (all.includes(from) && tabRank(from) !== 0)) return false;
    const a = place.get(from);
    const b = place.get(next);
    if (a === undefined || (back ? b >= a : b <= a)) return false;
    return !all.some((el) => el !== next && (back ? place.get(el) < a && place.get(el) > b : place.get(el) > a && place.get(el) < b));
  }

  // While an element whose own stops the page cannot see has the focus (a player: Chromium
  // also keeps the keys of some of its controls from the page), a focusable stand-in on each
  // side of it catches the browser's step out of it, which the trap then takes on to its own
  // next stop. They take no room and carry `data-focus-stand-in`, for a page's own scripts and
  // styles to pass over; they go when the focus goes elsewhere. `launching` marks the one the
  // trap focuses itself, to let the browser step back into the element from it.
  let standIns = null;

  function dropStandIns() {
    if (!standIns) return;
    standIns.before.remove();
    standIns.after.remove();
    standIns = null;
  }

  function standInFor(owner) {
    const el = owner.ownerDocument.createElement("span");
    el.tabIndex = tabRank(owner);
    el.setAttribute("aria-hidden", "true");
    el.setAttribute("data-focus-stand-in", "");
    el.style.cssText = "position: fixed; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); outline: none;";
    return el;
  }

  function guardOpaque(owner) {
    if (standIns && standIns.owner === owner) return standIns;
    dropStandIns();
    standIns = { owner, before: standInFor(owner), after: standInFor(owner), launching: false };
    owner.before(standIns.before);
    owner.after(standIns.after);
    return standIns;
  }

  // Each focus move: a stand-in hands the focus on (true), a focus elsewhere drops them.
  function passStandIn(target, content) {
    if (standIns && (target === standIns.before || target === standIns.after)) {
      if (standIns.launching) {
        standIns.launching = false;
      } else {
        const back = target === standIns.before;
        const owner = standIns.owner;
        dropStandIns();
        if (content) focusStop(trapNext(content, owner, back).next, back, null);
      }
      return true;
    }
    if (standIns && target !== standIns.owner) dropStandIns();
    if (content && isOpaque(target) && holds(content, target)) guardOpaque(target);
    return false;
  }

  // The way of the last Tab key given to a trap (true: back), for the focus that escapes.
  const lastTab = { back: false };

  // The stops a trap moves between: the content's, less those of a nested overlay that is
  // closing.
  function trapStops(content, onFrame) {
    const order = tabOrder(content, onFrame);
    return { all: order.stops, place: order.place, stops: order.stops.filter((el) => !el.closest(CLOSED_LAYER)) };
  }

  // The stop a Tab from `from` goes to, with what the trap knows of the content's stops.
  function trapNext(content, from, back, onFrame) {
    const { all, place, stops } = trapStops(content, onFrame);
    if (stops.length === 0) return { all, place, stops, next: null };
    const end = back ? stops[stops.length - 1] : stops[0];
    const at = stops.indexOf(from);
    let next = end;
    if (at >= 0) next = stops[(at + (back ? stops.length - 1 : 1)) % stops.length];
    else if (from && holds(content, from)) next = frameEnd(stops, from, back) || nearestPast(stops, place, from, back) || end;
    return { all, place, stops, next };
  }

  // Focuses a stop. A player entered going back is entered as the browser does, at its last
  // control: from the stand-in after it, by the browser's own step for the key `event`.
  function focusStop(next, back, event) {
    if (event && back && isOpaque(next)) {
      const guards = guardOpaque(next);
      guards.launching = true;
      guards.after.focus({ preventScroll: true });
      return;
    }
    if (event) event.preventDefault();
    next.focus();
  }

  // Keeps Tab inside `content`, in the browser's own order. The browser makes every step it
  // would make within the content to the trap's next stop; the trap makes the others: it
  // wraps from the last stop to the first and, with Shift, from the first to the last; from
  // outside the content Tab goes to the first stop and Shift+Tab to the last; steps into
  // and out of radio groups, shadow trees, frames and positive tabindex values, and past a
  // nested overlay that is closing. Where the focus sits in an element with stops of its own
  // that the page cannot see (a player), the browser steps within it and the stand-ins beside
  // it catch the step out. A content without a stop keeps the focus. Where the focus ends up
  // outside the content anyway, `keepFocusIn` brings it back.
  function trapTab(content, event, onFrame) {
    const back = event.shiftKey;
    lastTab.back = back;
    const from = deepActive(document);
    const { all, place, next } = trapNext(content, from, back, onFrame);
    if (!next) {
      event.preventDefault();
      if (document.activeElement !== content) content.focus();
      return;
    }
    const inside = !!from && holds(content, from);
    if (inside && browserStepsTo(all, place, from, next, back)) return;
    // In a player the browser steps, within it or onto a stand-in beside it.
    if (inside && isOpaque(from)) {
      guardOpaque(from);
      return;
    }
    focusStop(next, back, event);
  }

  // Where the focus landed outside the content (and outside the layers opened from it): back
  // to the stop the last Tab's wrap would reach, or the content when it has none.
  function keepFocusIn(content) {
    const { stops } = trapStops(content);
    const to = stops.length === 0 ? content : lastTab.back ? stops[stops.length - 1] : stops[0];
    to.focus();
  }

  // Keys and focus moves inside a same-origin frame go to the modal traps like the page's
  // own (each frame document once).
  const heardFrames = new WeakSet();

  function listenInFrame(doc) {
    if (heardFrames.has(doc)) return;
    heardFrames.add(doc);
    doc.addEventListener("keydown", function (event) {
      if (event.key === "Tab") Modal.frameTab(event);
    });
    doc.addEventListener("focusin", function (event) {
      Modal.focused(event.composedPath()[0]);
    }, true);
  }

  // Closes the family's open roots that lie in `container` (its popups opened from there).
  function closeOpenRootsIn(family, container) {
    for (const root of container.querySelectorAll(family.selectors.root + '[data-state="open"]')) family.close(root);
  }

  // Focuses a trigger. A trigger may be a plain wrapper around the real button, which
  // cannot take focus itself: then the first focusable element inside it is focused.
  function focusTrigger(trigger) {
    if (!trigger) return;
    const target = trigger.matches(FOCUSABLE) ? trigger : trigger.querySelector(FOCUSABLE) || trigger;
    target.focus();
  }

  // Places a root's content beside the root, in the root's coordinates. Shared by the
  // popover and the tooltip, which differ in their defaults and gap.
  function placeBesideRoot(root, content, defaultSide, defaultAlign, gap) {
    const side = root.getAttribute("data-side") || defaultSide;
    const align = root.getAttribute("data-align") || defaultAlign;
    const W = root.offsetWidth;
    const H = root.offsetHeight;
    const w = content.offsetWidth;
    const h = content.offsetHeight;
    let top = 0;
    let left = 0;
    if (side === "top") {
      top = -h - gap;
    } else if (side === "bottom") {
      top = H + gap;
    } else if (side === "left") {
      top = (H - h) / 2;
      left = -w - gap;
    } else if (side === "right") {
      top = (H - h) / 2;
      left = W + gap;
    }
    if (side === "top" || side === "bottom") {
      if (align === "start") left = 0;
      else if (align === "center") left = (W - w) / 2;
      else if (align === "end") left = W - w;
    } else if (side === "left" || side === "right") {
      if (align === "start") top = 0;
      else if (align === "center") top = (H - h) / 2;
      else if (align === "end") top = H - h;
    }
    content.style.left = left + "px";
    content.style.top = top + "px";
    content.setAttribute("data-side", side);
  }

  // Page scrolling, locked while a dialog or drawer is shown, comes back when the last one
  // closes. A dialog hidden inside a closed one holds no lock.
  function releaseScrollLock() {
    if (Modal.shownRoots().length === 0) document.body.style.overflow = "";
  }

  // Opening, closing, clicks and keys shared by the modal families (dialogs and drawers):
  // a root holding a trigger and a portal, the portal an optional overlay and the content.
  const Modal = {
    // The modal families' handlers (dialog and drawer), listed once they are defined.
    families: [],

    openSelector() {
      return this.families.map((h) => h.selectors.root + '[data-state="open"]').join(", ");
    },

    // The open roots that can be seen, in document order. A root nested in a closed one
    // is hidden with its portal, whatever its own state; of the open roots the last in the
    // document is drawn over the others (a nested one, or one later on the page).
    shownRoots() {
      const open = this.openSelector();
      if (!open) return [];
      const any = this.families.map((h) => h.selectors.root).join(", ");
      const enclosing = (el) => (el.parentElement ? el.parentElement.closest(any) : null);
      return Array.prototype.filter.call(document.querySelectorAll(open), function (root) {
        for (let outer = enclosing(root); outer; outer = enclosing(outer)) {
          if (stateOf(outer) !== "open") return false;
        }
        return true;
      });
    },

    topmost() {
      const shown = this.shownRoots();
      return shown.length > 0 ? shown[shown.length - 1] : null;
    },

    // The popup families (popovers, tooltips, menus), listed once they are defined; each
    // has `closeWithin(container)`, which closes its popups whose root lies in the container,
    // wherever their content now sits.
    popups: [],

    // Closes everything opened from inside `root`, which goes with the root that holds it:
    // the open roots nested in it, innermost first, each by its own family's handler, then
    // the popups.
    closeInside(root) {
      const open = this.openSelector();
      const nested = open ? Array.prototype.slice.call(root.querySelectorAll(open)).reverse() : [];
      for (const inner of nested) {
        const family = this.families.find((h) => inner.matches(h.selectors.root));
        family.close(inner);
      }
      for (const family of this.popups) family.closeWithin(root);
    },

    // What every way of closing a root does at once (keys, buttons, the overlay, a drag, a
    // script): what is open inside it closes, its parts take the closed state, and the page
    // scrolls again unless another root still covers it. `onClose(content)` runs with the
    // states.
    markClosed(root, p, onClose) {
      this.closeInside(root);
      setState(root, "closed");
      setState(p.portal, "closed");
      setState(p.content, "closed");
      setState(p.overlay, "closed");
      if (onClose) onClose(p.content);
      releaseScrollLock();
    },

    parts(handler, root) {
      const s = handler.selectors;
      return {
        portal: root.querySelector(s.portal),
        content: root.querySelector(s.content),
        overlay: root.querySelector(s.overlay),
        trigger: root.querySelector(s.trigger),
      };
    },

    // Shows the portal, locks page scrolling and focuses the content on the next frame.
    // `onOpen(content)` runs after the states are written.
    open(handler, root, onOpen) {
      const state = getState(root, { isAnimating: false });
      if (state.isAnimating) return;  // still closing
      const p = this.parts(handler, root);
      if (!p.portal || !p.content) return;
      setState(root, "open");
      p.portal.style.display = "block";
      setState(p.portal, "open");
      setState(p.content, "open");
      if (onOpen) onOpen(p.content);
      setState(p.overlay, "open");
      document.body.style.overflow = "hidden";
      requestAnimationFrame(function () {
        p.content.focus();
      });
    },

    // Writes the closed states at once and hides the portal once the content's hide
    // animation has played (or after `fallbackMs`). `onClose(content)` runs with the states.
    close(handler, root, fallbackMs, onClose) {
      const state = getState(root, { isAnimating: false });
      if (state.isAnimating || stateOf(root) !== "open") return;
      const p = this.parts(handler, root);
      if (!p.portal || !p.content) return;
      state.isAnimating = true;
      this.markClosed(root, p, onClose);
      finishAfterAnimation(state, p.content, fallbackMs, function () {
        if (stateOf(root) === "closed") p.portal.style.display = "none";
      });
      if (p.trigger) p.trigger.focus();
    },

    // The content of the topmost shown root, or null.
    topContent() {
      const root = this.topmost();
      if (!root) return null;
      const family = this.families.find((h) => root.matches(h.selectors.root));
      return root.querySelector(family.selectors.content);
    },

    // Whether `el` lies in a layer opened from inside `content` and shown elsewhere (an open
    // menu's content at the end of the body).
    inLayerOf(content, el) {
      return this.popups.some(function (family) {
        const home = family.homeOf ? family.homeOf(el) : null;
        return !!home && holds(content, home);
      });
    },

    // Each focus move, wherever on the page or in its frames: a radio is remembered for its
    // group; a stand-in hands the focus on; a focus outside the topmost shown root's content
    // and the layers opened from it goes back into the content.
    focused(target) {
      if (!isElement(target)) return;
      if (isRadio(target)) rememberRadio(target);
      const content = this.topContent();
      if (passStandIn(target, content)) return;
      if (content && !holds(content, target) && !this.inLayerOf(content, target)) keepFocusIn(content);
    },

    // A Tab inside a frame, whose keys never reach the page: the topmost root's trap.
    frameTab(event) {
      const content = this.topContent();
      if (content) trapTab(content, event, listenInFrame);
    },

    handleClick(handler, target, event) {
      const s = handler.selectors;
      const trigger = target.closest(s.trigger);
      if (trigger) {
        const root = trigger.closest(s.root);
        if (root) handler.toggle(root);
        return true;
      }
      const close = target.closest(s.close);
      if (close) {
        const root = close.closest(s.root);
        if (root) handler.close(root);
        return true;
      }
      // Only a click on the overlay itself closes; the content nested in it does not.
      const overlay = target.closest(s.overlay);
      if (overlay && event.target === overlay) {
        const root = overlay.closest(s.root);
        if (root) handler.close(root);
        return true;
      }
      return false;
    },

    // Escape closes the topmost shown root, and Tab stays inside it, when that root is of
    // this handler's family; otherwise the key is left to the family it belongs to.
    handleKeydown(handler, event) {
      if (event.key !== "Escape" && event.key !== "Tab") return false;
      const root = this.topmost();
      if (!root || !root.matches(handler.selectors.root)) return false;
      if (event.key === "Escape") handler.close(root);
      else handler.handleTab(root, event);
      return true;
    },
  };

  // The methods every modal family's handler has alike: toggling, keeping Tab inside the
  // open content, and the shared click and key paths. A family's handler starts
  // from them.
  const ModalHandler = {
    toggle(root) {
      if (stateOf(root) === "open") this.close(root);
      else this.open(root);
    },

    handleTab(root, event) {
      const content = root.querySelector(this.selectors.content);
      if (content) trapTab(content, event, listenInFrame);
    },

    handleClick(target, event) {
      return Modal.handleClick(this, target, event);
    },

    handleKeydown(event) {
      return Modal.handleKeydown(this, event);
    },
  };
