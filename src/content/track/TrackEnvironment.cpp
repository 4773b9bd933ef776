/*
 * Once per frame, compares the track's scene index with the one last applied and, when it has
 * changed, writes the look of that scene into the global render settings, the height fog and the
 * sun.
 */
#include "content/track/TrackEnvironment.h"

#include "content/track/TrackLook.h"
#include "platform/GameObject.h"
#include "platform/scene/Light.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/Sky.h"
#include "track/ChangeHeightFog.h"
#include "track/TerrainController.h"
#include "track/TrackData.h"

namespace zk {

void TrackEnvironment::SetScenes(const TrackContent& content) {
  sceneLooks.clear();
  for (const SceneDef& s : content.scenes) sceneLooks.push_back(s.look);
  // Makes the next LateUpdate apply the new looks even if the track is still in the same scene.
  applied_ = -1;
}

void TrackEnvironment::Apply(const TrackLook& look) {
  RenderSettings::fog = true;
  RenderSettings::fogColor = look.fog;
  RenderSettings::fogStartDistance = look.fogStart;
  RenderSettings::fogEndDistance = look.fogEnd;
  if (ChangeHeightFog* f = heightFog) f->fogOrigin = {look.fogStart, look.fogEnd};
  // The sky's ground and the track's far end are the fog colour.
  RenderSettings::fogCulling = true;
  RenderSettings::ambientLight = look.ambient;
  RenderSettings::hemisphereLight = true;
  RenderSettings::skyLight = look.ambient;
  RenderSettings::groundLight = look.groundLight;
  RenderSettings::rimLight = look.rim;
  RenderSettings::skybox = Sky::MakeMaterial(look.skyTop, look.skyHorizon, look.fog);
  // Without a sun only the ambient light is left, and every face of a box reads the same.
  if (!sun) sun = GameObject::Create("Sun")->AddComponent<Light>();
  if (Light* l = sun) {
    l->color = look.sun;
    l->intensity = look.sunIntensity;
    l->transform().SetEulerAngles({look.sunElevation, look.sunAzimuth, 0});
  }
}

void TrackEnvironment::LateUpdate() {
  TerrainController* t = track;
  // An index of -1 equals the starting value of applied_, so nothing is applied until a scene is
  // set.
  if (!t || t->indexScenesNow == applied_) return;
  applied_ = t->indexScenesNow;
  // An index outside the list gives an empty name. The conditional makes a temporary string, which
  // lives as long as the reference bound to it.
  const std::string& name = applied_ >= 0 && applied_ < static_cast<int>(sceneLooks.size())
                                ? sceneLooks[static_cast<size_t>(applied_)]
                                : "";
  Apply(LookByName(name));
}

}  // namespace zk
