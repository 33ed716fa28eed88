  // ===========================================================================
  // INITIALISATION
  // ===========================================================================

  // Runs `fn` once the document has been parsed: now, or on DOMContentLoaded.
  function whenParsed(fn) {
    if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", fn);
    else fn();
  }

  Tooltip.init();
  Accordion.init();
  Collapsible.init();
  Drawer.initDrag();
  whenParsed(function () {
    Avatar.init();
  });
  DropdownMenu.init();
  Menubar.init();
  whenParsed(function () {
    Tabs.init();
  });
  whenParsed(function () {
    InputOTP.init();
  });
  DataTableHandler.init();
  for (const group of document.querySelectorAll(Resizable.selectors.group)) Resizable.init(group);
  SidebarHandler.init();
  Carousel.init();

  // ===========================================================================
  // GLOBAL EVENT DELEGATION
  // ===========================================================================

  // The modal families, whose open roots are weighed together for Escape, Tab and the
  // scroll lock, and the popups that close with the root they were opened in.
  Modal.families.push(Dialog, Drawer);
  Modal.popups.push(Popover, Tooltip, DropdownMenu, Menubar);

  // The first handler that consumes an event ends its dispatch.
  const clickHandlers = [
    Dialog, Drawer, Popover, Accordion, Collapsible, DropdownMenu, Menubar, Tabs, Toggle, Switch,
    InputOTP, DataTableHandler, SidebarHandler, Carousel, Calendar,
  ];
  const keydownHandlers = [
    Dialog, Drawer, Popover, Tooltip, Accordion, Collapsible, DropdownMenu, Menubar, Tabs, Toggle,
    Switch, SidebarHandler, Carousel, Calendar,
  ];

  document.addEventListener("click", function (event) {
    const target = event.target;
    if (!isElement(target)) return;
    for (const handler of clickHandlers) {
      if (handler.handleClick(target, event)) return;
    }
  });

  document.addEventListener("keydown", function (event) {
    for (const handler of keydownHandlers) {
      if (handler.handleKeydown(event)) return;
    }
  });

  // Every focus move, to keep the focus inside an open modal (wherever it went, whatever the
  // browser did) and to follow the radios that had the focus. A focus that goes into a frame
  // shows on the page only as the window's blur: the frame is then listened to as well.
  document.addEventListener("focusin", function (event) {
    Modal.focused(event.composedPath()[0], event.relatedTarget);
  }, true);
  window.addEventListener("blur", function () {
    const frame = deepActive(document);
    if (!frame || frame.ownerDocument === document) return;
    listenInFocusedFrames(document);
    Modal.focused(frame);
  });

  document.addEventListener("change", function (event) {
    Calendar.handleChange(event.target);
  });

  window.Qovi = {
    Avatar: Avatar,
    Dialog: Dialog,
    Drawer: Drawer,
    DropdownMenu: DropdownMenu,
    InputOTP: InputOTP,
    Menubar: Menubar,
    Popover: Popover,
    Resizable: Resizable,
    Sonner: Sonner,
    Switch: Switch,
    Tooltip: Tooltip,
    Accordion: Accordion,
    Collapsible: Collapsible,
    DataTable: DataTableHandler,
    Tabs: Tabs,
    Toggle: Toggle,
    Sidebar: SidebarHandler,
    Calendar: Calendar,
    Carousel: Carousel,
  };
})();
