/*
 * Runs an on-screen debug label, which Awake also publishes as Modules::textDebug. Update smooths
 * the frame time and toggles the label with F3. ShowFPS appends readings every second when
 * checkFPS is set, and ClearText trims the text every three seconds so that it cannot grow without
 * limit.
 */
#include "dialogs/DebugController.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/Input.h"

namespace zk {

namespace {

/// The shortest text that reads back as the same float ("59.94006", "60").
std::string FloatText(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace

void DebugController::Awake() { Modules::textDebug = textDebug; }

void DebugController::Start() {
  if (checkFPS) InvokeRepeating("ShowFPS", 1.0f, 1.0f);
  InvokeRepeating("ClearText", 3.0f, 3.0f);
}

void DebugController::Update() {
  // Unscaled time keeps the readout independent of the game's time scale.
  const float dt = Time::UnscaledDeltaTime();
  // An average over about the last ten frames, as a frame-rate readout wants.
  smoothDelta_ = smoothDelta_ <= 0 ? dt : smoothDelta_ + (dt - smoothDelta_) * 0.1f;
  if (GameObject* label = textDebug; label && Engine::Current().GetInput().GetKeyDown(KeyCode::F3))
    label->SetActive(!label->ActiveSelf());
}

void DebugController::ShowFPS() {
  if (!textDebug || smoothDelta_ <= 0) return;
  std::string text = SceneOps::GetText(textDebug);
  // A smoothed frame time of 0.025 s reads as about 40 FPS and 25 ms.
  text.append("\nFPS:").append(FloatText(1.0f / smoothDelta_));
  text.append("\nms:").append(FloatText(smoothDelta_ * 1000.0f));
  text.append(" objects:").append(std::to_string(Engine::Current().ObjectCount()));
  SceneOps::SetText(textDebug, text);
}

void DebugController::ClearText() {
  if (!textDebug) return;
  const std::string text = SceneOps::GetText(textDebug);
  // The views point into text, which must stay unchanged until kept is built.
  std::vector<std::string_view> lines;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find('\n', from);
    lines.emplace_back(
        std::string_view(text).substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  if (lines.size() <= static_cast<size_t>(kMaxLines)) return;
  std::string kept;
  // Keeps the newest lines: if kMaxLines were 3, five lines would start at index 2. The early
  // return above keeps the unsigned subtraction from wrapping.
  for (size_t i = lines.size() - kMaxLines; i < lines.size(); ++i) {
    kept.append(lines[i]);
    if (i + 1 < lines.size()) kept.push_back('\n');
  }
  SceneOps::SetText(textDebug, kept);
}

}  // namespace zk
