/*
 * Runs the page where the player previews, buys and selects characters and hoverboards. CallStart
 * takes the ids in use as the first choice and opens the character tab; tab and entry clicks then
 * reload the preview. LoadListHero and LoadListSkis only clear a list and raise a flag, and
 * FixedUpdate builds the entries. Purchases change the coins, the unlocked ids and the ids in use
 * in Modules and save them. The value label doubles as the source of the price, so its text, the
 * refusal flag and the coin icon have to change together.
 */
#include "store/PageConstructHero.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/CurrentText.h"
#include "core/EffectUpScore.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SaturatingMath.h"
#include "platform/scene/RenderSettings.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "runner/HeroController.h"
#include "store/ChangeImageClick.h"
#include "store/SkisController.h"
#include "track/RotateZModels.h"

namespace zk {

namespace {

bool Owns(const std::vector<std::string>& owned, const std::string& id) {
  return std::find(owned.begin(), owned.end(), id) != owned.end();
}

// Null both for an empty reference and for an object without the component, so callers need a
// single check.
HeroController* HeroOf(const Ref<GameObject>& o) { return o ? o->GetComponent<HeroController>() : nullptr; }
SkisController* SkisOf(const Ref<GameObject>& o) { return o ? o->GetComponent<SkisController>() : nullptr; }

// The first match wins: if two templates shared an id, only the first would be previewed and
// priced. Templates without a HeroController are passed over.
int IndexOfHero(const std::string& id) {
  for (size_t i = 0; i < Modules::listHeroUse.size(); ++i)
    if (HeroController* h = HeroOf(Modules::listHeroUse[i]); h && h->idHero == id) return static_cast<int>(i);
  return -1;
}

int IndexOfSkis(const std::string& id) {
  for (size_t i = 0; i < Modules::listSkisUse.size(); ++i)
    if (SkisController* s = SkisOf(Modules::listSkisUse[i]); s && s->idSkis == id) return static_cast<int>(i);
  return -1;
}

void SetColor(const Ref<GameObject>& o, Color c) {
  if (auto* g = o ? o->GetComponent<Graphic>() : nullptr) g->SetColor(c);
}

// The fallback lets CallStart keep the color it already holds when the label is missing or has no
// Graphic.
Color ColorOf(const Ref<GameObject>& o, Color fallback) {
  auto* g = o ? o->GetComponent<Graphic>() : nullptr;
  return g ? g->GetColor() : fallback;
}

/// A badge: the picture at full opacity, or a transparent image when there is none.
void ShowBadge(GameObject* image, const PictureRef& picture) {
  auto* i = image ? image->GetComponent<Image>() : nullptr;
  if (!i) return;
  if (picture) {
    i->SetPicture(picture);
    i->SetColor(Color::White());
  } else {
    i->SetColor(Color(1, 1, 1, 0));
  }
}

const std::string& Note(const std::vector<Texts>& notes, int index) {
  // Static because the function returns a reference, which a local string would leave dangling.
  static const std::string none;
  return index >= 0 && static_cast<size_t>(index) < notes.size() ? Tr(notes[static_cast<size_t>(index)])
                                                                 : none;
}

void ScrollTo(const Ref<GameObject>& content, const std::vector<float>& values, int index) {
  auto* rt = content ? content->GetComponent<RectTransform>() : nullptr;
  // An index beyond the table of scroll positions leaves the list where it is.
  if (!rt || index < 0 || static_cast<size_t>(index) >= values.size()) return;
  rt->SetAnchoredPosition({values[static_cast<size_t>(index)], rt->AnchoredPosition().y});
}

/// Resets every entry under content except the one with the given id.
void CloseOthers(const Ref<GameObject>& content, const std::string& code) {
  if (!content) return;
  for (Transform* t : content->transform.Children())
    if (auto* entry = t->gameObject().GetComponent<ChangeImageClick>(); entry && entry->codeObject != code)
      entry->CloseImageFront();
}

}  // namespace

// Whole costs are written as plain digits: 3000 gives "3000" and 2.5 gives "2.5". With %g alone
// 1000000 would become "1e+06", which UpdateCoinIcon does not take for a price. The finite and
// size checks come before the cast because converting a value that does not fit a long long is
// undefined.
std::string PageConstructHero::FormatCost(float cost) {
  if (std::isfinite(cost) && cost == std::floor(cost) && std::fabs(cost) < 1e15f)
    return std::to_string(static_cast<long long>(cost));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(cost));
  return buf;
}

