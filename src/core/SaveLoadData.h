#pragma once
// Access to the preference store with a tamper check: a protected value is
// kept as plain text under its key and, scrambled with a per-device key, under
// the key + "mh". A value whose two copies disagree loads as "".

#include <string>
#include <string_view>
#include <vector>

namespace zk {

class SaveLoadData {
 public:
  SaveLoadData() = delete;

  /// The 67-character alphabet the scrambling works over; fixed forever, since saved data depends on it.
  static const std::vector<std::string>& banKyTu();
  /// The scrambling key; replaced at load by the first five characters of the device identifier.
  inline static std::string khoaBiMat = "k7Qz2R";

  /// Stores data under varName (and its scrambled copy when MaHoa), then flushes.
  static void SaveData(std::string_view varName, std::string_view data, bool MaHoa);
  /// The stored text; with MaHoa, "" unless both copies exist, are non-empty and agree.
  static std::string LoadData(std::string_view varName, bool MaHoa);
  /// Removes both entries, then flushes.
  static void DeleteVar(std::string_view varName);

  static std::string MaHoaVigenere(std::string_view banro, std::string_view khoa);
  static std::string GiaiMaVigenere(std::string_view banma, std::string_view khoa);
  /// Alphabet index of each character of the key stretched to the text's length.
  static std::vector<int> ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa);
};

}  // namespace zk
