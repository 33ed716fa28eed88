// Thread-local objects end cleanly under MinGW-w64's GCC with posix threads.
//
// GCC emulates thread-local storage there: a thread's first access allocates its storage, and
// a winpthreads key destructor frees it when the thread ends. libstdc++ runs the destructors of
// thread-local objects from a key destructor of its own, whose key it creates when the first
// such object registers, that is after the first access. winpthreads calls key destructors in
// key order, so the storage would be freed first and the objects' destructors would run on
// freed memory (a crash at thread exit). Registering a no-op here, before anything in the
// module touches thread-local storage, creates libstdc++'s key first: its destructors then run
// while the storage lives, and the storage goes after them.
//
// cmake/windows_thread_exit.cmake links this object into every C++ program and library of
// the Windows build; each of them carries its own copy of the runtime, and so its own keys.
extern "C" int __cxa_thread_atexit(void (*destructor)(void*), void* object, void* dso_handle) noexcept;
extern "C" void* __dso_handle;

namespace {

void do_nothing(void*) noexcept {}

char anchor;

// Priority 101 runs before the constructors of default priority (every other one here).
[[gnu::constructor(101)]] void register_thread_exit_first() noexcept {
  __cxa_thread_atexit(&do_nothing, &anchor, &__dso_handle);
}

}  // namespace
