/*
 * Carries missions and letter challenges from an offered record to a paid reward. Records are
 * split by Fields, checked by the IsUsable functions and unpacked into shared Modules state by
 * ResetMissions and ResetChallenge, which have to run before progress is counted. EatMissionItem
 * and EatChallengeLetter advance that progress; on completion they move the record from its Use
 * string to its Old string, save both and pay through BonusMissionsChallenge. Report reads the
 * same state back as JSON.
 */
#include "online/MissionsRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/SaturatingMath.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zk {

namespace {

Transform* Child(const Ref<GameObject>& object, std::string_view name) {
  return object ? object->transform.Find(name) : nullptr;
}

PictureRef MissionIcon(int index) {
  return index >= 0 && static_cast<size_t>(index) < Modules::listMissions.size()
             ? Modules::listMissions[static_cast<size_t>(index)].icon
             : PictureRef{};
}

// Accepts null so that the result of Child or GetChild can be passed straight in.
void SetImage(Transform* t, const PictureRef& picture) {
  if (!t) return;
  if (auto* image = t->gameObject().GetComponent<Image>()) image->SetPicture(picture);
}

// The letters still to collect are drawn dark on the panel's light backing.
constexpr Color kLetterDone = Color(1.0f, 0.92f, 0.016f, 1.0f);
const Color kLetterToDo = Color::FromBytes(0, 40, 70);
constexpr Color kTileDone = Color(0.10f, 0.16f, 0.34f, 1.0f);

}  // namespace