void PageConstructHero::OnEnable() {
  // The thumbnails are seen from far off by the list's own camera; the track's
  // fog belongs to the main screen, which is hidden while this page shows.
  savedFog_ = RenderSettings::fog;
  RenderSettings::fog = false;
}

void PageConstructHero::OnDisable() { RenderSettings::fog = savedFog_; }

void PageConstructHero::ChangeAllLanguage() {
  SceneOps::SetText(textPlay, Tr(AllLanguages::menuPlay));
  for (Ref<GameObject>* label : {&textCharactersA, &textCharactersB})
    SceneOps::SetText(*label, Tr(AllLanguages::heroCharacters));
  for (Ref<GameObject>* label : {&textHoverboardA, &textHoverboardB})
    SceneOps::SetText(*label, Tr(AllLanguages::heroHoverboard));
  // The two value labels get only their font here; LoadHeroChoose and LoadSkisChoose write their
  // text.
  for (Ref<GameObject>* label : {&textPlay, &textCharactersA, &textCharactersB, &textHoverboardA,
                                 &textHoverboardB, &textValueHero, &textValueSkis})
    SceneOps::SetFont(*label, false);
  for (auto [label, texts] : {std::pair{&textTitleHighScore, &AllLanguages::playHighScore},
                              {&textGoHome, &AllLanguages::playGoHome},
                              {&textRank, &AllLanguages::menuTopRun}}) {
    SceneOps::SetText(*label, Tr(*texts));
    SceneOps::SetFont(*label, false);
  }
  // Right-to-left text starts at the card's right edge.
  const bool rightToLeft = AllLanguages::listLangShort[static_cast<size_t>(Modules::indexLanguage)] == "SA";
  for (const Ref<GameObject>& note : {textNoteHero, textNoteSkis})
    if (auto* text = note ? note->GetComponent<Text>() : nullptr)
      text->SetAlignment(rightToLeft ? TextAnchor::UpperRight : TextAnchor::UpperLeft);
  SceneOps::SetFont(textNoteHero, true);
  SceneOps::SetFont(textNoteSkis, true);
}

void PageConstructHero::CallStart() {
  openFrame_ = Engine::Current().FrameCount();
  ChangeAllLanguage();
  // A refusal still showing when the page was left would otherwise be taken as
  // the normal colour.
  if (!showErrorHero) colorOriginButBuyHero = ColorOf(textValueHero, colorOriginButBuyHero);
  if (!showErrorSkis) colorOriginButBuySkis = ColorOf(textValueSkis, colorOriginButBuySkis);
  SceneOps::SetText(textKey, std::to_string(Modules::totalKey));
  SceneOps::SetText(textCoin, std::to_string(Modules::totalCoin));
  // Each opening starts from the ids in use, so an entry that was only looked at last time is
  // forgotten.
  codeHeroChoose = Modules::codeHeroUse;
  codeSkisChoose = Modules::codeSkisUse;
  if (auto* effect = textHighScore ? textHighScore->GetComponent<EffectUpScore>() : nullptr)
    effect->StartEffect(Modules::totalScore);
  else
    SceneOps::SetText(textHighScore, FormatCost(std::round(Modules::totalScore)));
  // Opens the character tab without a click sound. It also creates the figure that the hoverboard
  // tab later reuses.
  ButtonBuyHeroClick(false);
}

