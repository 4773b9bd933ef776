/*
 * Writes preference values and, for protected ones, a second copy shifted character by character
 * over kAlphabet. SaveData stores both forms; LoadData shifts the copy back and returns the plain
 * text only when the two match. Both shifts take their offsets from ViTriPhanTuKhoa, and khoaBiMat
 * must be the same at save and load.
 */
#include "core/SaveLoadData.h"

#include "platform/PlayerPrefs.h"

namespace zk {

namespace {
// Chosen once; never reorder, or every saved value becomes unreadable.
constexpr std::string_view kAlphabet = "gF;-Ow5UzNbdMyPQk3,9/TcqiSa0EKhl6utpRGBmsIenYoXV4rvJx2Lj1WHfZA7CD8.";
static_assert(kAlphabet.size() == 67);

int IndexOf(char c) {
  // A linear scan: values are short, and the table is tiny.
  for (size_t i = 0; i < kAlphabet.size(); ++i)
    if (kAlphabet[i] == c) return static_cast<int>(i);
  return -1;
}
}  // namespace

const std::vector<std::string>& SaveLoadData::banKyTu() {
  static const std::vector<std::string> table = [] {
    std::vector<std::string> t;
    for (char c : kAlphabet) t.emplace_back(1, c);
    return t;
  }();
  return table;
}

// Key characters outside the alphabet are skipped without leaving a gap, so later offsets move
// forward and the unused tail stays 0. A three-character text with key "Fg" stretches the key to
// "FgF" and yields 1, 0, 1.
std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa) {
  const size_t n = chuoi.size();
  std::vector<int> stream(n, 0);
  if (khoa.empty() || n == 0) return stream;
  std::string stretched;
  stretched.reserve(n);
  while (stretched.size() < n) stretched.append(khoa.substr(0, n - stretched.size()));
  size_t slot = 0;
  for (char c : stretched) {
    int j = IndexOf(c);
    if (j >= 0) stream[slot++] = j;
  }
  return stream;
}

// Characters outside the alphabet are dropped, so a protected value must consist of alphabet
// characters to pass LoadData's comparison. The sum wraps at 67: '.' (66) with offset 1 becomes
// 'g' (0).
std::string SaveLoadData::MaHoaVigenere(std::string_view banro, std::string_view khoa) {
  const std::vector<int> s = ViTriPhanTuKhoa(banro, khoa);
  const int n = static_cast<int>(kAlphabet.size());
  std::string out;
  out.reserve(banro.size());
  for (size_t i = 0; i < banro.size(); ++i) {
    int j = IndexOf(banro[i]);
    if (j >= 0) out += kAlphabet[static_cast<size_t>((s[i] + j) % n)];
  }
  return out;
}

std::string SaveLoadData::GiaiMaVigenere(std::string_view banma, std::string_view khoa) {
  const std::vector<int> s = ViTriPhanTuKhoa(banma, khoa);
  const int n = static_cast<int>(kAlphabet.size());
  std::string out;
  out.reserve(banma.size());
  for (size_t i = 0; i < banma.size(); ++i) {
    int j = IndexOf(banma[i]);
    if (j < 0) continue;
    // Undoes the wrap: 'g' (0) less offset 1 is -1, and adding 67 gives 66, which is '.'.
    int d = j - s[i];
    if (d < 0) d += n;
    out += kAlphabet[static_cast<size_t>(d)];
  }
  return out;
}

void SaveLoadData::SaveData(std::string_view varName, std::string_view data, bool MaHoa) {
  PlayerPrefs::SetString(varName, data);
  if (MaHoa) PlayerPrefs::SetString(std::string(varName) + "mh", MaHoaVigenere(data, khoaBiMat));
  PlayerPrefs::Save();
}

std::string SaveLoadData::LoadData(std::string_view varName, bool MaHoa) {
  std::string plain = PlayerPrefs::GetString(varName, "");
  if (!MaHoa) return plain;
  std::string copy = PlayerPrefs::GetString(std::string(varName) + "mh", "");
  if (!plain.empty() && !copy.empty() && GiaiMaVigenere(copy, khoaBiMat) == plain) return plain;
  return "";
}

void SaveLoadData::DeleteVar(std::string_view varName) {
  PlayerPrefs::DeleteKey(varName);
  PlayerPrefs::DeleteKey(std::string(varName) + "mh");
  PlayerPrefs::Save();
}

}  // namespace zk