// Empty fields are kept, so every later field holds its position: "a;;c" gives three fields and
// "a;" gives two. An empty record gives none, not one empty field.
std::vector<std::string> MissionsRules::Fields(std::string_view record) {
  std::vector<std::string> out;
  if (record.empty()) return out;
  size_t start = 0;
  while (true) {
    const size_t sep = record.find(';', start);
    out.emplace_back(
        record.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  return out;
}

bool MissionsRules::IsMissionRecord(std::string_view record) { return Fields(record).size() == 6; }
bool MissionsRules::IsChallengeRecord(std::string_view record) { return Fields(record).size() == 5; }

namespace {
constexpr size_t kLongestRecord = 200;
constexpr size_t kLongestWord = 12;
constexpr int kBiggestNumber = 1000000;

// The cast to unsigned char is needed because isalnum is undefined for a negative char, which a
// byte of non-ASCII text can be.
bool StoreKeeps(std::string_view record) {
  // The characters the protected store can hold (see SaveLoadData); any other would
  // make the accepted record vanish at the next start.
  for (char c : record)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != ';' && c != '-' && c != ',' && c != '/' &&
        c != '.')
      return false;
  return !record.empty() && record.size() <= kLongestRecord;
}

// Accepts digits alone, so a sign or a space fails. The limit of 7 characters keeps the value at
// 9999999 or less, which means stoi cannot overflow before the range is tested.
bool Number(const std::string& text, int low, int high) {
  if (text.empty() || text.size() > 7) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const int v = std::stoi(text);
  return v >= low && v <= high;
}

// The order of the tests matters: Number vets both halves before stoi, which would throw on text
// without digits. "100,500" passes, "500,100" fails, and "1,2,3" fails because its second half is
// "2,3".
bool Range(const std::string& text) {
  const size_t comma = text.find(',');
  return comma != std::string::npos && Number(text.substr(0, comma), 0, kBiggestNumber) &&
         Number(text.substr(comma + 1), 0, kBiggestNumber) &&
         std::stoi(text.substr(0, comma)) <= std::stoi(text.substr(comma + 1));
}
}  // namespace

// The item's upper bound is the list size less one, so with an empty listMissions it is -1 and no
// mission passes. The reward kinds 0 to 4 are the cases that BonusMissionsChallenge can pay.
bool MissionsRules::IsUsableMission(std::string_view record) {
  const auto f = Fields(record);
  return StoreKeeps(record) && f.size() == 6 &&
         Number(f[2], 0, static_cast<int>(Modules::listMissions.size()) - 1) && Number(f[3], 1, 1000) &&
         Number(f[4], 0, 4) && Number(f[5], 0, kBiggestNumber);
}

bool MissionsRules::IsUsableChallenge(std::string_view record) {
  const auto f = Fields(record);
  if (!StoreKeeps(record) || f.size() != 5 || f[2].empty() || f[2].size() > kLongestWord ||
      !Number(f[3], 0, 4) || !Range(f[4]))
    return false;
  // One letter without an entry in listChallenge refuses the whole word. The word is compared char
  // by char, the same way ResetChallenge later splits it.
  for (char c : f[2]) {
    bool modelled = false;
    for (const ListChallengeClass& entry : Modules::listChallenge)
      modelled |= entry.value == std::string(1, c);
    if (!modelled) return false;
  }
  return true;
}

// Rounds to the nearest hundred, with ties going to the even hundred and 100 as the least result:
// 30 gives 100, 150 gives 200, 250 gives 200 and 251 gives 300. INT32_MAX ends in 47, so it rounds
// down to 2147483600 and still fits.
int MissionsRules::RoundedCoins(int amount) {
  amount = std::max(amount, 100);
  const int hundreds = amount / 100, rest = amount % 100;
  const int rounded = rest > 50 || (rest == 50 && hundreds % 2 == 1) ? hundreds + 1 : hundreds;
  return rounded > INT32_MAX / 100 ? INT32_MAX / 100 * 100 : rounded * 100;
}

void Modules::ResetMissions() {
  // A run's count starts from zero with or without a mission, so a finished one's
  // count does not stay on into the next runs.
  runItemMissions = 0;
  if (dataMissionsUse.empty()) return;
  const auto f = MissionsRules::Fields(dataMissionsUse);
  // A stored record is written only after its field count was checked; one that was
  // changed outside the game counts as no mission rather than reading past its end.
  if (f.size() < 6) return;
  // Fields 0 and 1 are not needed for counting; Report uses field 0 as the record's id.
  indexItemMissions = IntParseFast(f[2]);
  totalItemMissions = IntParseFast(f[3]);
  indexBonusMissions = IntParseFast(f[4]);
  totalBonusMissions = IntParseFast(f[5]);
  runItemMissions = 0;
}

namespace {
// The reward range of a challenge record, "min,max"; an empty range pays its min. A
// stored record edited outside the game may hold no comma and a min at the top of int,
// where min + 1 would overflow: that one pays its min without a draw.
int DrawChallengeAmount(const std::string& range) {
  // Without a comma, substr(0, npos) takes the whole text, so this line serves both forms of the
  // range.
  const size_t comma = range.find(',');
  const int low = Modules::IntParseFast(range.substr(0, comma));
  if (comma == std::string::npos && low == std::numeric_limits<int>::max()) return low;
  const int high = comma == std::string::npos ? low + 1 : Modules::IntParseFast(range.substr(comma + 1));
  // "300,300" and a reversed range return the low value without a draw. A plain "500" has a high
  // of 501 and therefore still draws.
  return high > low ? Random::Range(low, high) : low;
}
}  // namespace

void MissionsRules::LoadChallengeUndrawn() {
  Modules::ResetChallenge();
  // Accepted whenever the offer happened to arrive: the amount is drawn at the
  // completion instead, so that the arrival's moment takes no draw from the world.
  Modules::totalBonusChallenge = -1;
}

void Modules::ResetChallenge() {
  listTextColect.clear();
  if (dataChallengeUse.empty()) return;
  listTextRequire.clear();
  const auto f = MissionsRules::Fields(dataChallengeUse);
  if (f.size() < 5) return;
  // One string per letter: "RUN" becomes "R", "U", "N", so the list's size is the number of
  // letters to collect.
  for (char c : f[2]) listTextRequire.emplace_back(1, c);
  indexBonusChallenge = IntParseFast(f[3]);
  totalBonusChallenge = DrawChallengeAmount(f[4]);
}

// The text object is nested in a parent of the same name, hence the two lookups. After 3 of 20
// items it reads "3/20"; a missing panel or child is skipped.
void Modules::UpdateValueMissions() {
  SetImage(Child(panelMissions, "IconMissions"), MissionIcon(indexItemMissions));
  if (Transform* outer = Child(panelMissions, "TextMissions"))
    if (Transform* inner = outer->Find("TextMissions"))
      SceneOps::SetText(&inner->gameObject(),
                        std::to_string(runItemMissions) + "/" + std::to_string(totalItemMissions));
}

// Rebuilds the word's labels on each call: the child named "Text" stays as the template and first
// letter, while the other children are destroyed and copied anew. A change to the template
// therefore reaches every letter.
void Modules::UpdateValueChallenge() {
  Transform* content = Child(panelChallenge, "Content");
  if (!content) return;
  Transform* first = content->Find("Text");
  if (!first) return;
  // Outside a frame step a destruction runs at once and leaves the list: walk a copy.
  std::vector<Ref<GameObject>> copies;
  for (Transform* child : content->Children())
    if (child != first) copies.emplace_back(&child->gameObject());
  for (const Ref<GameObject>& copy : copies)
    if (GameObject* o = copy) Destroy(o);
  const size_t n = listTextRequire.size();
  // Letters side by side, centred on the panel, as wide as the first label.
  const auto* firstRect = first->gameObject().GetComponent<RectTransform>();
  // One label's width plus a gap of 4, with 40 assumed when the label has no RectTransform. At a
  // step of 44, three letters make the panel 156 wide; one letter would make 68 and is raised to
  // 120.
  const float step = (firstRect ? firstRect->SizeDelta().x : 40.f) + 4.f;
  // The panel fits the word.
  if (auto* panel = panelChallenge->GetComponent<RectTransform>())
    panel->SetSizeDelta({std::max(static_cast<float>(n) * step + 24.f, 120.f), panel->SizeDelta().y});
  for (size_t i = 0; i < n; ++i) {
    GameObject* label = i == 0 ? &first->gameObject() : Instantiate(first->gameObject(), content);
    if (!label) continue;
    if (i > 0) label->name = "Text" + std::to_string(i);
    label->SetActive(true);
    // Subtracting half of n - 1 centres the row: at a step of 44, three letters lie at -44, 0 and
    // 44, and four at -66, -22, 22 and 66.
    label->transform.SetLocalPosition(
        {(static_cast<float>(i) - static_cast<float>(n - 1) / 2.f) * step, 0, 0});
    SceneOps::SetText(label, listTextRequire[i]);
    // EatChallengeLetter takes letters strictly in order, so the count alone tells which are done:
    // with two collected, indices 0 and 1 are.
    const bool done = i < listTextColect.size();
    if (auto* text = label->GetComponentInChildren<Text>(true))
      text->SetColor(done ? kLetterDone : kLetterToDo);
    // A letter on a tile of its own: the tile darkens under a collected (yellow) letter.
    if (auto* tile = label->GetComponent<Image>()) tile->SetColor(done ? kTileDone : Color::White());
  }
}

// The bonus box is found by child position: child 1 of panelBonus, and inside it 0 for the icon, 1
// for the amount and 2 for the title. Reordering those children changes what gets written where.
// Missing ones are skipped, and the payment does not depend on them.
void Modules::BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus,
                                     Vector3 /*pointShow*/) {
  SceneOps::Show(panelBonus, true);
  Transform* box =
      panelBonus && panelBonus->transform.ChildCount() > 1 ? panelBonus->transform.GetChild(1) : nullptr;
  Transform* titleText = box && box->ChildCount() > 2 ? box->GetChild(2) : nullptr;
  if (titleText) {
    titleText->gameObject().SetActive(!title.empty());
    if (!title.empty()) {
      SceneOps::SetFont(&titleText->gameObject(), false);
      SceneOps::SetText(&titleText->gameObject(), title);
    }
  }
  // Differs from valueBonus for coins alone, where rounding applies: 250 offered is paid, shown
  // and recorded as 200.
  int paid = valueBonus;
  switch (indexBonus) {
    case 0:
      paid = MissionsRules::RoundedCoins(valueBonus);
      totalCoin = SaturatingAdd(totalCoin, paid);
      SaveCoin();
      break;
    case 1:
      totalKey = SaturatingAdd(totalKey, valueBonus);
      SaveKey();
      break;
    case 2:
      // The saturating sum has to come before the cap; a plain sum could overflow int before min
      // saw it.
      totalSkis = std::min(SaturatingAdd(totalSkis, valueBonus), maxHoverboard);
      SaveSkis();
      break;
    case 3:
      totalHeadStart = std::min(SaturatingAdd(totalHeadStart, valueBonus), maxHeadstart);
      SaveHeadStart();
      break;
    case 4:
      totalScoreBooster = std::min(SaturatingAdd(totalScoreBooster, valueBonus), maxScorebooster);
      SaveScoreBooster();
      break;
    default: break;
  }
  // Head starts and score boosters won during play change what the page's item buttons offer, so
  // the buttons are created again.
  if (indexBonus == 3 || indexBonus == 4)
    if (PageMainGame* page = PageMainGame::Find(); page && statusGame == StatusGame::play)
      page->ReCreateButtonItemBuys();
  if (box && box->ChildCount() > 1) {
    SetImage(box->GetChild(0), indexBonus >= 0 && static_cast<size_t>(indexBonus) < listIconBonus.size()
                                   ? listIconBonus[static_cast<size_t>(indexBonus)]
                                   : PictureRef{});
    SceneOps::SetText(&box->GetChild(1)->gameObject(), "x" + std::to_string(paid));
  }
  // Report lists these entries as its rewards, in the order they were paid.
  listRewardsPaid.push_back({indexBonus, paid});
}

