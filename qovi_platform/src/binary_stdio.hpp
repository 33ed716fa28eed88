// Standard input and output as bytes.
#ifndef QOVI_PLATFORM_SRC_BINARY_STDIO_HPP
#define QOVI_PLATFORM_SRC_BINARY_STDIO_HPP

namespace qovi_platform {

// Makes standard input and output pass bytes through unchanged, for the programs that write
// pages: a system whose C runtime opens them as text (Windows: "\n" written as "\r\n", and
// read back the other way) switches them to binary. Call it before the first read or write.
void use_binary_stdio() noexcept;

}  // namespace qovi_platform

#endif
