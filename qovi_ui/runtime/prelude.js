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
    if (!shown || getComputedStyle(shown).display === "contents") return false;
    for (let node = shown; node && node !== content; node = node.parentElement) {
      if (getComputedStyle(node).display === "none") return false;
      const parent = node.parentElement;
      if (parent && parent.localName === "details" && !parent.hasAttribute("open") && !isDetailsSummary(node)) return false;
    }
    const visibility = getComputedStyle(shown).visibility;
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
    const style = getComputedStyle(el);
    const scrolls = (value) => value === "auto" || value === "scroll";
    return (overflowsY && scrolls(style.overflowY)) || (overflowsX && scrolls(style.overflowX));
  }

  function isRadio(el) {
    return el.localName === "input" && el.type === "radio";
  }

  // Tab reaches a named group of radio buttons (one name in one form) at one button: the
  // checked one, or the first when none that Tab could reach is checked.
  function isGroupEntry(radio) {
    if (radio.name === "") return true;
    const group = Array.prototype.filter.call(radio.getRootNode().querySelectorAll("input"),
      (other) => isRadio(other) && other.name === radio.name && other.form === radio.form && isTabStop(other, null));
    return (group.find((other) => other.checked) || group[0]) === radio;
  }

  // The elements under `content` that the browser's Tab reaches, in tree order.
  function tabStops(content) {
    const stops = [];
    const scrollBoxes = [];
    for (const el of content.querySelectorAll("*")) {
      if (el.matches(TAB_CANDIDATES)) {
        if (isTabStop(el, content) && (!isRadio(el) || isGroupEntry(el))) stops.push(el);
      } else if (isScrollBox(el) && isShown(el, content)) {
        scrollBoxes.push(el);
      }
    }
    if (scrollBoxes.length === 0) return stops;
    const holdsStop = (box) => stops.some((el) => box.contains(el)) || scrollBoxes.some((el) => el !== box && box.contains(el));
    const reached = new Set(stops.concat(scrollBoxes.filter((box) => !holdsStop(box))));
    return Array.prototype.filter.call(content.querySelectorAll("*"), (el) => reached.has(el));
  }

  // A stop's place in the Tab order: positive tabindex values first, lowest first, then the
  // others (0); in document order within each value.
  function tabRank(el) {
    return Math.max(tabindexOf(el) || 0, 0);
  }

  function inTabOrder(stops) {
    const key = (el) => (tabRank(el) === 0 ? Infinity : tabRank(el));
    return stops.map((el, i) => [el, i]).sort((a, b) => key(a[0]) - key(b[0]) || a[1] - b[1]).map((pair) => pair[0]);
  }

  // Whether `el` comes after `from` in tree order (before it with `back`; an element's
  // ancestors come before it).
  function isPast(from, el, back) {
    return !!(from.compareDocumentPosition(el) & (back ? Node.DOCUMENT_POSITION_PRECEDING : Node.DOCUMENT_POSITION_FOLLOWING));
  }

  // The first of `stops` (in tree order) past `from` the given way that `accepts`.
  function nearestPast(stops, from, back, accepts) {
    const list = back ? stops.slice().reverse() : stops;
    return list.find((el) => isPast(from, el, back) && accepts(el)) || null;
  }

  // Keeps Tab inside `content`, in the browser's own order. The browser makes every step it
  // would make within the content (from the content itself or an element outside the Tab
  // order, to the nearest stop in tree order); the trap steps in where the browser would
  // leave the content, or would reach a stop that is not the content's next one: it wraps
  // from the last stop to the first and, with Shift, from the first to the last; from
  // outside the content Tab goes to the first stop and Shift+Tab to the last; steps to and
  // from positive tabindex values, which the browser would take across the whole page, are
  // made here in the content's own order; a nested overlay that is closing is passed over.
  // A content without a stop keeps the focus.
  function trapTab(content, event) {
    const back = event.shiftKey;
    const reached = tabStops(content);
    const stops = reached.filter((el) => !el.closest(CLOSED_LAYER));
    if (stops.length === 0) {
      event.preventDefault();
      if (document.activeElement !== content) content.focus();
      return;
    }
    const order = inTabOrder(stops);
    const end = back ? order[order.length - 1] : order[0];
    const from = document.activeElement;
    const at = order.indexOf(from);
    let next = end;
    if (at >= 0) next = order[(at + (back ? order.length - 1 : 1)) % order.length];
    else if (content.contains(from)) next = nearestPast(stops, from, back, () => true) || end;
    // Where the browser's own step goes: to the nearest stop in tree order of the same
    // tabindex as the focused element, or of any from an element outside the Tab order.
    if (content.contains(from)) {
      const own = at >= 0 ? tabRank(from) : tabindexOf(from) !== null ? tabindexOf(from) : tabbableByItself(from) ? 0 : -1;
      if (nearestPast(reached, from, back, (el) => own < 0 || tabRank(el) === own) === next) return;
    }
    event.preventDefault();
    next.focus();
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
      if (content) trapTab(content, event);
    },

    handleClick(target, event) {
      return Modal.handleClick(this, target, event);
    },

    handleKeydown(event) {
      return Modal.handleKeydown(this, event);
    },
  };
