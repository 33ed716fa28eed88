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

    // Closes the open menu when it lies inside a dialog or drawer that closes.
    closeWithin(container) {
      if (this.openMenu && container.contains(this.openMenu)) this.close(this.openMenu);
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
