/*
 * Fetches text and pictures through libcurl's multi interface, driven once a frame instead of
 * blocking the caller. The Http facade passes a call to the current engine's client, where Start
 * pairs a request with a Transfer, the buffers used while it runs. BeginFrame moves the transfers
 * on, hands each finished body to its request and decodes pictures. A request that cannot start
 * comes back already finished with an error, not as null. Whoever started a request must keep its
 * reference until it is done, or BeginFrame drops the transfer.
 */
#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <cmath>
#include <map>
#include <mutex>

#include "platform/Log.h"
#include "platform/services/PictureCodec.h"
#include "platform/services/ServiceSettings.h"

namespace zk {

namespace {

// libcurl's global setup must come before any handle is used and run once per process, however
// many clients are made.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Never below 1, because libcurl takes 0 as its default or as no limit at all: 2.5 gives 2500, and
// 0.0004 gives 1 instead of 0.
long Milliseconds(float seconds) { return std::max(1L, std::lround(static_cast<double>(seconds) * 1000.0)); }

// The scheme as libcurl's own parser reads it, lowercased; "" when the address does not parse.
std::string SchemeOf(std::string_view url) {
  CURLU* u = curl_url();
  std::string scheme;
  // Without flags libcurl guesses no scheme, so an address that lacks one fails to parse and gives
  // "".
  if (curl_url_set(u, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK) {
    char* s = nullptr;
    if (curl_url_get(u, CURLUPART_SCHEME, &s, 0) == CURLUE_OK && s) scheme = s;
    curl_free(s);
  }
  curl_url_cleanup(u);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

// Names the largest unit that divides evenly: 2097152 is "2 MiB", 3072 is "3 KiB" and 1536 stays
// "1536 bytes".
std::string SizeText(size_t bytes) {
  if (bytes % (1 << 20) == 0) return Log::Concat(bytes >> 20, " MiB");
  if (bytes % (1 << 10) == 0) return Log::Concat(bytes >> 10, " KiB");
  return Log::Concat(bytes, " bytes");
}

}  // namespace

// ------------------------------------------------------------------ form

std::string FormEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
        c == '.' || c == '_') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

HttpForm& HttpForm::AddField(std::string name, std::string value) {
  fields_.emplace_back(std::move(name), std::move(value));
  return *this;
}

HttpForm& HttpForm::AddField(std::string name, int value) {
  return AddField(std::move(name), std::to_string(value));
}

std::string HttpForm::Encode() const {
  std::string out;
  for (const auto& [name, value] : fields_) {
    // Every field adds at least its '=', so out is empty only before the first one, even if names
    // and values are empty.
    if (!out.empty()) out += '&';
    out += FormEncode(name);
    out += '=';
    out += FormEncode(value);
  }
  return out;
}

// ------------------------------------------------------------------ request

HttpRequest::HttpRequest(Key, std::string method, std::string url, Kind kind)
    : method_(std::move(method)), url_(std::move(url)), kind_(kind) {}

WaitUntil HttpRequest::Wait() {
  // The predicate owns a reference, so the request outlives its caller and counts as wanted in
  // BeginFrame while something waits on it.
  std::shared_ptr<const HttpRequest> self = shared_from_this();
  return WaitUntil{[self] { return self->IsDone(); }};
}

void HttpRequest::Abort() {
  if (done_) return;
  if (client_)
    client_->Cancel(*this);
  else
    Finish("aborted");
}

// The last step of a request: an empty error means success. client_ is cleared because the client
// may be destroyed while callers still hold the request.
void HttpRequest::Finish(std::string error) {
  done_ = true;
  client_ = nullptr;
  error_ = std::move(error);
  if (!error_.empty()) Log::Info("http: ", method_, " ", url_, ": ", error_);
}

// ------------------------------------------------------------------ client

struct HttpClient::Impl {
  // libcurl keeps raw pointers to this object, its errorText and the data of its postBody, so it
  // must stay at one address until the easy handle is cleaned up.
  struct Transfer {
    HttpRequestRef request;
    std::string body;
    size_t limit = 0;
    bool overflow = false;
    std::string postBody;
    char errorText[CURL_ERROR_SIZE] = {};
  };

  CURLM* multi = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;

  static size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so body never exceeds the limit; with a limit of 10 and 8 bytes
    // held, 3 more stop the transfer. This also covers replies that declare no length.
    if (t->body.size() + bytes > t->limit) {
      t->overflow = true;
      return 0;  // makes libcurl stop with a write error
    }
    t->body.append(data, bytes);
    return bytes;
  }

