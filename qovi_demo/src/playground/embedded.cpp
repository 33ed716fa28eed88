// The program's embedded documents, linked in byte for byte from their files.
#define QOVI_EMBED(name, file) \
  asm(".section .rodata\n" \
      ".global " #name \
      "_start\n" \
      ".global " #name \
      "_end\n" \
      ".balign 16\n" #name \
      "_start:\n" \
      ".incbin \"" file "\"\n" #name \
      "_end:\n" \
      ".byte 0\n" \
      ".previous\n");

QOVI_EMBED(qovi_showcase_index, QOVI_PLAYGROUND_ASSETS "/showcase_index.html")
QOVI_EMBED(qovi_favicon, QOVI_PLAYGROUND_ASSETS "/favicon.ico")
QOVI_EMBED(qovi_playground_page, QOVI_PLAYGROUND_ASSETS "/playground.html")
