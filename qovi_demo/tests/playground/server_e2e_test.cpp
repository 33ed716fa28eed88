// The playground program end to end: started as a process with fake children on PATH and
// scripted upstream servers, asked over real sockets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include "qovi_demo/tests/playground/matchers.hpp"
#include "qovi_demo/tests/playground/process.hpp"

namespace qovi_demo::playground::testing {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A demo directory with the app folder and a public folder, and fake `node` and `bun`
// programs that write their environment beside themselves ("bin/node.env") and wait to be
// ended.
struct Sandbox {
  TempDir dir;
  Sandbox() {
    dir.write("qovi_demo/hono-ssr/server.ts", "// not run: the children here are fakes\n");
    dir.write("qovi_catalog/public/assets/app.js", "console.log(1)");
    dir.write("qovi_catalog/public/fonts/a.woff2", "wOF2");
    dir.write("qovi_catalog/public/images/airbnb/room.webp", "RIFF");
    dir.write("qovi_catalog/public/images/nike/shoe+one.png", "PNG");
    dir.write("qovi_catalog/secret.txt", "secret");
    // Links in the public folder: to a file inside it, to a file and a folder outside it.
    const std::filesystem::path pub = dir.path() / "qovi_catalog/public";
    std::filesystem::create_symlink("room.webp", pub / "images/airbnb/same-room.webp");
    std::filesystem::create_symlink("../../secret.txt", pub / "assets/leak.js");
    std::filesystem::create_symlink("../../..", pub / "images/airbnb/up");
    for (const char* program : {"bin/node", "bin/bun"})
      dir.write(program, "#!/bin/sh\nenv > \"$0.env.part\" && mv \"$0.env.part\" \"$0.env\"\nexec sleep 600\n", true);
  }
  // The environment a fake child was started with, once it has written it.
  std::vector<std::string> child_environment(const char* program) const {
    const std::filesystem::path env_file = dir.path() / "bin" / (std::string(program) + ".env");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!std::filesystem::exists(env_file) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(20ms);  // the child writes it in its own time
    std::ifstream in(env_file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::string demo_dir() const { return (dir.path() / "qovi_demo").string(); }
  std::vector<std::pair<std::string, std::string>> env() const {
    return {{"PATH", (dir.path() / "bin").string() + ":" + std::getenv("PATH")}};
  }
};

using Started = StartedServer;

Started start_server(std::vector<std::string> args, std::vector<std::pair<std::string, std::string>> env) {
  args.insert(args.begin(), {QOVI_PLAYGROUND_BIN, "--no-browser"});
  return start_playground(std::move(args), std::move(env));
}

std::vector<std::string> run_args(int first_port, int last_port, const std::string& demo_dir, int node, int bun) {
  return {"--ports",     std::to_string(first_port) + "-" + std::to_string(last_port),
          "--demo-dir",  demo_dir,
          "--node-port", std::to_string(node),
          "--bun-port",  std::to_string(bun)};
}

// The upstream pages: a page with links, a 404 page, bytes that are not UTF-8, a render
// answer with timing headers and an asset.
std::string node_upstream(const std::string& req) {
  auto answer = [](std::string status, std::string headers, std::string body) {
    return "HTTP/1.1 " + status + "\r\n" + headers + "content-length: " + std::to_string(body.size()) +
           "\r\nconnection: close\r\n\r\n" + body;
  };
  if (req.rfind("GET / ", 0) == 0)
    return answer("200 OK", "content-type: text/html\r\n",
                  "<a href=\"/showcase/airbnb/qovi\">1</a><a href=\"/showcase/airbnb/qovi/search\">2</a>"
                  "<a href=\"/showcase/airbnb/qovi/listing\">3</a><a href=\"/showcase/nike/qovi/product\">4</a>");
  if (req.rfind("GET /search ", 0) == 0) return answer("200 OK", "", "search \xFF\xFE end");
  if (req.rfind("GET /nike/missing ", 0) == 0)
    return answer("404 Not Found", "content-type: text/html\r\n", "gone, see /showcase/nike/qovi");
  if (req.rfind("POST /api/render ", 0) == 0)
    return answer("200 OK",
                  "content-type: text/html; charset=utf-8\r\nx-render-us: 1.5\r\nx-render-us: 9\r\n"
                  "x-deser-us: 0.2\r\nx-e2e-us: 2.0\r\nx-html-size: 4\r\nx-secret: no\r\n",
                  "<p/>");
  if (req.rfind("GET /_next/static/app.js ", 0) == 0)
    return answer("200 OK", "content-type: text/javascript\r\n", "app();");
  return answer("500 Internal Server Error", "", "unexpected");
}

std::string bun_upstream(const std::string& req) {
  const std::string body = req.rfind("GET /nike/product ", 0) == 0 ? "<a href=\"/showcase/nike/qovi\">bun</a>" : "?";
  return "HTTP/1.1 200 OK\r\ncontent-length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class PlaygroundServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sandbox_ = new Sandbox;
    node_ = new FakeUpstream(node_upstream);
    bun_ = new FakeUpstream(bun_upstream);
    const int first = free_port_range(1);
    server_ = new Started(
        start_server(run_args(first, first, sandbox_->demo_dir(), node_->port(), bun_->port()), sandbox_->env()));
    port_ = server_->port;
  }
  static void TearDownTestSuite() {
    delete server_;
    delete node_;
    delete bun_;
    delete sandbox_;
  }

  static Sandbox* sandbox_;
  static FakeUpstream* node_;
  static FakeUpstream* bun_;
  static Started* server_;
  static int port_;
};

Sandbox* PlaygroundServer::sandbox_ = nullptr;
FakeUpstream* PlaygroundServer::node_ = nullptr;
FakeUpstream* PlaygroundServer::bun_ = nullptr;
Started* PlaygroundServer::server_ = nullptr;
int PlaygroundServer::port_ = 0;

TEST_F(PlaygroundServer, ConsoleLinesOfANormalStart) {
  ASSERT_GT(port_, 0);
  const std::string node_port = std::to_string(node_->port());
  const std::string bun_port = std::to_string(bun_->port());
  EXPECT_THAT(server_->lines, ElementsAre("  Starting Hono SSR server on port " + node_port + "...",
                                          MatchesRegex("  Hono server starting \\(pid [0-9]+\\)"),
                                          "  Starting Bun SSR server on port " + bun_port + "...",
                                          MatchesRegex("  Bun server starting \\(pid [0-9]+\\)"), "",
                                          "  Qovi Playground running at http://localhost:" + std::to_string(port_), ""));
}

// Both children run React's production build: NODE_ENV=production on top of the inherited
// environment (PATH still reaches them), and Bun's port.
TEST_F(PlaygroundServer, ChildrenRunInProductionMode) {
  for (const char* program : {"node", "bun"}) {
    const std::vector<std::string> lines = sandbox_->child_environment(program);
    EXPECT_THAT(lines, ::testing::Contains("NODE_ENV=production")) << program;
    EXPECT_THAT(lines, ::testing::Contains(StartsWith("PATH=" + (sandbox_->dir.path() / "bin").string()))) << program;
  }
}

TEST_F(PlaygroundServer, RoutesAnswerAsTheTableSays) {
  struct Case {
    const char* target;
    int status;
    const char* content_type;
  } cases[] = {
      {"/showcase/airbnb/qovi", 200, "text/html; charset=utf-8"},
      {"/showcase/airbnb/qovi/search", 200, "text/html; charset=utf-8"},
      {"/showcase/airbnb/qovi/listing", 200, "text/html; charset=utf-8"},
      {"/showcase/nike/qovi", 200, "text/html; charset=utf-8"},
      {"/showcase/nike/qovi/product", 200, "text/html; charset=utf-8"},
      {"/showcase/airbnb", 200, "text/html; charset=utf-8"},
      {"/showcase/nike/product", 200, "text/html; charset=utf-8"},
      {"/showcase", 200, "text/html; charset=utf-8"},
      {"/favicon.ico", 200, "image/x-icon"},
      {"/assets/app.js", 200, "application/javascript; charset=utf-8"},
      {"/fonts/a.woff2", 200, "font/woff2"},
      {"/images/airbnb/room.webp", 200, "image/webp"},
      {"/images/nike/shoe+one.png", 200, "image/png"},
      {"/images/nike/missing.png", 404, "text/plain; charset=utf-8"},
      {"/assets/..%2F..%2Fsecret.txt", 403, "text/plain; charset=utf-8"},
      {"/images/airbnb/../../../secret.txt", 403, "text/plain; charset=utf-8"},
      {"/images/airbnb/same-room.webp", 200, "image/webp"},
      {"/assets/leak.js", 404, "text/plain; charset=utf-8"},
      {"/images/airbnb/up/secret.txt", 404, "text/plain; charset=utf-8"},
      {"/showcase/airbnb/node", 200, "text/html; charset=utf-8"},
      {"/showcase/nike/bun/product", 200, "text/html; charset=utf-8"},
      {"/_next/static/app.js", 200, "text/javascript"},
      {"/fonts/%FF", 400, "text/plain; charset=utf-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const HttpReply r = http_get(port_, c.target);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.header("content-type"), c.content_type);
  }
  EXPECT_EQ(http_get(port_, "/showcase").body.size(), 4814u);
  EXPECT_EQ(http_get(port_, "/favicon.ico").body.size(), 114525u);
  EXPECT_EQ(http_get(port_, "/assets/..%2F..%2Fsecret.txt").body, "Forbidden");
  EXPECT_EQ(http_get(port_, "/fonts/%FF").body, "Invalid URL: Invalid UTF-8 in `filename`");
}

// The children listen where the server does: loopback by default, the --host address
// when one is given.
TEST_F(PlaygroundServer, ChildrenListenOnLoopbackOnly) {
  for (const char* program : {"node", "bun"})
    EXPECT_THAT(sandbox_->child_environment(program), ::testing::Contains("HOST=127.0.0.1")) << program;
}

TEST(PlaygroundStart, ChildrenFollowTheServedAddress) {
  Sandbox sandbox;
  const int first = free_port_range(1);
  std::vector<std::string> args = run_args(first, first, sandbox.demo_dir(), 1, 1);
  args.insert(args.end(), {"--host", "127.0.0.2"});
  Started s = start_server(args, sandbox.env());
  ASSERT_EQ(s.port, first);
  for (const char* program : {"node", "bun"})
    EXPECT_THAT(sandbox.child_environment(program), ::testing::Contains("HOST=127.0.0.2")) << program;
}

TEST_F(PlaygroundServer, RouterRefusals) {
  for (const char* target : {"/showcase/airbnb/", "/playground/", "/nothing", "/assets/"}) {
    const HttpReply r = http_get(port_, target);
    EXPECT_EQ(r.status, 404) << target;
    EXPECT_EQ(r.body, "") << target;
  }
  HttpReply r = http_post(port_, "/api/props", "");
  EXPECT_EQ(r.status, 405);
  EXPECT_EQ(r.header("allow"), "GET,HEAD");
  EXPECT_EQ(r.body, "");
  r = http_get(port_, "/api/render");
  EXPECT_EQ(r.status, 405);
  EXPECT_EQ(r.header("allow"), "POST");
  r = http_get(port_, "/showcase", "DELETE");
  EXPECT_EQ(r.status, 405);
  EXPECT_EQ(r.header("allow"), "GET,HEAD");
  r = http_post(port_, "/api/render", "{}", "");
  EXPECT_EQ(r.status, 415);
  EXPECT_EQ(r.body, "Expected request with `Content-Type: application/json`");
}

TEST_F(PlaygroundServer, HeadAnswersTheGetHeadersWithoutBody) {
  const std::string raw = send_raw(port_, "HEAD /showcase HTTP/1.1\r\nhost: x\r\nconnection: close\r\n\r\n");
  const HttpReply r = parse_reply(raw);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.header("content-type"), "text/html; charset=utf-8");
  EXPECT_EQ(r.header("content-length"), "4814");
  EXPECT_EQ(r.body, "");
}

TEST_F(PlaygroundServer, OversizedRenderBodyNeverReachesTheUpstream) {
  const std::size_t before = node_->requests().size();
  HttpReply r = http_post(port_, "/api/render-node", std::string(2097153, 'x'));
  EXPECT_EQ(r.status, 413);
  EXPECT_EQ(r.body, "Failed to buffer the request body: length limit exceeded");
  EXPECT_EQ(node_->requests().size(), before);
  // Chunked, so the length is only found while reading.
  std::string chunked =
      "POST /api/render-bun HTTP/1.1\r\nhost: x\r\ntransfer-encoding: chunked\r\nconnection: close\r\n\r\n";
  for (int i = 0; i < 3; ++i) chunked += "100000\r\n" + std::string(0x100000, 'y') + "\r\n";
  chunked += "0\r\n\r\n";
  r = parse_reply(send_raw(port_, chunked));
  EXPECT_EQ(r.status, 413);
  EXPECT_TRUE(bun_->requests().empty() || bun_->requests().back().rfind("POST", 0) != 0);
}

TEST_F(PlaygroundServer, ProxiesPassStatusHeadersAndRewrittenText) {
  HttpReply r = http_get(port_, "/showcase/airbnb/node");
  EXPECT_EQ(r.body,
            "<a href=\"/showcase/airbnb/node\">1</a><a href=\"/showcase/airbnb/node/search\">2</a>"
            "<a href=\"/showcase/airbnb/node/listing\">3</a><a href=\"/showcase/nike/node/product\">4</a>");
  r = http_get(port_, "/showcase/airbnb/node/search?page=2");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "search \xEF\xBF\xBD\xEF\xBF\xBD end");
  r = http_get(port_, "/showcase/nike/node/missing");
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.body, "gone, see /showcase/nike/node");
  r = http_get(port_, "/showcase/nike/bun/product");
  EXPECT_EQ(r.body, "<a href=\"/showcase/nike/bun\">bun</a>");

