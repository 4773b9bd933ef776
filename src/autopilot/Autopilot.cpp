#include "autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "autopilot/AttractStore.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "runner/HeroController.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace zk {

namespace {

// How far the autopilot looks: about what the fog lets a player see.
constexpr float kLookAhead = 110.f, kLookBehind = 4.f;
// A swipe is recognised a few frames after the finger starts it (a 50-pixel drag of
// 200 pixels drawn over 0.1 s).
constexpr float kSwipeLatency = 0.05f;
// A player reads a dialog or a page before touching it.
constexpr double kReadSeconds = 0.8;
// An attract run that has ended shows its crash a moment before the main screen returns.
constexpr double kAttractEndSeconds = 2.0;

bool FlightInUse() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

bool Dead(const HeroController& hero) {
  return hero.statusHero == StatusHero::fallA || hero.statusHero == StatusHero::fallB ||
         hero.statusHero == StatusHero::fallC;
}

const char* DeathKind(const HeroController& hero) {
  switch (hero.statusHero) {
    case StatusHero::fallA: return "crash";    // a frontal or side hit
    case StatusHero::fallB: return "squeeze";  // held or pushed back into a body
    case StatusHero::fallC: return "stumble";  // caught by the chaser after a stumble
    default: return "fall";                    // out of the world
  }
}

// The content's file name without its folder: the report names the file, not the machine's layout.
std::string WithoutFolder(std::string text) {
  const size_t open = text.rfind('(');
  const size_t slash = text.rfind('/');
  if (open != std::string::npos && slash != std::string::npos && slash > open)
    text.erase(open + 1, slash - open);
  return text;
}

std::vector<Autopilot*>& Installed() {
  static std::vector<Autopilot*> all;
  return all;
}

}  // namespace

struct Autopilot::Attract {
  AttractStore store;
  double endedAt = -1;
};

Autopilot::Autopilot(Engine& engine, const TrackContent& content, AutopilotSettings settings)
    : engine_(engine), content_(content), settings_(settings), planner_([&] {
        PlannerSettings p;
        p.reach = content.reach;
        p.firstAction = settings.reactionSeconds + kSwipeLatency + 1.f / 60.f;
        return p;
      }()) {
  playing_ = settings_.playing;
  jumpSeconds_ = content.reach.jumpSeconds;
  powerJumpSeconds_ = content.reach.jumpSeconds * 1.2f;
}

Autopilot& Autopilot::Install(Engine& engine, const TrackContent& content, AutopilotSettings settings) {
  Autopilot& a = engine.AddSystem<Autopilot>(engine, content, settings);
  Installed().push_back(&a);
  return a;
}

Autopilot* Autopilot::Find(Engine& engine) {
  for (Autopilot* a : Installed())
    if (&a->engine_ == &engine) return a;
  return nullptr;
}

void Autopilot::HandBack() {
  if (attractRun_) {
    EndAttract();
    return;
  }
  if (playing_) Log::Info("autopilot: the player takes over");
  playing_ = false;
  sent_.clear();
}

void Autopilot::StartAttract() {
  Log::Info("autopilot: attract mode");
  attract_ = std::make_unique<Attract>();
  attract_->store.Begin();
  attractRun_ = true;
  playing_ = true;
  lastClick_ = -10;
}

void Autopilot::EndAttract() {
  if (!attract_) return;
  // What the run did goes into the store kept aside; then the saved progress comes back.
  SceneOps::Show(Modules::mesSaveMeBox, false);
  SceneOps::Show(Modules::bonusFirstBox, false);
  if (Modules::statusGame != StatusGame::menu) Modules::LeaveRunToMenu(false);
  attract_->store.End();
  Modules::LoadDataSave();
  if (PageMainGame* page = PageMainGame::Find()) page->ResetGame();
  attract_.reset();
  attractRun_ = false;
  playing_ = false;
  sent_.clear();
  inRun_ = false;
}

void Autopilot::BeginFrame() {
  const double now = engine_.UnscaledTime();
  // The autopilot never presses a key: one pressed in the last frame is the player's.
  if (playing_) {
    const Input& input = engine_.GetInput();
    for (int k = 0; k <= static_cast<int>(KeyCode::F3); ++k)
      if (input.GetKeyDown(static_cast<KeyCode>(k))) {
        HandBack();
        return;
      }
  }
  if (!playing_) {
    if (settings_.trace && engine_.FrameCount() % 60 == 0)
      if (PageMainGame* page = PageMainGame::Find())
        std::fprintf(stderr, "autopilot: t=%.2f idle=%.2f state=%s dialog=%d\n", now, page->idleSeconds,
                     ToString(Modules::statusGame), !page->CheckNoMessageShow());
    // A dialog open on the main screen waits for the player's answer.
    if (settings_.attract && Modules::statusGame == StatusGame::menu)
      if (PageMainGame* page = PageMainGame::Find();
          page && page->idleSeconds >= settings_.attractSeconds && page->CheckNoMessageShow())
        StartAttract();
    if (!playing_) return;
  }
  Flow(now);
}

