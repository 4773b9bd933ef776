#pragma once
// A fresh memory store and a fake device with a fixed clock, in a running engine.

#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "support/FreshGameState.h"

namespace zk::test {

class ProgressFixture : public ::testing::Test {
 protected:
  Engine engine;
  FakeDevice* device = nullptr;

  void SetUp() override {
    RestoreGameState();
    auto d = std::make_unique<FakeDevice>();
    device = d.get();
    device->now = {2026, 12, 23, 10, 30, 0};
    Device::SetBackend(std::move(d));
  }
  void TearDown() override {
    PlayerPrefs::SetBackend(nullptr);
    Device::SetBackend(nullptr);
  }
};

}  // namespace zk::test