  r = http_post(port_, "/api/render-node", "{\"page\":\"home\",\"props\":null}", "text/plain");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.header("x-render-us"), "1.5");
  EXPECT_EQ(r.header("x-deser-us"), "0.2");
  EXPECT_EQ(r.header("x-e2e-us"), "2.0");
  EXPECT_EQ(r.header("x-html-size"), "4");
  EXPECT_EQ(r.header("x-secret"), std::nullopt);
  EXPECT_EQ(r.body, "<p/>");

  // What the upstream was asked: the path without the query, the JSON body unchanged with
  // the JSON content type, and the client's accept header.
  const auto asked = node_->requests();
  bool saw_search = false, saw_render = false;
  for (const auto& req : asked) {
    if (req.rfind("GET /search HTTP/1.1\r\n", 0) == 0) saw_search = true;
    if (req.rfind("POST /api/render HTTP/1.1\r\n", 0) == 0) {
      saw_render = true;
      EXPECT_THAT(req, HasSubstr("\r\ncontent-type: application/json\r\n"));
      EXPECT_THAT(req, HasSubstr("\r\n\r\n{\"page\":\"home\",\"props\":null}"));
    }
    EXPECT_THAT(req, HasSubstr("Accept: */*\r\n"));
  }
  EXPECT_TRUE(saw_search);
  EXPECT_TRUE(saw_render);
}

