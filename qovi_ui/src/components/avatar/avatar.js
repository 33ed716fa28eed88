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
