// The colours that custom properties of the component stylesheet resolve to on a page, as
// the browser computes them: each is painted on a probe element in the body, then removed.
//   const { '--border': border } = await tokenColours(page, ['--border']);
export function tokenColours(page, names) {
  return page.evaluate((props) => Object.fromEntries(props.map((prop) => {
    const probe = document.createElement('div');
    probe.style.backgroundColor = `var(${prop})`;
    document.body.append(probe);
    const colour = getComputedStyle(probe).backgroundColor;
    probe.remove();
    return [prop, colour];
  })), names);
}
