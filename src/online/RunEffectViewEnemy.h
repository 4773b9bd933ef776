#pragma once
// The online race of a run: the run's first rival on the score-to-beat panel is
// the opponent. Passing its score wins the race (a win counted for the next score
// post, the win ladder's coin milestones, the "you win" banner); a run that ends
// before that loses it (a loss counted, the "you lose" banner when the runner
// goes down). Each run's race is decided once.

#include <string>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/audio/AudioClip.h"

namespace zk {

class RunEffectViewEnemy : public Behaviour {
 public:
  ZK_BEHAVIOUR(RunEffectViewEnemy, ZK_METHOD(RunEffectViewEnemy, EndRace))

  Color colorWin = Color(0.2f, 0.85f, 0.3f, 1);
  Color colorLose = Color(0.92f, 0.24f, 0.22f, 1);
  AudioClipRef audioEffect;
  /// The race of this run has been decided.
  bool statusRun = false;
  /// The last decided race was a win.
  bool mesWin = true;
  /// The milestone title of the last win ("" when it paid nothing).
  std::string stringTitle;
  int bonusCoins = 0;

  /// The raced rival ("" when the run has no rival), its score, the rivals passed in
  /// this run and the race's result: "", "win" or "lose".
  std::string rivalName;
  float rivalScore = 0;
  int passed = 0;
  std::string result;

  /// A new race against `name` (its score `score`); an empty name clears the race.
  void StartRace(const std::string& name, float score);
  /// The run's score reached a rival of the ladder: the first one raced wins the race.
  void RivalPassed(const std::string& name);
  /// The run has ended for good: a race still open is lost.
  void EndRace();
  /// Decides the race (once per race): counters, the win ladder, banner and sound.
  void StartView(bool gameWin);

  struct WinBonus {
    int coins = 0;
    /// The milestone reached (0 to 3) and the wins it stands for (3, 10, 30; 0 for none).
    int bonusWin = 0;
    int times = 0;
  };
  /// What the new win count `totalWin` pays with `bonusWin` milestones already paid.
  static WinBonus WinLadder(int totalWin, int bonusWin);

  /// The race of the main screen's run interface, or null.
  static RunEffectViewEnemy* Find();

 protected:
  void Update() override;

 private:
  /// The banner (Modules::ShowMessageWinLose) with the raced rival's picture and name.
  void ShowBanner(int typeMessage, const std::string& title, int bonus);
  bool loseShown_ = false;
};

}  // namespace zk
