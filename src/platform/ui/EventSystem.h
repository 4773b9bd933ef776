#pragma once
// The interface's frame work: fits the canvases to the screen, applies automatic
// layout, keeps the draw list, and delivers the pointer. A press goes to the
// topmost element under it that the pointer can land on (the last drawn); the
// nearest control above that element takes it, a drag goes to the control that
// takes drags (after a small threshold when that is another one than the pressed
// one, which then loses its click), and a release over the pressed control
// clicks it. Only presses that land on no element at all reach the handlers
// that catch unhandled presses. It also resolves scripted clicks by name.

#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiRect.h"

namespace zk {

class Canvas;
class Component;
class Graphic;
class InputField;
class PointerHandler;

/// One element to draw, in drawing order (back to front).
struct UiDrawItem {
  const Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;  // the root canvas it belongs to
  bool clipped = false;            // drawn only inside clip (screen pixels)
  UiRect clip;
  bool raycast = false;  // the pointer can land on it
  float alpha = 1;       // product of the canvas-group alphas above, for Graphic::BuildMesh
};

class EventSystem : public EngineSystem {
 public:
  /// The engine's event system, added (and hooked to scripted clicks) on first call.
  /// Install it while building the engine, before the frame loop runs.
  static EventSystem& Install(Engine& engine);
  explicit EventSystem(Engine& engine) : engine_(engine) {}

  /// Fits canvases to the screen, applies layout, rebuilds the draw list. Called
  /// before input each frame; the renderer calls it again at the start of drawing.
  void PrepareFrame();
  /// Elements to draw, back to front: root canvases by sorting order (ties in
  /// hierarchy order), each in hierarchy order. Valid until objects are destroyed.
  const std::vector<UiDrawItem>& DrawList() const { return draw_; }
  /// Root canvases in drawing order.
  std::vector<Canvas*> RootCanvases() const;
  /// The topmost element the pointer can land on at a screen point, or nullptr.
  Graphic* Raycast(Vector2 screen) const;
  /// The last press landed on an element (and so not on unhandled-press handlers).
  bool PressWasOverElement() const { return overElement_; }

  /// Clicks the first active, interactable button (or toggle) whose object is
  /// named target, whose path of names from a root ends with target
  /// ("containUIPlay/ButtonPause"), or whose click is bound to target
  /// ("Class.Method"). False when nothing matched.
  bool Click(std::string_view target);

  /// Text typing goes to the focused input field.
  InputField* Focused() const { return focus_.Get(); }
  void SetFocus(InputField* field);
  void SendText(std::string_view utf8);
  void SendBackspace();
  void SendSubmit();

  /// Screen pixels a press must move before another control takes the drag.
  float dragThreshold = 10;

  void ProcessInput() override;

  // --- registration (components do it when enabled) ---
  void Register(Canvas& c);
  void Unregister(Canvas& c);
  void Register(PointerHandler& h);
  void Unregister(PointerHandler& h);
  void RegisterLayout(Component& layout);  // layout groups and fitters
  void UnregisterLayout(Component& layout);

 private:
  struct Target {
    Ref<Component> component;
    PointerTarget* Get() const;
  };
  void RebuildDrawList();
  void ApplyLayouts();
  /// Rebuilds the draw list if a handler ran since it was built.
  void Refresh();
  Target FindTarget(const Graphic* hit, bool drag) const;
  Target Unhandled() const;
  void Press(Vector2 p);
  void Drag(Vector2 p);
  void Release(Vector2 p);

  Engine& engine_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<PointerHandler>> handlers_;
  std::vector<Ref<Component>> layouts_;
  bool stale_ = true;
  std::vector<UiDrawItem> draw_;
  Ref<InputField> focus_;
  struct PressState {
    bool active = false;
    Target press, drag;
    bool dragging = false;
    bool clickable = true;
    bool pressReleased = false;
    Vector2 start, last;
  } press_;
  bool overElement_ = false;
};

}  // namespace zk
