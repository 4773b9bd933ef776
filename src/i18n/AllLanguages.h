#pragma once
// Every text the game shows, one entry per language. A text is found as
// key[indexLanguage]; a per-item key as key[item][indexLanguage].

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Picture.h"

namespace zk {

/// Number of languages; every text table has exactly this many entries.
inline constexpr std::size_t kLanguageCount = 11;

/// One text per language, in language order (English first).
using Texts = std::array<std::string, kLanguageCount>;

/// The static language tables. They are filled during static initialization
/// and never change afterwards; read them only once main() has begun.
struct AllLanguages {
  AllLanguages() = delete;

  /// A text key by name: exactly one of `texts` and `items` is set.
  struct Key {
    std::string_view name;
    const Texts* texts;
    const std::vector<Texts>* items;
  };

  static const std::string gameName;

  /// Per language: its flag. Empty until the game's resources fill it at start.
  inline static std::vector<PictureRef> listIconLang;

  /// Per language: may be chosen in the language list.
  static const std::vector<bool> listSupport;
  /// Per language: its name as the language list shows it.
  static const std::vector<std::string> listLanguage;
  /// Per language: the two-letter code used for saving and detection.
  static const std::vector<std::string> listLangShort;

  static const Texts menuWaitMoment;
  static const Texts menuTapToPlay;
  static const Texts menuGetFree;
  static const Texts menuOn;
  static const Texts menuOff;
  static const Texts menuLow;
  static const Texts menuMedium;
  static const Texts menuHigh;
  static const Texts menuFriend;
  static const Texts menuCountry;
  static const Texts menuApply;
  static const Texts menuCancel;
  static const Texts menuUpVideo;
  static const Texts menuMissions;
  static const Texts menuChallenge;
  static const Texts menuTitleMissions;
  static const Texts menuTitleChallenge;
  static const Texts menuNoMissions;
  static const Texts menuNoChallenge;
  static const Texts menuNoteMissions;
  static const Texts menuNoteChallenge;
  static const Texts menuTopRun;
  static const Texts menuHero;
  static const Texts menuShop;
  static const Texts menuOnline;
  static const Texts menuPlay;
  static const Texts menuGetHoverboard;
  static const Texts menuGetKeys;
  static const Texts menuShare;
  static const Texts menuButtonShare;
  static const Texts menuNoteShare;
  static const Texts menuInvite;
  static const Texts menuButtonInvite;
  static const Texts menuNoteInvite;
  static const Texts menuFindOpponents;
  static const Texts menuRate;
  static const Texts menuButtonRate;
  static const Texts menuNoteRate;
  static const Texts menuNoteHoverboard;
  static const Texts menuNoteKeys;
  static const Texts menuPleaseWait;
  static const Texts menuClickView;
  static const Texts menuSetting;
  static const Texts menuLanguage;
  static const Texts menuBGMusic;
  static const Texts menuActionSound;
  static const Texts menuLevelEffect;
  static const Texts menuSkyEffect;
  static const Texts menuSensitivity;
  static const Texts menuSpeedJump;
  static const Texts menuCompititor;
  static const Texts menuCurvedWorld;
  static const Texts menuPrivacyPolicy;
  static const Texts menuQuitGame;
  static const Texts menuInforDetail;
  static const Texts menuInforStart;
  static const Texts menuInforEnd;
  static const Texts menuMessageInvite;
  static const Texts menuTitleInvite;
  static const Texts playBonus;
  static const Texts playRoad;
  static const Texts playWinTop;
  static const Texts playLoseTop;
  static const Texts playWinDown;
  static const Texts playLoseDown;
  static const Texts playYouWin;
  static const Texts playYouLose;
  static const Texts playCoins;
  static const Texts playWinXTimes;
  static const Texts playBonusTitle;
  static const Texts playBonusButton;
  static const Texts playBonusContent;
  static const Texts playHighScore;
  static const Texts playSwipeLeft;
  static const Texts playSwipeRight;
  static const Texts playSwipeUp;
  static const Texts playSwipeDown;
  static const Texts playUseHoverboard;
  static const Texts playUseHoverbike;
  static const Texts playBeginMove;
  static const Texts playSaveMe;
  static const Texts playSetting;
  static const Texts playGoHome;
  static const Texts playStartIn;
  static const Texts playKeyNeed;
  static const Texts heroCharacters;
  static const Texts heroHoverboard;
  static const Texts heroNotEnough;
  static const Texts heroSelected;
  static const Texts heroUnlocked;
  /// One entry per character, in roster order (7).
  static const std::vector<Texts> heroInfoHero;
  /// One entry per hoverboard, in roster order (10).
  static const std::vector<Texts> heroInfoHoverboard;
  static const Texts topScore;
  static const Texts topNoName;
  static const Texts topDoubleCoin;
  static const Texts topLoading;
  static const Texts topTopFriend;
  static const Texts topTopCountry;
  static const Texts topTopWorld;
  static const Texts topTopMultiplayer;
  static const Texts topLoginFacebook;
  static const Texts topNoteGetStart;
  static const Texts topNoteGetEnd;
  static const Texts shopButtonBuy;
  static const Texts shopBuyItem;
  static const Texts shopUpgrades;
  static const Texts shopBuyCoin;
  static const Texts shopBuyKey;
  static const Texts shopSingleUse;
  static const Texts shopTotal;
  static const Texts shopUseRight;
  static const Texts shopNotEnough;
  static const Texts shopMaxLevel;
  static const Texts shopMaxNumber;
  /// One entry per purchase package: small, big, lavish (3).
  static const std::vector<Texts> shopPackage;
  static const Texts shopStartPurchase;
  static const Texts shopEndCoinPurchase;
  static const Texts shopEndKeysPurchase;
  static const Texts shopHoverboard;
  static const Texts shopChestBox;
  static const Texts shopHeadStart;
  static const Texts shopScoreBooster;
  static const Texts shopJetpack;
  static const Texts shopSneaker;
  static const Texts shopCoinMagnet;
  static const Texts shop2xMultiplier;
  static const Texts shopHoverbike;
  static const Texts shopDetailUpgrades;
  static const Texts shopDetailHoverboard;
  static const Texts shopDetailChestbox;
  static const Texts shopDetailHeadstart;
  static const Texts shopDetailScoreBooster;
  static const Texts otherNewHighScore;
  static const Texts otherTapContinue;
  static const Texts otherTapOpen;
  /// One entry per bonus kind: coins, keys, hoverboard, head start, score booster (5).
  static const std::vector<Texts> otherNameItemBonus;
  /// One entry per bonus kind, in the order of otherNameItemBonus (5).
  static const std::vector<Texts> otherInfoItemBonus;
  static const Texts notifiTitle;
  static const Texts notifiContent;

  /// The single-text key named `key`, or nullptr for unknown names and per-item keys.
  /// A linear search: resolve names once, not every frame.
  static const Texts* Find(std::string_view key);
  /// The per-item key named `key`, or nullptr for unknown names and single-text keys.
  static const std::vector<Texts>* FindItems(std::string_view key);
  /// Every text key, single-text and per-item, in declaration order.
  static std::span<const Key> Keys();
};

}  // namespace zk
