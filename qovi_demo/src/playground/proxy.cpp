/*
 * Describes upstream exchanges without running them: each proxy function fills in a request and a
 * finish callback that later turns the result into the response. Without a result the callback
 * answers 502 through upstream_unreachable; an upstream error status is an answer like any other
 * and passes through with its body. HTML is decoded before its links are rewritten, while render
 * and asset bodies are moved on unchanged. The callbacks own the engine name and status they use,
 * because they outlive the call that made them.
 */
#include "qovi_demo/src/playground/proxy.hpp"

#include <array>

namespace qovi_demo::playground {
namespace {

constexpr std::array<std::string_view, 5> kCopiedRenderHeaders = {"content-type", "x-render-us", "x-deser-us",
                                                                  "x-e2e-us", "x-html-size"};

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0;;) {
    const std::size_t hit = text.find(from, at);
    if (hit == std::string_view::npos) {
      out.append(text.substr(at));
      return out;
    }
    out.append(text.substr(at, hit - at));
    out.append(to);
    // The search goes on behind the hit in the source, so inserted text is never searched again.
    // This needs a non-empty `from`; an empty one would hit the same place forever.
    at = hit + from.size();
  }
}

// A header value that may be sent as it is: visible ASCII and horizontal tabs only.
bool plain_header_value(std::string_view v) noexcept {
  // Unsigned, so that bytes from 0x80 up compare as large values and are refused. Line breaks fall
  // below 0x20 and are refused too.
  for (unsigned char c : v)
    if (c != '\t' && (c < 0x20 || c > 0x7E)) return false;
  return true;
}

}  // namespace

Response server_not_ready() { return plain_text(502, "Server not ready"); }

Response upstream_unreachable(const EngineStatus* engine) {
  if (engine) {
    // An engine that has not ended gives no description and gets the general answer below.
    if (auto how = engine->ended_how()) return plain_text(502, engine->name() + " not running: " + *how);
  }
  return server_not_ready();
}

int upstream_status(int status) noexcept { return status >= 100 && status <= 999 ? status : 502; }

std::string decode_utf8_lossy(std::string_view bytes) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    std::size_t need;
    // The range of the second byte. Four lead bytes narrow it: E0 and F0 to shut out overlong
    // forms, ED to shut out surrogates, F4 to stay within U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
      need = 1;
    else if (c >= 0xE0 && c <= 0xEF) {
      need = 2;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      need = 3;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      // A stray continuation byte, C0, C1 or F5 and above cannot start a sequence, so it is
      // replaced alone.
      out += kReplacement;
      ++i;
      continue;
    }
    // The longest prefix of a well-formed sequence is one maximal subpart: one U+FFFD.
    std::size_t k = 1;
    for (; k <= need && i + k < n; ++k) {
      const unsigned char b = p[i + k];
      const unsigned char l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
      if (b < l || b > h) break;
    }
    // For E2 82 41 the loop stops at k = 2 with need = 2: the first two bytes become one U+FFFD,
    // and 41 is read afresh as "A".
    if (k == need + 1)
      out.append(bytes.substr(i, k));
    else
      out += kReplacement;
    i += k;
  }
  return out;
}

std::string rewrite_showcase_links(std::string_view html, std::string_view engine) {
  std::string airbnb = "/showcase/airbnb/";
  airbnb += engine;
  std::string nike = "/showcase/nike/";
  nike += engine;
  // Only the prefix is matched, so whatever follows it in a link stays: for engine "hono",
  // "/showcase/nike/qovi?x=1" becomes "/showcase/nike/hono?x=1".
  return replace_all(replace_all(html, "/showcase/airbnb/qovi", airbnb), "/showcase/nike/qovi", nike);
}

Fetch proxy_html(std::string url, std::string engine, EngineRef status) {
  Fetch f;
  f.request.method = Method::Get;
  f.request.url = std::move(url);
  f.finish = [engine = std::move(engine), status = std::move(status)](UpstreamResult result) {
    if (!result) return upstream_unreachable(status.get());
    std::string text = rewrite_showcase_links(decode_utf8_lossy(result->body), engine);
    return respond(upstream_status(result->status), kTextHtml, std::move(text));
  };
  return f;
}

Fetch proxy_render_to(std::string url, std::string body, EngineRef status) {
  Fetch f;
  f.request.method = Method::Post;
  f.request.url = std::move(url);
  f.request.headers.add("content-type", kApplicationJson);
  f.request.body = std::move(body);
  f.finish = [status = std::move(status)](UpstreamResult result) {
    if (!result) return upstream_unreachable(status.get());
    Response r;
    r.status = upstream_status(result->status);
    // A header the upstream did not send is left out, and those not listed are dropped.
    for (std::string_view name : kCopiedRenderHeaders)
      if (auto value = result->headers.find(name)) r.headers.add(name, *value);
    r.body = std::move(result->body);
    return r;
  };
  return f;
}

Fetch proxy_node_assets(std::string_view base, std::string_view path, EngineRef status) {
  Fetch f;
  f.request.method = Method::Get;
  f.request.url = std::string(base) + "/_next/" + std::string(path);
  f.finish = [status = std::move(status)](UpstreamResult result) {
    if (!result) return upstream_unreachable(status.get());
    // A missing type, or one with bytes a header should not carry, falls back to plain bytes.
    const auto type = result->headers.find("content-type");
    const std::string_view content_type =
        type && plain_header_value(*type) ? *type : std::string_view("application/octet-stream");
    return respond(upstream_status(result->status), content_type, std::move(result->body));
  };
  return f;
}

}  // namespace qovi_demo::playground
