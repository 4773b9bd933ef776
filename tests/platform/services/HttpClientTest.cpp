#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "PictureFixtures.h"
#include "TestSupport.h"
#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/services/HttpClient.h"

namespace zk::test {
namespace {

// A real server on 127.0.0.1, in this process, on a port of its own.
class TestServer {
 public:
  TestServer() {
    server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      lastBody = req.body;
      lastParams = req.params;
      lastContentType = req.get_header_value("Content-Type");
      res.set_content("Done", "text/plain");
    });
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string("Hi\0there", 8), "application/octet-stream");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      released_.wait_for(lock, std::chrono::seconds(20), [this] { return release_; });
      res.set_content("late", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string((size_t{1} << 20) + 1, 'x'), "text/plain");
    });
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // No length is declared, so only counting the bytes can stop it.
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        if (offset >= (size_t{3} << 20)) {
          sink.done();
          return true;
        }
        std::string chunk(64 * 1024, 'y');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server_.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(EncodePng(300, 200), "image/png");
    });
    server_.Get("/wide.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(EncodePng(2100, 4), "image/png");
    });
    server_.Get("/heavy.png", [](const httplib::Request&, httplib::Response& res) {
      std::string body = EncodePng(8, 8);
      body.resize((size_t{4} << 20) + 10, '\0');
      res.set_content(body, "image/png");
    });
    server_.Get("/text.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("Done", "image/png");
    });
    server_.Get("/to-hello",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/passwd");
    });
    server_.Get(R"(/n/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("row " + std::string(req.matches[1]), "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
      ADD_FAILURE() << "the test server could not bind to 127.0.0.1";
      return;
    }
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only reaches a server whose accept loop has started.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TestServer() {
    {
      std::lock_guard lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  std::string Body() {
    std::lock_guard lock(mutex_);
    return lastBody;
  }
  httplib::Params Params() {
    std::lock_guard lock(mutex_);
    return lastParams;
  }
  std::string ContentType() {
    std::lock_guard lock(mutex_);
    return lastContentType;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  std::string lastBody, lastContentType;
  httplib::Params lastParams;
};

// Runs frames until the request is done; the bound only guards against a hang.
void Pump(Engine& engine, const HttpRequestRef& request) {
  for (int i = 0; i < 3000 && !request->IsDone(); ++i) {
    engine.Step(1.f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// A port on which nothing listens.
int ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

TEST(FormEncode, EscapesEverythingButTheUnreservedSet) {
  EXPECT_EQ(FormEncode("abcXYZ019*-._"), "abcXYZ019*-._");
  EXPECT_EQ(FormEncode("a b&c=d%e+f"), "a+b%26c%3Dd%25e%2Bf");
  EXPECT_EQ(FormEncode("Việt"), "Vi%E1%BB%87t");
  EXPECT_EQ(FormEncode(std::string("\0/\n~", 4)), "%00%2F%0A%7E");
  EXPECT_EQ(HttpForm().AddField("table", "useZorvik").AddField("score", 1250).Encode(),
            "table=useZorvik&score=1250");
  EXPECT_EQ(HttpForm().Encode(), "");
}

TEST(HttpClient, FormFieldsArriveInOrderAndIntact) {
  TestServer server;
  Engine engine;
  HttpClient::Install(engine);
  const std::vector<std::pair<std::string, std::string>> fields = {
      {"table", "useZorvik"}, {"name", "Nguyễn Văn Ánh"},
      {"a&b=c", "1+1=2 %zz"}, {"sp ace", "x y  z"},
      {"empty", ""},          {"name", "second value of a repeated name"},
      {"score", "-42"},       {"日本", "ü€"},
  };
  HttpForm form;
  for (const auto& [k, v] : fields) form.AddField(k, v);
  HttpRequestRef request = Http::PostForm(server.Url("/echo"), form);
  Pump(engine, request);
  ASSERT_TRUE(request->IsDone());
  ASSERT_FALSE(request->HasError()) << request->Error();
  EXPECT_EQ(request->Text(), "Done");
  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_EQ(server.ContentType(), "application/x-www-form-urlencoded");

  // Split the raw body as a server does and decode with the server library's own decoder.
  const std::string body = server.Body();
  std::vector<std::pair<std::string, std::string>> received;
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string piece = body.substr(start, end - start);
    const size_t eq = piece.find('=');
    ASSERT_NE(eq, std::string::npos) << piece;
    received.emplace_back(httplib::detail::decode_url(piece.substr(0, eq), true),
                          httplib::detail::decode_url(piece.substr(eq + 1), true));
    start = end + 1;
  }
  EXPECT_EQ(received, fields);
  const httplib::Params params = server.Params();
  EXPECT_EQ(params.count("a&b=c"), 1u);
  EXPECT_EQ(params.find("a&b=c")->second, "1+1=2 %zz");
  EXPECT_EQ(params.count("name"), 2u);
}

struct AwaitingBehaviour : Behaviour {
  std::string url;
  std::string reply = "(not yet)";
  int frameDone = -1;
  Task Fetch() {
    auto request = Http::Get(url);
    co_await request->Wait();
    reply = request->HasError() ? "error: " + request->Error() : request->Text();
    frameDone = static_cast<int>(Time::FrameCount());
  }
  void Start() override { StartTask(Fetch()); }
};

TEST(HttpClient, ATaskAwaitsARequestWhileFramesGoOn) {
  TestServer server;
  Engine engine;
  HttpClient::Install(engine);
  auto* b = engine.CreateObject("Fetcher")->AddComponent<AwaitingBehaviour>();
  b->url = server.Url("/to-hello");  // a redirect to a plain reply
  for (int i = 0; i < 3000 && b->frameDone < 0; ++i) {
    engine.Step(1.f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(b->reply, std::string("Hi\0there", 8));
  EXPECT_GT(b->frameDone, 1);  // resumed on a later frame, not inside the first one
}

TEST(HttpClient, FailuresEndAsErrorsWithoutBlockingTheFrame) {
  TestServer server;
  Engine engine;
  HttpSettings settings;
  settings.timeoutSeconds = 0.4f;
  HttpClient::Install(engine, settings);
  LogRecorder log;
  struct Case {
    std::string url;
    std::string error;  // expected part of the error
    int status;
  } cases[] = {
      {server.Url("/missing"), "HTTP 404", 404},
      {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", "", 0},
      {server.Url("/slow"), "timed out", 0},
      {server.Url("/big"), "reply longer than 1 MiB", 200},
      {server.Url("/big-chunked"), "reply longer than 1 MiB", 200},
      {server.Url("/to-file"), "", 302},
  };
  std::vector<HttpRequestRef> requests;
  for (const Case& c : cases) requests.push_back(Http::Get(c.url));
  engine.Step(1.f / 60);
  EXPECT_FALSE(requests[2]->IsDone()) << "the first frame waited for the slow server";
  for (auto& r : requests) Pump(engine, r);
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(cases[i].url);
    ASSERT_TRUE(requests[i]->IsDone());
    EXPECT_TRUE(requests[i]->HasError());
    EXPECT_NE(requests[i]->Error().find(cases[i].error), std::string::npos) << requests[i]->Error();
    EXPECT_EQ(requests[i]->StatusCode(), cases[i].status);
    EXPECT_EQ(requests[i]->GetPicture(), nullptr);
  }
  EXPECT_EQ(requests[0]->Text(), "no such page");  // an error page's body stays readable
  EXPECT_TRUE(requests[3]->Text().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);  // failures are the caller's to report
}

TEST(HttpClient, OnlyHttpAndHttpsAddressesAreFetched) {
  ScratchDir dir;
  WriteFile(dir / "local.txt", "local file");
  Engine engine;
  HttpClient& client = HttpClient::Install(engine);
  for (std::string url : {"file://" + (dir / "local.txt").string(), std::string("ftp://127.0.0.1/x"),
                          std::string("gopher://127.0.0.1/"), std::string("127.0.0.1/x"), std::string(""),
                          std::string("FILE:///etc/passwd"), std::string("http:///no-host")}) {
    HttpRequestRef r = Http::Get(url);
    EXPECT_TRUE(r->IsDone()) << url;  // refused at once, before any frame
    EXPECT_NE(r->Error().find("refused"), std::string::npos) << url << ": " << r->Error();
    EXPECT_TRUE(r->Text().empty());
  }
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClient, PicturesAreDecodedWithinTheirLimits) {
  TestServer server;
  Engine engine;
  HttpClient::Install(engine);
  HttpRequestRef good = Http::GetPicture(server.Url("/picture.png"));
  HttpRequestRef wide = Http::GetPicture(server.Url("/wide.png"));
  HttpRequestRef heavy = Http::GetPicture(server.Url("/heavy.png"));
  HttpRequestRef text = Http::GetPicture(server.Url("/text.png"));
  for (auto& r : {good, wide, heavy, text}) Pump(engine, r);

  ASSERT_FALSE(good->HasError()) << good->Error();
  ASSERT_NE(good->GetPicture(), nullptr);
  EXPECT_EQ(good->GetPicture()->width, 300);
  EXPECT_EQ(good->GetPicture()->height, 200);
  EXPECT_EQ(good->GetPicture()->GetPixel(299, 0), Color::FromBytes(299 & 255, 0, 7));

  EXPECT_NE(wide->Error().find("larger than 2048 x 2048"), std::string::npos) << wide->Error();
  EXPECT_NE(heavy->Error().find("reply longer than 4 MiB"), std::string::npos) << heavy->Error();
  EXPECT_NE(text->Error().find("not a PNG or JPEG"), std::string::npos) << text->Error();
  for (auto& r : {wide, heavy, text}) EXPECT_EQ(r->GetPicture(), nullptr);
}

TEST(HttpClient, ManyRequestsAreInFlightAtOnce) {
  TestServer server;
  Engine engine;
  HttpClient& client = HttpClient::Install(engine);
  std::vector<HttpRequestRef> requests;
  for (int i = 0; i < 30; ++i) requests.push_back(Http::Get(server.Url("/n/" + std::to_string(i))));
  HttpRequestRef slow = Http::Get(server.Url("/slow"));  // must not hold the others up
  EXPECT_EQ(client.InFlight(), 31u);
  for (auto& r : requests) Pump(engine, r);
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(requests[static_cast<size_t>(i)]->IsDone());
    EXPECT_EQ(requests[static_cast<size_t>(i)]->Text(), "row " + std::to_string(i));
  }
  EXPECT_FALSE(slow->IsDone());
  EXPECT_EQ(client.InFlight(), 1u);
}

TEST(HttpClient, DroppedAbortedAndOrphanedRequestsEndCleanly) {
  TestServer server;
  HttpRequestRef orphan;
  {
    Engine engine;
    HttpClient& client = HttpClient::Install(engine);
    Http::Get(server.Url("/slow"));  // nobody keeps it
    HttpRequestRef aborted = Http::Get(server.Url("/slow"));
    orphan = Http::Get(server.Url("/slow"));
    engine.Step(1.f / 60);
    EXPECT_EQ(client.InFlight(), 2u);
    aborted->Abort();
    EXPECT_TRUE(aborted->IsDone());
    EXPECT_EQ(aborted->Error(), "aborted");
    EXPECT_EQ(client.InFlight(), 1u);
  }
  // The engine (and its client) went away with the request still running.
  EXPECT_TRUE(orphan->IsDone());
  EXPECT_TRUE(orphan->HasError());

  HttpRequestRef none = Http::Get(server.Url("/hello"));  // no engine, no client
  EXPECT_TRUE(none->IsDone());
  EXPECT_NE(none->Error().find("no HTTP client"), std::string::npos);
}

}  // namespace
}  // namespace zk::test
