// The Windows build of the playground (qovi_playground.exe), run under Wine and asked over
// loopback by this test, a Linux program outside it, beside the Linux build of the same
// program: both answer the same requests with the same bytes; the Windows one starts on
// the first free port, starts its children in their folder (a stand-in program built for
// Windows, copied as node.exe and bun.exe), proxies to them and takes them with it however
// it ends, and handles hostile clients as the Linux one does.
//
// The Windows build registers this test with the programs' paths in the environment:
// QOVI_WINE_RUN (the script that runs a program under Wine), QOVI_WINE_PREFIX,
// QOVI_WINDOWS_PLAYGROUND and QOVI_STAND_IN (the .exe files).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <regex>
#include <thread>

#include "qovi_demo/tests/playground/process.hpp"

namespace qovi_demo::playground::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

// Wine makes its prefix on the first run of a build folder: that start takes a while.
constexpr auto kStartLimit = 180s;

std::string required(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') {
    ADD_FAILURE() << name << " is not set: the Windows build registers this test with it";
    return {};
  }
  return v;
}

// `path` with each slash made a backslash, Windows' own separator.
std::string with_backslashes(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

// The Windows form of a Linux path under Wine, whose drive Z: is the root.
std::string windows_path(const fs::path& p) { return with_backslashes("Z:" + p.string()); }

// A demo directory beside a public folder with a file of each kind, a file outside it
// and, with `app`, the server-rendering app's folder and node.exe and bun.exe stand-ins.
struct Sandbox {
  TempDir dir;
  explicit Sandbox(bool app) {
    dir.write("qovi_demo/README", "demo\n");
    dir.write("qovi_catalog/public/assets/app.js", "console.log(1)");
    dir.write("qovi_catalog/public/assets/style.css", "a{}");
    dir.write("qovi_catalog/public/fonts/a.woff2", "wOF2");
    dir.write("qovi_catalog/public/images/airbnb/room.webp", "RIFF");
    dir.write("qovi_catalog/public/images/nike/shoe.png", "PNG");
    dir.write("qovi_catalog/secret.txt", "secret");
    // Links made on the Linux side, which Wine shows the Windows program as links: to a
    // file inside the public folder, to a file outside it (by a relative and an absolute
    // target) and to a folder outside it.
    const fs::path pub = dir.path() / "qovi_catalog/public";
    fs::create_symlink("room.webp", pub / "images/airbnb/same-room.webp");
    fs::create_symlink("../../secret.txt", pub / "assets/leak.js");
    fs::create_symlink(dir.path() / "qovi_catalog/secret.txt", pub / "assets/leak-absolute.js");
    fs::create_symlink("../..", pub / "assets/up");
    if (app) {
      dir.write("qovi_demo/hono-ssr/server.ts", "// not run: the children here are stand-ins\n");
      const std::string stand_in = required("QOVI_STAND_IN");
      fs::create_directories(dir.path() / "bin");
      for (const char* name : {"node.exe", "bun.exe"}) fs::copy_file(stand_in, dir.path() / "bin" / name);
    }
  }
  std::string demo_dir() const { return (dir.path() / "qovi_demo").string(); }
  // Wine puts WINEPATH on the Windows program's PATH: the stand-ins are found there.
  std::vector<std::pair<std::string, std::string>> env() const {
    return {{"WINEPATH", windows_path(dir.path() / "bin")}};
  }
};

using Started = StartedServer;

std::vector<std::string> server_args(int first_port, int last_port, const std::string& demo_dir, int node, int bun) {
  return {"--no-browser", "--ports", std::to_string(first_port) + "-" + std::to_string(last_port),
          "--demo-dir",   demo_dir,  "--node-port", std::to_string(node), "--bun-port", std::to_string(bun)};
}

// The programs start in this test's working directory unless `working_dir` names another.
Started start_windows(const std::vector<std::string>& args, std::vector<std::pair<std::string, std::string>> env = {},
                      const fs::path& working_dir = {}) {
  std::vector<std::string> command{required("QOVI_WINE_RUN"), required("QOVI_WINE_PREFIX"),
                                   required("QOVI_WINDOWS_PLAYGROUND")};
  command.insert(command.end(), args.begin(), args.end());
  return start_playground(std::move(command), std::move(env), kStartLimit, working_dir);
}

Started start_linux(const std::vector<std::string>& args, const fs::path& working_dir = {}) {
  std::vector<std::string> command{QOVI_PLAYGROUND_BIN};
  command.insert(command.end(), args.begin(), args.end());
  return start_playground(std::move(command), {}, 20s, working_dir);
}

// An answer with its timings (which differ from run to run) set to 0.
std::string without_timings(std::string raw) {
  static const std::regex timing("\r\n(x-render-us|x-deser-us|x-e2e-us): [0-9.]+", std::regex::icase);
  return std::regex_replace(raw, timing, "\r\n$1: 0");
}

// The upstream answers, the same for both servers.
std::string upstream(const std::string& req) {
  const std::string body = req.rfind("POST ", 0) == 0 ? "<p>rendered</p>" : "<a href=\"/showcase/airbnb/qovi\">up</a>";
  return "HTTP/1.1 200 OK\r\ncontent-type: text/html\r\nx-render-us: 12.5\r\nx-html-size: " +
         std::to_string(body.size()) + "\r\ncontent-length: " + std::to_string(body.size()) +
         "\r\nconnection: close\r\n\r\n" + body;
}

// Both servers on one sandbox without the app, proxying to the same upstreams.
class BothServers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sandbox_ = new Sandbox(false);
    upstream_ = new FakeUpstream(upstream);
    const int linux_port = free_port_range(1), windows_port = free_port_range(1);
    const int up = upstream_->port();
    linux_ = new Started(start_linux(server_args(linux_port, linux_port, sandbox_->demo_dir(), up, up)));
    windows_ = new Started(start_windows(server_args(windows_port, windows_port, sandbox_->demo_dir(), up, up)));
  }
  static void TearDownTestSuite() {
    delete windows_;
    delete linux_;
    delete upstream_;
    delete sandbox_;
  }
  void SetUp() override {
    ASSERT_GT(linux_->port, 0);
    ASSERT_GT(windows_->port, 0) << ::testing::PrintToString(windows_->lines);
  }
  static Sandbox* sandbox_;
  static FakeUpstream* upstream_;
  static Started* linux_;
  static Started* windows_;
};
Sandbox* BothServers::sandbox_ = nullptr;
FakeUpstream* BothServers::upstream_ = nullptr;
Started* BothServers::linux_ = nullptr;
Started* BothServers::windows_ = nullptr;

