/*
 * Builds the rival lists in steps: a reset clears them, a task posts the best score, and a
 * one-second poll waits for that post before the country list is requested. The three Modules
 * lists are parallel, so one index names one rival in each of them.
 */
#include "online/LoadListEnemy.h"

#include <charconv>
#include <cmath>

#include "core/Modules.h"
#include "online/RivalPanel.h"
#include "online/ScoreExchanges.h"
#include "platform/Log.h"
#include "platform/services/HttpClient.h"

namespace zk {

void LoadListEnemy::CallStart() {
  ++generation_;
  statusPost = false;
  // A poll left over from the previous reset would otherwise run beside the new one and fetch the
  // list a second time.
  CancelInvoke("PostScoreWorld");
  Modules::fbAvatarEnemy.clear();
  Modules::fbNameEnemy.clear();
  Modules::fbHighScore.clear();
  if (Modules::countryEnemy != 1) return;
  StartTask(PostTask(generation_));
  PostScoreWorld();
}

Task LoadListEnemy::PostTask(int generation) {
  bool posted = false;
  co_await PostScore(&posted);
  if (generation == generation_) statusPost = posted;
}

void LoadListEnemy::PostScoreWorld() {
  if (!statusPost) {
    Invoke("PostScoreWorld", 1.0f);
    return;
  }
  const int generation = generation_;
  StartTask(FetchScoreList(ScoreServerUrl(Modules::linkGetCountry), CountryListForm(),
                           [this, generation](std::vector<ScoreRow> rows) {
                             if (generation == generation_) AddRows(rows);
                           }));
}

int LoadListEnemy::AddRows(const std::vector<ScoreRow>& rows) {
  const long best = std::lround(Modules::totalScore);
  int taken = 0;
  for (const ScoreRow& row : rows) {
    int score = 0;
    const char* end = row.score.data() + row.score.size();
    const auto [at, error] = std::from_chars(row.score.data(), end, score);
    // from_chars stops at the first character it cannot use, so "12a" parses as 12 and only at !=
    // end rejects it.
    if (row.score.empty() || error != std::errc() || at != end) {
      Log::Warn("rival ladder: row ", row.rank, " has the score \"", RivalPanel::ForLog(row.score),
                "\", not a whole number; the rest of the list is left out");
      break;
    }
    if (static_cast<float>(score) < Modules::totalScore) continue;
    // With a best of 500.6, best is 501: the player's own row of 501 passes the test above and is
    // dropped here by name, while another player's 501 stays.
    if (row.name == Modules::fbName && score == best) continue;  // the player's own entry
    Modules::fbNameEnemy.push_back(row.name);
    Modules::fbHighScore.push_back(static_cast<float>(score));
    Modules::fbAvatarEnemy.push_back(row.avatarUrl);
    ++taken;
  }
  return taken;
}

}  // namespace zk
