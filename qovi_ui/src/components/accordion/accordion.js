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
