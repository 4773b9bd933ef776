#pragma once
// The character page: both rosters as lists of turning thumbnails, a preview of
// the entry being looked at with its info text, and one button that buys it with
// coins or selects it when it is owned.

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/Picture.h"
#include "platform/audio/AudioClip.h"

namespace zk {

class PageConstructHero : public Behaviour {
 public:
  ZK_BEHAVIOUR(PageConstructHero, ZK_METHOD(PageConstructHero, CallStart),
               ZK_METHOD(PageConstructHero, ButtonTabHeroClick),
               ZK_METHOD(PageConstructHero, ButtonTabSkisClick),
               ZK_METHOD(PageConstructHero, ButtonCoinHeroClick),
               ZK_METHOD(PageConstructHero, ButtonCoinSkisClick),
               ZK_METHOD(PageConstructHero, ButtonPlayClick), ZK_METHOD(PageConstructHero, ButtonGoHomeClick),
               ZK_METHOD(PageConstructHero, ButtonRankClick),
               ZK_METHOD(PageConstructHero, ResetValueOriginHero),
               ZK_METHOD(PageConstructHero, ResetValueOriginSkis))

  Ref<GameObject> textKey, textCoin, textHighScore;
  /// The character tab and the hoverboard tab; one is shown.
  Ref<GameObject> panelBuyHero, panelBuySkis;
  /// The buy-or-select button labels: a price, or "selected" / "unlocked".
  Ref<GameObject> textValueHero, textValueSkis;
  Ref<GameObject> textNoteHero, textNoteSkis;
  /// Scrolled holders of the list entries.
  Ref<GameObject> contentHero, contentSkis;
  /// List entry templates: a button whose first child is the badge picture.
  PrefabRef itemTempHero, itemTempSkis;
  Vector3 pointShowHero{0, 0, 0}, pointShowSkis{0, 0, 0};
  Vector3 pointShowThumHero{0, 0, 0}, pointShowThumSkis{0, 0, 0};
  Vector3 scaleShowHero{1, 1, 1}, scaleShowSkis{1, 1, 1}, scaleShowThumHero{1, 1, 1},
      scaleShowThumSkis{1, 1, 1};
  Color colorError{1, 0, 0, 1};
  /// x of the list holder that brings entry i into view.
  std::vector<float> valueScrollHero, valueScrollSkis;
  /// Voice of each character, in roster order.
  std::vector<AudioClipRef> audioHero;
  Ref<GameObject> iconHeroSale, iconSkisSale;
  Color colorOriginButBuyHero = Color::White(), colorOriginButBuySkis = Color::White();
  std::string valueOriginButBuyHero = "10000", valueOriginButBuySkis = "10000";
  Ref<GameObject> heroChooseShow;
  std::string codeHeroChoose = "001", codeSkisChoose = "001";
  int indexChooseHero = 0, indexChooseSkis = 0;
  bool mesLoadListHero = false, mesLoadListSkis = false;
  int runLoadListHero = 0, runLoadListSkis = 0;
  bool showErrorHero = false, showErrorSkis = false;
  Ref<GameObject> textCharactersA, textCharactersB, textHoverboardA, textHoverboardB, textPlay;
  /// The coin beside a price on each buy button; hidden when the label is no price.
  Ref<GameObject> iconCoinHero, iconCoinSkis;
  /// Where entry k of a list stands in its holder: first + k * step along x.
  Vector2 pointItemFirst{8, 0};
  float stepItem = 108;
  /// The title beside the best score and the labels of the home and results buttons.
  Ref<GameObject> textTitleHighScore, textGoHome, textRank;
  /// The preview's swing on its stand: degrees either side and seconds per swing.
  float swingAngle = 35, swingPeriod = 7;

  /// Opens the page on the character tab with the selection previewed.
  void CallStart();
  /// The tab buttons; playAudio is false when the page opens a tab itself.
  void ButtonBuyHeroClick(bool playAudio);
  void ButtonBuySkisClick(bool playAudio);
  /// The tab buttons as bound to the interface (with the click sound).
  void ButtonTabHeroClick() { ButtonBuyHeroClick(true); }
  void ButtonTabSkisClick() { ButtonBuySkisClick(true); }
  /// A list entry was chosen: previews it and unmarks the other entries.
  void ButtonHeroClick(const std::string& codeHero);
  void ButtonSkisClick(const std::string& codeSkis);
  /// Calls ButtonHeroClick or ButtonSkisClick by name; false for any other name.
  bool CallWithCode(std::string_view nameFunction, const std::string& code);
  /// Selects the previewed entry when owned, else buys it when the coins suffice,
  /// else shows the refusal for 1.0 s.
  void ButtonCoinHeroClick();
  void ButtonCoinSkisClick();
  /// Back to the main screen and into a run.
  void ButtonPlayClick();
  /// Back to the main screen (also the back key).
  void ButtonGoHomeClick();
  /// On to the results page.
  void ButtonRankClick();
  void ChangeAllLanguage();
  /// Ends a refusal: the label's normal text and colour return.
  void ResetValueOriginHero();
  void ResetValueOriginSkis();

  void LoadHeroChoose();
  void LoadSkisChoose();
  void LoadListHero();
  void LoadListSkis();
  void ResetButtonListHero(const std::string& codeHero);
  void ResetButtonListSkis(const std::string& codeSkis);
  void ShowMessageErrorHero(const std::string& textError);
  void ShowMessageErrorSkis(const std::string& textError);
  void PlayAudioHero(const AudioClipRef& clip);

  /// A price as the buttons show it: whole numbers without decimals.
  static std::string FormatCost(float cost);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  /// Creates list entry k of one list (one per physics step).
  void BuildEntryHero(int k);
  void BuildEntrySkis(int k);
  void PlaceEntry(GameObject& entry, int k) const;
  /// The price tag under each entry: the price while not owned, nothing once owned.
  void RefreshTags(const Ref<GameObject>& content, const std::vector<std::string>& owned);
  /// Shows the coin beside the label when it shows a price.
  void UpdateCoinIcon(bool hero);
  void SetPreviewAngles(Vector3 angles);

  Vector3 showAngles_{0, 180, 0};
  float swingTime_ = 0;
  long long openFrame_ = -1;
  bool savedFog_ = true;
};

}  // namespace zk
