#pragma once
// One-line log messages. The sink can be replaced (tests capture warnings).

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace zk {

enum class LogLevel { Info, Warning, Error };

namespace Log {
using Sink = std::function<void(LogLevel, std::string_view)>;
/// Replaces the sink (default: standard error); returns the previous one.
Sink SetSink(Sink sink);
void Write(LogLevel level, std::string_view message);
/// Only messages at or above this level reach the sink.
void SetMinimumLevel(LogLevel level);

template <class... Args>
std::string Concat(const Args&... args) {
  std::ostringstream s;
  (s << ... << args);
  return s.str();
}
template <class... Args>
void Info(const Args&... args) { Write(LogLevel::Info, Concat(args...)); }
template <class... Args>
void Warn(const Args&... args) { Write(LogLevel::Warning, Concat(args...)); }
template <class... Args>
void Error(const Args&... args) { Write(LogLevel::Error, Concat(args...)); }
}  // namespace Log

}  // namespace zk
