  // ===========================================================================
  // DRAWER
  // ===========================================================================

  const DRAWER_EASE = "cubic-bezier(0.32, 0.72, 0, 1)";

  // What a press belongs to when it lands on it: a control (anything that takes the focus;
  // a disabled one does not) and a label, which hands its press on to its control.
  const CONTROL_OR_LABEL =
    "a[href], area[href], button:enabled, input:enabled, select:enabled, textarea:enabled, label, " +
    "summary, iframe, object, embed, audio[controls], video[controls], [tabindex], " +
    "[contenteditable]:not([contenteditable='false'])";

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
        // A position left by an earlier drag, and the animation a drag switched off: this
        // opening slides in.
        content.style.transform = "";
        content.style.animation = "";
        const state = getState(root, { isAnimating: false });
        state.openings = (state.openings || 0) + 1;
      });
    },

    // The slide-out lasts 500 ms; the fallback leaves it time to finish.
    close(root) {
      Modal.close(this, root, 550, function (content) {
        content.style.transform = "";
        content.style.animation = "";  // switched off by a drag: the panel slides out
      });
    },

    // Closes without waiting for an animation: the end of a drag has already moved the
    // panel out.
    closeInternal(root) {
      const p = Modal.parts(this, root);
      if (!p.portal || !p.content) return;
      Modal.markClosed(root, p);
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
      // The opening this release closes: a drawer opened again before the release has
      // settled is not closed by it.
      const opening = getState(root, { isAnimating: false }).openings;

      content.style.transition = "transform 300ms " + DRAWER_EASE;
      if (overlay) overlay.style.transition = "opacity 300ms " + DRAWER_EASE;
      let settle;
      let sweep = null;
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
          if (getState(root, { isAnimating: false }).openings === opening) self.closeInternal(root);
        };
      } else {
        // Where the handle is as the panel starts back: a press there while it springs
        // back is a press on the handle (`pressedHandle`).
        const handle = drag.handle;
        sweep = handle ? { handle: handle, from: handle.getBoundingClientRect() } : null;
        content.style.transform = "";
        if (overlay) overlay.style.opacity = "";
        // The animation stays off until the drawer closes: cleared here, the stylesheet's
        // slide-in would start again and play the entrance once more.
        settle = function () {
          content.style.transition = "";
          if (overlay) overlay.style.transition = "";
        };
      }
      this.awaitRelease(root, content, settle, sweep);
    },

    // The release settles once: on the end of the content's own transition or, failing
    // that, after 350 ms; or at once when the next press on the drawer comes first. A
    // transition ending on an element inside the content is not the panel's.
    awaitRelease(root, content, settle, sweep) {
      const state = getState(root, { isAnimating: false });
      let fallback;
      const finish = function () {
        if (state.release !== finish) return;
        state.release = null;
        state.sweep = null;
        content.removeEventListener("transitionend", onEnd);
        clearTimeout(fallback);
        settle();
      };
      const onEnd = function (event) {
        if (event.target === content) finish();
      };
      state.release = finish;
      state.sweep = sweep;
      content.addEventListener("transitionend", onEnd);
      fallback = setTimeout(finish, 350);
    },

    // Settles the root's last release now, if it has not settled yet.
    settleRelease(root) {
      const finish = getState(root, { isAnimating: false }).release;
      if (finish) finish();
    },

    // Whether a press inside `content` lands on a control or a label (in an open shadow
    // root too): such a press is the control's, wherever the handle has been.
    onControl(event, content) {
      for (const node of event.composedPath()) {
        if (node === content) return false;
        if (isElement(node) && node.matches(CONTROL_OR_LABEL)) return true;
      }
      return false;
    },

    // The handle a press is on: the one it hit, or, while a spring-back still moves the
    // panel, the one whose path since the release it lands on. The browser hit-tests a
    // press where the panel is when it handles the press, which on a busy machine is frames
    // after the person saw the handle under the pointer: the small handle has moved on
    // towards the middle of the screen, and the press falls on the panel behind it. A press
    // on a control that the panel has brought under the pointer stays the control's.
    pressedHandle(event) {
      const hit = event.target.closest(this.selectors.handle);
      if (hit) return hit;
      const content = event.target.closest(this.selectors.content);
      if (!content || this.onControl(event, content)) return null;
      const root = content.closest(this.selectors.root);
      const sweep = root && getState(root, { isAnimating: false }).sweep;
      const at = sweep && this.point(event);
      if (!at || !sweep.handle.isConnected) return null;
      const now = sweep.handle.getBoundingClientRect();
      const from = sweep.from;
      const inside =
        at.x >= Math.min(from.left, now.left) && at.x <= Math.max(from.right, now.right) &&
        at.y >= Math.min(from.top, now.top) && at.y <= Math.max(from.bottom, now.bottom);
      return inside ? sweep.handle : null;
    },

    initDrag() {
      const self = this;
      const start = function (event, prevent) {
        if (!isElement(event.target)) return;
        const handle = self.pressedHandle(event);
        const content = handle && handle.closest(self.selectors.content);
        const root = content && content.closest(self.selectors.root);
        if (!root) return;
        // A press while the last release still runs settles it first: a release closing
        // the drawer closes it, and no late settle runs into this drag.
        self.settleRelease(root);
        if (stateOf(root) !== "open") return;
        if (prevent) event.preventDefault();
        self.startDrag(event, root, content);
        self.dragState.handle = handle;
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
