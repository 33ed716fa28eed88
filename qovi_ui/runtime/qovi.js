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

  const FOCUSABLE = 'button, [href], input, select, textarea, [tabindex]:not([tabindex="-1"])';

  // The elements under `root` that match `selector` and belong to `root` itself, not to an
  // instance of the same family (`rootSelector`) nested inside it.
  function ownParts(root, selector, rootSelector) {
    return Array.prototype.filter.call(root.querySelectorAll(selector), (el) => el.closest(rootSelector) === root);
  }

  // Keeps Tab inside `content`: wraps from the last focusable element to the first and,
  // with Shift, from the first to the last.
  function trapTab(content, event) {
    const focusable = content.querySelectorAll(FOCUSABLE);
    if (focusable.length === 0) return;
    const first = focusable[0];
    const last = focusable[focusable.length - 1];
    const active = document.activeElement;
    if (event.shiftKey && active === first) {
      event.preventDefault();
      last.focus();
    } else if (!event.shiftKey && active === last) {
      event.preventDefault();
      first.focus();
    }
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

  // Page scrolling, locked while a dialog or drawer is open, comes back when the last one
  // closes.
  function releaseScrollLock() {
    if (!document.querySelector('[data-dialog-root][data-state="open"], [data-drawer-root][data-state="open"]')) {
      document.body.style.overflow = "";
    }
  }

  // Opening, closing, clicks and keys shared by the modal families (dialogs and drawers):
  // a root holding a trigger and a portal, the portal an optional overlay and the content.
  const Modal = {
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
      setState(root, "closed");
      setState(p.portal, "closed");
      setState(p.content, "closed");
      setState(p.overlay, "closed");
      if (onClose) onClose(p.content);
      releaseScrollLock();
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

    // Escape closes the first open root; Tab stays inside it.
    handleKeydown(handler, event) {
      if (event.key !== "Escape" && event.key !== "Tab") return false;
      const root = document.querySelector(handler.selectors.root + '[data-state="open"]');
      if (!root) return false;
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

  // ===========================================================================
  // DIALOG (dialog, alert dialog, sheet)
  // ===========================================================================

  const Dialog = Object.assign({}, ModalHandler, {
    selectors: {
      root: "[data-dialog-root]",
      trigger: "[data-dialog-trigger]",
      portal: "[data-dialog-portal]",
      content: "[data-dialog-content], [data-sheet-content]",
      overlay: "[data-dialog-overlay]",
      close: "[data-dialog-close]",
    },

    open(root) {
      Modal.open(this, root);
    },

    close(root) {
      Modal.close(this, root, 200);
    },
  });

  // ===========================================================================
  // POPOVER
  // ===========================================================================

  const Popover = {
    selectors: {
      root: "[data-popover-root]",
      trigger: "[data-popover-trigger]",
      content: "[data-popover-content]",
      close: "[data-popover-close]",
    },

    position(root) {
      const content = root.querySelector(this.selectors.content);
      if (content) placeBesideRoot(root, content, "bottom", "center", 8);
    },

    open(root) {
      const state = getState(root, { isAnimating: false });
      if (state.isAnimating) return;
      const content = root.querySelector(this.selectors.content);
      const trigger = root.querySelector(this.selectors.trigger);
      if (!content) return;
      setState(root, "open");
      content.style.display = "block";
      setState(content, "open");
      if (trigger) trigger.setAttribute("aria-expanded", "true");
      this.position(root);
      requestAnimationFrame(function () {
        content.focus();
      });
    },

    close(root) {
      const state = getState(root, { isAnimating: false });
      if (state.isAnimating || stateOf(root) !== "open") return;
      const content = root.querySelector(this.selectors.content);
      const trigger = root.querySelector(this.selectors.trigger);
      if (!content) return;
      state.isAnimating = true;
      setState(root, "closed");
      setState(content, "closed");
      if (trigger) trigger.setAttribute("aria-expanded", "false");
      finishAfterAnimation(state, content, 200, function () {
        if (stateOf(root) === "closed") content.style.display = "none";
      });
      if (trigger) trigger.focus();
    },

    toggle(root) {
      if (stateOf(root) === "open") this.close(root);
      else this.open(root);
    },

    handleClick(target) {
      const trigger = target.closest(this.selectors.trigger);
      const triggerRoot = trigger && trigger.closest(this.selectors.root);
      if (triggerRoot) {
        this.toggle(triggerRoot);
        return true;
      }
      const close = target.closest(this.selectors.close);
      const closeRoot = close && close.closest(this.selectors.root);
      if (closeRoot) {
        this.close(closeRoot);
        return true;
      }
      // Outside click: close the first open popover, and leave the click to the rest.
      const open = document.querySelector(this.selectors.root + '[data-state="open"]');
      if (open) {
        const content = open.querySelector(this.selectors.content);
        const openTrigger = open.querySelector(this.selectors.trigger);
        if (content && openTrigger && !content.contains(target) && !openTrigger.contains(target)) this.close(open);
      }
      return false;
    },

    handleKeydown(event) {
      if (event.key !== "Escape") return false;
      const open = document.querySelector(this.selectors.root + '[data-state="open"]');
      if (!open) return false;
      this.close(open);
      return true;
    },
  };

  // ===========================================================================
  // TOOLTIP
  // ===========================================================================

  const Tooltip = {
    selectors: {
      root: "[data-tooltip-root]",
      trigger: "[data-tooltip-trigger]",
      content: "[data-tooltip-content]",
    },

    position(root) {
      const content = root.querySelector(this.selectors.content);
      if (content) placeBesideRoot(root, content, "top", "center", 6);
    },

    // `watched` is set by the hover and focus listeners: the label then opens only if the
    // pointer or the focus is still on the trigger when the delay has passed.
    show(root, watched) {
      if (stateOf(root) === "open") return;
      const content = root.querySelector(this.selectors.content);
      if (!content) return;
      const raw = root.getAttribute("data-delay");
      // Leading digits count ("150ms" waits 150); a text without digits waits nothing.
      const delay = raw ? parseInt(raw, 10) : 200;
      const state = getState(root);
      const self = this;
      // One pending opening at a time: a second way in (hover, then focus) replaces it.
      if (state.showTimeout) clearTimeout(state.showTimeout);
      state.showTimeout = setTimeout(function () {
        state.showTimeout = null;
        if (watched && !state.hovered && !state.focused) return;
        setState(root, "open");
        content.style.display = "block";
        setState(content, "open");
        self.position(root);
      }, delay);
    },

    hide(root) {
      const state = getState(root);
      if (state.showTimeout) {
        clearTimeout(state.showTimeout);
        state.showTimeout = null;
      }
      if (stateOf(root) !== "open") return;
      const content = root.querySelector(this.selectors.content);
      if (!content) return;
      setState(root, "closed");
      setState(content, "closed");
      const hideIfClosed = function () {
        if (stateOf(root) === "closed") content.style.display = "none";
      };
      onNextAnimationEnd(content, hideIfClosed);
      setTimeout(hideIfClosed, 150);
    },

    // The root whose trigger holds the event's target, if any.
    rootOf(event) {
      if (!isElement(event.target)) return null;
      const trigger = event.target.closest(this.selectors.trigger);
      return trigger && trigger.closest(this.selectors.root);
    },

    init() {
      const self = this;
      // Each listener records whether the pointer (`hovered`) or the focus (`focused`) is
      // on the trigger, then shows or hides.
      const on = function (type, capture, flag, inside) {
        document.addEventListener(
          type,
          function (event) {
            const root = self.rootOf(event);
            if (!root) return;
            getState(root)[flag] = inside;
            if (inside) self.show(root, true);
            else self.hide(root);
          },
          capture
        );
      };
      // mouseenter and mouseleave do not bubble: capture sees them for every element.
      on("mouseenter", true, "hovered", true);
      on("mouseleave", true, "hovered", false);
      on("focusin", false, "focused", true);
      on("focusout", false, "focused", false);
    },

    handleKeydown(event) {
      if (event.key !== "Escape") return false;
      const open = document.querySelector(this.selectors.root + '[data-state="open"]');
      if (!open) return false;
      this.hide(open);
      return true;
    },
  };

  // ===========================================================================
  // ACCORDION
  // ===========================================================================

  const Accordion = {
    selectors: {
      root: "[data-accordion-root]",
      item: "[data-accordion-item]",
      trigger: "[data-accordion-trigger]",
      content: "[data-accordion-content]",
    },

    isSingle(root) {
      return (root.getAttribute("data-type") || "single") === "single";
    },

    showContent(item, content, trigger) {
      setState(item, "open");
      setState(content, "open");
      content.hidden = false;
      if (trigger) trigger.setAttribute("aria-expanded", "true");
      // The open and close keyframes animate the height between 0 and this value.
      content.style.setProperty("--qovi-accordion-height", content.scrollHeight + "px");
    },

    open(item) {
      const root = item.closest(this.selectors.root);
      if (!root) return;
      if (getState(item, { isAnimating: false }).isAnimating) return;
      if (item.getAttribute("data-disabled") === "true") return;
      const content = item.querySelector(this.selectors.content);
      const trigger = item.querySelector(this.selectors.trigger);
      if (!content) return;
      if (this.isSingle(root)) {
        for (const other of this.openItems(root)) {
          if (other !== item) this.close(other, true);
        }
      }
      this.showContent(item, content, trigger);
      this.updateRootValue(root);
    },

    // `replaced` is set when another item of a single accordion opens in its place: the
    // rule that keeps the last open item open does not apply then.
    close(item, replaced) {
      const root = item.closest(this.selectors.root);
      if (!root) return;
      const state = getState(item, { isAnimating: false });
      if (state.isAnimating || stateOf(item) !== "open") return;
      if (!replaced && this.isSingle(root) && root.getAttribute("data-collapsible") !== "true") {
        const open = this.openItems(root);
        if (open.length === 1 && open[0] === item) return;
      }
      const content = item.querySelector(this.selectors.content);
      const trigger = item.querySelector(this.selectors.trigger);
      if (!content) return;
      state.isAnimating = true;
      setState(item, "closed");
      setState(content, "closed");
      if (trigger) trigger.setAttribute("aria-expanded", "false");
      finishAfterAnimation(state, content, 200, function () {
        if (stateOf(item) === "closed") content.hidden = true;
      });
      this.updateRootValue(root);
    },

    toggle(item) {
      if (stateOf(item) === "open") this.close(item);
      else this.open(item);
    },

    // The root's own items; those of an accordion nested in one of them are left alone.
    items(root) {
      return ownParts(root, this.selectors.item, this.selectors.root);
    },

    openItems(root) {
      return this.items(root).filter((item) => stateOf(item) === "open");
    },

    updateRootValue(root) {
      const values = [];
      for (const item of this.openItems(root)) {
        const value = item.getAttribute("data-value");
        if (value) values.push(value);
      }
      root.setAttribute("data-value", values.join(","));
    },

    // Opens the items that each root's data-value lists (comma-separated).
    init() {
      for (const root of document.querySelectorAll(this.selectors.root)) {
        const value = root.getAttribute("data-value");
        if (!value) continue;
        const items = this.items(root);
        for (const part of value.split(",")) {
          const item = findByAttr(items, "data-value", part.trim());
          if (!item) continue;
          const content = item.querySelector(this.selectors.content);
          if (content) this.showContent(item, content, item.querySelector(this.selectors.trigger));
        }
      }
    },

    handleClick(target) {
      const trigger = target.closest(this.selectors.trigger);
      const item = trigger && trigger.closest(this.selectors.item);
      if (!item) return false;
      this.toggle(item);
      return true;
    },

    handleKeydown(event) {
      if (!isElement(event.target)) return false;
      const trigger = event.target.closest(this.selectors.trigger);
      const item = trigger && trigger.closest(this.selectors.item);
      const root = item && item.closest(this.selectors.root);
      if (!root) return false;
      const triggers = [];
      for (const each of this.items(root)) {
        const first = each.querySelector(this.selectors.trigger);
        if (first) triggers.push(first);
      }
      const n = triggers.length;
      const i = triggers.indexOf(trigger);
      switch (event.key) {
        case "ArrowDown":
          event.preventDefault();
          triggers[(i + 1) % n].focus();
          return true;
        case "ArrowUp":
          event.preventDefault();
          triggers[(i - 1 + n) % n].focus();
          return true;
        case "Home":
          event.preventDefault();
          triggers[0].focus();
          return true;
        case "End":
          event.preventDefault();
          triggers[n - 1].focus();
          return true;
        case "Enter":
        case " ":
          // Prevented so that the button's own click does not toggle it a second time.
          event.preventDefault();
          this.toggle(item);
          return true;
        default:
          return false;
      }
    },
  };

  // ===========================================================================
  // COLLAPSIBLE
  // ===========================================================================

  const Collapsible = {
    selectors: {
      root: "[data-collapsible-root]",
      trigger: "[data-collapsible-trigger]",
      content: "[data-collapsible-content]",
    },

    init() {
      for (const root of document.querySelectorAll(this.selectors.root)) {
        setState(root.querySelector(this.selectors.content), stateOf(root) || "closed");
      }
    },

    toggle(root) {
      if (root.getAttribute("data-disabled") === "true") return;
      const next = stateOf(root) === "open" ? "closed" : "open";
      setState(root, next);
      setState(root.querySelector(this.selectors.content), next);
    },

    rootOfTrigger(target) {
      const trigger = target.closest(this.selectors.trigger);
      return trigger && trigger.closest(this.selectors.root);
    },

    handleClick(target) {
      const root = this.rootOfTrigger(target);
      if (!root) return false;
      this.toggle(root);
      return true;
    },

    handleKeydown(event) {
      if (event.key !== "Enter" && event.key !== " ") return false;
      if (!isElement(event.target)) return false;
      const root = this.rootOfTrigger(event.target);
      if (!root) return false;
      event.preventDefault();
      this.toggle(root);
      return true;
    },
  };

  // ===========================================================================
  // DRAWER
  // ===========================================================================

  const DRAWER_EASE = "cubic-bezier(0.32, 0.72, 0, 1)";

  const Drawer = Object.assign({}, ModalHandler, {
    selectors: {
      root: "[data-drawer-root]",
      trigger: "[data-drawer-trigger]",
      portal: "[data-drawer-portal]",
      content: "[data-drawer-content]",
      overlay: "[data-drawer-overlay]",
      close: "[data-drawer-close]",
      handle: "[data-drawer-handle]",
    },

    closeThreshold: 0.25,
    velocityThreshold: 500,

    dragState: { isDragging: false },

    open(root) {
      Modal.open(this, root, function (content) {
        content.style.transform = "";  // a position left by an earlier drag
      });
    },

    // The slide-out lasts 500 ms; the fallback leaves it time to finish.
    close(root) {
      Modal.close(this, root, 550, function (content) {
        content.style.transform = "";
      });
    },

    // Closes without waiting for an animation: the end of a drag has already moved the
    // panel out.
    closeInternal(root) {
      const p = Modal.parts(this, root);
      if (!p.portal || !p.content) return;
      setState(root, "closed");
      setState(p.portal, "closed");
      setState(p.content, "closed");
      setState(p.overlay, "closed");
      releaseScrollLock();
      p.portal.style.display = "none";
      if (p.trigger) p.trigger.focus();
    },

    point(event) {
      const source = event.touches ? event.touches[0] || (event.changedTouches && event.changedTouches[0]) : event;
      return source ? { x: source.clientX, y: source.clientY } : null;
    },

    startDrag(event, root, content) {
      const direction = content.getAttribute("data-direction") || "bottom";
      const at = this.point(event) || { x: 0, y: 0 };
      this.dragState = {
        isDragging: true,
        startX: at.x,
        startY: at.y,
        currentX: at.x,
        currentY: at.y,
        startTime: Date.now(),
        root: root,
        content: content,
        direction: direction,
        isVertical: direction === "top" || direction === "bottom",
      };
      // The slide animation keeps its end state and would override the inline transform.
      content.style.transition = "none";
      content.style.animation = "none";
    },

    delta(drag) {
      return drag.isVertical ? drag.currentY - drag.startY : drag.currentX - drag.startX;
    },

    size(drag) {
      return drag.isVertical ? drag.content.offsetHeight : drag.content.offsetWidth;
    },

    moveDrag(event) {
      const drag = this.dragState;
      const at = this.point(event);
      if (at) {
        drag.currentX = at.x;
        drag.currentY = at.y;
      }
      let delta = this.delta(drag);
      // The panel only follows the pointer towards its own edge.
      if ((drag.direction === "bottom" || drag.direction === "right") && delta < 0) delta = 0;
      if ((drag.direction === "top" || drag.direction === "left") && delta > 0) delta = 0;
      drag.content.style.transform = (drag.isVertical ? "translateY(" : "translateX(") + delta + "px)";
      const overlay = drag.root.querySelector(this.selectors.overlay);
      if (overlay) overlay.style.opacity = String(1 - Math.abs(delta) / this.size(drag));
    },

    endDrag() {
      const drag = this.dragState;
      drag.isDragging = false;
      const delta = this.delta(drag);
      const progress = Math.abs(delta) / this.size(drag);
      const velocity = (Math.abs(delta) / (Date.now() - drag.startTime)) * 1000;
      const towardsEdge = drag.direction === "bottom" || drag.direction === "right" ? delta > 0 : delta < 0;
      const closes = (progress > this.closeThreshold || velocity > this.velocityThreshold) && towardsEdge;
      const content = drag.content;
      const root = drag.root;
      const overlay = root.querySelector(this.selectors.overlay);
      const self = this;

      content.style.transition = "transform 300ms " + DRAWER_EASE;
      if (overlay) overlay.style.transition = "opacity 300ms " + DRAWER_EASE;
      let settle;
      if (closes) {
        if (overlay) overlay.style.opacity = "0";
        content.style.transform = {
          bottom: "translateY(100%)",
          top: "translateY(-100%)",
          right: "translateX(100%)",
          left: "translateX(-100%)",
        }[drag.direction];
        settle = function () {
          content.style.transition = "";
          content.style.animation = "";
          content.style.transform = "";
          if (overlay) {
            overlay.style.transition = "";
            overlay.style.opacity = "";
          }
          self.closeInternal(root);
        };
      } else {
        content.style.transform = "";
        if (overlay) overlay.style.opacity = "";
        settle = function () {
          content.style.transition = "";
          content.style.animation = "";
          if (overlay) overlay.style.transition = "";
        };
      }
      const onEnd = function () {
        content.removeEventListener("transitionend", onEnd);
        settle();
      };
      content.addEventListener("transitionend", onEnd);
      setTimeout(onEnd, 350);
    },

    initDrag() {
      const self = this;
      const start = function (event, prevent) {
        if (!isElement(event.target)) return;
        const handle = event.target.closest(self.selectors.handle);
        const content = handle && handle.closest(self.selectors.content);
        const root = content && content.closest(self.selectors.root);
        if (!root || stateOf(root) !== "open") return;
        if (prevent) event.preventDefault();
        self.startDrag(event, root, content);
      };
      const move = function (event, prevent) {
        if (!self.dragState.isDragging) return;
        if (prevent) event.preventDefault();
        self.moveDrag(event);
      };
      const end = function () {
        if (self.dragState.isDragging) self.endDrag();
      };
      document.addEventListener("mousedown", function (e) { start(e, true); });
      document.addEventListener("mousemove", function (e) { move(e, true); });
      document.addEventListener("mouseup", end);
      document.addEventListener("touchstart", function (e) { start(e, false); }, { passive: true });
      document.addEventListener("touchmove", function (e) { move(e, false); }, { passive: true });
      document.addEventListener("touchend", end);
    },

    // A click that ends a drag is not a click on the drawer.
    handleClick(target, event) {
      if (this.dragState.isDragging) return false;
      return Modal.handleClick(this, target, event);
    },
  });

  // ===========================================================================
  // AVATAR
  // ===========================================================================

  const Avatar = {
    selectors: {
      root: "[data-avatar]",
      image: "[data-avatar-image]",
      fallback: "[data-avatar-fallback]",
    },

    init() {
      for (const avatar of document.querySelectorAll(this.selectors.root)) this.initAvatar(avatar);
    },

    initAvatar(avatar) {
      const image = avatar.querySelector(this.selectors.image);
      const fallback = avatar.querySelector(this.selectors.fallback);
      if (!fallback) return;
      if (!image) {
        fallback.style.display = "";
        return;
      }
      const showFallback = function () {
        image.style.display = "none";
        fallback.style.display = "";
      };
      fallback.style.display = "none";
      image.addEventListener("error", showFallback);
      image.addEventListener("load", function () {
        image.style.display = "";
        fallback.style.display = "none";
      });
      // Already settled before we got here (cached, failed, or without a source).
      if (image.complete) {
        if (image.naturalWidth === 0) showFallback();
        else fallback.style.display = "none";
      }
    },
  };

  // ===========================================================================
  // MENUS (shared by the dropdown menu and the menubar)
  // ===========================================================================

  // Operations that both menu families share, over a family's selectors.
  const MenuParts = {
    isDisabled(element) {
      return element.hasAttribute("data-disabled");
    },

    positionSub(family, sub) {
      const trigger = sub.querySelector(family.selectors.subTrigger);
      const content = sub.querySelector(family.selectors.subContent);
      if (!trigger || !content) return;
      const side = content.getAttribute("data-side") || "right";
      let left = 0;
      if (side === "right") left = trigger.offsetWidth + 4;
      else if (side === "left") left = -content.offsetWidth - 4;
      content.style.position = "absolute";
      content.style.left = left + "px";
      content.style.top = "0px";
      content.setAttribute("data-side", side);
    },

    openSub(family, sub) {
      const content = sub.querySelector(family.selectors.subContent);
      if (!content) return;
      setState(sub, "open");
      setState(content, "open");
      setState(sub.querySelector(family.selectors.subTrigger), "open");
      content.style.display = "block";
      family.positionSub(sub);
    },

    closeSub(family, sub, immediate) {
      const content = sub.querySelector(family.selectors.subContent);
      if (!content) return;
      setState(sub, "closed");
      setState(content, "closed");
      setState(sub.querySelector(family.selectors.subTrigger), "closed");
      if (immediate) {
        content.style.display = "none";
        return;
      }
      setTimeout(function () {
        if (stateOf(sub) === "closed") content.style.display = "none";
      }, 150);
    },

    openSubsIn(family, container) {
      return container ? container.querySelectorAll(family.selectors.sub + '[data-state="open"]') : [];
    },

    toggleCheckbox(item) {
      if (this.isDisabled(item)) return;
      const checked = item.getAttribute("data-checked") !== "true";
      item.setAttribute("data-checked", String(checked));
      item.setAttribute("aria-checked", String(checked));
      item.dispatchEvent(new CustomEvent("change", { bubbles: true, detail: { checked: checked } }));
    },

    selectRadio(family, item) {
      if (this.isDisabled(item)) return;
      const group = item.closest(family.selectors.radioGroup);
      if (!group) return;
      for (const radio of group.querySelectorAll(family.selectors.radioItem)) {
        radio.setAttribute("data-checked", "false");
        radio.setAttribute("aria-checked", "false");
      }
      item.setAttribute("data-checked", "true");
      item.setAttribute("aria-checked", "true");
      const value = item.getAttribute("data-value");
      if (value) group.setAttribute("data-value", value);
      group.dispatchEvent(
        new CustomEvent("change", { bubbles: true, detail: { value: value === null ? undefined : value } })
      );
    },

    // The enabled rows under `container`, leaving out the rows of its closed submenus,
    // which cannot take focus while hidden.
    getFocusableItems(family, container) {
      const s = family.selectors;
      const all = container.querySelectorAll([s.item, s.checkboxItem, s.radioItem, s.subTrigger].join(", "));
      return Array.prototype.filter.call(all, (el) => !this.isDisabled(el) && !this.inClosedSub(family, el, container));
    },

    inClosedSub(family, el, container) {
      for (let node = el.parentElement; node && node !== container; node = node.parentElement) {
        if (!node.matches(family.selectors.subContent)) continue;
        const sub = node.closest(family.selectors.sub);
        if (sub && stateOf(sub) !== "open") return true;
      }
      return false;
    },

    // The open sub that holds the focus, when its sub-content exists.
    focusedOpenSub(family) {
      const active = document.activeElement;
      if (!isElement(active)) return null;
      const sub = active.closest(family.selectors.sub + '[data-state="open"]');
      return sub && sub.querySelector(family.selectors.subContent) ? sub : null;
    },

    // Moves the focus within the current level: `step` is 1 or -1, or "first"/"last".
    moveFocus(family, menuContent, step) {
      const sub = this.focusedOpenSub(family);
      const level = sub ? sub.querySelector(family.selectors.subContent) : menuContent;
      const items = this.getFocusableItems(family, level);
      const n = items.length;
      if (n === 0) return;
      const i = items.indexOf(document.activeElement);
      let next;
      if (step === "first") next = 0;
      else if (step === "last") next = n - 1;
      else if (i < 0) next = step > 0 ? 0 : n - 1;
      else next = (i + step + n) % n;
      items[next].focus();
    },

    enterSub(family, sub) {
      family.openSub(sub);
      const content = sub.querySelector(family.selectors.subContent);
      const first = content && this.getFocusableItems(family, content)[0];
      if (first) first.focus();
    },

    // Escape or ArrowLeft inside an open sub: close it and focus its sub-trigger.
    leaveSub(family, sub) {
      family.closeSub(sub);
      const trigger = sub.querySelector(family.selectors.subTrigger);
      if (trigger) trigger.focus();
    },

    // Enter or Space on the focused row. Returns whether the row was one of the four kinds.
    activateFocused(family, onItemClicked) {
      const active = document.activeElement;
      if (!isElement(active)) return false;
      const s = family.selectors;
      const checkbox = active.closest(s.checkboxItem);
      if (checkbox) {
        family.toggleCheckbox(checkbox);
        return true;
      }
      const radio = active.closest(s.radioItem);
      if (radio) {
        family.selectRadio(radio);
        return true;
      }
      const subTrigger = active.closest(s.subTrigger);
      if (subTrigger) {
        const sub = subTrigger.closest(s.sub);
        if (sub) this.enterSub(family, sub);
        return true;
      }
      const item = active.closest(s.item);
      if (item) {
        item.click();  // runs the delegated dispatch, which activates the item
        onItemClicked();
        return true;
      }
      return false;
    },

    // Keys that both families handle alike on the open menu's level: up and down, Home and
    // End, and Enter or Space on the focused row. Returns null for any other key.
    levelKey(family, event, content, trigger, afterItemClick) {
      const moves = { ArrowDown: 1, ArrowUp: -1, Home: "first", End: "last" };
      if (event.key in moves) {
        event.preventDefault();
        this.moveFocus(family, content, moves[event.key]);
        return true;
      }
      if (event.key !== "Enter" && event.key !== " ") return null;
      // Only keys meant for the menu: a text field elsewhere keeps its keystrokes.
      if (!focusWithin(content, trigger)) return false;
      event.preventDefault();
      return this.activateFocused(family, afterItemClick);
    },

    // ArrowRight on a focused sub-trigger: enters its sub. Returns whether it did.
    enterFocusedSub(family, event) {
      const active = document.activeElement;
      const subTrigger = isElement(active) && active.closest(family.selectors.subTrigger);
      const sub = subTrigger && subTrigger.closest(family.selectors.sub);
      if (!sub) return false;
      event.preventDefault();
      this.enterSub(family, sub);
      return true;
    },

    // Submenu hovering, for mouse pointers only. `onMove` runs first on every move.
    installSubHover(family, onMove) {
      const s = family.selectors;
      const openTimers = new WeakMap();
      const closeTimers = new WeakMap();
      const cancelClose = function (sub) {
        if (closeTimers.has(sub)) {
          clearTimeout(closeTimers.get(sub));
          closeTimers.delete(sub);
        }
      };
      const scheduleClose = function (sub, unlessHovered) {
        // Replaces the recorded timer without cancelling it.
        closeTimers.set(
          sub,
          setTimeout(function () {
            closeTimers.delete(sub);
            if (unlessHovered && sub.matches(":hover")) return;
            family.closeSub(sub);
          }, 100)
        );
      };

      document.addEventListener("pointermove", function (event) {
        if (event.pointerType !== "mouse" || !isElement(event.target)) return;
        if (onMove) onMove(event.target);
        const subTrigger = event.target.closest(s.subTrigger);
        if (subTrigger) {
          const sub = subTrigger.closest(s.sub);
          if (!sub) return;
          cancelClose(sub);
          if (stateOf(sub) !== "open" && !openTimers.has(sub)) {
            openTimers.set(
              sub,
              setTimeout(function () {
                openTimers.delete(sub);
                const parent = sub.parentElement;
                for (const other of MenuParts.openSubsIn(family, parent)) {
                  if (other !== sub) family.closeSub(other);
                }
                family.openSub(sub);
              }, 100)
            );
          }
          return;
        }
        const subContent = event.target.closest(s.subContent);
        const sub = subContent && subContent.closest(s.sub);
        if (sub) cancelClose(sub);
      });

      document.addEventListener(
        "pointerleave",
        function (event) {
          if (event.pointerType !== "mouse" || !isElement(event.target)) return;
          const left = event.target;
          if (left.matches(s.subTrigger)) {
            const sub = left.closest(s.sub);
            if (sub) {
              if (openTimers.has(sub)) {
                clearTimeout(openTimers.get(sub));
                openTimers.delete(sub);
              }
              if (stateOf(sub) === "open") scheduleClose(sub, true);
              return;
            }
          }
          if (left.matches(s.subContent)) {
            const sub = left.closest(s.sub);
            if (sub && stateOf(sub) === "open") {
              scheduleClose(sub, true);
              return;
            }
          }
          if (left.matches(s.sub) && stateOf(left) === "open") scheduleClose(left, false);
        },
        true
      );
    },
  };

  function menuSelectors(prefix) {
    const hook = function (role) {
      return "[data-" + prefix + "-" + role + "]";
    };
    return {
      trigger: hook("trigger"),
      content: hook("content"),
      item: hook("item"),
      checkboxItem: hook("checkbox-item"),
      radioGroup: hook("radio-group"),
      radioItem: hook("radio-item"),
      subTrigger: hook("sub-trigger"),
      subContent: hook("sub-content"),
      sub: hook("sub"),
    };
  }

  // Whether the focus is inside `a` or `b`.
  function focusWithin(a, b) {
    const active = document.activeElement;
    return !!active && ((a && a.contains(active)) || (b && b.contains(active)));
  }

  // ===========================================================================
  // DROPDOWN MENU
  // ===========================================================================

  const DropdownMenu = {
    selectors: Object.assign({ root: "[data-dropdown-root]" }, menuSelectors("dropdown")),

    // While a menu is open its content lives at the end of the body.
    getContent(root) {
      return root._dropdownContent || root.querySelector(this.selectors.content);
    },

    openRoot() {
      return document.querySelector(this.selectors.root + '[data-state="open"]');
    },

    position(root) {
      const content = this.getContent(root);
      const trigger = root.querySelector(this.selectors.trigger);
      if (!content || !trigger) return;
      const preferred = root.getAttribute("data-side") || "bottom";
      const align = root.getAttribute("data-align") || "start";
      const gap = 4;
      const margin = 4;
      const r = trigger.getBoundingClientRect();
      const w = content.offsetWidth;
      const h = content.offsetHeight;
      const VW = window.innerWidth;
      const VH = window.innerHeight;
      const below = VH - r.bottom;
      const above = r.top;
      const rightRoom = VW - r.right;
      const leftRoom = r.left;

      let side = preferred;
      if (preferred === "bottom" && below < h + gap && above > below) side = "top";
      else if (preferred === "top" && above < h + gap && below > above) side = "bottom";
      else if (preferred === "right" && rightRoom < w + gap && leftRoom > rightRoom) side = "left";
      else if (preferred === "left" && leftRoom < w + gap && rightRoom > leftRoom) side = "right";

      let top = 0;
      let left = 0;
      if (side === "top") top = r.top - h - gap;
      else if (side === "bottom") top = r.bottom + gap;
      else if (side === "left") {
        left = r.left - w - gap;
        top = r.top;
      } else if (side === "right") {
        left = r.right + gap;
        top = r.top;
      }
      if (side === "top" || side === "bottom") {
        if (align === "start") left = r.left;
        else if (align === "center") left = r.left + (r.width - w) / 2;
        else if (align === "end") left = r.right - w;
      } else if (side === "left" || side === "right") {
        if (align === "start") top = r.top;
        else if (align === "center") top = r.top + (r.height - h) / 2;
        else if (align === "end") top = r.bottom - h;
      }
      left = Math.max(margin, Math.min(left, VW - w - margin));
      top = Math.max(margin, Math.min(top, VH - h - margin));
      content.style.position = "fixed";
      content.style.left = left + "px";
      content.style.top = top + "px";
      content.setAttribute("data-side", side);
    },

    positionSub(sub) {
      MenuParts.positionSub(this, sub);
    },

    closeOthers(exceptRoot) {
      for (const root of document.querySelectorAll(this.selectors.root + '[data-state="open"]')) {
        if (root !== exceptRoot) this.close(root);
      }
    },

    open(root) {
      if (getState(root, { isAnimating: false }).isAnimating) return;
      const content = root.querySelector(this.selectors.content);
      const trigger = root.querySelector(this.selectors.trigger);
      if (!content) return;
      this.closeOthers(root);
      // Moved to the body so that no ancestor with clipped overflow can cut it.
      content._originalParent = content.parentNode;
      content._originalNextSibling = content.nextSibling;
      root._dropdownContent = content;
      document.body.appendChild(content);
      setState(root, "open");
      content.style.display = "block";
      content.style.zIndex = "50";
      setState(content, "open");
      if (trigger) trigger.setAttribute("aria-expanded", "true");
      this.position(root);
    },

    // Puts a moved content back where it was rendered.
    restoreContent(root, content) {
      const parent = content._originalParent;
      if (parent) {
        const next = content._originalNextSibling;
        if (next && next.parentNode === parent) parent.insertBefore(content, next);
        else parent.appendChild(content);
        content.style.position = "absolute";
        content.style.left = "";
        content.style.top = "";
        content.style.zIndex = "";
        delete content._originalParent;
        delete content._originalNextSibling;
      }
      delete root._dropdownContent;
    },

    close(root) {
      const state = getState(root, { isAnimating: false });
      if (state.isAnimating || stateOf(root) !== "open") return;
      const content = this.getContent(root);
      const trigger = root.querySelector(this.selectors.trigger);
      if (!content) return;
      this.closeAllSubs(root);
      state.isAnimating = true;
      setState(root, "closed");
      setState(content, "closed");
      if (trigger) trigger.setAttribute("aria-expanded", "false");
      const self = this;
      finishAfterAnimation(state, content, 200, function () {
        if (stateOf(root) !== "closed") return;
        content.style.display = "none";
        self.restoreContent(root, content);
      });
      focusTrigger(trigger);
    },

    toggle(root) {
      if (stateOf(root) === "open") this.close(root);
      else this.open(root);
    },

    openSub(sub) {
      MenuParts.openSub(this, sub);
    },

    closeSub(sub) {
      MenuParts.closeSub(this, sub, false);
    },

    closeAllSubs(root) {
      for (const sub of MenuParts.openSubsIn(this, this.getContent(root))) this.closeSub(sub);
    },

    toggleCheckbox(item) {
      MenuParts.toggleCheckbox(item);
    },

    selectRadio(item) {
      MenuParts.selectRadio(this, item);
    },

    getFocusableItems(container) {
      return MenuParts.getFocusableItems(this, container);
    },

    handleClick(target) {
      const s = this.selectors;
      const trigger = target.closest(s.trigger);
      const triggerRoot = trigger && trigger.closest(s.root);
      if (triggerRoot) {
        this.toggle(triggerRoot);
        return true;
      }
      const item = target.closest(s.item);
      if (item) {
        if (!MenuParts.isDisabled(item)) {
          const root = item.closest(s.root) || this.openRoot();
          if (root) this.close(root);
        }
        return true;
      }
      const checkbox = target.closest(s.checkboxItem);
      if (checkbox) {
        this.toggleCheckbox(checkbox);
        return true;
      }
      const radio = target.closest(s.radioItem);
      if (radio) {
        this.selectRadio(radio);
        return true;
      }
      const subTrigger = target.closest(s.subTrigger);
      const sub = subTrigger && subTrigger.closest(s.sub);
      if (sub) {
        if (stateOf(sub) === "open") {
          this.closeSub(sub);
        } else {
          for (const sibling of sub.parentElement.children) {
            if (sibling.matches(s.sub) && stateOf(sibling) === "open") this.closeSub(sibling);
          }
          this.openSub(sub);
        }
        return true;
      }
      const open = this.openRoot();
      if (open) {
        const content = this.getContent(open);
        const openTrigger = open.querySelector(s.trigger);
        if (content && openTrigger && !content.contains(target) && !openTrigger.contains(target)) this.close(open);
      }
      return false;
    },

    init() {
      MenuParts.installSubHover(this, null);
    },

    handleKeydown(event) {
      const root = this.openRoot();
      const content = root && this.getContent(root);
      if (!content) return false;
      const self = this;
      const trigger = root.querySelector(this.selectors.trigger);
      const handled = MenuParts.levelKey(this, event, content, trigger, function () {
        self.close(root);
      });
      if (handled !== null) return handled;
      const sub = MenuParts.focusedOpenSub(this);
      switch (event.key) {
        case "Escape":
          event.preventDefault();
          if (sub) MenuParts.leaveSub(this, sub);
          else this.close(root);
          return true;
        case "ArrowRight":
          return MenuParts.enterFocusedSub(this, event);
        case "ArrowLeft":
          if (!sub) return false;
          event.preventDefault();
          MenuParts.leaveSub(this, sub);
          return true;
        default:
          return false;
      }
    },
  };

  // ===========================================================================
  // MENUBAR
  // ===========================================================================

  const Menubar = {
    selectors: Object.assign(
      { root: "[data-menubar-root]", menu: "[data-menubar-menu]" },
      menuSelectors("menubar")
    ),

    openMenu: null,

    position(menu) {
      const content = menu.querySelector(this.selectors.content);
      if (!content) return;
      content.style.position = "absolute";
      content.style.top = "calc(100% + 4px)";
      content.style.left = "0";
      content.setAttribute("data-side", "bottom");
    },

    positionSub(sub) {
      MenuParts.positionSub(this, sub);
    },

    open(menu) {
      const content = menu.querySelector(this.selectors.content);
      const trigger = menu.querySelector(this.selectors.trigger);
      if (!content) return;
      if (this.openMenu && this.openMenu !== menu) this.closeImmediate(this.openMenu);
      this.openMenu = menu;
      setState(menu, "open");
      content.style.display = "block";
      setState(content, "open");
      if (trigger) {
        trigger.setAttribute("aria-expanded", "true");
        setState(trigger, "open");
      }
      this.position(menu);
    },

    closeWith(menu, immediate) {
      if (!menu || stateOf(menu) !== "open") return;
      const content = menu.querySelector(this.selectors.content);
      const trigger = menu.querySelector(this.selectors.trigger);
      if (!content) return;
      if (immediate) this.closeAllSubsImmediate(menu);
      else this.closeAllSubs(menu);
      setState(menu, "closed");
      setState(content, "closed");
      if (trigger) {
        trigger.setAttribute("aria-expanded", "false");
        setState(trigger, "closed");
      }
      if (immediate) {
        content.style.display = "none";
      } else {
        setTimeout(function () {
          if (stateOf(menu) === "closed") content.style.display = "none";
        }, 150);
      }
      if (this.openMenu === menu) this.openMenu = null;
    },

    close(menu) {
      this.closeWith(menu, false);
    },

    closeImmediate(menu) {
      this.closeWith(menu, true);
    },

    toggle(menu) {
      if (stateOf(menu) === "open") this.close(menu);
      else this.open(menu);
    },

    openSub(sub) {
      MenuParts.openSub(this, sub);
    },

    closeSub(sub) {
      MenuParts.closeSub(this, sub, false);
    },

    closeSubImmediate(sub) {
      MenuParts.closeSub(this, sub, true);
    },

    closeAllSubs(menu) {
      for (const sub of MenuParts.openSubsIn(this, menu)) this.closeSub(sub);
    },

    closeAllSubsImmediate(menu) {
      for (const sub of MenuParts.openSubsIn(this, menu)) this.closeSubImmediate(sub);
    },

    toggleCheckbox(item) {
      MenuParts.toggleCheckbox(item);
    },

    selectRadio(item) {
      MenuParts.selectRadio(this, item);
    },

    getFocusableItems(container) {
      return MenuParts.getFocusableItems(this, container);
    },

    getMenuTriggers(root) {
      return Array.from(root.querySelectorAll(this.selectors.trigger));
    },

    // Opens a menu and focuses its first row.
    enterMenu(menu) {
      this.open(menu);
      const content = menu.querySelector(this.selectors.content);
      const first = content && this.getFocusableItems(content)[0];
      if (first) first.focus();
    },

    handleClick(target) {
      const s = this.selectors;
      const trigger = target.closest(s.trigger);
      const triggerMenu = trigger && trigger.closest(s.menu);
      if (triggerMenu) {
        this.toggle(triggerMenu);
        return true;
      }
      const inBar = !!target.closest(s.root);
      const item = inBar && target.closest(s.item);
      if (item) {
        if (!MenuParts.isDisabled(item)) this.close(item.closest(s.menu));
        return true;
      }
      const checkbox = inBar && target.closest(s.checkboxItem);
      if (checkbox) {
        this.toggleCheckbox(checkbox);
        return true;
      }
      const radio = inBar && target.closest(s.radioItem);
      if (radio) {
        this.selectRadio(radio);
        return true;
      }
      const subTrigger = inBar && target.closest(s.subTrigger);
      const sub = subTrigger && subTrigger.closest(s.sub);
      if (sub) {
        if (stateOf(sub) === "open") {
          this.closeSub(sub);
        } else {
          for (const other of MenuParts.openSubsIn(this, sub.parentElement)) {
            if (other !== sub) this.closeSub(other);
          }
          this.openSub(sub);
        }
        return true;
      }
      const open = this.openMenu;
      if (open) {
        const content = open.querySelector(s.content);
        const openTrigger = open.querySelector(s.trigger);
        if (content && openTrigger && !content.contains(target) && !openTrigger.contains(target)) this.close(open);
      }
      return false;
    },

    init() {
      const self = this;
      // Moving the mouse over another trigger while a menu is open switches to its menu.
      MenuParts.installSubHover(this, function (target) {
        const trigger = target.closest(self.selectors.trigger);
        if (!trigger || !trigger.closest(self.selectors.root)) return;
        const menu = trigger.closest(self.selectors.menu);
        if (self.openMenu && menu && menu !== self.openMenu) self.open(menu);
      });
    },

    // A neighbour of the open menu in its bar, `step` menus on, wrapping.
    neighbourMenu(menu, step) {
      const root = menu.closest(this.selectors.root);
      if (!root) return null;
      const menus = Array.from(root.querySelectorAll(this.selectors.menu));
      const i = menus.indexOf(menu);
      return menus[(i + step + menus.length) % menus.length];
    },

    handleTriggerKey(event, trigger, root) {
      const triggers = this.getMenuTriggers(root);
      const n = triggers.length;
      const i = triggers.indexOf(trigger);
      const menuOf = (t) => t.closest(this.selectors.menu);
      switch (event.key) {
        case "ArrowRight":
        case "ArrowLeft": {
          event.preventDefault();
          const next = triggers[(i + (event.key === "ArrowRight" ? 1 : -1) + n) % n];
          next.focus();
          if (this.openMenu && menuOf(next)) this.open(menuOf(next));
          return true;
        }
        case "ArrowDown":
        case "Enter":
        case " ":
          event.preventDefault();
          if (menuOf(trigger)) this.enterMenu(menuOf(trigger));
          return true;
        case "Escape":
          if (!this.openMenu) return null;
          event.preventDefault();
          this.close(this.openMenu);
          trigger.focus();
          return true;
        default:
          return null;
      }
    },

    handleKeydown(event) {
      if (!document.querySelector(this.selectors.root)) return false;
      const target = isElement(event.target) ? event.target : null;
      const trigger = target && target.closest(this.selectors.trigger);
      const triggerRoot = trigger && trigger.closest(this.selectors.root);
      if (triggerRoot) {
        const handled = this.handleTriggerKey(event, trigger, triggerRoot);
        if (handled !== null) return handled;
      }

      const menu = this.openMenu;
      const content = menu && menu.querySelector(this.selectors.content);
      if (!content) return false;
      const self = this;
      const menuTrigger = menu.querySelector(this.selectors.trigger);
      const handled = MenuParts.levelKey(this, event, content, menuTrigger, function () {
        if (stateOf(menu) === "open") self.close(menu);
        if (menuTrigger) menuTrigger.focus();
      });
      if (handled !== null) return handled;
      const sub = MenuParts.focusedOpenSub(this);
      switch (event.key) {
        case "Escape":
          event.preventDefault();
          if (sub) {
            MenuParts.leaveSub(this, sub);
          } else {
            this.close(menu);
            if (menuTrigger) menuTrigger.focus();
          }
          return true;
        case "ArrowRight": {
          if (MenuParts.enterFocusedSub(this, event)) return true;
          if (sub) return false;
          event.preventDefault();
          const next = this.neighbourMenu(menu, 1);
          if (next) this.enterMenu(next);
          return true;
        }
        case "ArrowLeft": {
          event.preventDefault();
          if (sub) {
            MenuParts.leaveSub(this, sub);
            return true;
          }
          const previous = this.neighbourMenu(menu, -1);
          if (previous) this.enterMenu(previous);
          return true;
        }
        default:
          return false;
      }
    },
  };

  // ===========================================================================
  // TABS
  // ===========================================================================

  const Tabs = {
    selectors: {
      root: "[data-tabs-root]",
      list: "[data-tabs-list]",
      trigger: "[data-tabs-trigger]",
      content: "[data-tabs-content]",
    },

    isDisabled(trigger) {
      return trigger.getAttribute("data-disabled") === "true";
    },

    activate(trigger) {
      const root = trigger.closest(this.selectors.root);
      if (!root) return;
      if (this.isDisabled(trigger)) return;
      const value = trigger.getAttribute("data-value");
      if (!value) return;
      for (const each of this.own(root, this.selectors.trigger)) {
        each.setAttribute("data-state", "inactive");
        each.setAttribute("aria-selected", "false");
        each.setAttribute("tabindex", "-1");
      }
      const panels = this.own(root, this.selectors.content);
      for (const panel of panels) {
        panel.setAttribute("data-state", "inactive");
        panel.hidden = true;
      }
      trigger.setAttribute("data-state", "active");
      trigger.setAttribute("aria-selected", "true");
      trigger.setAttribute("tabindex", "0");
      const panel = findByAttr(panels, "data-value", value);
      if (panel) {
        panel.setAttribute("data-state", "active");
        panel.hidden = false;
      }
      root.setAttribute("data-value", value);
    },

    // The root's own parts; those of tabs nested in one of its panels are left alone.
    own(root, selector) {
      return ownParts(root, selector, this.selectors.root);
    },

    init() {
      for (const root of document.querySelectorAll(this.selectors.root)) {
        const triggers = this.own(root, this.selectors.trigger);
        if (triggers.length === 0) continue;
        const value = root.getAttribute("data-value");
        let chosen = value ? findByAttr(triggers, "data-value", value) : null;
        if (!chosen) chosen = Array.prototype.find.call(triggers, (t) => !this.isDisabled(t)) || null;
        if (chosen) this.activate(chosen);
      }
    },

    getTriggers(root) {
      const list = this.own(root, this.selectors.list)[0];
      return list ? this.own(root, this.selectors.trigger).filter((t) => list.contains(t)) : [];
    },

    getEnabledTriggers(root) {
      return this.getTriggers(root).filter((t) => !this.isDisabled(t));
    },

    handleClick(target) {
      const trigger = target.closest(this.selectors.trigger);
      if (!trigger) return false;
      this.activate(trigger);
      return true;
    },

    handleKeydown(event) {
      if (!isElement(event.target)) return false;
      const trigger = event.target.closest(this.selectors.trigger);
      const root = trigger && trigger.closest(this.selectors.root);
      const list = root && this.own(root, this.selectors.list)[0];
      if (!list) return false;
      const vertical = root.getAttribute("data-orientation") === "vertical";
      const manual = root.getAttribute("data-activation-mode") === "manual";
      const loop = list.getAttribute("data-loop") !== "false";
      const candidates = this.getEnabledTriggers(root);
      const count = candidates.length;
      const current = candidates.indexOf(trigger);
      let index;
      switch (event.key) {
        case vertical ? "ArrowDown" : "ArrowRight":
          event.preventDefault();
          index = loop ? (current + 1) % count : Math.min(current + 1, count - 1);
          break;
        case vertical ? "ArrowUp" : "ArrowLeft":
          event.preventDefault();
          index = loop ? (current - 1 + count) % count : Math.max(current - 1, 0);
          break;
        case "Home":
          event.preventDefault();
          index = 0;
          break;
        case "End":
          event.preventDefault();
          index = count - 1;
          break;
        case "Enter":
        case " ":
          // In automatic mode the button's own click activates it.
          if (!manual) return false;
          event.preventDefault();
          this.activate(trigger);
          return true;
        default:
          return false;
      }
      if (!(index >= 0 && index < count)) return false;
      candidates[index].focus();
      if (!manual) this.activate(candidates[index]);
      return true;
    },
  };

  // ===========================================================================
  // TOGGLE AND SWITCH
  // ===========================================================================

  // Enter or Space on a button of the given selector: flips it instead of the native click.
  function flipOnKey(handler, selector, event) {
    if (event.key !== "Enter" && event.key !== " ") return false;
    if (!isElement(event.target)) return false;
    const button = event.target.closest(selector);
    if (!button) return false;
    event.preventDefault();
    handler.toggle(button);
    return true;
  }

  const Toggle = {
    selectors: { toggle: "[data-toggle]" },

    toggle(button) {
      if (button.disabled || button.getAttribute("data-disabled") === "true") return;
      const pressed = button.getAttribute("data-state") !== "on";
      button.setAttribute("data-state", pressed ? "on" : "off");
      button.setAttribute("aria-pressed", String(pressed));
      button.dispatchEvent(new CustomEvent("change", { bubbles: true, detail: { pressed: pressed } }));
    },

    handleClick(target) {
      const button = target.closest(this.selectors.toggle);
      if (!button) return false;
      this.toggle(button);
      return true;
    },

    handleKeydown(event) {
      return flipOnKey(this, this.selectors.toggle, event);
    },
  };

  const Switch = {
    selectors: { switch: "[data-switch]", thumb: "[data-switch-thumb]" },

    toggle(button) {
      if (button.disabled) return;
      const checked = button.getAttribute("data-state") !== "checked";
      const state = checked ? "checked" : "unchecked";
      button.setAttribute("data-state", state);
      button.setAttribute("aria-checked", String(checked));
      const thumb = button.querySelector(this.selectors.thumb);
      if (thumb) thumb.setAttribute("data-state", state);
      button.dispatchEvent(new CustomEvent("change", { bubbles: true, detail: { checked: checked } }));
    },

    handleClick(target) {
      const button = target.closest(this.selectors.switch);
      if (!button) return false;
      this.toggle(button);
      return true;
    },

    handleKeydown(event) {
      return flipOnKey(this, this.selectors.switch, event);
    },
  };

  // ===========================================================================
  // ONE-TIME-CODE INPUT
  // ===========================================================================

  const InputOTP = {
    selectors: {
      root: '[data-slot="input-otp"]',
      input: "[data-otp-input]",
      group: '[data-slot="input-otp-group"]',
      slot: '[data-slot="input-otp-slot"]',
    },

    init() {
      for (const root of document.querySelectorAll(this.selectors.root)) this.hydrate(root);
    },

    // Keeps the characters whose prefix matches the pattern; a value that matches as a
    // whole is kept as it is.
    filter(value, pattern) {
      if (pattern.test(value)) return value;
      let kept = "";
      for (let i = 0; i < value.length; i++) {
        if (pattern.test(value.slice(0, i + 1))) kept += value[i];
      }
      return kept;
    },

    hydrate(root) {
      const input = root.querySelector(this.selectors.input);
      if (!input || root._qoviOtpHydrated) return;
      root._qoviOtpHydrated = true;
      const length = parseInt(root.getAttribute("data-max-length"), 10);
      const maxLength = isNaN(length) ? 6 : length;  // absent, empty or not a number: 6
      let pattern;
      try {
        pattern = new RegExp(root.getAttribute("data-pattern") || "^\\d*$");
      } catch (error) {
        return;  // a pattern that does not compile: the input stays as rendered
      }
      const slots = root.querySelectorAll(this.selectors.slot);
      const self = this;

      const removeCaret = function (slot) {
        for (const caret of slot.querySelectorAll("[data-otp-caret]")) caret.remove();
      };
      const syncSlots = function () {
        const value = input.value;
        const focused = document.activeElement === input;
        slots.forEach(function (slot, i) {
          const active =
            focused && (i === value.length || (value.length >= maxLength && i === maxLength - 1));
          removeCaret(slot);
          slot.textContent = value.charAt(i);
          slot.setAttribute("data-filled", i < value.length ? "true" : "");
          slot.setAttribute("data-active", active ? "true" : "");
          if (active && value.length < maxLength) {
            const caret = document.createElement("div");
            caret.setAttribute("data-otp-caret", "");
            slot.appendChild(caret);
          }
        });
      };

      input.addEventListener("input", function () {
        input.value = self.filter(input.value, pattern).slice(0, maxLength);
        syncSlots();
      });
      input.addEventListener("focus", function () {
        root.setAttribute("data-focused", "true");
        syncSlots();
      });
      input.addEventListener("blur", function () {
        root.removeAttribute("data-focused");
        for (const slot of slots) {
          slot.setAttribute("data-active", "");
          removeCaret(slot);
        }
      });
      root.addEventListener("click", function (event) {
        const slot = isElement(event.target) && event.target.closest(self.selectors.slot);
        if (!slot) return;
        input.focus();
        const at = Math.min(parseInt(slot.getAttribute("data-index") || "0", 10) || 0, input.value.length);
        input.setSelectionRange(at, at);
      });
      input.addEventListener("paste", function (event) {
        event.preventDefault();
        const clipboard = event.clipboardData || window.clipboardData;
        const text = clipboard ? clipboard.getData("text") : "";
        // Pasted text is appended, then cut, then filtered.
        input.value = self.filter((input.value + text).slice(0, maxLength), pattern);
        syncSlots();
      });
      syncSlots();
    },

    handleClick(target) {
      const root = target.closest(this.selectors.root);
      if (!root) return false;
      const input = root.querySelector(this.selectors.input);
      if (input && !input.disabled) input.focus();
      return true;
    },

    handleKeydown() {
      return false;
    },
  };

  // ===========================================================================
  // TOASTS
  // ===========================================================================

  const Sonner = (function () {
    const GAP = 14;
    const VISIBLE_TOASTS_AMOUNT = 3;
    const REMOVE_DELAY = 200;
    let toastId = 0;
    const toasts = new Map();

    const CLOSE_ICON =
      '<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" viewBox="0 0 24 24" fill="none" ' +
      'stroke="currentColor" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round">' +
      '<line x1="18" y1="6" x2="6" y2="18"></line><line x1="6" y1="6" x2="18" y2="18"></line></svg>';

    const filledIcon = function (viewBox, path) {
      return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="' + viewBox + '" fill="currentColor" ' +
        'height="20" width="20"><path fill-rule="evenodd" d="' + path + '" clip-rule="evenodd"></path></svg>'
      );
    };

    const ICONS = {
      success: filledIcon(
        "0 0 20 20",
        "M10 18a8 8 0 100-16 8 8 0 000 16zm3.857-9.809a.75.75 0 00-1.214-.882l-3.483 4.79-1.88-1.88a.75.75 0 10-1.06 1.061l2.5 2.5a.75.75 0 001.137-.089l4-5.5z"
      ),
      error: filledIcon(
        "0 0 20 20",
        "M18 10a8 8 0 11-16 0 8 8 0 0116 0zm-8-5a.75.75 0 01.75.75v4.5a.75.75 0 01-1.5 0v-4.5A.75.75 0 0110 5zm0 10a1 1 0 100-2 1 1 0 000 2z"
      ),
      warning: filledIcon(
        "0 0 24 24",
        "M9.401 3.003c1.155-2 4.043-2 5.197 0l7.355 12.748c1.154 2-.29 4.5-2.599 4.5H4.645c-2.309 0-3.752-2.5-2.598-4.5L9.4 3.003zM12 8.25a.75.75 0 01.75.75v3.75a.75.75 0 01-1.5 0V9a.75.75 0 01.75-.75zm0 8.25a.75.75 0 100-1.5.75.75 0 000 1.5z"
      ),
      info: filledIcon(
        "0 0 20 20",
        "M18 10a8 8 0 11-16 0 8 8 0 0116 0zm-7-4a1 1 0 11-2 0 1 1 0 012 0zM9 9a.75.75 0 000 1.5h.253a.25.25 0 01.244.304l-.459 2.066A1.75 1.75 0 0010.747 15H11a.75.75 0 000-1.5h-.253a.25.25 0 01-.244-.304l.459-2.066A1.75 1.75 0 009.253 9H9z"
      ),
    };

    function getToaster() {
      return document.querySelector("[data-sonner-toaster]");
    }

    function readInt(element, name) {
      const raw = element.getAttribute(name);
      return raw === null ? NaN : parseInt(raw, 10);
    }

    function getConfig() {
      const toaster = getToaster();
      if (!toaster) {
        return { duration: 4000, position: "bottom-right", closeButton: true, richColors: false, visibleToasts: undefined };
      }
      const duration = readInt(toaster, "data-duration");
      return {
        duration: isNaN(duration) ? 4000 : duration,
        position: toaster.getAttribute("data-position") || "bottom-right",
        closeButton: toaster.getAttribute("data-close-button") !== "false",
        richColors: toaster.getAttribute("data-rich-colors") === "true",
        visibleToasts: readInt(toaster, "data-visible-toasts"),
      };
    }

    function visibleCount(config) {
      return config.visibleToasts > 0 ? config.visibleToasts : VISIBLE_TOASTS_AMOUNT;
    }

    function isTop(config) {
      return config.position.startsWith("top");
    }

    function escapeHtml(text) {
      return String(text)
        .replace(/&/g, "&amp;")
        .replace(/</g, "&lt;")
        .replace(/>/g, "&gt;")
        .replace(/\u00a0/g, "&nbsp;");
    }

    function updateLayout() {
      const toaster = getToaster();
      if (!toaster) return;
      const visible = visibleCount(getConfig());
      const entries = Array.from(toasts.values()).reverse();  // newest first
      let offset = 0;
      entries.forEach(function (entry, i) {
        const el = entry.element;
        if (!entry.height) entry.height = el.getBoundingClientRect().height;
        const height = entry.height;
        el.setAttribute("data-index", String(i));
        el.setAttribute("data-front", i === 0 ? "true" : "");
        el.setAttribute("data-visible", i < visible ? "true" : "false");
        el.style.setProperty("--index", String(i));
        el.style.setProperty("--toasts-before", String(i));
        el.style.setProperty("--z-index", String(entries.length - i));
        el.style.setProperty("--offset", offset + "px");
        el.style.setProperty("--initial-height", height + "px");
        if (i === 0) toaster.style.setProperty("--front-toast-height", height + "px");
        offset += height + GAP;
      });
    }

    function dismiss(id) {
      const entry = toasts.get(id);
      if (!entry) return;
      clearTimeout(entry.timer);
      entry.element.setAttribute("data-removed", "true");
      setTimeout(function () {
        entry.element.remove();
        toasts.delete(id);
        updateLayout();
      }, REMOVE_DELAY);
    }

    function dismissAll() {
      for (const id of Array.from(toasts.keys())) dismiss(id);
    }

    function enforceMaxVisible() {
      const ids = Array.from(toasts.keys());
      const max = visibleCount(getConfig()) + 2;
      while (ids.length > max) dismiss(ids.shift());
    }

    function createToast(message, opts) {
      const toaster = getToaster();
      if (!toaster) {
        console.warn("Sonner: No <Toaster> found. Add {Toaster::new()} to your layout.");
        return undefined;
      }
      opts = opts || {};
      const config = getConfig();
      const id = ++toastId;
      const type = opts.type || "default";
      const description = opts.description;
      const duration = opts.duration !== undefined ? opts.duration : config.duration;
      const action = opts.action;
      const showClose = config.closeButton && type !== "loading";
      const top = isTop(config);

      const el = document.createElement("li");
      const attrs = [
        ["data-sonner-toast", ""],
        ["data-toast-id", String(id)],
        ["data-type", type],
        ["data-mounted", "false"],
        ["data-visible", "true"],
        ["data-styled", "true"],
        ["data-rich-colors", String(config.richColors)],
        ["data-y-position", top ? "top" : "bottom"],
        ["role", "status"],
        ["aria-live", "polite"],
        ["aria-atomic", "true"],
        ["tabindex", "0"],
      ];
      for (const [name, value] of attrs) el.setAttribute(name, value);

      let html = "";
      if (showClose) html += '<button data-close-button="" aria-label="Close toast">' + CLOSE_ICON + "</button>";
      if (ICONS[type]) html += '<div data-icon="">' + ICONS[type] + "</div>";
      html += '<div data-content=""><div data-title="">' + escapeHtml(message) + "</div>";
      if (description) html += '<div data-description="">' + escapeHtml(description) + "</div>";
      html += "</div>";
      if (action) html += '<button data-button="" data-action="">' + escapeHtml(action.label) + "</button>";
      el.innerHTML = html;

      const actionButton = el.querySelector("[data-action]");
      if (actionButton && typeof action.onClick === "function") {
        actionButton.addEventListener("click", function () {
          action.onClick();
          dismiss(id);
        });
      }
      const closeButton = el.querySelector("[data-close-button]");
      if (closeButton) {
        closeButton.addEventListener("click", function () {
          dismiss(id);
        });
      }

      const entry = { element: el, timer: null, height: 0 };
      const startTimer = function () {
        if (duration > 0) {
          entry.timer = setTimeout(function () {
            dismiss(id);
          }, duration);
        }
      };
      // Hovering pauses the toast; leaving it starts the whole duration again.
      el.addEventListener("mouseenter", function () {
        clearTimeout(entry.timer);
        entry.timer = null;
      });
      el.addEventListener("mouseleave", startTimer);

      if (top) toaster.insertBefore(el, toaster.firstChild);
      else toaster.appendChild(el);
      toasts.set(id, entry);

      requestAnimationFrame(function () {
        if (!toasts.has(id)) return;
        entry.height = el.getBoundingClientRect().height;
        el.setAttribute("data-mounted", "true");
        updateLayout();
      });
      startTimer();
      enforceMaxVisible();
      return id;
    }

    function typed(type) {
      return function (message, opts) {
        return createToast(message, Object.assign({}, opts, { type: type }));
      };
    }

    return {
      toast: function (message, opts) {
        return createToast(message, opts);
      },
      success: typed("success"),
      error: typed("error"),
      warning: typed("warning"),
      info: typed("info"),
      dismiss: dismiss,
      dismissAll: dismissAll,
    };
  })();

  // ===========================================================================
  // DATA TABLE
  // ===========================================================================

  const DataTableHandler = {
    selectors: {
      root: "[data-data-table]",
      sortBtn: '[data-data-table-sort][data-sortable="true"]',
      pagination: "[data-data-table-pagination]",
      prevBtn: "[data-data-table-prev]",
      nextBtn: "[data-data-table-next]",
    },

    pageCount(rowCount, pageSize) {
      return Math.max(1, Math.ceil(rowCount / pageSize));
    },

    init() {
      for (const root of document.querySelectorAll(this.selectors.root)) {
        const body = root.querySelector("[data-table-body]");
        if (!body) continue;
        const rows = Array.from(body.querySelectorAll("[data-table-row]"));
        root._qoviRows = rows;
        root._qoviInitialRows = rows.slice();
        root._qoviSort = { column: null, direction: null };
        delete root._qoviPageSize;
        delete root._qoviPage;
        const pagination = root.querySelector(this.selectors.pagination);
        if (pagination) {
          const size = parseInt(pagination.getAttribute("data-page-size"), 10);
          root._qoviPageSize = size > 0 ? size : 10;
          root._qoviPage = 1;
          pagination.setAttribute("data-page", "1");
          pagination.setAttribute("data-total-pages", String(this.pageCount(rows.length, root._qoviPageSize)));
          pagination.setAttribute("data-total-rows", String(rows.length));
          this.renderPage(root);
        }
      }
    },

    getColumnIndex(btn) {
      const cell = btn.closest("th, [data-table-head]");
      if (!cell || !cell.parentElement) return -1;
      return Array.prototype.indexOf.call(cell.parentElement.children, cell);
    },

    getCellText(row, colIndex) {
      const cell = row.children[colIndex];
      return cell ? cell.textContent.trim() : "";
    },

    compare(a, b, direction) {
      const na = parseFloat(a.replace(/[$,]/g, ""));
      const nb = parseFloat(b.replace(/[$,]/g, ""));
      const sign = direction === "desc" ? -1 : 1;
      if (!isNaN(na) && !isNaN(nb)) return (na - nb) * sign;
      const la = a.toLowerCase();
      const lb = b.toLowerCase();
      return la < lb ? -sign : la > lb ? sign : 0;
    },

    sort(root, colIndex, column) {
      const state = root._qoviSort;
      let direction;
      if (state.column === column) direction = state.direction === "asc" ? "desc" : state.direction === "desc" ? null : "asc";
      else direction = "asc";
      state.direction = direction;
      state.column = direction ? column : null;

      const buttons = root.querySelectorAll(this.selectors.sortBtn);
      for (const button of buttons) button.removeAttribute("data-sort-direction");
      if (direction) {
        const button = findByAttr(buttons, "data-column", column);
        if (button) button.setAttribute("data-sort-direction", direction);
      }

      if (direction) {
        const self = this;
        root._qoviRows = root._qoviRows.slice().sort(function (ra, rb) {
          return self.compare(self.getCellText(ra, colIndex), self.getCellText(rb, colIndex), direction);
        });
      } else {
        root._qoviRows = root._qoviInitialRows.slice();
      }
      if (root._qoviPageSize !== undefined) root._qoviPage = 1;
      this.renderPage(root);
    },

    renderPage(root) {
      const body = root.querySelector("[data-table-body]");
      if (!body) return;
      const rows = root._qoviRows || [];
      const paginated = root._qoviPageSize !== undefined;
      const pageSize = paginated ? root._qoviPageSize : rows.length;
      const page = root._qoviPage || 1;
      const totalPages = this.pageCount(rows.length, pageSize);
      const start = (page - 1) * pageSize;
      const end = Math.min(start + pageSize, rows.length);

      while (body.firstChild) body.removeChild(body.firstChild);
      rows.forEach(function (row, i) {
        row.style.display = i >= start && i < end ? "" : "none";
        body.appendChild(row);
      });

      const pagination = root.querySelector(this.selectors.pagination);
      if (!pagination) return;
      pagination.setAttribute("data-page", String(page));
      pagination.setAttribute("data-total-pages", String(totalPages));
      const showStart = rows.length === 0 ? 0 : start + 1;
      const range = pagination.querySelector(".text-muted-foreground");
      if (range) range.textContent = `Showing ${showStart}-${end} of ${rows.length} rows`;
      const pageText = pagination.querySelector(".font-medium");
      if (pageText) pageText.textContent = `Page ${page} of ${totalPages}`;
      const prev = pagination.querySelector(this.selectors.prevBtn);
      if (prev) prev.disabled = page <= 1;
      const next = pagination.querySelector(this.selectors.nextBtn);
      if (next) next.disabled = page >= totalPages;
    },

    handleClick(target) {
      const sortBtn = target.closest(this.selectors.sortBtn);
      if (sortBtn) {
        const root = sortBtn.closest(this.selectors.root);
        if (!root) return false;
        const colIndex = this.getColumnIndex(sortBtn);
        // A table that was never prepared has no sort state: the click does nothing.
        if (colIndex !== -1 && root._qoviSort) this.sort(root, colIndex, sortBtn.getAttribute("data-column"));
        return true;
      }
      const prev = target.closest(this.selectors.prevBtn);
      if (prev) {
        const root = prev.closest(this.selectors.root);
        if (!root || root._qoviPageSize === undefined) return false;
        if (root._qoviPage > 1) {
          root._qoviPage -= 1;
          this.renderPage(root);
        }
        return true;
      }
      const next = target.closest(this.selectors.nextBtn);
      if (next) {
        const root = next.closest(this.selectors.root);
        if (!root || root._qoviPageSize === undefined) return false;
        const totalPages = this.pageCount(root._qoviRows.length, root._qoviPageSize || 10);
        if (root._qoviPage < totalPages) {
          root._qoviPage += 1;
          this.renderPage(root);
        }
        return true;
      }
      return false;
    },

    handleKeydown() {
      return false;
    },
  };

  // ===========================================================================
  // RESIZABLE PANELS
  // ===========================================================================

  const Resizable = {
    selectors: {
      group: '[data-slot="resizable-panel-group"]',
      panel: '[data-slot="resizable-panel"]',
      handle: '[data-slot="resizable-handle"]',
    },

    init(group) {
      const state = getState(group, { initialized: false });
      if (state.initialized) return;
      state.initialized = true;
      for (const handle of group.children) {
        if (handle.matches(this.selectors.handle)) this.initHandle(handle, group);
      }
    },

    initHandle(handle, group) {
      const vertical = group.getAttribute("data-orientation") === "vertical";
      const lengthOf = function (element) {
        const box = element.getBoundingClientRect();
        return vertical ? box.height : box.width;
      };
      const percent = function (panel, name, fallback) {
        const raw = panel.getAttribute(name);
        return raw === null ? fallback : parseFloat(raw);
      };
      const positionOf = function (event) {
        const point = event.touches ? event.touches[0] : event;
        if (!point) return 0;
        return vertical ? point.clientY : point.clientX;
      };
      const writeFlex = function (panel, size, total) {
        panel.style.flex = (size / total) * 100 + " 1 0%";
      };
      const drag = { active: false };

      const start = function (event) {
        event.preventDefault();
        drag.active = true;
        drag.start = positionOf(event);
        drag.prev = handle.previousElementSibling;
        drag.next = handle.nextElementSibling;
        if (!drag.prev || !drag.next) return;
        drag.total = lengthOf(group);
        drag.prevSize = lengthOf(drag.prev);
        drag.nextSize = lengthOf(drag.next);
        handle.setAttribute("data-dragging", "true");
        document.body.style.cursor = vertical ? "row-resize" : "col-resize";
        document.body.style.userSelect = "none";
      };
      const move = function (event) {
        if (!drag.active || !drag.prev || !drag.next) return;
        const distance = positionOf(event) - drag.start;
        const total = drag.total;
        const limits = function (panel) {
          return {
            min: (percent(panel, "data-min-size", 0) / 100) * total,
            max: (percent(panel, "data-max-size", 100) / 100) * total,
          };
        };
        const p = limits(drag.prev);
        const n = limits(drag.next);
        let prevSize = drag.prevSize + distance;
        let nextSize = drag.nextSize - distance;
        // Each correction moves the excess to the other panel, so the pair keeps its total.
        if (prevSize < p.min) { nextSize -= p.min - prevSize; prevSize = p.min; }
        if (nextSize < n.min) { prevSize -= n.min - nextSize; nextSize = n.min; }
        if (prevSize > p.max) { nextSize += prevSize - p.max; prevSize = p.max; }
        if (nextSize > n.max) { prevSize += nextSize - n.max; nextSize = n.max; }
        writeFlex(drag.prev, prevSize, total);
        writeFlex(drag.next, nextSize, total);
        drag.prev.setAttribute("data-panel-size", String(Math.round((prevSize / total) * 100)));
        drag.next.setAttribute("data-panel-size", String(Math.round((nextSize / total) * 100)));
      };
      const end = function () {
        if (!drag.active) return;
        drag.active = false;
        handle.removeAttribute("data-dragging");
        document.body.style.cursor = "";
        document.body.style.userSelect = "";
      };
      const key = function (event) {
        const prev = handle.previousElementSibling;
        const next = handle.nextElementSibling;
        if (!prev || !next) return;
        const total = lengthOf(group);
        const step = total / 100;
        const distance = {
          ArrowLeft: -step,
          ArrowUp: -step,
          ArrowRight: step,
          ArrowDown: step,
          Home: -total,
          End: total,
        }[event.key];
        if (distance === undefined) return;
        event.preventDefault();
        let prevSize = lengthOf(prev) + distance;
        let nextSize = lengthOf(next) - distance;
        const prevMin = (percent(prev, "data-min-size", 0) / 100) * total;
        const nextMin = (percent(next, "data-min-size", 0) / 100) * total;
        if (prevSize < prevMin) { nextSize -= prevMin - prevSize; prevSize = prevMin; }
        if (nextSize < nextMin) { prevSize -= nextMin - nextSize; nextSize = nextMin; }
        writeFlex(prev, prevSize, total);
        writeFlex(next, nextSize, total);
      };

      handle.addEventListener("mousedown", start);
      handle.addEventListener("touchstart", start, { passive: false });
      handle.addEventListener("keydown", key);
      document.addEventListener("mousemove", move);
      document.addEventListener("touchmove", move, { passive: true });
      document.addEventListener("mouseup", end);
      document.addEventListener("touchend", end);
    },

    handleClick() {
      return false;
    },
  };

  // ===========================================================================
  // SIDEBAR
  // ===========================================================================

  const SIDEBAR_STORAGE_KEY = "sidebar_state";

  const SidebarHandler = {
    selectors: {
      provider: "[data-sidebar-provider]",
      trigger: "[data-sidebar-trigger]",
      rail: "[data-sidebar-rail]",
      sidebar: '[data-slot="sidebar"]',
      gap: '[data-slot="sidebar-gap"]',
    },

    apply(provider, state) {
      provider.setAttribute("data-state", state);
      for (const sidebar of provider.querySelectorAll(this.selectors.sidebar)) {
        sidebar.setAttribute("data-state", state);
        const mode = sidebar.getAttribute("data-collapsible-mode") || "";
        sidebar.setAttribute("data-collapsible", state === "collapsed" ? mode : "");
      }
      for (const gap of provider.querySelectorAll(this.selectors.gap)) gap.setAttribute("data-state", state);
    },

    init() {
      let stored;
      try {
        stored = window.localStorage.getItem(SIDEBAR_STORAGE_KEY);
      } catch (error) {
        return;  // no storage: the server's states stay
      }
      if (stored === null) return;
      for (const provider of document.querySelectorAll(this.selectors.provider)) {
        this.apply(provider, stored === "true" ? "expanded" : "collapsed");
      }
    },

    toggle(provider) {
      const state = provider.getAttribute("data-state") === "expanded" ? "collapsed" : "expanded";
      this.apply(provider, state);
      try {
        window.localStorage.setItem(SIDEBAR_STORAGE_KEY, state === "expanded" ? "true" : "false");
      } catch (error) {
        // Without storage the state is simply not remembered.
      }
    },

    handleClick(target, event) {
      const control = target.closest(this.selectors.trigger + ", " + this.selectors.rail);
      const provider = control && target.closest(this.selectors.provider);
      if (!provider) return false;
      event.preventDefault();
      this.toggle(provider);
      return true;
    },

    handleKeydown(event) {
      if (!(event.metaKey || event.ctrlKey) || event.key !== "b") return false;
      const provider = document.querySelector(this.selectors.provider);
      if (!provider) return false;
      this.toggle(provider);
      event.preventDefault();
      return true;
    },
  };

  // ===========================================================================
  // CAROUSEL
  // ===========================================================================

  const Carousel = {
    selectors: {
      root: "[data-carousel]",
      content: "[data-carousel-content]",
      item: "[data-carousel-item]",
      previous: "[data-carousel-previous]",
      next: "[data-carousel-next]",
    },

    getTrack(root) {
      const content = root.querySelector(this.selectors.content);
      return content ? content.firstElementChild : null;
    },

    getItems(root) {
      const track = this.getTrack(root);
      if (!track) return [];
      return Array.prototype.filter.call(track.children, (child) => child.matches(this.selectors.item));
    },

    isVertical(root) {
      return root.getAttribute("data-orientation") === "vertical";
    },

    length(root, element) {
      const box = element.getBoundingClientRect();
      return this.isVertical(root) ? box.height : box.width;
    },

    visibleCount(root) {
      const viewport = root.querySelector(this.selectors.content);
      const first = this.getItems(root)[0];
      if (!viewport || !first) return 1;
      const itemLength = this.length(root, first);
      if (itemLength === 0) return 1;
      return Math.max(1, Math.round(this.length(root, viewport) / itemLength));
    },

    lastStart(root) {
      return Math.max(0, this.getItems(root).length - this.visibleCount(root));
    },

    go(root, direction) {
      const items = this.getItems(root);
      if (items.length === 0) return;
      const state = getState(root, { index: 0 });
      const step = this.visibleCount(root);
      const last = this.lastStart(root);
      state.index = direction === "next" ? Math.min(state.index + step, last) : Math.max(state.index - step, 0);
      this.applyTransform(root, state.index);
      this.updateButtons(root);
    },

    applyTransform(root, index) {
      const track = this.getTrack(root);
      const items = this.getItems(root);
      if (!track || items.length === 0) return;
      const item = items[Math.min(index, items.length - 1)];
      const vertical = this.isVertical(root);
      const trackBox = track.getBoundingClientRect();
      const itemBox = item.getBoundingClientRect();
      // Measured between the current boxes, so the track's current translation cancels out.
      const offset = vertical ? itemBox.top - trackBox.top : itemBox.left - trackBox.left;
      track.style.transition = "transform 300ms ease";
      track.style.transform = vertical ? `translate3d(0, ${-offset}px, 0)` : `translate3d(${-offset}px, 0, 0)`;
    },

    updateButtons(root) {
      const index = getState(root, { index: 0 }).index;
      const last = this.lastStart(root);
      const previous = root.querySelector(this.selectors.previous);
      const next = root.querySelector(this.selectors.next);
      if (previous) previous.disabled = index <= 0;
      if (next) next.disabled = index >= last;
    },

    init() {
      const self = this;
      for (const root of document.querySelectorAll(this.selectors.root)) {
        getState(root, { index: 0 });
        requestAnimationFrame(function () {
          self.updateButtons(root);
        });
      }
    },

    handleClick(target, event) {
      const previous = target.closest(this.selectors.previous);
      const next = previous ? null : target.closest(this.selectors.next);
      const button = previous || next;
      const root = button && button.closest(this.selectors.root);
      if (!root) return false;
      event.preventDefault();
      this.go(root, next ? "next" : "previous");
      return true;
    },

    handleKeydown(event) {
      if (!isElement(event.target)) return false;
      const root = event.target.closest(this.selectors.root);
      if (!root) return false;
      const vertical = this.isVertical(root);
      const back = vertical ? "ArrowUp" : "ArrowLeft";
      const on = vertical ? "ArrowDown" : "ArrowRight";
      if (event.key !== back && event.key !== on) return false;
      event.preventDefault();
      this.go(root, event.key === on ? "next" : "previous");
      return true;
    },
  };

  // ===========================================================================
  // CALENDAR
  // ===========================================================================

  const MONTH_NAMES = [
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December",
  ];
  const DAY_CLASS =
    "size-9 rounded-md text-sm inline-flex items-center justify-center cursor-pointer hover:bg-accent hover:text-accent-foreground transition-colors focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";
  const OUTSIDE_DAY_CLASS =
    "size-9 rounded-md text-sm inline-flex items-center justify-center text-muted-foreground opacity-50";
  const HOVER_CLASSES = ["hover:bg-accent", "hover:text-accent-foreground"];
  const SELECTED_CLASSES = ["bg-primary", "text-primary-foreground"];
  const RANGE_CLASSES = [
    "bg-primary", "text-primary-foreground", "rounded-r-none", "rounded-l-none",
    "bg-accent", "text-accent-foreground", "rounded-none",
  ];
  const RANGE_ATTRIBUTES = ["data-state", "data-range-start", "data-range-end", "data-in-range"];

  const Calendar = {
    isManagedByReact(root) {
      return !!root && root.hasAttribute("data-react-managed-calendar");
    },

    formatDate(year, month, day) {
      const pad = (n, width) => String(n).padStart(width, "0");
      return pad(year, 4) + "-" + pad(month, 2) + "-" + pad(day, 2);
    },

    daysInMonth(year, month) {
      if (month === 2) {
        const leap = (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
        return leap ? 29 : 28;
      }
      return [4, 6, 9, 11].includes(month) ? 30 : 31;
    },

    // Weekday of a Gregorian date, 0 = Monday .. 6 = Sunday (computed, so that years
    // below 100 are not read as 19xx).
    dayOfWeek(year, month, day) {
      const offsets = [0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4];
      const y = month < 3 ? year - 1 : year;
      const sunday0 =
        (((y + Math.floor(y / 4) - Math.floor(y / 100) + Math.floor(y / 400) + offsets[month - 1] + day) % 7) + 7) % 7;
      return (sunday0 + 6) % 7;
    },

    // A day's date, "YYYY-MM-DD": a range is kept as dates, so that it stays on its days
    // when another month is shown. Such texts order as the dates do.
    dateOf(btn) {
      return btn.getAttribute("data-date");
    },

    updateDayClasses(btn, selected) {
      if (selected) {
        btn.classList.add(...SELECTED_CLASSES);
        btn.classList.remove(...HOVER_CLASSES);
      } else {
        btn.classList.remove(...SELECTED_CLASSES);
        if (!btn.hasAttribute("data-outside")) btn.classList.add(...HOVER_CLASSES);
      }
    },

    selectDay(btn) {
      const root = btn.closest("[data-calendar]");
      if (!root || this.isManagedByReact(root)) return;
      if (root.getAttribute("data-mode") === "range") {
        this.selectRange(root, btn);
        return;
      }
      const previous = root.querySelector('[data-state="selected"]');
      if (previous) {
        previous.removeAttribute("data-state");
        this.updateDayClasses(previous, false);
      }
      btn.setAttribute("data-state", "selected");
      this.updateDayClasses(btn, true);
    },

    syncRangeStateFromDom(root, state) {
      const start = root.querySelector("[data-range-start]");
      const end = root.querySelector("[data-range-end]");
      if (start && end) {
        state.rangeStart = this.dateOf(start);
        state.rangeEnd = this.dateOf(end);
        return;
      }
      const selected = root.querySelector('[data-state="selected"]');
      if (selected && selected.getAttribute("data-calendar-day")) {
        state.rangeStart = this.dateOf(selected);
        state.rangeEnd = null;
      }
    },

    selectRange(root, btn) {
      const day = this.dateOf(btn);
      const state = getState(root, { rangeStart: null, rangeEnd: null });
      this.syncRangeStateFromDom(root, state);
      if (state.rangeStart === null || state.rangeEnd !== null) {
        this.clearRange(root);
        state.rangeStart = day;
        state.rangeEnd = null;
        btn.setAttribute("data-state", "selected");
        this.updateDayClasses(btn, true);
        return;
      }
      const start = state.rangeStart < day ? state.rangeStart : day;
      const end = state.rangeStart < day ? day : state.rangeStart;
      state.rangeStart = start;
      state.rangeEnd = end;
      this.applyRange(root, start, end);
    },

    clearMarks(btn) {
      for (const name of RANGE_ATTRIBUTES) btn.removeAttribute(name);
      btn.classList.remove(...RANGE_CLASSES);
    },

    clearRange(root) {
      for (const btn of root.querySelectorAll("[data-calendar-day]")) {
        this.clearMarks(btn);
        if (!btn.hasAttribute("data-outside")) btn.classList.add(...HOVER_CLASSES);
      }
    },

    applyRange(root, start, end) {
      const grid = root.querySelector("[data-calendar-grid]");
      if (!grid) return;
      for (const btn of grid.querySelectorAll("[data-calendar-day]:not([data-outside])")) {
        this.clearMarks(btn);
        const day = this.dateOf(btn);
        if (day === start && start === end) {
          btn.setAttribute("data-state", "selected");
          btn.classList.add(...SELECTED_CLASSES);
        } else if (day === start) {
          btn.setAttribute("data-range-start", "");
          btn.classList.add(...SELECTED_CLASSES, "rounded-r-none");
        } else if (day === end) {
          btn.setAttribute("data-range-end", "");
          btn.classList.add(...SELECTED_CLASSES, "rounded-l-none");
        } else if (day > start && day < end) {
          btn.setAttribute("data-in-range", "");
          btn.classList.add("bg-accent", "text-accent-foreground", "rounded-none");
        } else {
          btn.classList.add(...HOVER_CLASSES);
        }
      }
    },

    navigate(root, delta) {
      let month = parseInt(root.getAttribute("data-month"), 10) + delta;
      let year = parseInt(root.getAttribute("data-year"), 10);
      if (month < 1) {
        month = 12;
        year -= 1;
      } else if (month > 12) {
        month = 1;
        year += 1;
      }
      root.setAttribute("data-month", String(month));
      root.setAttribute("data-year", String(year));
      this.rebuildGrid(root, year, month);
    },

    dayButton(text, date, outside) {
      const btn = document.createElement("button");
      btn.type = "button";
      btn.setAttribute("data-calendar-day", outside ? "" : text);
      btn.setAttribute("data-date", date);
      if (outside) {
        btn.setAttribute("data-outside", "");
        btn.disabled = true;
      }
      btn.className = outside ? OUTSIDE_DAY_CLASS : DAY_CLASS;
      btn.textContent = text;
      return btn;
    },

    rebuildGrid(root, year, month) {
      const heading = root.querySelector("[data-calendar-heading]");
      if (heading) heading.textContent = MONTH_NAMES[month - 1] + " " + year;
      const grid = root.querySelector("[data-calendar-grid]");
      if (!grid) return;
      grid.textContent = "";

      let offset = this.dayOfWeek(year, month, 1);
      if (root.getAttribute("data-week-start") === "sunday") offset = (offset + 1) % 7;
      const days = this.daysInMonth(year, month);
      const prevYear = month === 1 ? year - 1 : year;
      const prevMonth = month === 1 ? 12 : month - 1;
      const nextYear = month === 12 ? year + 1 : year;
      const nextMonth = month === 12 ? 1 : month + 1;
      const prevDays = this.daysInMonth(prevYear, prevMonth);

      for (let d = prevDays - offset + 1; d <= prevDays; d++) {
        grid.appendChild(this.dayButton(String(d), this.formatDate(prevYear, prevMonth, d), true));
      }
      for (let d = 1; d <= days; d++) {
        grid.appendChild(this.dayButton(String(d), this.formatDate(year, month, d), false));
      }
      const cells = offset + days <= 35 ? 35 : 42;
      for (let d = 1; d <= cells - offset - days; d++) {
        grid.appendChild(this.dayButton(String(d), this.formatDate(nextYear, nextMonth, d), true));
      }

      if (root.getAttribute("data-mode") === "range") {
        const state = getState(root, { rangeStart: null, rangeEnd: null });
        if (state.rangeStart !== null && state.rangeEnd !== null) {
          this.applyRange(root, state.rangeStart, state.rangeEnd);
        } else if (state.rangeStart !== null) {
          const btn = findByAttr(
            grid.querySelectorAll("[data-calendar-day]:not([data-outside])"),
            "data-date",
            state.rangeStart
          );
          if (btn) {
            btn.setAttribute("data-state", "selected");
            this.updateDayClasses(btn, true);
          }
        }
      }
    },

    navigateToDropdownValues(root) {
      const monthSelect = root.querySelector("[data-calendar-month-select]");
      const yearSelect = root.querySelector("[data-calendar-year-select]");
      if (!monthSelect || !yearSelect) return;
      const month = parseInt(monthSelect.value, 10);
      const year = parseInt(yearSelect.value, 10);
      root.setAttribute("data-month", String(month));
      root.setAttribute("data-year", String(year));
      this.rebuildGrid(root, year, month);
    },

    handleChange(target) {
      if (!isElement(target) || !target.matches("[data-calendar-month-select], [data-calendar-year-select]")) {
        return false;
      }
      const root = target.closest("[data-calendar]");
      if (this.isManagedByReact(root)) return false;
      if (root) this.navigateToDropdownValues(root);
      return true;
    },

    handleClick(target) {
      for (const [selector, delta] of [["[data-calendar-prev]", -1], ["[data-calendar-next]", 1]]) {
        if (target.closest(selector)) {
          const root = target.closest("[data-calendar]");
          if (this.isManagedByReact(root)) return false;
          if (root) this.navigate(root, delta);
          return true;
        }
      }
      const day = target.closest("[data-calendar-day]");
      if (day && !day.disabled && day.getAttribute("data-calendar-day") !== "") {
        if (this.isManagedByReact(day.closest("[data-calendar]"))) return false;
        this.selectDay(day);
        return true;
      }
      return false;
    },

    handleKeydown(event) {
      if (!isElement(event.target)) return false;
      const day = event.target.closest("[data-calendar-day]");
      const root = day && day.closest("[data-calendar]");
      const grid = root && root.querySelector("[data-calendar-grid]");
      if (!grid || this.isManagedByReact(root)) return false;
      const days = Array.from(grid.querySelectorAll("[data-calendar-day]:not([data-outside])"));
      const index = days.indexOf(day);
      if (index < 0) return false;
      const moves = { ArrowRight: 1, ArrowLeft: -1, ArrowDown: 7, ArrowUp: -7 };
      if (event.key in moves) {
        event.preventDefault();
        const target = days[index + moves[event.key]];
        if (target) target.focus();
        return true;
      }
      if (event.key === "Enter" || event.key === " ") {
        event.preventDefault();
        this.selectDay(day);
        return true;
      }
      return false;
    },
  };

  // ===========================================================================
  // INITIALISATION
  // ===========================================================================

  // Runs `fn` once the document has been parsed: now, or on DOMContentLoaded.
  function whenParsed(fn) {
    if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", fn);
    else fn();
  }

  Tooltip.init();
  Accordion.init();
  Collapsible.init();
  Drawer.initDrag();
  whenParsed(function () {
    Avatar.init();
  });
  DropdownMenu.init();
  Menubar.init();
  whenParsed(function () {
    Tabs.init();
  });
  whenParsed(function () {
    InputOTP.init();
  });
  DataTableHandler.init();
  for (const group of document.querySelectorAll(Resizable.selectors.group)) Resizable.init(group);
  SidebarHandler.init();
  Carousel.init();

  // ===========================================================================
  // GLOBAL EVENT DELEGATION
  // ===========================================================================

  // The first handler that consumes an event ends its dispatch.
  const clickHandlers = [
    Dialog, Drawer, Popover, Accordion, Collapsible, DropdownMenu, Menubar, Tabs, Toggle, Switch,
    InputOTP, DataTableHandler, SidebarHandler, Carousel, Calendar,
  ];
  const keydownHandlers = [
    Dialog, Drawer, Popover, Tooltip, Accordion, Collapsible, DropdownMenu, Menubar, Tabs, Toggle,
    Switch, SidebarHandler, Carousel, Calendar,
  ];

  document.addEventListener("click", function (event) {
    const target = event.target;
    if (!isElement(target)) return;
    for (const handler of clickHandlers) {
      if (handler.handleClick(target, event)) return;
    }
  });

  document.addEventListener("keydown", function (event) {
    for (const handler of keydownHandlers) {
      if (handler.handleKeydown(event)) return;
    }
  });

  document.addEventListener("change", function (event) {
    Calendar.handleChange(event.target);
  });

  window.Qovi = {
    Avatar: Avatar,
    Dialog: Dialog,
    Drawer: Drawer,
    DropdownMenu: DropdownMenu,
    InputOTP: InputOTP,
    Menubar: Menubar,
    Popover: Popover,
    Resizable: Resizable,
    Sonner: Sonner,
    Switch: Switch,
    Tooltip: Tooltip,
    Accordion: Accordion,
    Collapsible: Collapsible,
    DataTable: DataTableHandler,
    Tabs: Tabs,
    Toggle: Toggle,
    Sidebar: SidebarHandler,
    Calendar: Calendar,
    Carousel: Carousel,
  };
})();