// Rebuilds both the list and the figure. Coming back from the hoverboard tab therefore replaces
// the figure that was posed on a board with a fresh one, still of the character in codeHeroChoose.
void PageConstructHero::ButtonBuyHeroClick(bool playAudio) {
  if (playAudio) Modules::PlayAudioClipFree(Modules::audioButton);
  SceneOps::Show(panelBuyHero, true);
  SceneOps::Show(panelBuySkis, false);
  LoadListHero();
  LoadHeroChoose();
}

// Unlike the character tab this creates no figure: LoadSkisChoose poses the one that is already
// there.
void PageConstructHero::ButtonBuySkisClick(bool playAudio) {
  if (playAudio) Modules::PlayAudioClipFree(Modules::audioButton);
  SceneOps::Show(panelBuyHero, false);
  SceneOps::Show(panelBuySkis, true);
  LoadListSkis();
  LoadSkisChoose();
}

void PageConstructHero::SetPreviewAngles(Vector3 angles) {
  showAngles_ = angles;
  // Restarting the swing lets Update carry on from the new pose instead of jumping into the middle
  // of a turn.
  swingTime_ = 0;
  if (heroChooseShow) heroChooseShow->transform.SetLocalEulerAngles(angles);
}

// Replaces the preview figure with a new copy of the chosen template and updates the badge, note,
// value label and voice to match. The template itself is only read; poses, layer and scale go to
// the copy.
void PageConstructHero::LoadHeroChoose() {
  // The old figure goes even when the new id is unknown; the page is then left without a figure,
  // while the note and the value label keep their texts.
  if (GameObject* old = heroChooseShow) Engine::Current().Destroy(old);
  heroChooseShow.Reset();
  const int i = IndexOfHero(codeHeroChoose);
  if (i < 0) return;
  HeroController* asset = HeroOf(Modules::listHeroUse[static_cast<size_t>(i)]);
  Transform* holder = Modules::containHeroConstruct ? &Modules::containHeroConstruct->transform : nullptr;
  GameObject* copy = Engine::Current().Instantiate(asset->gameObject(), holder);
  if (!copy) return;
  copy->SetActive(true);
  Modules::SetLayer(*copy, "KVL-Hero", true);
  copy->transform.SetLocalPosition(pointShowHero);
  copy->transform.SetLocalScale(scaleShowHero);
  // Stored before SetPreviewAngles, which turns whatever heroChooseShow holds.
  heroChooseShow = copy;
  SetPreviewAngles({0, 180, 0});
  if (auto* figure = copy->GetComponent<HeroController>()) {
    figure->SetupShowMenu(2);
    figure->CallAniMenu(figure->aniIdleMenu, 1.0f, true);
  }
  ShowBadge(iconHeroSale, asset->iconSale);
  SceneOps::SetText(textNoteHero, Note(AllLanguages::heroInfoHero, asset->noteHero));
  // The label shows one of three things: the price, such as "3000", for a locked character, the
  // unlocked text for an owned one, or the selected text for the one in use. The test for the one
  // in use comes first, because that character is normally owned too.
  std::string value = FormatCost(asset->costHero);
  if (asset->idHero == Modules::codeHeroUse)
    value = Tr(AllLanguages::heroSelected);
  else if (Owns(Modules::listHeroUnlock, asset->idHero))
    value = Tr(AllLanguages::heroUnlocked);
  // A refusal keeps its text for its 1.0 s; the new entry's text follows it.
  if (!showErrorHero) SceneOps::SetText(textValueHero, value);
  valueOriginButBuyHero = value;
  // Has to follow the label change, since the icon is decided from the label's text.
  UpdateCoinIcon(true);
  // The clips are matched to the roster by position; characters beyond the end of the list have no
  // voice.
  if (static_cast<size_t>(i) < audioHero.size()) PlayAudioHero(audioHero[static_cast<size_t>(i)]);
}

