/*
 * Holds the list of billboard sources being drawn, with each source storing its own slot in it;
 * the destructor also removes the source, so no dead pointer stays listed.
 */
#include "platform/scene/Billboard.h"

namespace zk {

namespace {
Registry<BillboardSource>& Live() {
  static Registry<BillboardSource> registry;
  return registry;
}
}  // namespace

BillboardSource::~BillboardSource() { Live().Remove(this, registrySlot_); }
void BillboardSource::RegisterBillboards() { Live().Add(this, registrySlot_); }
void BillboardSource::UnregisterBillboards() { Live().Remove(this, registrySlot_); }
const std::vector<BillboardSource*>& BillboardSource::All() { return Live().Items(); }

}  // namespace zk
