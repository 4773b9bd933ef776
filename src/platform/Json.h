#pragma once
// A small JSON value for reports and settings: build, serialise, parse. The
// parsing is nlohmann-json's (kept out of this header); the value is ours, so
// every caller sees one light type whose objects keep their insertion order.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zk {

class Json {
 public:
  using Array = std::vector<Json>;
  /// Keys keep their insertion order.
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool b) : value_(b) {}
  Json(int v) : value_(static_cast<double>(v)) {}
  Json(long v) : value_(static_cast<double>(v)) {}
  Json(long long v) : value_(static_cast<double>(v)) {}
  Json(unsigned v) : value_(static_cast<double>(v)) {}
  Json(unsigned long v) : value_(static_cast<double>(v)) {}
  Json(float v) : value_(static_cast<double>(v)) {}
  Json(double v) : value_(v) {}
  Json(const char* s) : value_(std::string(s)) {}
  Json(std::string s) : value_(std::move(s)) {}
  Json(std::string_view s) : value_(std::string(s)) {}
  Json(Array a) : value_(std::move(a)) {}
  Json(Object o) : value_(std::move(o)) {}

  static Json MakeArray() { return Json(Array{}); }
  static Json MakeObject() { return Json(Object{}); }

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsNumber() const { return std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Object>(value_); }

  bool AsBool() const { return IsBool() && std::get<bool>(value_); }
  double AsNumber() const { return IsNumber() ? std::get<double>(value_) : 0.0; }
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  /// Sets (or replaces) a member, turning a null into an object.
  Json& Set(std::string key, Json value);
  /// Appends to an array, turning a null into an array.
  Json& Push(Json value);
  /// Member by key, or nullptr.
  const Json* Get(std::string_view key) const;
  size_t Size() const;

  /// Compact, or pretty with indent spaces a level; numbers as the shortest text that reads back the same.
  std::string Dump(int indent = -1) const;
  /// Parses RFC 8259 text (UTF-8; at most 200 levels deep; a repeated key keeps its last value);
  /// on failure returns nullopt and sets error ("reason at offset N" for malformed text).
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

 private:
  void DumpTo(std::string& out, int indent, int depth) const;
  std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

}  // namespace zk
