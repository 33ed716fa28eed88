/*
 * Qovi Forms Runtime
 * Shared library for form handling, validation, and reactivity
 *
 * Generated form modules import `createForm` from here and pass it their configuration:
 * signals, fields, validation functions, server checks, input formats, effects and the
 * submit handler.
 *
 * The library compacts this text with a one-pass minifier that drops line feeds: every
 * statement ends with a semicolon.
 */

// ---------------------------------------------------------------------------------------
// Utilities
// ---------------------------------------------------------------------------------------

export const $ = (selector, root = document) => root.querySelector(selector);
export const $$ = (selector, root = document) => root.querySelectorAll(selector);

const debounceTimers = new Map();
const throttleTimers = new Map();

// Runs `fn` once `ms` milliseconds have passed without another call under the same key.
export function debounce(key, ms, fn) {
  if (debounceTimers.has(key)) clearTimeout(debounceTimers.get(key));
  debounceTimers.set(key, setTimeout(() => {
    debounceTimers.delete(key);
    fn();
  }, ms));
}

// Runs `fn` at once unless it ran under the same key less than `ms` milliseconds ago.
export function throttle(key, ms, fn) {
  if (throttleTimers.has(key)) return;
  fn();
  throttleTimers.set(key, setTimeout(() => {
    throttleTimers.delete(key);
  }, ms));
}

// ---------------------------------------------------------------------------------------
// Input Formatters
// ---------------------------------------------------------------------------------------

const digitsOf = (value, max) => String(value ?? '').replace(/\D/g, '').slice(0, max);

export function formatPhone(value) {
  const d = digitsOf(value, 10);
  if (d.length === 0) return '';
  if (d.length <= 3) return `(${d}`;
  if (d.length <= 6) return `(${d.slice(0, 3)}) ${d.slice(3)}`;
  return `(${d.slice(0, 3)}) ${d.slice(3, 6)}-${d.slice(6)}`;
}

export function formatCreditCard(value) {
  const d = digitsOf(value, 16);
  return (d.match(/.{1,4}/g) || []).join(' ');
}

// MM/YY: a first digit above 1 can only start a one-digit month; months stay in 01..12.
export function formatExpiry(value) {
  const d = digitsOf(value, 4);
  if (d.length === 0) return '';
  if (d.length === 1) return d > '1' ? `0${d}` : d;
  let month = Number(d.slice(0, 2));
  if (month === 0) month = 1;
  else if (month > 12) month = 12;
  const mm = String(month).padStart(2, '0');
  return d.length === 2 ? mm : `${mm}/${d.slice(2)}`;
}

export function formatSSN(value) {
  const d = digitsOf(value, 9);
  if (d.length <= 3) return d;
  if (d.length <= 5) return `${d.slice(0, 3)}-${d.slice(3)}`;
  return `${d.slice(0, 3)}-${d.slice(3, 5)}-${d.slice(5)}`;
}

export function formatZipCode(value) {
  const d = digitsOf(value, 9);
  if (d.length <= 5) return d;
  return `${d.slice(0, 5)}-${d.slice(5)}`;
}

export function formatCVC(value) {
  return digitsOf(value, 4);
}

// Letters, white space, hyphens, apostrophes (written \u0027) and full stops.
export function formatName(value, maxLen = 50) {
  return String(value ?? '').replace(/[^A-Za-z\s\-\u0027.]/g, '').slice(0, maxLen);
}

const FORMATTERS = {
  phone: formatPhone,
  credit_card: formatCreditCard,
  expiry: formatExpiry,
  ssn: formatSSN,
  zip_code: formatZipCode,
  cvc: formatCVC,
  name: formatName,
};

export function getFormatter(type) {
  return Object.hasOwn(FORMATTERS, type) ? FORMATTERS[type] : undefined;
}

// ---------------------------------------------------------------------------------------
// Credit Card Detection
// ---------------------------------------------------------------------------------------

const CARD_PATTERNS = [
  ['visa', /^4/],
  ['mastercard', /^(5[1-5]|2[2-7])/],
  ['amex', /^3[47]/],
  ['discover', /^(6011|65|64[4-9])/],
  ['diners', /^(36|38|30[0-5])/],
  ['jcb', /^35/],
];