void Autopilot::Click(const std::string& target, double now) {
  engine_.GetInput().PostClick(target, now + settings_.reactionSeconds);
  lastClick_ = now;
}

void Autopilot::Flow(double now) {
  const StatusGame state = Modules::statusGame;
  HeroController* hero =
      Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
  // The run's own speed: a flight's boost is not the track's.
  if (state == StatusGame::play && !FlightInUse() && !Modules::useBonus)
    maxSpeed_ = std::max(maxSpeed_, Modules::speedGame);

  // Runs: from the start of play on the main screen to the return to it or a page.
  if (!inRun_ && (state == StatusGame::start || state == StatusGame::play)) {
    inRun_ = true;
    ++runs_;
    runStart_ = now;
    if (runs_ == 1) firstScene_ = SceneNow();
  }
  if (inRun_ && (state == StatusGame::menu ||
                 (state == StatusGame::over && !SceneOps::IsShown(Modules::containMainGame)))) {
    inRun_ = false;
  }
  if (inRun_) {
    runSeconds_ = now - runStart_;
    longestRun_ = std::max(longestRun_, runSeconds_);
  }
  if (lastState_ == StatusGame::play && state == StatusGame::over && hero) RecordDeath(now, *hero);
  if (lastState_ != state && state == StatusGame::over) overSince_ = now;
  lastState_ = state;

  Input& input = engine_.GetInput();
  switch (state) {
    case StatusGame::play:
      if (hero && !Dead(*hero)) Drive(now, *hero);
      return;
    case StatusGame::menu:
      if (attractRun_ && attract_->endedAt >= 0) return;
      if (now - lastClick_ <= kReadSeconds * 2 || !SceneOps::IsShown(Modules::containMainGame)) return;
      if (PageMainGame* page = PageMainGame::Find(); page && !page->CheckNoMessageShow()) {
        // A dialog on the main screen (the rating question, a gift): closed by its button.
        Click("ButtonClose", now);
      } else {
        // A tap on the main screen starts a run.
        input.PostTap(input.ReferenceToScreen({Input::kReferenceWidth / 2, Input::kReferenceHeight / 2}),
                      now + settings_.reactionSeconds);
        lastClick_ = now;
      }
      return;
    case StatusGame::over: {
      if (attractRun_) {
        if (attract_->endedAt < 0) attract_->endedAt = now;
        if (now - attract_->endedAt >= kAttractEndSeconds) EndAttract();
        return;
      }
      if (now - lastClick_ < kReadSeconds || now - overSince_ < kReadSeconds) return;
      if (SceneOps::IsShown(Modules::mesSaveMeBox)) {
        // Continues while the keys last; otherwise the offer runs out.
        if (Modules::totalKey >= Modules::PriceReborn()) Click("MessageSaveMe.ButtonSaveMeClick", now);
        return;
      }
      if (SceneOps::IsShown(Modules::bonusFirstBox)) {
        Click("MessageBonusFirst.ButtonCloseBox", now);
      } else if (SceneOps::IsShown(Modules::containHighScore)) {
        input.PostTap(input.ReferenceToScreen({Input::kReferenceWidth / 2, Input::kReferenceHeight / 2}),
                      now + settings_.reactionSeconds);
        lastClick_ = now;
      } else if (SceneOps::IsShown(Modules::containAchievement)) {
        // The results page counts its figures up first.
        if (now - overSince_ > 6) Click("PageAchievement.ButtonPlayClick", now);
      } else if (!SceneOps::IsShown(Modules::containMainGame) && now - overSince_ > 6) {
        Click("PageReturn.ButtonPlayClick", now);
      }
      return;
    }
    default: return;
  }
}

