// The listing islands' props, read back as the browser reads them: the text of each props
// script up to the first end tag a parser would see, then JSON.parse. A listing of hostile
// texts must give back exactly the record's values.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

const tool = process.env.QOVI_LISTING_PAGE_TOOL;

// The raw text of the script element with this id: a script ends at the first "</script"
// followed by whitespace, "/" or ">", in any letter case.
function scriptText(html, id) {
  const open = `<script type="application/json" id="${id}">`;
  const start = html.indexOf(open);
  assert.notEqual(start, -1, `no props script ${id}`);
  const rest = html.slice(start + open.length);
  const end = rest.search(/<\/script[\s/>]/i);
  assert.notEqual(end, -1, `props script ${id} is not closed`);
  return rest.slice(0, end);
}

test('island props parse back to the hostile record values', { skip: !tool }, () => {
  const { expected, html } = JSON.parse(execFileSync(tool, ['props'], { maxBuffer: 1 << 26 }).toString('utf8'));
  for (const id of ['date-picker', 'booking-card']) {
    const props = JSON.parse(scriptText(html, `${id}__props`));
    assert.deepEqual(props, expected[id], id);
  }
  // The fixture is hostile: its texts would end the script or open markup if written raw.
  assert.match(expected['booking-card'].bookingKey, /<\/script><script>alert\(1\)<\/script>/);
  assert.match(expected['booking-card'].initialCheckOut, /<\/script >/);
  assert.match(expected['booking-card'].guests, /\u2028/);
});

test('the built-in page carries both islands with the demo values', { skip: !tool }, () => {
  const html = execFileSync(tool, ['page'], { maxBuffer: 1 << 26 }).toString('utf8');
  const dates = JSON.parse(scriptText(html, 'date-picker__props'));
  const booking = JSON.parse(scriptText(html, 'booking-card__props'));
  const key = 'airbnb-listing:Breathtaking Malibu Ocean View Sanctuary:2026-03-18:2026-03-25';
  const calendar = { initialCheckIn: '2026-03-18', initialCheckOut: '2026-03-25', month1: 3, year1: 2026, month2: 4, year2: 2026 };
  assert.deepEqual(dates, { bookingKey: key, ...calendar });
  assert.deepEqual(booking, {
    bookingKey: key, nightlyRate: 1042, cleaningFee: 375, serviceFee: 545, rating: '4.92', reviewCount: 75,
    guests: '2 guests', freeCancelDate: 'March 13', ...calendar,
  });
});
