#include "qovi_demo/src/playground/platform/console_io.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cstdio>

namespace qovi_demo::playground::platform {
namespace {

std::atomic<int> g_request{0};
HANDLE g_wake = nullptr;

// Runs on a thread of its own for each console event. The server ends when this returns
// FALSE (the system's own handler ends the process then): it waits for the writer to end
// the process first, and lets the system end it after two seconds should it not.
BOOL WINAPI on_console_event(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      // Stored one above the event, so that Ctrl+C (event 0) is a request too.
      g_request.store(static_cast<int>(event) + 1);
      wake();
      ::Sleep(2000);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void use_binary_console() {
  std::fflush(stdout);
  std::fflush(stderr);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

void write_stderr(std::string_view bytes) {
  const HANDLE err = ::GetStdHandle(STD_ERROR_HANDLE);
  if (err == nullptr || err == INVALID_HANDLE_VALUE) return;
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    if (!::WriteFile(err, bytes.data(), chunk, &written, nullptr) || written == 0) return;
    bytes.remove_prefix(written);
  }
}

bool make_wake() {
  g_wake = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);  // resets itself when a wait returns
  return g_wake != nullptr;
}

void wake() { ::SetEvent(g_wake); }

void wait_for_wake(int ms) { ::WaitForSingleObject(g_wake, ms < 0 ? INFINITE : static_cast<DWORD>(ms)); }

// A process started with Ctrl+C ignored (a new process group) gets no Ctrl+C event at all,
// so what was ignored stays ignored.
void catch_stop_requests() { ::SetConsoleCtrlHandler(on_console_event, TRUE); }

int stop_requested() { return g_request.load(); }

void end_as_stopped(int) {
  // The status the system's own handler ends a process with on a console event.
  ::ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
}

}  // namespace qovi_demo::playground::platform