std::string get(std::string_view method, std::string_view target) {
  return std::string(method) + " " + std::string(target) + " HTTP/1.1\r\nhost: localhost\r\nconnection: close\r\n\r\n";
}

std::string post(std::string_view target, std::string_view body, std::string_view type = "application/json") {
  std::string req = "POST " + std::string(target) + " HTTP/1.1\r\nhost: localhost\r\nconnection: close\r\n";
  if (!type.empty()) req += "content-type: " + std::string(type) + "\r\n";
  return req + "content-length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

TEST_F(BothServers, SameBytesForTheSameRequests) {
  const std::vector<std::string> requests = {
      // The playground page, its second paths and the route table's edges.
      get("GET", "/"), get("GET", "/playground"), get("GET", "/playground/nike/nike-pdp"), get("GET", "/playground/"),
      get("POST", "/api/props"), get("GET", "/api/render"), get("GET", "/nowhere"),
      // The fixed documents and the client runtime.
      get("GET", "/qovi.js"), get("GET", "/qovi.css"), get("HEAD", "/qovi.css"), get("GET", "/favicon.ico"),
      get("GET", "/api/props"),
      // The in-process showcase routes.
      get("GET", "/showcase"), get("GET", "/showcase/airbnb/qovi"), get("GET", "/showcase/airbnb"),
      get("GET", "/showcase/airbnb/qovi/search"), get("GET", "/showcase/airbnb/qovi/listing"),
      get("GET", "/showcase/nike/qovi"), get("GET", "/showcase/nike/qovi/product"), get("GET", "/showcase/airbnb/"),
      // Static files, and paths that lead out of the public folders or name nothing.
      get("GET", "/assets/app.js"), get("GET", "/assets/style.css"), get("GET", "/fonts/a.woff2"),
      get("GET", "/images/airbnb/room.webp"), get("GET", "/images/nike/shoe.png"), get("GET", "/assets/missing.js"),
      get("GET", "/assets/../../secret.txt"), get("GET", "/assets/%2e%2e/%2e%2e/secret.txt"),
      get("GET", "/assets/..%2f..%2fsecret.txt"), get("GET", "/images/airbnb/..%2f..%2f..%2fsecret.txt"),
      get("GET", "/assets/app.js%00.png"),
      // The render API: pages, and its error answers.
      post("/api/render", R"({"page":"home"})"), post("/api/render", R"({"page":"nike-pdp"})"),
      post("/api/render", R"({"page":"listing","props":null})"), post("/api/render", ""),
      post("/api/render", R"({"page":"home"})", ""), post("/api/render", R"({"page": 5})"),
      post("/api/render", R"({"page":"Home"})"), post("/api/render", R"({"page":"home","props":{}})"),
      post("/api/render", std::string(2097153, ' ')),
      post("/api/loadtest", R"({"page":"home","concurrency":0})"),
      // The proxies, to one upstream for both.
      get("GET", "/showcase/airbnb/node"), get("GET", "/showcase/nike/bun/product"),
      post("/api/render-node", R"({"page":"home"})"), post("/api/render-bun", std::string(2097153, 'x'), "text/plain"),
      // Malformed requests.
      "GARBAGE\r\n\r\n", "GET / HTTP/1.1\r\ncontent-length: x\r\n\r\n", "GET /\r\n\r\n",
      "GET / HTTP/1.1\r\nhost: a\r\n" + std::string(70000, 'h') + ": v\r\n\r\n",
      "POST /api/render HTTP/1.1\r\ntransfer-encoding: chunked\r\ncontent-type: application/json\r\n\r\nzz\r\n",
  };
  for (const std::string& req : requests) {
    SCOPED_TRACE(req.substr(0, 80));
    const std::string from_linux = without_timings(send_raw(linux_->port, req));
    ASSERT_FALSE(from_linux.empty());
    EXPECT_EQ(without_timings(send_raw(windows_->port, req)), from_linux);
  }
}

TEST_F(BothServers, LoadTestAgainstItself) {
  const std::string body = R"({"page":"search","iterations":20,"concurrency":4})";
  const HttpReply r = parse_reply(send_raw(windows_->port, post("/api/loadtest", body)));
  ASSERT_EQ(r.status, 200) << r.body;
  const auto answer = nlohmann::json::parse(r.body);
  const auto expected = nlohmann::json::parse(parse_reply(send_raw(linux_->port, post("/api/loadtest", body))).body);
  for (const char* engine : {"qovi", "react", "bun"}) {
    SCOPED_TRACE(engine);
    EXPECT_EQ(answer[engine]["total_requests"], 20);
    EXPECT_EQ(answer[engine]["failed"], 0);
    EXPECT_GT(answer[engine]["roundtrip_us"]["min"].get<double>(), 0.0);
    // The same record, field for field, whatever the figures.
    for (const auto& [key, value] : expected[engine].items()) EXPECT_TRUE(answer[engine].contains(key)) << key;
  }
  EXPECT_GT(answer["qovi"]["ssr_us"]["min"].get<double>(), 0.0);
  EXPECT_GT(answer["qovi"]["http_rps"].get<double>(), 0.0);
}

// Backslashes separate the segments of a name on Windows, and a drive prefix makes it
// absolute: refused there with 403 before anything is read. On Linux both are plain name
// characters, and these names are simply not found.
TEST_F(BothServers, BackslashesAndDrivePrefixesForbiddenOnWindows) {
  for (const char* target : {"/assets/..%5c..%5c..%5csecret.txt", "/assets/%5c..%5csecret.txt",
                             "/assets/C:%5cwindows%5cwin.ini", "/assets/C:/windows/win.ini", "/assets/C:win.ini",
                             "/fonts/..%5c..%5csecret.txt", "/images/airbnb/..%5c..%5c..%5csecret.txt",
                             "/images/nike/%5c%5c%3f%5cC:%5cwindows%5cwin.ini"}) {
    SCOPED_TRACE(target);
    const HttpReply from_windows = http_get(windows_->port, target);
    EXPECT_EQ(from_windows.status, 403);
    EXPECT_EQ(from_windows.body, "Forbidden");
    const HttpReply from_linux = http_get(linux_->port, target);
    EXPECT_EQ(from_linux.status, 404);
    EXPECT_EQ(from_linux.body, "Not found");
  }
}

// A link inside the public folders is followed as far as it stays inside them: one that
// leads out answers as a missing file does, on both systems, and sends no byte from outside.
TEST_F(BothServers, LinksLeadingOutAreNotFound) {
  struct Case {
    const char* target;
    int status;
    const char* body;
  } cases[] = {
      {"/images/airbnb/same-room.webp", 200, "RIFF"},
      {"/assets/leak.js", 404, "Not found"},
      {"/assets/leak-absolute.js", 404, "Not found"},
      {"/assets/up/secret.txt", 404, "Not found"},
      {"/assets/up/public/fonts/a.woff2", 404, "Not found"},  // back in, but not below assets
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    for (const Started* server : {linux_, windows_}) {
      const HttpReply r = http_get(server->port, c.target);
      EXPECT_EQ(r.status, c.status);
      EXPECT_EQ(r.body, c.body);
    }
  }
}

// Resets a connection to `port` (an RST, not a close) after sending it `bytes`; taken as a
// whole, `bytes` are sent to all connections first and all reset after, so that most of
// them end while they wait to be accepted.
void reset_connections(int port, const std::vector<std::string>& bytes) {
  std::vector<int> fds;
  for (const std::string& b : bytes) {
    const int fd = connect_loopback(port);
    if (fd < 0) continue;
    if (!b.empty()) ::send(fd, b.data(), b.size(), MSG_NOSIGNAL);
    fds.push_back(fd);
  }
  for (const int fd : fds) {
    const linger abort{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    ::close(fd);
  }
}

// The status of a GET, or 0 when its answer has not come whole within `limit`.
int status_within(int port, std::string_view target, std::chrono::milliseconds limit) {
  const int fd = connect_loopback(port);
  if (fd < 0) return 0;
  const timeval tv{static_cast<time_t>(limit.count() / 1000), static_cast<suseconds_t>(limit.count() % 1000 * 1000)};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  const std::string req = get("GET", target);
  ::send(fd, req.data(), req.size(), MSG_NOSIGNAL);
  std::string raw;
  char buf[16384];
  const auto deadline = std::chrono::steady_clock::now() + limit;
  ssize_t n = 0;
  while (std::chrono::steady_clock::now() < deadline && (n = ::recv(fd, buf, sizeof buf, 0)) > 0)
    raw.append(buf, static_cast<std::size_t>(n));
  ::close(fd);
  return n == 0 ? parse_reply(raw).status : 0;
}

// Clients that reset their connections before the server took them (Wine reports those
// accepts as a network error of their own) cost the server nothing: the connections after
// them are answered at once, as on Linux.
TEST_F(BothServers, ResetConnectionsHoldNoOneUp) {
  const std::string request = get("GET", "/qovi.css");
  const std::string half_body =
      "POST /api/render HTTP/1.1\r\nhost: a\r\ncontent-type: application/json\r\ncontent-length: 100\r\n\r\n{\"pa";
  std::vector<std::string> burst;
  for (int i = 0; i < 25; ++i) burst.push_back(i % 3 == 0 ? "" : i % 3 == 1 ? request : half_body);
  for (const Started* server : {linux_, windows_}) {
    SCOPED_TRACE(server == linux_ ? "Linux" : "Windows");
    reset_connections(server->port, burst);
    EXPECT_EQ(status_within(server->port, "/qovi.css", 2s), 200) << "after a burst of resets";
  }
  // One reset every half second, on a clock of its own, with requests meanwhile: a reset
  // that held the accept loop for a second would leave each request further behind.
  const int port = windows_->port;
  std::thread resets([&] {
    for (std::size_t i = 0; i < 8; ++i) {
      reset_connections(port, {burst[i]});
      std::this_thread::sleep_for(500ms);
    }
  });
  for (const auto until = std::chrono::steady_clock::now() + 4s; std::chrono::steady_clock::now() < until;)
    EXPECT_EQ(status_within(port, "/qovi.js", 2s), 200) << "beside resets";
  resets.join();
  EXPECT_EQ(status_within(port, "/qovi.js", 2s), 200) << "after the resets";
}

// What a hostile client gets from a server: every byte it sent back, and whether the server
// closed the connection within `limit`.
struct Outcome {
  std::string received;
  bool closed = false;
  bool operator==(const Outcome&) const = default;
};

// Sends `pieces` one after another, `gap` apart, then waits for the server to close.
Outcome hostile(int port, const std::vector<std::string>& pieces, std::chrono::milliseconds gap,
                std::chrono::milliseconds limit) {
  Outcome out;
  const int fd = connect_loopback(port);
  if (fd < 0) return out;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (const auto& piece : pieces) {
    if (::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL) < 0) break;
    std::this_thread::sleep_for(gap);
  }
  timeval tv{0, 100'000};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  char buf[4096];
  while (std::chrono::steady_clock::now() < deadline) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
      out.closed = true;
      break;
    }
    if (n > 0) out.received.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

// Idle, slow-headed, trickling and stalled-body clients, all at once against each server:
// each is answered and closed as on Linux, within the server's limits (5 s for a head, a
// body's least rate after 5 s of grace), and the server serves on meanwhile.
TEST_F(BothServers, HostileClientsAsOnLinux) {
  using namespace std::chrono;
  struct Client {
    const char* name;
    std::vector<std::string> pieces;
    milliseconds gap;
  };
  std::vector<Client> clients = {
      {"idle", {}, 0ms},
      {"head never ended", {"GET / HTTP/1.1\r\nhost: a\r\n"}, 0ms},
      {"head trickled", {}, 400ms},
      {"body stalled", {"POST /api/render HTTP/1.1\r\ncontent-type: application/json\r\ncontent-length: 100000\r\n\r\n{"},
       0ms},
  };
  for (char c : std::string("GET / HTTP/1.1\r\nx: 12345678901234567890\r\n")) clients[2].pieces.emplace_back(1, c);
  const auto run_all = [&](int port) {
    std::vector<std::future<Outcome>> running;
    for (const Client& c : clients)
      running.push_back(std::async(std::launch::async, [&, port] { return hostile(port, c.pieces, c.gap, 20s); }));
    // Served meanwhile.
    EXPECT_EQ(parse_reply(send_raw(port, get("GET", "/qovi.css"))).status, 200);
    std::vector<Outcome> outcomes;
    for (auto& r : running) outcomes.push_back(r.get());
    return outcomes;
  };
  const auto start = steady_clock::now();
  const std::vector<Outcome> from_linux = run_all(linux_->port);
  const std::vector<Outcome> from_windows = run_all(windows_->port);
  EXPECT_LT(steady_clock::now() - start, 40s);
  for (std::size_t i = 0; i < clients.size(); ++i) {
    SCOPED_TRACE(clients[i].name);
    EXPECT_TRUE(from_linux[i].closed);
    EXPECT_EQ(from_windows[i], from_linux[i]) << from_windows[i].received;
  }
}

// The app's folder exists: both children start in it, are proxied to, and end with the
// server, however it ends.
class Children : public ::testing::TestWithParam<const char*> {};

bool listening(int port) {
  const int fd = connect_loopback(port);
  if (fd >= 0) ::close(fd);
  return fd >= 0;
}

bool stops_listening(int port, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (listening(port))
    if (std::chrono::steady_clock::now() > deadline) return false;
    else std::this_thread::sleep_for(50ms);
  return true;
}

TEST_P(Children, StartInTheirFolderAreProxiedAndEndWithTheServer) {
  const std::string how = GetParam();
  Sandbox sandbox(true);
  const int first = free_port_range(3);
  Started s = start_windows(server_args(first, first, sandbox.demo_dir(), first + 1, first + 2), sandbox.env());
  ASSERT_EQ(s.port, first) << ::testing::PrintToString(s.lines);
  ASSERT_GE(s.lines.size(), 4u);
  EXPECT_EQ(s.lines[0], "  Starting Hono SSR server on port " + std::to_string(first + 1) + "...");
  EXPECT_THAT(s.lines[1], StartsWith("  Hono server starting (pid "));
  EXPECT_EQ(s.lines[2], "  Starting Bun SSR server on port " + std::to_string(first + 2) + "...");
  EXPECT_THAT(s.lines[3], StartsWith("  Bun server starting (pid "));

  // Proxied to: the stand-ins tell how they were started.
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!(listening(first + 1) && listening(first + 2)) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(100ms);
  const std::string folder = windows_path(sandbox.dir.path() / "qovi_demo" / "hono-ssr");
  const HttpReply node = http_get(s.port, "/showcase/airbnb/node");
  EXPECT_EQ(node.status, 200);
  EXPECT_EQ(node.body, "stand-in\nargs: --import tsx server.ts\ncwd: " + folder + "\nNODE_ENV: production\n");
  const HttpReply bun = http_get(s.port, "/showcase/nike/bun");
  EXPECT_EQ(bun.status, 200);
  EXPECT_EQ(bun.body, "stand-in\nargs: run server.ts\ncwd: " + folder + "\nNODE_ENV: production\n");

  if (how == "killed") {
    s.process->kill_now();
  } else {
    // Renders right before the stop: their console lines are written before the end.
    constexpr int kRenders = 40;
    for (int i = 0; i < kRenders; ++i) ASSERT_EQ(http_post(s.port, "/api/render", R"({"page":"search"})").status, 200);
    // Ctrl+C at the console: Wine hands SIGINT to the program as that console event.
    ASSERT_EQ(::kill(s.process->pid(), SIGINT), 0);
    const std::vector<std::string> lines = s.process->read_lines_until("<never>", 30s);
    // The program ended itself with the status of a console stop (0xC000013A, of which a
    // Linux parent sees the low byte), rather than being killed by the signal.
    EXPECT_EQ(s.process->wait_exit(30s), 0x3A);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("  render="); }),
              kRenders);
  }
  EXPECT_TRUE(stops_listening(first + 1, 30s)) << "the Node stand-in outlived the server";
  EXPECT_TRUE(stops_listening(first + 2, 30s)) << "the Bun stand-in outlived the server";
}

