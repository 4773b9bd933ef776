/*
 * Fills a HighItemsController with what it shows and plays for pickups in the air: coins,
 * power-ups, particle effects and two sounds. Everything is created up front as an inactive child
 * of the controller and entered in its lists; placing, showing and playing are left to others.
 * Build appends to those lists, so a second call on the same controller would double the pools.
 */
#include "content/track/AirPickups.h"

#include <cstdint>

#include "content/track/TrackColliders.h"
#include "content/track/TrackGeometry.h"
#include "content/track/TrackLook.h"
#include "content/track/TrackMeshes.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSynth.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ParticleRenderer.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"

namespace zk::AirPickups {

namespace {

// Enough coins for every trail piece between 50 ahead and 10 behind the runner
// (one per 5 units), with room for the halfway coins of lane changes.
constexpr int kAirCoins = 16;
constexpr int kRevealEffects = 8, kEatCoinEffects = 8, kEatItemEffects = 4;
// The power-ups that may come along the trail; two of each so that two lanes can
// show the same kind.
constexpr TypeItems kAirItems[] = {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                                   TypeItems::jetpack, TypeItems::hoverbike};

// The mesh sits on a child of its own, so meshShow can be switched apart from the root, which
// carries the trigger and the item data.
GameObject* AirPiece(const char* name, TypeItems kind, const TrackVisual& mesh, Transform& pool) {
  GameObject* o = GameObject::Create(name, &pool);
  auto* item = o->AddComponent<ItemInformation>();
  item->typeItem = kind;
  item->heightItem = true;
  item->speedRotate = kind == TypeItems::coin ? 180.f : 90.f;
  GameObject* model = GameObject::Create("Mesh", &o->transform);
  TrackMeshes::Attach(*model, mesh);
  item->meshShow = model;
  TrackColliders::AddPickupTrigger(*o, kind);
  o->SetActive(false);
  return o;
}

// A one-shot effect: it neither loops nor starts on waking, so it has to be activated and played
// for each use.
GameObject* Effect(const char* name, Transform& pool, Color color, int count, float speed, float size,
                   uint32_t seed) {
  GameObject* o = GameObject::Create(name, &pool);
  auto* p = o->AddComponent<ParticleSystem>();
  p->playOnAwake = false;
  p->looping = false;
  p->duration = 0.4f;
  p->startLifetime = 0.4f;
  p->startSpeed = speed;
  p->startSize = size;
  p->startColor = color;
  p->gravityModifier = 0.3f;
  // No steady stream; the single burst at time 0 releases all count particles at once.
  p->rateOverTime = 0;
  p->bursts = {{0.f, count}};
  p->coneAngle = 80;
  // In world space, particles already released stay on their own path when the effect object is
  // moved.
  p->simulationSpace = ParticleSimulationSpace::World;
  p->seed = seed;
  o->AddComponent<ParticleRenderer>();
  o->SetActive(false);
  return o;
}

// Two notes, the first taking 40 percent of the time and the second 60: at 0.3 seconds that is
// 0.12 and 0.18.
AudioClipRef Chime(const char* name, float from, float to, float seconds) {
  using namespace AudioSynth;
  AudioClipRef a = Tone("a", Waveform::Sine, from, seconds * 0.4f, 0.3f);
  AudioClipRef b = Tone("b", Waveform::Sine, to, seconds * 0.6f, 0.3f);
  // The envelope lies over the joined clip rather than over each tone, so both notes sound as one
  // chime.
  return WithEnvelope(*Concat(name, {a, b}), {0.003f, seconds * 0.2f, 0.5f, seconds * 0.5f});
}

}  // namespace

void Build(HighItemsController& controller) {
  Transform& pool = controller.transform();
  const TrackLook& look = LookByName("");
  // One visual is made per kind and handed to all its pieces, instead of building the geometry for
  // each copy.
  const TrackVisual coin = TrackMeshes::Make(TrackGeometry::Coin(look));
  for (int i = 0; i < kAirCoins; ++i)
    controller.listCoins.emplace_back(AirPiece("AirCoin", TypeItems::coin, coin, pool));
  // Five kinds with two copies each give 10 entries, the copies of a kind next to each other.
  for (TypeItems kind : kAirItems) {
    const TrackVisual mesh = TrackMeshes::Make(TrackGeometry::Pickup(kind, look));
    for (int copy = 0; copy < 2; ++copy)
      controller.listItems.emplace_back(AirPiece(ToString(kind), kind, mesh, pool));
  }
  // The seed runs on through all three loops, so the 20 effects get 101 to 120 and no two share a
  // random sequence.
  uint32_t seed = 101;
  for (int i = 0; i < kRevealEffects; ++i)
    controller.listParCoins.emplace_back(
        Effect("ParCoin", pool, Color::FromBytes(255, 250, 200), 6, 1.5f, 0.25f, seed++));
  for (int i = 0; i < kEatCoinEffects; ++i)
    controller.listParEatCoins.emplace_back(
        Effect("ParEatCoin", pool, Color::FromBytes(255, 210, 50), 10, 4.f, 0.3f, seed++));
  for (int i = 0; i < kEatItemEffects; ++i)
    controller.listParEatItems.emplace_back(
        Effect("ParEatItem", pool, Color::FromBytes(120, 230, 255), 24, 6.f, 0.45f, seed++));
  // The coin sound rises by a fourth (1320 to 1760, 4 to 3) and the item sound by a fifth (660 to
  // 990, 3 to 2), lower and longer, which keeps them apart by ear.
  controller.audioEatCoins = Chime("EatCoin", 1320.f, 1760.f, 0.12f);
  controller.audioEatItems = Chime("EatItem", 660.f, 990.f, 0.3f);
}

}  // namespace zk::AirPickups
