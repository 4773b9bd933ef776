// Saves inside a batch scope reach the backend as one flush, when the outermost scope ends.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/PlayerPrefs.h"

namespace zk {
namespace {

// Records, at each flush, the keys set since the previous one.
class FlushLog final : public PreferenceBackend {
 public:
  // Belongs to the fixture, because the backend itself is handed over to PlayerPrefs and the test
  // keeps no pointer to it.
  std::vector<std::vector<std::string>>* flushes;
  explicit FlushLog(std::vector<std::vector<std::string>>* out) : flushes(out) {}
  std::optional<std::string> GetString(std::string_view) const override { return std::nullopt; }
  std::optional<int> GetInt(std::string_view) const override { return std::nullopt; }
  // Keeps the key and drops the value, in call order and without merging repeats; the tests
  // compare only how keys are grouped.
  void SetString(std::string_view key, std::string_view) override { dirty_.emplace_back(key); }
  void SetInt(std::string_view key, int) override { dirty_.emplace_back(key); }
  bool HasKey(std::string_view) const override { return false; }
  bool Empty() const override { return true; }
  void DeleteKey(std::string_view key) override { dirty_.emplace_back(key); }
  void DeleteAll() override {}
  // Pushes a group even when nothing changed, so a needless flush shows up as an empty entry and
  // breaks the comparison.
  bool Flush() override {
    flushes->push_back(dirty_);
    dirty_.clear();
    return true;
  }

 private:
  std::vector<std::string> dirty_;
};

using Flushes = std::vector<std::vector<std::string>>;

class PreferenceBatch : public ::testing::Test {
 protected:
  Flushes flushes;
  void SetUp() override { PlayerPrefs::SetBackend(std::make_unique<FlushLog>(&flushes)); }
  void TearDown() override {
    // That last flush writes through the pointer into the fixture's vector, so the backend has to
    // go here, while the vector is still alive.
    PlayerPrefs::SetBackend(nullptr);  // flushes the recorder once more
  }
  void SaveKey(const char* key) {
    PlayerPrefs::SetString(key, "v");
    EXPECT_TRUE(PlayerPrefs::Save());
  }
};

TEST_F(PreferenceBatch, SavesInsideNestedScopesAreOneFlushAtTheOutermostEnd) {
  SaveKey("before");
  {
    PlayerPrefs::BatchScope outer;
    SaveKey("a");
    {
      PlayerPrefs::BatchScope inner;
      SaveKey("b");
      PlayerPrefs::DeleteKey("c");
      PlayerPrefs::Save();
    }
    EXPECT_TRUE(PlayerPrefs::InBatch());
    // The one entry is the flush of the first key, saved before a scope was open.
    EXPECT_EQ(flushes.size(), 1u) << "the inner scope's end handed its part over alone";
    SaveKey("d");
  }
  EXPECT_FALSE(PlayerPrefs::InBatch());
  SaveKey("after");
  // Four saves inside the outer scope arrive as one group, in call order, with the deleted key c
  // among the changes.
  EXPECT_EQ(flushes, (Flushes{{"before"}, {"a", "b", "c", "d"}, {"after"}}));
}

TEST_F(PreferenceBatch, AScopeWithoutASaveFlushesNothing) {
  {
    PlayerPrefs::BatchScope unit;
    PlayerPrefs::SetString("unsaved", "v");
  }
  EXPECT_TRUE(flushes.empty());
  // The change was kept, not lost, when the scope ended; it reaches the backend's flush with the
  // next save.
  PlayerPrefs::Save();
  EXPECT_EQ(flushes, (Flushes{{"unsaved"}}));
}

TEST(PreferenceBatchDeathTest, WaitingForTheDiskInsideAScopeStops) {
  // Saves are held back until the scope ends, so waiting for them inside it is refused by stopping
  // the program.
  EXPECT_DEATH(
      {
        PlayerPrefs::BatchScope unit;
        PlayerPrefs::WaitUntilWritten();
      },
      "inside a batch of saves");
}

}  // namespace
}  // namespace zk
