/*
 * Converts between JSON text and a small tree of values whose numbers are all doubles. Reading
 * lets the nlohmann parser report events to Builder, which keeps a stack of open containers and
 * puts each value into the innermost one. Writing walks the tree recursively and appends to a
 * single string. Reads of the wrong type give an empty or null result, whereas Set and Push
 * replace such a value with the container they need.
 */
#include "platform/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace zk {

const std::string& Json::AsString() const {
  static const std::string empty;
  // The shared static gives the returned reference something that outlives the call when the type
  // is wrong.
  return IsString() ? std::get<std::string>(value_) : empty;
}
const Json::Array& Json::AsArray() const {
  static const Array empty;
  return IsArray() ? std::get<Array>(value_) : empty;
}
const Json::Object& Json::AsObject() const {
  static const Object empty;
  return IsObject() ? std::get<Object>(value_) : empty;
}

// Members keep the order of insertion, and an existing key gets its new value in its old place.
// The returned reference holds only until the object next gains a member, as the storage may move.
Json& Json::Set(std::string key, Json value) {
  if (!IsObject()) value_ = Object{};
  auto& obj = std::get<Object>(value_);
  for (auto& kv : obj)
    if (kv.first == key) {
      kv.second = std::move(value);
      return kv.second;
    }
  obj.emplace_back(std::move(key), std::move(value));
  return obj.back().second;
}

Json& Json::Push(Json value) {
  if (!IsArray()) value_ = Array{};
  auto& arr = std::get<Array>(value_);
  arr.push_back(std::move(value));
  return arr.back();
}

// A null result means either that this is no object or that the key is absent. The search is
// linear.
const Json* Json::Get(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const auto& kv : std::get<Object>(value_))
    if (kv.first == key) return &kv.second;
  return nullptr;
}

size_t Json::Size() const {
  if (IsArray()) return std::get<Array>(value_).size();
  if (IsObject()) return std::get<Object>(value_).size();
  return 0;
}

namespace {
void DumpString(std::string& out, const std::string& s) {
  out += '"';
  // Read as unsigned, since UTF-8 bytes from 0x80 up could be negative as plain char and would
  // pass the control character test below. They are copied unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void Newline(std::string& out, int indent, int depth) {
  // A negative indent means compact output on one line. Otherwise indent 2 at depth 3 gives a line
  // break and six spaces.
  if (indent < 0) return;
  out += '\n';
  out.append(static_cast<size_t>(indent * depth), ' ');
}
}  // namespace

void Json::DumpTo(std::string& out, int indent, int depth) const {
  if (IsNull()) {
    out += "null";
  } else if (IsBool()) {
    out += AsBool() ? "true" : "false";
  } else if (IsNumber()) {
    double v = AsNumber();
    if (!std::isfinite(v)) {
      // JSON has no text for infinity or NaN, so such a number reads back as null.
      out += "null";
    } else if (v == std::floor(v) && std::fabs(v) < 1e15) {
      // Whole numbers are written without a fraction, 3.0 as "3". The limit of 1e15 keeps the cast
      // within range and every digit exact.
      out += std::to_string(static_cast<long long>(v));
    } else {
      // The shortest text that reads back as the same double.
      char buf[32];
      // to_chars writes no terminator, so its end pointer marks how much of the buffer to append.
      const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
      out.append(buf, end);
    }
  } else if (IsString()) {
    DumpString(out, AsString());
  } else if (IsArray()) {
    const auto& a = AsArray();
    out += '[';
    for (size_t i = 0; i < a.size(); ++i) {
      if (i) out += ',';
      Newline(out, indent, depth + 1);
      a[i].DumpTo(out, indent, depth + 1);
    }
    // An empty array skips both line breaks and stays "[]" even when indented.
    if (!a.empty()) Newline(out, indent, depth);
    out += ']';
  } else {
    const auto& o = AsObject();
    out += '{';
    for (size_t i = 0; i < o.size(); ++i) {
      if (i) out += ',';
      Newline(out, indent, depth + 1);
      DumpString(out, o[i].first);
      out += indent >= 0 ? ": " : ":";
      o[i].second.DumpTo(out, indent, depth + 1);
    }
    if (!o.empty()) Newline(out, indent, depth);
    out += '}';
  }
}

std::string Json::Dump(int indent) const {
  std::string out;
  DumpTo(out, indent, 0);
  return out;
}

namespace {

/// Builds our value from the library's parse events, so the library owns the
/// grammar (RFC 8259, UTF-8 checked) and callers keep the small value type.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  /// Nesting beyond this is refused: values are destroyed recursively.
  static constexpr int kMaxDepth = 200;

  Json root;
  std::string error;

  bool null() override { return Add(Json()); }
  bool boolean(bool v) override { return Add(Json(v)); }
  // Integers beyond 2^53 may be rounded here: 9007199254740993 becomes 9007199254740992.
  bool number_integer(number_integer_t v) override { return Add(Json(static_cast<double>(v))); }
  bool number_unsigned(number_unsigned_t v) override { return Add(Json(static_cast<double>(v))); }
  bool number_float(number_float_t v, const string_t&) override { return Add(Json(v)); }
  bool string(string_t& v) override { return Add(Json(std::move(v))); }
  bool binary(binary_t&) override { return false; }  // not produced by text input
  bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
  bool key(string_t& k) override {
    // The key waits here until its value arrives as the next event, when Place uses it up.
    key_ = std::move(k);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    // The library says "[json.exception.KIND] parse error at line L, column C: reason".
    std::string_view what = ex.what();
    // Two prefixes are cut in turn, the bracketed kind and then the line and column, leaving the
    // bare reason to which the byte offset is added.
    if (what.starts_with('['))
      if (const size_t close = what.find("] "); close != std::string_view::npos)
        what.remove_prefix(close + 2);
    if (what.starts_with("parse error"))
      if (const size_t colon = what.find(": "); colon != std::string_view::npos)
        what.remove_prefix(colon + 2);
    // position counts the bytes read, the offending one included.
    error = std::string(what) + " at offset " + std::to_string(position > 0 ? position - 1 : 0);
    return false;
  }

 private:
  Json& Place(Json value) {
    // With nothing open, the value is the document itself. Otherwise it goes through Set or Push,
    // so of two equal keys in one object the later value wins.
    if (open_.empty()) return root = std::move(value);
    Json& parent = *open_.back();
    return parent.IsArray() ? parent.Push(std::move(value)) : parent.Set(std::move(key_), std::move(value));
  }
  bool Add(Json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json container) {
    // Checked before placing: 200 containers may be open at once, and the next one stops the
    // parse.
    if (static_cast<int>(open_.size()) >= kMaxDepth) {
      error = "nesting deeper than " + std::to_string(kMaxDepth) + " levels";
      return false;
    }
    // The stack points at the container in its final place in the tree, so later values fill it
    // directly without another copy.
    open_.push_back(&Place(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  // The containers being filled, outermost first. A parent is not appended to
  // while a child is open, so these stay valid.
  std::vector<Json*> open_;
  std::string key_;
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  Builder builder;
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
    // The error text is written only on failure, and the caller may pass null to ignore it. The
    // fallback covers a stop for which Builder recorded no reason.
    if (error) *error = builder.error.empty() ? "malformed JSON" : builder.error;
    return std::nullopt;
  }
  return std::move(builder.root);
}

}  // namespace zk
