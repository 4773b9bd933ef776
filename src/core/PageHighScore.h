#pragma once
// The page after a run that beat the best score: the new best counts up, the
// player's character runs in, and a tap leads on to the next page.

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace zk {

class GameObject;

class PageHighScore : public Behaviour {
 public:
  ZK_BEHAVIOUR(PageHighScore, ZK_METHOD(PageHighScore, CallStart), ZK_METHOD(PageHighScore, TapToContinue),
               ZK_METHOD(PageHighScore, MovePageOver), ZK_METHOD(PageHighScore, ChangeAllLanguage))

  /// The label with an EffectUpScore that counts up to the new best.
  Ref<GameObject> textHighScore;
  Vector3 pointBeginHero{0, 0, 0};
  Vector3 pointShowHero{0, 0, 0};
  /// Degrees.
  Vector3 angleBeginHero{0, 0, 0};
  float speedMove = 3.0f;
  Ref<GameObject> myHero;
  Ref<GameObject> textTitleHighScore, textTapToContinue;

  /// Opens the page: localized texts, the count-up to Modules::totalScore, and a
  /// fresh copy of the selected character placed at pointBeginHero, running.
  void CallStart();
  /// The page's tap control and the back key: the button sound, then MovePageOver.
  void TapToContinue();
  /// Hides this page and starts the mystery-box page when boxes were collected,
  /// otherwise the results page.
  void MovePageOver();
  /// Title and hint in the current language and its display font.
  void ChangeAllLanguage();

 protected:
  void Update() override;
};

}  // namespace zk