  // The order matters: the easy handle leaves the multi handle before its cleanup, and the
  // Transfer it points to goes last.
  void Remove(CURL* easy) {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    transfers.erase(easy);
  }
};

HttpClient::HttpClient(HttpSettings settings) : settings_(settings), impl_(std::make_unique<Impl>()) {
  GlobalInit();
  impl_->multi = curl_multi_init();
  // A handful of avatar downloads at once is plenty; the rest queue inside libcurl.
  curl_multi_setopt(impl_->multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, 8L);
}

HttpClient::~HttpClient() {
  while (!impl_->transfers.empty()) {
    auto it = impl_->transfers.begin();
    HttpRequestRef request = it->second->request;
    impl_->Remove(it->first);
    request->Finish("the HTTP client was shut down");
  }
  curl_multi_cleanup(impl_->multi);
}

HttpClient& HttpClient::Install(Engine& engine, HttpSettings settings) {
  if (HttpClient* existing = engine.GetSystem<HttpClient>()) {
    existing->SetSettings(settings);
    return *existing;
  }
  return engine.AddSystem<HttpClient>(settings);
}

HttpRequestRef HttpClient::PostForm(std::string_view url, const HttpForm& form) {
  return Start("POST", url, HttpRequest::Kind::Text, form.Encode());
}
HttpRequestRef HttpClient::Get(std::string_view url) {
  return Start("GET", url, HttpRequest::Kind::Text, {});
}
HttpRequestRef HttpClient::GetPicture(std::string_view url) {
  return Start("GET", url, HttpRequest::Kind::Picture, {});
}

size_t HttpClient::InFlight() const { return impl_->transfers.size(); }

HttpRequestRef HttpClient::Start(std::string method, std::string_view url, HttpRequest::Kind kind,
                                 std::string body) {
  auto request = std::make_shared<HttpRequest>(HttpRequest::Key{}, std::move(method), std::string(url), kind);
  const std::string scheme = SchemeOf(url);
  if (!IsWebAddress(url) || (scheme != "http" && scheme != "https")) {
    request->Finish("refused: only http and https addresses are fetched");
    return request;
  }
  CURL* easy = curl_easy_init();
  if (!easy) {
    request->Finish("out of resources");
    return request;
  }
  auto transfer = std::make_unique<Impl::Transfer>();
  Impl::Transfer* t = transfer.get();
  t->request = request;
  t->limit = kind == HttpRequest::Kind::Picture ? settings_.maxPictureBytes : settings_.maxTextBytes;

  curl_easy_setopt(easy, CURLOPT_URL, request->Url().c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are held to the same schemes, so a reply cannot lead to a file address, for
  // instance.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(settings_.maxRedirects));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(settings_.connectTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(settings_.timeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Zorvik/0.1");
  // A declared length above the cap fails before any of the body is read.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->limit));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
  if (request->Method() == "POST") {
    // libcurl does not copy the data given as POSTFIELDS, so the Transfer owns it for the whole
    // transfer.
    t->postBody = std::move(body);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->postBody.data());
  }
  if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    request->Finish("out of resources");
    return request;
  }
  request->client_ = this;
  impl_->transfers.emplace(easy, std::move(transfer));
  return request;
}

void HttpClient::Cancel(HttpRequest& request) {
  for (auto& [easy, t] : impl_->transfers) {
    if (t->request.get() != &request) continue;
    // The reference keeps the request alive past Remove. That call also erases the entry the loop
    // stands on, hence the return.
    HttpRequestRef keep = t->request;
    impl_->Remove(easy);
    keep->Finish("aborted");
    return;
  }
}

void HttpClient::BeginFrame() {
  if (impl_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);

  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* easy = msg->easy_handle;
    // The message is no longer valid once its handle is removed, so handle and result are copied
    // first.
    const CURLcode result = msg->data.result;
    auto it = impl_->transfers.find(easy);
    if (it == impl_->transfers.end()) continue;
    // Taken out of the map before Remove erases the entry, as the body and limit are still needed.
    std::unique_ptr<Impl::Transfer> t = std::move(it->second);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    impl_->Remove(easy);

    HttpRequest& r = *t->request;
    r.status_ = static_cast<int>(status);
    // The body is kept for error statuses too, so a caller can read what the server sent with a
    // 404.
    r.body_ = std::move(t->body);
    std::string error;
    // Asked first: a stop by OnData comes back from libcurl as a write error, whose text would
    // hide the real cause.
    if (t->overflow || result == CURLE_FILESIZE_EXCEEDED) {
      error = "reply longer than " + SizeText(t->limit);
      r.body_.clear();
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
      error = "timed out";
    } else if (result != CURLE_OK) {
      error = t->errorText[0] ? t->errorText : curl_easy_strerror(result);
    } else if (status < 200 || status >= 300) {
      error = "HTTP " + std::to_string(status);
    } else if (r.kind_ == HttpRequest::Kind::Picture) {
      r.picture_ = DecodePicture(r.Bytes(), settings_.maxPictureSide, error);
    }
    // Comes last, so a request that reports done already has its status, body and picture.
    r.Finish(std::move(error));
  }

  // Nobody will read these any more: free the connection instead of finishing them.
  std::vector<CURL*> abandoned;
  // A count of 1 means only the Transfer refers to the request. The handles are collected first
  // because Remove erases from the map being walked.
  for (auto& [easy, t] : impl_->transfers)
    if (t->request.use_count() == 1) abandoned.push_back(easy);
  for (CURL* easy : abandoned) {
    HttpRequestRef r = impl_->transfers[easy]->request;
    impl_->Remove(easy);
    r->done_ = true;
    r->client_ = nullptr;
    r->error_ = "aborted";
  }
}

// ------------------------------------------------------------------ facade

namespace {
// Null without an engine or a client; the facade then returns a finished request from NoClient, so
// its callers get a request either way.
HttpClient* CurrentClient() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetSystem<HttpClient>() : nullptr;
}
}  // namespace

HttpRequestRef Http::NoClient(std::string method, std::string_view url) {
  auto r = std::make_shared<HttpRequest>(HttpRequest::Key{}, std::move(method), std::string(url),
                                         HttpRequest::Kind::Text);
  r->Finish("no HTTP client is installed");
  return r;
}

HttpRequestRef Http::PostForm(std::string_view url, const HttpForm& form) {
  HttpClient* c = CurrentClient();
  return c ? c->PostForm(url, form) : NoClient("POST", url);
}
HttpRequestRef Http::Get(std::string_view url) {
  HttpClient* c = CurrentClient();
  return c ? c->Get(url) : NoClient("GET", url);
}
HttpRequestRef Http::GetPicture(std::string_view url) {
  HttpClient* c = CurrentClient();
  return c ? c->GetPicture(url) : NoClient("GET", url);
}

}  // namespace zk
