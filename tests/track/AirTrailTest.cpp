// The air trail: coins laid in lane runs while the runner is airborne on a
// power-up, the halfway coin of a lane change, the air items, and the clearing
// when the flight ends.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "TrackFixture.h"
#include "platform/particles/ParticleSystem.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"

namespace zk::test {
namespace {

class AirTrail : public TrackFixture {
 protected:
  AirTrail() {
    Modules::statusGame = StatusGame::play;
    Modules::useRocket = Modules::useJumper = Modules::useCable = false;
    GameObject* pool = GameObject::Create("PoolOthers");
    trail = pool->AddComponent<HighItemsController>();
    for (int i = 0; i < 16; ++i) trail->listCoins.emplace_back(Piece(TypeItems::coin, pool));
    for (TypeItems kind :
         {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint, TypeItems::jetpack, TypeItems::hoverbike})
      for (int copy = 0; copy < 2; ++copy) trail->listItems.emplace_back(Piece(kind, pool));
  }
  ~AirTrail() override { Modules::useRocket = Modules::useJumper = Modules::useCable = false; }

  static GameObject* Piece(TypeItems kind, GameObject* pool) {
    GameObject* o = GameObject::Create(ToString(kind), &pool->transform);
    auto* item = o->AddComponent<ItemInformation>();
    item->typeItem = kind;
    item->heightItem = true;
    GameObject::Create("Mesh", &o->transform);
    o->SetActive(false);
    return o;
  }

  struct Laid {
    std::vector<float> coins;                                     // x of each coin, in order
    std::vector<std::vector<std::pair<TypeItems, float>>> items;  // items laid with each coin
  };

  /// Runs physics steps, scrolling every shown piece one coin spacing after each, as the track would.
  Laid Run(int steps) {
    Laid laid;
    for (int i = 0; i < steps; ++i) {
      Frames(1, 0.02f);
      std::vector<std::pair<TypeItems, float>> items;
      bool coin = false;
      for (auto* pool : {&trail->listCoins, &trail->listItems})
        for (const Ref<GameObject>& piece : *pool) {
          if (!piece->ActiveSelf()) continue;
          Vector3 p = piece->transform.Position();
          if (std::fabs(p.z - trail->farMaxItems) < 1e-4f) {
            EXPECT_FLOAT_EQ(p.y, trail->heighItems);
            if (pool == &trail->listCoins) {
              laid.coins.push_back(p.x);
              coin = true;
            } else {
              items.push_back({piece->GetComponent<ItemInformation>()->typeItem, p.x});
            }
          }
          piece->transform.SetPosition({p.x, p.y, p.z - trail->distance});
        }
      if (coin) laid.items.push_back(items);
    }
    return laid;
  }

  static int Shown(const std::vector<Ref<GameObject>>& pool) {
    int n = 0;
    for (const Ref<GameObject>& p : pool) n += p->ActiveSelf();
    return n;
  }

