/* libqovi_demo: the showcase pages as finished HTML documents, for any host that can call C.
 *
 * Status: 0 success, -1 the caller's buffer is too small (`_into` forms), -2 the JSON input
 * was rejected. A buffer stored through `out_ptr` belongs to the caller and is released with
 * qovi_free(ptr, len) using the length stored through `out_len`; its capacity equals its
 * length. An empty buffer is the pointer value 1 with length 0 and must not be read.
 * Documents are UTF-8 with no terminating zero byte. Every function may be called from
 * several threads at once. A failed allocation ends the process. */
#ifndef QOVI_DEMO_H
#define QOVI_DEMO_H

#include <stdint.h>

#ifdef __cplusplus
#define QOVI_DEMO_NOEXCEPT noexcept
extern "C" {
#else
#define QOVI_DEMO_NOEXCEPT
#endif

/* The library's own build names its exports in a list of its own (ELF and PE alike); a user
 * of the Windows DLL imports them. */
#if defined(_WIN32) && !defined(QOVI_DEMO_BUILDING)
#define QOVI_DEMO_API __declspec(dllimport)
#elif defined(_WIN32)
#define QOVI_DEMO_API
#else
#define QOVI_DEMO_API __attribute__((visibility("default")))
#endif

/* Built-in pages. The plain form hands out a library-owned buffer; the `_into` form copies
 * into `dst` when the page fits in `dst_cap` bytes (0), otherwise writes nothing there (-1).
 * Both store the page length through `out_len`. */
QOVI_DEMO_API int32_t render_airbnb_home(uint8_t** out_ptr, uint64_t* out_len) QOVI_DEMO_NOEXCEPT;
QOVI_DEMO_API int32_t render_airbnb_home_into(uint8_t* dst, uint64_t dst_cap, uint64_t* out_len) QOVI_DEMO_NOEXCEPT;
QOVI_DEMO_API int32_t render_airbnb_search(uint8_t** out_ptr, uint64_t* out_len) QOVI_DEMO_NOEXCEPT;
QOVI_DEMO_API int32_t render_airbnb_search_into(uint8_t* dst, uint64_t dst_cap, uint64_t* out_len) QOVI_DEMO_NOEXCEPT;
QOVI_DEMO_API int32_t render_airbnb_listing(uint8_t** out_ptr, uint64_t* out_len) QOVI_DEMO_NOEXCEPT;
QOVI_DEMO_API int32_t render_airbnb_listing_into(uint8_t* dst, uint64_t dst_cap, uint64_t* out_len) QOVI_DEMO_NOEXCEPT;
QOVI_DEMO_API int32_t render_nike_catalog(uint8_t** out_ptr, uint64_t* out_len) QOVI_DEMO_NOEXCEPT;
QOVI_DEMO_API int32_t render_nike_catalog_into(uint8_t* dst, uint64_t dst_cap, uint64_t* out_len) QOVI_DEMO_NOEXCEPT;
QOVI_DEMO_API int32_t render_nike_pdp(uint8_t** out_ptr, uint64_t* out_len) QOVI_DEMO_NOEXCEPT;
QOVI_DEMO_API int32_t render_nike_pdp_into(uint8_t* dst, uint64_t dst_cap, uint64_t* out_len) QOVI_DEMO_NOEXCEPT;

/* Pages from the caller's JSON text (`json_len` UTF-8 bytes holding one record, nothing but
 * whitespace after it). 0 with the page handed out as above, or -2 with nothing stored
 * through `out_ptr` and `out_len`. The text is not kept. */
QOVI_DEMO_API int32_t render_airbnb_listing_json(const uint8_t* json, uint64_t json_len, uint8_t** out_ptr,
                                                 uint64_t* out_len) QOVI_DEMO_NOEXCEPT;
QOVI_DEMO_API int32_t render_nike_catalog_json(const uint8_t* json, uint64_t json_len, uint8_t** out_ptr,
                                               uint64_t* out_len) QOVI_DEMO_NOEXCEPT;
QOVI_DEMO_API int32_t render_nike_pdp_json(const uint8_t* json, uint64_t json_len, uint8_t** out_ptr,
                                           uint64_t* out_len) QOVI_DEMO_NOEXCEPT;

/* Releases a buffer that the library handed out, with its length; a null pointer or a
 * length of 0 does nothing. */
QOVI_DEMO_API void qovi_free(uint8_t* ptr, uint64_t len) QOVI_DEMO_NOEXCEPT;

/* A fresh library-owned buffer of `len` uninitialised bytes (the pointer value 1 for 0),
 * released with wasm_dealloc or qovi_free and the same length. */
QOVI_DEMO_API uint8_t* wasm_alloc(uint64_t len) QOVI_DEMO_NOEXCEPT;
QOVI_DEMO_API void wasm_dealloc(uint8_t* ptr, uint64_t len) QOVI_DEMO_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* QOVI_DEMO_H */
