// A month grid in range mode, weeks from Sunday, with previous and next buttons: the
// markup of Qovi's calendar component, written by React on the server. Days of the
// neighbouring months fill the first and last weeks (35 or 42 cells), disabled.
const MONTHS = [
  "January", "February", "March", "April", "May", "June",
  "July", "August", "September", "October", "November", "December",
];
const WEEKDAYS = ["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"];
const NAV_CLASS =
  "size-7 inline-flex items-center justify-center border border-input rounded-md hover:bg-accent hover:text-accent-foreground transition-colors";
const DAY_CLASS =
  "size-9 rounded-md text-sm inline-flex items-center justify-center cursor-pointer hover:bg-accent hover:text-accent-foreground transition-colors focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";

const daysIn = (year: number, month: number) => new Date(Date.UTC(year, month, 0)).getUTCDate();
const pad = (n: number) => String(n).padStart(2, "0");
const isoDate = (year: number, month: number, day: number) => `${year}-${pad(month)}-${pad(day)}`;

function OutsideDay({ year, month, day }: { year: number; month: number; day: number }) {
  return (
    <button data-calendar-day="" data-date={isoDate(year, month, day)} data-outside="" type="button" disabled
            className={`${DAY_CLASS} text-muted-foreground opacity-50`}>{day}</button>
  );
}

function MonthDay({ year, month, day, rangeStart, rangeEnd }:
  { year: number; month: number; day: number; rangeStart?: number; rangeEnd?: number }) {
  const start = rangeStart === day;
  const end = rangeEnd === day;
  const inRange = rangeStart !== undefined && rangeEnd !== undefined && rangeStart < day && day < rangeEnd;
  const selected = start && end;
  const state = selected ? " bg-primary text-primary-foreground hover:bg-primary/90"
    : start ? " bg-primary text-primary-foreground rounded-r-none"
    : end ? " bg-primary text-primary-foreground rounded-l-none"
    : inRange ? " bg-accent text-accent-foreground rounded-none"
    : "";
  const flags: Record<string, string> = {};
  if (selected) flags["data-state"] = "selected";
  if (start) flags["data-range-start"] = "";
  if (end) flags["data-range-end"] = "";
  if (inRange) flags["data-in-range"] = "";
  return (
    <button data-calendar-day={day} data-date={isoDate(year, month, day)} {...flags} type="button"
            className={DAY_CLASS + state}>{day}</button>
  );
}

export function Calendar({ year, month, rangeStart, rangeEnd, className }:
  { year: number; month: number; rangeStart?: number; rangeEnd?: number; className: string }) {
  const leading = new Date(Date.UTC(year, month - 1, 1)).getUTCDay();
  const days = daysIn(year, month);
  const [prevYear, prevMonth] = month === 1 ? [year - 1, 12] : [year, month - 1];
  const [nextYear, nextMonth] = month === 12 ? [year + 1, 1] : [year, month + 1];
  const prevDays = daysIn(prevYear, prevMonth);
  const trailing = (leading + days <= 35 ? 35 : 42) - leading - days;
  const cells = [];
  for (let i = 0; i < leading; i++)
    cells.push(<OutsideDay key={`p${i}`} year={prevYear} month={prevMonth} day={prevDays - leading + 1 + i} />);
  for (let d = 1; d <= days; d++)
    cells.push(<MonthDay key={d} year={year} month={month} day={d} rangeStart={rangeStart} rangeEnd={rangeEnd} />);
  for (let d = 1; d <= trailing; d++)
    cells.push(<OutsideDay key={`n${d}`} year={nextYear} month={nextMonth} day={d} />);
  return (
    <div data-calendar="" data-month={month} data-year={year} data-mode="range" data-week-start="sunday"
         className={`w-fit p-3 ${className}`}>
      <div data-calendar-header="" className="flex items-center justify-between mb-2">
        <button data-calendar-prev="" type="button" className={NAV_CLASS}>«</button>
        <span data-calendar-heading="" className="text-sm font-medium">{`${MONTHS[month - 1]} ${year}`}</span>
        <button data-calendar-next="" type="button" className={NAV_CLASS}>»</button>
      </div>
      <div data-calendar-weekdays="" className="grid grid-cols-7 text-muted-foreground text-xs text-center mb-1">
        {WEEKDAYS.map((w) => <span key={w} className="py-1">{w}</span>)}
      </div>
      <div data-calendar-grid="" role="grid" className="grid grid-cols-7">{cells}</div>
    </div>
  );
}
