/*
 * Turns a text script into timed input events and queues them on the game's input. LoadInputScript
 * reads a regular file into memory within a size limit and hands the text to ParseInputScript,
 * which builds one event per line and stops at the first bad one. PostScript then queues the whole
 * list, converting positions to screen pixels. Errors come back as nullopt plus a message, so no
 * partial list gets out. Events keep the order of their lines; nothing here sorts them by time.
 */
#include "app/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "app/AppOptions.h"

namespace zk {

namespace {
// from_chars, not strtod: the same numbers whatever the locale.
bool Number(const std::string& s, double& out) {
  // from_chars takes no leading plus sign, so it is stepped over. The whole word must be used up:
  // "1.5" passes, "1.5s" stops at the s and is refused. isfinite turns away "inf" and "nan", which
  // from_chars accepts.
  const char* begin = s.data();
  if (!s.empty() && s[0] == '+') ++begin;
  auto [p, ec] = std::from_chars(begin, s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}
// The carriage return counts as blank, so a file with Windows line ends parses the same.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

std::optional<std::vector<ScriptEvent>> ParseInputScript(const std::string& text, const std::string& name,
                                                         std::string& error) {
  std::vector<ScriptEvent> events;
  std::vector<std::string> w;
  int lineNo = 0;
  // Split by hand: a script may hold a million lines, and a stream per line was
  // most of the time spent loading one.
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    start = end + 1;
    ++lineNo;
    // A # cuts the line even inside a word: "1 click a#b" targets "a".
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    w.clear();
    for (size_t i = 0; i < line.size();) {
      while (i < line.size() && IsBlank(line[i])) ++i;
      size_t j = i;
      while (j < line.size() && !IsBlank(line[j])) ++j;
      if (j > i) w.emplace_back(line.substr(i, j - i));
      i = j;
    }
    // Blank and comment-only lines are skipped but already counted, so an error's line number
    // matches the one an editor shows.
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = name + ":" + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    };
    ScriptEvent e;
    e.line = lineNo;
    if (!Number(w[0], e.time) || e.time < 0) return fail(QuoteValue(w[0]) + " is not a time in seconds");
    if (w.size() < 2) return fail("missing action after the time");
    const std::string& action = w[1];
    // w also holds the time and the action: "2 tap 240 400" has four words, so args(2) holds. An
    // extra word makes it false, and the line is refused.
    auto args = [&](size_t n) { return w.size() == 2 + n; };
    auto point = [&]() {
      double x, y;
      if (!args(2) || !Number(w[2], x) || !Number(w[3], y)) return false;
      e.position = {static_cast<float>(x), static_cast<float>(y)};
      return true;
    };
    // Tested before the push, so exactly kMaxScriptEvents events are accepted and only a further
    // event line fails; blank lines after the last one do not.
    if (events.size() == kMaxScriptEvents)
      return fail("more than " + std::to_string(kMaxScriptEvents) + " events");
    if (action == "tap" || action == "press" || action == "drag") {
      e.kind = action == "tap"     ? ScriptEvent::Kind::Tap
               : action == "press" ? ScriptEvent::Kind::Press
                                   : ScriptEvent::Kind::Drag;
      if (!point()) return fail(action + " needs two numbers: X Y");
    } else if (action == "release") {
      if (!args(0)) return fail("release takes no arguments");
      e.kind = ScriptEvent::Kind::Release;
    } else if (action == "swipe") {
      if (!args(1)) return fail("swipe needs a direction: left, right, up or down");
      e.kind = ScriptEvent::Kind::Swipe;
      const std::string& d = w[2];
      if (d == "left")
        e.swipe = SwipeDirection::Left;
      else if (d == "right")
        e.swipe = SwipeDirection::Right;
      else if (d == "up")
        e.swipe = SwipeDirection::Up;
      else if (d == "down")
        e.swipe = SwipeDirection::Down;
      else
        return fail("unknown swipe direction " + QuoteValue(d));
    } else if (action == "doubletap") {
      if (!args(0)) return fail("doubletap takes no arguments");
      e.kind = ScriptEvent::Kind::DoubleTap;
    } else if (action == "key") {
      if (!args(1)) return fail("key needs a key name");
      e.kind = ScriptEvent::Kind::Key;
      const std::string& k = w[2];
      if (k == "escape")
        e.key = KeyCode::Escape;
      else if (k == "left")
        e.key = KeyCode::Left;
      else if (k == "right")
        e.key = KeyCode::Right;
      else if (k == "up")
        e.key = KeyCode::Up;
      else if (k == "down")
        e.key = KeyCode::Down;
      else if (k == "space")
        e.key = KeyCode::Space;
      else if (k == "f3")
        e.key = KeyCode::F3;
      else
        return fail("unknown key " + QuoteValue(k));
    } else if (action == "click") {
      if (!args(1)) return fail("click needs one name (no spaces)");
      e.kind = ScriptEvent::Kind::Click;
      e.target = w[2];
    } else {
      return fail("unknown action " + QuoteValue(action));
    }
    events.push_back(std::move(e));
  }
  return events;
}

std::optional<std::vector<ScriptEvent>> LoadInputScript(const std::string& path, std::string& error) {
  auto fail = [&](const std::string& why) {
    error = path + ": " + why;
    return std::nullopt;
  };
  auto notRegular = [&](const struct stat& st) {
    return fail(S_ISDIR(st.st_mode) ? "is a folder, not an input file"
                                    : "is not a regular file (a pipe or a device cannot be an input file)");
  };
  // Checked before opening, as opening some devices already does something, and
  // again on the open file, which may have been swapped in between. The open never
  // waits: a pipe with no writer would block it.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return fail(std::string("cannot read the input file: ") + std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return notRegular(st);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::string("cannot read the input file: ") + std::strerror(errno));
  std::string text;
  std::string why;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return notRegular(st);
  }
  const std::string tooLarge =
      "the input file is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
  if (static_cast<uint64_t>(st.st_size) > kMaxScriptBytes) {
    ::close(fd);
    return fail(tooLarge);
  }
  // The size may change while reading: read at most one byte past the limit.
  text.resize(static_cast<size_t>(st.st_size) + 1);
  // The buffer is one byte larger than the file, so a file of unchanged size is read without
  // growing it: 100 bytes go into 101, and the next read finds the end with the last byte still
  // free.
  size_t got = 0;
  while (true) {
    // A full buffer means the file grew. It is doubled, up to one byte over the limit; once that
    // size is full too, the file is certainly too large and reading stops.
    if (got == text.size()) {
      if (text.size() > kMaxScriptBytes) break;
      text.resize(std::min<size_t>(text.size() * 2, kMaxScriptBytes + 1));
    }
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The message is built here because the close below may change errno.
      why = std::string("cannot read the input file: ") + std::strerror(errno);
      break;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (!why.empty()) return fail(why);
  if (got > kMaxScriptBytes) return fail(tooLarge);
  // Drops the unread tail, whose zero bytes would otherwise be parsed as script text.
  text.resize(got);
  return ParseInputScript(text, path, error);
}

void PostScript(const std::vector<ScriptEvent>& events, Input& input) {
  // Where a release lands: the point of the latest tap, press or drag earlier in the list, or the
  // screen centre when there is none. Swipes, keys and clicks leave it alone.
  Vector2 last = input.ReferenceToScreen({Input::kReferenceWidth / 2, Input::kReferenceHeight / 2});
  for (const ScriptEvent& e : events) {
    Vector2 p = input.ReferenceToScreen(e.position);
    switch (e.kind) {
      case ScriptEvent::Kind::Tap:
        input.PostTap(p, e.time);
        last = p;
        break;
      case ScriptEvent::Kind::Press:
        input.PostPointer(PointerPhase::Press, p, e.time);
        last = p;
        break;
      case ScriptEvent::Kind::Drag:
        input.PostPointer(PointerPhase::Drag, p, e.time);
        last = p;
        break;
      case ScriptEvent::Kind::Release: input.PostPointer(PointerPhase::Release, last, e.time); break;
      case ScriptEvent::Kind::Swipe: input.PostSwipe(e.swipe, e.time); break;
      case ScriptEvent::Kind::DoubleTap: input.PostDoubleTap(e.time); break;
      case ScriptEvent::Kind::Key:
        input.PostKey(e.key, true, e.time);
        // The script has no separate key release, so it follows by itself 0.05 s later: a key at 2
        // goes down at 2.00 and up at 2.05.
        input.PostKey(e.key, false, e.time + 0.05);
        break;
      case ScriptEvent::Kind::Click: input.PostClick(e.target, e.time); break;
    }
  }
}

}  // namespace zk
