#pragma once
// The ladder of rivals for the next run. At every run reset the best score is
// posted and then the country list fetched; the players of that list at or above
// the player's best become the targets (fbNameEnemy, fbAvatarEnemy, fbHighScore),
// in reply order, so that with the server's best-first list the next target is last.

#include <vector>

#include "online/ScoreList.h"
#include "platform/Behaviour.h"
#include "platform/Task.h"

namespace zk {

class LoadListEnemy : public Behaviour {
 public:
  ZK_BEHAVIOUR(LoadListEnemy, ZK_METHOD(LoadListEnemy, CallStart), ZK_METHOD(LoadListEnemy, PostScoreWorld))

  /// The score post of this reset was answered.
  bool statusPost = false;

  /// Empties the ladder and, with the country competitor setting on, posts the best
  /// score and fetches the country list (called by every run reset).
  void CallStart();
  /// Waits (one second at a time) for the post, then fetches the country list.
  void PostScoreWorld();

  /// Appends the rows scoring at least the best score to the ladder, in order, and
  /// returns how many it took. The player's own row (the stored name with the rounded
  /// best score) is no rival and is skipped. A score that is not a 32-bit integer ends
  /// the list at that row, with one log line.
  static int AddRows(const std::vector<ScoreRow>& rows);

 private:
  Task PostTask(int generation);
  /// Bumped by every reset: replies that belong to an earlier one are dropped.
  int generation_ = 0;
};

}  // namespace zk
