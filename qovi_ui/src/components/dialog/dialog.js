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