  HighItemsController* trail = nullptr;
};

TEST_F(AirTrail, NothingIsLaidOnTheGroundAndAJetpackLaysLaneRunsWithAHalfwayCoinAtEachChange) {
  Run(5);
  EXPECT_EQ(Shown(trail->listCoins), 0);
  EXPECT_TRUE(trail->lockAllItem);
  Modules::useRocket = true;
  trail->percentItems = 0;
  const Laid laid = Run(80);
  ASSERT_EQ(laid.coins.size(), 80u) << "one coin per spacing scrolled";
  EXPECT_FALSE(trail->lockAllItem);
  // Runs of 15 to 29 coins; the first one in the middle lane.
  size_t i = 0;
  while (i < laid.coins.size() && laid.coins[i] == 0.f) ++i;
  EXPECT_GE(i, 15u);
  EXPECT_LE(i, 29u);
  ASSERT_LT(i + 1, laid.coins.size());
  EXPECT_FLOAT_EQ(std::fabs(laid.coins[i]), 2.5f) << "halfway between the lanes";
  EXPECT_FLOAT_EQ(laid.coins[i + 1], 2 * laid.coins[i]) << "then in the new side lane";
  // A side lane always goes back to the middle, again over a halfway coin.
  size_t j = i + 1;
  while (j < laid.coins.size() && laid.coins[j] == laid.coins[i + 1]) ++j;
  ASSERT_LT(j, laid.coins.size());
  EXPECT_FLOAT_EQ(laid.coins[j], laid.coins[i]);
  EXPECT_GE(j - i, 14u) << "a run of at least 15 with the last coin of the one before";
  for (const auto& items : laid.items) EXPECT_TRUE(items.empty()) << "no air items at 0 percent";
  EXPECT_LE(Shown(trail->listCoins), 13) << "coins left 10 behind go back to the pool";
}

TEST_F(AirTrail, AirItemsComeAtTheEighthCoinOfARun) {
  struct Case {
    const char* name;
    bool* flag;
    int percent;
    bool every;        // items at coin 8 of every run
    size_t count;      // items each time (0: one or two)
    bool flightKinds;  // jetpack and hoverbike may come
  } cases[] = {
      {"trampoline", &Modules::useJumper, 0, true, 2, true},
      {"jetpack, always", &Modules::useRocket, 100, true, 0, false},
      {"jetpack, never", &Modules::useRocket, 0, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trail->ResetAllItems();
    trail->oldIndexCoins = 0;
    trail->indexLane = trail->oldLane = 0;
    trail->percentItems = c.percent;
    *c.flag = true;
    const Laid laid = Run(120);
    *c.flag = false;
    Run(1);
    // The first run counts from its first coin; a later one counts the last coin of
    // the run before as its first, so the halfway coin is its second.
    int run = 0;
    std::set<TypeItems> kinds;
    int itemRuns = 0;
    for (size_t k = 0; k < laid.coins.size(); ++k) {
      const float x = laid.coins[k];
      const bool halfway = std::fabs(std::fabs(x) - 2.5f) < 1e-4f;
      run = k == 0 ? 1 : (halfway ? 2 : run + 1);
      const auto& items = laid.items[k];
      if (run != 8) {
        EXPECT_TRUE(items.empty()) << "coin " << k;
        continue;
      }
      if (!c.every) {
        EXPECT_TRUE(items.empty());
        continue;
      }
      ++itemRuns;
      if (c.count)
        EXPECT_EQ(items.size(), c.count);
      else
        EXPECT_TRUE(items.size() == 1 || items.size() == 2);
      std::set<float> lanes;
      for (const auto& [kind, ix] : items) {
        kinds.insert(kind);
        lanes.insert(ix);
        EXPECT_NE(ix, x) << "never in the lane of the trail";
        EXPECT_TRUE(ix == -5.f || ix == 0.f || ix == 5.f);
      }
      EXPECT_EQ(lanes.size(), items.size());
    }
    if (c.every) EXPECT_GE(itemRuns, 3);
    if (!c.flightKinds) {
      EXPECT_EQ(kinds.count(TypeItems::jetpack), 0u);
      EXPECT_EQ(kinds.count(TypeItems::hoverbike), 0u);
    }
  }
}

TEST_F(AirTrail, TheEndOfTheFlightClearsTheTrail) {
  Modules::useCable = true;
  Run(10);
  ASSERT_GT(Shown(trail->listCoins), 0);
  Modules::useCable = false;
  Run(1);
  EXPECT_EQ(Shown(trail->listCoins), 0);
  EXPECT_EQ(Shown(trail->listItems), 0);
  EXPECT_TRUE(trail->lockAllItem);
}

TEST_F(AirTrail, ACollectionEffectPlaysWhereTheItemWasUnlessEveryOneIsBusy) {
  std::vector<ParticleSystem*> bursts;
  for (int i = 0; i < 2; ++i) {
    GameObject* o = GameObject::Create("ParEatCoin", &trail->transform());
    auto* p = o->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = p->startLifetime = 0.4f;
    p->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    bursts.push_back(p);
    trail->listParEatCoins.emplace_back(o);
  }
  trail->PlayEffectEatCoins({0, 1, 2});
  trail->PlayEffectEatCoins({5, 1, 3});
  trail->PlayEffectEatCoins({-5, 1, 4});  // both busy: skipped
  for (ParticleSystem* p : bursts) EXPECT_TRUE(p->IsPlaying());
  EXPECT_EQ(bursts[0]->transform().Position(), (Vector3{0, 1, 2}));
  EXPECT_EQ(bursts[1]->transform().Position(), (Vector3{5, 1, 3}));
  Frames(40, 0.02f);  // the bursts end
  trail->PlayEffectEatCoins({-5, 1, 4});
  EXPECT_EQ(bursts[0]->transform().Position(), (Vector3{-5, 1, 4})) << "the first free one again";
}

}  // namespace
}  // namespace zk::test
