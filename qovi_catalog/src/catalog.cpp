// Anchor for the catalog library; page code lives in the pages/ tree.
