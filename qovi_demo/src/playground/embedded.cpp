// The program's embedded documents, linked in byte for byte from their files.
//
// The section directives are the object format's: ELF returns to the section before with
// ".previous"; PE's assembler has no such directive, and this file holds nothing else, so
// it goes back to the text section. ".rdata" with flags "dr" is PE's read-only data.
#if defined(__ELF__)
#define QOVI_EMBED_SECTION ".section .rodata\n"
#define QOVI_EMBED_SECTION_END ".previous\n"
#else
#define QOVI_EMBED_SECTION ".section .rdata,\"dr\"\n"
#define QOVI_EMBED_SECTION_END ".text\n"
#endif

#define QOVI_EMBED(name, file) \
  asm(QOVI_EMBED_SECTION \
      ".global " #name \
      "_start\n" \
      ".global " #name \
      "_end\n" \
      ".balign 16\n" #name \
      "_start:\n" \
      ".incbin \"" file "\"\n" #name \
      "_end:\n" \
      ".byte 0\n" \
      QOVI_EMBED_SECTION_END);

QOVI_EMBED(qovi_showcase_index, QOVI_PLAYGROUND_ASSETS "/showcase_index.html")
QOVI_EMBED(qovi_favicon, QOVI_PLAYGROUND_ASSETS "/favicon.ico")
QOVI_EMBED(qovi_playground_page, QOVI_PLAYGROUND_ASSETS "/playground.html")