RunnerNow Autopilot::ReadRunner(double now, const HeroController& hero) {
  RunnerNow r;
  const Vector3 p = hero.transform().Position();
  const float laneWidth = hero.moveLeftRight > 0 ? hero.moveLeftRight : 5.f;
  r.lane = std::clamp(hero.numberLaneNew, -1, 1);
  const float off = static_cast<float>(r.lane) * laneWidth - p.x;
  if (std::fabs(off) > 0.05f * laneWidth) {
    r.glideDir = off > 0 ? 1 : -1;
    r.glideLeft = std::min(1.f, std::fabs(off) / laneWidth) * content_.reach.laneSeconds;
  }
  const bool air = !hero.doneJumpHero || hero.checkFalling;
  if (air && !wasAir_) {
    airSince_ = now;
    airFromY_ = p.y;
    airIsJump_ = !hero.doneJumpHero;
    airWithPower_ = Modules::usePower;
  }
  if (!air && wasAir_ && airIsJump_ && std::fabs(p.y - airFromY_) < 1.f) {
    // A jump that came down where it left: its time is the jump's at this speed.
    const float seconds = static_cast<float>(now - airSince_);
    if (seconds > 0.3f && seconds < 2.f) {
      float& learned = airWithPower_ ? powerJumpSeconds_ : jumpSeconds_;
      learned = 0.6f * learned + 0.4f * seconds;
    }
  }
  const float jumpSeconds = Modules::usePower ? powerJumpSeconds_ : jumpSeconds_;
  planner_.SetJumpSeconds(jumpSeconds);
  if (hero.isDown && !wasRoll_) rollSince_ = now;
  wasAir_ = air;
  wasRoll_ = hero.isDown;
  if (hero.isDown) {
    r.mode = RunnerNow::Mode::roll;
    r.modeLeft = std::max(0.02f, content_.reach.rollSeconds - static_cast<float>(now - rollSince_));
  } else if (air) {
    r.mode = RunnerNow::Mode::air;
    const float total = airIsJump_ ? jumpSeconds : content_.reach.fallSeconds;
    r.modeLeft = std::max(0.05f, total - static_cast<float>(now - airSince_));
    // Carried up a ramp in the air, or at roof height over a train: it comes down on the roof.
    if (p.y > kRoofHeight - 1.f)
      for (const SeenObstacle& o : seen_.obstacles)
        if ((o.kind == ObstacleKind::train || o.kind == ObstacleKind::ramp) && o.lane == r.lane &&
            o.nearZ <= 0 && o.farZ >= 0)
          roofSeen_ = true;
  } else {
    roofSeen_ = p.y > 0.5f * kRoofHeight;
  }
  r.roof = roofSeen_;
  return r;
}

void Autopilot::Send(AutopilotAction action, double now) {
  Input& input = engine_.GetInput();
  const double at = now + settings_.reactionSeconds;
  switch (action) {
    case AutopilotAction::left: input.PostSwipe(SwipeDirection::Left, at); break;
    case AutopilotAction::right: input.PostSwipe(SwipeDirection::Right, at); break;
    case AutopilotAction::jump: input.PostSwipe(SwipeDirection::Up, at); break;
    case AutopilotAction::roll: input.PostSwipe(SwipeDirection::Down, at); break;
    case AutopilotAction::none: return;
  }
  sent_.push_back({action, at + kSwipeLatency});
}

void Autopilot::Drive(double now, HeroController& hero) {
  TerrainController* track = SceneOps::MainTerrain();
  if (!track) return;
  const Vector3 at = hero.transform().Position();
  seen_ =
      LookAhead(*track, content_, at, kLookBehind, kLookAhead, Modules::speedGame, engine_.FixedDeltaTime());
  seenLane_ = hero.numberLaneNew;
  if (FlightInUse() || Modules::useBonus) return;

  const RunnerNow runner = ReadRunner(now, hero);
  // The swipes the runner has acted on are behind; a swipe's gesture lasts 0.1 s, and the
  // next one waits for its release.
  std::erase_if(sent_, [now](const Sent& s) { return s.at < now - 0.02; });
  std::vector<PendingAction> pending;
  double busyUntil = now;
  for (const Sent& s : sent_) {
    pending.push_back({s.action, static_cast<float>(s.at - now)});
    // Sent at s.at less the reaction and the latency; the next one waits as the plan did.
    busyUntil = std::max(busyUntil, s.at - kSwipeLatency - settings_.reactionSeconds +
                                        planner_.Settings().swipeSpacing - 0.01);
  }
  const float speed =
      content_.settings.numEditSpeed * Modules::speedGame * std::max(0.f, Modules::speedAddMoreUse);
  const Plan plan = planner_.Best(runner, speed, seen_.obstacles, seen_.gaps, seen_.values, pending);

  const float lead = planner_.Settings().firstAction;
  if (settings_.trace)
    std::fprintf(stderr,
                 "autopilot: t=%.2f lane=%d x=%.2f y=%.2f mode=%d left=%.2f roof=%d glide=%d plan surv=%d "
                 "lasts=%.2f first=%s at=%.2f worth=%.1f obs=%zu guide=%d sent=%zu\n",
                 now, runner.lane, hero.transform().Position().x, hero.transform().Position().y,
                 (int)runner.mode, runner.modeLeft, runner.roof, runner.glideDir, plan.survives,
                 plan.lastsSeconds, ToString(plan.first), plan.firstAt, plan.worth, seen_.obstacles.size(),
                 Modules::stepGuide, sent_.size());
  // The tutorial asks for each gesture in turn; it gets it when nothing else is needed soon.
  if (Modules::gameGuide == "YES" && sent_.empty() &&
      (plan.first == AutopilotAction::none || plan.firstAt > lead + 0.6f)) {
    static constexpr AutopilotAction kAsked[] = {AutopilotAction::left, AutopilotAction::right,
                                                 AutopilotAction::jump, AutopilotAction::roll};
    if (Modules::stepGuide >= 0 && Modules::stepGuide < 4) {
      const AutopilotAction asked = kAsked[Modules::stepGuide];
      std::vector<PendingAction> with = pending;
      with.push_back({asked, lead});
      if (planner_.Best(runner, speed, seen_.obstacles, seen_.gaps, seen_.values, with).survives)
        Send(asked, now);
      return;
    }
    if (Modules::stepGuide == 4 && now - boardSentAt_ > 2) {
      engine_.GetInput().PostDoubleTap(now + settings_.reactionSeconds);
      boardSentAt_ = now;
      return;
    }
    // Its last step: the head start's button.
    if (Modules::stepGuide == 5 && now - lastClick_ > kReadSeconds * 2) {
      Click("ButtonHeadStart", now);
      return;
    }
  }
  // No way through: a hoverboard takes the crash instead of the runner.
  if (!plan.survives && plan.lastsSeconds <= lead + 0.4f && !Modules::useSkis && Modules::totalSkis > 0 &&
      now - boardSentAt_ > 1.0) {
    engine_.GetInput().PostDoubleTap(now + settings_.reactionSeconds);
    boardSentAt_ = now;
  }
  if (plan.first != AutopilotAction::none && plan.firstAt <= planner_.FirstActionAt() + 1e-3f &&
      now >= busyUntil)
    Send(plan.first, now);
}

