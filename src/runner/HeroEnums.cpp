/*
 * Turns the runner's enum values into their declared names. Each ToString casts its value to an
 * int and passes it with its own table to one shared lookup, so a name's position in a table must
 * equal the enum's number. The results are string literals, which live as long as the program and
 * need no freeing.
 */
#include "runner/HeroEnums.h"

#include <iterator>

namespace zk {

namespace {
// N is deduced from the table passed in, so the bound follows its length. The ten StatusHero names
// accept 0 to 9: 9 gives "fallC", while 10 or -1 gives "?" instead of a read outside the array.
template <size_t N>
const char* Name(const char* const (&names)[N], int value) {
  return value >= 0 && value < static_cast<int>(N) ? names[value] : "?";
}

const char* const kStatusHero[] = {"idle",  "run",  "jump",  "down",  "left",
                                   "right", "fall", "fallA", "fallB", "fallC"};
const char* const kTypeCollider[] = {"top", "bottom", "right", "left", "front", "slower"};
const char* const kTypeFalling[] = {"front", "back", "backScene", "policeCatch"};
const char* const kTypeAniRun[] = {
    "none",
    "idleMenu",
    "runNormal",
    "runMagnet",
    "runSkis",
    "runSkisMagnet",
    "runRocket",
    "runRocketMagnet",
    "runCable",
    "runCableMagnet",
    "runJumper",
    "runBonus",
    "jumpNormal",
    "jumpPower",
    "jumpMagnet",
    "jumpMagnetPower",
    "jumpSkis",
    "jumpSkisPower",
    "jumpSkisMagnet",
    "jumpSkisMagnetPower",
    "fallNormal",
    "fallMagnet",
    "fallSkis",
    "fallSkisMagnet",
    "fallRocket",
    "fallCable",
    "fallJumper",
    "moveNormalLeft",
    "moveMagnetLeft",
    "moveSkisLeft",
    "moveSkisMagnetLeft",
    "moveRocketLeft",
    "moveRocketMagnetLeft",
    "moveCableLeft",
    "moveCableMagnetLeft",
    "moveNormalRight",
    "moveMagnetRight",
    "moveSkisRight",
    "moveSkisMagnetRight",
    "moveRocketRight",
    "moveRocketMagnetRight",
    "moveCableRight",
    "moveCableMagnetRight",
    "downNormal",
    "downMagnet",
    "downSkis",
    "downSkisMagnet",
    "callSkis",
    "balloonUp",
    "balloonDown",
    "balloonDriver",
    "seeSideLeft",
    "seeSideRight",
    "wallLeftSkis",
    "wallRightSkis",
    "wallLeftSkisMagnet",
    "wallRightSkisMagnet",
    "dieFront",
    "dieBack",
    "dieBackScene",
    "dieCatch",
};
// dieCatch is 60, so 61 names are required. This catches a missing or extra name but not two
// swapped ones, and the other three tables have no such check.
static_assert(std::size(kTypeAniRun) == static_cast<size_t>(TypeAniRun::dieCatch) + 1);
}  // namespace

const char* ToString(StatusHero value) { return Name(kStatusHero, static_cast<int>(value)); }
const char* ToString(TypeCollider value) { return Name(kTypeCollider, static_cast<int>(value)); }
const char* ToString(TypeFalling value) { return Name(kTypeFalling, static_cast<int>(value)); }
const char* ToString(TypeAniRun value) { return Name(kTypeAniRun, static_cast<int>(value)); }

}  // namespace zk
