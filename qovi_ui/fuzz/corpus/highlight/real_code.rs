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

    pub fn tak