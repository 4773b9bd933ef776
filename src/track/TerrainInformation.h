#pragma once
// One pooled segment: describes itself to the streamer and resets its contents
// (obstacles, coins, pickups) each time it is attached again.

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace zk {

class GameObject;
class BarrierController;
class ItemInformation;

class TerrainInformation : public Behaviour {
 public:
  ZK_BEHAVIOUR(TerrainInformation)

  std::string codeTerrain = "A00";
  float lengthTerrain = 5.0f;
  std::vector<std::string> listTerrainRan;
  int percentRan = 0;
  bool supportMenu = true;
  Ref<GameObject> objectTwoSide;
  Ref<GameObject> containDisplays;
  Ref<GameObject> containInsteads;
  Ref<GameObject> coinDisplays;
  Ref<GameObject> coinInsteads;
  std::vector<Ref<GameObject>> listObjectChilds;

  std::vector<Ref<GameObject>> listDisplays;
  std::vector<Ref<GameObject>> listInsteads;
  std::vector<Vector3> listOriginPointDisplays;
  std::vector<Vector3> listOriginPointInsteads;

  int runReset = 0;
  int typeReset = 0;
  bool startReset = false;
  int handelPerTime = 10;

  /// Collects displays and insteads and records their authored places; once, right after creation.
  void GetStart();
  /// Resets the contents for a new pass: at once, or spread over the next frames when handleSafe.
  void Restart(bool handleSafe);

 protected:
  void Update() override;

 private:
  void AddDisplay(GameObject& o);
  void ResetInstead(size_t index);
  void ResetDisplay(size_t index);

  // The decision component of each display, resolved once by GetStart.
  std::vector<Ref<BarrierController>> displayBarriers_;
  std::vector<Ref<ItemInformation>> displayItems_;
};

}  // namespace zk
