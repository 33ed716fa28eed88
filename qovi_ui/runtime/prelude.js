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

  // The elements that may stand in the browser's Tab order: the controls, links, frames and
  // media with controls that Tab reaches by themselves, details summaries, editable regions,
  // and anything with a tabindex. `isTabStop` decides for each.
  const TAB_CANDIDATES =
    'a[href], button, input, select, textarea, iframe, audio[controls], video[controls], summary, ' +
    "[contenteditable], [tabindex]";

  // The element's own tabindex when it sets a valid integer, else null (an invalid value
  // counts as none).
  function tabindexOf(el) {
    const value = el.getAttribute("tabindex");
    return value !== null && /^[\t\n\f\r ]*[-+]?[0-9]/.test(value) ? parseInt(value, 10) : null;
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

  // Whether the browser's Tab brings the focus to `el`, an element under `content` that
  // matches TAB_CANDIDATES, as it does by itself: a tabindex of 0 or more, or none on an
  // element Tab reaches by itself; enabled (a disabled fieldset disables the controls in it,
  // but not those in its first legend); not inert; in no closed overlay (such as a closed
  // dialog nested in `content`) and no closed details other than in its summary; shown.
  function isTabStop(el, content) {
    const tabindex = tabindexOf(el);
    if (tabindex === null ? !tabbableByItself(el) : tabindex < 0) return false;
    if (el.matches(":disabled") || el.closest("[inert]") || el.closest(CLOSED_LAYER)) return false;
    for (let node = el; node && node !== content; node = node.parentElement) {
      if (node.hidden || getComputedStyle(node).display === "none") return false;
      const parent = node.parentElement;
      if (parent && parent.localName === "details" && !parent.hasAttribute("open") && !isDetailsSummary(node)) return false;
    }
    const visibility = getComputedStyle(el).visibility;
    return visibility !== "hidden" && visibility !== "collapse";
  }

  // Radio buttons of one named group in one form are one stop of the Tab order.
  function sameStop(a, b) {
    if (a === b) return true;
    const radio = (el) => el.localName === "input" && el.type === "radio";
    return radio(a) && radio(b) && a.name !== "" && a.name === b.name && a.form === b.form;
  }

  // The stops under `content` in the browser's Tab order: positive tabindex values first,
  // lowest first, then the others, each in document order.
  function tabStops(content) {
    const stops = Array.prototype.filter.call(content.querySelectorAll(TAB_CANDIDATES), (el) => isTabStop(el, content));
    const rank = (el) => Math.max(tabindexOf(el) || 0, 0);
    const order = (a, b) => (rank(a) === 0) - (rank(b) === 0) || rank(a) - rank(b);
    return stops.map((el, i) => [el, i]).sort((a, b) => order(a[0], b[0]) || a[1] - b[1]).map((pair) => pair[0]);
  }

  // Where Tab enters the stop of `el`: a radio group at its checked button, else its first.
  function entryOf(el, stops) {
    const group = stops.filter((other) => sameStop(other, el));
    return group.find((other) => other.checked) || group[0];
  }

  // Keeps Tab inside `content`. From the last stop Tab wraps to the first and, with Shift,
  // from the first to the last; from the content itself or anything that is no stop, Tab
  // goes to the first stop and Shift+Tab to the last. A step to or from a stop with a
  // positive tabindex is made here too, since the browser's own order would first visit
  // such stops anywhere on the page. Every other step is left to the browser, which also
  // steps through the parts of a control on its own (a date's fields, a frame's contents).
  function trapTab(content, event) {
    const stops = tabStops(content);
    if (stops.length === 0) return;
    const step = event.shiftKey ? -1 : 1;
    const at = stops.findIndex((el) => sameStop(el, document.activeElement));
    let next = at;
    if (at < 0) {
      next = event.shiftKey ? stops.length - 1 : 0;
    } else {
      do {
        next += step;
      } while (next >= 0 && next < stops.length && sameStop(stops[next], stops[at]));
      if (next < 0 || next >= stops.length) next = event.shiftKey ? stops.length - 1 : 0;
      else if (!(tabindexOf(stops[at]) > 0 || tabindexOf(stops[next]) > 0)) return;
    }
    event.preventDefault();
    entryOf(stops[next], stops).focus();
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
