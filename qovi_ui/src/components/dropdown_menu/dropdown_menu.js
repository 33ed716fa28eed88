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

    // Where an element of a menu moved to the end of the body belongs: the place its content
    // was taken from (null for any other element).
    homeOf(el) {
      for (let content = el.closest(this.selectors.content); content; content = content.parentElement && content.parentElement.closest(this.selectors.content)) {
        if (content._originalParent) return content._originalParent;
      }
      return null;
    },

    // Closes the menus open inside a dialog or drawer that closes: found by their roots,
    // which stay there while the content sits at the end of the body.
    closeWithin(container) {
      closeOpenRootsIn(this, container);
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
