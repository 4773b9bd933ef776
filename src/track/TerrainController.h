#pragma once
// The endless track: the chain of shown segments sliding towards the runner,
// the distance score, the speed ramp, scene changes, the crash push-back and
// the resume point of the main screen.

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Picture.h"

namespace zk {

class GameObject;
class CreatePoolTerrains;
class TerrainInformation;

/// Where a run ended: scene index, code index, z of the first shown segment, ground height.
struct ResumePoint {
  float sceneIndex = 0, codeIndex = 0, z = 0, ground = 0;
};

class TerrainController : public Behaviour {
 public:
  ZK_BEHAVIOUR(TerrainController, ZK_METHOD(TerrainController, UpdateSpeedMap),
               ZK_METHOD(TerrainController, UpdateSpeedBack), ZK_METHOD(TerrainController, ResetTerrain),
               ZK_METHOD(TerrainController, SetBonusScene),
               ZK_METHOD(TerrainController, GetListCodeTerrainNow))

  int indexScenesNow = 0;
  std::vector<int> listIndexScenesNormal;
  std::vector<int> listIndexScenesBonus;
  int maxShowTerrainFront = 4;
  int maxShowTerrainBack = 4;
  int originMaxShowFront = 4;
  int originMaxShowBack = 4;
  int runFront = 1;
  std::vector<Ref<TerrainInformation>> listShowTerrain;
  int runCodeTerrain = 0;
  float pointCodeTerrain = 0;
  std::string listCodeTerrain;
  /// When set, a run from the very start of a scene (no saved point) begins at a random
  /// segment that may stand under the main screen, so that the opening differs with the
  /// seed. Off by default: such a run shows the scene's first codes. The game turns it on;
  /// a plain store key kFixedOpeningKey of 1 turns it off again for that store.
  bool randomOpening = false;
  /// The plain integer store key that pins the opening to the scene's first codes (scripted
  /// tests that play timed input over a known stretch set it).
  static constexpr const char* kFixedOpeningKey = "FixedOpening";
  /// The codes of the chain the last reset built, in chain order.
  std::vector<std::string> openingCodes;
  float numEditSpeed = 0.75f;
  float pointBySpeed = 1.0f;
  float timeChangeSpeed = 3.0f;
  float stepSpeedMove = 0.001f;
  float destanShowMore = 15.0f;
  PrefabRef effectAvatar;
  Ref<GameObject> containEffectAvatar;
  Ref<CreatePoolTerrains> poolTerrains;
  float oldSpeedGame = 1.0f;
  int oldIndexScenesNow = -1;
  float pointFirst = 0;
  float distanEffect = 3.0f;
  float speedEffect = 0.25f;
  /// Game time of the last marker effect and of the last avatar download start.
  double oldTimeEffect = -1;
  double oldTimeLoad = -1;
  /// The scenes of the current run in the order they were brought in (the run's first included).
  std::vector<int> scenesShown;

  /// Rebuilds the track for a new run from the saved resume point.
  void ResetTerrain();
  /// Attaches the next segment; handleSafe spreads the reset of its contents over the next frames.
  void AddNewTerrain(bool handleSafe);
  /// Switches to a normal scene (-1 picks another one; after a bonus scene, the remembered one).
  void SetNewScene(int indexScene);
  /// Switches to a random bonus scene, first scrolled in reverse from a standstill.
  void SetBonusScene();
  /// One step of the run's speed ramp; reschedules itself until the maximum is passed.
  void UpdateSpeedMap();
  /// One step of the bonus scene's reverse acceleration; reschedules itself below speed 10.
  void UpdateSpeedBack();
  /// The resume point of the current track (all zero outside the normal scenes).
  ResumePoint GetPointRunTerrain();
  /// Sets listCodeTerrain to the codes of the shown segments, in chain order, joined by ";".
  void GetListCodeTerrainNow();
  /// The marker of a beaten score: a copy of effectAvatar under containEffectAvatar with
  /// the picture and the name, gone after 1 s; at most one per 0.2 s.
  void CreateEffectAvatar(const PictureRef& image, const std::string& name);
  /// Downloads the next rival's avatar into the score-to-beat panel (at most one start per 0.2 s).
  void LoadImage(const std::string& url);

  /// The score label text: the score rounded, padded with zeros to 7 digits.
  static std::string FormatScore(float score);

  /// Speed steps of the bonus scene's reverse acceleration, and the speed where it stops.
  static constexpr float kSpeedBackStep = 0.75f;
  static constexpr float kSpeedBackPeriod = 0.25f;
  static constexpr float kSpeedBackLimit = 10.0f;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  bool Prepare(bool report = true);
  /// The position loaded from the store, on the first reset after the load: one whose
  /// parts disagree is replaced by the start of the track as a whole.
  void CheckLoadedPosition();
  void HideShownSegments();
  TerrainInformation* PoolEntry(int index) const;
  int PoolSize() const;
  /// A random position of the scene's list whose segment may stand under the main screen.
  int RandomOpening() const;
  TerrainInformation* ChooseInstance();
  void ReverseEnded(bool handleSafe);
  void ScrollFrame();
  void CrashPushBack();
  void UpdateScoreLabel();
  void UpdateScoreMarker();

  bool prepared_ = false;
  /// The points still missing that the score-to-beat label shows.
  long long shownMissing_ = -1;
  long long shownScore_ = -1;
};

}  // namespace zk