INSTANTIATE_TEST_SUITE_P(Windows, Children, ::testing::Values("killed", "stopped at the console"),
                         [](const auto& info) { return std::string(info.param)[0] == 'k' ? "Killed" : "ConsoleStop"; });

// The first free port of the range, then the banner, as on Linux.
TEST(WindowsStart, FirstFreePortThenTheBanner) {
  Sandbox sandbox(false);
  const int first = free_port_range(3);
  HeldPort taken(first);
  ASSERT_TRUE(taken.ok());
  Started s = start_windows(server_args(first, first + 2, sandbox.demo_dir(), 1, 1));
  EXPECT_EQ(s.port, first + 1);
  ASSERT_EQ(s.lines.size(), 4u) << ::testing::PrintToString(s.lines);
  // The app folder is the demo folder joined with the system's own separator.
  EXPECT_EQ(s.lines[0], "  Hono app not found at \"" + sandbox.demo_dir() + "\\\\hono-ssr\", skipping");
  EXPECT_EQ(s.lines[1], "");
  EXPECT_EQ(s.lines[2], kBanner + std::to_string(first + 1));
  EXPECT_EQ(s.lines[3], "");
}

// The app folder exists but neither program is found: each warning gives the system's
// error, and the server starts all the same.
TEST(WindowsStart, ChildrenThatCannotStartAreWarnedOf) {
  Sandbox sandbox(false);
  sandbox.dir.write("qovi_demo/hono-ssr/server.ts", "// not run\n");
  const int first = free_port_range(1);
  Started s = start_windows(server_args(first, first, sandbox.demo_dir(), 1, 1), sandbox.env());
  EXPECT_EQ(s.port, first);
  ASSERT_EQ(s.lines.size(), 7u) << ::testing::PrintToString(s.lines);
  EXPECT_EQ(s.lines[0], "  Starting Hono SSR server on port 1...");
  EXPECT_THAT(s.lines[1], StartsWith("  Warning: Could not start Hono server: "));
  EXPECT_THAT(s.lines[1], EndsWith(" (os error 2)"));
  EXPECT_EQ(s.lines[2], "  Starting Bun SSR server on port 1...");
  EXPECT_THAT(s.lines[3], StartsWith("  Warning: Could not start Bun server: "));
  EXPECT_EQ(s.lines[5], kBanner + std::to_string(first));
}

