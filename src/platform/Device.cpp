/*
 * Converts between calendar fields and a count of seconds, and holds the process's single device
 * backend, a FakeDevice until another is installed. Date arithmetic passes through the second
 * count, which is what normalises out-of-range fields.
 */
#include "platform/Device.h"

#include <cstdio>

namespace zk {

namespace {
// Days from 1970-01-01 to a civil date (proleptic Gregorian), and back.
long long DaysFromCivil(long long y, long long m, long long d) {
  // Years are counted from March, which puts the leap day last: January 1970 is handled as month
  // 10 of 1969, and 1970-01-01 gives 719468 - 719468 = 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}
void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
std::unique_ptr<DeviceBackend>& Slot() {
  static std::unique_ptr<DeviceBackend> backend = std::make_unique<FakeDevice>();
  return backend;
}
}  // namespace

long long DateTime::ToEpochSeconds() const {
  // Months outside 1..12 roll into neighbouring years first.
  long long y = year, m = month - 1;
  // Month 13 gives m = 12, so January of the next year; month 0 gives m = -1, so December of the
  // year before.
  y += m >= 0 ? m / 12 : (m - 11) / 12;
  m = ((m % 12) + 12) % 12 + 1;
  long long days = DaysFromCivil(y, m, 1) + (day - 1);
  return days * 86400 + static_cast<long long>(hour) * 3600 + static_cast<long long>(minute) * 60 + second;
}

DateTime DateTime::FromEpochSeconds(long long s) {
  // Rounds down so the remainder stays in 0..86399: -1 gives day -1 and 86399, which is 1969-12-31
  // 23:59:59.
  long long days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
  long long rem = s - days * 86400;
  DateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem % 3600 / 60);
  t.second = static_cast<int>(rem % 60);
  return t;
}

std::string DateTime::ToString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

bool FakeDevice::OpenURL(std::string_view url) {
  bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  if (web) lastUrl = std::string(url);
  return web;
}

void Device::SetBackend(std::unique_ptr<DeviceBackend> backend) {
  Slot() = backend ? std::move(backend) : std::make_unique<FakeDevice>();
}

DeviceBackend& Device::Backend() { return *Slot(); }

}  // namespace zk
