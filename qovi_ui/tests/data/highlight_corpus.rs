//! A small inventory service: the corpus the highlighting tests run over.
//! It touches most of the grammar: items, generics, lifetimes, patterns, macros.

#![allow(dead_code)]

use std::collections::{BTreeMap, HashMap};
use std::fmt::{self, Display, Formatter};
use std::sync::{Arc, Mutex};
use crate::store::{self as backing, Backend};
use super::*;

/// The largest number of items one order may hold.
pub const MAX_ITEMS: usize = 1_000;
static GREETING: &str = "hello, <world> & \"friends\"";
static mut COUNTER: u64 = 0;

/* A block comment /* with a nested one */ and <markup> in it. */

/// A stock-keeping unit.
#[derive(Debug, Clone, PartialEq, Eq, Hash)]
pub struct Sku(pub String);

#[derive(Debug, Default)]
pub struct Item<'a, T: Clone + 'a> {
    pub sku: Sku,
    name: &'a str,
    price_cents: u32,
    tags: Vec<T>,
    weight: Option<f64>,
}

/// What can go wrong.
#[derive(Debug)]
pub enum InventoryError {
    NotFound { sku: Sku },
    OutOfStock(Sku, u32),
    Io(std::io::Error),
    Other,
}

impl Display for InventoryError {
    fn fmt(&self, f: &mut Formatter<'_>) -> fmt::Result {
        match self {
            InventoryError::NotFound { sku } => write!(f, "no item {:?}", sku),
            InventoryError::OutOfStock(sku, n) if *n > 0 => write!(f, "only {n} of {}", sku.0),
            InventoryError::OutOfStock(..) => f.write_str("sold out"),
            Self::Io(e) => write!(f, "i/o: {e}"),
            _ => Ok(()),
        }
    }
}

impl From<std::io::Error> for InventoryError {
    fn from(e: std::io::Error) -> Self {
        InventoryError::Io(e)
    }
}

pub trait Priced {
    type Currency;
    const SYMBOL: char = '$';

    fn cents(&self) -> u32;

    fn display_price(&self) -> String {
        format!("{}{}.{:02}", Self::SYMBOL, self.cents() / 100, self.cents() % 100)
    }
}

impl<'a, T> Priced for Item<'a, T>
where
    T: Clone + fmt::Debug,
{
    type Currency = u32;

    #[inline]
    fn cents(&self) -> u32 {
        self.price_cents
    }
}

pub struct Inventory<B: Backend> {
    stock: HashMap<Sku, u32>,
    by_name: BTreeMap<String, Sku>,
    backend: Arc<Mutex<B>>,
}

impl<B> Inventory<B>
where
    B: Backend + Send + 'static,
{
    pub fn new(backend: B) -> Self {
        Self { stock: HashMap::new(), by_name: BTreeMap::new(), backend: Arc::new(Mutex::new(backend)) }
    }

    pub fn add(&mut self, sku: Sku, count: u32) -> &mut Self {
        *self.stock.entry(sku).or_insert(0) += count;
        self
    }

    pub fn take(&mut self, sku: &Sku, count: u32) -> Result<u32, InventoryError> {
        let Some(have) = self.stock.get_mut(sku) else {
            return Err(InventoryError::NotFound { sku: sku.clone() });
        };
        if *have < count {
            return Err(InventoryError::OutOfStock(sku.clone(), *have));
        }
        *have -= count;
        Ok(*have)
    }

    pub fn total(&self) -> u64 {
        self.stock.values().map(|&n| n as u64).sum::<u64>()
    }

    pub fn names(&self) -> impl Iterator<Item = &str> + '_ {
        self.by_name.keys().map(String::as_str)
    }

    pub async fn sync(&self) -> Result<(), InventoryError> {
        let backend = Arc::clone(&self.backend);
        let snapshot: Vec<(Sku, u32)> = self.stock.iter().map(|(k, v)| (k.clone(), *v)).collect();
        let guard = backend.lock().unwrap();
        guard.save(&snapshot).await?;
        Ok(())
    }
}

fn parse_line(line: &str) -> Option<(Sku, u32)> {
    let mut parts = line.splitn(2, ',');
    let sku = parts.next()?.trim();
    let count = parts.next()?.trim().parse::<u32>().ok()?;
    Some((Sku(sku.to_owned()), count))
}

fn classify(n: i64) -> &'static str {
    match n {
        i64::MIN..=-1 => "negative",
        0 => "zero",
        1 | 2 | 3 => "small",
        x if x % 2 == 0 => "even",
        _ => "odd",
    }
}

fn literals() {
    let decimal = 98_222;
    let hex = 0xff_u8;
    let octal = 0o77;
    let binary = 0b1111_0000;
    let float = 2.5e-3_f64;
    let byte = b'A';
    let chars = ['a', '\n', '\'', '\u{1F600}', '"'];
    let text = "tab\tquote\" backslash\\ <tag> & amp";
    let raw = r#"raw "quoted" <b>bold</b> \n stays"#;
    let bytes = b"bytes\x00\xff";
    let raw_bytes = br"C:\path";
    let multi = "first line
second line";
    let yes = true && !false;
    let _ = (decimal, hex, octal, binary, float, byte, chars, text, raw, bytes, raw_bytes, multi, yes);
}

