// The server's console lines written off the request path: a thread hands its line over
// and goes on, and a writer thread writes what has gathered in one write, within a few
// milliseconds of the first line. Nothing is lost: a thread that has gathered a great deal
// writes it itself, the writer writes what is left when the process is stopped (SIGINT,
// SIGTERM, SIGHUP; on Windows a console event) and then ends it as the stop would have,
// or when it exits, and before the writer runs (or in a program that never starts it)
// every line is written at once.
#pragma once

#include <string_view>

namespace qovi_demo::playground {

// Hands `line` (with its line feed) over for standard error. Lines of one thread keep their
// order; lines of different threads are written whole, in batches.
void console_line(std::string_view line);

// Starts the writer thread and takes over the stop requests. Once per process; further
// calls do nothing.
void start_console_writer();

// Writes every line handed over so far, on the calling thread.
void flush_console();

}  // namespace qovi_demo::playground