TEST_F(PlaygroundServer, SurvivesMalformedRequests) {
  const std::string bad[] = {
      "GET /showcase HTT",  // truncated request line
      "GARBAGE\r\n\r\n",
      "GET /showcase HTTP/1.1\r\nhost: x\r\nx-big: " + std::string(200000, 'a') + "\r\n\r\n",  // huge header
      "POST /api/render-node HTTP/1.1\r\nhost: x\r\ntransfer-encoding: chunked\r\n\r\nzz\r\nnope\r\n",
      "POST /api/render-node HTTP/1.1\r\nhost: x\r\ncontent-length: 10\r\n\r\nabc",  // body cut short
      "POST /api/render-node HTTP/1.1\r\nhost: x\r\ncontent-length: -1\r\n\r\n",
      "GET /showcase HTTP/1.1\r\nhost: x\r\ncontent-length: 1\r\ncontent-length: 2\r\n\r\n",
      std::string("\0\0\0\xff\xfe", 5),
  };
  for (const auto& raw : bad) {
    const std::string reply = send_raw(port_, raw + std::string());  // the server answers or closes
    if (!reply.empty()) {
      EXPECT_THAT(reply, StartsWith("HTTP/1.1 "));
    }
  }
  // A thousand connections opened and dropped, some with half a request.
  std::vector<int> fds;
  for (int i = 0; i < 1000; ++i) {
    std::string partial = i % 2 ? "GET /show" : "";
    const int fd = connect_loopback(port_);
    if (fd < 0) continue;
    if (!partial.empty()) ::send(fd, partial.data(), partial.size(), MSG_NOSIGNAL);
    fds.push_back(fd);
    if (fds.size() == 100) {
      for (int f : fds) ::close(f);
      fds.clear();
    }
  }
  for (int f : fds) ::close(f);
  const HttpReply r = http_get(port_, "/showcase");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body.size(), 4814u);
}