// A demo folder named in letters outside the ANSI code page (Wine's is 1252 here, which has
// no Cyrillic): the program reads its arguments as the UTF-16 command line gives them, so
// it names the folder and serves from it.
TEST(WindowsStart, DemoFolderNamedOutsideTheAnsiCodePage) {
  TempDir dir;
  dir.write("\xD0\xB4\xD0\xB5\xD0\xBC/qovi_demo/README", "demo\n");  // "дем"
  dir.write("\xD0\xB4\xD0\xB5\xD0\xBC/qovi_catalog/public/assets/app.js", "console.log(1)");
  const std::string demo_dir = (dir.path() / "\xD0\xB4\xD0\xB5\xD0\xBC" / "qovi_demo").string();
  const int first = free_port_range(1);
  Started s = start_windows(server_args(first, first, demo_dir, 1, 1));
  ASSERT_EQ(s.port, first) << ::testing::PrintToString(s.lines);
  EXPECT_EQ(s.lines[0], "  Hono app not found at \"" + demo_dir + "\\\\hono-ssr\", skipping");
  const HttpReply r = http_get(s.port, "/assets/app.js");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "console.log(1)");
}

// An empty demo folder (an unset variable in a script) is refused before anything starts, as
// on Linux, also where the working directory has a public folder to be taken for it.
TEST(WindowsStart, EmptyDemoFolderIsRefused) {
  Sandbox sandbox(false);
  const int first = free_port_range(1);
  std::vector<std::string> command{required("QOVI_WINE_RUN"), required("QOVI_WINE_PREFIX"),
                                   required("QOVI_WINDOWS_PLAYGROUND")};
  const std::vector<std::string> args = server_args(first, first, "", 1, 1);
  command.insert(command.end(), args.begin(), args.end());
  ChildProcess p(std::move(command), {}, sandbox.dir.path());
  EXPECT_EQ(p.wait_exit(kStartLimit), 2);
  EXPECT_THAT(p.read_lines_until("\x01", 100ms),
              ElementsAre("Error: --demo-dir is empty: name the folder that holds hono-ssr"));
}

