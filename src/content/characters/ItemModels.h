#pragma once
// The power-up models a runner wears: sneakers, the coin magnet, the jetpack and
// the hoverbike, each with a fitting for every body code of the roster.

#include "platform/Engine.h"
#include "track/TypeMagnet.h"

namespace zk {

class GameObject;
struct RosterContent;

namespace ItemModels {

enum class Kind { shoeLeft, shoeRight, magnet, rocket, cable };

/// Name of the kind's template under the roster holder ("ItemShoeLeft", ...).
const char* TemplateName(Kind kind);
/// The kind's template, with one setupItem entry per body code of the roster.
PrefabRef Prefab(Kind kind, const RosterContent& roster);
/// Gives a worn model its coin puller of the given kind, with the game's reach and speed.
void AddCoinPuller(GameObject& model, TypeMagnet kind);

}  // namespace ItemModels

}  // namespace zk