// Puts the chosen hoverboard under the existing figure. An unknown id returns before anything is
// touched, so the earlier board and texts stay. Without a figure the badge, note and value are
// still updated.
void PageConstructHero::LoadSkisChoose() {
  const int i = IndexOfSkis(codeSkisChoose);
  if (i < 0) return;
  const Ref<GameObject>& board = Modules::listSkisUse[static_cast<size_t>(i)];
  SkisController* asset = SkisOf(board);
  if (GameObject* figure = heroChooseShow) {
    if (Modules::containHeroConstruct)
      figure->transform.SetParent(&Modules::containHeroConstruct->transform, false);
    figure->transform.SetLocalPosition(pointShowSkis);
    figure->transform.SetLocalScale(scaleShowSkis);
    SetPreviewAngles({20, 180, 0});
    if (auto* hero = figure->GetComponent<HeroController>()) {
      hero->mySkis = board;
      hero->SetupShowMenu(2);
      hero->CallAniMenu(hero->aniRunSkis, 1.0f, true);
      // The figure outlives a change of board, so the earlier "Skis" model is taken off before the
      // new one is hung on.
      Modules::RemoveModelUseItem(figure, "Skis");
      Modules::SetModelUseItem(figure, hero->codeBody, board, "Skis", true);
      // Repeated here because the board joined the figure after LoadHeroChoose had set the layer.
      Modules::SetLayer(*figure, "KVL-Hero", true);
      // Nothing on this page shows these parts again; the character tab gets them back by building
      // a new figure.
      for (const Ref<GameObject>& part : hero->listObjectHide) SceneOps::Show(part, false);
    }
  }
  ShowBadge(iconSkisSale, asset->iconSale);
  SceneOps::SetText(textNoteSkis, Note(AllLanguages::heroInfoHoverboard, asset->noteSkis));
  std::string value = FormatCost(asset->costSkis);
  if (asset->idSkis == Modules::codeSkisUse)
    value = Tr(AllLanguages::heroSelected);
  else if (Owns(Modules::listSkisUnlock, asset->idSkis))
    value = Tr(AllLanguages::heroUnlocked);
  // As with characters, a refusal on display keeps the label, and ResetValueOriginSkis later
  // writes the value stored below.
  if (!showErrorSkis) SceneOps::SetText(textValueSkis, value);
  valueOriginButBuySkis = value;
  UpdateCoinIcon(false);
}

// Only prepares the build. Calling it while a list is still being filled is fine: the children are
// removed and the count starts again from 0.
void PageConstructHero::LoadListHero() {
  SceneOps::DestroyChildren(contentHero);
  runLoadListHero = 0;
  mesLoadListHero = true;
}

void PageConstructHero::LoadListSkis() {
  SceneOps::DestroyChildren(contentSkis);
  runLoadListSkis = 0;
  mesLoadListSkis = true;
}

void PageConstructHero::FixedUpdate() {
  // A 3D thumbnail per entry is costly: one entry per physics step.
  if (mesLoadListHero) {
    // With three templates the steps build entries 0, 1 and 2; the third step then finds the count
    // at 3, lowers the flag and scrolls. An empty roster finishes on its first step.
    if (runLoadListHero < static_cast<int>(Modules::listHeroUse.size())) BuildEntryHero(runLoadListHero++);
    if (runLoadListHero >= static_cast<int>(Modules::listHeroUse.size())) {
      mesLoadListHero = false;
      // Waits for the last entry, because indexChooseHero is set only when BuildEntryHero comes to
      // the chosen one.
      ScrollTo(contentHero, valueScrollHero, indexChooseHero);
    }
  }
  // Independent of the character list, so switching tabs early lets both lists fill in the same
  // steps.
  if (mesLoadListSkis) {
    if (runLoadListSkis < static_cast<int>(Modules::listSkisUse.size())) BuildEntrySkis(runLoadListSkis++);
    if (runLoadListSkis >= static_cast<int>(Modules::listSkisUse.size())) {
      mesLoadListSkis = false;
      ScrollTo(contentSkis, valueScrollSkis, indexChooseSkis);
    }
  }
}

