/*
 * Drops messages below a minimum level and passes the rest to one replaceable sink. Both settings
 * are function-local statics, so they exist on first use.
 */
#include "platform/Log.h"

#include <cstdio>

namespace zk::Log {

namespace {
void DefaultSink(LogLevel level, std::string_view message) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // A string_view need not end in a null, so its length bounds the print.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}
Sink& CurrentSink() {
  static Sink sink = DefaultSink;
  return sink;
}
LogLevel& MinimumLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}
}  // namespace

Sink SetSink(Sink sink) {
  Sink old = CurrentSink();
  // An empty sink restores the default, so Write never calls an empty std::function.
  CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
  return old;
}

void SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

void Write(LogLevel level, std::string_view message) {
  if (level < MinimumLevel()) return;
  CurrentSink()(level, message);
}

}  // namespace zk::Log
