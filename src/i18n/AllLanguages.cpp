// The language list, the entries computed from the game's name, and the key index.

#include "i18n/AllLanguages.h"

#include <algorithm>
#include <string>

namespace zk {

namespace {

// The entries below are built from these literals rather than from the fields
// they mirror: fields defined in other files may not be initialized yet.
constexpr const char* kGameName = "Zorvik";
// Start value of the coins promised per invited friend (Modules::coinBonusInvite);
// the invitation text keeps the value it was built with.
constexpr int kCoinBonusInvite = 300;
// Position of Vietnamese in every per-language table, counted from 0: the last entry of
// listLanguage, listLangShort, kStart and kEnd. A language inserted before it shifts those tables,
// and this number has to move with them.
constexpr std::size_t kVietnamese = 10;

// Each language gets its own copy of the text, so a caller can overwrite one entry without
// touching the others.
Texts Uniform(const std::string& text) {
  Texts texts;
  texts.fill(text);
  return texts;
}

// English for languages 0 to 9, the given text for Vietnamese.
Texts EnglishExceptVietnamese(const std::string& english, const std::string& vietnamese) {
  Texts texts = Uniform(english);
  // Overwrites the English text that Uniform put here; the other entries keep it.
  texts[kVietnamese] = vietnamese;
  return texts;
}

// Builds the invitation text by putting the number between two halves of a sentence, one pair for
// each language. For 300 coins the English entry reads "Send out invitations to your friends
// <color=green>(300 coins/ friend)</color>. The more friends you invite, the more coins you will
// get." It runs while the static tables are being filled, which works because both tables of
// halves are compile-time constants.
Texts NoteInvite(int coins) {
  // The halves up to the number. Each opens the color tag and a bracket that the entry at the same
  // index in kEnd closes, so the two must be edited as a pair. Japanese, Korean and Chinese say
  // "per friend" before the number, so those words stand here, while the other languages have them
  // in kEnd.
  static constexpr std::array<const char*, kLanguageCount> kStart = {
      "Send out invitations to your friends <color=green>(",
      "Отправьте приглашения друзьям <color=green>(",
      "Envoyez des invitations à vos amis <color=green>(",
      "Lade deine Freunde ein <color=green>(",
      "Envía invitaciones a tus amigos <color=green>(",
      "Envie convites para seus amigos <color=green>(",
      "أرسل دعوات إلى أصدقائك <color=green>(",
      "友達を招待しよう<color=green>（友達ごとに",
      "친구들에게 초대장을 보내세요 <color=green>(친구당 ",
      "向好友发送邀请<color=green>（每位好友",
      "Gửi lời mời đến bạn bè <color=green>(",
  };
  // The halves after the number. A space before the word for coins belongs to this half; Japanese
  // and Chinese have none and use full-width brackets. A table with fewer than kLanguageCount
  // entries would still compile, but its last pointers would be null and joining them into a
  // string would be undefined behaviour, so a new language needs an entry in both tables.
  static constexpr std::array<const char*, kLanguageCount> kEnd = {
      " coins/ friend)</color>. The more friends you invite, the more coins you will get.",
      " монет за друга)</color>. Чем больше друзей вы пригласите, тем больше монет получите.",
      " pièces/ami)</color>. Plus vous invitez d'amis, plus vous gagnez de pièces.",
      " Münzen/Freund)</color>. Je mehr Freunde du einlädst, desto mehr Münzen bekommst du.",
      " monedas/amigo)</color>. Cuantos más amigos invites, más monedas conseguirás.",
      " moedas/amigo)</color>. Quanto mais amigos você convidar, mais moedas ganhará.",
      " عملة لكل صديق)</color>. كلما دعوت أصدقاء أكثر، حصلت على عملات أكثر.",
      "コイン）</color>。招待する友達が多いほど、たくさんのコインがもらえます。",
      " 코인)</color>. 더 많은 친구를 초대할수록 더 많은 코인을 받을 수 있습니다.",
      "金币）</color>。邀请的好友越多，获得的金币就越多。",
      " xu/ người bạn)</color>. Mời càng nhiều bạn, bạn càng nhận được nhiều xu.",
  };
  // Plain digits without a thousands separator, the same in every language: 1500 becomes "1500".
  const std::string amount = std::to_string(coins);
  Texts texts;
  // The middle operand is a std::string, which makes both plus signs join text; with a plain
  // integer there, the first one would move the pointer kStart[i] instead.
  for (std::size_t i = 0; i < kLanguageCount; ++i) texts[i] = kStart[i] + amount + kEnd[i];
  return texts;
}

}  // namespace

// Copied from the literal when static objects are initialized. Code that runs in another file's
// static initialization may find this string not yet built.
const std::string AllLanguages::gameName = kGameName;

// The round brackets matter: they ask for kLanguageCount elements that are all true, whereas
// braces would be read as a list of elements.
const std::vector<bool> AllLanguages::listSupport(kLanguageCount, true);
// The position in this list is the language number used throughout: 0 is English, 6 Arabic, 10
// Vietnamese. Each name is written in its own language. Being a vector, the list is not held to
// kLanguageCount by its type, so an entry missing here would not stop the build.
const std::vector<std::string> AllLanguages::listLanguage = {
    "English", "Русский", "Français", "Deutsche", "Español",    "Português",
    "عربى",    "日本語",  "한국어",   "中文",     "Tiếng Việt",
};
// Same order as listLanguage, so one index serves both. Several codes are those of a country
// rather than a language: Arabic at index 6 is "SA", Japanese at 7 "JP" and Chinese at 9 "CN". The
// settings dialog prints them as they stand, after checking its index against the size of this
// list.
const std::vector<std::string> AllLanguages::listLangShort = {
    "EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN",
};

const Texts AllLanguages::menuNoteInvite = NoteInvite(kCoinBonusInvite);
// The name is wrapped in std::string first, because two plain literals cannot be added. The
// Vietnamese text is written without its accents, as in the next two entries.
const Texts AllLanguages::menuInforDetail =
    EnglishExceptVietnamese(std::string(kGameName) + " is a fun, addicting, endless running game.",
                            std::string(kGameName) + " rat vui. hap dan, mot the loai tro choi chay vo han.");
const Texts AllLanguages::menuInforStart = EnglishExceptVietnamese("I scored", "Toi dat duoc");
const Texts AllLanguages::menuInforEnd =
    EnglishExceptVietnamese("points, in " + std::string(kGameName) + ", what about you?",
                            "diem, trong tro choi " + std::string(kGameName) + ", con ban thi sao?");
// The name is not translated, so the lookup by language yields the same text whichever index is
// used.
const Texts AllLanguages::notifiTitle = Uniform(kGameName);

namespace {

// Addresses only: constant-initialized, so usable before any table is filled.
constexpr AllLanguages::Key kKeys[] = {
    {"menuWaitMoment", &AllLanguages::menuWaitMoment, nullptr},
    {"menuTapToPlay", &AllLanguages::menuTapToPlay, nullptr},
    {"menuGetFree", &AllLanguages::menuGetFree, nullptr},
    {"menuOn", &AllLanguages::menuOn, nullptr},
    {"menuOff", &AllLanguages::menuOff, nullptr},
    {"menuLow", &AllLanguages::menuLow, nullptr},
    {"menuMedium", &AllLanguages::menuMedium, nullptr},
    {"menuHigh", &AllLanguages::menuHigh, nullptr},
    {"menuFriend", &AllLanguages::menuFriend, nullptr},
    {"menuCountry", &AllLanguages::menuCountry, nullptr},
    {"menuApply", &AllLanguages::menuApply, nullptr},
    {"menuCancel", &AllLanguages::menuCancel, nullptr},
    {"menuUpVideo", &AllLanguages::menuUpVideo, nullptr},
    {"menuMissions", &AllLanguages::menuMissions, nullptr},
    {"menuChallenge", &AllLanguages::menuChallenge, nullptr},
    {"menuTitleMissions", &AllLanguages::menuTitleMissions, nullptr},
    {"menuTitleChallenge", &AllLanguages::menuTitleChallenge, nullptr},
    {"menuNoMissions", &AllLanguages::menuNoMissions, nullptr},
    {"menuNoChallenge", &AllLanguages::menuNoChallenge, nullptr},
    {"menuNoteMissions", &AllLanguages::menuNoteMissions, nullptr},
    {"menuNoteChallenge", &AllLanguages::menuNoteChallenge, nullptr},
    {"menuTopRun", &AllLanguages::menuTopRun, nullptr},
    {"menuHero", &AllLanguages::menuHero, nullptr},
    {"menuShop", &AllLanguages::menuShop, nullptr},
    {"menuOnline", &AllLanguages::menuOnline, nullptr},
    {"menuPlay", &AllLanguages::menuPlay, nullptr},
    {"menuGetHoverboard", &AllLanguages::menuGetHoverboard, nullptr},
    {"menuGetKeys", &AllLanguages::menuGetKeys, nullptr},
    {"menuShare", &AllLanguages::menuShare, nullptr},
    {"menuButtonShare", &AllLanguages::menuButtonShare, nullptr},
    {"menuNoteShare", &AllLanguages::menuNoteShare, nullptr},
    {"menuInvite", &AllLanguages::menuInvite, nullptr},
    {"menuButtonInvite", &AllLanguages::menuButtonInvite, nullptr},
    {"menuNoteInvite", &AllLanguages::menuNoteInvite, nullptr},
    {"menuFindOpponents", &AllLanguages::menuFindOpponents, nullptr},
    {"menuRate", &AllLanguages::menuRate, nullptr},
    {"menuButtonRate", &AllLanguages::menuButtonRate, nullptr},
    {"menuNoteRate", &AllLanguages::menuNoteRate, nullptr},
    {"menuNoteHoverboard", &AllLanguages::menuNoteHoverboard, nullptr},
    {"menuNoteKeys", &AllLanguages::menuNoteKeys, nullptr},
    {"menuPleaseWait", &AllLanguages::menuPleaseWait, nullptr},
    {"menuClickView", &AllLanguages::menuClickView, nullptr},
    {"menuSetting", &AllLanguages::menuSetting, nullptr},
    {"menuLanguage", &AllLanguages::menuLanguage, nullptr},
    {"menuBGMusic", &AllLanguages::menuBGMusic, nullptr},
    {"menuActionSound", &AllLanguages::menuActionSound, nullptr},
    {"menuLevelEffect", &AllLanguages::menuLevelEffect, nullptr},
    {"menuSkyEffect", &AllLanguages::menuSkyEffect, nullptr},
    {"menuSensitivity", &AllLanguages::menuSensitivity, nullptr},
    {"menuSpeedJump", &AllLanguages::menuSpeedJump, nullptr},
    {"menuCompititor", &AllLanguages::menuCompititor, nullptr},
    {"menuCurvedWorld", &AllLanguages::menuCurvedWorld, nullptr},
    {"menuPrivacyPolicy", &AllLanguages::menuPrivacyPolicy, nullptr},
    {"menuQuitGame", &AllLanguages::menuQuitGame, nullptr},
    {"menuInforDetail", &AllLanguages::menuInforDetail, nullptr},
    {"menuInforStart", &AllLanguages::menuInforStart, nullptr},
    {"menuInforEnd", &AllLanguages::menuInforEnd, nullptr},
    {"menuMessageInvite", &AllLanguages::menuMessageInvite, nullptr},
    {"menuTitleInvite", &AllLanguages::menuTitleInvite, nullptr},
    {"playBonus", &AllLanguages::playBonus, nullptr},
    {"playRoad", &AllLanguages::playRoad, nullptr},
    {"playWinTop", &AllLanguages::playWinTop, nullptr},
    {"playLoseTop", &AllLanguages::playLoseTop, nullptr},
    {"playWinDown", &AllLanguages::playWinDown, nullptr},
    {"playLoseDown", &AllLanguages::playLoseDown, nullptr},
    {"playYouWin", &AllLanguages::playYouWin, nullptr},
    {"playYouLose", &AllLanguages::playYouLose, nullptr},
    {"playCoins", &AllLanguages::playCoins, nullptr},
    {"playWinXTimes", &AllLanguages::playWinXTimes, nullptr},
    {"playBonusTitle", &AllLanguages::playBonusTitle, nullptr},
    {"playBonusButton", &AllLanguages::playBonusButton, nullptr},
    {"playBonusContent", &AllLanguages::playBonusContent, nullptr},
    {"playHighScore", &AllLanguages::playHighScore, nullptr},
    {"playSwipeLeft", &AllLanguages::playSwipeLeft, nullptr},
    {"playSwipeRight", &AllLanguages::playSwipeRight, nullptr},
    {"playSwipeUp", &AllLanguages::playSwipeUp, nullptr},
    {"playSwipeDown", &AllLanguages::playSwipeDown, nullptr},
    {"playUseHoverboard", &AllLanguages::playUseHoverboard, nullptr},
    {"playUseHoverbike", &AllLanguages::playUseHoverbike, nullptr},
    {"playBeginMove", &AllLanguages::playBeginMove, nullptr},
    {"playSaveMe", &AllLanguages::playSaveMe, nullptr},
    {"playSetting", &AllLanguages::playSetting, nullptr},
    {"playGoHome", &AllLanguages::playGoHome, nullptr},
    {"playStartIn", &AllLanguages::playStartIn, nullptr},
    {"playKeyNeed", &AllLanguages::playKeyNeed, nullptr},
    {"heroCharacters", &AllLanguages::heroCharacters, nullptr},
    {"heroHoverboard", &AllLanguages::heroHoverboard, nullptr},
    {"heroNotEnough", &AllLanguages::heroNotEnough, nullptr},
    {"heroSelected", &AllLanguages::heroSelected, nullptr},
    {"heroUnlocked", &AllLanguages::heroUnlocked, nullptr},
    {"heroInfoHero", nullptr, &AllLanguages::heroInfoHero},
    {"heroInfoHoverboard", nullptr, &AllLanguages::heroInfoHoverboard},
    {"topScore", &AllLanguages::topScore, nullptr},
    {"topNoName", &AllLanguages::topNoName, nullptr},
    {"topDoubleCoin", &AllLanguages::topDoubleCoin, nullptr},
    {"topLoading", &AllLanguages::topLoading, nullptr},
    {"topTopFriend", &AllLanguages::topTopFriend, nullptr},
    {"topTopCountry", &AllLanguages::topTopCountry, nullptr},
    {"topTopWorld", &AllLanguages::topTopWorld, nullptr},
    {"topTopMultiplayer", &AllLanguages::topTopMultiplayer, nullptr},
    {"topLoginFacebook", &AllLanguages::topLoginFacebook, nullptr},
    {"topNoteGetStart", &AllLanguages::topNoteGetStart, nullptr},
    {"topNoteGetEnd", &AllLanguages::topNoteGetEnd, nullptr},
    {"shopButtonBuy", &AllLanguages::shopButtonBuy, nullptr},
    {"shopBuyItem", &AllLanguages::shopBuyItem, nullptr},
    {"shopUpgrades", &AllLanguages::shopUpgrades, nullptr},
    {"shopBuyCoin", &AllLanguages::shopBuyCoin, nullptr},
    {"shopBuyKey", &AllLanguages::shopBuyKey, nullptr},
    {"shopSingleUse", &AllLanguages::shopSingleUse, nullptr},
    {"shopTotal", &AllLanguages::shopTotal, nullptr},
    {"shopUseRight", &AllLanguages::shopUseRight, nullptr},
    {"shopNotEnough", &AllLanguages::shopNotEnough, nullptr},
    {"shopMaxLevel", &AllLanguages::shopMaxLevel, nullptr},
    {"shopMaxNumber", &AllLanguages::shopMaxNumber, nullptr},
    {"shopPackage", nullptr, &AllLanguages::shopPackage},
    {"shopStartPurchase", &AllLanguages::shopStartPurchase, nullptr},
    {"shopEndCoinPurchase", &AllLanguages::shopEndCoinPurchase, nullptr},
    {"shopEndKeysPurchase", &AllLanguages::shopEndKeysPurchase, nullptr},
    {"shopHoverboard", &AllLanguages::shopHoverboard, nullptr},
    {"shopChestBox", &AllLanguages::shopChestBox, nullptr},
    {"shopHeadStart", &AllLanguages::shopHeadStart, nullptr},
    {"shopScoreBooster", &AllLanguages::shopScoreBooster, nullptr},
    {"shopJetpack", &AllLanguages::shopJetpack, nullptr},
    {"shopSneaker", &AllLanguages::shopSneaker, nullptr},
    {"shopCoinMagnet", &AllLanguages::shopCoinMagnet, nullptr},
    {"shop2xMultiplier", &AllLanguages::shop2xMultiplier, nullptr},
    {"shopHoverbike", &AllLanguages::shopHoverbike, nullptr},
    {"shopDetailUpgrades", &AllLanguages::shopDetailUpgrades, nullptr},
    {"shopDetailHoverboard", &AllLanguages::shopDetailHoverboard, nullptr},
    {"shopDetailChestbox", &AllLanguages::shopDetailChestbox, nullptr},
    {"shopDetailHeadstart", &AllLanguages::shopDetailHeadstart, nullptr},
    {"shopDetailScoreBooster", &AllLanguages::shopDetailScoreBooster, nullptr},
    {"otherNewHighScore", &AllLanguages::otherNewHighScore, nullptr},
    {"otherTapContinue", &AllLanguages::otherTapContinue, nullptr},
    {"otherTapOpen", &AllLanguages::otherTapOpen, nullptr},
    {"otherNameItemBonus", nullptr, &AllLanguages::otherNameItemBonus},
    {"otherInfoItemBonus", nullptr, &AllLanguages::otherInfoItemBonus},
    {"notifiTitle", &AllLanguages::notifiTitle, nullptr},
    {"notifiContent", &AllLanguages::notifiContent, nullptr},
};

// Scans the table from the front and compares whole names, with case: "menuOn" is found, "menuon"
// and an empty name are not. If a name stood in two rows, the first would win. Row order has no
// other effect on the result. The returned pointer leads into the static table, so it stays valid
// for the whole run and must not be freed.
const AllLanguages::Key* FindKey(std::string_view name) {
  const auto* it = std::find_if(std::begin(kKeys), std::end(kKeys),
                                [name](const AllLanguages::Key& key) { return key.name == name; });
  // The end position is turned into null here, so callers test a pointer and never see the end of
  // the table.
  return it == std::end(kKeys) ? nullptr : it;
}

}  // namespace

// Answers only for keys that hold a single text per language. Null therefore has two meanings: the
// name is unknown, or it names a list. Find("shopPackage") gives null although the key exists,
// because its row fills items and leaves texts null. The address is valid from program start, but
// the strings behind it exist only once their table has been initialized.
const Texts* AllLanguages::Find(std::string_view key) {
  const Key* found = FindKey(key);
  return found ? found->texts : nullptr;
}

// The counterpart of Find for keys that hold a list of entries, such as "heroInfoHero", each entry
// with its own text per language. For a single-text key such as "menuOn" it returns null, as it
// does for an unknown name.
const std::vector<Texts>* AllLanguages::FindItems(std::string_view key) {
  const Key* found = FindKey(key);
  return found ? found->items : nullptr;
}

// A view of the table itself, not a copy, so it can be kept for the whole run. In each row exactly
// one of texts and items is set; code walking the rows must check which before following it.
std::span<const AllLanguages::Key> AllLanguages::Keys() { return kKeys; }

}  // namespace zk
