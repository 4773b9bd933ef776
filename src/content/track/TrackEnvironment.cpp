#include "content/track/TrackEnvironment.h"

#include "content/track/TrackLook.h"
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
  // Dusk and the high road at sunset are lit mostly by the sky; the day by the sun.
  const float ambient = look.lampsLit ? 0.5f : 0.38f;
  const Color sky = Color::Lerp(look.skyHorizon, look.skyTop, 0.5f);
  RenderSettings::ambientLight = {sky.r * ambient + 0.1f, sky.g * ambient + 0.1f, sky.b * ambient + 0.1f, 1};
  RenderSettings::skybox = Sky::MakeMaterial(look.skyTop, look.skyHorizon, look.fog);
  if (Light* l = sun) {
    l->color = look.sun;
    l->intensity = look.lampsLit ? 0.75f : 1.0f;
  }
}

void TrackEnvironment::LateUpdate() {
  TerrainController* t = track;
  if (!t || t->indexScenesNow == applied_) return;
  applied_ = t->indexScenesNow;
  const std::string& name = applied_ >= 0 && applied_ < static_cast<int>(sceneLooks.size())
                                ? sceneLooks[static_cast<size_t>(applied_)]
                                : "";
  Apply(LookByName(name));
}

}  // namespace zk
