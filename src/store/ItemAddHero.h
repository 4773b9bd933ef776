#pragma once
// How an item model (hoverboard, sneakers, magnet, jetpack, hoverbike) hangs on a
// figure: one entry per body code.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zk {

struct SetupItemBody {
  std::string codeBody;
  std::string nameBoneAdd;
  Vector3 localPoint;
  Vector3 localAngle;
  Vector3 localScale{1, 1, 1};
};

class ItemAddHero : public Component {
 public:
  const char* TypeName() const override { return "ItemAddHero"; }
  std::vector<SetupItemBody> setupItem;
};

}  // namespace zk
