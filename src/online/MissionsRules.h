#pragma once
// The in-run rules of missions and challenges: what a picked-up mission item or
// challenge letter counts, completion and its reward. The record formats:
//   mission   "free;free;item index;items to collect;reward kind;amount"
//   challenge "free;free;WORD;reward kind;min,max"

#include <string>
#include <string_view>
#include <vector>

namespace zk::MissionsRules {

/// The record split on ";" (an empty record gives no fields).
std::vector<std::string> Fields(std::string_view record);
/// Whether the record has the field count of a mission (6) or a challenge (5).
bool IsMissionRecord(std::string_view record);
bool IsChallengeRecord(std::string_view record);

/// Whether an offered record is one this game can store and complete: the right field
/// count, only characters the store keeps, at most 200 of them, whole numbers where
/// numbers go, an item index with an item, at least one item or letter (at most 12
/// letters, each with a track model), a reward kind of 0 to 4 and a range "min,max".
bool IsUsableMission(std::string_view record);
bool IsUsableChallenge(std::string_view record);

/// The coins a reward of `amount` pays: at least 100, then to the nearest hundred,
/// a half hundred to the even one (250 -> 200, 350 -> 400).
int RoundedCoins(int amount);

/// A challenge accepted from an offer: the letters as ResetChallenge loads them, the
/// reward amount left to be drawn when the challenge is completed.
void LoadChallengeUndrawn();

/// One mission item picked up: counts it; on the last one the mission is completed,
/// stored as done, its panel hidden and its reward paid; otherwise the panel shows
/// the new count.
void EatMissionItem();
/// One challenge letter picked up, with the position in the word it stood for. Only
/// the next letter still missing counts (a stale position is ignored). On the last
/// one the challenge is completed and paid; otherwise the panel shows the letters
/// and hides again 2 s later.
void EatChallengeLetter(const std::string& letter, int index);

}  // namespace zk::MissionsRules

namespace zk {
class Json;
namespace MissionsRules {
/// The headless report's view: the accepted and the completed records' ids (field 0),
/// this run's progress and every reward paid in this process.
Json Report();
}  // namespace MissionsRules
}  // namespace zk
