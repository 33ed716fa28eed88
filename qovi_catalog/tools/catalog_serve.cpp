// The catalog site on the playground's HTTP server: one GET route per page entry, each
// rendering its page afresh, the rental showcase's pages that the site links, "/qovi.js"
// and "/qovi.css"; any other path is answered 404 with a line naming it.
#include "qovi_catalog/tools/catalog_serve.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

#include "qovi_catalog/src/pages/registry.hpp"
#include "qovi_demo/src/playground/router.hpp"
#include "qovi_demo/src/playground/server.hpp"
#include "qovi_demo/src/playground/showcase.hpp"

namespace qovi_catalog::tools {

namespace {

namespace pg = qovi_demo::playground;

// A handler that needs nothing of the request.
template <pg::Response (*F)()>
pg::Reply fixed(pg::Request&, const pg::Params&) {
  return F();
}

// The rental showcase's pages: at the paths the catalog links ("/showcase/airbnb") and at
// those the showcase pages link among themselves ("/showcase/airbnb/qovi/search").
struct ShowcasePage {
  const char* path;
  pg::Response (*render)();
};
constexpr ShowcasePage kShowcasePages[] = {
    {"/showcase/airbnb", pg::showcase_airbnb_home},
    {"/showcase/airbnb/search", pg::showcase_airbnb_search},
    {"/showcase/airbnb/listing", pg::showcase_airbnb_listing},
    {"/showcase/airbnb/qovi", pg::showcase_airbnb_home},
    {"/showcase/airbnb/qovi/search", pg::showcase_airbnb_search},
    {"/showcase/airbnb/qovi/listing", pg::showcase_airbnb_listing},
};

// The path as sent, with any byte outside printable ASCII written as %XX: the answer
// names what was asked for without passing on bytes of the client's choosing.
std::string printable_path(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7f) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 15]);
    }
  }
  return out;
}

pg::Reply not_found(pg::Request& request, const pg::Params&) {
  return pg::plain_text(404, "Not found: no catalog page at " + printable_path(request.path()) + "\n");
}

pg::Router catalog_routes() {
  pg::Router router;
  for (const pages::PageEntry& entry : pages::page_entries()) {
    router.get(std::string(pages::page_path(entry.slug)), [render = entry.render](pg::Request&, const pg::Params&) {
      return pg::Reply(pg::respond(200, pg::kTextHtml, pg::Body(render())));
    });
  }
  for (const ShowcasePage& page : kShowcasePages)
    router.get(page.path, [render = page.render](pg::Request&, const pg::Params&) { return pg::Reply(render()); });
  router.get("/qovi.js", fixed<pg::serve_qovi_js>);
  router.get("/qovi.css", fixed<pg::serve_qovi_css>);
  // Any other path, by any method: the loosest pattern, so every route above wins over it.
  for (const pg::Method method : {pg::Method::Get, pg::Method::Post, pg::Method::Put, pg::Method::Delete,
                                  pg::Method::Patch, pg::Method::Options, pg::Method::Other})
    router.add(method, "/*path", pg::BodyKind::None, not_found);
  return router;
}

// Ctrl-C (SIGINT) ends the server with one line on standard error; the process then ends
// as the signal would have ended it. The signal is blocked here, before the runtime starts
// its threads, which inherit the mask, and taken by one thread of its own.
void stop_on_interrupt() {
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
  std::thread([interrupt] {
    int signal_number = 0;
    while (sigwait(&interrupt, &signal_number) != 0) {
    }
    static constexpr std::string_view kLine = "Qovi UI Catalog stopped\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kLine.data(), kLine.size());
    ::signal(SIGINT, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &interrupt, nullptr);
    ::raise(SIGINT);
    std::_Exit(128 + SIGINT);  // not reached: the signal ends the process
  }).detach();
}

// A listening socket on 127.0.0.1:`port` and the port it got, or -1 with errno set.
int listen_on_loopback(int port, int& bound_port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, SOMAXCONN) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return -1;
  }
  bound_port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

int serve_catalog(int port) {
  const pg::Router router = catalog_routes();
  int bound_port = 0;
  const int fd = listen_on_loopback(port, bound_port);
  if (fd < 0) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%d: %s\n", port, std::strerror(errno));
    return 1;
  }
  stop_on_interrupt();  // before the address line: a client may stop the server once it has read it
  std::printf("Qovi UI Catalog running at http://localhost:%d\n", bound_port);
  std::fflush(stdout);
  pg::Runtime runtime;
  runtime.serve(router, fd);
  std::fprintf(stderr, "serving stopped\n");
  return 1;
}

}  // namespace qovi_catalog::tools