fn control_flow(values: &[i32]) -> i32 {
    let mut total = 0;
    'outer: for (i, v) in values.iter().enumerate() {
        if i > 10 {
            break 'outer;
        } else if *v < 0 {
            continue;
        }
        let mut k = *v;
        while k > 0 {
            k >>= 1;
            total += 1;
        }
        loop {
            if total > 100 {
                break;
            }
            total <<= 1;
        }
    }
    let result = 'block: {
        if total == 0 {
            break 'block -1;
        }
        total
    };
    result
}

fn closures_and_refs() {
    let add = |a: i32, b: i32| -> i32 { a + b };
    let owned = String::from("owned");
    let print = move || println!("{owned}");
    print();
    let mut v = vec![3, 1, 2];
    v.sort_by(|a, b| b.cmp(a));
    let r: &mut Vec<i32> = &mut v;
    r.push(add(1, 2));
    let raw_ptr = r as *const Vec<i32>;
    let deref = unsafe { &*raw_ptr };
    assert_eq!(deref.len(), 4, "expected {} items", 4);
    let range = 0..deref.len();
    let inclusive = ..=5;
    let _ = (range, inclusive);
}

macro_rules! square {
    ($x:expr) => {
        $x * $x
    };
    ($($x:expr),+ $(,)?) => {
        ($(square!($x)),+)
    };
}

mod nested {
    pub(crate) mod deeper {
        pub(super) fn helper<const N: usize>(arr: [u8; N]) -> usize {
            arr.iter().filter(|b| **b > 0).count()
        }
    }

    pub use self::deeper::helper;
}

extern "C" {
    fn abs(input: i32) -> i32;
}

union IntOrFloat {
    i: u32,
    f: f32,
}

type Callback = Box<dyn Fn(&str) -> bool + Send + Sync>;

struct Point<T = f32> {
    x: T,
    y: T,
}

impl<T: std::ops::Add<Output = T> + Copy> std::ops::Add for Point<T> {
    type Output = Point<T>;

    fn add(self, other: Point<T>) -> Point<T> {
        Point { x: self.x + other.x, y: self.y + other.y }
    }
}

fn patterns(p: Point<i32>, pair: (u8, Option<&str>)) {
    let Point { x, y: ref why } = p;
    if let (0, Some(name)) = pair {
        println!("{name} at {x} {why}");
    }
    match pair {
        (n @ 1..=9, None) => println!("digit {n}"),
        (_, Some(s)) if s.starts_with('<') => println!("markup"),
        _ => {}
    }
    let [first, .., last] = [1, 2, 3, 4];
    let _ = first + last;
}

fn generics<'a, 'b: 'a, T, F>(items: &'a [T], f: F) -> Vec<&'a T>
where
    F: Fn(&T) -> bool,
    T: ?Sized + 'b,
{
    items.iter().filter(|x| f(x)).collect::<Vec<_>>()
}

async fn fetch_all(urls: Vec<String>) -> Vec<Result<String, InventoryError>> {
    let mut out = Vec::with_capacity(urls.len());
    for url in urls {
        out.push(async move { Ok::<_, InventoryError>(url) }.await);
    }
    out
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn parses_a_line() {
        assert_eq!(parse_line("A1, 3"), Some((Sku("A1".into()), 3)));
        assert!(parse_line("nothing").is_none());
    }

    #[test]
    #[should_panic(expected = "overflow")]
    fn squares() {
        let s = square!(7);
        let (a, b) = square!(2, 3,);
        assert_eq!(s + a + b, 62);
        unsafe {
            COUNTER += 1;
            let _ = abs(-4);
        }
        let u = IntOrFloat { i: 1 };
        let _ = unsafe { u.f };
        panic!("overflow");
    }
}

fn main() {
    let mut inv = Inventory::new(backing::Memory::default());
    inv.add(Sku("A1".to_string()), 5).add(Sku(String::from("B2")), 2);
    match inv.take(&Sku("A1".into()), 7) {
        Ok(left) => println!("{left} left"),
        Err(e @ InventoryError::OutOfStock(..)) => eprintln!("{e}"),
        Err(e) => eprintln!("error: {}", e),
    }
    let cb: Callback = Box::new(|s| s.len() < MAX_ITEMS);
    let _ = (cb("x"), classify(-3), control_flow(&[1, -2, 3]), literals(), closures_and_refs());
    let p = Point { x: 1.0, y: 2.0 } + Point { x: 0.5, y: 0.5 };
    let _ = (p.x, p.y, nested::helper([1, 0, 2]), generics(&[1, 2], |n| *n > 1), fetch_all(vec![]));
    let _ = GREETING;
}
