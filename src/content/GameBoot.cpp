/*
 * Sets the game up in an engine and later reads its state back as a JSON report. BootGame installs
 * the ads and the systems, registers the two scene builders and loads "Loading" last, once the
 * systems exist. AddGameReport collects figures from Modules, the recorder, the results page, the
 * race and the track. The objects it looks up through a pointer may be absent; their fields then
 * get empty values or are left out.
 */
#include "content/GameBoot.h"

#include <cmath>

#include "ads/HouseAds.h"
#include "content/LoadingScene.h"
#include "content/MainScene.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "core/StateRecorder.h"
#include "online/MissionsRules.h"
#include "online/PageAchievement.h"
#include "online/RunEffectViewEnemy.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics2d/Physics2DWorld.h"
#include "platform/ui/EventSystem.h"
#include "store/UpgradesController.h"
#include "track/PickupTally.h"
#include "track/TerrainController.h"

namespace zk {

namespace {
/// Pickups taken in this launch by kind (markers left out), and power-up starts by kind.
void AddPickupReport(Json& report) {
  Json pickups = Json::MakeObject();
  for (int i = 0; i < PickupTally::kKinds; ++i) {
    // The kinds are numbered from 0 to kKinds - 1, which lets a plain counter walk the enum.
    const auto kind = static_cast<TypeItems>(i);
    if (kind == TypeItems::nextGate || kind == TypeItems::startTunner || kind == TypeItems::endTunner)
      continue;
    pickups.Set(ToString(kind), PickupTally::Pickups(kind));
  }
  report.Set("pickups", std::move(pickups));
  Json powerUps = Json::MakeObject();
  for (TypeItems kind : {TypeItems::sneaker, TypeItems::magnet, TypeItems::jetpack, TypeItems::trampoline,
                         TypeItems::xpoint, TypeItems::hoverbike, TypeItems::hoverboard, TypeItems::balloon})
    powerUps.Set(ToString(kind), PickupTally::PowerUps(kind));
  // Outside the loop, since its key is spelled out here and not taken from ToString.
  powerUps.Set("bonusRoad", PickupTally::PowerUps(TypeItems::roadBonus));
  report.Set("powerUps", std::move(powerUps));
}
}  // namespace

void BootGame(Engine& engine, const GameConfig& /*config*/) {
  HouseAds::Install();
  EventSystem::Install(engine);
  AnimationSystem::Install(engine);
  Physics::Install(engine);
  Physics2D::Install(engine);
  // The front end may have put an audio system into the engine already; that one is then kept.
  if (!engine.GetSystem<AudioSystem>()) AudioSystem::Install(engine);
  // Owned by the engine and looked up there: a report made after this engine is gone
  // never reaches its recorder.
  engine.AddSystem<StateRecorder>(engine);
  // The tally is static and outlives an engine, so a second boot in one process must start it from
  // zero.
  PickupTally::Reset();
  engine.RegisterScene("Loading", [] { BuildLoadingScene(); });
  engine.RegisterScene("MainGame", [] { BuildMainScene(); });
  engine.LoadScene("Loading");
}

void AddGameReport(Json& report) {
  Json states = Json::MakeArray();
  Engine* engine = Engine::CurrentOrNull();
  if (const StateRecorder* recorder = engine ? engine->GetSystem<StateRecorder>() : nullptr)
    for (const StateRecorder::Change& c : recorder->Changes()) {
      Json entry = Json::MakeObject();
      // Rounds to three decimals: 12.34567 becomes 12.346.
      entry.Set("t", std::round(c.time * 1000.0) / 1000.0);
      entry.Set("state", ToString(c.state));
      states.Push(std::move(entry));
    }
  report.Set("scene", engine ? engine->ActiveScene() : std::string());
  report.Set("states", std::move(states));
  // The page on screen: the main screen or one of the pages after a run.
  std::string page;
  // The first active container wins, so the order matters: with containOpenBox and containMainGame
  // both active, the former is reported. The null test comes before the activity test.
  for (const Ref<GameObject>* c :
       {&Modules::containHighScore, &Modules::containOpenBox, &Modules::containAchievement,
        &Modules::containHeroConstruct, &Modules::containShopItem, &Modules::containMainGame})
    if (page.empty() && *c && (*c)->ActiveInHierarchy()) page = (*c)->name;
  report.Set("page", page);
  // The results page's score post and the player's place in the world list.
  Json online = Json::MakeObject();
  // Null when the page or its component is not found; the fields are still written, as false and
  // 0, so the report keeps its keys.
  const auto* results = SceneOps::PageBehaviour<PageAchievement>(Modules::containAchievement, "MainCamera");
  online.Set("posted", results && results->Posted());
  online.Set("rank", results ? results->Rank() : 0);
  report.Set("online", std::move(online));
  Json upgrades = Json::MakeObject();
  // LevelField has to give a valid pointer for each code below kUpgrades, as it is read without a
  // test.
  for (int code = 0; code < UpgradesController::kUpgrades; ++code)
    upgrades.Set(UpgradesController::UpgradeName(code), *UpgradesController::LevelField(code));
  report.Set("upgrades", std::move(upgrades));
  report.Set("selectedCharacter", Modules::codeHeroUse);
  report.Set("selectedHoverboard", Modules::codeSkisUse);
  // The online race of the last run: its rival, the score to beat, the rivals passed, the result.
  Json rival = Json::MakeObject();
  // Without a race object the rival block is written with empty texts and zeros; ladder comes from
  // Modules either way.
  const RunEffectViewEnemy* race = RunEffectViewEnemy::Find();
  rival.Set("name", race ? race->rivalName : std::string());
  rival.Set("scoreToBeat", race ? race->rivalScore : 0.f);
  rival.Set("passed", race ? race->passed : 0);
  rival.Set("race", race ? race->result : std::string());
  rival.Set("ladder", static_cast<int>(Modules::fbHighScore.size()));
  report.Set("rival", std::move(rival));
  report.Set("missions", MissionsRules::Report());
  report.Set("speedGame", std::round(Modules::speedGame * 1000.0) / 1000.0);
  report.Set("scorePlayer", Modules::scorePlayer);
  report.Set("coinPlayer", Modules::coinPlayer);
  report.Set("totalCoin", Modules::totalCoin);
  report.Set("totalKey", Modules::totalKey);
  report.Set("totalScore", Modules::totalScore);
  report.Set("totalSkis", Modules::totalSkis);
  report.Set("totalHeadStart", Modules::totalHeadStart);
  report.Set("totalUseGame", Modules::totalUseGame);
  report.Set("bonusFirst", Modules::bonusFirst);
  report.Set("timeSaveMe", Modules::timeSaveMe);
  report.Set("gameGuide", Modules::gameGuide);
  report.Set("stepGuide", Modules::stepGuide);
  AddPickupReport(report);
  // Unlike the blocks above, the track lists and the runner's position are left out entirely when
  // their object is absent, so a reader of the report must test for the keys.
  if (TerrainController* track = SceneOps::MainTerrain()) {
    Json scenes = Json::MakeArray();
    for (int s : track->scenesShown) scenes.Push(s);
    report.Set("trackScenes", std::move(scenes));
    Json opening = Json::MakeArray();
    for (const std::string& code : track->openingCodes) opening.Push(code);
    report.Set("openingCodes", std::move(opening));
  }
  if (Modules::mainCharacter) {
    const Vector3 p = Modules::mainCharacter->transform.Position();
    Json runner = Json::MakeObject();
    runner.Set("x", std::round(p.x * 1000.0) / 1000.0);
    runner.Set("y", std::round(p.y * 1000.0) / 1000.0);
    runner.Set("z", std::round(p.z * 1000.0) / 1000.0);
    report.Set("runner", std::move(runner));
  }
}

}  // namespace zk
