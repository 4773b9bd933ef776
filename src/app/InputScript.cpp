#include "app/InputScript.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zk {

namespace {
bool Number(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}
}  // namespace

std::optional<std::vector<ScriptEvent>> ParseInputScript(const std::string& text, const std::string& name,
                                                         std::string& error) {
  std::vector<ScriptEvent> events;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = name + ":" + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    };
    ScriptEvent e;
    e.line = lineNo;
    if (!Number(w[0], e.time) || e.time < 0) return fail("'" + w[0] + "' is not a time in seconds");
    if (w.size() < 2) return fail("missing action after the time");
    const std::string& action = w[1];
    auto args = [&](size_t n) { return w.size() == 2 + n; };
    auto point = [&]() {
      double x, y;
      if (!args(2) || !Number(w[2], x) || !Number(w[3], y)) return false;
      e.position = {static_cast<float>(x), static_cast<float>(y)};
      return true;
    };
    if (action == "tap" || action == "press" || action == "drag") {
      e.kind = action == "tap" ? ScriptEvent::Kind::Tap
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
      if (d == "left") e.swipe = SwipeDirection::Left;
      else if (d == "right") e.swipe = SwipeDirection::Right;
      else if (d == "up") e.swipe = SwipeDirection::Up;
      else if (d == "down") e.swipe = SwipeDirection::Down;
      else return fail("unknown swipe direction '" + d + "'");
    } else if (action == "doubletap") {
      if (!args(0)) return fail("doubletap takes no arguments");
      e.kind = ScriptEvent::Kind::DoubleTap;
    } else if (action == "key") {
      if (!args(1)) return fail("key needs a key name");
      e.kind = ScriptEvent::Kind::Key;
      const std::string& k = w[2];
      if (k == "escape") e.key = KeyCode::Escape;
      else if (k == "left") e.key = KeyCode::Left;
      else if (k == "right") e.key = KeyCode::Right;
      else if (k == "up") e.key = KeyCode::Up;
      else if (k == "down") e.key = KeyCode::Down;
      else if (k == "space") e.key = KeyCode::Space;
      else if (k == "f3") e.key = KeyCode::F3;
      else return fail("unknown key '" + k + "'");
    } else if (action == "click") {
      if (!args(1)) return fail("click needs one name (no spaces)");
      e.kind = ScriptEvent::Kind::Click;
      e.target = w[2];
    } else {
      return fail("unknown action '" + action + "'");
    }
    events.push_back(std::move(e));
  }
  return events;
}

std::optional<std::vector<ScriptEvent>> LoadInputScript(const std::string& path, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = path + ": cannot read the input file";
    return std::nullopt;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return ParseInputScript(ss.str(), path, error);
}

void PostScript(const std::vector<ScriptEvent>& events, Input& input) {
  Vector2 last = input.ReferenceToScreen({Input::kReferenceWidth / 2, Input::kReferenceHeight / 2});
  for (const ScriptEvent& e : events) {
    Vector2 p = input.ReferenceToScreen(e.position);
    switch (e.kind) {
      case ScriptEvent::Kind::Tap: input.PostTap(p, e.time); last = p; break;
      case ScriptEvent::Kind::Press: input.PostPointer(PointerPhase::Press, p, e.time); last = p; break;
      case ScriptEvent::Kind::Drag: input.PostPointer(PointerPhase::Drag, p, e.time); last = p; break;
      case ScriptEvent::Kind::Release: input.PostPointer(PointerPhase::Release, last, e.time); break;
      case ScriptEvent::Kind::Swipe: input.PostSwipe(e.swipe, e.time); break;
      case ScriptEvent::Kind::DoubleTap: input.PostDoubleTap(e.time); break;
      case ScriptEvent::Kind::Key:
        input.PostKey(e.key, true, e.time);
        input.PostKey(e.key, false, e.time + 0.05);
        break;
      case ScriptEvent::Kind::Click: input.PostClick(e.target, e.time); break;
    }
  }
}

}  // namespace zk