export function detectCardType(number) {
  const digits = String(number ?? '').replace(/\D/g, '');
  for (const [type, pattern] of CARD_PATTERNS) {
    if (pattern.test(digits)) return type;
  }
  return 'unknown';
}

const CARD_ICON = '\u{1F4B3}';
const CARD_INFO = {
  visa: { name: 'Visa', icon: CARD_ICON, color: '#1A1F71' },
  mastercard: { name: 'Mastercard', icon: CARD_ICON, color: '#EB001B' },
  amex: { name: 'American Express', icon: CARD_ICON, color: '#006FCF' },
  discover: { name: 'Discover', icon: CARD_ICON, color: '#FF6000' },
  diners: { name: 'Diners Club', icon: CARD_ICON, color: '#004A97' },
  jcb: { name: 'JCB', icon: CARD_ICON, color: '#0E4C96' },
  unknown: { name: 'Card', icon: CARD_ICON, color: '#666' },
};

export function getCardInfo(type) {
  return { ...(Object.hasOwn(CARD_INFO, type) ? CARD_INFO[type] : CARD_INFO.unknown) };
}

// ---------------------------------------------------------------------------------------
// Toast Notifications
// ---------------------------------------------------------------------------------------

// The page's own toast function when it has one; else a message in a live region.
export function toast(message, level = 'info', duration = 3000) {
  const pageToast = globalThis.toast;
  if (typeof pageToast === 'function' && pageToast !== toast) {
    pageToast(message, level, duration);
    return;
  }
  let container = document.getElementById('qovi-toasts');
  if (!container) {
    container = document.createElement('div');
    container.id = 'qovi-toasts';
    container.setAttribute('aria-live', 'polite');
    document.body.appendChild(container);
  }
  const el = document.createElement('div');
  el.className = `qovi-toast qovi-toast-${level}`;
  el.textContent = message;
  el.setAttribute('role', 'alert');
  container.appendChild(el);
  setTimeout(() => {
    el.classList.add('qovi-toast-exit');
    setTimeout(() => el.remove(), 300);
  }, duration);
}

// ---------------------------------------------------------------------------------------
// Validation Error
// ---------------------------------------------------------------------------------------

// What the submit fetch throws when the server rejects fields: `errors` maps each field
// to its message.
export class ValidationError extends Error {
  constructor(message, errors) {
    super(message);
    this.name = 'ValidationError';
    this.errors = errors;
  }
}

// ---------------------------------------------------------------------------------------
// Form Class
// ---------------------------------------------------------------------------------------

// Tables keyed by the form's names (fields, signals, errors, rules...) are read and written
// as entries of their own: a name such as "constructor" or "__proto__" is never taken for
// what every object inherits.
const own = (table, name) => (Object.hasOwn(table, name) ? table[name] : undefined);

function putOwn(table, name, value) {
  if (Object.hasOwn(table, name)) table[name] = value;
  else Object.defineProperty(table, name, { value, writable: true, enumerable: true, configurable: true });
}

// The first element under `root` whose attribute `attr` equals `value`, compared as
// text so that no name has to be escaped into a selector.
function findByAttribute(root, attr, value) {
  for (const el of root.querySelectorAll(`[${attr}]`)) {
    if (el.getAttribute(attr) === value) return el;
  }
  return null;
}

export class Form {
  #subscribers = new Set();
  #initial;

  // The form's state comes from the configuration (its signals and fields objects are
  // used in place); the element is the one with the form's id, else the form so named.
  constructor(id, config = {}) {
    this.id = id;
    this.el = document.getElementById(id) || [...document.forms].find((f) => f.getAttribute('name') === id) || null;
    this.signals = config.signals ?? {};
    this.fields = config.fields ?? {};
    this.rules = config.rules ?? {};
    this.asyncRules = config.asyncRules ?? {};
    this.formats = config.formats ?? {};
    this.effects = config.effects ?? [];
    this.onSubmit = config.onSubmit ?? null;
    this.errors = {};
    this.touched = {};
    this.dirty = {};
    this.#initial = { ...this.fields };
    for (const name of Object.keys(this.fields)) {
      putOwn(this.errors, name, null);
      putOwn(this.touched, name, false);
      putOwn(this.dirty, name, false);
    }
    this.#bindFields();
    this.#bindSubmit();
    this.#bindEffects();
    this.#runEffects('mount');
  }