// The place follows from the index alone: with a first x of 100 and a step of 150, entry 2 stands
// at 400.
void PageConstructHero::PlaceEntry(GameObject& entry, int k) const {
  if (auto* rt = entry.GetComponent<RectTransform>())
    rt->SetAnchoredPosition({pointItemFirst.x + stepItem * static_cast<float>(k), pointItemFirst.y});
}

// Builds the entry for roster position k: button, badge, thumbnail and price tag. A template
// without a HeroController builds nothing, but FixedUpdate still moves on, so its place in the row
// stays empty.
void PageConstructHero::BuildEntryHero(int k) {
  const Ref<GameObject>& asset = Modules::listHeroUse[static_cast<size_t>(k)];
  HeroController* hero = HeroOf(asset);
  if (!hero || !itemTempHero || !contentHero) return;
  GameObject* entry = Engine::Current().Instantiate(itemTempHero, &contentHero->transform);
  if (!entry) return;
  PlaceEntry(*entry, k);
  entry->name = "ItemHero" + hero->idHero;
  entry->SetActive(true);
  auto* click = entry->GetComponent<ChangeImageClick>();
  // This id is what the entry sends back on a click, and what CloseOthers and RefreshTags
  // recognize it by.
  if (click) click->codeObject = hero->idHero;
  Transform* badge = entry->transform.ChildCount() > 0 ? entry->transform.GetChild(0) : nullptr;
  ShowBadge(badge ? &badge->gameObject() : nullptr, hero->iconSale);
  if (GameObject* thumb = Engine::Current().Instantiate(*asset, &entry->transform)) {
    thumb->SetActive(true);
    // ChangeImageClick looks for the badge in the first child and the model in the second, so the
    // thumbnail has to sit directly after the badge.
    thumb->transform.SetSiblingIndex(1);
    thumb->transform.SetLocalPosition(pointShowThumHero);
    thumb->transform.SetLocalScale(scaleShowThumHero);
    thumb->transform.SetLocalEulerAngles({0, 180, 0});
    if (auto* figure = thumb->GetComponent<HeroController>()) {
      figure->SetupShowMenu(2);
      figure->CallAniMenu(figure->aniIdleMenu, 1.0f, true);
    }
    // The list's camera draws this layer only.
    Modules::SetLayer(*thumb, "KVL-Night", true);
  }
  // Done once the thumbnail is in place, because both looks also act on the entry's children.
  // Comparing with codeHeroChoose at this moment means that a click made while the list is filling
  // counts for the entries still to come.
  if (click) {
    if (hero->idHero == codeHeroChoose) {
      click->OpenImageFront();
      indexChooseHero = k;
    } else {
      click->CloseImageFront();
    }
  }
  // Goes over the whole list again, which gives the new entry's tag its price or hides it.
  RefreshTags(contentHero, Modules::listHeroUnlock);
}

