// A focus that the trap takes back with no key to step from (a script's focus() outside, a
// focus in a closing layer, the focused element removed) goes to the element inside that last
// had it, where it still takes it, else to the nearest stop the page can focus from the end the
// last key went to; never to one of the trap's guards, where it would wait unseen. Around the
// controls stand empty elements of the kinds a page has, any of which might hold a closed
// shadow root that no script can see.
import assert from "node:assert/strict";
import { test } from "node:test";
import { closedRoot, fill, here, inEachKind, modalPage, take, tabPresser, useModalPage } from "./modal_runs.mjs";

useModalPage();

const AROUND = [
  ["an empty element that takes no pointer", `<div style="height:24px;pointer-events:none"></div>`],
  ["a hidden empty element", `<div style="height:24px;visibility:hidden"></div>`],
  ["an empty element under a badge laid over it", `<div style="position:relative"><div style="height:24px"></div><span style="position:absolute;inset:0;background:#fc0">3</span></div>`],
  ["a decorative overlay", `<div style="position:relative;height:24px"><div style="position:absolute;inset:0;pointer-events:none"></div></div>`],
  ["a flex spacer", `<div style="display:flex"><div style="flex:1"></div><span>x</span></div>`],
  ["a paragraph of a no-break space", `<p>&nbsp;</p>`],
  ["a header row's spacer", `<div style="display:flex"><h3>Title</h3><div style="flex:1"></div></div>`],
  ["an icon drawn by its ::before, text after it", `<h2><span class="ico"></span> Delete the file?</h2>`],
];

// A layer that is closing inside the content: hidden to the trap, still shown meanwhile.
const CLOSING = `<div data-popover-content="" data-state="closed"><button>in closing</button></div>`;

const controls = (n) => Array.from({ length: n }, (_, i) => `<button style="display:block">b${i}</button>`).join("");

// The place of the button that reads `text` in the markup laid last.
const placeOf = (text) =>
  modalPage().evaluate((text) => window.where(window.holder, Array.from(window.holder.querySelectorAll("button")).find((b) => b.textContent === text)), text);

// Moves the focus with `move` (run in the page) and returns its place once settled, with the
// places of every focus on the way.
async function takenBack(move) {
  await take();
  await modalPage().evaluate(move);
  await modalPage().evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
  const at = await here();
  return { at, visits: (await take()).visits };
}

test("in each modal kind, with empty elements around the controls, in view or scrolled, a focus taken back with no key goes to the control that had it, else to the nearest stop the page can focus, never to a guard", { timeout: 600000 }, async () => {
  await modalPage().addStyleTag({ content: ".ico::before { content: '!'; display: inline-block; width: 16px; }" });
  await inEachKind(async (kind, content) => {
    const scrolls = (on) =>
      modalPage().evaluate(([content, on]) => Object.assign(document.querySelector(content).style, on ? { maxHeight: "160px", overflow: "auto" } : { maxHeight: "", overflow: "" }), [content, on]);
    for (const scrolled of kind === "dialog" ? [false, true] : [false]) {
      await scrolls(scrolled);
      for (const [what, around] of AROUND) {
        const name = `${kind}, ${what}${scrolled ? ", scrolled" : ""}`;
        // A custom element first, which may hold a closed shadow root: a stop the page cannot
        // focus itself.
        await fill(content, { html: `${closedRoot}${around}${controls(scrolled ? 12 : 3)}${CLOSING}${around}` });
        const [first, second, last] = await Promise.all(["b0", "b1", scrolled ? "b11" : "b2"].map(placeOf));
        await modalPage().evaluate((place) => window.at(place).focus(), second);
        // A script's focus on a button outside: back to the control that had the focus.
        let back = await takenBack(() => document.getElementById("post").focus());
        assert.equal(back.at, second, `${name}: a script's focus outside`);
        assert.ok(!back.visits.includes("guard"), `${name}: a script's focus outside went by a guard (${back.visits})`);
        // A script's focus in the closing layer: back to the control that had it.
        back = await takenBack(() => Array.from(window.holder.querySelectorAll("button")).find((b) => b.textContent === "in closing").focus());
        assert.equal(back.at, second, `${name}: a focus in a closing layer`);
        assert.ok(!back.visits.includes("guard"), `${name}: a focus in a closing layer went by a guard (${back.visits})`);
        // The focused control removed, after a Tab from the last control: the nearest stop the
        // page can focus from the start, past the custom element.
        await modalPage().evaluate((place) => window.at(place).focus(), last);
        await tabPresser()(1);
        await modalPage().evaluate((place) => window.at(place).focus(), second);
        back = await takenBack(() => document.activeElement.remove());
        assert.equal(back.at, first, `${name}: the focused control removed`);
        assert.ok(!back.visits.includes("guard"), `${name}: the focus of a removed control went by a guard (${back.visits})`);
      }
    }
    await scrolls(false);
  });
});
