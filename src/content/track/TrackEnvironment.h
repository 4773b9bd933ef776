#pragma once
// Puts the world into the light of the place the track runs through: sky,
// fog, ambient light and sun follow the look of the scene being streamed.

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class ChangeHeightFog;
class Light;
class TerrainController;
struct TrackContent;
struct TrackLook;

class TrackEnvironment : public Behaviour {
 public:
  ZK_BEHAVIOUR(TrackEnvironment)

  Ref<TerrainController> track;
  /// The sun whose colour follows the look (optional).
  Ref<Light> sun;
  /// The camera's height fog, whose normal distances follow the look (optional).
  Ref<ChangeHeightFog> heightFog;
  /// Look name of each scene index.
  std::vector<std::string> sceneLooks;

  /// Takes the scenes' looks from the content.
  void SetScenes(const TrackContent& content);
  /// Sets sky, fog, ambient light and sun for a look now.
  void Apply(const TrackLook& look);

 protected:
  void LateUpdate() override;

 private:
  int applied_ = -1;
};

}  // namespace zk
