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
