#pragma once
// Identity of a hoverboard template: its id, price, info text and badge.

#include <string>

#include "platform/Component.h"
#include "platform/Picture.h"

namespace zk {

class SkisController : public Component {
 public:
  const char* TypeName() const override { return "SkisController"; }
  std::string idSkis = "001";
  float costSkis = 10000;
  /// Index of its text in the hoverboard info texts.
  int noteSkis = 0;
  PictureRef iconSale;
};

}  // namespace zk