// Follows BuildEntryHero, except that the thumbnail is a board that can spin instead of an
// animated figure.
void PageConstructHero::BuildEntrySkis(int k) {
  const Ref<GameObject>& asset = Modules::listSkisUse[static_cast<size_t>(k)];
  SkisController* skis = SkisOf(asset);
  if (!skis || !itemTempSkis || !contentSkis) return;
  GameObject* entry = Engine::Current().Instantiate(itemTempSkis, &contentSkis->transform);
  if (!entry) return;
  PlaceEntry(*entry, k);
  entry->name = "ItemSkis" + skis->idSkis;
  entry->SetActive(true);
  auto* click = entry->GetComponent<ChangeImageClick>();
  if (click) click->codeObject = skis->idSkis;
  Transform* badge = entry->transform.ChildCount() > 0 ? entry->transform.GetChild(0) : nullptr;
  ShowBadge(badge ? &badge->gameObject() : nullptr, skis->iconSale);
  if (GameObject* thumb = Engine::Current().Instantiate(*asset, &entry->transform)) {
    thumb->SetActive(true);
    thumb->transform.SetSiblingIndex(1);
    thumb->transform.SetLocalPosition(pointShowThumSkis);
    thumb->transform.SetLocalScale(scaleShowThumSkis);
    const Vector3 rest{50, -215, -10};
    thumb->transform.SetLocalEulerAngles(rest);
    // Added before the look is set below, so that OpenImageFront finds it and starts the chosen
    // board turning. It is given the same pose as the thumbnail as its origin.
    auto* spin = thumb->AddComponent<RotateZModels>();
    spin->originAngle = rest;
    Modules::SetLayer(*thumb, "KVL-Night", true);
  }
  if (click) {
    if (skis->idSkis == codeSkisChoose) {
      click->OpenImageFront();
      indexChooseSkis = k;
    } else {
      click->CloseImageFront();
    }
  }
  RefreshTags(contentSkis, Modules::listSkisUnlock);
}

// Shows the price tag on locked entries and hides it on owned ones. It is called for each new
// entry and after a purchase, when the bought entry loses its tag.
void PageConstructHero::RefreshTags(const Ref<GameObject>& content, const std::vector<std::string>& owned) {
  if (!content) return;
  // The container decides which roster the prices come from, so the owned list passed in has to
  // belong to the same tab.
  const bool heroes = content == contentHero;
  for (Transform* t : content->transform.Children()) {
    auto* entry = t->gameObject().GetComponent<ChangeImageClick>();
    Transform* tag = t->Find("TagCost");
    if (!entry || !tag) continue;
    const bool locked = !Owns(owned, entry->codeObject);
    tag->gameObject().SetActive(locked);
    if (!locked) continue;
    // Stays 0, shown as "0", when the entry's id is not in the roster.
    float cost = 0;
    if (heroes) {
      if (const int i = IndexOfHero(entry->codeObject); i >= 0)
        cost = HeroOf(Modules::listHeroUse[static_cast<size_t>(i)])->costHero;
    } else if (const int i = IndexOfSkis(entry->codeObject); i >= 0) {
      cost = SkisOf(Modules::listSkisUse[static_cast<size_t>(i)])->costSkis;
    }
    if (Transform* text = tag->Find("Text")) SceneOps::SetText(&text->gameObject(), FormatCost(cost));
  }
}

// Shows the coin only beside a price, judged by the label's text: "3000" shows it, while a word,
// an empty label or "2.5" hides it. Call it after each change to the label or to the refusal flag.
void PageConstructHero::UpdateCoinIcon(bool hero) {
  const Ref<GameObject>& label = hero ? textValueHero : textValueSkis;
  const bool error = hero ? showErrorHero : showErrorSkis;
  const std::string text = SceneOps::GetText(label);
  const bool price = !error && !text.empty() &&
                     std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  SceneOps::Show(hero ? iconCoinHero : iconCoinSkis, price);
}

// Maps the function name sent by a list entry to a method. The names must match exactly; any other
// name gives false, which makes the entry log a warning. True means that the name was known, not
// that the id was found.
bool PageConstructHero::CallWithCode(std::string_view nameFunction, const std::string& code) {
  if (nameFunction == "ButtonHeroClick") {
    ButtonHeroClick(code);
    return true;
  }
  if (nameFunction == "ButtonSkisClick") {
    ButtonSkisClick(code);
    return true;
  }
  return false;
}