  // ---- state ----

  subscribe(callback) {
    this.#subscribers.add(callback);
    return () => {
      this.#subscribers.delete(callback);
    };
  }

  #notify() {
    for (const callback of [...this.#subscribers]) callback(this);
  }

  setSignal(key, value) {
    putOwn(this.signals, key, value);
    this.#notify();
  }

  getSignal(key) {
    return own(this.signals, key);
  }

  setField(name, value) {
    putOwn(this.fields, name, value);
    putOwn(this.dirty, name, value !== own(this.#initial, name));
    const input = this.#input(name);
    if (input) {
      if (input.type === 'checkbox') input.checked = !!value;
      else input.value = value ?? '';
    }
    this.#notify();
  }

  setError(name, error) {
    putOwn(this.errors, name, error ?? null);
    this.#display(name);
    this.#notify();
  }

  setErrors(errors) {
    for (const [name, error] of Object.entries(errors)) {
      putOwn(this.errors, name, error);
      putOwn(this.touched, name, true);
      this.#display(name);
    }
    this.#notify();
  }

  reset() {
    for (const name of Object.keys(this.fields)) {
      putOwn(this.fields, name, own(this.#initial, name));
      putOwn(this.errors, name, null);
      putOwn(this.touched, name, false);
      putOwn(this.dirty, name, false);
      const input = this.#input(name);
      if (input) {
        this.#show(name, input);
        input.setAttribute('aria-invalid', 'false');
      }
      const errorEl = this.el ? findByAttribute(this.el, 'data-error', name) : null;
      if (errorEl) {
        errorEl.textContent = '';
        errorEl.hidden = true;
      }
    }
    this.#notify();
  }

  getData() {
    return { ...this.fields };
  }

  isValid() {
    return Object.values(this.errors).every((error) => error === null);
  }

  isDirty() {
    return Object.values(this.dirty).some(Boolean);
  }

  destroy() {
    this.#subscribers.clear();
    this.#runEffects('unmount');
  }

  // ---- validation ----

  // Runs the field's functions in order; the first result that is not true is its error.
  validate(name) {
    const rules = own(this.rules, name);
    if (!rules || rules.length === 0) {
      putOwn(this.errors, name, null);
      this.#display(name);
      return true;
    }
    for (const rule of rules) {
      const result = rule(own(this.fields, name), this.fields, this.signals);
      if (result !== true) {
        putOwn(this.errors, name, result);
        this.#display(name);
        this.#notify();
        return false;
      }
    }
    putOwn(this.errors, name, null);
    this.#display(name);
    this.#notify();
    return true;
  }

  // The field's own checks, then each server check in order. A check that cannot be
  // made is logged and passes: only the server's answer fails a field.
  async validateAsync(name) {
    if (!this.validate(name)) return false;
    const checks = own(this.asyncRules, name);
    if (!checks || checks.length === 0) return true;
    for (const check of checks) {
      try {
        const url = new URL(check.endpoint, window.location.origin);
        url.searchParams.set('value', String(own(this.fields, name) ?? ''));
        const response = await fetch(url, { method: 'GET' });
        const answer = await response.json();
        if (!answer.valid) {
          putOwn(this.errors, name, answer.message || check.message);
          this.#display(name);
          this.#notify();
          return false;
        }
      } catch (error) {
        console.error('Async validation failed:', error);
      }
    }
    return true;
  }

  validateAll() {
    let valid = true;
    for (const name of Object.keys(this.fields)) {
      putOwn(this.touched, name, true);
      if (!this.validate(name)) valid = false;
    }
    return valid;
  }

  #scheduleAsync(name, input) {
    const checks = own(this.asyncRules, name);
    if (!checks || checks.length === 0 || own(this.errors, name) != null) return;
    const delay = checks[0].debounce || 300;
    const holder = input.closest('div');
    holder?.setAttribute('data-validating', 'true');
    debounce(`async-${name}`, delay, async () => {
      try {
        await this.validateAsync(name);
      } finally {
        holder?.removeAttribute('data-validating');
      }
    });
  }

  #display(name) {
    if (!this.el) return;
    const message = own(this.errors, name);
    const errorEl = findByAttribute(this.el, 'data-error', name);
    if (errorEl) {
      errorEl.textContent = message ?? '';
      errorEl.hidden = !message;
    }
    this.#input(name)?.setAttribute('aria-invalid', message ? 'true' : 'false');
  }

  // ---- the element ----

  #input(name) {
    return this.el ? findByAttribute(this.el, 'name', name) : null;
  }

  #show(name, input) {
    const value = own(this.fields, name);
    if (input.type === 'checkbox') {
      input.checked = !!value;
    } else if (input.type === 'radio') {
      for (const radio of this.el.querySelectorAll('[name]')) {
        if (radio.getAttribute('name') === name) radio.checked = radio.value === value;
      }
    } else {
      input.value = value ?? '';
    }
  }

  #readBack(name, input) {
    let value = input.value;
    if (input.type === 'checkbox') value = input.checked;
    else if (input.type === 'number') value = input.valueAsNumber;
    putOwn(this.fields, name, value);
    putOwn(this.dirty, name, value !== own(this.#initial, name));
    this.#notify();
  }

  #format(name, input) {
    const formatter = getFormatter(own(this.formats, name));
    if (!formatter) return;
    const oldLength = input.value.length;
    const position = input.selectionStart ?? oldLength;
    input.value = formatter(input.value);
    const caret = Math.max(0, position + input.value.length - oldLength);
    try {
      input.setSelectionRange(caret, caret);
    } catch {
      // some input types have no caret
    }
  }

  #bindFields() {
    if (!this.el) return;
    for (const name of Object.keys(this.fields)) {
      const input = this.#input(name);
      if (!input) continue;
      this.#show(name, input);
      input.addEventListener('input', () => {
        this.#format(name, input);
        this.#readBack(name, input);
        if (own(this.touched, name)) {
          this.validate(name);
          this.#scheduleAsync(name, input);
        }
        this.#runEffects('input', name);
      });
      input.addEventListener('change', () => {
        this.#readBack(name, input);
        this.#runEffects('change', name);
      });
      input.addEventListener('blur', () => {
        putOwn(this.touched, name, true);
        this.validate(name);
        this.#scheduleAsync(name, input);
        this.#runEffects('blur', name);
      });
      input.addEventListener('focus', () => {
        this.#runEffects('focus', name);
      });
    }
  }

