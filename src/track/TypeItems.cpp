/*
 * Maps item kinds to text names and back through one table indexed by enum value, so its order
 * must match TypeItems.
 */
#include "track/TypeItems.h"

#include <cstring>

namespace zk {

namespace {
const char* const kNames[] = {"coin",       "key",       "sneaker",    "magnet",       "jetpack",
                              "trampoline", "xpoint",    "hoverboard", "scoreBooster", "headStart",
                              "mysteryBox", "hoverbike", "balloon",    "missions",     "challenge",
                              "nextGate",   "roadBonus", "boxBonus",   "startTunner",  "endTunner"};
constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
}  // namespace

const char* ToString(TypeItems kind) {
  const int i = static_cast<int>(kind);
  // Values outside the table, such as -1 or 20, give "unknown".
  return i >= 0 && i < kCount ? kNames[i] : "unknown";
}

// Matching is exact and case-sensitive; on failure out is left untouched.
bool ParseTypeItems(const char* name, TypeItems& out) {
  for (int i = 0; i < kCount; ++i)
    if (std::strcmp(name, kNames[i]) == 0) {
      out = static_cast<TypeItems>(i);
      return true;
    }
  return false;
}

}  // namespace zk
