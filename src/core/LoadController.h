#pragma once
// The loading screen: builds the segment pool while a bar fills, then opens the main scene.

#include <string>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace zk {

class Image;

class LoadController : public Behaviour {
 public:
  ZK_BEHAVIOUR(LoadController, ZK_METHOD(LoadController, CallStart), ZK_METHOD(LoadController, CallRun),
               ZK_METHOD(LoadController, CheckProgress), ZK_METHOD(LoadController, NextScene))

  std::string nameSceneLoad = "MainGame";
  Ref<GameObject> poolTerrains, poolOthers;
  Ref<Image> imgProgress;
  Color colorStart{1.0f, 0.45f, 0.15f, 1}, colorEnd{0.25f, 0.9f, 0.35f, 1};
  Ref<GameObject> effectPanel;

  void CallStart();
  void CallRun();
  void CheckProgress();
  void NextScene();

 protected:
  /// The scene starts the loading by itself.
  void Start() override { CallStart(); }
};

}  // namespace zk
