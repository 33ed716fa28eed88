#include "qovi_demo/src/playground/platform/child_process.hpp"

#include <windows.h>

#include <cwchar>
#include <string_view>

#include "qovi_demo/src/playground/platform/text_windows.hpp"

namespace qovi_demo::playground::platform {
namespace {

// Every child is put in this job, which kills what it holds when its last handle closes:
// the server's own, held to the end of the process, so a server that ends in any way
// (returned, killed, its console closed) takes its children with it.
HANDLE children_job() {
  static const HANDLE job = [] {
    HANDLE j = ::CreateJobObjectW(nullptr, nullptr);
    if (j == nullptr) return HANDLE{nullptr};
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!::SetInformationJobObject(j, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
      ::CloseHandle(j);
      return HANDLE{nullptr};
    }
    return j;
  }();
  return job;
}

bool is_file(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool has_separator(std::wstring_view name) { return name.find_first_of(L"\\/:") != std::wstring_view::npos; }

// The program's path: as given when it names a folder, else the first match on PATH. Only
// programs proper are found (".exe", ".com"): a batch file would run through the command
// interpreter, which reads its arguments by rules of its own.
std::optional<std::wstring> find_program(const std::string& program) {
  const std::wstring name = wide(program);
  std::vector<std::wstring> names;
  const std::wstring_view tail = std::wstring_view(name).substr(name.size() > 4 ? name.size() - 4 : 0);
  if (_wcsicmp(std::wstring(tail).c_str(), L".exe") == 0 || _wcsicmp(std::wstring(tail).c_str(), L".com") == 0)
    names.push_back(name);
  else
    names = {name + L".exe", name + L".com"};
  if (has_separator(name)) {
    for (const auto& n : names)
      if (is_file(n)) return n;
    return std::nullopt;
  }
  const std::wstring path = environment_variable(L"PATH");
  std::wstring_view dirs = path;
  while (true) {
    const std::size_t semicolon = dirs.find(L';');
    std::wstring dir(dirs.substr(0, semicolon));
    if (dir.size() >= 2 && dir.front() == L'"' && dir.back() == L'"') dir = dir.substr(1, dir.size() - 2);
    if (!dir.empty()) {  // an empty entry is not the current folder here
      if (dir.back() != L'\\' && dir.back() != L'/') dir += L'\\';
      for (const auto& n : names)
        if (is_file(dir + n)) return dir + n;
    }
    if (semicolon == std::wstring_view::npos) return std::nullopt;
    dirs.remove_prefix(semicolon + 1);
  }
}

// One argument as the C runtime's parser reads it back: quoted when needed, backslashes
// doubled only before a quote.
void append_argument(std::wstring& line, const std::wstring& arg) {
  if (!line.empty()) line += L' ';
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += arg;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') line.append(2 * backslashes + 1, L'\\');
    else line.append(backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

bool same_name(std::wstring_view entry, const std::wstring& name) {
  return entry.size() > name.size() && entry[name.size()] == L'=' &&
         ::CompareStringOrdinal(entry.data(), static_cast<int>(name.size()), name.data(),
                                static_cast<int>(name.size()), TRUE) == CSTR_EQUAL;
}

// The inherited environment with `added` set on top (names compared without case), as a
// block of NUL-ended entries ended by one more NUL.
std::wstring environment_block(const std::vector<std::pair<std::string, std::string>>& added) {
  std::vector<std::pair<std::wstring, std::wstring>> wide_added;
  for (const auto& [name, value] : added) wide_added.emplace_back(wide(name), wide(value));
  std::wstring block;
  if (wchar_t* env = ::GetEnvironmentStringsW()) {
    for (const wchar_t* e = env; *e != L'\0'; e += std::wcslen(e) + 1) {
      const std::wstring_view entry = e;
      bool replaced = false;
      // Entries such as "=C:=C:\\dir" (a drive's current folder) have no name to match.
      for (const auto& [name, value] : wide_added) replaced = replaced || same_name(entry, name);
      if (!replaced) block.append(entry).push_back(L'\0');
    }
    ::FreeEnvironmentStringsW(env);
  }
  for (const auto& [name, value] : wide_added) block.append(name).append(L"=").append(value).push_back(L'\0');
  block.push_back(L'\0');
  return block;
}

// A handle the child may inherit, closed when this goes.
class InheritedHandle {
 public:
  explicit InheritedHandle(HANDLE h) : h_(h) {}
  ~InheritedHandle() {
    if (valid()) ::CloseHandle(h_);
  }
  InheritedHandle(const InheritedHandle&) = delete;
  InheritedHandle& operator=(const InheritedHandle&) = delete;
  bool valid() const { return h_ != nullptr && h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }

  static InheritedHandle null_device() {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return InheritedHandle(::CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                         &inherit, OPEN_EXISTING, 0, nullptr));
  }
  // An inheritable copy of the server's own standard input (none when it has none).
  static InheritedHandle standard_input() {
    const HANDLE in = ::GetStdHandle(STD_INPUT_HANDLE);
    HANDLE copy = nullptr;
    if (in == nullptr || in == INVALID_HANDLE_VALUE ||
        !::DuplicateHandle(::GetCurrentProcess(), in, ::GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS))
      return InheritedHandle(nullptr);
    return InheritedHandle(copy);
  }

 private:
  HANDLE h_;
};

// The creation attribute that lets the child inherit `handles` and nothing else: no socket
// or file of the server leaks into it.
class HandleList {
 public:
  explicit HandleList(std::vector<HANDLE> handles) : handles_(std::move(handles)) {
    SIZE_T size = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    storage_.resize(size);
    list_ = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
    ok_ = ::InitializeProcThreadAttributeList(list_, 1, 0, &size) &&
          ::UpdateProcThreadAttribute(list_, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_.data(),
                                      handles_.size() * sizeof(HANDLE), nullptr, nullptr);
  }
  ~HandleList() {
    if (list_ != nullptr) ::DeleteProcThreadAttributeList(list_);
  }
  bool ok() const { return ok_; }
  LPPROC_THREAD_ATTRIBUTE_LIST get() const { return list_; }

 private:
  std::vector<HANDLE> handles_;
  std::vector<unsigned char> storage_;
  LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
  bool ok_ = false;
};

}  // namespace

std::string os_error_text(int code) {
  wchar_t* text = nullptr;
  const DWORD n = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = n != 0 && text != nullptr ? std::wstring(text, n) : L"Unknown error";
  if (text != nullptr) ::LocalFree(text);
  while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' ' ||
                              message.back() == L'.'))
    message.pop_back();
  return utf8(message) + " (os error " + std::to_string(code) + ")";
}

SpawnResult spawn_child(const ChildSpec& spec) {
  const auto program = find_program(spec.program);
  if (!program) return {std::nullopt, os_error_text(ERROR_FILE_NOT_FOUND)};
  std::wstring command_line;
  append_argument(command_line, wide(spec.program));
  for (const auto& arg : spec.args) append_argument(command_line, wide(arg));
  std::wstring env = environment_block(spec.env);
  const HANDLE job = children_job();
  if (job == nullptr) return {std::nullopt, os_error_text(static_cast<int>(::GetLastError()))};

  const InheritedHandle null_device = InheritedHandle::null_device();
  if (!null_device.valid()) return {std::nullopt, os_error_text(static_cast<int>(::GetLastError()))};
  const InheritedHandle input = spec.launcher ? InheritedHandle(nullptr) : InheritedHandle::standard_input();
  const HANDLE stdin_handle = input.valid() ? input.get() : null_device.get();
  std::vector<HANDLE> inherited{null_device.get()};
  if (input.valid()) inherited.push_back(input.get());
  const HandleList handle_list(inherited);
  if (!handle_list.ok()) return {std::nullopt, os_error_text(static_cast<int>(::GetLastError()))};

  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof startup;
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdInput = stdin_handle;
  startup.StartupInfo.hStdOutput = null_device.get();
  startup.StartupInfo.hStdError = null_device.get();
  startup.lpAttributeList = handle_list.get();
  // Suspended until it is in the job, so not even its first instruction runs outside it.
  DWORD flags = CREATE_UNICODE_ENVIRONMENT | EXTENDED_STARTUPINFO_PRESENT | CREATE_SUSPENDED;
  if (spec.launcher) flags |= CREATE_NO_WINDOW;
  const std::wstring dir = spec.working_dir.wstring();
  PROCESS_INFORMATION info{};
  if (!::CreateProcessW(program->c_str(), command_line.data(), nullptr, nullptr, TRUE, flags, env.data(),
                        dir.empty() ? nullptr : dir.c_str(), &startup.StartupInfo, &info))
    return {std::nullopt, os_error_text(static_cast<int>(::GetLastError()))};
  if (!::AssignProcessToJobObject(job, info.hProcess)) {
    const DWORD err = ::GetLastError();
    ::TerminateProcess(info.hProcess, 1);
    ::WaitForSingleObject(info.hProcess, INFINITE);
    ::CloseHandle(info.hThread);
    ::CloseHandle(info.hProcess);
    return {std::nullopt, os_error_text(static_cast<int>(err))};
  }
  ::ResumeThread(info.hThread);
  ::CloseHandle(info.hThread);
  return {Child{static_cast<int>(info.dwProcessId), reinterpret_cast<std::intptr_t>(info.hProcess)}, {}};
}

ChildEnd wait_for_child(const Child& child) {
  const HANDLE process = reinterpret_cast<HANDLE>(child.handle);
  DWORD code = 0;
  ChildEnd end;
  if (::WaitForSingleObject(process, INFINITE) != WAIT_OBJECT_0 || !::GetExitCodeProcess(process, &code)) {
    end.known = false;
    end.how = "status unknown (" + os_error_text(static_cast<int>(::GetLastError())) + ")";
  } else {
    end.success = code == 0;
    end.how = "exit status " + std::to_string(code);
    // A status of the system's own (an unhandled exception, a console stop) reads better in hex.
    if (code >= 0xC0000000u) {
      char hex[16];
      std::snprintf(hex, sizeof hex, " (0x%08lX)", static_cast<unsigned long>(code));
      end.how += hex;
    }
  }
  ::CloseHandle(process);
  return end;
}

std::optional<ChildSpec> browser_launcher(const std::string& url) {
  // The command interpreter's "start" opens a URL with the user's default browser; the
  // empty first argument is the window title, so the URL is never taken for one.
  wchar_t system_dir[MAX_PATH];
  const UINT n = ::GetSystemDirectoryW(system_dir, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return std::nullopt;
  const std::string cmd = utf8(std::wstring(system_dir, n) + L"\\cmd.exe");
  std::error_code ec;
  ChildSpec spec{cmd, {"/c", "start", "", url}, std::filesystem::current_path(ec), {}};
  spec.launcher = true;
  return spec;
}

}  // namespace qovi_demo::playground::platform
