#include "qovi_demo/src/playground/routes.hpp"

#include "qovi_demo/src/playground/proxy.hpp"
#include "qovi_demo/src/playground/render_api.hpp"
#include "qovi_demo/src/playground/showcase.hpp"
#include "qovi_demo/src/playground/static_files.hpp"

namespace qovi_demo::playground {
namespace {

// A handler that needs nothing of the request.
template <Response (*F)()>
Reply fixed(Request&, const Params&) {
  return F();
}

}  // namespace

std::filesystem::path public_root(const AppConfig& config) {
  // The public folder must be beside the folder the app runs in, whatever name leads there:
  // the name is made absolute against the working directory and resolved as the system
  // resolves it, through links ("b/link/../qovi_demo", b/link leading to a/sub, is
  // a/qovi_demo, not b/qovi_demo); only a part that does not exist is resolved on the name.
  // Trailing separators leave an empty last segment ("x/qovi_demo/"), which is the folder
  // itself, not a name in it.
  std::error_code ec;
  std::filesystem::path demo_dir = std::filesystem::absolute(config.demo_dir, ec);
  if (ec) demo_dir = config.demo_dir;  // no working directory to resolve against: as named
  std::filesystem::path resolved = std::filesystem::weakly_canonical(demo_dir, ec);
  demo_dir = ec ? demo_dir.lexically_normal() : resolved;  // a folder that cannot be looked at: by its name
  if (!demo_dir.has_filename() && demo_dir.has_relative_path()) demo_dir = demo_dir.parent_path();
  return demo_dir.parent_path() / "qovi_catalog" / "public";
}

std::filesystem::path app_folder(const AppConfig& config) { return config.demo_dir / "hono-ssr"; }

Router build_router(const AppConfig& config) {
  Router r;
  const std::string node = config.node_base;
  const std::string bun = config.bun_base;
  const EngineRef node_status(config.engines, &config.engines->node);
  const EngineRef bun_status(config.engines, &config.engines->bun);
  const std::filesystem::path pub = public_root(config);

  auto html_proxy = [](std::string url, const char* engine, EngineRef status) {
    return [url = std::move(url), engine, status](Request&, const Params&) -> Reply {
      return proxy_html(url, engine, status);
    };
  };
  auto html_rest_proxy = [](std::string prefix, const char* engine, EngineRef status) {
    return [prefix = std::move(prefix), engine, status](Request&, const Params& p) -> Reply {
      return proxy_html(prefix + std::string(p.get("path")), engine, status);
    };
  };
  auto render_proxy = [](std::string url, EngineRef status) {
    return [url = std::move(url), status](Request& req, const Params&) -> Reply {
      return proxy_render_to(url, std::move(req.body), status);
    };
  };
  auto files = [](std::filesystem::path folder, const char* param, FileKind kind, bool offload) {
    return [folder = std::move(folder), param, kind, offload](Request&, const Params& p) -> Reply {
      if (offload) return serve_file_offloaded(folder, std::string(p.get(param)), kind);
      return serve_file(folder, p.get(param), kind);
    };
  };

  r.get("/", fixed<index>);
  r.get("/playground", fixed<index>);
  r.get("/playground/*path", fixed<index>);
  r.post("/api/render", BodyKind::Json, [](Request& req, const Params&) { return render_page(req); });
  r.post("/api/loadtest", BodyKind::Json,
         [node, bun, host = config.self_host, port = config.served_port](Request& req, const Params&) {
           // The listener is IPv4: ask for it by address, not by a name that may try ::1 first.
           const std::string self = "http://" + host + ":" + std::to_string(port->load()) + "/api/render";
           return loadtest(req, LoadTargets{self, node + "/api/render", bun + "/api/render"});
         });
  r.get("/api/props", fixed<default_props>);
  r.get("/favicon.ico", fixed<serve_favicon>);
  r.get("/qovi.css", fixed<serve_qovi_css>);
  r.get("/qovi.js", fixed<serve_qovi_js>);
  r.get("/assets/*path", files(pub / "assets", "path", FileKind::Asset, false));
  r.get("/fonts/:filename", files(pub / "fonts", "filename", FileKind::Font, true));
  r.get("/images/airbnb/*path", files(pub / "images" / "airbnb", "path", FileKind::AirbnbImage, true));
  r.get("/images/nike/:filename", files(pub / "images" / "nike", "filename", FileKind::NikeImage, true));
  r.get("/showcase", fixed<showcase_index>);
  r.get("/showcase/airbnb/qovi", fixed<showcase_airbnb_home>);
  r.get("/showcase/airbnb/qovi/search", fixed<showcase_airbnb_search>);
  r.get("/showcase/airbnb/qovi/listing", fixed<showcase_airbnb_listing>);
  r.get("/showcase/nike/qovi", fixed<showcase_nike_catalog>);
  r.get("/showcase/nike/qovi/product", fixed<showcase_nike_pdp>);
  r.post("/api/render-node", BodyKind::Raw, render_proxy(node + "/api/render", node_status));
  r.get("/showcase/airbnb/node", html_proxy(node + "/", "node", node_status));
  r.get("/showcase/airbnb/node/*path", html_rest_proxy(node + "/", "node", node_status));
  r.get("/showcase/nike/node", html_proxy(node + "/nike", "node", node_status));
  r.get("/showcase/nike/node/*path", html_rest_proxy(node + "/nike/", "node", node_status));
  r.get("/_next/*path", [node, node_status](Request&, const Params& p) -> Reply {
    return proxy_node_assets(node, p.get("path"), node_status);
  });
  r.post("/api/render-bun", BodyKind::Raw, render_proxy(bun + "/api/render", bun_status));
  r.get("/showcase/airbnb/bun", html_proxy(bun + "/", "bun", bun_status));
  r.get("/showcase/airbnb/bun/*path", html_rest_proxy(bun + "/", "bun", bun_status));
  r.get("/showcase/nike/bun", html_proxy(bun + "/nike", "bun", bun_status));
  r.get("/showcase/nike/bun/*path", html_rest_proxy(bun + "/nike/", "bun", bun_status));
  r.get("/showcase/airbnb", fixed<showcase_airbnb_home>);
  r.get("/showcase/airbnb/search", fixed<showcase_airbnb_search>);
  r.get("/showcase/airbnb/listing", fixed<showcase_airbnb_listing>);
  r.get("/showcase/nike", fixed<showcase_nike_catalog>);
  r.get("/showcase/nike/product", fixed<showcase_nike_pdp>);
  return r;
}

}  // namespace qovi_demo::playground
