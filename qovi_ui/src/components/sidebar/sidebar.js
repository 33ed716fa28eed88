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