void MissionsRules::EatMissionItem() {
  Modules::runItemMissions = SaturatingAdd(Modules::runItemMissions, 1);
  // Tested for equality, so the branch is taken when the count reaches the total and not again as
  // further items carry it past.
  if (Modules::runItemMissions == Modules::totalItemMissions) {
    Modules::newMissions = false;
    // The record is copied before it is cleared, and both strings are saved. The reward survives
    // the clearing because ResetMissions has already unpacked its kind and amount.
    Modules::dataMissionsOld = Modules::dataMissionsUse;
    Modules::SaveDataMissionsOld();
    Modules::dataMissionsUse.clear();
    Modules::SaveDataMissions();
    SceneOps::Show(Modules::panelMissions, false);
    Modules::BonusMissionsChallenge(Modules::indexBonusMissions, "", Modules::totalBonusMissions, {0, 0, 0});
  } else if (!Modules::dataMissionsUse.empty()) {
    Modules::UpdateValueMissions();
    SceneOps::Show(Modules::panelMissions, true);
  }
}

// index is the letter's place in the word and must equal the number collected so far. With two
// letters held only index 2 is taken, so a repeated, skipped or surplus letter changes nothing.
void MissionsRules::EatChallengeLetter(const std::string& letter, int index) {
  if (index < 0 || static_cast<size_t>(index) != Modules::listTextColect.size() ||
      Modules::listTextColect.size() >= Modules::listTextRequire.size())
    return;
  Modules::listTextColect.push_back(letter);
  if (Modules::listTextColect.size() == Modules::listTextRequire.size()) {
    // A negative amount means it has not been drawn yet, as LoadChallengeUndrawn leaves it. The
    // draw must happen before dataChallengeUse is cleared below, since the range is read from that
    // record.
    if (Modules::totalBonusChallenge < 0) {
      const auto f = Fields(Modules::dataChallengeUse);
      Modules::totalBonusChallenge = f.size() >= 5 ? DrawChallengeAmount(f[4]) : 0;
    }
    Modules::newChallenge = false;
    Modules::dataChallengeOld = Modules::dataChallengeUse;
    Modules::SaveDataChallengeOld();
    Modules::dataChallengeUse.clear();
    Modules::SaveDataChallenge();
    SceneOps::Show(Modules::panelChallenge, false);
    Modules::BonusMissionsChallenge(Modules::indexBonusChallenge, "", Modules::totalBonusChallenge,
                                    {0, 0, 0});
  } else if (!Modules::dataChallengeUse.empty()) {
    Modules::UpdateValueChallenge();
    SceneOps::Show(Modules::panelChallenge, true);
    if (PageMainGame* page = PageMainGame::Find()) {
      // Cancelling first leaves just the latest letter's two-second timer running.
      page->CancelInvoke("AudoHideChallenge");
      page->Invoke("AudoHideChallenge", 2.0f);
    }
  }
}

