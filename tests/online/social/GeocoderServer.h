#pragma once
// A stand-in for the reverse-geocoding service on 127.0.0.1: it answers the
// geocoding path with a reply of the recorded shape (or whatever a test sets)
// and keeps the query of each request.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zk::test {

/// A reply for a position in Vietnam: the first result's components are a district, an
/// administrative area, the country and a later decoy also typed country; a second result
/// names another country.
inline constexpr const char* kVietnamReply = R"(<?xml version="1.0" encoding="UTF-8"?>
<GeocodeResponse>
 <status>OK</status>
 <result>
  <type>street_address</type>
  <formatted_address>1 Trang Tien, Hoan Kiem, Ha Noi, Viet Nam</formatted_address>
  <address_component>
   <long_name>Hoan Kiem</long_name>
   <short_name>Hoan Kiem</short_name>
   <type>sublocality_level_1</type>
   <type>political</type>
  </address_component>
  <address_component>
   <long_name>Ha Noi</long_name>
   <short_name>HN</short_name>
   <type>administrative_area_level_1</type>
   <type>political</type>
  </address_component>
  <address_component>
   <long_name>Viet Nam</long_name>
   <short_name>VN</short_name>
   <type>country</type>
   <type>political</type>
  </address_component>
  <address_component>
   <long_name>Decoy after the country</long_name>
   <short_name>PC</short_name>
   <type>country</type>
  </address_component>
  <geometry><location><lat>21.0245</lat><lng>105.8542</lng></location></geometry>
 </result>
 <result>
  <address_component><short_name>LA</short_name><type>country</type></address_component>
 </result>
</GeocodeResponse>
)";

class GeocoderServer {
 public:
  struct Hit {
    std::string path;
    httplib::Params params;
  };

  GeocoderServer() {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      hits_.push_back({req.path, req.params});
      res.status = status_;
      res.set_content(body_, "application/xml; charset=UTF-8");
    });
    // One request per connection: the client keeps connections open, and stop() would
    // otherwise wait out the keep-alive time.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
      ADD_FAILURE() << "the geocoder could not bind to 127.0.0.1";
      return;
    }
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~GeocoderServer() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  GeocoderServer(const GeocoderServer&) = delete;
  GeocoderServer& operator=(const GeocoderServer&) = delete;

  /// "http://127.0.0.1:PORT"
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  /// What the next requests are answered.
  void Answer(std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
    status_ = status;
  }
  std::vector<Hit> Hits() {
    std::lock_guard lock(mutex_);
    return hits_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::string body_ = kVietnamReply;
  int status_ = 200;
  std::vector<Hit> hits_;
};

}  // namespace zk::test
