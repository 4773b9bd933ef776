#pragma once
// Small operations on scene objects shared by pages and dialogs: show/hide,
// label text, animation triggers.

#include <string_view>

#include "platform/GameObject.h"
#include "platform/Object.h"

namespace zk {
class TerrainController;
class CameraController;
}  // namespace zk

namespace zk::SceneOps {

/// Shows or hides an object; an empty reference is skipped.
void Show(const Ref<GameObject>& object, bool shown);
/// Whether the object exists and is active in the hierarchy.
bool IsShown(const Ref<GameObject>& object);
/// Sets the text of the label on the object (or its first label child).
void SetText(const Ref<GameObject>& label, std::string_view text);
/// The text of the label on the object, "" when there is none.
std::string GetText(const Ref<GameObject>& label);
/// Gives the object's animation controller a trigger.
void SetTrigger(const Ref<GameObject>& object, std::string_view trigger);
/// Gives the label the first (display) or second (body) font of the current language.
void SetFont(const Ref<GameObject>& label, bool bodyFont);
/// Enables or disables the button on the object.
void SetInteractable(const Ref<GameObject>& button, bool interactable);
/// Calls a declared method by name on every behaviour of the object that has it;
/// false when none had it.
bool CallOn(const Ref<GameObject>& object, std::string_view method);
/// The same on the named child of the object.
bool CallOnChild(const Ref<GameObject>& object, std::string_view child, std::string_view method);
/// The track, on the main camera of the main container.
TerrainController* MainTerrain();
/// The camera rig's behaviour.
CameraController* MainCameraRig();
/// Shows or hides the picture of the image on the object.
void SetImageEnabled(const Ref<GameObject>& image, bool enabled);
/// Restarts the particle effect on the object.
void PlayParticles(const Ref<GameObject>& effect);
/// Destroys every child of the object.
void DestroyChildren(const Ref<GameObject>& object);
/// The object whose own player plays the looped music (PlayAudioClipLoop): a root named
/// "Music", kept across scene loads and never hidden, made on first use. The main screen's
/// object is hidden whenever a page opens (a run's end included), which would stop it.
GameObject& MusicObject();
/// The behaviour T on the named child of a page container ("MainCamera", "CamContent").
template <class T>
T* PageBehaviour(const Ref<GameObject>& container, std::string_view child) {
  if (!container) return nullptr;
  Transform* t = container->transform.Find(child);
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace zk::SceneOps