TEST(PlaygroundStart, AppFolderMissingAndUpstreamsDown) {
  Sandbox sandbox;
  const int first = free_port_range(3);
  const std::string missing = (sandbox.dir.path() / "no \"such\" dir").string();
  Started s = start_server(run_args(first, first, missing, first + 1, first + 2), sandbox.env());
  ASSERT_EQ(s.port, first);
  EXPECT_THAT(s.lines, ElementsAre("  Hono app not found at \"" + missing.substr(0, missing.find('"')) +
                                       "\\\"such\\\" dir/hono-ssr\", skipping",
                                   "", "  Qovi Playground running at http://localhost:" + std::to_string(first), ""));
  for (const HttpReply& r : {http_get(first, "/showcase/airbnb/node"), http_get(first, "/_next/x.js"),
                             http_post(first, "/api/render-node", "{}"), http_get(first, "/showcase/nike/bun")}) {
    EXPECT_EQ(r.status, 502);
    EXPECT_EQ(r.body, "Server not ready");
    EXPECT_EQ(r.header("content-type"), "text/plain; charset=utf-8");
  }
  EXPECT_EQ(http_get(first, "/showcase/airbnb/qovi").status, 200);
}

// True once no process `pid` exists any more, not even as a zombie: it has been reaped.
bool reaped(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::filesystem::exists("/proc/" + std::to_string(pid))) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);  // a process that is not ours: no event to wait on
  }
  return true;
}

