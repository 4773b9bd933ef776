/*
 * Settles a run's race against one rival and shows the outcome on the win/lose banner. StartRace
 * opens the race; RivalPassed (a win) or EndRace (a loss) then leads to StartView, which sets
 * statusRun so that a later call changes nothing, updates the counters and works out any
 * milestone. Update shows the lose banner as soon as the runner is down but leaves the race open,
 * and loseShown_ keeps StartView from showing it again. The coins are added inside
 * Modules::ShowMessageWinLose, together with the banner.
 */
#include "online/RunEffectViewEnemy.h"

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "online/RivalPanel.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SaturatingMath.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace zk {

void Modules::ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus) {
  if (!panelTextEffectWinLose) return;
  panelTextEffectWinLose->SetActive(true);
  Transform* lines = panelTextEffectWinLose->transform.ChildCount() > 1
                         ? panelTextEffectWinLose->transform.GetChild(1)
                         : nullptr;
  auto line = [lines](int i) -> GameObject* {
    return lines && i < lines->ChildCount() ? &lines->GetChild(i)->gameObject() : nullptr;
  };
  if (GameObject* head = line(0)) {
    if (auto* gradient = head->GetComponent<Gradient>())
      gradient->SetEndColor(typeMessage == 0 ? Color::FromBytes(40, 200, 60) : Color::FromBytes(220, 30, 30));
    SceneOps::SetFont(head, false);
    SceneOps::SetText(head, Tr(typeMessage == 0 ? AllLanguages::playYouWin : AllLanguages::playYouLose));
  }
  // A loss passes an empty title and 0, so both lines are hidden, including those an earlier paid
  // win left visible.
  const bool paid = !textTitle.empty() && valueBonus >= 1;
  SceneOps::Show(line(1), paid);
  SceneOps::Show(line(2), paid);
  if (paid) {
    SceneOps::SetText(line(1), textTitle);
    SceneOps::SetText(line(2), "+" + std::to_string(valueBonus) + " " + Tr(AllLanguages::playCoins));
    totalCoin = SaturatingAdd(totalCoin, valueBonus);
    SaveCoin();
  }
  if (auto* animator = panelTextEffectWinLose->GetComponent<Animator>())
    animator->Play("TextEffectWinLoseRun");
}

RunEffectViewEnemy* RunEffectViewEnemy::Find() {
  PageMainGame* page = PageMainGame::Find();
  GameObject* run = page ? page->containUIPlay.Get() : nullptr;
  return run ? run->GetComponent<RunEffectViewEnemy>() : nullptr;
}

// A jump over milestones pays them together: 10 wins with none paid give 6000, the 1000 of the
// first step plus 5000, and 30 wins give 16000, 15000 or 10000 with 0, 1 or 2 paid. Once a step is
// paid, the new bonusWin closes its branch, so further wins in that range return no coins.
RunEffectViewEnemy::WinBonus RunEffectViewEnemy::WinLadder(int totalWin, int bonusWin) {
  if (totalWin >= 3 && totalWin <= 9 && bonusWin == 0) return {1000, 1, 3};
  if (totalWin >= 10 && totalWin <= 29 && bonusWin < 2) return {bonusWin == 0 ? 6000 : 5000, 2, 10};
  if (totalWin >= 30 && bonusWin < 3) {
    static constexpr int kPay[3] = {16000, 15000, 10000};
    // A negative bonusWin is read as 0 to stay inside kPay; the upper end is held by the test
    // above.
    return {kPay[bonusWin < 0 ? 0 : bonusWin], 3, 30};
  }
  return {0, bonusWin, 0};
}

// Clearing statusRun reopens the race for the new run; with an empty name RivalPassed, EndRace and
// Update return before deciding or showing anything.
void RunEffectViewEnemy::StartRace(const std::string& name, float score) {
  rivalName = name;
  rivalScore = score;
  passed = 0;
  result.clear();
  statusRun = false;
  loseShown_ = false;
}

void RunEffectViewEnemy::RivalPassed(const std::string& name) {
  // Counted before the test, so rivals passed after the decision or in a run without a race still
  // add up.
  ++passed;
  if (rivalName.empty() || statusRun) return;
  Log::Info("online race: passed ", name, " at ", static_cast<long long>(Modules::scorePlayer), " points");
  StartView(true);
}

void RunEffectViewEnemy::EndRace() {
  if (rivalName.empty() || statusRun) return;
  StartView(false);
}

void RunEffectViewEnemy::StartView(bool gameWin) {
  if (statusRun) return;
  statusRun = true;
  mesWin = gameWin;
  stringTitle.clear();
  bonusCoins = 0;
  if (!gameWin) {
    result = "lose";
    ++Modules::loseNow;
    Log::Info("online race: lost against ", rivalName, " (", static_cast<long long>(rivalScore), ")");
    if (!loseShown_) ShowBanner(1, "", 0);
    loseShown_ = true;
  } else {
    result = "win";
    ++Modules::winNow;
    // totalWin stops at 100, while winNow goes on counting. The count is raised before the ladder
    // is asked: the third win arrives as 3 and, with bonusWin 0, pays 1000.
    if (Modules::totalWin <= 99) {
      ++Modules::totalWin;
      const WinBonus bonus = WinLadder(Modules::totalWin, Modules::bonusWin);
      if (bonus.coins > 0) {
        Modules::bonusWin = bonus.bonusWin;
        bonusCoins = bonus.coins;
        stringTitle = Tr(AllLanguages::playWinXTimes);
        if (const size_t q = stringTitle.find('?'); q != std::string::npos)
          stringTitle.replace(q, 1, std::to_string(bonus.times));
      }
      Modules::SaveBonusWinFirst();
    }
    Log::Info("online race: won against ", rivalName, " (", static_cast<long long>(rivalScore), "), wins ",
              Modules::totalWin);
    ShowBanner(0, stringTitle, bonusCoins);
  }
  if (audioEffect) Modules::PlayAudioClipFree(audioEffect);
}

void RunEffectViewEnemy::ShowBanner(int typeMessage, const std::string& title, int bonus) {
  Modules::ShowMessageWinLose(typeMessage, title, bonus);
  // The banner's "Rival" row shows whom the race was against; the backing reaches down
  // to the milestone's lines when they show.
  if (GameObject* banner = Modules::panelTextEffectWinLose) {
    if (Transform* strip = banner->transform.Find("Strip"))
      if (auto* rect = strip->gameObject().GetComponent<RectTransform>())
        rect->SetSizeDelta({rect->SizeDelta().x, bonus > 0 && !title.empty() ? 250.f : 170.f});
    if (Transform* rival = banner->transform.Find("Rival")) {
      if (Transform* avatar = rival->Find("Avatar"))
        if (auto* image = avatar->gameObject().GetComponent<Image>()) {
          // The panel's picture is null while a download is under way, hence the fallback.
          const PictureRef shown = RivalPanel::AvatarPicture();
          image->SetPicture(shown ? shown : Modules::iconAvatarNull);
        }
      if (Transform* name = rival->Find("TextName"))
        SceneOps::SetText(&name->gameObject(), RivalPanel::Upper(rivalName));
    }
  }
}

void RunEffectViewEnemy::Update() {
  if (rivalName.empty() || statusRun) return;
  // The runner is down: the race is lost unless a continue brings the run back.
  if (Modules::statusGame == StatusGame::over && !loseShown_) {
    loseShown_ = true;
    ShowBanner(1, "", 0);
  } else if (Modules::statusGame == StatusGame::play) {
    // After a continue, the next fall must show the banner again.
    loseShown_ = false;
  }
}

}  // namespace zk
