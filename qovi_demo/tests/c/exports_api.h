/* Loads libqovi_demo.so with dlopen (qovi_demo.dll with LoadLibrary on Windows) and looks up
 * its exports, as a host program would. */
#ifndef QOVI_DEMO_TESTS_EXPORTS_API_H
#define QOVI_DEMO_TESTS_EXPORTS_API_H

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

/* These types must match the library's exports exactly: a lookup by name checks no signature, so a
   mismatch would show only as undefined behavior at the call. */
typedef int32_t (*plain_fn)(uint8_t**, uint64_t*);
typedef int32_t (*into_fn)(uint8_t*, uint64_t, uint64_t*);
typedef int32_t (*json_fn)(const uint8_t*, uint64_t, uint8_t**, uint64_t*);

struct page_exports {
  const char* name;
  plain_fn plain;
  into_fn into;
};

/* Enum constants because C needs a constant expression for an array size inside a struct, which a
   const int isn't. */
enum { PAGE_COUNT = 5, JSON_COUNT = 3 };

/* Once qovi_api_load has returned it, no function pointer here is null, as a missing export ends
   the process first. */
struct qovi_api {
  struct page_exports pages[PAGE_COUNT];
  json_fn listing_json, catalog_json, pdp_json;
  void (*qovi_free)(uint8_t*, uint64_t);
  uint8_t* (*wasm_alloc)(uint64_t);
  void (*wasm_dealloc)(uint8_t*, uint64_t);
};

/* The library at `path`, loaded now with every symbol bound; or ends the test. */
static void* qovi_api_open(const char* path) {
#ifdef _WIN32
  void* lib = (void*)LoadLibraryA(path);
  if (lib == NULL) fprintf(stderr, "LoadLibrary %s: error %lu\n", path, (unsigned long)GetLastError());
#else
  /* RTLD_LOCAL keeps the library's symbols from resolving references in libraries loaded later;
     they are reached through this handle. */
  void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (lib == NULL) fprintf(stderr, "dlopen %s: %s\n", path, dlerror());
#endif
  if (lib == NULL) exit(2);
  return lib;
}

static void* qovi_api_symbol(void* lib, const char* name) {
#ifdef _WIN32
  const FARPROC proc = GetProcAddress((HMODULE)lib, name);
  void* sym;
  /* Copies the pointer's bytes because ISO C defines no conversion from a function pointer to
     void*. This needs both to have the same size, as they do on Windows. */
  memcpy(&sym, &proc, sizeof sym);
#else
  void* sym = dlsym(lib, name);
#endif
  if (sym == NULL) {
    fprintf(stderr, "missing export %s\n", name);
    exit(2);
  }
  return sym;
}

/* Page order: rental home, search, listing; sportswear grid, product. */
static struct qovi_api qovi_api_load(const char* path) {
  static const char* const names[PAGE_COUNT] = {"render_airbnb_home", "render_airbnb_search", "render_airbnb_listing",
                                                "render_nike_catalog", "render_nike_pdp"};
  void* lib = qovi_api_open(path);
  struct qovi_api api;
  for (int i = 0; i < PAGE_COUNT; ++i) {
    /* The longest name, render_airbnb_listing_into, has 26 characters, so 64 leaves ample room for
       it and its terminator. */
    char into_name[64];
    snprintf(into_name, sizeof into_name, "%s_into", names[i]);
    /* Points to a string literal, so it stays valid in the copy of the struct that is returned. */
    api.pages[i].name = names[i];
    *(void**)&api.pages[i].plain = qovi_api_symbol(lib, names[i]);
    *(void**)&api.pages[i].into = qovi_api_symbol(lib, into_name);
  }
  *(void**)&api.listing_json = qovi_api_symbol(lib, "render_airbnb_listing_json");
  *(void**)&api.catalog_json = qovi_api_symbol(lib, "render_nike_catalog_json");
  *(void**)&api.pdp_json = qovi_api_symbol(lib, "render_nike_pdp_json");
  *(void**)&api.qovi_free = qovi_api_symbol(lib, "qovi_free");
  *(void**)&api.wasm_alloc = qovi_api_symbol(lib, "wasm_alloc");
  *(void**)&api.wasm_dealloc = qovi_api_symbol(lib, "wasm_dealloc");
  return api; /* the library stays loaded until the process ends */
}

#endif