// A child that ends, on its own or killed, is reaped; one console line says which server
// stopped and how; and its proxies answer that it is not running, which the playground
// page shows in place of its figures.
TEST(PlaygroundStart, AnEndedChildIsReapedReportedAndNotRunning) {
  Sandbox sandbox;
  sandbox.dir.write("bin/bun", "#!/bin/sh\nexit 3\n", true);
  const int first = free_port_range(3);  // nothing listens on the two ports after it
  Started s = start_server(run_args(first, first, sandbox.demo_dir(), first + 1, first + 2), sandbox.env());
  ASSERT_EQ(s.port, first);
  std::map<std::string, pid_t> pids;
  const std::regex pid_line("  (Hono|Bun) server starting \\(pid ([0-9]+)\\)");
  for (const auto& l : s.lines) {
    std::smatch m;
    if (std::regex_match(l, m, pid_line)) pids[m[1]] = std::stoi(m[2]);
  }
  ASSERT_EQ(pids.size(), 2u);
  const std::string node_stopped = "  Hono server (pid " + std::to_string(pids["Hono"]) + ") stopped: ";
  const std::string bun_stopped = "  Bun server (pid " + std::to_string(pids["Bun"]) + ") stopped: ";

  // Node runs but does not listen: not ready, as before.
  EXPECT_FALSE(process_ends(pids["Hono"], 0ms));
  HttpReply r = http_post(first, "/api/render-node", "{}");
  EXPECT_EQ(r.status, 502);
  EXPECT_EQ(r.body, "Server not ready");

  ASSERT_EQ(::kill(pids["Hono"], SIGKILL), 0);
  s.process->read_lines_until(bun_stopped, 10s);
  const std::vector<std::string> lines = s.process->read_lines_until(node_stopped, 10s);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), bun_stopped + "exit status 3"), 1) << ::testing::PrintToString(lines);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), node_stopped + "killed by signal 9 (SIGKILL)"), 1)
      << ::testing::PrintToString(lines);
  for (const auto& [name, pid] : pids) EXPECT_TRUE(reaped(pid, 5s)) << name << " server left a zombie";

  const struct {
    HttpReply reply;
    std::string body;
  } answers[] = {
      {http_post(first, "/api/render-node", "{}"), "Hono server not running: killed by signal 9 (SIGKILL)"},
      {http_get(first, "/showcase/nike/node/product"), "Hono server not running: killed by signal 9 (SIGKILL)"},
      {http_post(first, "/api/render-bun", "{}"), "Bun server not running: exit status 3"},
      {http_get(first, "/showcase/airbnb/bun"), "Bun server not running: exit status 3"},
  };
  for (const auto& a : answers) {
    EXPECT_EQ(a.reply.status, 502);
    EXPECT_EQ(a.reply.body, a.body);
    EXPECT_EQ(a.reply.header("content-type"), "text/plain; charset=utf-8");
  }
}

TEST(PlaygroundStart, TakenPortIsSkipped) {
  Sandbox sandbox;
  const int first = free_port_range(2);
  HeldPort taken(first);
  ASSERT_TRUE(taken.ok());
  Started s = start_server(run_args(first, first + 1, sandbox.demo_dir(), 1, 1), sandbox.env());
  EXPECT_EQ(s.port, first + 1);
  EXPECT_EQ(http_get(first + 1, "/showcase").status, 200);
}

TEST(PlaygroundStart, NoFreePortEndsTheProgram) {
  Sandbox sandbox;
  const int first = free_port_range(1);
  HeldPort taken(first);
  ChildProcess p({QOVI_PLAYGROUND_BIN, "--no-browser", "--ports", std::to_string(first) + "-" + std::to_string(first),
                  "--demo-dir", sandbox.demo_dir()},
                 sandbox.env());
  EXPECT_NE(p.wait_exit(), 0);
  const auto lines = p.read_lines_until("\x01", 100ms);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_THAT(lines[3], MatchesRegex("  Bun server starting \\(pid [0-9]+\\)"));
  EXPECT_THAT(lines.back(),
              HasSubstr("Could not bind to any port " + std::to_string(first) + "-" + std::to_string(first)));
}

// An empty demo folder (an unset variable in a script) is refused before anything starts,
// also where the working directory has an app folder to be taken for it.
TEST(PlaygroundStart, EmptyDemoFolderIsRefused) {
  Sandbox sandbox;
  const int first = free_port_range(1);
  ChildProcess p({QOVI_PLAYGROUND_BIN, "--no-browser", "--ports", std::to_string(first) + "-" + std::to_string(first),
                  "--demo-dir", ""},
                 sandbox.env(), sandbox.dir.path() / "qovi_demo");
  EXPECT_EQ(p.wait_exit(10s), 2);
  EXPECT_THAT(p.read_lines_until("\x01", 100ms),
              ElementsAre("Error: --demo-dir is empty: name the folder that holds hono-ssr"));
}

