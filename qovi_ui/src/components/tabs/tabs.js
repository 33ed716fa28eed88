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