void PageConstructHero::ButtonHeroClick(const std::string& codeHero) {
  Modules::PlayAudioClipFree(Modules::audioButton);
  // Set before the preview is loaded, since LoadHeroChoose takes the id from this field.
  codeHeroChoose = codeHero;
  LoadHeroChoose();
  // The list is not rebuilt. Only the other entries are reset here; the clicked one takes its
  // chosen look in ChangeImageClick::ButtonClick.
  ResetButtonListHero(codeHero);
}

void PageConstructHero::ButtonSkisClick(const std::string& codeSkis) {
  Modules::PlayAudioClipFree(Modules::audioButton);
  codeSkisChoose = codeSkis;
  LoadSkisChoose();
  ResetButtonListSkis(codeSkis);
}

void PageConstructHero::ResetButtonListHero(const std::string& codeHero) {
  CloseOthers(contentHero, codeHero);
}
void PageConstructHero::ResetButtonListSkis(const std::string& codeSkis) {
  CloseOthers(contentSkis, codeSkis);
}

// Buys the previewed character if it is locked and then selects it; an owned one is selected
// without payment. With 5000 coins and a price of 3000 the player keeps 2000.
void PageConstructHero::ButtonCoinHeroClick() {
  // During a refusal the label holds the message and not a price, so clicks are ignored until it
  // is reset.
  if (showErrorHero) return;
  Modules::PlayAudioClipFree(Modules::audioButton);
  if (!Owns(Modules::listHeroUnlock, codeHeroChoose)) {
    // The previewed entry must exist: an id outside the roster has no price to pay.
    if (IndexOfHero(codeHeroChoose) < 0) return;
    // The label shows the price here; a price never pays the player.
    const int price = std::max(0, Modules::IntParseFast(SceneOps::GetText(textValueHero)));
    // Having exactly the price is enough and leaves 0 coins.
    if (Modules::totalCoin < price) {
      ShowMessageErrorHero(Tr(AllLanguages::heroNotEnough));
      return;
    }
    Modules::totalCoin = SaturatingSub(Modules::totalCoin, price);
    Modules::SaveCoin();
    SceneOps::SetText(textCoin, std::to_string(Modules::totalCoin));
    Modules::listHeroUnlock.push_back(codeHeroChoose);
    Modules::SaveListHeroUnlock();
    // The purchase has to be in the owned list by now, or the entry would keep its price tag.
    RefreshTags(contentHero, Modules::listHeroUnlock);
  }
  SceneOps::SetText(textValueHero, Tr(AllLanguages::heroSelected));
  // Kept in step with the label, so that a later reset does not bring back the old price.
  valueOriginButBuyHero = Tr(AllLanguages::heroSelected);
  UpdateCoinIcon(true);
  Modules::codeHeroUse = codeHeroChoose;
  Modules::SaveBodyHero();
  Modules::statusGame = StatusGame::over;
}

// Takes the same steps as ButtonCoinHeroClick with the hoverboard's own label, flag and lists;
// both spend from the same coin total.
void PageConstructHero::ButtonCoinSkisClick() {
  if (showErrorSkis) return;
  Modules::PlayAudioClipFree(Modules::audioButton);
  if (!Owns(Modules::listSkisUnlock, codeSkisChoose)) {
    // Keeps an id outside the roster from being bought at whatever the label happens to show.
    if (IndexOfSkis(codeSkisChoose) < 0) return;
    const int price = std::max(0, Modules::IntParseFast(SceneOps::GetText(textValueSkis)));
    if (Modules::totalCoin < price) {
      ShowMessageErrorSkis(Tr(AllLanguages::heroNotEnough));
      return;
    }
    Modules::totalCoin = SaturatingSub(Modules::totalCoin, price);
    Modules::SaveCoin();
    SceneOps::SetText(textCoin, std::to_string(Modules::totalCoin));
    Modules::listSkisUnlock.push_back(codeSkisChoose);
    Modules::SaveListSkisUnlock();
    RefreshTags(contentSkis, Modules::listSkisUnlock);
  }
  SceneOps::SetText(textValueSkis, Tr(AllLanguages::heroSelected));
  valueOriginButBuySkis = Tr(AllLanguages::heroSelected);
  UpdateCoinIcon(false);
  Modules::codeSkisUse = codeSkisChoose;
  Modules::SaveSkisHero();
  Modules::statusGame = StatusGame::over;
}

