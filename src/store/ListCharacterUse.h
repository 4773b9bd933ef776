#pragma once
// The rosters: the character and hoverboard templates, kept across scene changes,
// handed to the shared state when the holder starts.

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class GameObject;
class ListCharacterUse : public Behaviour {
 public:
  ZK_BEHAVIOUR(ListCharacterUse)

  std::vector<Ref<GameObject>> listHeroUse;
  std::vector<Ref<GameObject>> listSkisUse;

 protected:
  /// Copies both rosters into Modules.
  void Start() override;
};

}  // namespace zk
