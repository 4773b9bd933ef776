/*
 * Reads the operator's plan from text and picks the record that applies on a given day. Parse
 * takes one entry a line, turning dates into day numbers with DayNumber and checking records with
 * IsValidRecord. RecordFor prefers an entry for the exact day and otherwise turns through the
 * undated ones, which it recognises by a negative day. It works on any list of offers, so the
 * server can use it on what the store returns.
 */
#include "Schedule.h"

#include "DefaultSchedule.h"

#include <sstream>

namespace zorvik::server {
namespace {

// Keeps empty parts, so "a;;b" gives three and an empty text gives one; the field counts in
// IsValidRecord rely on this.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool IsNumber(const std::string& text) {
  // Nine digits at most, so the std::stoi and std::stoll calls made after this check cannot
  // overflow.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

long long DayNumber(const std::string& date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return -1;
  const std::string year = date.substr(0, 4), month = date.substr(5, 2), day = date.substr(8, 2);
  if (!IsNumber(year) || !IsNumber(month) || !IsNumber(day)) return -1;
  long long y = std::stoll(year);
  const unsigned m = static_cast<unsigned>(std::stoi(month)), d = static_cast<unsigned>(std::stoi(day));
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (m < 1 || m > 12 || d < 1 || d > kDays[m - 1] + (m == 2 && leap ? 1 : 0)) return -1;
  // Days from civil date (proleptic Gregorian).
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  // Counts days from 1 March, which puts the leap day at the end of the year. For 1970-01-01, y is
  // 1969, era 4, yoe 369 and doy 306, so doe is 135080 and the result is 584388 + 135080 - 719468
  // = 0.
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool IsValidRecord(const std::string& kind, const std::string& record) {
  for (char c : record) {
    if (c < ' ' || c > '~') return false;
  }
  const auto fields = Split(record, ';');
  if (kind == "missions") {
    if (fields.size() != 6) return false;
    // The first two fields may hold any printable text, even none; only the last four must be
    // numbers.
    for (size_t i = 2; i < 6; ++i) {
      if (!IsNumber(fields[i])) return false;
    }
    return true;
  }
  if (kind == "challenge") {
    if (fields.size() != 5 || fields[2].empty() || !IsNumber(fields[3])) return false;
    const auto range = Split(fields[4], ',');
    // The range must rise: "10,20" passes, while "20,20" and "20,10" do not.
    return range.size() == 2 && IsNumber(range[0]) && IsNumber(range[1]) &&
           std::stoll(range[0]) < std::stoll(range[1]);
  }
  return false;
}

Schedule Schedule::Default() {
  Schedule schedule;
  std::string error;
  schedule.Parse(kDefaultSchedule, "the built-in schedule", error);
  return schedule;
}

bool Schedule::Parse(const std::string& text, const std::string& origin, std::string& error) {
  std::vector<Entry> entries;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream words(line);
    Entry entry;
    std::string date;
    words >> entry.kind >> date >> entry.record;
    std::string extra;
    const std::string where = origin + ":" + std::to_string(number) + ": ";
    if (entry.kind != "missions" && entry.kind != "challenge") {
      error = where + "kind must be missions or challenge";
      return false;
    }
    if (date != "*" && (entry.day = DayNumber(date)) < 0) {
      error = where + "date must be YYYY-MM-DD or *";
      return false;
    }
    // The record is a single word, so anything after it, even a "#" remark, makes the line
    // invalid.
    if ((words >> extra) || !IsValidRecord(entry.kind, entry.record)) {
      error = where + "not a valid " + entry.kind + " record";
      return false;
    }
    entries.push_back(std::move(entry));
  }
  // Replaces the old plan only once each line has passed, so a failed Parse leaves the schedule as
  // it was.
  entries_ = std::move(entries);
  return true;
}

std::string Schedule::RecordFor(const std::vector<OfferEntry>& offers, const std::string& kind,
                                long long day) {
  std::vector<const Entry*> rotation;
  for (const Entry& entry : offers) {
    if (entry.kind != kind) continue;
    if (entry.day == day) return entry.record;
    if (entry.day < 0) rotation.push_back(&entry);
  }
  if (rotation.empty()) return "null";
  const long long count = static_cast<long long>(rotation.size());
  // Day 20000 with three entries gives index 2, the third in list order. Adding `count` keeps the
  // index from going negative, as % takes the sign of the day. Adding or removing an entry shifts
  // which one falls on a day.
  return rotation[static_cast<size_t>(((day % count) + count) % count)]->record;
}

}  // namespace zorvik::server
