#pragma once
// HTTP for the game: form posts, plain GETs and picture downloads. Transfers
// run inside libcurl's multi interface and advance once per frame from the
// frame loop, so the game thread never waits on the network. Game code awaits
// a request from a task:
//
//   auto request = Http::PostForm(url, HttpForm().AddField("table", "useZorvik"));
//   co_await request->Wait();
//   if (!request->HasError()) Use(request->Text());

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Picture.h"
#include "platform/Task.h"

namespace zk {

struct HttpSettings {
  float connectTimeoutSeconds = 10.f;
  /// The whole request, connection included.
  float timeoutSeconds = 30.f;
  size_t maxTextBytes = size_t{1} << 20;
  size_t maxPictureBytes = size_t{4} << 20;
  int maxPictureSide = 2048;
  int maxRedirects = 5;
};

/// Percent-encodes one name or value for an x-www-form-urlencoded body: letters,
/// digits and "*-._" stay, a space becomes "+", every other byte "%XX".
std::string FormEncode(std::string_view text);

/// The fields of a form post, sent in the order they were added.
class HttpForm {
 public:
  /// Appends a field (any bytes in name and value; the client encodes them).
  HttpForm& AddField(std::string name, std::string value);
  /// Appends a field with the value as decimal text.
  HttpForm& AddField(std::string name, int value);
  /// The fields in the order they were added.
  const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
  /// "name=value&name=value" with every name and value encoded by FormEncode.
  std::string Encode() const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

class HttpClient;

/// One request and, once done, its outcome. Shared between the caller and the
/// client; a request nobody holds any more is abandoned at the next frame.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  enum class Kind { Text, Picture };
  struct Key {};  // only the client makes requests
  HttpRequest(Key, std::string method, std::string url, Kind kind);

  const std::string& Url() const { return url_; }
  const std::string& Method() const { return method_; }
  /// True once the request has finished, successfully or not.
  bool IsDone() const { return done_; }
  /// True when it finished without a usable reply.
  bool HasError() const { return !error_.empty(); }
  /// Why it failed ("HTTP 404", "timed out", "reply longer than ..."); empty on success.
  const std::string& Error() const { return error_; }
  /// The HTTP status of the last reply, 0 when none arrived.
  int StatusCode() const { return status_; }
  /// The reply body as text (also kept after an HTTP error status).
  const std::string& Text() const { return body_; }
  /// The reply body as bytes.
  std::span<const uint8_t> Bytes() const {
    return {reinterpret_cast<const uint8_t*>(body_.data()), body_.size()};
  }
  /// The decoded picture of a picture request that succeeded; null otherwise.
  const PictureRef& GetPicture() const { return picture_; }
  /// An awaitable that resumes the task once the request is done.
  WaitUntil Wait();
  /// Ends an unfinished request with the error "aborted".
  void Abort();

 private:
  friend class HttpClient;
  friend struct Http;
  void Finish(std::string error);

  std::string method_, url_;
  Kind kind_;
  HttpClient* client_ = nullptr;  // set while in flight
  bool done_ = false;
  int status_ = 0;
  std::string error_;
  std::string body_;
  PictureRef picture_;
};
using HttpRequestRef = std::shared_ptr<HttpRequest>;

class HttpClient final : public EngineSystem {
 public:
  explicit HttpClient(HttpSettings settings = {});
  ~HttpClient() override;

  /// Adds a client to the engine, or updates the settings of the one it has.
  static HttpClient& Install(Engine& engine, HttpSettings settings = {});

  /// Posts the form URL-encoded. Only http and https addresses are accepted (redirects
  /// too); anything else returns a request that is already done with an error.
  HttpRequestRef PostForm(std::string_view url, const HttpForm& form);
  /// Fetches the body (capped at maxTextBytes).
  HttpRequestRef Get(std::string_view url);
  /// Fetches a PNG or JPEG (capped at maxPictureBytes and maxPictureSide) and decodes it.
  HttpRequestRef GetPicture(std::string_view url);

  /// Advances every transfer, finishes the completed ones and drops abandoned ones.
  void BeginFrame() override;
  /// Requests started and not yet done.
  size_t InFlight() const;
  /// Limits and time-outs of new requests.
  const HttpSettings& Settings() const { return settings_; }
  /// Applies to requests started from now on.
  void SetSettings(HttpSettings settings) { settings_ = settings; }

 private:
  friend class HttpRequest;
  struct Impl;
  HttpRequestRef Start(std::string method, std::string_view url, HttpRequest::Kind kind, std::string body);
  void Cancel(HttpRequest& request);

  HttpSettings settings_;
  std::unique_ptr<Impl> impl_;
};

/// Requests through the HTTP client of the current engine; without one, each
/// request is returned done with an error.
struct Http {
  /// HttpClient::PostForm, Get and GetPicture of the current engine's client.
  static HttpRequestRef PostForm(std::string_view url, const HttpForm& form);
  static HttpRequestRef Get(std::string_view url);
  static HttpRequestRef GetPicture(std::string_view url);

 private:
  static HttpRequestRef NoClient(std::string method, std::string_view url);
};

}  // namespace zk