void Autopilot::RecordDeath(double now, const HeroController& hero) {
  Death d;
  d.time = now;
  d.runSeconds = runSeconds_;
  d.kind = DeathKind(hero);
  d.run = runs_;
  d.scene = SceneNow();
  d.lane = seenLane_;
  d.speedGame = Modules::speedGame;
  const int i = ObstacleAtRunner(seen_, seenLane_, 3.f);
  if (i >= 0) {
    d.segment = seen_.sources[static_cast<size_t>(i)].segment;
    d.obstacle = WithoutFolder(DescribeObstacle(seen_.sources[static_cast<size_t>(i)]));
  } else if (TerrainController* track = SceneOps::MainTerrain()) {
    // The segment under the runner.
    for (const Ref<TerrainInformation>& ref : track->listShowTerrain)
      if (const TerrainInformation* t = ref.Get()) {
        const float z = t->transform().Position().z;
        if (std::fabs(z - hero.transform().Position().z) <= 0.5f * t->lengthTerrain)
          d.segment = t->codeTerrain;
      }
  }
  Log::Info("autopilot: ", d.kind, " at ", now, " s in segment ", d.segment, " ", d.obstacle);
  deaths_.push_back(std::move(d));
}

std::string Autopilot::SceneNow() const {
  const TerrainController* track = SceneOps::MainTerrain();
  if (!track || track->indexScenesNow < 0 ||
      track->indexScenesNow >= static_cast<int>(content_.scenes.size()))
    return "";
  return content_.scenes[static_cast<size_t>(track->indexScenesNow)].name;
}

void Autopilot::AddReport(Json& report) const {
  Json a = Json::MakeObject();
  a.Set("runs", runs_);
  a.Set("longestRunSeconds", std::round(longestRun_ * 100.0) / 100.0);
  Json kinds = Json::MakeObject();
  for (const char* k : {"crash", "stumble", "squeeze", "fall"}) {
    int n = 0;
    for (const Death& d : deaths_) n += d.kind == k;
    kinds.Set(k, n);
  }
  a.Set("deaths", std::move(kinds));
  a.Set("maxSpeed", std::round(maxSpeed_ * 1000.0) / 1000.0);
  a.Set("firstScene", firstScene_);
  Json list = Json::MakeArray();
  for (const Death& d : deaths_) {
    Json e = Json::MakeObject();
    e.Set("t", std::round(d.time * 100.0) / 100.0);
    e.Set("run", d.run);
    e.Set("runSeconds", std::round(d.runSeconds * 100.0) / 100.0);
    e.Set("scene", d.scene);
    e.Set("kind", d.kind);
    e.Set("segment", d.segment);
    e.Set("obstacle", d.obstacle);
    e.Set("lane", d.lane);
    e.Set("speedGame", std::round(d.speedGame * 1000.0) / 1000.0);
    list.Push(std::move(e));
  }
  a.Set("deathList", std::move(list));
  report.Set("autopilot", std::move(a));
}

}  // namespace zk
