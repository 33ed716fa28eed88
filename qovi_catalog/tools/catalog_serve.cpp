// The catalog site on the playground's HTTP server: one GET route per page entry, each
// rendering its page afresh, "/qovi.js" and "/qovi.css"; any other path is answered 404 by
// the router.
#include "qovi_catalog/tools/catalog_serve.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "qovi_catalog/src/pages/registry.hpp"
#include "qovi_demo/src/playground/router.hpp"
#include "qovi_demo/src/playground/server.hpp"
#include "qovi_demo/src/playground/showcase.hpp"

namespace qovi_catalog::tools {

namespace {

namespace pg = qovi_demo::playground;

pg::Router catalog_routes() {
  pg::Router router;
  for (const pages::PageEntry& entry : pages::page_entries()) {
    router.get(std::string(pages::page_path(entry.slug)), [render = entry.render](pg::Request&, const pg::Params&) {
      return pg::Reply(pg::respond(200, pg::kTextHtml, pg::Body(render())));
    });
  }
  router.get("/qovi.js", [](pg::Request&, const pg::Params&) { return pg::Reply(pg::serve_qovi_js()); });
  router.get("/qovi.css", [](pg::Request&, const pg::Params&) { return pg::Reply(pg::serve_qovi_css()); });
  return router;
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
  std::printf("Qovi UI Catalog running at http://localhost:%d\n", bound_port);
  std::fflush(stdout);
  pg::Runtime runtime;
  runtime.serve(router, fd);
  std::fprintf(stderr, "serving stopped\n");
  return 1;
}

}  // namespace qovi_catalog::tools