// Shows the refusal in the error color for one second. The flag goes up first because
// UpdateCoinIcon reads it; while it is up, LoadHeroChoose leaves the label alone and further buy
// clicks are dropped.
void PageConstructHero::ShowMessageErrorHero(const std::string& textError) {
  showErrorHero = true;
  SceneOps::SetText(textValueHero, textError);
  SetColor(textValueHero, colorError);
  UpdateCoinIcon(true);
  Invoke("ResetValueOriginHero", 1.0f);
}

void PageConstructHero::ShowMessageErrorSkis(const std::string& textError) {
  showErrorSkis = true;
  SceneOps::SetText(textValueSkis, textError);
  SetColor(textValueSkis, colorError);
  UpdateCoinIcon(false);
  Invoke("ResetValueOriginSkis", 1.0f);
}

// Ends the refusal. The text restored is that of the character previewed now, which may differ
// from the refused one if another entry was clicked in the meantime. The flag is lowered before
// UpdateCoinIcon, or the coin would stay hidden beside the price.
void PageConstructHero::ResetValueOriginHero() {
  showErrorHero = false;
  SceneOps::SetText(textValueHero, valueOriginButBuyHero);
  SetColor(textValueHero, colorOriginButBuyHero);
  UpdateCoinIcon(true);
}

// The hoverboard's counterpart, with its own flag, so a refusal on one tab does not block buying
// on the other.
void PageConstructHero::ResetValueOriginSkis() {
  showErrorSkis = false;
  SceneOps::SetText(textValueSkis, valueOriginButBuySkis);
  SetColor(textValueSkis, colorOriginButBuySkis);
  UpdateCoinIcon(false);
}

void PageConstructHero::PlayAudioHero(const AudioClipRef& clip) {
  // A character with an empty clip slot is shown without a voice.
  if (clip) Modules::PlayAudioClipFree(clip);
}

// The way back plays its own click.
void PageConstructHero::ButtonPlayClick() { Modules::ReturnFromPage(Modules::containHeroConstruct, true); }

void PageConstructHero::ButtonGoHomeClick() { Modules::ReturnFromPage(Modules::containHeroConstruct, false); }

void PageConstructHero::ButtonRankClick() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  SceneOps::Show(Modules::containAchievement, true);
  SceneOps::Show(Modules::containHeroConstruct, false);
  // Comes last, so the ranking page is already shown when its start method is called.
  SceneOps::CallOnChild(Modules::containAchievement, "MainCamera", "CallStart");
}

void PageConstructHero::Update() {
  if (GameObject* figure = heroChooseShow) {
    // The figure turns to and fro on its stand, on game time.
    swingTime_ += Time::DeltaTime();
    // One full swing takes swingPeriod seconds: with a period of 4 and an angle of 30 the figure
    // is turned by +30 degrees after 1 second and by -30 after 3. A period of zero or less holds
    // it still and avoids the division.
    const float phase = swingPeriod > 0 ? swingTime_ * 6.2831853f / swingPeriod : 0;
    // Added to the base pose and not to the current angles, so the turn does not build up from
    // frame to frame.
    figure->transform.SetLocalEulerAngles(showAngles_ + Vector3{0, swingAngle * std::sin(phase), 0});
  }
  // The device's back key is the page's home button; not in the frame that opened
  // the page, whose press may have been the one that led here.
  if (Engine::Current().FrameCount() == openFrame_) return;
  if (Engine::Current().GetInput().GetKeyDown(KeyCode::Escape)) ButtonGoHomeClick();
}

}  // namespace zk