Json MissionsRules::Report() {
  // The id is the record's first field; an empty record yields an empty id.
  auto id = [](const std::string& record) {
    const auto f = Fields(record);
    return f.empty() ? std::string() : f[0];
  };
  std::string required, collected;
  for (const std::string& l : Modules::listTextRequire) required += l;
  for (const std::string& l : Modules::listTextColect) collected += l;
  Json report = Json::MakeObject();
  report.Set("missionId", id(Modules::dataMissionsUse));
  report.Set("missionDoneId", id(Modules::dataMissionsOld));
  report.Set("missionItems", Modules::runItemMissions);
  // The total stays in Modules after a finished mission's record is cleared, so the record decides
  // whether it is reported or 0 is.
  report.Set("missionItemsRequired", Modules::dataMissionsUse.empty() ? 0 : Modules::totalItemMissions);
  report.Set("challengeId", id(Modules::dataChallengeUse));
  report.Set("challengeDoneId", id(Modules::dataChallengeOld));
  report.Set("lettersRequired", Modules::dataChallengeUse.empty() ? std::string() : required);
  report.Set("lettersCollected", collected);
  Json rewards = Json::MakeArray();
  for (const MissionReward& r : Modules::listRewardsPaid) {
    Json entry = Json::MakeObject();
    entry.Set("kind", r.indexBonus);
    entry.Set("paid", r.paid);
    rewards.Push(std::move(entry));
  }
  report.Set("rewards", std::move(rewards));
  return report;
}

}  // namespace zk
