/*
 * Checks that a protected value loads back only while its plain text and its scrambled copy agree.
 * SaveData with true stores the text under the key and the copy under the key plus "mh"; LoadData
 * with true gives "" when the two do not match. Both depend on the static SaveLoadData::khoaBiMat,
 * so each test that stores something sets it before it saves. The last test calls the cipher
 * functions directly, with keys of its own.
 */
#include "ProgressFixture.h"

namespace zk::test {
namespace {

using SaveLoadDataTest = ProgressFixture;

TEST_F(SaveLoadDataTest, EveryAlphabetCharacterRoundTrips) {
  SaveLoadData::khoaBiMat = "a1b2c";
  std::string all;
  for (const std::string& c : SaveLoadData::banKyTu()) all += c;
  ASSERT_EQ(SaveLoadData::banKyTu().size(), 67u);
  for (const std::string& value : {all, std::string("001;002;003"), std::string("-2500"), std::string("5;3/2024.x,y")}) {
    SaveLoadData::SaveData("K", value, true);
    EXPECT_EQ(SaveLoadData::LoadData("K", true), value);
    EXPECT_NE(PlayerPrefs::GetString("Kmh"), value) << "the copy must be scrambled";
  }
}

// A space is dropped from the copy, so "Play 7" unscrambles as "Play7" and no longer matches its
// plain text.
TEST_F(SaveLoadDataTest, ValuesThatCannotLoadBackReadAsEmpty) {
  SaveLoadData::khoaBiMat = "a1b2c";
  struct Case {
    const char* name;
    std::function<void()> act;
  } cases[] = {
      {"space", [] { SaveLoadData::SaveData("K", "Play 7", true); }},
      {"colon", [] { SaveLoadData::SaveData("K", "a:b", true); }},
      {"empty", [] { SaveLoadData::SaveData("K", "", true); }},
      {"plain edited", [] { SaveLoadData::SaveData("K", "100", true); PlayerPrefs::SetString("K", "999"); }},
      {"copy edited", [] { SaveLoadData::SaveData("K", "100", true); PlayerPrefs::SetString("Kmh", "gF;"); }},
      {"copy missing", [] { SaveLoadData::SaveData("K", "100", true); PlayerPrefs::DeleteKey("Kmh"); }},
      {"other device", [] { SaveLoadData::SaveData("K", "100", true); SaveLoadData::khoaBiMat = "ffff0"; }},
      {"deleted", [] { SaveLoadData::SaveData("K", "100", true); SaveLoadData::DeleteVar("K"); }},
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    // The "other device" row leaves khoaBiMat at "ffff0", so the key is set again for each row.
    SaveLoadData::khoaBiMat = "a1b2c";
    c.act();
    EXPECT_EQ(SaveLoadData::LoadData("K", true), "") << c.name;
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("Kmh"));  // the last case removed both entries
}

TEST_F(SaveLoadDataTest, KeyStreamStretchesOrCutsTheKey) {
  const auto& abc = SaveLoadData::banKyTu();
  auto idx = [&](char c) {
    for (size_t i = 0; i < abc.size(); ++i)
      if (abc[i][0] == c) return static_cast<int>(i);
    return -1;
  };
  // The result has one slot per character of the text: "xy" takes two of the six key characters,
  // "12345" goes round "ab" two and a half times.
  EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("xy", "abcdef"), (std::vector<int>{idx('a'), idx('b')}));
  EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("12345", "ab"),
            (std::vector<int>{idx('a'), idx('b'), idx('a'), idx('b'), idx('a')}));
  // A key character outside the alphabet is skipped and leaves the last slot at 0.
  EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("123", "a b"), (std::vector<int>{idx('a'), idx('b'), 0}));
  // The scrambled copy drops characters outside the alphabet.
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("a b", "k").size(), 2u);
  EXPECT_EQ(SaveLoadData::GiaiMaVigenere(SaveLoadData::MaHoaVigenere("Zorvik01", "f00d1"), "f00d1"), "Zorvik01");
}

}  // namespace
}  // namespace zk::test