  // ---- submission ----

  #bindSubmit() {
    if (!this.el) return;
    this.el.addEventListener('submit', async (event) => {
      event.preventDefault();
      if (!this.validateAll()) {
        const first = Object.keys(this.errors).find((name) => own(this.errors, name) !== null);
        if (first !== undefined) this.#input(first)?.focus();
        return;
      }
      if (this.onSubmit) await this.onSubmit(this, this.#actions());
    });
  }

  #actions() {
    return {
      set: (key, value) => this.setSignal(key, value),
      setField: (name, value) => this.setField(name, value),
      setError: (name, error) => this.setError(name, error),
      redirect: (url) => {
        window.location.href = url;
      },
      toast,
      fetch: (url, options = {}) => this.#fetchJson(url, options),
    };
  }

  // A JSON request: the form's values unless the options name a body. A 400 answer with
  // `errors` shows them on the fields and throws a ValidationError.
  async #fetchJson(url, options = {}) {
    const method = options.method || 'POST';
    const init = {
      method,
      headers: { 'Content-Type': 'application/json', ...options.headers },
      credentials: options.credentials || 'same-origin',
    };
    if (method !== 'GET' && method !== 'HEAD') init.body = JSON.stringify(options.body ? options.body : this.fields);
    const response = await fetch(url, init);
    const type = response.headers.get('content-type') || '';
    const data = type.includes('application/json') ? await response.json() : await response.text();
    if (!response.ok) {
      if (response.status === 400 && data && data.errors) {
        this.setErrors(data.errors);
        const first = Object.keys(data.errors)[0];
        if (first !== undefined) this.#input(first)?.focus();
        throw new ValidationError('Validation failed', data.errors);
      }
      throw new Error((data && data.message) || response.statusText);
    }
    return data;
  }

  // ---- effects ----

  #bindEffects() {
    for (const effect of this.effects) {
      if (effect.trigger === 'click') {
        const target = effect.selector ? document.querySelector(effect.selector) : null;
        target?.addEventListener('click', (event) => effect.handler(this, event));
      } else if (effect.trigger === 'interval') {
        setInterval(() => effect.handler(this), effect.ms);
      }
    }
  }

  // The effects of a trigger, in order; with a field, those of other fields are skipped.
  #runEffects(trigger, field) {
    for (const effect of this.effects) {
      if (effect.trigger !== trigger) continue;
      if (field !== undefined && effect.field !== undefined && effect.field !== field) continue;
      effect.handler(this);
    }
  }
}

