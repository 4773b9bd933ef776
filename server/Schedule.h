#pragma once

#include <string>
#include <vector>

#include "Store.h"

namespace zorvik::server {

/// The operator's plan of missions and challenges. One entry a line:
///   <kind> <date> <record>
/// kind "missions" or "challenge"; date "YYYY-MM-DD" for that day only, or "*"
/// for the rotation used on days without a dated entry; "#" starts a comment.
class Schedule {
 public:
  /// The schedule the server uses when none is given.
  static Schedule Default();
  /// Parses `text`; false with a message naming `origin` and the line on a bad entry.
  bool Parse(const std::string& text, const std::string& origin, std::string& error);
  /// The record for `kind` on `day` (days since 1970-01-01, UTC), "null" when none.
  std::string RecordFor(const std::string& kind, long long day) const {
    return RecordFor(entries_, kind, day);
  }
  /// The same over offers as the store keeps them: the dated one of that day, else the
  /// rotation's entry for the day.
  static std::string RecordFor(const std::vector<OfferEntry>& offers, const std::string& kind, long long day);
  /// Every entry in file order, as the store keeps them.
  const std::vector<OfferEntry>& Entries() const { return entries_; }

 private:
  using Entry = OfferEntry;
  std::vector<Entry> entries_;
};

/// Days since 1970-01-01 of a "YYYY-MM-DD" date; -1 when it is not a valid date.
long long DayNumber(const std::string& date);
/// True when `record` has the field layout the game accepts for `kind`.
bool IsValidRecord(const std::string& kind, const std::string& record);

}  // namespace zorvik::server
