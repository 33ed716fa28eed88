fn main() {
    let s = r#"raw "# ;
    let c = '\'';
    /* /* nested */ */
    x.len(); Foo(1); MAX
}
