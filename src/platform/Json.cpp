#include "platform/Json.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zk {

const std::string& Json::AsString() const {
  static const std::string empty;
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
      out += "null";
    } else if (v == std::floor(v) && std::fabs(v) < 1e15) {
      out += std::to_string(static_cast<long long>(v));
    } else {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.9g", v);
      out += buf;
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
struct Parser {
  std::string_view s;
  size_t i = 0;
  std::string error;
  int depth = 0;

  void Ws() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) ++i;
  }
  bool Fail(const char* what) {
    if (error.empty()) error = std::string(what) + " at offset " + std::to_string(i);
    return false;
  }
  bool Literal(std::string_view lit) {
    if (s.substr(i, lit.size()) != lit) return Fail("unexpected text");
    i += lit.size();
    return true;
  }
  static void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  bool Hex4(unsigned& v) {
    if (i + 4 > s.size()) return Fail("short escape");
    v = 0;
    for (int k = 0; k < 4; ++k) {
      char c = s[i++];
      v <<= 4;
      if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
      else return Fail("bad escape");
    }
    return true;
  }
  bool String(std::string& out) {
    if (i >= s.size() || s[i] != '"') return Fail("expected string");
    ++i;
    while (i < s.size() && s[i] != '"') {
      char c = s[i++];
      if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i >= s.size()) return Fail("short escape");
      char e = s[i++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned cp = 0;
          if (!Hex4(cp)) return false;
          if (cp >= 0xD800 && cp < 0xDC00 && s.substr(i, 2) == "\\u") {
            i += 2;
            unsigned lo = 0;
            if (!Hex4(lo)) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
          }
          AppendUtf8(out, cp);
          break;
        }
        default: return Fail("bad escape");
      }
    }
    if (i >= s.size()) return Fail("unterminated string");
    ++i;
    return true;
  }
  bool Value(Json& out) {
    if (++depth > 200) return Fail("nesting too deep");
    Ws();
    if (i >= s.size()) return Fail("unexpected end");
    char c = s[i];
    bool ok = true;
    if (c == '{') {
      ++i;
      out = Json::MakeObject();
      Ws();
      if (i < s.size() && s[i] == '}') {
        ++i;
      } else {
        for (;;) {
          Ws();
          std::string key;
          if (!String(key)) return false;
          Ws();
          if (i >= s.size() || s[i] != ':') return Fail("expected ':'");
          ++i;
          Json v;
          if (!Value(v)) return false;
          out.Set(std::move(key), std::move(v));
          Ws();
          if (i < s.size() && s[i] == ',') { ++i; continue; }
          if (i < s.size() && s[i] == '}') { ++i; break; }
          return Fail("expected ',' or '}'");
        }
      }
    } else if (c == '[') {
      ++i;
      out = Json::MakeArray();
      Ws();
      if (i < s.size() && s[i] == ']') {
        ++i;
      } else {
        for (;;) {
          Json v;
          if (!Value(v)) return false;
          out.Push(std::move(v));
          Ws();
          if (i < s.size() && s[i] == ',') { ++i; continue; }
          if (i < s.size() && s[i] == ']') { ++i; break; }
          return Fail("expected ',' or ']'");
        }
      }
    } else if (c == '"') {
      std::string str;
      ok = String(str);
      out = Json(std::move(str));
    } else if (c == 't') {
      ok = Literal("true");
      out = Json(true);
    } else if (c == 'f') {
      ok = Literal("false");
      out = Json(false);
    } else if (c == 'n') {
      ok = Literal("null");
      out = Json();
    } else {
      size_t start = i;
      if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
      while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' || s[i] == 'e' ||
                              s[i] == 'E' || s[i] == '-' || s[i] == '+'))
        ++i;
      std::string num(s.substr(start, i - start));
      char* end = nullptr;
      double v = std::strtod(num.c_str(), &end);
      if (num.empty() || end != num.c_str() + num.size()) return Fail("bad number");
      out = Json(v);
    }
    --depth;
    return ok;
  }
};
}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  Parser p;
  p.s = text;
  Json out;
  if (!p.Value(out)) {
    if (error) *error = p.error;
    return std::nullopt;
  }
  p.Ws();
  if (p.i != text.size()) {
    if (error) *error = "trailing text at offset " + std::to_string(p.i);
    return std::nullopt;
  }
  return out;
}

}  // namespace zk