// However the demo folder is named (with a trailing separator, or relative to the working
// directory with "." and ".." segments, or on Linux through a link), it is the same folder:
// the public folder beside it is served, byte for byte as when it is named by its absolute
// path. Windows takes each form with slashes and with its own backslashes.
TEST(BothStart, DemoFolderInAnyForm) {
  Sandbox sandbox(false);
  const std::vector<std::string> targets = {"/assets/app.js", "/fonts/a.woff2", "/images/airbnb/room.webp",
                                            "/images/nike/shoe.png"};
  const auto answers = [&](const Started& s) {
    std::vector<std::string> out;
    for (const std::string& target : targets) out.push_back(send_raw(s.port, get("GET", target)));
    return out;
  };
  const int port = free_port_range(1);
  const Started by_absolute_path = start_linux(server_args(port, port, sandbox.demo_dir(), 1, 1));
  ASSERT_GT(by_absolute_path.port, 0) << ::testing::PrintToString(by_absolute_path.lines);
  const std::vector<std::string> expected = answers(by_absolute_path);
  ASSERT_EQ(parse_reply(expected[0]).status, 200);
  ASSERT_EQ(parse_reply(expected[0]).body, "console.log(1)");

  // b/link leads to sub, so b/link/.. is the sandbox; b has a public folder of other bytes,
  // which "b/link/../qovi_demo" taken by its name would reach.
  for (const std::string& target : targets) sandbox.dir.write("b/qovi_catalog/public" + target, "not this tree's");
  fs::create_directories(sandbox.dir.path() / "sub");
  fs::create_directory_symlink(sandbox.dir.path() / "sub", sandbox.dir.path() / "b/link");

  struct Form {
    std::string run_in;  // the working directory, below the sandbox
    std::string demo_dir;
    // Windows resolves ".." on the name before it reaches a link: there "b/link/.." is b.
    bool on_windows = true;
  } forms[] = {
      {".", sandbox.demo_dir() + "/"},
      {"qovi_demo", "."},
      {"qovi_demo", "./"},
      {".", "qovi_demo/."},
      {".", "./qovi_demo/./"},
      {"qovi_catalog", "../qovi_demo"},
      {".", "b/link/../qovi_demo", false},
      {".", (sandbox.dir.path() / "b/link/../qovi_demo").string(), false},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE("--demo-dir " + form.demo_dir + " in " + form.run_in);
    const fs::path working_dir = sandbox.dir.path() / form.run_in;
    std::vector<Started> started;
    const int linux_port = free_port_range(1);
    started.push_back(start_linux(server_args(linux_port, linux_port, form.demo_dir, 1, 1), working_dir));
    // An absolute Linux path is a Windows one under Wine once it has a drive.
    const std::string windows_form =
        form.demo_dir.starts_with('/') ? windows_path(form.demo_dir) : with_backslashes(form.demo_dir);
    for (const std::string& demo_dir : {form.demo_dir, windows_form}) {
      if (!form.on_windows) continue;
      const int windows_port = free_port_range(1);
      started.push_back(start_windows(server_args(windows_port, windows_port, demo_dir, 1, 1), {}, working_dir));
    }
    for (const Started& s : started) {
      ASSERT_GT(s.port, 0) << ::testing::PrintToString(s.lines);
      EXPECT_EQ(answers(s), expected);
    }
  }
}

}  // namespace
}  // namespace qovi_demo::playground::testing
