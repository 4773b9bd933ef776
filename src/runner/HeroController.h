#pragma once
// The player character of a run (and, with onlyShowMenu > 0, a display figure on menu pages).

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Object.h"
#include "runner/HeroEnums.h"

namespace zk {

class GameObject;

class HeroController : public Behaviour {
 public:
  ZK_BEHAVIOUR(HeroController)

  // Identity (asset).
  std::string idHero = "001";
  std::string codeBody = "N01";
  float costHero = 10000;
  int noteHero = 0;
  std::vector<Ref<GameObject>> listObjectHide;
  Ref<GameObject> pointShowHero;
  Ref<GameObject> mySkis;

  StatusHero statusHero = StatusHero::run;
  int onlyShowMenu = 0;

  /// Marks a display copy (0 for the runner of a run).
  void SetupShowMenu(int indexValue);
  /// Prepares the runner for a run or for a continue.
  void ReStart();
  /// Ends every power-up on the runner.
  void ResetItemUse();
  /// Plays a menu clip by name and returns its length in seconds.
  float CallAniMenu(const std::string& clip, float speedAni, bool loopAni);
  /// Whether the runner may use a hoverboard now, and uses it.
  void UseSkis();
  void MoveLeft(bool first);
  void MoveRight(bool first);
  void MoveUp(bool first);
  void MoveDown(bool first);

  // Clip names of the menu poses.
  std::string aniActionMenu = "ActionMenu";
  std::string aniOhNoMenu = "OhNoMenu";
  std::string aniRunNormal = "RunNormal";
};

}  // namespace zk
