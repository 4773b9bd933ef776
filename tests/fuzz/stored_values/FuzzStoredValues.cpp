// Saved progress as the game reads it back: any values in the preference store,
// scrambled copies that agree or not, any device identifier (the scrambling key).
//
// Input, one entry a line:
//   @ID          the device identifier (first one wins; default a fixed one)
//   KEY=VALUE    saved as the game saves it (plain text and its scrambled copy)
//   KEY:VALUE    written to the store as it is (a damaged or edited store)
// Then the whole saved progress is loaded as at start-up, and the best score, saved
// back as the game saves it, must load as the same score again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "i18n/AllLanguages.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"

namespace {

std::string InAlphabet(std::string_view text) {
  std::string out;
  for (char c : text)
    for (const std::string& letter : zk::SaveLoadData::banKyTu())
      if (letter[0] == c) {
        out += c;
        break;
      }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static zk::Engine engine;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // Every input starts from a fresh game, so a finding replays from its file alone
  // (libFuzzer runs an input again for its leak check, on what the first run left).
  zk::Modules::RestoreStartValues();
  zk::PlayerPrefs::SetBackend(zk::MakeMemoryPreferences());
  auto device = std::make_unique<zk::FakeDevice>();
  device->now = {2026, 12, 23, 10, 30, 0};
  zk::FakeDevice& fake = *device;
  zk::Device::SetBackend(std::move(device));
  bool identified = false;

  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    if (line[0] == '@') {
      if (!identified) fake.identifier = std::string(line.substr(1));
      identified = true;
      continue;
    }
    const size_t cut = line.find_first_of("=:");
    if (cut == std::string_view::npos) continue;
    const std::string key(line.substr(0, cut));
    const std::string_view value = line.substr(cut + 1);
    if (line[cut] == ':') {
      zk::PlayerPrefs::SetString(key, value);
      continue;
    }
    zk::SaveLoadData::khoaBiMat = fake.identifier.substr(0, 5);
    zk::SaveLoadData::SaveData(key, value, true);
    const std::string loaded = zk::SaveLoadData::LoadData(key, true);
    // The scrambled copy drops characters outside its alphabet, so only values
    // made of the alphabet load back; any other value loads as "" (never as something else).
    if (!value.empty() && InAlphabet(value) == value)
      FUZZ_CHECK(loaded == value, "a value of alphabet characters loads as saved");
    else
      FUZZ_CHECK(loaded.empty(), "a value that cannot load back reads as empty");
  }

  zk::Modules::LoadDataSave();
  FUZZ_CHECK(zk::Modules::indexLanguage >= 0 &&
                 static_cast<size_t>(zk::Modules::indexLanguage) < zk::AllLanguages::listLangShort.size(),
             "the language is one the game has");
  const float score = zk::Modules::totalScore;
  zk::Modules::SaveScore();
  zk::Modules::totalScore = -1;
  zk::Modules::LoadDataSave();
  FUZZ_CHECK(zk::Modules::totalScore == score, "the best score saved again loads as it was");

  zk::PlayerPrefs::SetBackend(nullptr);
  zk::Device::SetBackend(nullptr);
  return 0;
}
