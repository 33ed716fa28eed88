// A stand-in for the outside server-rendering servers (Node and Bun), built for Windows,
// where neither can be had here: copied as node.exe and bun.exe, it listens on PORT (3100
// without it) at HOST (127.0.0.1 without it) and answers every request with what it was
// started with (its arguments, working folder and NODE_ENV), so a test sees where and how
// the playground started it. It serves until it is ended.
//
// With QOVI_STAND_IN_REPORT set it serves nothing: it writes its arguments, each ended by a
// NUL, to the file that variable names and ends with exit status 7.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string variable(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? v : fallback;
}

std::string utf8(const wchar_t* text) {
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(n > 0 ? static_cast<std::size_t>(n - 1) : 0, '\0');
  if (n > 0) ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
  return out;
}

std::string self_description(int argc, char** argv) {
  std::string out = "stand-in\nargs:";
  for (int i = 1; i < argc; ++i) out += std::string(" ") + argv[i];
  wchar_t cwd[MAX_PATH];
  out += "\ncwd: " + (::GetCurrentDirectoryW(MAX_PATH, cwd) ? utf8(cwd) : std::string("?"));
  out += "\nNODE_ENV: " + variable("NODE_ENV", "") + "\n";
  return out;
}

void answer(SOCKET s, const std::string& body) {
  std::string request;
  char buf[4096];
  while (request.find("\r\n\r\n") == std::string::npos) {
    const int n = ::recv(s, buf, sizeof buf, 0);
    if (n <= 0) return;
    request.append(buf, static_cast<std::size_t>(n));
  }
  const std::string reply = "HTTP/1.1 200 OK\r\ncontent-type: text/plain\r\ncontent-length: " +
                            std::to_string(body.size()) + "\r\nconnection: close\r\n\r\n" + body;
  ::send(s, reply.data(), static_cast<int>(reply.size()), 0);
  ::shutdown(s, SD_SEND);
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* report = std::getenv("QOVI_STAND_IN_REPORT")) {
    std::FILE* f = std::fopen(report, "wb");
    if (f == nullptr) return 2;
    for (int i = 1; i < argc; ++i) std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, f);
    std::fclose(f);
    return 7;
  }
  WSADATA data;
  if (::WSAStartup(MAKEWORD(2, 2), &data) != 0) return 2;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<u_short>(std::atoi(variable("PORT", "3100").c_str())));
  if (::inet_pton(AF_INET, variable("HOST", "127.0.0.1").c_str(), &addr.sin_addr) != 1) return 2;
  const SOCKET listener = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (listener == INVALID_SOCKET || ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listener, 16) != 0)
    return 3;
  const std::string body = self_description(argc, argv);
  for (;;) {
    const SOCKET s = ::accept(listener, nullptr, nullptr);
    if (s == INVALID_SOCKET) continue;
    answer(s, body);
    ::closesocket(s);
  }
}