// Without --no-browser: a launcher that fails, and a session without a display, leave a
// line after the banner that gives the address; a launcher that works leaves none.
TEST(PlaygroundStart, BannerSaysWhenNoBrowserOpens) {
  struct Case {
    const char* name;
    const char* display;
    int launcher_exit;
    bool launched;
    bool line;
  };
  for (const Case& c : {Case{"launcher fails", ":99", 3, true, true}, Case{"no display", "", 0, false, true},
                        Case{"launcher works", ":99", 0, true, false}}) {
    SCOPED_TRACE(c.name);
    Sandbox sandbox;
    const std::string marker = (sandbox.dir.path() / "opened").string();
    sandbox.dir.write("bin/xdg-open",
                      "#!/bin/sh\necho \"$1\" > '" + marker + "'\nexit " + std::to_string(c.launcher_exit) + "\n", true);
    auto env = sandbox.env();
    env.emplace_back("DISPLAY", c.display);
    env.emplace_back("WAYLAND_DISPLAY", "");
    const int port = free_port_range(1);
    ChildProcess p({QOVI_PLAYGROUND_BIN, "--ports", std::to_string(port) + "-" + std::to_string(port), "--demo-dir",
                    sandbox.demo_dir()},
                   env);
    const std::string url = "http://localhost:" + std::to_string(port);
    const auto banner = p.read_lines_until(kBanner);
    const auto at = std::find(banner.begin(), banner.end(), "  Qovi Playground running at " + url);
    ASSERT_NE(at, banner.end());
    const std::size_t after = static_cast<std::size_t>(at - banner.begin()) + 1;
    const auto lines = p.read_lines_until("  No browser", c.line ? 10s : 1500ms, after);
    const bool said = std::find(lines.begin() + static_cast<std::ptrdiff_t>(after), lines.end(),
                                "  No browser could be opened: visit " + url) != lines.end();
    EXPECT_EQ(said, c.line);
    std::ifstream opened(marker);
    std::string opened_url;
    std::getline(opened, opened_url);
    EXPECT_EQ(opened_url, c.launched ? url : "");
    EXPECT_EQ(http_get(port, "/showcase").status, 200);
  }
}

TEST(PlaygroundStart, ChildrenEndWithTheServer) {
  Sandbox sandbox;
  const int first = free_port_range(1);
  Started s = start_server(run_args(first, first, sandbox.demo_dir(), 1, 1), sandbox.env());
  std::vector<pid_t> children;
  std::regex pid_line("  (Hono|Bun) server starting \\(pid ([0-9]+)\\)");
  for (const auto& l : s.lines) {
    std::smatch m;
    if (std::regex_match(l, m, pid_line)) children.push_back(std::stoi(m[2]));
  }
  ASSERT_EQ(children.size(), 2u);
  for (pid_t c : children) EXPECT_FALSE(process_ends(c, 0ms)) << "child " << c << " runs while the server does";
  s.process->kill_now();  // SIGKILL: the server has no chance to clean up
  for (pid_t c : children) EXPECT_TRUE(process_ends(c, 10s)) << "child " << c << " outlived the server";
}

}  // namespace
}  // namespace qovi_demo::playground::testing

namespace qovi_demo::playground::testing {
namespace {

// The text a reader sees, in document order with runs of white space as one blank: the
// markup, comments, scripts and style sheets dropped and the character references that
// either renderer writes in text decoded.
std::string document_text(const std::string& html) {
  std::string raw;
  for (std::size_t at = 0; at < html.size();) {
    if (html[at] != '<') {
      raw.push_back(html[at++]);
      continue;
    }
    std::string_view rest = std::string_view(html).substr(at);
    std::string_view close = ">";
    if (rest.rfind("<!--", 0) == 0)
      close = "-->";
    else if (rest.rfind("<script", 0) == 0)
      close = "</script>";
    else if (rest.rfind("<style", 0) == 0)
      close = "</style>";
    const std::size_t end = html.find(close, at);
    at = end == std::string::npos ? html.size() : end + close.size();
  }
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},  {"&gt;", ">"},   {"&quot;", "\""},
                                                          {"&#39;", "'"}, {"&#x27;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities)
    for (std::size_t at = 0; (at = raw.find(entity, at)) != std::string::npos; at += std::strlen(plain))
      raw.replace(at, std::strlen(entity), plain);
  std::string text;
  for (char c : raw) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f';
    if (!blank)
      text.push_back(c);
    else if (!text.empty() && text.back() != ' ')
      text.push_back(' ');
  }
  return text;
}

// Every image fallback address of a page, as written in its attributes.
std::vector<std::string> fallback_addresses(const std::string& html) {
  static constexpr std::string_view kAttr = "data-fallback-src=\"";
  std::vector<std::string> out;
  for (std::size_t at = html.find(kAttr); at != std::string::npos; at = html.find(kAttr, at)) {
    at += kAttr.size();
    out.push_back(html.substr(at, html.find('"', at) - at));
  }
  return out;
}

// The module script that mounts a page's islands, whole, or "" when the page has none. The
// version that Qovi gives a module path where the island file exists ("?v=1712...") is
// dropped: the React app writes the paths plain.
std::string island_bootstrap(const std::string& html) {
  static constexpr std::string_view kOpen = "<script type=\"module\">import React";
  static const std::regex kVersion("\\?v=[0-9]+\"");
  const std::size_t at = html.find(kOpen);
  if (at == std::string::npos) return "";
  const std::size_t end = html.find("</script>", at);
  if (end == std::string::npos) return "";
  return std::regex_replace(html.substr(at, end + 9 - at), kVersion, "\"");
}

// Of every image in document order, its id and its fetch priority ("id=...;priority"), the
// attribute names read in any letter case as a browser does.
std::vector<std::string> image_ids_and_priorities(const std::string& html) {
  static const std::regex kImage("<img\\b[^>]*>", std::regex::icase);
  static const std::regex kId("\\sid=\"([^\"]*)\"", std::regex::icase);
  static const std::regex kPriority("\\sfetchpriority=\"([^\"]*)\"", std::regex::icase);
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), kImage); it != std::sregex_iterator(); ++it) {
    const std::string tag = it->str();
    std::smatch id;
    std::smatch priority;
    std::string entry = std::regex_search(tag, id, kId) ? "id=" + id[1].str() : "";
    entry += ';';
    if (std::regex_search(tag, priority, kPriority)) entry += priority[1].str();
    out.push_back(entry);
  }
  return out;
}