// ---------------------------------------------------------------------------------------
// Reactive Bindings
// ---------------------------------------------------------------------------------------

const BINDING_SELECTOR = ['disabled', 'loading', 'aria-invalid', 'class', 'hidden', 'text']
  .map((name) => `[data-bind-${name}]`)
  .join(',');
const BINDING_PREFIX = 'data-bind-';

// Elements with data-bind-* attributes follow the form's state: each attribute's value is
// an expression of `formState` and `fields`, evaluated after every change.
export class ReactiveBindings {
  constructor(form) {
    this.form = form;
    this.bindings = [];
    if (form.el) {
      for (const el of form.el.querySelectorAll(BINDING_SELECTOR)) {
        for (const attr of el.attributes) {
          if (attr.name.startsWith(BINDING_PREFIX)) {
            this.bindings.push({ el, name: attr.name.slice(BINDING_PREFIX.length), expression: attr.value });
          }
        }
      }
    }
    form.subscribe(() => this.update());
    this.update();
  }

  update() {
    const form = this.form;
    const formState = {
      isValid: form.isValid(),
      isSubmitting: form.getSignal('isSubmitting') ?? false,
      isDirty: form.isDirty(),
      isTouched: Object.values(form.touched).some(Boolean),
      submitCount: form.getSignal('submitCount') ?? 0,
    };
    const fields = {};
    for (const name of Object.keys(form.fields)) {
      putOwn(fields, name, {
        value: own(form.fields, name),
        error: own(form.errors, name),
        hasError: !!own(form.errors, name),
        touched: own(form.touched, name),
        dirty: own(form.dirty, name),
      });
    }
    for (const binding of this.bindings) {
      let value;
      try {
        value = new Function('formState', 'fields', `return (${binding.expression})`)(formState, fields);
      } catch (error) {
        console.warn(`Failed to evaluate binding "${binding.name}": ${binding.expression}`, error);
        continue;
      }
      applyBinding(binding.el, binding.name, value);
    }
  }
}

function applyBinding(el, name, value) {
  switch (name) {
    case 'disabled':
      el.toggleAttribute('disabled', !!value);
      break;
    case 'loading':
      if (value) {
        el.setAttribute('disabled', '');
        el.setAttribute('data-loading', 'true');
      } else {
        el.removeAttribute('data-loading');
        if (!el.hasAttribute('data-bind-disabled')) el.removeAttribute('disabled');
      }
      break;
    case 'aria-invalid':
      el.setAttribute('aria-invalid', value ? 'true' : 'false');
      break;
    case 'class':
      if (typeof value === 'string') {
        el.className = el.getAttribute('data-base-class') || '';
        for (const part of value.split(' ')) {
          if (part) el.classList.add(part);
        }
      }
      break;
    case 'hidden':
      el.hidden = !!value;
      break;
    case 'text':
      el.textContent = value ?? '';
      break;
    default:
      if (typeof value === 'boolean') el.toggleAttribute(name, value);
      else el.setAttribute(name, value);
  }
}

// ---------------------------------------------------------------------------------------
// Auto-initialization
// ---------------------------------------------------------------------------------------

// Forms asked for while the document is loading, built once it has loaded.
const pendingForms = [];

function buildForm(id, config) {
  const form = new Form(id, config);
  new ReactiveBindings(form);
  return form;
}

// The form, or while the document is still loading a promise of it.
export function createForm(id, config) {
  if (document.readyState === 'loading') {
    return new Promise((resolve) => {
      pendingForms.push({ id, config, resolve });
    });
  }
  return buildForm(id, config);
}

if (document.readyState === 'loading') {
  document.addEventListener('DOMContentLoaded', () => {
    for (const { id, config, resolve } of pendingForms.splice(0)) resolve(buildForm(id, config));
  });
}
