// A report asked for after the engine that booted the game is gone reads nothing of it.

#include <gtest/gtest.h>

#include <memory>

#include "content/GameBoot.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"

namespace zk::test {
namespace {

TEST(GameReport, AfterItsEngineIsGoneTheReportHoldsNoneOfItsStates) {
  PlayerPrefs::SetBackend(nullptr);
  {
    Engine booted;
    BootGame(booted, {});
    booted.Step(1.f / 60);
    Json report = Json::MakeObject();
    AddGameReport(report);
    ASSERT_GE(report.Get("states")->Size(), 1u);  // the recorder holds the state the game started in
  }
  // Another engine runs now, without a game in it; then none at all.
  auto other = std::make_unique<Engine>();
  Json report = Json::MakeObject();
  AddGameReport(report);
  EXPECT_EQ(report.Get("states")->Size(), 0u);
  other.reset();
  Json bare = Json::MakeObject();
  AddGameReport(bare);
  EXPECT_EQ(bare.Get("states")->Size(), 0u);
  EXPECT_EQ(bare.Get("scene")->AsString(), "");
}

}  // namespace
}  // namespace zk::test
