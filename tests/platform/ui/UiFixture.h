#pragma once
// A 480 x 800 screen with one canvas (one canvas unit per pixel) and helpers to
// build elements and to tap, drag and click by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace zk::test {

/// Records which of its methods the interface called.
class Calls : public Behaviour {
 public:
  std::vector<std::string> log;
  void ButtonPlayClick() { log.push_back("Play"); }
  void ButtonPauseGameClick() { log.push_back("Pause"); }
  void InputButtonDown() { log.push_back("Down"); }
  void InputButtonStay() { log.push_back("Stay"); }
  void InputButtonUp() { log.push_back("Up"); }
  void SliderSensitivity() { log.push_back("Slider"); }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  ZK_BEHAVIOUR(Calls, ZK_METHOD(Calls, ButtonPlayClick), ZK_METHOD(Calls, ButtonPauseGameClick),
               ZK_METHOD(Calls, InputButtonDown), ZK_METHOD(Calls, InputButtonStay),
               ZK_METHOD(Calls, InputButtonUp), ZK_METHOD(Calls, SliderSensitivity))
};

class UiFixture : public ::testing::Test {
 protected:
  Engine engine;
  EventSystem& events = EventSystem::Install(engine);
  Canvas* canvas = nullptr;
  RectTransform* root = nullptr;
  Calls* calls = nullptr;

  UiFixture() {
    engine.GetInput().SetScreenSize(480, 800);
    GameObject* c = engine.CreateObject("Canvas");
    canvas = c->AddComponent<Canvas>();
    root = &RectTransform::Of(*c);
    calls = engine.CreateObject("Page")->AddComponent<Calls>();
    events.PrepareFrame();
  }

  /// An element centred at a canvas point (canvas = screen here).
  RectTransform* Element(const std::string& name, Vector2 centre, Vector2 size,
                         RectTransform* parent = nullptr) {
    RectTransform* p = parent ? parent : root;
    RectTransform* rt = RectTransform::CreateElement(name, &p->transform(), size);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition(centre);
    return rt;
  }
  Button* MakeButton(const std::string& name, Vector2 centre, Vector2 size, const char* method,
                     RectTransform* parent = nullptr) {
    RectTransform* rt = Element(name, centre, size, parent);
    rt->gameObject().AddComponent<Image>();
    auto* b = rt->gameObject().AddComponent<Button>();
    b->onClick.AddListener(calls, method);
    return b;
  }
  double Now() { return engine.UnscaledTime(); }
  void Frame() { engine.Step(0.02f); }
  void Tap(Vector2 p) {
    engine.GetInput().PostTap(p, Now());
    Frame();
  }
  /// Press at a, move to b in steps (one frame each), release at b.
  void DragPath(Vector2 a, Vector2 b, int steps = 5) {
    engine.GetInput().PostPointer(PointerPhase::Press, a, Now());
    Frame();
    for (int i = 1; i <= steps; ++i) {
      engine.GetInput().PostPointer(PointerPhase::Drag, a + (b - a) * (static_cast<float>(i) / steps), Now());
      Frame();
    }
    engine.GetInput().PostPointer(PointerPhase::Release, b, Now());
    Frame();
  }
};

}  // namespace zk::test
