// The console as the server's line writer needs it: standard error written as bytes, a
// wake-up the writer thread sleeps on, and the requests that stop the server (SIGINT,
// SIGTERM and SIGHUP; on Windows the console's Ctrl+C, Ctrl+Break and close events).
#pragma once

#include <string_view>

namespace qovi_demo::playground::platform {

// Standard output and error take bytes as they are: a line feed stays one byte.
void use_binary_console();

// Writes all of `bytes` to standard error, going on after interruptions; gives up on an error.
void write_stderr(std::string_view bytes);

// The writer's wake-up. False when it cannot be made (lines are then written at once).
bool make_wake();
// Sets the wake-up; safe from a signal handler.
void wake();
// Waits until the wake-up is set (and clears it) or `ms` pass (-1: no limit), or a stop
// was requested.
void wait_for_wake(int ms);

// From now on a stop request records itself and sets the wake-up instead of ending the
// process at once; the writer then ends it with `end_as_stopped`. Requests the program was
// started to ignore stay ignored. Should the writer not get to it within two seconds, the
// process ends anyway.
void catch_stop_requests();
// The request that came, or 0.
int stop_requested();
// Ends the process as `request` would have without the catching.
[[noreturn]] void end_as_stopped(int request);

}  // namespace qovi_demo::playground::platform