// The local addresses of the sockets listening on `port` ("127.0.0.1"; IPv6 ones in hex).
std::vector<std::string> listening_addresses(int port) {
  std::vector<std::string> out;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // the column names
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state;
      fields >> slot >> local >> remote >> state;
      const std::size_t colon = local.find(':');
      if (state != "0A" || colon == std::string::npos || std::stoi(local.substr(colon + 1), nullptr, 16) != port)
        continue;
      const std::string hex = local.substr(0, colon);
      if (hex.size() != 8) {
        out.push_back("[" + hex + "]");
        continue;
      }
      const unsigned long a = std::stoul(hex, nullptr, 16);  // in the host's (little-endian) order
      out.push_back(std::to_string(a & 255) + "." + std::to_string(a >> 8 & 255) + "." + std::to_string(a >> 16 & 255) +
                    "." + std::to_string(a >> 24 & 255));
    }
  }
  return out;
}

// The playground with the real React app under Node and Bun: the same pages from the same
// page input, as React renders them.
TEST(PlaygroundWithReactApp, ComparesLikeWithLike) {
  const int first = free_port_range(3);
  Started s = start_server(run_args(first, first, QOVI_DEMO_SOURCE, first + 1, first + 2), {});
  ASSERT_EQ(s.port, first);
  // The children start in their own time: wait until both answer through the proxies.
  const auto deadline = std::chrono::steady_clock::now() + 90s;
  auto ready = [&](const char* target) {
    while (std::chrono::steady_clock::now() < deadline) {
      if (http_get(first, target).status == 200) return true;
      std::this_thread::sleep_for(100ms);  // the child's own start: no event to wait on
    }
    return false;
  };
  ASSERT_TRUE(ready("/showcase/airbnb/node")) << "the Node server did not come up";
  ASSERT_TRUE(ready("/showcase/airbnb/bun")) << "the Bun server did not come up";
  // Both listen on loopback only, as the server does.
  for (int child_port : {first + 1, first + 2})
    EXPECT_THAT(listening_addresses(child_port), ElementsAre("127.0.0.1")) << "port " << child_port;

  const HttpReply node_home = http_get(first, "/showcase/airbnb/node");
  EXPECT_THAT(node_home.body, StartsWith("<!DOCTYPE html><html lang=\"en\">"));
  EXPECT_THAT(node_home.body, HasSubstr("data-home-panel=\"homes\""));
  EXPECT_THAT(node_home.body, HasSubstr("href=\"/showcase/airbnb/node/listing\""));
  EXPECT_THAT(node_home.body, ::testing::Not(HasSubstr("/showcase/airbnb/qovi")));
  const HttpReply bun_pdp = http_get(first, "/showcase/nike/bun/product");
  EXPECT_EQ(bun_pdp.status, 200);
  EXPECT_THAT(bun_pdp.body, HasSubstr("class=\"nike-pdp__title\""));
  EXPECT_THAT(bun_pdp.body, HasSubstr("href=\"/showcase/nike/bun/product\""));

  for (const char* api : {"/api/render-node", "/api/render-bun"}) {
    const HttpReply r = http_post(first, api, "{\"page\":\"listing\",\"props\":null}");
    EXPECT_EQ(r.status, 200) << api;
    // From page input the dates and the booking card are rendered on the server, as Qovi does.
    EXPECT_THAT(r.body, HasSubstr("data-airbnb-booking-root=\"\"")) << api;
    EXPECT_THAT(r.body, ::testing::Not(HasSubstr("data-island="))) << api;
    EXPECT_EQ(r.header("x-html-size"), std::to_string(r.body.size())) << api;
    for (const char* timing : {"x-render-us", "x-deser-us", "x-e2e-us"})
      EXPECT_THAT(r.header(timing).value_or(""), MatchesRegex("[0-9]+\\.[0-9]{3}")) << api << " " << timing;
  }
  // Every error of the app is a fixed text on every engine, with nothing of what the client
  // sent or of the app's source, and the server's nosniff: a page it does not know (the
  // text of Qovi's own route), a body that is no JSON, page input its render cannot take.
  const std::pair<const char*, const char*> refusals[] = {
      {R"({"page":"nope"})", R"({"error":"unknown page"})"},
      {R"({"page":"<script>alert(1)</script>","props":null})", R"({"error":"unknown page"})"},
      {R"({"page":5})", R"({"error":"unknown page"})"},
      {R"({"props":null})", R"({"error":"unknown page"})"},
      {R"(<script>alert(1)</script>{)", R"({"error":"invalid JSON body"})"},
      {R"({"page":"home","props":{"listings":"<script>alert(1)</script>"}})", R"({"error":"render failed"})"},
      {R"({"page":"nike-pdp","props":{"product":null}})", R"({"error":"render failed"})"},
  };
  for (const char* api : {"/api/render-node", "/api/render-bun"}) {
    for (const auto& [body, answer] : refusals) {
      const HttpReply r = http_post(first, api, body);
      EXPECT_EQ(r.status, 400) << api << " " << body;
      EXPECT_EQ(r.body, answer) << api << " " << body;
      EXPECT_EQ(r.header("x-content-type-options"), "nosniff") << api << " " << body;
    }
  }

  // Page by page, React's markup is within a fifth of Qovi's bytes ("node" and "qovi" are
  // of one length, so the rewritten links change no size).
  const std::pair<const char*, const char*> pages[] = {
      {"/showcase/airbnb/qovi", "/showcase/airbnb/node"},
      {"/showcase/airbnb/qovi/search", "/showcase/airbnb/node/search"},
      {"/showcase/airbnb/qovi/listing", "/showcase/airbnb/node/listing"},
      {"/showcase/nike/qovi", "/showcase/nike/node"},
      {"/showcase/nike/qovi/product", "/showcase/nike/node/product"},
  };
  for (const auto& [ours, theirs] : pages) {
    const std::string qovi_page = http_get(first, ours).body;
    const std::string react_page = http_get(first, theirs).body;
    const double qovi = static_cast<double>(qovi_page.size());
    const double react = static_cast<double>(react_page.size());
    EXPECT_GT(qovi, 10000) << ours;
    EXPECT_NEAR(react / qovi, 1.0, 0.2) << theirs << ": " << react << " bytes against Qovi's " << qovi;
    // The same data: the built-in data on every engine's page routes.
    EXPECT_EQ(document_text(react_page), document_text(qovi_page)) << theirs;
  }

  // The render APIs write one document from one input on all three engines: the same
  // texts and the same bytes give or take 2%, with the image fallback's address as Qovi
  // writes it.
  for (const char* page : {"home", "search", "listing", "nike-catalog", "nike-pdp"}) {
    const std::string body = std::string("{\"page\":\"") + page + "\"}";
    const std::string qovi_page = http_post(first, "/api/render", body).body;
    ASSERT_GT(qovi_page.size(), 10000u) << page;
    for (const char* api : {"/api/render-node", "/api/render-bun"}) {
      const std::string react_page = http_post(first, api, body).body;
      EXPECT_EQ(document_text(react_page), document_text(qovi_page)) << api << " " << page;
      EXPECT_NEAR(static_cast<double>(react_page.size()) / static_cast<double>(qovi_page.size()), 1.0, 0.02)
          << api << " " << page << ": " << react_page.size() << " bytes against Qovi's " << qovi_page.size();
      EXPECT_EQ(fallback_addresses(react_page), fallback_addresses(qovi_page)) << api << " " << page;
    }
  }

  // The listing page routes write Qovi's document from the built-in data too: the same texts
  // and the same bytes give or take 2%, with the module that mounts the islands, the gallery
  // image's id and the photos' fetch priorities as Qovi writes them.
  const std::string qovi_listing = http_get(first, "/showcase/airbnb/qovi/listing").body;
  ASSERT_THAT(island_bootstrap(qovi_listing), HasSubstr("hydrateIslands();"));
  EXPECT_THAT(image_ids_and_priorities(qovi_listing), ::testing::Contains("id=gallery-image;auto"));
  for (const char* route : {"/showcase/airbnb/node/listing", "/showcase/airbnb/bun/listing"}) {
    const std::string react_listing = http_get(first, route).body;
    EXPECT_EQ(document_text(react_listing), document_text(qovi_listing)) << route;
    EXPECT_NEAR(static_cast<double>(react_listing.size()) / static_cast<double>(qovi_listing.size()), 1.0, 0.02)
        << route << ": " << react_listing.size() << " bytes against Qovi's " << qovi_listing.size();
    EXPECT_EQ(fallback_addresses(react_listing), fallback_addresses(qovi_listing)) << route;
    EXPECT_EQ(island_bootstrap(react_listing), island_bootstrap(qovi_listing)) << route;
    EXPECT_EQ(image_ids_and_priorities(react_listing), image_ids_and_priorities(qovi_listing)) << route;
  }

  // The app reads the playground's own default page input.
  const HttpReply props = http_get(first, "/api/props");
  if (props.status == 200) {
    EXPECT_EQ(props.body, read_file(std::string(QOVI_DEMO_SOURCE) + "/hono-ssr/data/default-props.json"))
        << "hono-ssr/data/default-props.json differs from the playground's default props document";
  }
}

}  // namespace
}  // namespace qovi_demo::playground::testing
