/*
 * Fills the results page and keeps its score lists up to date. CallStart sets labels, counters and
 * the character, starts the post of the score and then calls PostScoreWorld, which checks once a
 * second until statusPost_ is true and fetches the country, world and multiplayer lists. Each
 * reply goes to BuildList, which replaces that tab's panel, loads avatars in separate tasks and
 * notes the player's own row for ScrollToStart. The double-coins button blinks through a call that
 * reschedules itself until it is cancelled by a reward, a new opening or the page being disabled.
 */
#include "online/PageAchievement.h"

#include <algorithm>
#include <cmath>

#include "core/CurrentText.h"
#include "core/EffectUpScore.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "i18n/TextLoading.h"
#include "online/ListScroll.h"
#include "online/ScoreExchanges.h"
#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "runner/HeroController.h"
#include "track/ShadowFixed.h"

namespace zk {

namespace {

// Rounds to the nearest whole number, halves away from zero: 12.5 gives "13". BuildList compares
// this text with the score column, so its format matters beyond display.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::lround(value))); }

void StartCountUp(const Ref<GameObject>& label, float target) {
  if (auto* effect = label ? label->GetComponent<EffectUpScore>() : nullptr) effect->StartEffect(target);
}

void SetGraphicColor(GameObject* object, Color c) {
  if (auto* g = object ? object->GetComponent<Graphic>() : nullptr) g->SetColor(c);
}

// Passes null through, so lookups can be chained: a missing "Content" makes the following search
// for "Item" return null too.
GameObject* Child(GameObject* object, std::string_view path) {
  Transform* t = object ? object->transform.Find(path) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

void ShowLoading(const Ref<GameObject>& panel) {
  SceneOps::Show(panel, true);
  if (auto* loading = panel ? panel->GetComponentInChildren<TextLoading>(true) : nullptr)
    loading->CallStart();
}

}  // namespace

void PageAchievement::ChangeAllLanguage() {
  const std::pair<Ref<GameObject>*, const Texts*> labels[] = {
      {&textPlay, &AllLanguages::menuPlay},
      {&textScore, &AllLanguages::topScore},
      {&textDoubleCoin, &AllLanguages::topDoubleCoin},
      {&textNoName, &AllLanguages::topNoName},
      {&textTop[Friend], &AllLanguages::topTopFriend},
      {&textTop[Country], &AllLanguages::topTopCountry},
      {&textTop[World], &AllLanguages::topTopWorld},
      {&textTop[Multiplayer], &AllLanguages::topTopMultiplayer},
  };
  for (const auto& [label, texts] : labels) {
    SceneOps::SetFont(*label, false);
    SceneOps::SetText(*label, Tr(*texts));
  }
  for (Ref<GameObject>& label : textLoading) {
    SceneOps::SetFont(label, false);
    SceneOps::SetText(label, Tr(AllLanguages::topLoading));
  }
}

// Modules::showScorePlay selects the run's figures or the totals. It is read once into afterRun
// and cleared further down, so opening the page again without a new run shows the totals and a
// disabled double-coins button.
void PageAchievement::CallStart() {
  openFrame_ = Engine::Current().FrameCount();
  ChangeAllLanguage();
  // BlinkDoubleCoin schedules its own next call. Without this cancel, opening the page twice would
  // leave two chains running and the colours would switch too often.
  CancelInvoke("BlinkDoubleCoin");
  const bool afterRun = Modules::showScorePlay;
  const float coins =
      afterRun ? static_cast<float>(Modules::coinPlayer) : static_cast<float>(Modules::totalCoin);
  const float score = afterRun ? static_cast<float>(Modules::scorePlayer) : Modules::totalScore;
  if (afterRun) {
    SceneOps::SetInteractable(doubleCoin, true);
    BlinkDoubleCoin();
  } else {
    ApplyBlink(false);
    SceneOps::SetInteractable(doubleCoin, false);
  }
  SceneOps::SetText(textKey, Whole(static_cast<float>(Modules::totalKey)));
  SceneOps::SetText(textCoin, Whole(static_cast<float>(Modules::totalCoin)));
  StartCountUp(textHighScore, score);
  StartCountUp(textHighCoin, coins);
  SceneOps::SetText(fbScore, Whole(Modules::totalScore));
  ShowHero(afterRun);
  Modules::showScorePlay = false;
  // A tab that already has a list keeps it visible while newer rows are fetched; the loading panel
  // is only for tabs without one.
  for (Tab tab : {Country, World, Multiplayer}) {
    if (!panelTop_[tab])
      ShowLoading(panelLoading[tab]);
    else
      SceneOps::Show(panelLoading[tab], false);
  }
  if (gameObject().ActiveInHierarchy()) {
    StartTask(PostAndRecord());
  }
  PostScoreWorld();
}

// The flag lives in the coroutine frame, so its address stays valid while PostScore is awaited.
// statusPost_ takes the latest result, whereas posted_ stays true after one success.
Task PageAchievement::PostAndRecord() {
  bool ok = false;
  co_await PostScore(&ok);
  statusPost_ = ok;
  posted_ = posted_ || ok;
}

// Replaces the figure on show. The first asset whose idHero equals codeHeroUse is copied; with no
// match the old figure is still removed and none takes its place.
void PageAchievement::ShowHero(bool afterRun) {
  if (GameObject* old = mainCharacter_) {
    if (auto* shadow = old->GetComponent<ShadowFixed>()) shadow->RemoveShadow();
    Engine::Current().Destroy(old);
    mainCharacter_.Reset();
  }
  for (const Ref<GameObject>& asset : Modules::listHeroUse) {
    auto* hero = asset ? asset->GetComponent<HeroController>() : nullptr;
    if (!hero || hero->idHero != Modules::codeHeroUse) continue;
    Transform* holder = container ? &container->transform : nullptr;
    GameObject* copy = nullptr;
    // After a run the stunned model is preferred. If there is none, or the copy fails, the
    // character asset is copied instead, and only that copy gets the menu pose.
    if (afterRun && hero->modelIdelStun) copy = Engine::Current().Instantiate(*hero->modelIdelStun, holder);
    // A stunned model that is no template of its own: the character itself, posed for show.
    const bool menuPose = !copy;
    if (!copy) copy = Engine::Current().Instantiate(*asset, holder);
    if (!copy) break;
    copy->SetActive(true);
    copy->transform.SetPosition(pointShowHero);
    copy->transform.SetLocalScale(scaleShowHero);
    copy->transform.SetEulerAngles({0, 180, 0});
    if (menuPose)
      if (auto* figure = copy->GetComponent<HeroController>()) {
        figure->SetupShowMenu(2);
        figure->CallAniMenu(figure->aniIdleMenu, 1.0f, true);
      }
    mainCharacter_ = copy;
    break;
  }
}

// Reschedules itself until the post has succeeded, so a failed post leaves it polling until
// OnDisable cancels the call. The fetches are separate tasks, so one slow list does not hold up
// the others.
void PageAchievement::PostScoreWorld() {
  if (!statusPost_) {
    Invoke("PostScoreWorld", 1.0f);
    return;
  }
  if (!gameObject().ActiveInHierarchy()) return;
  const std::pair<Tab, const std::string*> lists[] = {{Country, &Modules::linkGetCountry},
                                                      {World, &Modules::linkGet},
                                                      {Multiplayer, &Modules::linkGetDataMultiplayer}};
  for (const auto& [tab, link] : lists) {
    // Gives the callback an ordinary variable to capture instead of the structured binding.
    const Tab t = tab;
    StartTask(FetchScoreList(ScoreServerUrl(*link), t == Country ? CountryListForm() : ScoreListForm(),
                             [this, t](std::vector<ScoreRow> rows) { BuildList(t, rows); }));
  }
}

// Builds the new panel from the tab's template. An empty result returns before anything is torn
// down, so an existing list survives it. Past that point the avatars, own row and old panel are
// dropped first, and a failed copy of the template leaves the tab without a list.
void PageAchievement::BuildList(Tab tab, const std::vector<ScoreRow>& rows) {
  if (rows.empty()) {
    if (tab == Country) ShowLoading(panelLoading[tab]);
    return;
  }
  if (!listTemp[tab]) return;
  avatars_[tab].clear();
  ownLine_[tab] = -1;
  ownRow_[tab].Reset();
  if (tab == World) rank_ = 0;  // the newest world list decides the player's place
  if (GameObject* old = panelTop_[tab]) Engine::Current().Destroy(old);
  GameObject* panel =
      Engine::Current().Instantiate(*listTemp[tab], parentList[tab] ? &parentList[tab]->transform : nullptr);
  if (!panel) return;
  panel->SetActive(true);
  panelTop_[tab] = panel;
  GameObject* content = Child(panel, "Content");
  GameObject* first = Child(content, "Item");
  if (!first) return;
  const Vector2 origin = RectTransform::Of(*first).AnchoredPosition();
  const std::string best = Whole(Modules::totalScore);
  for (const ScoreRow& row : rows) {
    // Position follows the rank, not the order of arrival. Rank 1 fills the template's own row;
    // with a spacing of 46, rank 4 gives i = 3, sits 138 below it and, i being odd, takes the line
    // colour.
    const int i = row.rank - 1;
    GameObject* item = first;
    if (i > 0) {
      item = listRow ? Engine::Current().Instantiate(listRow, &content->transform) : nullptr;
      if (!item) continue;
      item->name = "Item";
      // Copies sit one under the other in line order, so a skipped line leaves a gap.
      RectTransform::Of(*item).SetAnchoredPosition({origin.x, origin.y - rowSpacing * static_cast<float>(i)});
      if (i % 2 == 1) SetGraphicColor(item, Modules::colorListLine);
    }
    SceneOps::SetText(Child(item, "Name"), row.name);
    SceneOps::SetText(Child(item, "Score"), row.score);
    SceneOps::SetText(Child(item, "Index"), std::to_string(row.rank));
    // The slot is reserved before the download starts, so pictures stay in row order whichever
    // finishes first. The callback checks the bound again because a rebuild may have cleared the
    // vector.
    const size_t slot = avatars_[tab].size();
    avatars_[tab].push_back(nullptr);
    if (gameObject().ActiveInHierarchy()) {
      Ref<GameObject> avatar = Child(item, "Avatar");
      StartTask(LoadAvatar(row.avatarUrl, [this, tab, slot, avatar](PictureRef picture) {
        if (!avatar) return;  // the row was replaced meanwhile
        if (auto* image = avatar->GetComponent<Image>()) image->SetPicture(picture);
        if (slot < avatars_[tab].size()) avatars_[tab][slot] = picture;
      }));
    }
    // The own row is recognised by name and by score as text: a best of 1234.4 matches a row
    // showing "1234". The first match wins, and a row still holding an older score is not taken as
    // the player's.
    if (ownLine_[tab] < 0 && row.name == Modules::fbName && row.score == best) {
      ownLine_[tab] = i;
      ownRow_[tab] = item;
    }
    if (tab == World && rank_ == 0 && row.name == Modules::fbName && row.score == best) rank_ = row.rank;
  }
  panel->transform.SetLocalPosition(pointList[tab]);
  // Must come before ScrollToStart, which does nothing unless this panel is the content of the
  // tab's ScrollRect.
  AttachScrollableList(parentList[tab], *panel);
  ScrollToStart(tab);
  SceneOps::Show(panelLoading[tab], false);
}

void PageAchievement::ScrollToStart(Tab tab) {
  auto* scroll = parentList[tab] ? parentList[tab]->GetComponent<ScrollRect>() : nullptr;
  GameObject* panel = panelTop_[tab];
  if (!scroll || !panel || scroll->Content() != &RectTransform::Of(*panel)) return;
  // Ends any scrolling still in progress, so it cannot carry the list away from the position set
  // below.
  scroll->StopMovement();
  const Vector2 top{scroll->ContentPosition().x, 0};
  float down = 0;
  if (GameObject* own = ownRow_[tab]) {
    // The own row's lower edge against the visible height; it ends up a row above the edge.
    const float rowBottom = RowDepth(RectTransform::Of(*own));
    const float view = scroll->Viewport()->Rect().height;
    const float listHeight = RectTransform::Of(*panel).Rect().height;
    // With a view of 400, a list of 920 and spacing 46, a row ending at 460 scrolls down 460 - 400
    // + 46 = 106. The last row, ending at 920, would ask for 566 and is held to 520, the end of
    // the list.
    if (rowBottom > view) down = std::min(rowBottom - view + rowSpacing, std::max(0.f, listHeight - view));
  }
  scroll->SetContentPosition({top.x, top.y + down});
}

// Exactly one tab's parent is left shown. The list returns to its starting position on each
// switch, so an earlier scroll position is not kept.
void PageAchievement::ShowTab(Tab shown) {
  Modules::PlayAudioClipFree(Modules::audioButton);
  for (Tab tab : {Friend, Country, World, Multiplayer}) SceneOps::Show(parentList[tab], tab == shown);
  ScrollToStart(shown);
}

void PageAchievement::ButtonTopFacebookClick() { ShowTab(Friend); }
void PageAchievement::ButtonTopCountryClick() { ShowTab(Country); }
void PageAchievement::ButtonTopWorldClick() { ShowTab(World); }
void PageAchievement::ButtonTopMultiplayerClick() { ShowTab(Multiplayer); }
void PageAchievement::ButtonLoginFacebook() { Modules::PlayAudioClipFree(Modules::audioButton); }

void PageAchievement::ApplyBlink(bool colourB) {
  GameObject* button = doubleCoin;
  SetGraphicColor(button, colourB ? colorBlinkCoinB : colorBlinkCoinA);
  SetGraphicColor(Child(button, "Text"), colourB ? colorBlinkTextB : colorBlinkTextA);
}

// The button's current colour is the blink state: colour A turns to B, and anything else turns to
// A. The next switch follows half a second later.
void PageAchievement::BlinkDoubleCoin() {
  auto* g = doubleCoin ? doubleCoin->GetComponent<Graphic>() : nullptr;
  ApplyBlink(g && g->GetColor() == colorBlinkCoinA);
  Invoke("BlinkDoubleCoin", 0.5f);
}

void PageAchievement::DoubleCoins() {
  Modules::itemBonusViewAds = "DoubleCoins";
  // The video ends later, when the page may already be destroyed; the callback tests this
  // reference before it touches the page.
  Ref<GameObject> self = &gameObject();
  AdsPackage::ShowRewardedVideo([this, self](bool completed, const std::string& advertiser) {
    if (self) CompleteMethod(completed, advertiser);
  });
}

void PageAchievement::CompleteMethod(bool completed, const std::string& advertiser) {
  Log::Info("Closed rewarded from: ", advertiser, " -> Completed ", completed ? "True" : "False");
  if (completed) CallReward(true);
}

// Pays the run's coins once more. With 500 in total and 120 from the run, the total becomes 620
// and the run's label counts up to 240. Nothing is paid while the page is inactive.
void PageAchievement::CallReward(bool obj) {
  if (!gameObject().ActiveInHierarchy() || !obj) return;
  Modules::totalCoin += Modules::coinPlayer;
  SceneOps::SetText(textCoin, Whole(static_cast<float>(Modules::totalCoin)));
  StartCountUp(textHighCoin, 2.0f * static_cast<float>(Modules::coinPlayer));
  // Stops the chain first, then settles on colour A; otherwise the pending call would start the
  // blinking again. Disabling the button keeps the same run from being doubled twice.
  CancelInvoke("BlinkDoubleCoin");
  ApplyBlink(false);
  SceneOps::SetInteractable(doubleCoin, false);
}

void PageAchievement::ButtonPlayClick() { Modules::ReturnFromPage(container, true); }
void PageAchievement::ButtonGoHomeClick() { Modules::ReturnFromPage(container, false); }

void PageAchievement::ButtonShopClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  SceneOps::Show(Modules::containShopItem, true);
  SceneOps::Show(container, false);
  SceneOps::CallOnChild(Modules::containShopItem, "MainCamera", "CallStart");
}

void PageAchievement::Update() {
  // The back key is the home button, but not for the press that opened the page.
  if (Engine::Current().FrameCount() == openFrame_) return;
  if (Engine::Current().GetInput().GetKeyDown(KeyCode::Escape)) ButtonGoHomeClick();
}

// This is also what ends the polling in PostScoreWorld and the blinking, since both keep
// rescheduling themselves.
void PageAchievement::OnDisable() {
  // A hidden page drops its delayed calls and running exchanges; the next opening starts afresh.
  CancelInvoke();
  StopAllTasks();
}

}  // namespace zk
