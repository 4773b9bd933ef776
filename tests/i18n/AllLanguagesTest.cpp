/*
 * Checks the game's text tables in every language: the keys and the fields they lead to, the
 * encoding, the markup, and some wordings that are fixed. AllEntries flattens the key table into
 * one list of texts, and the broad tests walk that list language by language. IsValidUtf8 and
 * ReadMarkup do the reading for them, and each has a test of its own, since a fault there would
 * make the broad tests meaningless. English is the reference the translations are compared with.
 * The tests only read the tables, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/AllLanguages.h"

namespace zk::test {
namespace {

// Position of English in each set of texts. Loops that compare translations with it start at 1 for
// this reason.
constexpr std::size_t kEnglish = 0;
// Matches the place of "VN" in the list of language codes checked further down.
constexpr std::size_t kVietnamese = 10;

// Every text key in the order the game declares them, with the field each name must reach.
const AllLanguages::Key kExpectedKeys[] = {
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

// One table of texts under test: a single-text key, or one item of a per-item key.
struct Entry {
  // Names the text in failure messages, such as "menuPlay" or "shopPackage[1]". The list of texts
  // allowed to stay English is matched against it as well.
  std::string label;
  // Points into the tables of AllLanguages and owns nothing.
  const Texts* texts;
};

// Builds the flat list from Keys(), so a key added to the table is covered by the broad tests
// without a change here.
std::vector<Entry> AllEntries() {
  std::vector<Entry> entries;
  for (const AllLanguages::Key& key : AllLanguages::Keys()) {
    if (key.texts) entries.push_back({std::string(key.name), key.texts});
    if (key.items) {
      // A per-item key gives one entry for each item: three items under "shopPackage" become
      // "shopPackage[0]" to "shopPackage[2]".
      for (std::size_t i = 0; i < key.items->size(); ++i)
        entries.push_back({std::string(key.name) + "[" + std::to_string(i) + "]", &(*key.items)[i]});
    }
  }
  return entries;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    // The smallest code point that really needs a sequence of this length. Anything below it is an
    // overlong form.
    std::uint32_t minimum = 0;
    if (byte < 0x80) {
      ++i;
      continue;
    } else if ((byte & 0xE0) == 0xC0) {
      // The lead byte's top bits give the length and its remaining bits start the code point: five
      // bits here, four for three bytes, three for four bytes.
      length = 2, code = byte & 0x1F, minimum = 0x80;
    } else if ((byte & 0xF0) == 0xE0) {
      length = 3, code = byte & 0x0F, minimum = 0x800;
    } else if ((byte & 0xF8) == 0xF0) {
      length = 4, code = byte & 0x07, minimum = 0x10000;
    } else {
      // Reached by a continuation byte (0x80 to 0xBF) with no lead byte before it, and by 0xF8 and
      // above, which start no valid sequence.
      return false;
    }
    // Must come before the inner loop, which would otherwise read past the end when the text stops
    // in the middle of a sequence.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits. For E1 BA BF the code goes from 0x1 to 0x7A to
      // 0x1EBF.
      code = (code << 6) | (next & 0x3F);
    }
    // Range checks need the finished code point: C0 AF decodes to 0x2F, below the minimum of 0x80;
    // ED A0 80 gives 0xD800, a surrogate; F4 90 80 80 gives 0x110000, just above the limit.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// The first three cases have sequences of one, three and four bytes. The rest fail in turn for a
// cut-off sequence, two overlong forms, a surrogate, a lone continuation byte, a code point that
// is too high, and a last byte that is no continuation.
TEST(IsValidUtf8, RejectsMalformedSequences) {
  struct Case {
    std::string_view text;
    bool valid;
  } cases[] = {
      {"plain", true},
      {"Ti\xE1\xBA\xBFng", true},
      {"\xF0\x9F\x98\x80", true},
      {"\xC3", false},
      {"\xC0\xAF", false},
      {"\xE0\x80\xAF", false},
      {"\xED\xA0\x80", false},
      {"\x80", false},
      {"\xF4\x90\x80\x80", false},
      {"\xE6\x97\x41", false},
  };
  // PrintToString escapes the raw bytes, so a malformed case stays readable in the test output.
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
}

// The markup a translation must carry over unchanged.
struct Markup {
  // A multiset, because a translation may put its marks in another order but must have the same
  // tags the same number of times.
  std::multiset<std::string> colorTags;  // "<color=green>", "</color>", ...
  int lineBreaks = 0;
  int placeholders = 0;  // '?'
  // Runs of the digits 0 to 9, kept as text. "2.5" is stored as "2" and "5", so a translation may
  // write a decimal comma and still match.
  std::multiset<std::string> numbers;
  bool wellFormed = true;  // tags pair up, never nest, and no stray '<' or '>'
};

// Reads the text once from left to right, with "open" telling whether a colour mark is waiting for
// its closing tag. Faults only clear wellFormed; reading goes on, so the other counts are still
// filled in for a broken text.
Markup ReadMarkup(std::string_view text) {
  Markup markup;
  bool open = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '<') {
      const std::size_t end = text.find('>', i);
      const std::string_view tag =
          text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i + 1);
      // "<color=>" is exactly 8 characters, so a longer tag is needed for a colour to be named.
      // When no '>' follows, the tag is the whole rest of the text and fails the ends_with test.
      const bool opening = tag.starts_with("<color=") && tag.size() > 8 && tag.ends_with(">");
      const bool closing = tag == "</color>";
      if (!opening && !closing) {
        markup.wellFormed = false;
        // Steps over the '<' alone, so what follows is read as ordinary text and its digits and
        // question marks still count.
        ++i;
        continue;
      }
      // The two are equal in both wrong cases: an opening tag while a mark is open, and a closing
      // tag while none is.
      if (opening == open) markup.wellFormed = false;
      open = opening;
      markup.colorTags.insert(std::string(tag));
      // Skips the whole tag, so its own '>' is not taken for a stray one and nothing inside it is
      // counted as text.
      i += tag.size();
      continue;
    }
    if (c == '>') markup.wellFormed = false;
    if (c == '\n') ++markup.lineBreaks;
    if (c == '?') ++markup.placeholders;
    if (c >= '0' && c <= '9') {
      // Takes the whole run of digits, so "5000" is one number and not four.
      std::size_t end = i;
      while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
      markup.numbers.insert(std::string(text.substr(i, end - i)));
      i = end;
      continue;
    }
    ++i;
  }
  // Catches a mark left open at the end. It is also what rejects "<color=green a</color>", where
  // the first '>' belongs to the closing tag and everything is read as one opening tag.
  if (open) markup.wellFormed = false;
  return markup;
}

// One well-formed text holds each kind of markup at once, so a count that picks up something from
// another kind shows.
TEST(ReadMarkup, FindsTagsBreaksPlaceholdersAndNumbers) {
  const Markup good = ReadMarkup("Get <color=orange>5000</color> coins\nWIN ? TIMES, 2.5 kg");
  EXPECT_TRUE(good.wellFormed);
  EXPECT_EQ(good.colorTags, (std::multiset<std::string>{"<color=orange>", "</color>"}));
  EXPECT_EQ(good.lineBreaks, 1);
  EXPECT_EQ(good.placeholders, 1);
  EXPECT_EQ(good.numbers, (std::multiset<std::string>{"5000", "2", "5"}));

  // In order: a mark never closed, a close without an open, nested marks, a tag missing its '>', a
  // stray '>', an unknown tag, and a colour tag without a colour.
  for (std::string_view broken :
       {"<color=green>open", "closed</color>", "<color=green>a<color=lime>b</color>",
        "<color=green a</color>", "a > b", "<b>bold</b>", "<color=>x</color>"}) {
    EXPECT_FALSE(ReadMarkup(broken).wellFormed) << broken;
  }
}

// Compares addresses, not texts, so a key wired to the wrong field is caught even if both fields
// hold the same words.
TEST(AllLanguages, KeysAreDeclaredInOrderAndFindReachesTheirFields) {
  const std::span<const AllLanguages::Key> keys = AllLanguages::Keys();
  // Stops the test on a different count, because the loop uses one index for both tables.
  ASSERT_EQ(keys.size(), std::size(kExpectedKeys));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const AllLanguages::Key& expected = kExpectedKeys[i];
    EXPECT_EQ(keys[i].name, expected.name) << "position " << i;
    EXPECT_EQ(keys[i].texts, expected.texts) << expected.name;
    EXPECT_EQ(keys[i].items, expected.items) << expected.name;
    // A key has either a single text or items, so for each key one of these two lookups must
    // return null.
    EXPECT_EQ(AllLanguages::Find(expected.name), expected.texts) << expected.name;
    EXPECT_EQ(AllLanguages::FindItems(expected.name), expected.items) << expected.name;
  }
  // Lookup is exact: other capitals or a trailing space must not match. The last four names belong
  // to members of AllLanguages that are not text keys.
  for (std::string_view unknown : {"", "menuwaitmoment", "MenuWaitMoment", "menuWaitMoment ", "gameName",
                                   "listLanguage", "listLangShort", "listSupport"}) {
    EXPECT_EQ(AllLanguages::Find(unknown), nullptr) << unknown;
    EXPECT_EQ(AllLanguages::FindItems(unknown), nullptr) << unknown;
  }
}

// Fixes the length of each per-item list, so an entry lost from or added to the tables is noticed.
TEST(AllLanguages, PerItemKeysHoldOneEntryPerItem) {
  struct Case {
    std::string_view key;
    std::size_t items;
  } cases[] = {{"heroInfoHero", 7},
               {"heroInfoHoverboard", 10},
               {"shopPackage", 3},
               {"otherNameItemBonus", 5},
               {"otherInfoItemBonus", 5}};
  for (const Case& c : cases) {
    const std::vector<Texts>* items = AllLanguages::FindItems(c.key);
    // Has to stop the test here, since the next line dereferences the pointer.
    ASSERT_NE(items, nullptr) << c.key;
    EXPECT_EQ(items->size(), c.items) << c.key;
  }
}

TEST(AllLanguages, EveryTextIsNonEmptyTrimmedUtf8) {
  for (const Entry& entry : AllEntries()) {
    for (std::size_t lang = 0; lang < kLanguageCount; ++lang) {
      const std::string& text = (*entry.texts)[lang];
      // Adds the key and language to every failure in this pass of the loop, as the checks below
      // do not name them all.
      SCOPED_TRACE(entry.label + " language " + std::to_string(lang));
      EXPECT_FALSE(text.empty());
      EXPECT_TRUE(IsValidUtf8(text)) << text;
      // front() and back() are undefined on an empty string, and the expectation above does not
      // end the test.
      if (!text.empty()) {
        EXPECT_NE(text.front(), ' ') << text;
        EXPECT_NE(text.back(), ' ') << text;
        EXPECT_NE(text.back(), '\n') << text;
      }
    }
  }
}

// A translator is free to change the words but not the colours, line breaks, '?' marks or amounts,
// which are compared with the English text of the same entry.
TEST(AllLanguages, TranslationsKeepTheMarkupAndNumbersOfEnglish) {
  for (const Entry& entry : AllEntries()) {
    const Markup english = ReadMarkup((*entry.texts)[kEnglish]);
    // Checked once per entry, because a broken English text would be a poor reference for all the
    // other languages.
    EXPECT_TRUE(english.wellFormed) << entry.label;
    for (std::size_t lang = 1; lang < kLanguageCount; ++lang) {
      const std::string& text = (*entry.texts)[lang];
      SCOPED_TRACE(entry.label + " language " + std::to_string(lang) + ": " + text);
      const Markup markup = ReadMarkup(text);
      EXPECT_TRUE(markup.wellFormed);
      EXPECT_EQ(markup.colorTags, english.colorTags);
      EXPECT_EQ(markup.lineBreaks, english.lineBreaks);
      EXPECT_EQ(markup.placeholders, english.placeholders);
      // Only the digits 0 to 9 are collected, so an amount written in another script's digits
      // counts as missing, in Arabic for example.
      EXPECT_EQ(markup.numbers, english.numbers);
    }
  }
}

// An entry copied from English instead of translated shows up at once in
// languages that do not use the Latin script.
TEST(AllLanguages, NonLatinLanguagesAreTranslated) {
  // These stay in English in the non-Latin languages; the last test in the file fixes their
  // wording. The names must equal the labels built by AllEntries.
  const std::set<std::string> englishByDesign = {"menuInforDetail", "menuInforStart", "menuInforEnd",
                                                 "notifiTitle"};
  // Positions in the language order, the same one the test of the language codes fixes. A
  // reordering would have to be made here too.
  const std::size_t nonLatin[] = {1, 6, 7, 8, 9};  // Russian, Arabic, Japanese, Korean, Chinese
  for (const Entry& entry : AllEntries()) {
    if (englishByDesign.count(entry.label)) continue;
    for (std::size_t lang : nonLatin) {
      const std::string& text = (*entry.texts)[lang];
      // One byte of 0x80 or above is enough, so a text may keep Latin names and digits among its
      // own script. The cast matters: where char is signed, such bytes are negative and would
      // never compare as 0x80 or more.
      const bool hasNonAscii =
          std::any_of(text.begin(), text.end(), [](char c) { return static_cast<std::uint8_t>(c) >= 0x80; });
      EXPECT_TRUE(hasNonAscii) << entry.label << " language " << lang << ": " << text;
    }
  }
}

TEST(AllLanguages, NamesOfCharactersAndHoverboardsStayUntranslated) {
  for (const Texts& hero : AllLanguages::heroInfoHero) {
    const std::string& english = hero[kEnglish];
    // The next line cuts off these six characters without looking, so the test stops if they are
    // not there.
    ASSERT_TRUE(english.starts_with("Name: "));
    // The name runs from after the prefix to the end of the first line: with the line break at
    // position 9, the length is 9 - 6 = 3.
    const std::string name = english.substr(6, english.find('\n') - 6);
    for (std::size_t lang = 1; lang < kLanguageCount; ++lang) {
      const std::string firstLine = hero[lang].substr(0, hero[lang].find('\n'));
      // The name is searched for anywhere in the first line, because the word for "Name" in front
      // of it may be translated and differ in length.
      EXPECT_NE(firstLine.find(name), std::string::npos) << name << " language " << lang << ": " << firstLine;
    }
  }
  // A hoverboard's first line is the name alone, without a prefix, so here the whole line must be
  // equal in every language.
  for (const Texts& board : AllLanguages::heroInfoHoverboard) {
    const std::string name = board[kEnglish].substr(0, board[kEnglish].find('\n'));
    for (std::size_t lang = 1; lang < kLanguageCount; ++lang)
      EXPECT_EQ(board[lang].substr(0, board[lang].find('\n')), name) << "language " << lang;
  }
}

TEST(AllLanguages, LanguageListsCoverEveryLanguage) {
  // The three lists are read by the same language index, so each must have exactly one entry per
  // language.
  ASSERT_EQ(AllLanguages::listSupport.size(), kLanguageCount);
  ASSERT_EQ(AllLanguages::listLanguage.size(), kLanguageCount);
  ASSERT_EQ(AllLanguages::listLangShort.size(), kLanguageCount);
  EXPECT_TRUE(std::all_of(AllLanguages::listSupport.begin(), AllLanguages::listSupport.end(),
                          [](bool supported) { return supported; }));
  // The codes are saved as the player's choice, so their order is part of the saved format.
  EXPECT_EQ(AllLanguages::listLangShort,
            (std::vector<std::string>{"EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"}));
  // A set drops duplicates, so its size falls below the language count if two languages share a
  // name.
  std::set<std::string> names;
  for (const std::string& name : AllLanguages::listLanguage) {
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(IsValidUtf8(name)) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), kLanguageCount) << "language names must differ";
}

TEST(AllLanguages, InvitationTextCarriesTheCoinsPerFriend) {
  // The English sentence is fixed word for word; the loop below asks of every language only that
  // the amount is there and marked.
  EXPECT_EQ(
      AllLanguages::menuNoteInvite[kEnglish],
      "Send out invitations to your friends <color=green>(300 coins/ friend)</color>. The more friends you "
      "invite, the more coins you will get.");
  for (std::size_t lang = 0; lang < kLanguageCount; ++lang) {
    const std::string& text = AllLanguages::menuNoteInvite[lang];
    const std::size_t open = text.find("<color=green>");
    const std::size_t close = text.find("</color>");
    // Both tags must be found before their positions are used to cut out the marked part.
    ASSERT_NE(open, std::string::npos) << lang;
    ASSERT_NE(close, std::string::npos) << lang;
    // The piece searched runs from the opening tag up to the closing one. An amount elsewhere in
    // the sentence does not count.
    EXPECT_NE(text.substr(open, close - open).find("300"), std::string::npos)
        << "the amount belongs inside the green mark, language " << lang;
  }
}

// The share texts are built from the game's name; only Vietnamese has its own wording.
TEST(AllLanguages, ShareTextsAreEnglishExceptVietnamese) {
  // The expected texts are put together from this name, so a new name needs a change only in the
  // check below, not in each sentence.
  const std::string& game = AllLanguages::gameName;
  EXPECT_EQ(game, "Zorvik");
  struct Case {
    // A reference to the real table, so the case reads the game's own texts and only the expected
    // wordings are written out here.
    const Texts& texts;
    std::string english;
    std::string vietnamese;
  } cases[] = {
      {AllLanguages::menuInforDetail, game + " is a fun, addicting, endless running game.",
       game + " rat vui. hap dan, mot the loai tro choi chay vo han."},
      {AllLanguages::menuInforStart, "I scored", "Toi dat duoc"},
      {AllLanguages::menuInforEnd, "points, in " + game + ", what about you?",
       "diem, trong tro choi " + game + ", con ban thi sao?"},
      {AllLanguages::notifiTitle, game, game},
  };
  for (const Case& c : cases) {
    // Every language is visited, so a stray translation in one that should keep the English
    // wording fails as well.
    for (std::size_t lang = 0; lang < kLanguageCount; ++lang)
      EXPECT_EQ(c.texts[lang], lang == kVietnamese ? c.vietnamese : c.english) << "language " << lang;
  }
}

}  // namespace
}  // namespace zk::test
