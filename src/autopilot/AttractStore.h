#pragma once
// The saved progress during an attract run: reads see the player's store, writes
// land in memory and are dropped at the end, so the run that played itself leaves
// coins, best score, missions and the track's resume point as they were.

#include <memory>

namespace zk {

class PreferenceBackend;

class AttractStore {
 public:
  AttractStore();
  ~AttractStore();
  AttractStore(const AttractStore&) = delete;
  AttractStore& operator=(const AttractStore&) = delete;

  /// Puts the layer over the player's store.
  void Begin();
  /// Drops what was written since Begin and puts the player's store back.
  void End();
  bool Active() const { return real_ != nullptr; }

 private:
  std::unique_ptr<PreferenceBackend> real_;
};

/// A store that reads through to base and keeps its own writes (and deletions) in memory.
std::unique_ptr<PreferenceBackend> MakeOverlayPreferences(const PreferenceBackend& base);

}  // namespace zk
