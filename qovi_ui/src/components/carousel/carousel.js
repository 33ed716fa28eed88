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
