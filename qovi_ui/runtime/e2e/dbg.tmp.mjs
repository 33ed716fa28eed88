import { openServedPage, prefixed } from "./served_page.mjs";
const { page, close } = await openServedPage({
  head: `<style>[data-dialog-content]{position:fixed;top:40px;left:40px;width:480px;background:#fff;z-index:1}</style>`,
  body: `<button id=pre>pre</button><div id=m>${prefixed("dialog/md", "m0")}</div><button id=post>post</button>`,
  files: { "/doc.html": "<!DOCTYPE html><button>o1</button><button>o2</button>" },
});
try {
  await page.click("[data-dialog-trigger]");
  await page.waitForTimeout(300);
  await page.evaluate(async () => {
    const c = document.querySelector("[data-dialog-content]");
    c.setHTMLUnsafe(`<object data="/doc.html" type="text/html" width=200 height=40></object><button id=after>after</button>`);
    await new Promise((r) => setTimeout(r, 800));
    window.log = [];
    const name = (e) => { const t = e.composedPath()[0]; return (t.id || t.textContent || t.localName) + (t.hasAttribute && t.hasAttribute("data-focus-guard") ? "[guard]" : ""); };
    document.addEventListener("focusin", (e) => log.push("in:" + name(e)), true);
    const d = c.querySelector("object").contentDocument;
    d.addEventListener("focusin", (e) => log.push("obj-in:" + name(e)), true);
    d.querySelectorAll("button")[1].focus();
  });
  for (const k of ["Tab", "Shift+Tab", "Shift+Tab", "Tab"]) {
    await page.evaluate(() => (window.log = []));
    await page.keyboard.press(k);
    await page.waitForTimeout(100);
    console.log(k, await page.evaluate(() => [document.activeElement.id || document.activeElement.localName, window.log.join(" ")]));
  }
} finally { await close(); }
