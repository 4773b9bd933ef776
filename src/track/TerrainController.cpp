/*
 * Builds the track as a chain of pooled segments and scrolls them along z. ResetTerrain,
 * SetNewScene and SetBonusScene hide the old chain and fill a new one through AddNewTerrain;
 * ScrollFrame then shifts it each frame, drops the front entry and attaches the next.
 * runCodeTerrain is the pool position to attach next and runFront the direction, 1 forwards and -1
 * backwards on a bonus road, so both must be right before anything is attached. Speed changes run
 * alongside as delayed calls that re-arm themselves. GetPointRunTerrain turns the shown chain into
 * values for a later reset.
 */
#include "track/TerrainController.h"

#include <algorithm>
#include <cmath>

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/PlayerPrefs.h"
#include "track/CreatePoolTerrains.h"
#include "track/SavedTrackPosition.h"
#include "track/TerrainInformation.h"
#include "track/TrackHooks.h"
#include "track/TrackRules.h"

namespace zk {

namespace {
float SegmentZ(const TerrainInformation& t) { return t.transform().Position().z; }

void SetSegmentZ(TerrainInformation& t, float z) { t.transform().SetPosition({0, 0, z}); }

void Show(Ref<GameObject>& panel, bool shown) {
  if (GameObject* p = panel) p->SetActive(shown);
}
}  // namespace

// ---------------------------------------------------------------- set-up

void TerrainController::Start() { Prepare(false); }

bool TerrainController::Prepare(bool report) {
  if (!prepared_) {
    if (GameObject* pool = Modules::poolTerrains)
      if (auto* p = pool->GetComponent<CreatePoolTerrains>()) poolTerrains = p;
    // Stored on the first call alone, because a bonus scene raises the working limits and later
    // resets go back to these.
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
    prepared_ = true;
  }
  CreatePoolTerrains* pool = poolTerrains;
  // Asked on every call, so a caller that comes before the pool is built fails now and can succeed
  // later.
  if (!pool || !pool->IsBuilt()) {
    if (report) Log::Error("TerrainController: the segment pool is not built; the track stays empty");
    return false;
  }
  return true;
}

// Returns 0 for a missing pool, a scene index out of range and an empty scene alike; PoolEntry
// relies on that before it indexes the pool.
int TerrainController::PoolSize() const {
  CreatePoolTerrains* pool = poolTerrains;
  if (!pool || indexScenesNow < 0 || indexScenesNow >= static_cast<int>(pool->listUseTerrain.size()))
    return 0;
  return static_cast<int>(pool->listUseTerrain[static_cast<size_t>(indexScenesNow)].listTerrain.size());
}

TerrainInformation* TerrainController::PoolEntry(int index) const {
  if (index < 0 || index >= PoolSize()) return nullptr;
  CreatePoolTerrains* pool = poolTerrains;
  return pool->listUseTerrain[static_cast<size_t>(indexScenesNow)].listTerrain[static_cast<size_t>(index)];
}

void TerrainController::HideShownSegments() {
  for (Ref<TerrainInformation>& t : listShowTerrain)
    if (TerrainInformation* info = t) info->gameObject().SetActive(false);
  listShowTerrain.clear();
}

// ---------------------------------------------------------------- chain

void TerrainController::ResetTerrain() {
  // Calls left from the last run go first; otherwise the Invoke at the end would start a second
  // speed ramp beside the old one.
  CancelInvoke("UpdateSpeedBack");
  CancelInvoke("UpdateSpeedMap");
  if (!Prepare()) return;
  oldIndexScenesNow = -1;
  Show(Modules::panelFakeCity, true);
  maxShowTerrainFront = originMaxShowFront;
  maxShowTerrainBack = originMaxShowBack;
  // Has to come before Modules is read below, since a rejected position is replaced there by the
  // start of the track.
  CheckLoadedPosition();
  indexScenesNow = Modules::indexTypeTerrain;
  runCodeTerrain = Modules::indexRunTerrain;
  pointCodeTerrain = Modules::pointRunTerrain;
  runFront = 1;
  listCodeTerrain = Modules::listCodeTerrain;
  if (PoolSize() == 0) {
    const int fallback = listIndexScenesNormal.empty() ? 0 : listIndexScenesNormal.front();
    Log::Warn("TerrainController: saved scene ", indexScenesNow, " has no segments; starting scene ",
              fallback, " from its beginning");
    indexScenesNow = fallback;
    runCodeTerrain = 0;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
  }
  // Chance picks the opening for a fresh start only: a saved index, offset or code list takes
  // precedence, and so does a pending tutorial.
  if (randomOpening && runCodeTerrain == 0 && pointCodeTerrain == 0 && listCodeTerrain.empty() &&
      !TutorialPending() && PlayerPrefs::GetInt(kFixedOpeningKey, 0) != 1)
    runCodeTerrain = RandomOpening();
  HideShownSegments();
  scenesShown.assign(1, indexScenesNow);
  // No score of zero or more equals -1, so the label is written again on the next update.
  shownScore_ = -1;
  // Bounded: an attach may fail on broken content, and that must not hang the reset.
  for (int attempt = 0;
       attempt < 2 * maxShowTerrainFront && static_cast<int>(listShowTerrain.size()) < maxShowTerrainFront;
       ++attempt)
    AddNewTerrain(!listShowTerrain.empty());
  openingCodes.clear();
  for (const Ref<TerrainInformation>& t : listShowTerrain)
    if (const TerrainInformation* info = t) openingCodes.push_back(info->codeTerrain);
  Invoke("UpdateSpeedMap", timeChangeSpeed);
}

void TerrainController::CheckLoadedPosition() {
  // Taking the position uses it up, so the check runs once per load and later resets use what
  // Modules holds.
  const std::optional<SavedTrackPosition> loaded = SavedTrackPosition::TakeLoaded();
  if (!loaded) return;
  TrackChains chains;
  CreatePoolTerrains* pool = poolTerrains;
  // Builds the same shape as TrackChains::Of, but from the live pool, so slot numbers match the
  // positions ChooseInstance works with.
  for (const ListUseTerrain& scene : pool->listUseTerrain) {
    std::vector<std::vector<std::string>> slots;
    for (const Ref<TerrainInformation>& entry : scene.listTerrain) {
      std::vector<std::string> slot;
      if (const TerrainInformation* t = entry) {
        slot.push_back(t->codeTerrain);
        slot.insert(slot.end(), t->listTerrainRan.begin(), t->listTerrainRan.end());
      }
      slots.push_back(std::move(slot));
    }
    chains.scenes.push_back(std::move(slots));
  }
  chains.normalScenes = listIndexScenesNormal;
  chains.chainLength = originMaxShowFront;
  const std::string problem = loaded->Disagreement(chains);
  if (problem.empty()) return;
  // Parts of two saves, or of one the content no longer fits: none of them can be trusted.
  Log::Warn("TerrainController: the saved track position (", loaded->Describe(), ") does not hold together (",
            problem, "); the track starts from its beginning");
  SavedTrackPosition{}.ToModules();
}

int TerrainController::RandomOpening() const {
  std::vector<int> starts;
  for (int i = 0; i < PoolSize(); ++i)
    if (const TerrainInformation* t = PoolEntry(i); t && t->supportMenu) starts.push_back(i);
  if (starts.empty()) return 0;
  return starts[static_cast<size_t>(Random::Range(0, static_cast<int>(starts.size())))];
}

// Picks the segment for the current position: the pool entry itself or, forwards only, a free
// instance of one of its alternatives. While saved codes remain they decide instead of chance, one
// per call, so that a rebuilt chain can repeat the saved one.
TerrainInformation* TerrainController::ChooseInstance() {
  TerrainInformation* entry = PoolEntry(runCodeTerrain);
  if (runFront < 1 || !entry) return entry;
  const std::vector<std::string>& alternatives = entry->listTerrainRan;
  int wanted = -1;
  if (!listCodeTerrain.empty()) {
    // Cuts off the first piece: "A;B;C" uses A and leaves "B;C". Once the last piece is used the
    // list is empty, and chance decides from the next call on.
    const size_t cut = listCodeTerrain.find(';');
    const std::string piece = listCodeTerrain.substr(0, cut);
    listCodeTerrain = cut == std::string::npos ? std::string() : listCodeTerrain.substr(cut + 1);
    // A piece that is not among the alternatives leaves wanted at -1, which means the entry
    // itself.
    auto it = std::find(alternatives.begin(), alternatives.end(), piece);
    if (it != alternatives.end()) wanted = static_cast<int>(it - alternatives.begin());
  } else {
    // With percentRan 30, rolls below 30 swap in an alternative and the rest keep the entry.
    const int r = Random::Range(0, 100);
    if (!alternatives.empty() && r < entry->percentRan)
      wanted = Random::Range(0, static_cast<int>(alternatives.size()));
  }
  if (wanted < 0) return entry;
  const std::string& code = alternatives[static_cast<size_t>(wanted)];
  const int size = PoolSize();
  auto usable = [&](int i) {
    TerrainInformation* t = PoolEntry(i);
    return t && t->codeTerrain == code && !t->gameObject().ActiveSelf() ? t : nullptr;
  };
  // Entries from the current position up to maxShowTerrainFront further on are passed over,
  // because the chain needs them next and a borrowed one would already be shown at its own turn.
  // At position 3 with a front of 4, the search covers 0 to 2 and then 7 onwards.
  for (int i = 0; i < runCodeTerrain; ++i)
    if (TerrainInformation* t = usable(i)) return t;
  for (int i = runCodeTerrain + maxShowTerrainFront; i < size; ++i)
    if (TerrainInformation* t = usable(i)) return t;
  return entry;
}

// Attaches at most one segment. A position that cannot be used is skipped without adding anything,
// so callers must not take it that the chain has grown.
void TerrainController::AddNewTerrain(bool handleSafe) {
  if (!Prepare()) return;
  const int size = PoolSize();
  if (size == 0) {
    Log::Error("TerrainController: scene ", indexScenesNow, " has no segments to attach");
    return;
  }
  if (runCodeTerrain >= size) {
    if (Modules::useBonus) return;  // a bonus road does not loop
    runCodeTerrain = 0;
  }
  // Going backwards, a position below 0 means that entry 0 has had its turn and the road now has
  // to run forwards.
  if (runCodeTerrain < 0) {
    ReverseEnded(handleSafe);
    return;
  }
  // A pending tutorial loops over the first entries: with a front of 4 the positions run 0, 1, 2,
  // 3 and then 0 again.
  if (TutorialPending() && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;

  TerrainInformation* next = ChooseInstance();
  const int step = runFront >= 1 ? 1 : -1;
  // An active instance already has a place in a chain, and placing it again would tear it out of
  // there.
  if (!next || next->gameObject().ActiveSelf()) {
    // Broken content (an empty entry, or a list too short for the chain): skip the position.
    Log::Error("TerrainController: scene ", indexScenesNow, " position ", runCodeTerrain,
               next ? " is already shown" : " has no segment", "; skipped");
    runCodeTerrain += step;
    return;
  }
  // Used for the first segment only; later ones join edge to edge by half of both lengths. After a
  // segment of length 20 at z 10, one of length 30 lands at 10 + 10 + 15 = 35 forwards, or at -15
  // backwards.
  float z = pointCodeTerrain;
  if (!listShowTerrain.empty()) {
    TerrainInformation& last = *listShowTerrain.back();
    z = SegmentZ(last) + runFront * 0.5f * last.lengthTerrain + runFront * 0.5f * next->lengthTerrain;
  }
  SetSegmentZ(*next, z);
  next->gameObject().SetActive(true);
  next->Restart(handleSafe);
  listShowTerrain.emplace_back(next);
  runCodeTerrain += step;
}

void TerrainController::ReverseEnded(bool handleSafe) {
  // The chain was attached from high positions down to 0, so its size is the next position
  // forwards: with three left, 2, 1, 0 turns into 0, 1, 2 and entry 3 follows.
  runCodeTerrain = static_cast<int>(listShowTerrain.size());
  std::reverse(listShowTerrain.begin(), listShowTerrain.end());
  // Cancelled before the old speed is restored, so that no pending step can raise it afterwards.
  CancelInvoke("UpdateSpeedBack");
  Modules::speedGame = oldSpeedGame;
  Modules::startBonusRoad = true;
  runFront = 1;
  AddNewTerrain(handleSafe);
  TrackHooks::ShowMessageBonusRoad(2);
}

// ---------------------------------------------------------------- scenes

void TerrainController::SetNewScene(int indexScene) {
  if (!Prepare()) return;
  Show(Modules::panelFakeCity, true);
  runFront = 1;
  maxShowTerrainFront = originMaxShowFront;
  maxShowTerrainBack = originMaxShowBack;
  HideShownSegments();
  const int before = indexScenesNow;
  // On the way back from a bonus road, the scene that SetBonusScene stored wins over the one asked
  // for.
  if (oldIndexScenesNow != -1) {
    indexScene = oldIndexScenesNow;
    oldIndexScenesNow = -1;
  }
  // A negative index asks for a random normal scene, different from the present one where
  // possible.
  if (indexScene < 0) {
    // Found out beforehand, because the draw below would never end if the list held nothing but
    // the present scene.
    const bool another = std::any_of(listIndexScenesNormal.begin(), listIndexScenesNormal.end(),
                                     [&](int s) { return s != before; });
    if (listIndexScenesNormal.empty()) {
      Log::Error("TerrainController: no normal scene to change to; staying in scene ", before);
      indexScene = before;
    } else if (!another) {
      indexScene = listIndexScenesNormal.front();
    } else {
      do {
        indexScene = listIndexScenesNormal[static_cast<size_t>(
            Random::Range(0, static_cast<int>(listIndexScenesNormal.size())))];
      } while (indexScene == before);
    }
  }
  indexScenesNow = indexScene;
  scenesShown.push_back(indexScenesNow);
  pointCodeTerrain = 0;
  // Leftover codes belong to the old scene and would steer ChooseInstance in the new one.
  listCodeTerrain.clear();
  for (int i = 0; i < maxShowTerrainFront; ++i) AddNewTerrain(true);
}

void TerrainController::SetBonusScene() {
  if (!Prepare()) return;
  if (listIndexScenesBonus.empty()) {
    Log::Error("TerrainController: no bonus scene configured; the track stays in scene ", indexScenesNow);
    return;
  }
  Show(Modules::panelFakeCity, false);
  maxShowTerrainFront = originMaxShowFront + 1;
  maxShowTerrainBack = originMaxShowBack + 1;
  // Kept for ReverseEnded to restore; the road starts from a standstill and UpdateSpeedBack speeds
  // it up once timeShowChest has passed.
  oldSpeedGame = Modules::speedGame;
  Modules::speedGame = 0;
  runFront = -1;
  HideShownSegments();
  oldIndexScenesNow = indexScenesNow;
  indexScenesNow = listIndexScenesBonus[static_cast<size_t>(
      Random::Range(0, static_cast<int>(listIndexScenesBonus.size())))];
  scenesShown.push_back(indexScenesNow);
  // Starts with the last entry at z 0 and works down, so earlier entries lie behind it at ever
  // lower z.
  runCodeTerrain = PoolSize() - 1;
  pointCodeTerrain = 0;
  listCodeTerrain.clear();
  for (int i = 0; i < maxShowTerrainBack; ++i) AddNewTerrain(true);
  Invoke("UpdateSpeedBack", Modules::timeShowChest);
}

// ---------------------------------------------------------------- speed

void TerrainController::UpdateSpeedMap() {
  // Outside play the calls go on without touching the speed, so the ramp resumes when play does.
  if (Modules::statusGame == StatusGame::play) {
    if (Modules::speedGame > Modules::maxSpeedGame) {
      Modules::speedGame = Modules::maxSpeedGame;
      return;  // the ramp is over for this run
    }
    Modules::speedGame += stepSpeedMove;
  }
  Invoke("UpdateSpeedMap", timeChangeSpeed);
}

void TerrainController::UpdateSpeedBack() {
  Modules::speedGame += kSpeedBackStep;
  // No further call is set up once the limit is reached, and the speed then holds until
  // ReverseEnded puts the old one back.
  if (Modules::speedGame < kSpeedBackLimit) Invoke("UpdateSpeedBack", kSpeedBackPeriod);
}

// ---------------------------------------------------------------- per frame

void TerrainController::LateUpdate() {
  // As soon as the push-back has set runGameOverEffect, calls go to ScrollFrame instead, which
  // returns at once in the over state, so the track rests.
  if (Modules::statusGame == StatusGame::over && !Modules::runGameOverEffect) {
    CrashPushBack();
    return;
  }
  ScrollFrame();
}

void TerrainController::CrashPushBack() {
  if (listShowTerrain.empty()) return;
  // The start is noted once; taken anew every frame, it would move along with the chain and the
  // distance could not be measured.
  if (!Modules::getPointFirst) {
    Modules::getPointFirst = true;
    pointFirst = SegmentZ(*listShowTerrain.front());
  }
  for (Ref<TerrainInformation>& t : listShowTerrain) SetSegmentZ(*t, SegmentZ(*t) + speedEffect);
  if (SegmentZ(*listShowTerrain.front()) > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

void TerrainController::ScrollFrame() {
  if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::bonusEffect) return;
  // While the bonus curtain is up the track stands still, until runAffterDownBonus is set.
  if (GameObject* curtain = Modules::panelBGEffectBonus;
      curtain && curtain->ActiveInHierarchy() && !Modules::runAffterDownBonus)
    return;
  if (listShowTerrain.empty()) return;

  // d is the distance covered, without direction, and is also what the score uses; move adds the
  // sign, so segments go to lower z forwards and to higher z backwards.
  const float d = numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * Time::DeltaTime();
  const float move = d * static_cast<float>(runFront);
  for (Ref<TerrainInformation>& t : listShowTerrain) SetSegmentZ(*t, SegmentZ(*t) - move);

  TerrainInformation& first = *listShowTerrain.front();
  // Forwards, the front segment goes once it lies fully behind zero with destanShowMore to spare:
  // at length 20 and a spare of 5, from z -15 down. Backwards, the newest segment decides, as the
  // road needs another when that one comes within destanShowMore of zero.
  const bool recycle = runFront >= 1 ? SegmentZ(first) <= -(0.5f * first.lengthTerrain + destanShowMore)
                                     : SegmentZ(*listShowTerrain.back()) >= -destanShowMore;
  if (recycle) {
    // Hidden before the attach, so ChooseInstance can already use this instance again in the same
    // call.
    first.gameObject().SetActive(false);
    listShowTerrain.erase(listShowTerrain.begin());
    AddNewTerrain(true);
  }

  // Neither the tutorial nor the backward stretch of a bonus road earns score.
  if (TutorialPending() || runFront < 0) return;
  Modules::scorePlayer += d * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
  UpdateScoreLabel();
  UpdateScoreMarker();
}

void TerrainController::UpdateScoreLabel() {
  // Compares the rounded value, so the text is rebuilt only when the visible number changes.
  const long long shown = std::llround(static_cast<double>(Mathf::Round(Modules::scorePlayer)));
  if (shown == shownScore_) return;
  shownScore_ = shown;
  SceneOps::SetText(Modules::textScorePlay, FormatScore(Modules::scorePlayer));
}

// UpdateScoreMarker, CreateEffectAvatar and LoadImage: TerrainScoreMarker.cpp.

std::string TerrainController::FormatScore(float score) {
  const long long value = std::llround(static_cast<double>(Mathf::Round(score)));
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Pads to seven digits and leaves longer numbers whole: 12.4 becomes "0000012" and -5 becomes
  // "-0000005".
  if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// ---------------------------------------------------------------- resume point

ResumePoint TerrainController::GetPointRunTerrain() {
  // Outside the normal scenes the caller gets a default ResumePoint, and listCodeTerrain stays as
  // it was.
  if (std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), indexScenesNow) ==
      listIndexScenesNormal.end())
    return {};
  const int front = maxShowTerrainFront;
  ResumePoint point;
  point.sceneIndex = static_cast<float>(indexScenesNow);
  // Going back by the chain's length from the next position finds the front segment: next 6 with 4
  // shown gives 2. After a wrap the result is negative, so next 1 gives -3, which in a scene of 10
  // is 7.
  int y = runCodeTerrain - front;
  point.ground = TrackHooks::GroundNear();
  listCodeTerrain.clear();
  if (y < 0) y += TutorialPending() ? front : PoolSize();
  point.codeIndex = static_cast<float>(y);

  if (listShowTerrain.size() >= 2) {
    const TerrainInformation& first = *listShowTerrain[0];
    const TerrainInformation& second = *listShowTerrain[1];
    // The second segment may lack supportMenu as long as its near edge is still at least
    // destanShowMore ahead of zero.
    const bool usable =
        first.supportMenu &&
        (second.supportMenu || SegmentZ(second) >= destanShowMore + 0.5f * second.lengthTerrain);
    if (!usable) {
      // Here just the second segment stands in the way, so index and codes are kept and z goes
      // back to 0, the start position of the chain.
      if (first.supportMenu) {
        GetListCodeTerrainNow();
        return {point.sceneIndex, static_cast<float>(y), 0, 0};
      }
      // Falls back to the nearest earlier entry with supportMenu, or -1 if there is none. The code
      // list stays empty, because the shown codes do not begin at that entry.
      for (int i = y - 1; i >= 0; --i)
        if (TerrainInformation* t = PoolEntry(i); t && t->supportMenu)
          return {point.sceneIndex, static_cast<float>(i), 0, 0};
      return {point.sceneIndex, -1, 0, 0};
    }
  }
  if (!listShowTerrain.empty()) {
    point.z = SegmentZ(*listShowTerrain.front());
    GetListCodeTerrainNow();
  }
  return point;
}

// Joins the codes in chain order, in the form that ChooseInstance takes apart again piece by
// piece.
void TerrainController::GetListCodeTerrainNow() {
  listCodeTerrain.clear();
  for (const Ref<TerrainInformation>& t : listShowTerrain) {
    if (!t) continue;
    if (!listCodeTerrain.empty()) listCodeTerrain += ';';
    listCodeTerrain += t->codeTerrain;
  }
}

}  // namespace zk
